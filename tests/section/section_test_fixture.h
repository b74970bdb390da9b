// A section described as the editor would hold it, for the analysis tests:
// the model's layer arrays and the few controls of the editor window that
// the analysis reads, built in an editor window. When the editor
// itself is available this is the one place to swap for it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace section_test {

struct LayerInput {
  float thickness = 0;   // mm
  float netWidth = 625;  // mm
  int material = 0;      // combo item: 0 C24, 1 C30, 2 GL24h, 3 acoustic board (layer 1)
  bool cross = false;
  int share = 100;              // % of a cross layer acting in the span direction
  int contactJointBelow = 625;  // mm, the glued face under the layer (ignored for layer 1)
  bool blockJointBelow = false;
  bool glulam = false;  // the combo lists the glulam items
};

struct BlockInput {
  bool on = false;
  std::string lowerThickness = "0";  // d of the top block, du of the bottom block
  std::string upperThickness = "0";  // do of the bottom block
  std::string share = "100";
  std::string width = "0";
  bool slots = false;
};

// The material rows of the EC table, as the built-in table gives them.
void LoadEcMaterialRows();

class SectionFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Model, analysis records and material rows as at program start; the
  // controls stay (Describe replaces the ones it uses).
  void StartAfresh();
  // Model arrays and editor controls for the layers, bottom first.
  void Describe(const std::vector<LayerInput>& layers);
  void SetFingerJoints(bool bottom, bool top);
  void SetTopBlock(const BlockInput& block);
  void SetBottomBlock(const BlockInput& block);
  void SetFill(int kind, const std::string& areaCm2);

  // Apply in the editor, or the catalogue load: the analysis at the
  // effective length the model holds.
  void Apply(float effectiveLengthM);
  // The beam analysis for one column as an action of its own: column and
  // length, then the analysis and its warnings.
  void AnalyseColumn(int column, float effectiveLengthM);
};

}  // namespace section_test
