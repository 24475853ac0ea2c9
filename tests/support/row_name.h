#pragma once

#include <gtest/gtest.h>

#include <string>

namespace test_support {

// Names each row of a parameterised table after its `name` field, so a
// failure reads "Limits/just_above_lower" instead of "Limits/3".
struct RowName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};

}  // namespace test_support
