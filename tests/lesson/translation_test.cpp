// The lesson's texts in the user's language: the choice of the language
// from the user's preferences, the catalogues and the texts built from them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lesson/figure_description.h"
#include "lesson/language_choice.h"
#include "lesson/panel_controls.h"
#include "lesson/translation.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"
#include "tests/support/shown_language.h"

namespace {

using test_support::LessonSession;
using test_support::ShownLanguage;

// One user's languages, most wanted first, and the code the lesson should settle on.
struct ChoiceRow {
    const char* name;
    std::vector<std::string> preferred;
    std::string_view chosen;
};

class LanguageChoice : public testing::TestWithParam<ChoiceRow> {};

// Locale names and browser tags go through the same call, so region, encoding, modifier and letter
// case must not matter: en_IE@euro and EN-us both come to en.
TEST_P(LanguageChoice, TakesTheFirstPreferredLanguageThatIsSpoken) {
    EXPECT_EQ(lesson::ChooseLanguage(GetParam().preferred), GetParam().chosen);
}

// The list is walked in order. In fr, de, en the first two are passed over and en is taken, while
// fr alone leaves nothing spoken and falls back to ja, as the empty list does.
INSTANTIATE_TEST_SUITE_P(Preferences, LanguageChoice,
                         testing::Values(ChoiceRow{"none", {}, "ja"},
                                         ChoiceRow{"japanese_locale", {"ja_JP.UTF-8"}, "ja"},
                                         ChoiceRow{"english_locale", {"en_US.UTF-8"}, "en"},
                                         ChoiceRow{"browser_tag", {"en-GB"}, "en"},
                                         ChoiceRow{"upper_case_tag", {"EN-us"}, "en"},
                                         ChoiceRow{"modifier", {"en_IE@euro"}, "en"},
                                         ChoiceRow{"unspoken", {"fr_FR.UTF-8"}, "ja"},
                                         ChoiceRow{
                                             "unspoken_then_english", {"fr", "de", "en"}, "en"},
                                         ChoiceRow{"japanese_before_english", {"ja", "en"}, "ja"},
                                         ChoiceRow{"pseudo_language_is_english", {"en-XA"}, "en"}),
                         test_support::RowName());

// The four variables in the order LocalePreferences takes them. A null pointer stands for a
// variable that is not set, an empty string for one set to nothing.
struct EnvironmentRow {
    const char* name;
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    // The expected list, in order of preference; empty when the environment expresses none.
    std::vector<std::string> preferred;
};

class LocalePreferences : public testing::TestWithParam<EnvironmentRow> {};

// gettext's rules: the locale from LC_ALL, LC_MESSAGES, LANG in that order,
// the LANGUAGE list before it unless the locale is C.
TEST_P(LocalePreferences, FollowGettextsRules) {
    const EnvironmentRow& row = GetParam();
    EXPECT_EQ(lesson::LocalePreferences(row.language, row.lcAll, row.lcMessages, row.lang),
              row.preferred);
}

// LANGUAGE en::fr: with LANG de_DE gives en, fr, de_DE: the empty entries drop out and the locale
// comes last. A C or POSIX locale gives an empty list, and it does not pass the choice on: LC_ALL
// set to POSIX hides the en_US in LANG. LANGUAGE on its own, with no locale, counts for nothing.
INSTANTIATE_TEST_SUITE_P(
    Environment, LocalePreferences,
    testing::Values(
        EnvironmentRow{"nothing_set", nullptr, nullptr, nullptr, nullptr, {}},
        EnvironmentRow{"lang", nullptr, nullptr, nullptr, "en_US.UTF-8", {"en_US.UTF-8"}},
        EnvironmentRow{"lc_messages_over_lang", nullptr, nullptr, "en_GB", "ja_JP", {"en_GB"}},
        EnvironmentRow{"lc_all_over_all", nullptr, "ja_JP", "en_GB", "en_US", {"ja_JP"}},
        EnvironmentRow{"empty_lc_all_is_unset", nullptr, "", nullptr, "en_US", {"en_US"}},
        EnvironmentRow{
            "language_list_first", "fr:en", nullptr, nullptr, "ja_JP", {"fr", "en", "ja_JP"}},
        EnvironmentRow{
            "empty_entries_skipped", "en::fr:", nullptr, nullptr, "de_DE", {"en", "fr", "de_DE"}},
        EnvironmentRow{"c_locale_ignores_language", "en", nullptr, nullptr, "C", {}},
        EnvironmentRow{"c_utf8_locale_ignores_language", "en", nullptr, nullptr, "C.UTF-8", {}},
        EnvironmentRow{"posix_locale", nullptr, "POSIX", nullptr, "en_US", {}},
        EnvironmentRow{"language_without_locale_ignored", "en", nullptr, nullptr, nullptr, {}}),
    test_support::RowName());

TEST(Catalogues, JapaneseIsTheSourceAndEnglishIsShipped) {
    const std::vector<std::string_view> languages = lesson::Languages();
    // front() on an empty vector is undefined, so the test must stop here if there are no
    // languages.
    ASSERT_FALSE(languages.empty());
    EXPECT_EQ(languages.front(), "ja");
    EXPECT_NE(std::find(languages.begin(), languages.end(), "en"), languages.end());
    EXPECT_TRUE(lesson::Speaks(lesson::kPseudoLanguage));
    EXPECT_FALSE(lesson::Speaks("fr"));
}

// The Japanese text is itself the key. It comes back unchanged while Japanese is shown, and also
// in English when the catalogue has no entry for it.
TEST(Catalogues, ShowTheTranslationOrElseTheSourceText) {
    EXPECT_EQ(lesson::Tr("終了"), "終了");
    const ShownLanguage english("en");
    EXPECT_EQ(lesson::Tr("終了"), "Quit");
    EXPECT_EQ(lesson::Tr("どの言語にもない文"), "どの言語にもない文");
}

// SetLanguage ignores a language it does not speak. It does not fall back to Japanese as
// ChooseLanguage does, so English must still be shown.
TEST(Catalogues, AnUnspokenLanguageLeavesTheLanguageShown) {
    const ShownLanguage english("en");
    lesson::SetLanguage("fr");
    EXPECT_EQ(lesson::Language(), "en");
}

// Every letter of the English doubled as often as it takes to make the
// text 40 % longer, the values' places kept.
TEST(Catalogues, ThePseudoLanguageIsEnglishFortyPercentLonger) {
    // The texts are copied into strings declared outside the blocks, so they can be compared when
    // both ShownLanguage objects are gone.
    std::string english;
    std::string pseudo;
    {
        const ShownLanguage shown("en");
        english = lesson::Tr("名前：%1");
    }
    {
        const ShownLanguage shown(lesson::kPseudoLanguage);
        pseudo = lesson::Tr("名前：%1");
    }
    EXPECT_EQ(english, "Name: %1");
    // The added length is two fifths of the English, rounded up: Name: %1 has 8 characters, (2 * 8
    // + 4) / 5 is 4, so the pseudo text must have 12.
    EXPECT_EQ(pseudo.size(), english.size() + (2 * english.size() + 4) / 5);
    // The place must come through undoubled, or Format could not put the value in.
    EXPECT_NE(pseudo.find("%1"), std::string::npos);
    EXPECT_EQ(pseudo.substr(0, 1), "N");
}

// A pattern with the values for %1 and %2, and the text they should make.
struct FormatRow {
    const char* name;
    const char* pattern;
    const char* first;
    const char* second;
    const char* text;
};

class Formatting : public testing::TestWithParam<FormatRow> {};

TEST_P(Formatting, PutsEachValueInItsPlace) {
    const FormatRow& row = GetParam();
    EXPECT_EQ(lesson::Format(row.pattern, {row.first, row.second}), row.text);
}

// Values go in during a single pass: %1%2 with the values %2 and b gives %2b, where replacing one
// place after the other would give bb. A place with no value, such as %3, and a percent sign with
// no number stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Patterns, Formatting,
    testing::Values(FormatRow{"in_order", "%1 and %2", "a", "b", "a and b"},
                    FormatRow{"reordered", "%2 before %1", "a", "b", "b before a"},
                    FormatRow{"value_looking_like_a_place", "%1%2", "%2", "b", "%2b"},
                    FormatRow{"place_without_value", "%1 %3", "a", "b", "a %3"},
                    FormatRow{"percent_sign", "100% %1", "a", "b", "100% a"}),
    test_support::RowName());

