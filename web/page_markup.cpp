// Writes the page's files from the lesson's own tables, at build time, as
// the desktop builds its window from them at start-up: the panel's controls
// at their places, in their fonts and colours and as the window starts; the
// shortcuts in the list of keys; the window's size and colours; the page's
// own texts, in the source language, with every catalogue for the page's
// scripts to show them in another.
//   page-markup TEMPLATE OUTPUT LANGUAGE_SCRIPT
// copies the template with each @NAME@ replaced, @LANGUAGE_SCRIPT@ by the
// script's text. It runs under Node.js.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "canvas/overloaded.h"
#include "lesson/caption_fit.h"
#include "lesson/front_end.h"
#include "lesson/lesson.h"
#include "lesson/panel_controls.h"
#include "lesson/shortcuts.h"
#include "lesson/window_layout.h"
#include "page_texts.h"

namespace {

using web::Escaped;

// The lesson as the window starts, for the panel's start-up state.
class NoFrontEnd : public lesson::FrontEnd {
    void Quit() override {}
    void AskName(const std::string&, const std::string&) override {}
    void SendPage() override {}
};

// A caption's lines, each line break a <br>.
std::string CaptionMarkup(const std::string& caption) {
    std::string markup;
    std::size_t start = 0;
    for (std::size_t end; (end = caption.find('\n', start)) != std::string::npos; start = end + 1)
        markup += Escaped(caption.substr(start, end - start)) + "<br>";
    return markup + Escaped(caption.substr(start));
}

std::string Css(canvas::Rgb rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFFu);
    return text;
}

std::string Px(int pixels) {
    return std::to_string(pixels) + "px";
}

std::string FontStyle(const lesson::CaptionFont& font) {
    std::string style = "font-size:" + Px(canvas::PixelSize(font.points)) + ";";
    if (font.bold) style += "font-weight:bold;";
    return style;
}

std::string ColourStyle(const lesson::ControlEntry& entry) {
    std::string style;
    if (entry.textColour) style += "color:" + Css(*entry.textColour) + ";";
    if (entry.background) style += "background:" + Css(*entry.background) + ";";
    return style;
}

// A label grows with its caption from the edge it is aligned to, or from its
// centre, as the desktop's auto-sized labels do.
std::string LabelStyle(const lesson::Panel& panel, const lesson::ControlEntry& entry) {
    const lesson::Box& box = entry.box;
    std::string style = "top:" + Px(box.top) + ";min-height:" + Px(box.height) + ";";
    switch (entry.alignment) {
        case lesson::Alignment::kLeft:
            style += "left:" + Px(box.left) + ";min-width:" + Px(box.width) + ";";
            break;
        case lesson::Alignment::kRight:
            style += "right:" + Px(lesson::kClientWidth - box.right()) +
                     ";min-width:" + Px(box.width) + ";justify-content:flex-end;";
            break;
        case lesson::Alignment::kCentre: {
            // As wide as its caption's room, about the same middle, so that a
            // caption fitted into it lies inside it.
            const int room = lesson::CaptionRoom(panel, entry, false).width;
            const int left = box.left + (box.width - room) / 2;
            style += "left:" + Px(left) + ";width:" + Px(room) + ";justify-content:center;";
            break;
        }
    }
    return style + FontStyle(entry.font) + ColourStyle(entry);
}

std::string ButtonStyle(const lesson::ControlEntry& entry) {
    const lesson::Box& box = entry.box;
    return "left:" + Px(box.left) + ";top:" + Px(box.top) + ";width:" + Px(box.width) +
           ";height:" + Px(box.height) + ";" + FontStyle(entry.font) + ColourStyle(entry);
}

// A box or an option sizes to its caption; the box's height centres it.
std::string InputStyle(const lesson::ControlEntry& entry) {
    const lesson::Box& box = entry.box;
    return "left:" + Px(box.left) + ";top:" + Px(box.top) + ";height:" + Px(box.height) + ";" +
           FontStyle(entry.font) + ColourStyle(entry);
}

std::string Attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + Escaped(value) + "\"";
}

std::string Flag(std::string_view name, bool set) {
    return set ? " " + std::string(name) : "";
}

// The page's keys for the shortcuts that `takes` picks, as assistive
// technology names them: "Alt+P Control+P".
template <class Takes>
std::string PageKeysText(Takes takes) {
    std::string keys;
    for (const lesson::Shortcut& shortcut : lesson::kShortcuts) {
        if (!takes(shortcut)) continue;
        for (const lesson::KeyCombination& combination : lesson::PageKeys(shortcut)) {
            std::string text = lesson::KeysText(combination);
            if (text.starts_with("Ctrl")) text.replace(0, 4, "Control");
            keys += (keys.empty() ? "" : " ") + text;
        }
    }
    return keys;
}

std::string KeyShortcutsAttribute(std::string_view control) {
    const std::string keys = PageKeysText([control](const lesson::Shortcut& shortcut) {
        return shortcut.action == lesson::ShortcutAction::kClick && shortcut.control == control;
    });
    return keys.empty() ? "" : Attribute("aria-keyshortcuts", keys);
}

