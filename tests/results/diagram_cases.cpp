#include "results/diagram_cases.h"

#include "analysis/moment_envelope.h"
#include "analysis/reaction_envelope.h"
#include "analysis/shear_envelope.h"
#include "results/diagram_blocks.h"
#include "serviceability/deflection_envelope.h"
#include "support/drawing_clearance.h"

namespace diagram_test {

void ForEveryDiagramBlock(const std::function<void(const std::string& what, const std::function<void()>& draw)>& check) {
  const struct {
    const char* name;
    void (*compute)();
    void (*draw)(int);
    void (*clear)();
  } quantities[] = {
      {"moment", [] { ComputeMomentEnvelope(); }, DrawMomentBlock, ClearMomentEnvelope},
      {"shear", [] { ComputeShearEnvelope(); }, DrawShearBlock, ClearShearEnvelope},
      {"reactions", ComputeReactionEnvelope, DrawReactionBlock, ClearReactionEnvelope},
      {"deflection variant", [] { ComputeDeflectionEnvelope(); }, DrawDeflectionBlock, ClearDeflectionEnvelope},
  };
  for (const auto& quantity : quantities) {
    quantity.compute();
    for (int n = 1; n <= 5; ++n) check(std::string(quantity.name) + " " + std::to_string(n), [&] { quantity.draw(n); });
    quantity.clear();
  }
}

const std::vector<TightBeam>& TightBeams() {
  static const std::vector<TightBeam> beams = {
      {"OneSpanShortCantileversLoadedAtTheTips", "1", {"300", "5000", "", "", "", "", "300"},
       {{0, "3.0", "0"}, {6, "3.0", "300"}}, {{6, "2.0", "300"}}, ""},
      {"TwoSpansLongCantileversLoadedAtTheTips", "2", {"1500", "3000", "3000", "", "", "", "1500"},
       {{0, "2.0", "0"}, {6, "2.0", "1500"}}, {{0, "3.0", "0"}, {6, "3.0", "1500"}}, ""},
      {"ThreeUnequalSpansUnderDin", "3", {"800", "1500", "6000", "1500", "", "", "1200"},
       {{2, "2.0", "3000"}}, {{6, "1.5", "1200"}}, "DIN"},
      {"FourSpansLoadedAtTheSupports", "4", {"600", "4000", "4000", "4000", "4000", "", "1000"},
       {{1, "4.0", "3999"}, {3, "4.0", "1"}}, {{2, "3.0", "3999"}, {4, "3.0", "1"}}, ""},
      {"FiveSpansCantileversOf300And1500", "5", {"1500", "2500", "2500", "2500", "2500", "2500", "300"},
       {{0, "2.0", "0"}, {3, "2.0", "2500"}}, {{6, "2.0", "300"}}, ""},
      {"FiveSpansShortSpansBetweenLongOnes", "5", {"", "5000", "1000", "5000", "1000", "5000", ""},
       {}, {{2, "2.0", "500"}}, "DIN"},
  };
  return beams;
}

test_support::DesignCase CaseOf(const TightBeam& beam) {
  test_support::DesignCase c = test_support::RippeK5NsiCase("230");
  c.serviceClass = "1";
  c.vibration = "nein";
  c.spanCount = beam.spans;
  c.snow = "1.0";
  for (int column = 0; column < 7; ++column) c.lengths[column] = beam.lengths[column];
  test_support::TypeDeadLoadInEveryColumn(c, "1.5");
  c.useCategory = "A   - Wohnflächen (Decken)                 (2,0 kN/m²)";
  c.pointDead = beam.dead;
  c.pointImposed = beam.imposed;
  c.norm = beam.norm;
  return c;
}

void PrintTo(const TightBeam& beam, std::ostream* out) { *out << beam.name; }

bool IsSubscriptOf(const platform::RecordedText& sub, const platform::RecordedText& line) {
  using test_support::BoxOf;
  return line.text.find(" = ") != std::string::npos && sub.y > line.y && test_support::BoxesMeet(BoxOf(sub), BoxOf(line));
}

}  // namespace diagram_test
