# Writes the page's service worker: its source with each of the page's files
# and that file's SHA-256, and a version made from them all, so that a change
# to any file makes a new worker, which keeps the new files together.
#   cmake -DSITE_DIR=<site> "-DFILES=<names below it>" -DTEMPLATE=<source>
#         -DOUTPUT=<worker> -P service-worker.cmake
if(NOT FILES)
    message(FATAL_ERROR "no files to list")
endif()
set(entries "")
set(listing "")
foreach(name IN LISTS FILES)
    file(SHA256 ${SITE_DIR}/${name} hash)
    list(APPEND entries "\"${name}\":\"${hash}\"")
    string(APPEND listing "${name} ${hash}\n")
endforeach()
list(JOIN entries "," SITE_FILES)
set(SITE_FILES "{${SITE_FILES}}")
string(SHA256 SITE_VERSION "${listing}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
