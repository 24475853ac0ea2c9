/*
 * Turns locale settings into an ordered list of names and matches such a list against Languages().
 * LocalePreferences passes names on as they were set; ChooseLanguage normalizes each one just
 * before comparing it.
 */
#include "language_choice.h"

#include <algorithm>
#include <cctype>

#include "translation.h"

namespace lesson {

namespace {

// "en-GB", "en_GB.UTF-8" and "en_GB@euro" as "en_GB"; lower-case language,
// upper-case region, as catalogues are named.
std::string Normalized(std::string_view preference) {
    std::string name(preference.substr(0, preference.find_first_of(".@")));
    bool region = false;
    for (char& c : name) {
        if (c == '-') c = '_';
        // Stays true after the first separator, so "zh-hant-tw" becomes "zh_HANT_TW".
        if (c == '_') region = true;
        c = static_cast<char>(region ? std::toupper(static_cast<unsigned char>(c))
                                     : std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

bool IsSourceLocale(std::string_view locale) {
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX";
}

bool Set(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

std::string_view ChooseLanguage(const std::vector<std::string>& preferred) {
    for (const std::string& preference : preferred) {
        const std::string name = Normalized(preference);
        // Without a '_' this is the whole name again, and the second comparison merely repeats the
        // first.
        const std::string language = name.substr(0, name.find('_'));
        for (const std::string_view candidate :
             {std::string_view(name), std::string_view(language)}) {
            for (const std::string_view spoken : Languages()) {
                // Not candidate, which views strings local to this loop.
                if (candidate == spoken) return spoken;
            }
        }
    }
    return kSourceLanguage;
}

std::vector<std::string> LocalePreferences(const char* language, const char* lcAll,
                                           const char* lcMessages, const char* lang) {
    const char* locale = Set(lcAll) ? lcAll : Set(lcMessages) ? lcMessages : lang;
    // Set comes first, as a null locale cannot become a string_view. The empty list makes
    // ChooseLanguage fall back to kSourceLanguage.
    if (!Set(locale) || IsSourceLocale(locale)) return {};
    std::vector<std::string> preferred;
    if (Set(language)) {
        std::string_view list(language);
        // The last entry has no colon to skip, hence the min: "de:fr" drops 3 characters, then 2,
        // not 3.
        for (std::size_t end; !list.empty(); list.remove_prefix(std::min(end + 1, list.size()))) {
            end = list.find(':');
            if (end == std::string_view::npos) end = list.size();
            // Skips empty entries, as in "de::fr".
            if (end > 0) preferred.emplace_back(list.substr(0, end));
        }
    }
    preferred.emplace_back(locale);
    return preferred;
}

}  // namespace lesson
