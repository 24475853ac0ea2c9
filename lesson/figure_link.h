#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lesson {

// What an address carries of a lesson so that another browser opens the same
// figure: the angles of P, A and B with the revolution counters of A and B,
// the radius, the two readout boxes and the arc band, the grid and the
// auxiliary line. Memo ink, straight lines and traces stay with the lesson
// they were drawn in.
struct FigureLink {
    double angleP = 0;
    double angleA = 0;
    double angleB = 0;
    int turnsA = 0;
    int turnsB = 0;
    float radius = 0;
    bool inscribedShown = false;
    bool centralShown = false;
    bool arcBandShown = false;
    bool gridShown = false;
    bool auxiliaryLineShown = false;

    bool operator==(const FigureLink&) const = default;
};

// The link as an address's fragment, without the '#':
// P=110&A=220&B=320&turnsA=0&turnsB=0&radius=250&inscribed=1&central=0&arcBand=0&grid=1&auxiliary=0.
// Each number in the fewest digits that read back as the same value.
std::string WriteFigureLink(const FigureLink& link);

// The figure of a fragment written by WriteFigureLink, its fields in any
// order. Anything else, cut off, hand-edited or hostile, is refused whole:
// a missing, repeated or unknown field, a number that does not read whole or
// lies outside what the figure can reach (angles in [0, 360), the radius
// strictly between the handle's limits, the counters as a drag sets them),
// a flag other than 0 or 1.
std::optional<FigureLink> ParseFigureLink(std::string_view fragment);

}  // namespace lesson
