#pragma once

#include <span>
#include <string_view>

namespace lesson {

// A translation catalogue as msgfmt compiles it (a GNU MO file, little
// endian), compiled into the program from po/LANGUAGE.po.
struct CompiledCatalogue {
    std::string_view language;
    std::string_view mo;
};

// Every catalogue of po/LINGUAS, in its order; the build writes the
// definition (embed_catalogues.cmake).
std::span<const CompiledCatalogue> CompiledCatalogues();

}  // namespace lesson
