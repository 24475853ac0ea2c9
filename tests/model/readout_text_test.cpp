#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "model/angle_readouts.h"
#include "tests/support/row_name.h"

namespace {

// The standard library's own shortest form, where it has one.
std::string ShortestByStandardLibrary(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

struct TextRow {
    const char* name;
    double value;
};

class NumberTextTest : public testing::TestWithParam<TextRow> {};

TEST_P(NumberTextTest, MatchesTheStandardShortestForm) {
    const double value = GetParam().value;
    EXPECT_EQ(model::NumberText(value), ShortestByStandardLibrary(value));
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    testing::Values(TextRow{"zero", 0}, TextRow{"whole", 359}, TextRow{"half_below_one", 0.5},
                    TextRow{"negative_half", -179.5}, TextRow{"tenth_not_exact_in_binary", 0.1},
                    TextRow{"quarter", 0.25}, TextRow{"three_fraction_digits", 123.456},
                    TextRow{"leading_fraction_zeros", 0.001},
                    TextRow{"long_fraction", 2.718281828459045},
                    TextRow{"largest_exact_whole", 9007199254740991.0},
                    TextRow{"even_whole_beyond_exact", 9007199254740994.0}),
    test_support::RowName());

// Every readout text there can be: a whole number or a half, in and around
// the range of the central angle.
TEST(NumberText, EveryHalfUpToAThousandMatches) {
    for (int halves = -2000; halves <= 2000; ++halves) {
        const double value = halves / 2.0;
        ASSERT_EQ(model::NumberText(value), ShortestByStandardLibrary(value)) << value;
    }
}

}  // namespace
