// Compiled by the layering test with one library's include paths: the first
// header is the library's own, the second lies in a folder above it.
#include LIBRARY_HEADER
#include HEADER_ABOVE
