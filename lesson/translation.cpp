#include "translation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

#include "compiled_catalogues.h"

namespace lesson {

namespace {

using Catalogue = std::unordered_map<std::string_view, std::string_view>;

std::uint32_t Word(std::string_view mo, std::size_t at) {
    std::uint32_t word = 0;
    if (at + 4 > mo.size()) return 0;
    for (int byte = 3; byte >= 0; --byte)
        word = word << 8 | static_cast<unsigned char>(mo[at + static_cast<std::size_t>(byte)]);
    return word;
}

// The string that the table entry at `at` describes: its length, then its
// offset in the file.
std::string_view Entry(std::string_view mo, std::size_t at) {
    const std::size_t length = Word(mo, at);
    const std::size_t offset = Word(mo, at + 4);
    return offset + length <= mo.size() ? mo.substr(offset, length) : std::string_view();
}

// An MO file holds its count of strings at 8 and the offsets of its tables of
// source texts and translations at 12 and 16; the first pair, with the empty
// source text, is the catalogue's header.
Catalogue Read(std::string_view mo) {
    constexpr std::uint32_t kMagic = 0x950412de;
    Catalogue catalogue;
    if (Word(mo, 0) != kMagic) return catalogue;
    const std::uint32_t count = Word(mo, 8);
    const std::size_t sources = Word(mo, 12);
    const std::size_t translations = Word(mo, 16);
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::string_view source = Entry(mo, sources + 8 * std::size_t{k});
        if (!source.empty())
            catalogue.emplace(source, Entry(mo, translations + 8 * std::size_t{k}));
    }
    return catalogue;
}

const std::map<std::string_view, Catalogue, std::less<>>& Catalogues() {
    static const auto catalogues = [] {
        std::map<std::string_view, Catalogue, std::less<>> read;
        for (const CompiledCatalogue& compiled : CompiledCatalogues())
            read.emplace(compiled.language, Read(compiled.mo));
        return read;
    }();
    return catalogues;
}

const Catalogue* CatalogueOf(std::string_view language) {
    const auto found = Catalogues().find(language);
    return found == Catalogues().end() ? nullptr : &found->second;
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The text 40 % longer, counted in characters: its letters doubled, evenly
// spread, as often as that takes; digits, signs and the places of values stay
// as they are.
std::string Lengthened(std::string_view text) {
    std::size_t characters = 0;
    std::size_t letters = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != '\n') ++characters;
        if (IsLetter(c)) ++letters;
    }
    if (letters == 0) return std::string(text);
    const std::size_t extra = (2 * characters + 4) / 5;
    std::string longer;
    std::size_t letter = 0;
    for (const char c : text) {
        longer += c;
        if (!IsLetter(c)) continue;
        const std::size_t repeats = (letter + 1) * extra / letters - letter * extra / letters;
        longer.append(repeats, c);
        ++letter;
    }
    return longer;
}

std::string& Shown() {
    static std::string language(kSourceLanguage);
    return language;
}

}  // namespace

std::vector<std::string_view> Languages() {
    std::vector<std::string_view> languages{kSourceLanguage};
    for (const CompiledCatalogue& compiled : CompiledCatalogues())
        languages.push_back(compiled.language);
    return languages;
}

bool Speaks(std::string_view language) {
    const std::vector<std::string_view> languages = Languages();
    return language == kPseudoLanguage ||
           std::find(languages.begin(), languages.end(), language) != languages.end();
}

void SetLanguage(std::string_view language) {
    if (Speaks(language)) Shown() = language;
}

std::string_view Language() {
    return Shown();
}

std::string Tr(std::string_view source) {
    const bool pseudo = Shown() == kPseudoLanguage;
    const Catalogue* catalogue = CatalogueOf(pseudo ? "en" : std::string_view(Shown()));
    if (catalogue == nullptr) return std::string(source);
    const auto found = catalogue->find(source);
    if (found == catalogue->end()) return std::string(source);
    return pseudo ? Lengthened(found->second) : std::string(found->second);
}

void ForEachTranslation(
    std::string_view language,
    const std::function<void(std::string_view source, std::string_view translation)>& visit) {
    const bool pseudo = language == kPseudoLanguage;
    const Catalogue* catalogue = CatalogueOf(pseudo ? "en" : language);
    if (catalogue == nullptr) return;
    // In the source texts' order, so that what is written from it is the
    // same at every build.
    std::map<std::string_view, std::string_view> ordered(catalogue->begin(), catalogue->end());
    for (const auto& [source, translation] : ordered)
        visit(source, pseudo ? Lengthened(translation) : std::string(translation));
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (pattern[at] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            text += values.begin()[index];
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

}  // namespace lesson
