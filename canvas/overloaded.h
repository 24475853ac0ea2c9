#pragma once

namespace canvas {

// One visit for each kind of item or control, from lambdas, for the walks
// of ForEachItem and lesson::ForEachControl.
template <class... Visits>
struct Overloaded : Visits... {
    using Visits::operator()...;
};
template <class... Visits>
Overloaded(Visits...) -> Overloaded<Visits...>;

}  // namespace canvas
