// Run at build time: writes into the file it is given every character that
// the drawing area's letters draw in the Mincho face, the ones its cut-down
// copy has to keep.

#include <cstdio>
#include <set>
#include <string>
#include <type_traits>

#include "canvas/overlay_items.h"

namespace {

// The UTF-8 sequences of a text, one per character.
void AddCharacters(const std::string& text, std::set<std::string>& characters) {
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        while (at + length < text.size() && (text[at + length] & 0xC0) == 0x80)
            ++length;
        characters.insert(text.substr(at, length));
        at += length;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: letters_characters OUTPUT\n", stderr);
        return 2;
    }
    std::set<std::string> characters;
    const canvas::OverlayItems items = canvas::BuildOverlayItems();
    canvas::ForEachItem(items, [&characters](const auto& item) {
        if constexpr (std::is_same_v<std::decay_t<decltype(item)>, canvas::LabelItem>) {
            if (item.font.face == canvas::kMinchoFace) AddCharacters(item.caption, characters);
        }
    });
    std::FILE* output = std::fopen(argv[1], "w");
    if (output == nullptr) return 1;
    for (const std::string& character : characters)
        std::fputs(character.c_str(), output);
    return std::fclose(output) == 0 ? 0 : 1;
}
