#pragma once

#include <array>

#include "canvas/overlay_items.h"

namespace lesson {

// The traces of P on the surface: how many there are, and where P, A and B
// stood when each was left, so that a trace can be laid on the circle again
// when the radius changes.
struct Traces {
    struct Angles {
        double p;
        double a;
        double b;

        bool operator==(const Angles&) const = default;
    };
    std::array<Angles, canvas::kTraceSlots> angles{};
    int count = 0;

    bool operator==(const Traces&) const = default;
};

}  // namespace lesson
