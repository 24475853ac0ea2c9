/*
 * Builds the pieces of markup and data that the page generator puts into its template: the rows of
 * the list of keys, and one JSON object with the translations for the page's scripts. Text for the
 * rows goes through Escaped and text for the object through Json, each once, where it is joined to
 * the markup around it. Nothing is kept between calls.
 */
#include "page_texts.h"

#include <cstdio>
#include <vector>

#include "lesson/shortcuts.h"
#include "lesson/translation.h"

namespace web {

namespace {

// The drawing area's keys and what they do, as the list of keys says them.
struct KeyRow {
    std::string_view keys;
    std::string_view what;
};
constexpr KeyRow kFigureKeys[] = {
    {lesson::SourceText("Tab、Shift + Tab"),
     lesson::SourceText("次の、前のボタン、チェックボックス、図へ")},
    {"Space", lesson::SourceText("ボタン、チェックボックス、選択肢を押す")},
    {lesson::SourceText("P、A、B、R"),
     lesson::SourceText("図の上で、動かすもの（点P、点A、点B、半径の取っ手）を選ぶ")},
    {lesson::SourceText("→ ↑ ／ ← ↓"),
     lesson::SourceText("図の上で、1° か 1 ピクセル動かす（左回り、外へ ／ 右回り、内へ）")},
    {lesson::SourceText("Shift + 矢印"), lesson::SourceText("図の上で、10 ずつ動かす")},
};

// `keys` is put in as markup, so the caller escapes it first; `what` is plain text and is escaped
// here, and escaping it earlier would show entities to the reader.
std::string Row(const std::string& keys, std::string_view what) {
    return "      <tr><th>" + keys + "</th><td>" + Escaped(what) + "</td></tr>\n";
}

std::string Json(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        // Where char is signed, the bytes of a Japanese character are negative and would pass the
        // test for control characters below; unsigned, they are copied as they are.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20 || c == '<') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            json += escape;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

}  // namespace

// Single quotes stay as they are, so an attribute holding the result needs double quotes.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string KeyRows(const std::function<std::string(const lesson::Shortcut& shortcut)>& captionOf) {
    std::string rows;
    for (const KeyRow& row : kFigureKeys)
        rows += Row(Escaped(lesson::Tr(row.keys)), lesson::Tr(row.what));
    for (const lesson::Shortcut& shortcut : lesson::kShortcuts) {
        std::string keys;
        for (const lesson::KeyCombination& combination : lesson::PageKeys(shortcut)) {
            // Translators: between two keys of the same shortcut in the page's
            // list of keys.
            if (!keys.empty()) keys += "<span>" + Escaped(lesson::Tr("、")) + "</span>";
            keys += "<kbd>" + Escaped(lesson::KeysText(combination, " + ")) + "</kbd>";
        }
        rows += Row(keys, captionOf(shortcut));
    }
    return rows;
}

std::string PageTextsJson() {
    std::string shipped;
    std::string catalogues;
    for (const std::string_view language : lesson::Languages())
        shipped += (shipped.empty() ? "" : ",") + Json(language);
    std::vector<std::string_view> written = lesson::Languages();
    // The pseudo language gets a catalogue but stays out of "shipped", which was filled before.
    written.push_back(lesson::kPseudoLanguage);
    for (const std::string_view language : written) {
        // The source texts are themselves the keys of each catalogue, so their own language needs
        // none.
        if (language == lesson::kSourceLanguage) continue;
        std::string texts;
        lesson::ForEachTranslation(language, [&](std::string_view source, std::string_view text) {
            texts += (texts.empty() ? "" : ",") + Json(source) + ":" + Json(text);
        });
        catalogues += (catalogues.empty() ? "" : ",") + Json(language) + ":{" + texts + "}";
    }
    return "{\"source\":" + Json(lesson::kSourceLanguage) + ",\"shipped\":[" + shipped +
           "],\"pseudo\":" + Json(lesson::kPseudoLanguage) + ",\"texts\":{" + catalogues + "}}";
}

}  // namespace web