// The keys that undo and redo anywhere on the page, which no button shows,
// in the words of aria-keyshortcuts.
std::string HistoryKeysAttributes() {
    const auto keysOf = [](lesson::ShortcutAction action) {
        return PageKeysText(
            [action](const lesson::Shortcut& shortcut) { return shortcut.action == action; });
    };
    return Attribute("data-undo-keys", keysOf(lesson::ShortcutAction::kUndo)) +
           Attribute("data-redo-keys", keysOf(lesson::ShortcutAction::kRedo));
}

// The option buttons and boxes are drawn at the desktop's size, 13 pixels;
// a finger needs more, and each input the user reaches is a 24-pixel square
// over its drawn copy. Where two rows lie closer than that, the upper row's
// squares reach up to the window's edge and the lower row's down from it,
// so that no two meet.
constexpr int kHitSquare = 24;

struct InputPlace {
    std::string_view id;
    lesson::Box box;
};

std::string RowClass(const lesson::Box& box, const std::vector<InputPlace>& inputs) {
    const auto centre = [](const lesson::Box& b) { return b.top + b.height / 2.0; };
    for (const InputPlace& other : inputs) {
        const double apart = centre(other.box) - centre(box);
        const bool sameColumn =
            other.box.left < box.left + kHitSquare && box.left < other.box.left + kHitSquare;
        if (!sameColumn || apart == 0 || std::abs(apart) >= kHitSquare) continue;
        return apart > 0 ? " upper" : " lower";
    }
    return "";
}

class PanelMarkup {
  public:
    PanelMarkup(const lesson::Panel& panel, std::vector<InputPlace> inputs)
        : panel_(panel), inputs_(std::move(inputs)) {}

    void operator()(const lesson::ControlEntry& entry, const lesson::Label& label) {
        AddLabel(entry, label, lesson::SpokenName(entry));
    }
    void operator()(const lesson::ControlEntry& entry, const lesson::Readout& readout) {
        AddLabel(entry, readout, lesson::SpokenName(entry, readout));
    }
    void operator()(const lesson::ControlEntry& entry, const lesson::Button& button) {
        markup_ << "  <button" << Attribute("id", entry.id)
                << Attribute("style", ButtonStyle(entry))
                << Attribute("aria-label", lesson::SpokenName(entry, button))
                << KeyShortcutsAttribute(entry.id) << (button.bold ? " class=\"bold\"" : "")
                << Flag("disabled", !button.enabled) << Flag("hidden", !button.visible) << ">"
                << CaptionMarkup(button.caption) << "</button>\n";
    }
    void operator()(const lesson::ControlEntry& entry, const lesson::CheckBox& box) {
        AddInput(entry, box, "checkbox", "check", box.Ticked());
    }
    void operator()(const lesson::ControlEntry& entry, const lesson::OptionButton& option,
                    int number) {
        AddInput(entry, option, "radio", "option", panel_.options.Selected() == number);
    }

    std::string text() const { return markup_.str(); }

  private:
    void AddLabel(const lesson::ControlEntry& entry, const lesson::Control& label,
                  std::string_view spoken) {
        markup_ << "  <div class=\"label\"" << Attribute("id", entry.id)
                << Attribute("style", LabelStyle(panel_, entry)) << " role=\"note\""
                << Attribute("aria-label", spoken) << Flag("hidden", !label.visible) << ">"
                << CaptionMarkup(label.caption) << "</div>\n";
    }

    // A box or an option is an input inside a label that holds its caption.
    void AddInput(const lesson::ControlEntry& entry, const lesson::Control& control,
                  std::string_view type, std::string_view kind, bool checked) {
        const std::string bold = entry.font.bold ? " bold" : "";
        markup_ << "  <label"
                << Attribute("class", std::string(kind) + bold + RowClass(entry.box, inputs_))
                << Attribute("style", InputStyle(entry)) << Flag("hidden", !control.visible)
                << "><input" << Attribute("type", type)
                << (type == "radio" ? " name=\"options\"" : "") << Attribute("id", entry.id)
                << Attribute("aria-label", lesson::SpokenName(entry)) << Flag("checked", checked)
                << Flag("disabled", !control.enabled) << ">" << CaptionMarkup(control.caption)
                << "</label>\n";
    }

    const lesson::Panel& panel_;
    const std::vector<InputPlace> inputs_;
    std::ostringstream markup_;
};

std::vector<InputPlace> InputPlaces(const lesson::Panel& panel) {
    std::vector<InputPlace> inputs;
    lesson::ForEachControl(
        panel, canvas::Overloaded{
                   [](const lesson::ControlEntry&, const lesson::Control&) {},
                   [&](const lesson::ControlEntry& entry, const lesson::CheckBox&) {
                       inputs.push_back({entry.id, entry.box});
                   },
                   [&](const lesson::ControlEntry& entry, const lesson::OptionButton&, int) {
                       inputs.push_back({entry.id, entry.box});
                   }});
    return inputs;
}

