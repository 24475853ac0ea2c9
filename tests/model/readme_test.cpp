// What the README tells teachers of the figure's limits, against the
// constants the program follows.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/radius_limits.h"

namespace {

std::string Readme() {
    std::ifstream file(INSCRIBED_ANGLE_README);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(Readme, SaysWhereTheRadiusStops) {
    const std::string readme = Readme();
    std::smatch stops;
    ASSERT_TRUE(
        std::regex_search(readme, stops, std::regex(R"(the radius stops at (\d+) and (\d+))")))
        << "no radius stops in " << INSCRIBED_ANGLE_README;
    EXPECT_EQ(std::stof(stops[1]), test_support::SmallestWholeRadius());
    EXPECT_EQ(std::stof(stops[2]), test_support::LargestWholeRadius());
}

}  // namespace
