// Building blocks the long report's sections share: the page-break and
// footer steps of the long part, label-and-value lines with
// their index and exponent, the governing-value line and the support notes.
#pragma once

#include <string>
#include <vector>

#include "section/model/cross_section_model.h"

// A span slot whose element is shorter (mm) is absent and prints nothing.
constexpr int kShortestPrintedSlot = 100;
// CrossSectionProperties.JointIsBlockJoint of a block joint.
constexpr int kBlockJointMark = 2;

// Row of the message table in the current language.
const std::string& MessageText(int row);

// Where the pages of the long part end. A page ends only between two blocks
// (LongReportPageBreak), and a block that begins above the break line is
// drawn whole, running into the reserve above the footer if it must. So a
// block keeps its last line: a shear check stays with its stress line, a
// part's bending checks stay together under the part's heading, and the last
// joint or part of a derivation keeps the governing value that closes it;
// no page begins with a result. A heading keeps what it heads: it asks
// LongReportPageBreakBefore with the steps of the lines drawn with it up to
// the next block that might start a page of its own, and starts the next
// page itself when they would reach the break line.

// The page-break check of the long part (footer rows 664 / 665). A page that
// carries its footer already is left without drawing a second one.
void LongReportPageBreak();
// The same check before a heading, for the cursor advanced by each of
// `lines` line steps in turn: the lines drawn with the heading before the
// next check (see ReachesBreakLine).
void LongReportPageBreakBefore(const std::vector<float>& lines);
// The footer of the current page without a new page; nothing when the page
// has one.
void LongReportFooter(int printRow, int previewRow);
// A label in the Normal font at labelX and, on the same line, a value text
// at valueX; `index` as a subscript after the value text's first
// `symbolLength` characters, `exponent` after the whole value text (either
// may be empty). Then CursorY advances by `advance` line steps.
void DrawValueLine(double labelX, const std::string& label, double valueX, const std::string& value,
                   std::size_t symbolLength, const std::string& index, const std::string& exponent,
                   float advance);
// strength / stress, unbounded (with the strength's sign) when the stress is
// 0: a section part without stress never governs.
double Quotient(double strength, double stress);
// "maßgebender Wert" and "-> <symbol>   = " + value + unit in the Heading
// font, index "Rk" after "-> <symbol>"; then 2 line steps.
void DrawGoverningLine(const std::string& symbol, double value, const std::string& unit);
// The three-line note on the resistances over the supports from `firstRow`
// on, unless the beam is a single span without cantilevers.
void DrawSupportNote(int firstRow);
// " " + whole number, as labels end.
std::string Numbered(int row, int number);

// visit(joint) for the glued joints of the section as entered, from the top
// down to the first bearing layer, as the report lists them.
template <typename Visit>
void ForEachJointFromTheTop(Visit visit) {
  for (int joint = CrossSectionModel.LayerCount - 1; joint >= CrossSectionModel.FirstBearingLayer && joint >= 1;
       --joint)
    visit(joint);
}

// draw(joint) for the same joints, each joint a block with its check: the
// page-break check stands between two joints, so the first stays with the
// line that opens them and the last with the governing value after it.
template <typename Draw>
void ForEachJointBlock(Draw draw) {
  bool first = true;
  ForEachJointFromTheTop([&first, &draw](int joint) {
    if (!first) LongReportPageBreak();
    first = false;
    draw(joint);
  });
}
