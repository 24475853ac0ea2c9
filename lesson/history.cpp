/*
 * Provides undo and redo by comparing the lesson's live parts with a private copy of them. Ending
 * or joining a step records each difference with its value before and after, and moves the copy up
 * to the present. Undo and redo write one side of a recorded step into both the parts and the
 * copy, so the two agree again afterwards. Steps wait in two stacks, done and undone, with the
 * next one to move at the back of each.
 */
#include "history.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

#include "canvas/overloaded.h"
#include "canvas/pixel_boxes.h"
#include "panel_controls.h"

namespace lesson {

namespace {

constexpr std::size_t kPixelCount =
    static_cast<std::size_t>(canvas::kRasterWidth) * canvas::kRasterHeight;

// The name label belongs to a print, the eraser cursor to the pointer.
bool ChangedBySteps(const canvas::ItemName& name) {
    // An item refused here is neither recorded nor copied, so undo and redo leave it as it shows
    // at the time.
    return name.field != "nameLabel" && name.field != "eraserCursor";
}

// Calls visit(index, control) for the labels, the readouts and the check
// boxes, numbered from 0 in the order of ForEachControl. The push buttons
// and the options show the tools and the print, which steps leave as they
// are; the grid button's weight follows the grid's lines.
template <class PanelData, class Visit>
void ForEachSteppedControl(PanelData& panel, Visit&& visit) {
    // Recording and replaying both number the controls through this walk, so a stored index finds
    // the same control again as long as the order stays fixed.
    int index = 0;
    const auto stepped = [&](const ControlEntry&, auto& control) {
        // Push buttons are skipped without using up a number.
        if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(control)>, Button>) {
            visit(index++, control);
        }
    };
    // Options arrive with a third argument, their number, which picks the empty overload.
    ForEachControl(panel, canvas::Overloaded{stepped, [](const ControlEntry&, auto&, int) {}});
}

// The changes of a step and of the one after it, as one: ordered by their
// index, each from what the first found to what the second left.
template <class Change>
std::vector<Change> Joined(std::vector<Change> first, const std::vector<Change>& second) {
    // Both lists must be in ascending order of index. If the first holds a to b and the second b
    // to c for one index, the result is a to c.
    for (const Change& later : second) {
        const auto at =
            std::lower_bound(first.begin(), first.end(), later.index,
                             [](const Change& change, int index) { return change.index < index; });
        if (at == first.end() || at->index != later.index) {
            // Inserting at the lower bound keeps the ascending order that ApplyItems and
            // ApplyControls need.
            first.insert(at, later);
        } else if (at->change.before == later.change.after) {
            // The later step brought back what the first one found, so this index has nothing left
            // to undo.
            first.erase(at);
        } else {
            at->change.after = later.change.after;
        }
    }
    return first;
}

template <class T>
std::size_t Capacity(const std::vector<T>& values) {
    // Counts the room held, not just the part in use. Memory that an element owns elsewhere, such
    // as a long caption's text, is not included.
    return values.capacity() * sizeof(T);
}

}  // namespace

// Only keeps the parts. Forget must fill the copy before the first comparison, which indexes into
// pixels_ and controls_.
History::History(StepParts parts) : parts_(parts) {}

bool History::Step::empty() const {
    // Boxes don't count, since they only say where pixels may have changed.
    return pixels.empty() && !figure && items.empty() && controls.empty();
}

std::size_t History::Step::bytes() const {
    return sizeof(Step) + Capacity(boxes) + Capacity(pixels) + Capacity(items) + Capacity(controls);
}

std::size_t History::bytes() const {
    std::size_t total = sizeof(History) + Capacity(pixels_);
    for (const Step& step : done_)
        total += step.bytes();
    for (const Step& step : undone_)
        total += step.bytes();
    return total;
}

void History::Forget() {
    // The boxes gathered so far are thrown away: the whole raster is copied next, so there is
    // nothing in them left to compare.
    parts_.raster.TakeBoxesForHistory();
    const canvas::Rgb* pixels = parts_.raster.pixels();
    pixels_.assign(pixels, pixels + kPixelCount);
    figure_ = FigureNow();
    items_ = parts_.items;
    controls_ = ControlsNow();
    done_.clear();
    undone_.clear();
}

bool History::EndStep() {
    Step step = TakeChanges();
    // A step without changes leaves the undone steps available for redo.
    if (step.empty()) return false;
    // Undone steps start from a state that this new change has replaced, so they can't be redone
    // any more.
    undone_.clear();
    done_.push_back(std::move(step));
    // The oldest step sits at the front and is given up once the limit is passed.
    if (done_.size() > kMostSteps) done_.pop_front();
    return true;
}

