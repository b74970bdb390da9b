// The formula lines of the long report that several sections print: the
// reference-stress line, the bending check of an edge or a centroid, and the
// shear-stress and shear-check lines. Indices and exponents stand after
// their letters as the formula-line routine places them, a Greek letter's
// measured in the Symbol font; a text after an index that would touch it
// moves right just far enough (formula_line.h).
#pragma once

#include <string>

// label at 4.5, σ with `stressIndex` at 13.7 and 0.6 cm after it
// prefix + value (3 decimals) + " * 10   * M     N/mm": σ = value · 10⁻⁶ · M_Rk.
// A line that would run past the frame moves left by the least, no nearer
// the label than kPlacingGap (page_room.h); a value too wide even then is
// written shorter, rounded.
void DrawReferenceStressLine(const std::string& label, const std::string& prefix, double value,
                             const std::string& stressIndex, float advance);

enum class CheckPlace { TopEdge, Centroid, BottomEdge };

// The index of a normal stress σ (N/mm², tension positive): "c,0,k" below
// 0, else "t,0,k". A stress of 0, as at a part's centroid on the zero line,
// is named alike in the stress list and in its check line.
std::string NormalStressIndex(double stress);

// One bending check: |σ| against the strength, reduced by the finger-joint
// factor when one is given, and the resistance it yields.
struct BendingCheck {
  CheckPlace place = CheckPlace::TopEdge;
  std::string stressIndex;  // "m,k" at the edges, "t,0,k" or "c,0,k" at the centroid
  double strength = 0;      // N/mm²
  bool reduced = false;     // finger-joint factor applies
  double factor = 1;        // f_KZ
  bool negative = false;    // -M rather than +M
  double resistance = 0;    // kNm
};
// Label at 5.0, |σ| at 8.0, the inequality at 9.0 and the result at 15.6,
// placed in its room after the inequality as the reference stress is; then
// 1.5 line steps. An unbounded resistance (a stress of 0) has no number:
// the line says "|σ| = 0 N/mm²" and, in words, that it does not govern.
void DrawBendingCheckLine(const BendingCheck& check);
// Resistance of a check: the (reduced) strength over |σ per kNm|, negative
// for -M; unbounded (infinite) for a stress of 0, so that it never governs.
double BendingResistance(double strength, double stressPerUnit, bool negative);

// "t" with `tauIndex` at 5.0 and at 5.6 "= S" + sGap + "* E       * V   / (EI     * " + denominator
// + ") = " + coefficient (4 decimals) + " * 10   * V    N/mm": τ = c · 10⁻³ · V_Rk; then 2 line steps.
void DrawShearStressLine(const std::string& tauIndex, const std::string& sGap, const std::string& sIndex,
                         const std::string& denominator, double coefficient);
// "t" at 5.0 with `tauIndex` after "|t", the strength text at 5.6
// (strengthPrefix + "    = " + strength + " N/mm²") and "-> V   = " at 16.0,
// placed in its room after the strength as the reference stress is; then 2
// line steps. An unbounded resistance (a stress of 0) reads
// "τ = 0 N/mm²" and, in words, that it does not govern.
void DrawShearCheckLine(const std::string& tauIndex, const std::string& strengthPrefix,
                        const std::string& strengthIndex, double strength, double resistance);
// The static moment (the E-weighted one divided by the modulus), the modulus
// and the contact width of a glued joint, labels at 5.0, values at 15.0.
void DrawJointValueLines(double weightedStaticMoment, double modulus, int width);
// The heading of the shear resistances and its opening line (row
// `openingRow`), then the page-break check. The two lines start the next
// page themselves when the check after them would leave them alone at the
// foot of this one.
void DrawShearHeading(int openingRow);
// The heading of the glued joint under layer joint + 1, in the Heading font.
void DrawJointHeading(int joint);
// Under a block joint its note on the reduced strength; true for a block
// joint of the load-bearing analysis.
bool DrawBlockJointNote(int joint);
