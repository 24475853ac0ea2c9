#include "figure_link.h"

#include <array>
#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

#include "model/pointer_drag.h"

namespace lesson {

namespace {

// The characters a written number may hold; the stream would also take
// blanks, "nan" or "inf" and stop quietly before trailing text.
bool NumberCharacters(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit && c != '.' && c != '-' && c != '+' && c != 'e') return false;
    }
    return true;
}

// Reads the whole text as a number, in the same way in every locale.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    if (!NumberCharacters(text)) return std::nullopt;
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    Number value{};
    in >> value;
    // The peek refuses text left over after a number, as in "1.2.3", whose beginning alone would
    // read as one.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// The fewest decimals that read back as the same value, as teachers write
// numbers; a value too close to 0 for that takes the exponent form.
template <class Number>
std::string Shortest(Number value) {
    // Tries 0 decimals, then 1, and so on, reading each text back: 110 passes at once as "110",
    // while 0.1 first gives "0", which differs, and then "0.1".
    constexpr int kMostDecimals = 30;
    for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << std::fixed << std::setprecision(decimals) << value;
        if (ReadNumber<Number>(out.str()) == value) return out.str();
    }
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // One digit before the point and max_digits10 after it are enough to read back as the same
    // value.
    out << std::scientific << std::setprecision(std::numeric_limits<Number>::max_digits10) << value;
    return out.str();
}

std::optional<bool> ReadFlag(std::string_view text) {
    if (text == "0") return false;
    if (text == "1") return true;
    return std::nullopt;
}

bool IsAngle(double angle) {
    return angle >= 0 && angle < 360;
}

// One field of the fragment: its key and where its value goes.
struct Field {
    std::string_view key;
    bool (*read)(std::string_view text, FigureLink& link);
};

// The member is a template argument, so each instance is a plain function that fits the pointer in
// Field.
template <auto member>
bool ReadAngle(std::string_view text, FigureLink& link) {
    const std::optional<double> angle = ReadNumber<double>(text);
    if (!angle || !IsAngle(*angle)) return false;
    link.*member = *angle;
    return true;
}

// A drag keeps A's counter at 0 or -1 and B's at 0 or 1.
template <auto member, int other>
bool ReadTurns(std::string_view text, FigureLink& link) {
    // Compares the text itself, not a number, so "+1" or "01" is refused although its value would
    // fit.
    if (text != "0" && text != (other < 0 ? "-1" : "1")) return false;
    link.*member = text == "0" ? 0 : other;
    return true;
}

// Read as the float the figure keeps, so that the limits hold for the radius
// it gets: a number a hair inside a limit is the limit itself as a float.
bool ReadRadius(std::string_view text, FigureLink& link) {
    const std::optional<float> radius = ReadNumber<float>(text);
    if (!radius || !(model::kRadiusLowerLimit < *radius && *radius < model::kRadiusUpperLimit))
        return false;
    link.radius = *radius;
    return true;
}

template <auto member>
bool ReadShown(std::string_view text, FigureLink& link) {
    const std::optional<bool> shown = ReadFlag(text);
    if (!shown) return false;
    link.*member = *shown;
    return true;
}

constexpr std::array kFields = {
    Field{"P", &ReadAngle<&FigureLink::angleP>},
    Field{"A", &ReadAngle<&FigureLink::angleA>},
    Field{"B", &ReadAngle<&FigureLink::angleB>},
    Field{"turnsA", &ReadTurns<&FigureLink::turnsA, -1>},
    Field{"turnsB", &ReadTurns<&FigureLink::turnsB, 1>},
    Field{"radius", &ReadRadius},
    Field{"inscribed", &ReadShown<&FigureLink::inscribedShown>},
    Field{"central", &ReadShown<&FigureLink::centralShown>},
    Field{"arcBand", &ReadShown<&FigureLink::arcBandShown>},
    Field{"grid", &ReadShown<&FigureLink::gridShown>},
    Field{"auxiliary", &ReadShown<&FigureLink::auxiliaryLineShown>},
};

std::string_view Flag(bool shown) {
    return shown ? "1" : "0";
}

}  // namespace

std::string WriteFigureLink(const FigureLink& link) {
    std::string text;
    const auto add = [&text](std::string_view key, std::string_view value) {
        if (!text.empty()) text += '&';
        text.append(key).append("=").append(value);
    };
    add("P", Shortest(link.angleP));
    add("A", Shortest(link.angleA));
    add("B", Shortest(link.angleB));
    add("turnsA", std::to_string(link.turnsA));
    add("turnsB", std::to_string(link.turnsB));
    add("radius", Shortest(link.radius));
    add("inscribed", Flag(link.inscribedShown));
    add("central", Flag(link.centralShown));
    add("arcBand", Flag(link.arcBandShown));
    add("grid", Flag(link.gridShown));
    add("auxiliary", Flag(link.auxiliaryLineShown));
    return text;
}

std::optional<FigureLink> ParseFigureLink(std::string_view fragment) {
    FigureLink link;
    // Runs parallel to kFields: read[k] tells whether field k has been seen, which catches
    // repeated fields in the loop and missing ones after it.
    std::array<bool, kFields.size()> read{};
    while (true) {
        const std::size_t end = fragment.find('&');
        const std::string_view part = fragment.substr(0, end);
        const std::size_t equals = part.find('=');
        // An empty fragment, or one that ends in '&', comes here with an empty part and is
        // refused.
        if (equals == std::string_view::npos) return std::nullopt;
        const std::string_view key = part.substr(0, equals);
        std::size_t k = 0;
        while (k < kFields.size() && kFields[k].key != key)
            ++k;
        // k at the table's size means an unknown key; this is tested first, so read[k] stays
        // within the array.
        if (k == kFields.size() || read[k]) return std::nullopt;
        if (!kFields[k].read(part.substr(equals + 1), link)) return std::nullopt;
        read[k] = true;
        // Without a further '&' the part was the rest of the fragment; leaving here also keeps
        // npos + 1 out of remove_prefix.
        if (end == std::string_view::npos) break;
        fragment.remove_prefix(end + 1);
    }
    for (const bool was : read) {
        if (!was) return std::nullopt;
    }
    return link;
}

}  // namespace lesson
