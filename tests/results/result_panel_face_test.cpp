// The faces the result panel's value fields draw in, as they resolve: a
// text that fits in the font the layout gives its field, and a text too
// wide for it in the narrow face the build made, at that font's character
// height and weight, whatever narrow faces the system holds.
//
// CTest runs these tests once more with the system's narrow faces hidden
// from fontconfig (the test `panel_face_without_system_narrow`); the
// families it hides are then named in KVT_TEST_HIDDEN_FAMILIES, separated
// by commas.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/design_combinations.h"
#include "analysis/design_results.h"
#include "analysis/utilisation.h"
#include "app/main_window_layout.h"
#include "platform/qt_bridge.h"
#include "platform/window_registry.h"
#include "results/result_panel.h"
#include "results/result_panel_fixture.h"
#include "serviceability/serviceability_results.h"

namespace results_test {
namespace {

constexpr float kFloatMost = 3.4e38f;

// The face a field's font resolves to, as the field draws it.
struct ResolvedFace {
  std::string family;
  int pixelHeight;
  bool bold;
};
ResolvedFace ResolvedFaceOf(const QFont& font) {
  const QFontInfo info(font);
  return {platform::FromQt(info.family()), info.pixelSize(), info.bold()};
}
ResolvedFace FieldFace(int field) { return ResolvedFaceOf(platform::FindControl(W, field)->widget->font()); }

// The value fields and the fonts the layout gives them.
struct LaidOutField {
  int control;
  ResolvedFace plain;
};
std::vector<LaidOutField> LaidOutFields() {
  std::vector<LaidOutField> fields;
  for (const ControlLayout& c : ResultBarLayout())
    if (c.kind == LayoutKind::ResultField) fields.push_back({c.number, ResolvedFaceOf(platform::QtFontOf(c.font))});
  return fields;
}

class ResultPanelFace : public ResultPanelTest {
 protected:
  void SetUp() override {
    ResultPanelTest::SetUp();
    // The run that hides system faces checks that the system lacks them
    // indeed: else it would prove nothing.
    if (const char* hidden = std::getenv("KVT_TEST_HIDDEN_FAMILIES")) {
      for (const QString& family : QString::fromUtf8(hidden).split(QLatin1Char(',')))
        ASSERT_FALSE(QFontDatabase::families().contains(family)) << platform::FromQt(family);
    }
  }
};

// A usual design: every field in the font the layout gives it.
TEST_F(ResultPanelFace, TextsThatFitKeepTheirFieldsFont) {
  ShowResults();
  const std::vector<LaidOutField> fields = LaidOutFields();
  ASSERT_EQ(fields.size(), 12u);
  for (const LaidOutField& f : fields) {
    SCOPED_TRACE(::testing::Message() << "field " << f.control << " \"" << Text(f.control) << "\"");
    const ResolvedFace face = FieldFace(f.control);
    EXPECT_EQ(f.plain.family, "Liberation Sans");
    EXPECT_EQ(face.family, f.plain.family);
    EXPECT_EQ(face.pixelHeight, f.plain.pixelHeight);
    EXPECT_EQ(face.bold, f.plain.bold);
  }
}

// Values at a float's reach are too wide for every field: each writes them
// in the build's narrow face, as high and as heavy as its plain font (16 px
// and 21 px, the ratio of the last deflection row bold).
TEST_F(ResultPanelFace, TextsTooWideAreInTheBuildsNarrowFaceOfTheFieldsSizeAndWeight) {
  DesignFactors.GammaM = 1.0f;
  DesignFactors.KmodOfCombination = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  UtilisationSummary.GoverningMomentPos = kFloatMost;
  UtilisationSummary.GoverningMomentNeg = -kFloatMost;
  UtilisationSummary.GoverningShear = -kFloatMost;
  UtilisationSummary.BendingPositive = kFloatMost;
  UtilisationSummary.BendingNegative = kFloatMost;
  UtilisationSummary.Shear = kFloatMost;
  for (int c = 1; c <= 3; ++c) SetDeflection(c, kFloatMost, 18000.0f, 2.0f);
  ShowResults();
  int bold = 0, large = 0;
  for (const LaidOutField& f : LaidOutFields()) {
    SCOPED_TRACE(::testing::Message() << "field " << f.control << " \"" << Text(f.control) << "\"");
    const ResolvedFace face = FieldFace(f.control);
    EXPECT_EQ(face.family, "KVT Narrow");
    EXPECT_EQ(face.pixelHeight, f.plain.pixelHeight);
    EXPECT_EQ(face.bold, f.plain.bold);
    bold += f.plain.bold ? 1 : 0;
    large += f.plain.pixelHeight == 21 ? 1 : 0;
  }
  // The layout's fonts as the design gives them: the test compares every
  // size and weight the panel has.
  EXPECT_EQ(bold, 1);
  EXPECT_EQ(large, 3);
}

}  // namespace
}  // namespace results_test
