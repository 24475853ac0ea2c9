// What the README tells teachers of the figure's limits, against the
// constants the program follows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/radius_limits.h"

namespace {

// Reads the README whole and parses two numbers out of one sentence of it; a file that cannot be
// opened gives an empty text, so the test stops at the search for the phrase.
std::string Readme() {
    std::ifstream file(INSCRIBED_ANGLE_README);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The phrase must stand on one line of the README, exactly as worded here, followed by two numbers
// with "and" between them. The limits themselves are excluded: a lower limit of 50 or 50.5 would
// both call for 51.
TEST(Readme, SaysWhereTheRadiusStops) {
    const std::string readme = Readme();
    const std::string stops = "the radius stops at ";
    const std::size_t at = readme.find(stops);
    ASSERT_NE(at, std::string::npos) << "no radius stops in " << INSCRIBED_ANGLE_README;
    std::istringstream numbers(readme.substr(at + stops.size()));
    float smallest = 0;
    std::string between;
    float largest = 0;
    numbers >> smallest >> between >> largest;
    ASSERT_EQ(between, "and");
    EXPECT_EQ(smallest, test_support::SmallestWholeRadius());
    EXPECT_EQ(largest, test_support::LargestWholeRadius());
}

}  // namespace
