#include "section/section_test_fixture.h"

#include <array>

#include "platform/controls.h"
#include "platform/windows.h"
#include "section/analysis/cross_section_properties.h"
#include "section/analysis/gamma_method.h"
#include "section/analysis/section_analysis.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/editor/gamma_method_warning.h"
#include "section/editor/section_form_capture.h"
#include "section/model/cross_section_model.h"
#include "section/model/editor_form_numbers.h"
#include "section/model/material_table.h"
#include "support/scripted_dialogs.h"
#include "support/user_actions.h"

namespace section_test {

namespace {


void Check(int control, bool on) {
  platform::CreateCheckBox(kCrossSectionWindow, control, 0, 0, 20, 20, "");
  platform::SetState(kCrossSectionWindow, control, on ? 1 : 0);
}

void Field(int control, const std::string& text) { platform::CreateEditField(kCrossSectionWindow, control, 0, 0, 40, 20, text); }

}  // namespace

void LoadEcMaterialRows() {
  // Name, then E0,mean, Gmean, Groll, fm, ft0, ft90, fc0, fc90, fv, fr.
  const std::array<const char*, 5> names = {"", "C24", "C30", "GL24h", "Akustik-WT "};
  const std::array<std::array<float, 10>, 5> rows = {{
      {},
      {11000, 690, 50, 24, 14, 0.5f, 21, 2.5f, 2.0f, 1.1f},
      {12000, 750, 50, 30, 18, 0.6f, 23, 2.7f, 2.0f, 1.1f},
      {11600, 720, 50, 24, 16.5f, 0.5f, 24, 2.7f, 2.5f, 1.1f},
      {12000, 750, 50, 30, 18, 0.6f, 23, 2.7f, 2.0f, 1.1f},
  }};
  for (int row = 1; row <= 4; ++row) {
    MaterialTable.Text[row][kGradeName] = names[row];
    for (int v = 1; v <= 10; ++v) MaterialTable.Value[row][v + 1] = rows[row][v - 1];
  }
}

void SectionFixture::StartAfresh() {
  SetCrossSectionStartValues();
  CrossSectionProperties = {};
  CrossSectionFirstPass = {};
  LoadEcMaterialRows();
}

void SectionFixture::SetUp() {
  StartAfresh();
  test_support::ScriptedDialogs().Clear();
  ASSERT_TRUE(platform::OpenWindow(kCrossSectionWindow, 0, 0, 1000, 955, "", platform::WindowStyle::Secondary));
  SetFingerJoints(false, false);
}

void SectionFixture::TearDown() {
  platform::CloseWindow(kCrossSectionWindow);
  test_support::TakeAllEvents();
  test_support::ScriptedDialogs().Clear();
}

void SectionFixture::Describe(const std::vector<LayerInput>& layers) {
  CrossSectionModelRecord& m = CrossSectionModel;
  const int n = int(layers.size());
  m.LayerCount = std::uint8_t(n);
  platform::CreateOption(kCrossSectionWindow, kBlockJointOption, 0, 0, 20, 20, "keine Blockfuge");
  platform::SetState(kCrossSectionWindow, kBlockJointOption, 1);
  for (int i = 1; i <= n; ++i) {
    const LayerInput& layer = layers[std::size_t(i - 1)];
    m.Thickness[i] = layer.thickness;
    m.NetWidth[i] = layer.netWidth;
    m.IsCrossLayer[i] = layer.cross ? 1 : 0;
    m.CrossLayerShare[i] = layer.share;
    m.MaterialIndex[i] = std::uint8_t(layer.material);
    m.ContactJointWidth[i] = i == 1 ? 0 : layer.contactJointBelow;

    const int combo = 5020 + i;
    platform::CreateComboList(kCrossSectionWindow, combo, 0, 0, 60, 80);
    const std::array<const char*, 3> items =
        layer.glulam ? std::array<const char*, 3>{"BSSH 640", "BSSH 640/C30", "BSSH 1320"}
                     : std::array<const char*, 3>{"C24", "C30", "GL24h"};
    for (const char* item : items) platform::AddItem(kCrossSectionWindow, combo, item);
    if (i == 1 && n > 2) platform::AddItem(kCrossSectionWindow, combo, "Akustik WT");
    platform::SetState(kCrossSectionWindow, combo, layer.material);
    Check(5010 + i, layer.cross);
    if (i > 1) Check(5190 + i - 1, layer.blockJointBelow);
  }
}

void SectionFixture::SetFingerJoints(bool bottom, bool top) {
  Check(8043, bottom);
  Check(8044, top);
}

void SectionFixture::SetTopBlock(const BlockInput& block) {
  Check(5010, block.on);
  Field(5030, block.lowerThickness);
  Field(5060, block.share);
  Field(5110, block.width);
}

void SectionFixture::SetBottomBlock(const BlockInput& block) {
  Check(6010, block.on);
  Field(6030, block.lowerThickness);
  Field(6040, block.upperThickness);
  Field(6060, block.share);
  Field(6110, block.width);
  Check(6070, block.slots);
}

void SectionFixture::SetFill(int kind, const std::string& areaCm2) {
  platform::CreateComboList(kCrossSectionWindow, kFillKindCombo, 0, 0, 70, 60);
  for (const char* item : {"nein", "Schüttung", "Dämmung"}) platform::AddItem(kCrossSectionWindow, kFillKindCombo, item);
  platform::SetState(kCrossSectionWindow, kFillKindCombo, kind);
  Field(7007, areaCm2);
}

void SectionFixture::Apply(float effectiveLengthM) {
  CrossSectionModel.EffectiveLength = effectiveLengthM;
  AnalyseAppliedCrossSection(CaptureSectionForm());
  ShowGammaMethodWarnings();
}

void SectionFixture::AnalyseColumn(int column, float effectiveLengthM) {
  ClearGammaMethodStatus();
  AnalyseSpanColumn(column, effectiveLengthM);
  ShowGammaMethodWarnings();
}

}  // namespace section_test
