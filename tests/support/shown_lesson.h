#pragma once

#include <cstddef>
#include <cstring>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "canvas/overlay_items.h"
#include "canvas/overloaded.h"
#include "lesson/lesson.h"
#include "lesson/panel_controls.h"
#include "model/figure_state.h"
#include "tests/canvas/raster_inspection.h"
#include "tests/support/tool_on.h"

namespace test_support {

// Everything a lesson shows, and how its tools stand, to compare a lesson
// with itself at another moment: a step taken back must give back exactly
// what it found, and brought back exactly what it left.
struct ShownLesson {
    using Item = std::variant<canvas::LineItem, canvas::ShapeItem, canvas::LabelItem>;

    model::FigureState figure;
    int traces = 0;
    std::string tools;
    std::vector<std::pair<std::string, std::string>> panel;
    std::vector<std::pair<std::string, Item>> items;
    std::vector<canvas::Rgb> pixels;
};

inline std::string DescribeTools(const lesson::Lesson& lesson) {
    const lesson::Tools& t = lesson.tools();
    std::ostringstream text;
    text << ToolOn(t) << ", pen colour " << t.memoPen.colour()
         << (t.memoPen.penDown() ? " down" : "") << ", line colour " << t.line.colour() << ", slot "
         << (t.line.slot() ? std::to_string(*t.line.slot()) : "none")
         << (t.line.dragging() ? " dragged" : "") << ", keys move "
         << static_cast<int>(lesson.keySelection());
    return text.str();
}

inline std::vector<std::pair<std::string, std::string>> DescribePanel(const lesson::Panel& panel) {
    std::vector<std::pair<std::string, std::string>> controls;
    const auto add = [&](const lesson::ControlEntry& entry, const lesson::Control& control,
                         const std::string& state) {
        controls.emplace_back(std::string(entry.id),
                              "\"" + control.caption + "\"" + (control.enabled ? "" : " disabled") +
                                  (control.visible ? "" : " hidden") + state);
    };
    lesson::ForEachControl(
        panel,
        canvas::Overloaded{
            [&](const lesson::ControlEntry& entry, const auto& control) {
                using Kind = std::remove_cvref_t<decltype(control)>;
                if constexpr (std::is_same_v<Kind, lesson::Button>) {
                    add(entry, control, control.bold ? " bold" : "");
                } else if constexpr (std::is_same_v<Kind, lesson::CheckBox>) {
                    add(entry, control, control.Ticked() ? " ticked" : "");
                } else {
                    add(entry, control, "");
                }
            },
            [&](const lesson::ControlEntry& entry, const lesson::OptionButton& option, int number) {
                add(entry, option, panel.options.Selected() == number ? " selected" : "");
            }});
    controls.emplace_back("windowTitle", panel.windowTitle);
    return controls;
}

inline constexpr std::size_t kPixelCount =
    static_cast<std::size_t>(canvas::kRasterWidth) * canvas::kRasterHeight;

// Writes what the lesson shows but its pixels into `shown`, in the room it
// already has: long random lessons look after every event.
inline void TakeShownButPixels(const lesson::Lesson& lesson, ShownLesson& shown) {
    shown.figure = lesson.figure();
    shown.traces = lesson.traceCount();
    shown.tools = DescribeTools(lesson);
    shown.panel = DescribePanel(lesson.panel());
    // The eraser cursor follows the pointer, not the steps.
    shown.items.clear();
    canvas::ForEachNamedItem(
        [&](const canvas::ItemName& name, const auto& item) {
            if (name.field != "eraserCursor") shown.items.emplace_back(name.text(), item);
        },
        lesson.items());
}

inline void TakeShown(const lesson::Lesson& lesson, ShownLesson& shown) {
    TakeShownButPixels(lesson, shown);
    // std::memcpy: a sanitizer build copies a vector's assignment byte by
    // byte.
    shown.pixels.resize(kPixelCount);
    std::memcpy(shown.pixels.data(), lesson.raster().pixels(), kPixelCount * sizeof(canvas::Rgb));
}

inline ShownLesson Shown(const lesson::Lesson& lesson) {
    ShownLesson shown;
    TakeShown(lesson, shown);
    return shown;
}

// The first pixel where `got` parts from `want`, or an empty text.
inline std::string PixelsApart(const canvas::Rgb* got, const std::vector<canvas::Rgb>& want) {
    if (std::memcmp(got, want.data(), kPixelCount * sizeof(canvas::Rgb)) == 0) return {};
    std::size_t i = 0;
    while (got[i] == want[i])
        ++i;
    return "the pixel (" + std::to_string(i % canvas::kRasterWidth) + ", " +
           std::to_string(i / canvas::kRasterWidth) + ")";
}

// Where the lesson shown as `got` parts from `want` but for the pixels, or an
// empty text.
inline std::string ApartButPixels(const ShownLesson& got, const ShownLesson& want) {
    if (got.figure != want.figure) return "the figure";
    if (got.traces != want.traces) return "the number of traces";
    if (got.tools != want.tools) return "the tools: " + got.tools + " | " + want.tools;
    for (std::size_t i = 0; i < got.panel.size(); ++i) {
        if (got.panel[i] != want.panel[i]) {
            return "the panel's " + got.panel[i].first + ": " + got.panel[i].second + " | " +
                   want.panel[i].second;
        }
    }
    for (std::size_t i = 0; i < got.items.size(); ++i) {
        if (got.items[i] != want.items[i]) return "the item " + got.items[i].first;
    }
    return {};
}

// Where the lesson shown as `got` parts from `want`, or an empty text.
inline std::string Apart(const ShownLesson& got, const ShownLesson& want) {
    const std::string apart = ApartButPixels(got, want);
    return apart.empty() ? PixelsApart(got.pixels.data(), want.pixels) : apart;
}

}  // namespace test_support
