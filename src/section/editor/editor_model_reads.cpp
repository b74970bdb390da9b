#include "section/editor/editor_model_reads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/controls.h"
#include "platform/text.h"
#include "section/analysis/section_from_record.h"
#include "section/model/cross_section_model.h"
#include "section/model/editor_form_numbers.h"
#include "section/model/material_table.h"
#include "section/picture/form_window.h"

namespace {

using platform::RightAlign;

constexpr std::array<const char*, 3> kNormalItems = {"C24", "C30", "GL24h"};

void SetComboItems(int window, int combo, const std::array<const char*, 3>& items) {
  for (int item = 0; item < int(items.size()); ++item) platform::SetItemText(window, combo, item, items[item]);
}

// Layer i's combo lists the glulam names, `item` selected.
void ListGlulamItems(int window, int layer, int item) {
  SetComboItems(window, kMaterialCombo + layer, kGlulamItemNames);
  platform::SetState(window, kMaterialCombo + layer, item);
}

}  // namespace

void ResetCrossSectionModel() {
  ResetSectionModelValues(CrossSectionModel);
  if (CrossSectionModel.IsNewSection == 1) {
    platform::SetText(EditorWindow(), kElementWidthField, RightAlign("625", kNumberWidth));
  }
}

void ReadCrossLayerChecks() {
  const int window = EditorWindow();
  for (int i = 1; i <= CrossSectionModel.LayerCount; ++i) {
    CrossSectionModel.IsCrossLayer[i] = std::uint8_t(platform::GetState(window, kCrossLayerCheck + i));
  }
}

void ReadGlulamOptions() {
  const int window = EditorWindow();
  for (int i = 2; i <= CrossSectionModel.LayerCount - 1; ++i) {
    if (platform::Exists(window, kGlulamOption + i)) {
      CrossSectionModel.GlulamOption[i] = std::uint8_t(platform::GetState(window, kGlulamOption + i));
    }
  }
}

// A combo without a selection (an item index the list no longer offers)
// counts as its first item.
void ReadMaterialSelections() {
  const int window = EditorWindow();
  const int n = CrossSectionModel.LayerCount;
  for (int i = 1; i <= 8; ++i) {
    const int item = i <= n ? platform::GetState(window, kMaterialCombo + i) : 0;
    CrossSectionModel.MaterialIndex[i] = std::uint8_t(std::max(item, 0));
  }
}

// Every layer whose combo lists the glulam items gets its normal items and
// its earlier selection back first, so that a check that went off leaves a
// normal list; then every layer whose check is on lists the glulam items
// again. GlulamLayer ends as the highest such layer (1 for "kein BSSH").
void FillMaterialCombos() {
  CrossSectionModelRecord& m = CrossSectionModel;
  const int window = EditorWindow();
  for (int i = 2; i <= 8; ++i) {
    if (m.GlulamItemsListed[i] == 0) continue;
    SetComboItems(window, kMaterialCombo + i, kNormalItems);
    platform::SetState(window, kMaterialCombo + i, m.GlulamSavedItem[i]);
    m.GlulamItemsListed[i] = 0;
  }
  for (int i = 1; i <= m.LayerCount - 1; ++i) {
    if (!EditorOn(kGlulamOption + i)) continue;
    m.GlulamLayer = i;
    if (i == 1) continue;
    m.GlulamSavedItem[i] = platform::GetState(window, kMaterialCombo + i);
    m.SavedGlulamMaterial = m.GlulamSavedItem[i];
    ListGlulamItems(window, i, m.RestoreGlulamItem == 1 ? m.LoadedGlulamItem : kGlulamItemOnSwitch);
    m.GlulamItemsListed[i] = 1;
  }
}

void ShowGlulamItems() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  const int window = EditorWindow();
  for (int i = 2; i <= m.LayerCount - 1; ++i) {
    if (m.GlulamItemsListed[i] != 1) continue;
    ListGlulamItems(window, i, m.LoadedGlulamItem);
  }
}

void RecomputeLayerThicknesses() {
  CrossSectionModelRecord& m = CrossSectionModel;
  const int window = EditorWindow();
  const int n = m.LayerCount;
  m.TotalThickness = 0;
  for (int i = 1; i <= n; ++i) {
    const int field = kThicknessField + i;
    std::string text = platform::GetText(window, field);
    std::replace(text.begin(), text.end(), ',', '.');
    m.ThicknessText[i] = text;
    m.Thickness[i] = float(platform::DecimalValue(text));
    if (text.empty()) platform::SetText(window, field, platform::FormatFixed(0, 1));
    platform::SelectAllText(window, field);
    m.TotalThickness += m.Thickness[i];
  }

  // The shown total includes the detail blocks in use; their fields take a
  // decimal point only.
  double shown = m.TotalThickness;
  if (EditorOn(kTopCrossLayerCheck)) {
    shown += platform::DecimalValue(platform::GetText(window, kTopThicknessField));
  }
  if (EditorOn(kAcousticBottomCheck)) {
    shown += platform::DecimalValue(platform::GetText(window, kBottomThicknessLowField));
    shown += platform::DecimalValue(platform::GetText(window, kBottomThicknessHighField));
  }
  platform::SetText(window, kTotalThicknessText, RightAlign(platform::FormatFixed(shown, 1) + " ", 11));

  std::array<std::uint8_t, 10> crossLayer{};
  for (int i = 1; i <= n; ++i) crossLayer[size_t(i)] = EditorOn(kCrossLayerCheck + i) ? 1 : 0;
  m.MaxLamellaCount = MaxLamellaCountOf(m, crossLayer);
}

// Board j of layer i spans [left, right): joint f(j+1) lies before it.
void ComputeNetAndContactWidths() {
  CrossSectionModelRecord& m = CrossSectionModel;
  const int window = EditorWindow();
  const int n = m.LayerCount;
  for (int i = 1; i <= n; ++i) {
    m.LayerValueB[i] = 0;
    for (int j = 0; j <= 5; ++j) {
      const float before = j == 0 ? 0.0f : m.BoardRightEdge[i][j - 1];
      m.BoardLeftEdge[i][j] = before + float(m.BoardWidth[6 + j][i]);
      m.BoardRightEdge[i][j] = m.BoardLeftEdge[i][j] + float(m.BoardWidth[j][i]);
    }
  }
  // Zero-width boards overlap nothing, so a layer without boards has no
  // contact with its neighbours. Widths typed with many digits wrap in the
  // model's 32-bit widths: the overlaps are summed in 64 bits and the sum
  // held at the largest width the model can keep.
  for (int i = 1; i <= n - 1; ++i) {
    std::int64_t contact = 0;
    for (int j = 0; j <= 5; ++j) {
      for (int k = 0; k <= 5; ++k) {
        const std::int64_t left = platform::NearestInt(std::max(m.BoardLeftEdge[i][j], m.BoardLeftEdge[i + 1][k]));
        const std::int64_t right = platform::NearestInt(std::min(m.BoardRightEdge[i][j], m.BoardRightEdge[i + 1][k]));
        if (right - left > 0) contact += right - left;
      }
    }
    constexpr std::int64_t kWidest = std::numeric_limits<std::int32_t>::max();
    m.LayerValueB[i] = static_cast<std::int32_t>(std::min(contact, kWidest));
    platform::SetText(window, kContactJointField + i + 1, RightAlign(std::to_string(m.LayerValueB[i]), kNumberWidth));
  }
}

void LoadMaterialTable() {
  ParseMaterialTable(EditorOn(kDinOption), EditorOn(kEcOption));
}
