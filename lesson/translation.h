#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// Every text is written in Japanese, which is also what the window shows when
// none of the user's languages has a catalogue.
inline constexpr std::string_view kSourceLanguage = "ja";
// English made 40 % longer, for a translator to see whether a longer
// translation still fits the window. It is shown only when asked for by name.
inline constexpr std::string_view kPseudoLanguage = "en_XA";

// The languages the program ships: the source first, then one for each
// catalogue the build compiled in (po/LINGUAS).
std::vector<std::string_view> Languages();

// Whether the language can be shown: one the program ships, or the
// pseudo-language.
bool Speaks(std::string_view language);

// Shows every text from now on in a language the program speaks. A lesson
// takes its captions when it is made, so a front end sets the language
// before it makes one; until then texts are in the source language.
void SetLanguage(std::string_view language);
std::string_view Language();

// The source text in the language shown, or the source text itself where
// that language's catalogue has no translation of it.
std::string Tr(std::string_view source);

// Marks a source text for the translators' template where it is looked up
// later, as in the table of controls, which is written before any language
// is set.
constexpr std::string_view SourceText(std::string_view source) {
    return source;
}

// Every source text that the language translates, with its translation.
void ForEachTranslation(
    std::string_view language,
    const std::function<void(std::string_view source, std::string_view translation)>& visit);

// The pattern with %1 to %9 replaced by the values in their order. A
// translation may put the values in another order than the source text.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace lesson
