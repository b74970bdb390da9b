// What the clearance tests of the analysis-window diagrams draw: every block
// of every quantity after a calculation, and tight beams (one to five spans,
// cantilevers of 300 to 1500 mm, point loads at the tips and at supports)
// besides the design cases; and how an extremes line's subscript is told
// from the other texts.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/recording.h"
#include "support/design_case.h"

namespace diagram_test {

// Runs check once for every block of every quantity (moment, shear,
// reactions, deflection variant; n = 1..5), its envelopes computed again
// for the calculated case before its blocks and cleared after them. `what`
// names the block ("shear 3"); draw draws it into the drawing session that
// runs.
void ForEveryDiagramBlock(const std::function<void(const std::string& what, const std::function<void()>& draw)>& check);

// Lengths of the columns 0 (left cantilever) to 6 (right cantilever), ""
// where there is none; point loads in kN at mm from the column's left end
// (the left cantilever's from its free end).
struct TightBeam {
  const char* name;
  const char* spans;
  const char* lengths[7];
  std::vector<test_support::PointLoadEntry> dead, imposed;
  const char* norm;
};

const std::vector<TightBeam>& TightBeams();
test_support::DesignCase CaseOf(const TightBeam& beam);
void PrintTo(const TightBeam& beam, std::ostream* out);

// A text whose cell starts lower within an extremes line's ("min M   =
// ..."): one of its subscripts, drawn into its blanks.
bool IsSubscriptOf(const platform::RecordedText& sub, const platform::RecordedText& line);

}  // namespace diagram_test
