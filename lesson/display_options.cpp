// The display switches of the right-hand panel and the traces of P.

#include "canvas/overlay_placement.h"
#include "lesson_window.h"

namespace lesson {

void LessonWindow::Check2Click(int index) {
    if (panel_.Check2[index].Ticked()) {
        panel_.Label5[index].visible = true;
        panel_.Label6[index].visible = true;
        UpdateAngleReadouts();
    } else {
        panel_.Label5[index].visible = false;
        panel_.Label6[index].visible = false;
    }
}

void LessonWindow::Check4Click() {
    const bool shown = panel_.Check4.Ticked();
    items_.Line1[canvas::kDiameterPC].Visible = shown;
    items_.Label2[canvas::kLetterC].Visible = shown;
}

void LessonWindow::Check5Click() {
    raster_.ClearRaster();
    DrawAngleMarks();
}

void LessonWindow::Command4Click() {
    const bool show = !state_.gridShown;
    for (canvas::LineItem& line : items_.Line2)
        line.Visible = show;
    for (canvas::LineItem& line : items_.Line3)
        line.Visible = show;
    panel_.Command4.bold = show;
    state_.gridShown = show;
}

void LessonWindow::Command7Click(int index) {
    if (index == 0) {
        LeaveTrace();
    } else {
        EraseTrace();
    }
}

void LessonWindow::LeaveTrace() {
    if (state_.traceCount == canvas::kTraceSlots) return;
    const int k = state_.traceCount;
    traceAngles_[k] = {.p = state_.angleP, .a = state_.angleA, .b = state_.angleB};
    PlaceTrace(k);
    state_.traceCount = static_cast<std::int16_t>(k + 1);
}

void LessonWindow::PlaceTrace(int k) {
    // On the circle the trace was left on, these are the positions P, A and
    // B had then, so the copy is exact.
    const TraceAngles& at = traceAngles_[k];
    const model::Point p = model::PlacePoint(state_, at.p);
    const model::Point a = model::PlacePoint(state_, at.a);
    const model::Point b = model::PlacePoint(state_, at.b);
    canvas::SetLineEnds(items_.Line5[canvas::TraceChordPA(k)], p.x, p.y, a.x, a.y);
    canvas::SetLineEnds(items_.Line5[canvas::TraceChordPB(k)], p.x, p.y, b.x, b.y);
    canvas::LabelItem& letter = items_.Label3[canvas::TraceLetter(k)];
    canvas::PlacePointLabel(state_, letter, at.p, 17);
    canvas::LabelItem& digit = items_.Label3[canvas::TraceDigit(k)];
    digit.Left = letter.Left + 16;
    digit.Top = letter.Top + 16;
}

void LessonWindow::EraseTrace() {
    if (state_.traceCount == 0) return;
    const int k = state_.traceCount - 1;
    canvas::ParkLine(items_.Line5[canvas::TraceChordPA(k)], canvas::kTracePark);
    canvas::ParkLine(items_.Line5[canvas::TraceChordPB(k)], canvas::kTracePark);
    canvas::ParkLabel(items_.Label3[canvas::TraceLetter(k)], canvas::kTracePark);
    canvas::ParkLabel(items_.Label3[canvas::TraceDigit(k)], canvas::kTracePark);
    state_.traceCount = static_cast<std::int16_t>(k);
}

}  // namespace lesson
