#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "canvas/overlay_items.h"
#include "canvas/raster_layer.h"
#include "model/figure_state.h"
#include "panel_data.h"
#include "traces.h"

namespace lesson {

// What of the lesson its steps change: what it shows, but for the tools
// (taking a step back never switches them), the name label and the eraser
// cursor, which belong to a print and to the pointer.
struct StepParts {
    model::FigureState& figure;
    Traces& traces;
    canvas::RasterLayer& raster;
    canvas::OverlayItems& items;
    Panel& panel;
};

// The lesson's steps, to take back and to bring back again. The history
// keeps the lesson as it showed when the last step ended, its raster as one
// copy, and of each step only what it changed: the pixels, as runs of one
// colour before and one after, the items and the panel's values that
// differ, and the figure with its traces if they moved.
class History {
  public:
    // The steps that can be taken back; beyond them the oldest goes.
    static constexpr std::size_t kMostSteps = 200;

    explicit History(StepParts parts);
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // The lesson as it shows now is where the history begins: no step
    // before it can be taken back, none after it brought back.
    void Forget();
    // What changed since the last step ended is a step of its own, if
    // anything did; the steps taken back can no longer be brought back then.
    // Answers whether it kept a step.
    bool EndStep();
    // What changed since the last step ended belongs to that step, which
    // stays on top; answers whether it still changes anything.
    bool JoinLastStep();
    // Puts back what changed since the last step ended, as if it never had.
    void DropUnendedStep();
    // Takes back the last step, or brings back the last one taken back; each
    // answers whether there was one. The step under way must have ended.
    bool Undo();
    bool Redo();

    // Everything the history holds, in bytes.
    std::size_t bytes() const;

  private:
    template <class T>
    struct Change {
        T before;
        T after;
    };
    // A run of pixels in the raster's row-by-row order, each of one colour
    // before the step and of one after it.
    struct PixelRun {
        std::uint32_t start;
        std::uint32_t length;
        canvas::Rgb before;
        canvas::Rgb after;
    };
    // The figure as a step leaves it; what the pointer grabbed is the
    // pointer's, not the step's.
    struct Figure {
        model::FigureState state;
        Traces traces;

        bool operator==(const Figure&) const = default;
    };
    // A change of one of a walk's items, numbered in the walk's order.
    template <class T>
    struct IndexedChange {
        int index;
        Change<T> change;
    };
    using Item = std::variant<canvas::LineItem, canvas::ShapeItem, canvas::LabelItem>;
    // In the order of canvas::ForEachNamedItem.
    using ItemChange = IndexedChange<Item>;
    // What a step changes of a control: a label's or readout's caption and
    // whether it shows, a box's value.
    struct ControlValues {
        std::string caption;
        bool visible = true;
        int value = 0;

        bool operator==(const ControlValues&) const = default;
    };
    // In the order of ForEachControl.
    using ControlChange = IndexedChange<ControlValues>;
    struct Step {
        // Where the pixels lie, for the raster to show them again.
        std::vector<canvas::PixelBox> boxes;
        std::vector<PixelRun> pixels;
        std::optional<Change<Figure>> figure;
        std::vector<ItemChange> items;
        std::vector<ControlChange> controls;

        bool empty() const;
        std::size_t bytes() const;
    };

    // What changed since the last step ended; what the history keeps of the
    // lesson follows it up to now.
    Step TakeChanges();
    // The pixels that differ from the copy within the step's boxes, which
    // the copy takes.
    void TakePixelChanges(Step& step);
    void TakeItemChanges(Step& step);
    void TakeControlChanges(Step& step);
    // The last step of one list, applied, becomes the last of the other.
    bool Move(std::deque<Step>& from, std::deque<Step>& to, bool forward);
    // Puts the lesson as the step left it, or as it found it.
    void Apply(const Step& step, bool forward);
    void ApplyPixels(const Step& step, bool forward);
    void ApplyItems(const Step& step, bool forward);
    void ApplyControls(const Step& step, bool forward);
    Figure FigureNow() const;
    std::vector<ControlValues> ControlsNow() const;

    StepParts parts_;
    // The lesson as it showed when the last step ended.
    std::vector<canvas::Rgb> pixels_;
    Figure figure_;
    canvas::OverlayItems items_;
    std::vector<ControlValues> controls_;

    std::deque<Step> done_;
    std::deque<Step> undone_;
};

}  // namespace lesson