// The window's size, its colours and the places that lie outside the panel's
// controls: the drawing area, the note over it and the first Tab stop, which
// covers the title; and the name in the paper's ink on the printed page.
std::string WindowStyle(const lesson::Panel& panel) {
    lesson::Box title{};
    lesson::ForEachControl(panel, [&](const lesson::ControlEntry& entry, auto&&...) {
        if (entry.id == "title") title = entry.box;
    });
    const lesson::Box& area = lesson::kDrawingAreaBox;
    std::ostringstream style;
    style << ":root{--panel-colour:" << Css(lesson::kPanelColour)
          << ";--focus-colour:" << Css(lesson::kFocusColour)
          << ";--focus-width:" << Px(lesson::kFocusLineWidth) << "}\n"
          << "#clientArea{width:" << Px(lesson::kClientWidth)
          << ";height:" << Px(lesson::kClientHeight) << "}\n"
          << "#drawingArea,#linkNote{left:" << Px(area.left) << ";top:" << Px(area.top)
          << ";width:" << Px(area.width) << "}\n"
          << "#drawingArea{height:" << Px(area.height)
          << ";border-width:" << Px(lesson::kDrawingAreaFrame) << "}\n"
          << "#raster,#overlay,#labels{width:" << Px(canvas::kRasterWidth)
          << ";height:" << Px(canvas::kRasterHeight) << "}\n"
          << "#keyHelpButton{left:" << Px(title.left) << ";top:" << Px(title.top)
          << ";width:" << Px(title.width) << ";height:" << Px(title.height) << ";"
          << FontStyle(lesson::kButtonFont) << "}\n"
          << "@media print{#labels>span[data-item=\"nameLabel\"]{color:" << Css(lesson::kPaperInk)
          << " !important}}";
    return style.str();
}

std::string TitleBackground(const lesson::Panel& panel) {
    std::string colour;
    lesson::ForEachControl(panel, [&](const lesson::ControlEntry& entry, auto&&...) {
        if (entry.id == "title" && entry.background) colour = Css(*entry.background);
    });
    return colour;
}

std::map<std::string, std::string> Replacements(const std::string& languageScript) {
    static NoFrontEnd frontEnd;
    static const lesson::Lesson lesson(frontEnd);
    const lesson::Panel& panel = lesson.panel();
    PanelMarkup markup(panel, InputPlaces(panel));
    lesson::ForEachControl(panel, markup);
    return {
        {"WINDOW_TITLE", Escaped(panel.windowTitle)},
        {"WINDOW_STYLE", WindowStyle(panel)},
        {"PANEL", markup.text()},
        {"KEY_ROWS", web::KeyRows([&panel](const lesson::Shortcut& shortcut) {
             return lesson::ShortcutCaption(shortcut, panel);
         })},
        {"HISTORY_KEYS", HistoryKeysAttributes()},
        {"KEY_LIST", Escaped(lesson::Tr("キー操作"))},
        {"LINK_NOTE",
         Escaped(lesson::Tr("このアドレスの図は開けませんでした。初期画面を表示しています。"))},
        {"CANCEL", Escaped(lesson::Tr("キャンセル"))},
        {"CLOSE", Escaped(lesson::Tr("閉じる"))},
        {"PAGE_TEXTS", web::PageTextsJson()},
        {"LANGUAGE_SCRIPT", languageScript},
        {"RASTER_WIDTH", std::to_string(canvas::kRasterWidth)},
        {"RASTER_HEIGHT", std::to_string(canvas::kRasterHeight)},
        {"PANEL_COLOUR", Css(lesson::kPanelColour)},
        {"TITLE_BACKGROUND", TitleBackground(panel)}};
}

// The template with each @NAME@ replaced; a name it does not know stops the
// build, as it would leave the page broken.
bool Fill(const std::string& text, const std::string& languageScript, std::string& filled) {
    const std::map<std::string, std::string> replacements = Replacements(languageScript);
    std::size_t start = 0;
    for (std::size_t at; (at = text.find('@', start)) != std::string::npos;) {
        const std::size_t end = text.find('@', at + 1);
        if (end == std::string::npos) break;
        const auto found = replacements.find(text.substr(at + 1, end - at - 1));
        if (found == replacements.end()) {
            std::fprintf(stderr, "page-markup: no value for %s\n",
                         text.substr(at, end - at + 1).c_str());
            return false;
        }
        filled += text.substr(start, at - start) + found->second;
        start = end + 1;
    }
    filled += text.substr(start);
    return true;
}

bool Read(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return static_cast<bool>(in);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: page-markup TEMPLATE OUTPUT LANGUAGE_SCRIPT\n");
        return 2;
    }
    std::string text;
    std::string languageScript;
    std::string filled;
    if (!Read(argv[1], text) || !Read(argv[3], languageScript) ||
        !Fill(text, languageScript, filled)) {
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << filled;
    return out.good() ? 0 : 1;
}