// The joined step finds what the last one found and leaves what the later
// changes left: the copy is put back to before the last step where either
// changed a pixel, and compared again.
bool History::JoinLastStep() {
    if (done_.empty()) return EndStep();
    Step later = TakeChanges();
    Step& last = done_.back();
    // The later changes are taken back first. For a pixel that went from a to b and then to c, the
    // copy gets b and then a; the other order would leave b.
    for (const Step* step : {&later, &last}) {
        for (const PixelRun& run : step->pixels)
            std::fill_n(pixels_.data() + run.start, run.length, run.before);
    }
    // The joined boxes have to cover both steps' pixels, or the comparison below would miss some.
    for (const canvas::PixelBox& box : later.boxes)
        canvas::AddBox(last.boxes, box);
    last.pixels.clear();
    // Also brings the copy from before the last step up to the present again.
    TakePixelChanges(last);
    if (later.figure) {
        const Figure& before = last.figure ? last.figure->before : later.figure->before;
        if (before == later.figure->after) {
            last.figure.reset();
        } else {
            last.figure = Change<Figure>{before, later.figure->after};
        }
    }
    last.items = Joined(std::move(last.items), later.items);
    last.controls = Joined(std::move(last.controls), later.controls);
    // The two steps can cancel each other out entirely, and then no step remains.
    if (!last.empty()) return true;
    done_.pop_back();
    return false;
}

void History::DropUnendedStep() {
    // TakeChanges moves the copy to the present, and applying its result backwards returns both
    // the parts and the copy to the end of the last step.
    Apply(TakeChanges(), false);
}

bool History::Undo() {
    return Move(done_, undone_, false);
}

bool History::Redo() {
    return Move(undone_, done_, true);
}

// Expects no unended changes: a step writes only the places it recorded, so other differences
// would stay and be counted in the next step.
bool History::Move(std::deque<Step>& from, std::deque<Step>& to, bool forward) {
    if (from.empty()) return false;
    Step step = std::move(from.back());
    from.pop_back();
    Apply(step, forward);
    to.push_back(std::move(step));
    return true;
}

// Each comparison also updates its part of the copy, so a second call with nothing changed in
// between gives an empty step.
History::Step History::TakeChanges() {
    Step step;
    step.boxes = parts_.raster.TakeBoxesForHistory();
    TakePixelChanges(step);
    const Figure figure = FigureNow();
    if (figure != figure_) step.figure = Change<Figure>{figure_, figure};
    figure_ = figure;
    TakeItemChanges(step);
    TakeControlChanges(step);
    return step;
}

// The raster names the boxes where pixels may have changed; within them the
// rows are compared with the copy, since a redraw paints much more than it
// changes.
void History::TakePixelChanges(Step& step) {
    const canvas::Rgb* pixels = parts_.raster.pixels();
    const auto addRun = [&step](std::size_t start, std::size_t length, canvas::Rgb before,
                                canvas::Rgb after) {
        if (!step.pixels.empty()) {
            PixelRun& last = step.pixels.back();
            // Runs may continue from the end of one row to the start of the next, so a band across
            // the full width in one colour change can become a single run.
            if (last.start + last.length == start && last.before == before && last.after == after) {
                last.length += static_cast<std::uint32_t>(length);
                return;
            }
        }
        step.pixels.push_back(
            {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(length), before, after});
    };
    for (const canvas::PixelBox& box : step.boxes) {
        // A box's right and bottom edges are exclusive.
        const auto width = static_cast<std::size_t>(box.right - box.left);
        for (int y = box.top; y < box.bottom; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * canvas::kRasterWidth;
            const canvas::Rgb* now = pixels + row;
            canvas::Rgb* seen = pixels_.data() + row;
            if (std::memcmp(now + box.left, seen + box.left, width * sizeof(canvas::Rgb)) == 0) {
                continue;
            }
            for (int x = box.left; x < box.right;) {
                if (now[x] == seen[x]) {
                    ++x;
                    continue;
                }
                const canvas::Rgb before = seen[x];
                const canvas::Rgb after = now[x];
                int end = x + 1;
                // A run needs one colour before and one after. White, white, red turned into three
                // blue pixels gives a run of two and a run of one.
                while (end < box.right && now[end] == after && seen[end] == before)
                    ++end;
                addRun(row + static_cast<std::size_t>(x), static_cast<std::size_t>(end - x), before,
                       after);
                // Updating the copy at once keeps a pixel that lies in two overlapping boxes from
                // being recorded twice.
                std::fill(seen + x, seen + end, after);
                x = end;
            }
        }
    }
    if (step.pixels.empty()) step.boxes.clear();
    // Steps are kept for long, so spare capacity is given back.
    step.boxes.shrink_to_fit();
    step.pixels.shrink_to_fit();
}