// What the lesson shows and says in English: its captions, the names a
// screen reader reads, the prompt and the figure's description.
TEST(EnglishLesson, ShowsAndSaysEveryTextInEnglish) {
    // English is chosen before the session is built, so the panel is made with it already shown.
    const ShownLanguage english("en");
    LessonSession session;
    const lesson::Panel& panel = session.lesson.panel();
    EXPECT_EQ(panel.windowTitle, "The Inscribed Angle Theorem\u2003\u2003by r.Tammis");
    EXPECT_EQ(panel.printButton.caption, "Print");
    EXPECT_EQ(panel.thickPenOptions[3].caption, "Eraser");
    lesson::ForEachControl(panel, [](const lesson::ControlEntry& entry, auto&&...) {
        if (entry.id == "lineColourGreen") {
            EXPECT_EQ(lesson::SpokenName(entry), "Line colour green");
        }
    });
    // The click changes the same panel that the const reference reads, so the spoken name now ends
    // in the button's state, on.
    session.lesson.panel().memoButton.Click();
    lesson::ForEachControl(panel, [&](const lesson::ControlEntry& entry, auto&&...) {
        if (entry.id == "memoButton") {
            EXPECT_EQ(lesson::SpokenName(entry, panel.memoButton), "Memo on");
        }
    });
    session.Print(std::nullopt);
    // The two checks below index the prompts, so a wrong count must end the test first.
    ASSERT_EQ(session.frontEnd.prompts.size(), 2U);
    EXPECT_EQ(session.frontEnd.prompts[0], "Print");
    EXPECT_EQ(session.frontEnd.prompts[1],
              "Please enter your name.\r\rWithout a name, the page cannot be printed.");
    const std::string description =
        lesson::DescribeFigure(session.lesson.figure(), model::DragTarget::kA);
    // rfind from position 0 can match only at the very start, so this checks how the description
    // begins.
    EXPECT_EQ(description.rfind("P at ", 0), 0U) << description;
    EXPECT_NE(description.find("Selected: point A"), std::string::npos) << description;
}

}  // namespace
