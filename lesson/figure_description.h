#pragma once

#include <string>
#include <string_view>

#include "model/figure_state.h"
#include "translation.h"

namespace lesson {

// The drawing area's name for assistive technology, as a source text.
inline constexpr std::string_view kFigureName = SourceText("円周角の図");

// What the arrow keys move after the letter key with this code, P, A, B or
// R (the radius handle), in either case; kNone for any other key.
model::DragTarget KeySelectionFor(int key);

// The drawing area in words, in the language shown, for assistive technology: the angles of P, A
// and B, the radius, the angles the marks show, how the keys move the figure
// and what they move now.
std::string DescribeFigure(const model::FigureState& state, model::DragTarget keySelection);

}  // namespace lesson
