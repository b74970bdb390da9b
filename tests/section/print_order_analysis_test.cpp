// The order in which the report lists the build-up, from the model as it is.
#include <gtest/gtest.h>

#include "section/analysis/cross_section_properties.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/model/cross_section_model.h"

namespace {

struct PrintOrderCase {
  const char* name;
  int flipped;
  int acousticBottomLayer;
  int skipped;
  // Model layer and contact joint printed for layers 1..5 (joint 0: none).
  int layers[5];
  int joints[5];
};

TEST(PrintOrderTest, LayersAreListedAsEnteredFromTheModelAsItIs) {
  const PrintOrderCase cases[] = {
      {"as entered", 0, 0, 0, {1, 2, 3, 4, 5}, {0, 2, 3, 4, 5}},
      {"turned over", 1, 0, 0, {5, 4, 3, 2, 1}, {0, 5, 4, 3, 2}},
      {"turned in the second pass", 1, 2, 2, {1, 2, 5, 4, 3}, {0, 2, 5, 4, 3}},
  };
  for (const PrintOrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    CrossSectionModel = {};
    CrossSectionProperties = {};
    CrossSectionModel.LayerCount = 5;
    CrossSectionModel.Flipped = std::uint8_t(c.flipped);
    CrossSectionModel.AcousticBottomLayer = std::uint8_t(c.acousticBottomLayer);
    CrossSectionModel.BottomSkipLayers = std::uint8_t(c.skipped);
    for (int i = 1; i <= 6; ++i) {
      CrossSectionModel.Thickness[i] = float(10 * i);
      CrossSectionModel.NetWidth[i] = float(100 * i);
      CrossSectionModel.ContactJointWidth[i] = 1000 * i;
    }
    FillPrintOrder();
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(CrossSectionProperties.PrintThickness[i], 10.0f * c.layers[i - 1]) << i;
      EXPECT_EQ(CrossSectionProperties.PrintNetWidth[i], 100.0f * c.layers[i - 1]) << i;
      EXPECT_EQ(CrossSectionProperties.PrintContactJoint[i], 1000.0f * c.joints[i - 1]) << i;
    }
  }
  SetCrossSectionStartValues();
  CrossSectionProperties = {};
}

}  // namespace
