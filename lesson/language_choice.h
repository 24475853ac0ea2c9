#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// The first of the preferred languages that the program speaks, or the
// source language when it speaks none of them. A preference is a locale
// name ("en_GB.UTF-8", "ja_JP") or a browser's language tag ("en-GB"); the
// program's own name for a language with its region ("pt_BR") is taken
// before the language alone ("pt"). The pseudo-language is never chosen
// from preferences.
std::string_view ChooseLanguage(const std::vector<std::string>& preferred);

// The user's preferred languages by gettext's rules, from the values of the
// environment variables LANGUAGE, LC_ALL, LC_MESSAGES and LANG (null where
// one is not set): the locale is the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty; a LANGUAGE list, separated by colons, comes
// before it, unless the locale is C or POSIX, which speak the source.
std::vector<std::string> LocalePreferences(const char* language, const char* lcAll,
                                           const char* lcMessages, const char* lang);

}  // namespace lesson
