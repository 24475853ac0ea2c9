/*
 * Looks up the fixed place and look of a panel control by its id. The first lookup builds one
 * table of boxes, fonts, alignments and colours, and later lookups copy entries out of it. Because
 * the table holds fonts, that first lookup must come after the application object exists.
 */
#include "panel_layout.h"

#include <map>
#include <stdexcept>
#include <string>

#include "canvas/overlay_items.h"
#include "ui/look/fonts.h"

namespace ui {

namespace {

QFont Gothic(double points, bool bold = false) {
    return LessonFont(canvas::kGothicFace, points, bold);
}

// Colours left out stay default-constructed, which makes them invalid QColors, so a caller can
// tell "none given" from black with isValid().
WidgetPlace At(QRect box, const QFont& font, Qt::Alignment alignment = Qt::AlignLeft,
               QColor text = {}, QColor background = {}) {
    // Designated initialisers must follow the order in which WidgetPlace declares its members.
    return {
        .box = box, .font = font, .alignment = alignment, .text = text, .background = background};
}

// The transparent comparator std::less<> lets find() take a string_view without first building a
// std::string.
std::map<std::string, WidgetPlace, std::less<>> BuildPlaces() {
    const QFont dialog = DefaultDialogFont();
    const QFont button = Gothic(12);
    const QFont boldCheck = Gothic(12, true);
    const QFont readout = Gothic(27.75);
    const QFont degreeSign = Gothic(20.25, true);
    const QFont note = Gothic(8.25);
    // Boxes are left, top, width, height. Some overlap on purpose of the layout: traceLimitNote
    // ends at 348 + 17 = 365 while leaveTraceButton starts at 360. The map is sorted by id, so its
    // order says nothing about stacking; among sibling widgets the one created later lies on top.
    // Ids must be unique, since a repeated one would silently lose an entry.
    std::map<std::string, WidgetPlace, std::less<>> places = {
        {"title", At({32, 8, 99, 33}, Gothic(24, true), Qt::AlignLeft, QColor(0x00, 0xFF, 0x00),
                     QColor(0x00, 0x80, 0x00))},
        {"thickRowLabel", At({608, 10, 24, 12}, dialog)},
        {"thinRowLabel", At({608, 27, 24, 12}, dialog)},
        {"inscribedReadout", At({944, 144, 38, 37}, readout, Qt::AlignRight)},
        {"inscribedDegreeSign", At({984, 144, 17, 17}, degreeSign)},
        {"centralReadout", At({944, 216, 38, 37}, readout, Qt::AlignRight)},
        {"centralDegreeSign", At({984, 216, 9, 17}, degreeSign)},
        {"arcBandNote", At({920, 318, 81, 17}, note, Qt::AlignHCenter, QColor(0xFF, 0x00, 0x00))},
        {"traceLimitNote", At({912, 348, 81, 17}, note, Qt::AlignHCenter)},
        {"eraseOrderNote", At({912, 412, 81, 17}, note)},
        {"lineButton", At({256, 8, 57, 33}, button)},
        {"lineColourRed", At({320, 8, 33, 17}, dialog)},
        {"lineColourGreen", At({360, 8, 33, 17}, dialog)},
        {"lineColourBlue", At({400, 8, 33, 17}, dialog)},
        {"lineColourWhite", At({440, 8, 33, 17}, dialog)},
        {"lineSlot1", At({320, 24, 25, 17}, dialog)},
        {"lineSlot2", At({352, 24, 25, 17}, dialog)},
        {"lineSlot3", At({384, 24, 25, 17}, dialog)},
        {"lineSlot4", At({416, 24, 25, 17}, dialog)},
        {"lineSlot5", At({448, 24, 25, 17}, dialog)},
        {"memoButton", At({544, 8, 57, 33}, button)},
        {"thickPenRed", At({640, 8, 57, 17}, dialog)},
        {"thickPenGreen", At({680, 8, 57, 17}, dialog)},
        {"thickPenBlue", At({720, 8, 57, 17}, dialog)},
        {"thickEraser", At({760, 8, 81, 17}, dialog)},
        {"thinPenRed", At({640, 24, 57, 17}, dialog)},
        {"thinPenGreen", At({680, 24, 57, 17}, dialog)},
        {"thinPenBlue", At({720, 24, 57, 17}, dialog)},
        {"thinEraser", At({760, 24, 81, 17}, dialog)},
        {"resetButton", At({912, 8, 81, 33}, button)},
        {"gridButton", At({928, 64, 65, 33}, button)},
        {"inscribedBox", At({920, 120, 73, 25}, boldCheck)},
        {"centralBox", At({920, 192, 73, 25}, boldCheck)},
        {"arcBandBox", At({920, 264, 73, 49}, boldCheck)},
        {"leaveTraceButton", At({912, 360, 81, 33}, button)},
        {"eraseTraceButton", At({912, 424, 81, 33}, button)},
        {"auxiliaryLineBox", At({920, 488, 73, 25}, boldCheck)},
        {"keepMarksBox", At({920, 536, 73, 25}, dialog)},
        {"printButton", At({928, 584, 65, 33}, button)},
        {"quitButton", At({912, 640, 81, 33}, button)},
    };
    return places;
}

}  // namespace

WidgetPlace PlaceOf(std::string_view id) {
    // Built once, on the first call, and kept until the program ends.
    static const std::map<std::string, WidgetPlace, std::less<>> places = BuildPlaces();
    const auto found = places.find(id);
    // Ids match exactly, including case, so a misspelt one throws here with its name in the
    // message instead of giving a control an empty box.
    if (found == places.end()) throw std::logic_error("no place for control " + std::string(id));
    return found->second;
}

}  // namespace ui
