# Writes OUTPUT, the definition of lesson::CompiledCatalogues(), with the MO
# files that msgfmt compiled from the PO files of LANGUAGES (a list) into
# MO_DIR as LANGUAGE.mo, each as the bytes of a char array.
#   cmake -DLANGUAGES=... -DMO_DIR=... -DOUTPUT=... -P embed_catalogues.cmake
set(arrays "")
set(entries "")
foreach(language IN LISTS LANGUAGES)
    file(READ ${MO_DIR}/${language}.mo bytes HEX)
    string(REGEX REPLACE "(..)" "'\\\\x\\1'," bytes "${bytes}")
    string(REGEX REPLACE "(('[^']*',){16})" "\\1\n    " bytes "${bytes}")
    string(APPEND arrays "const char k_${language}[] = {\n    ${bytes}};\n")
    string(APPEND entries "        {\"${language}\", {k_${language}, sizeof k_${language}}},\n")
endforeach()
file(WRITE ${OUTPUT}.new "// Written by the build from po/ (lesson/embed_catalogues.cmake).
#include \"lesson/compiled_catalogues.h\"

namespace lesson {

namespace {

${arrays}
}  // namespace

std::span<const CompiledCatalogue> CompiledCatalogues() {
    static const CompiledCatalogue catalogues[] = {
${entries}    };
    return catalogues;
}

}  // namespace lesson
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
