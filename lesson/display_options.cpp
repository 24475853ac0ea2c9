// The display switches of the right-hand panel and the traces of P.

#include "canvas/overlay_placement.h"
#include "lesson.h"

namespace lesson {

void Lesson::ToggleReadout(const CheckBox& box, Readout& readout) {
    if (box.Ticked()) {
        readout.visible = true;
        readout.unit.visible = true;
        UpdateAngleReadouts();
    } else {
        readout.visible = false;
        readout.unit.visible = false;
    }
}

void Lesson::ToggleAuxiliaryLine() {
    const bool shown = panel_.auxiliaryLineBox.Ticked();
    items_.diameterPC.visible = shown;
    items_.letterC.visible = shown;
}

void Lesson::ToggleArcBand() {
    raster_.ClearRaster();
    DrawAngleMarks();
}

// The grid's button shows with a bold caption while the grid shows.
void Lesson::ToggleGrid() {
    const bool show = !gridShown();
    for (canvas::LineItem& line : items_.gridRows)
        line.visible = show;
    for (canvas::LineItem& line : items_.gridColumns)
        line.visible = show;
    panel_.gridButton.bold = show;
}

// Its lines show and hide together.
bool Lesson::gridShown() const {
    return items_.gridRows.front().visible;
}

void Lesson::LeaveTrace() {
    if (traces_.count == canvas::kTraceSlots) return;
    const int k = traces_.count;
    traces_.angles[k] = {.p = state_.angleP, .a = state_.angleA, .b = state_.angleB};
    PlaceTrace(k);
    traces_.count = k + 1;
}

void Lesson::PlaceTrace(int k) {
    // On the circle the trace was left on, these are the positions P, A and
    // B had then, so the copy is exact.
    const Traces::Angles& at = traces_.angles[k];
    const model::Point p = model::PlacePoint(state_, at.p);
    const model::Point a = model::PlacePoint(state_, at.a);
    const model::Point b = model::PlacePoint(state_, at.b);
    canvas::TraceItems& trace = items_.traces[k];
    canvas::SetLineEnds(trace.chordPA, p.x, p.y, a.x, a.y);
    canvas::SetLineEnds(trace.chordPB, p.x, p.y, b.x, b.y);
    canvas::PlacePointLabel(state_, trace.letter, at.p, 17);
    trace.digit.left = trace.letter.left + 16;
    trace.digit.top = trace.letter.top + 16;
}

void Lesson::EraseTrace() {
    if (traces_.count == 0) return;
    const int k = traces_.count - 1;
    canvas::ParkTrace(items_.traces[k], canvas::kTracePark);
    traces_.count = k;
}

}  // namespace lesson