void History::TakeItemChanges(Step& step) {
    int index = 0;
    canvas::ForEachNamedItem(
        [&](const canvas::ItemName& name, const auto& item, auto& seen) {
            // Counted before the filter, because ApplyItems counts every item, including those
            // never recorded.
            const int at = index++;
            if (!ChangedBySteps(name) || item == seen) return;
            step.items.push_back({at, {Item(seen), Item(item)}});
            seen = item;
        },
        parts_.items, items_);
    step.items.shrink_to_fit();
}

void History::TakeControlChanges(Step& step) {
    std::vector<ControlValues> controls = ControlsNow();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i] != controls_[i]) {
            step.controls.push_back({static_cast<int>(i), {controls_[i], controls[i]}});
        }
    }
    controls_ = std::move(controls);
    step.controls.shrink_to_fit();
}

void History::Apply(const Step& step, bool forward) {
    ApplyPixels(step, forward);
    if (step.figure) {
        figure_ = forward ? step.figure->after : step.figure->before;
        // The grab belongs to the pointer and outlives the step, so it is carried over the
        // restored state, which always holds kNone.
        const model::DragTarget grabbed = parts_.figure.dragTarget;
        parts_.figure = figure_.state;
        parts_.figure.dragTarget = grabbed;
        parts_.traces = figure_.traces;
    }
    ApplyItems(step, forward);
    ApplyControls(step, forward);
}

void History::ApplyPixels(const Step& step, bool forward) {
    if (step.pixels.empty()) return;
    canvas::Rgb* pixels = parts_.raster.OverwritePixels(step.boxes);
    // No pixel lies in two runs of a step, so the runs can be written in the same order both ways.
    for (const PixelRun& run : step.pixels) {
        const canvas::Rgb colour = forward ? run.after : run.before;
        std::fill_n(pixels + run.start, run.length, colour);
        std::fill_n(pixels_.data() + run.start, run.length, colour);
    }
    // The history wrote these pixels itself, and its copy holds them.
    parts_.raster.TakeBoxesForHistory();
}

void History::ApplyItems(const Step& step, bool forward) {
    if (step.items.empty()) return;
    auto next = step.items.begin();
    int index = 0;
    canvas::ForEachNamedItem(
        [&](const canvas::ItemName&, auto& item, auto& seen) {
            // One pass is enough because the changes are in ascending order of index, the same
            // order as this walk.
            if (next != step.items.end() && next->index == index) {
                using Kind = std::remove_cvref_t<decltype(item)>;
                // The index leads to the item that was recorded, so the variant holds this kind;
                // with any other, std::get would throw.
                item = std::get<Kind>(forward ? next->change.after : next->change.before);
                seen = item;
                ++next;
            }
            ++index;
        },
        parts_.items, items_);
}

void History::ApplyControls(const Step& step, bool forward) {
    if (step.controls.empty()) return;
    auto next = step.controls.begin();
    ForEachSteppedControl(parts_.panel, [&](int index, auto& control) {
        if (next == step.controls.end() || next->index != index) return;
        const ControlValues& values = forward ? next->change.after : next->change.before;
        control.caption = values.caption;
        control.visible = values.visible;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(control)>, CheckBox>) {
            // SetValue would run the click behaviour, which could change things that the step puts
            // back itself.
            control.RestoreValue(values.value);
        }
        controls_[static_cast<std::size_t>(index)] = values;
        ++next;
    });
}

History::Figure History::FigureNow() const {
    Figure figure{parts_.figure, parts_.traces};
    // Without this, grabbing or releasing a point would count as a change by itself.
    figure.state.dragTarget = model::DragTarget::kNone;
    return figure;
}

std::vector<History::ControlValues> History::ControlsNow() const {
    std::vector<ControlValues> controls;
    const Panel& panel = parts_.panel;
    ForEachSteppedControl(panel, [&controls](int, const auto& control) {
        // Whether a control is enabled and the size its caption is fitted to are not recorded, so
        // steps leave them alone. For controls other than check boxes, value keeps its initial
        // content and never differs.
        ControlValues& values = controls.emplace_back();
        values.caption = control.caption;
        values.visible = control.visible;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(control)>, CheckBox>) {
            values.value = control.Value();
        }
    });
    return controls;
}

}  // namespace lesson
