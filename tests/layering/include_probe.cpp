// Compiled by the layering test with one library's include paths: the first
// header is the library's own, the second one that the library may not reach.
#include LIBRARY_HEADER
#include HEADER_OUT_OF_REACH
