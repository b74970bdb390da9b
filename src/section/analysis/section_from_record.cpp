#include "section/analysis/section_from_record.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text.h"
#include "section/model/editor_form_numbers.h"
#include "section/model/material_table.h"

namespace {

// Top heights in mm that the report names instead of a lamella count.
constexpr std::array<float, 8> kTopHeights = {60, 80, 100, 120, 140, 160, 180, 200};
// Thickness of one whole lamella, mm.
constexpr double kLamellaThickness = 26.5;
// A field's default texts: the share of a detail block.
constexpr float kDefaultBlockShare = 100;

bool IsTopHeight(float value) { return std::find(kTopHeights.begin(), kTopHeights.end(), value) != kTopHeights.end(); }

float WholeAsShown(double value) { return AsShown(value, 0); }

void TakeLayer(CrossSectionModelRecord& m, const CrossSectionLayerRecord& layer, int i) {
  m.IsCrossLayer[i] = std::uint8_t(layer.IsCrossLayer);
  m.MaterialIndex[i] = std::uint8_t(layer.MaterialIndex);
  m.Thickness[i] = layer.Thickness;
  m.CrossLayerShare[i] = layer.CrossLayerShare;
  for (int j = 0; j <= 12; ++j) m.BoardWidth[j][i] = layer.BoardWidth[j];
  m.NetWidth[i] = float(layer.NetWidth);
  m.LayerValueA[i] = layer.LayerValueA;
  m.ContactJointWidth[i] = layer.ContactJointWidth;
  m.LayerValueB[i] = layer.LayerValueB;
}

// The first two cross layers are the marks; more than two are refused.
bool MarkCrossLayers(CrossSectionModelRecord& m) {
  int count = 0;
  std::array<std::uint8_t, 4> marks{};
  for (int i = 1; i <= m.LayerCount; ++i) {
    if (m.IsCrossLayer[i] != 1) continue;
    ++count;
    if (count <= 2) marks[size_t(count)] = std::uint8_t(i);
  }
  if (count > 2) return false;
  m.CrossLayerMarks[1] = marks[1];
  m.CrossLayerMarks[2] = marks[2];
  m.CrossLayerMarkCount = std::uint8_t(count);
  return true;
}

// Thicknesses as the fields show them, one decimal, and their total.
void TakeThicknessesAsShown(CrossSectionModelRecord& m) {
  m.TotalThickness = 0;
  for (int i = 1; i <= m.LayerCount; ++i) {
    m.ThicknessText[i] = platform::FormatFixed(m.Thickness[i], 1);
    m.Thickness[i] = float(platform::DecimalValue(m.ThicknessText[i]));
    m.TotalThickness += m.Thickness[i];
  }
  m.MaxLamellaCount = MaxLamellaCountOf(m, m.IsCrossLayer);
}

// Glulam: the state of each joint's option, and the layers whose combo then
// lists the glulam names, selecting the item of the last joint whose option
// is on. Without the joint block no glulam check is on.
void TakeGlulamJoints(CrossSectionModelRecord& m, const CrossSectionRecord& r) {
  const int n = r.LayerCount;
  std::array<std::uint8_t, 10> option{};
  for (int i = 1; i <= n - 1; ++i) {
    option[size_t(i)] = std::uint8_t(r.Joints[size_t(i - 1)].Option == 1);
    if (option[size_t(i)] == 0) continue;
    m.LoadedGlulamItem = r.Joints[size_t(i - 1)].Item;
    m.GlulamLayer = i;
  }
  for (int i = 2; i <= n - 1; ++i) {
    m.GlulamOption[i] = option[size_t(i)];
    if (option[size_t(i)] == 0) continue;
    m.GlulamSavedItem[i] = m.MaterialIndex[i];
    m.SavedGlulamMaterial = m.GlulamSavedItem[i];
    m.GlulamItemsListed[i] = 1;
  }
  m.RestoreGlulamItem = 0;
}

void TakeAbsorberAndDimensionLines(CrossSectionModelRecord& m, const CrossSectionRecord& r) {
  const int n = r.LayerCount;
  std::array<std::int32_t, 2> lines{};
  std::string absorber;
  if (r.DetailMode()) {
    absorber = std::to_string(r.Absorber);
    lines = DimensionLineNumbers(r);
  }
  m.DimensionLineLayerA = DimensionLineLayer(lines[0], n);
  m.DimensionLineLayerB = DimensionLineLayer(lines[1], n);
  if (m.DimensionLineLayerA == m.DimensionLineLayerB) {
    m.DimensionLineLayerA = 0;
    m.DimensionLineLayerB = 0;
  }
  if (!ValidAbsorberText(platform::Trimmed(absorber), n)) absorber.clear();
  for (int i = 1; i <= n; ++i) m.DrawFlag[i] = absorber.find(char('0' + i)) != std::string::npos ? 1 : 0;
}

void TakeDetailBlocks(SectionFromRecord& out, const CrossSectionRecord& r, int decimals) {
  TopBlockInput& top = out.Form.TopBlock;
  BottomBlockInput& bottom = out.Form.BottomBlock;
  top.Share = kDefaultBlockShare;
  bottom.Share = kDefaultBlockShare;
  if (r.Marker != kRecordMarker || !r.DetailMode()) return;
  top.Check = r.TopCrossLayer;
  bottom.Check = r.AcousticBottom;
  if (r.HasTopBlock()) {
    out.TopBlockInUse = 1;
    top.Thickness = AsShown(r.TopThickness, decimals);
    top.Width = WholeAsShown(r.TopWidth);
    top.Share = WholeAsShown(r.TopShare);
  }
  if (r.HasBottomBlock()) {
    out.BottomBlockInUse = 1;
    bottom.LowerThickness = AsShown(r.BottomThicknessLow, decimals);
    bottom.UpperThickness = AsShown(r.BottomThicknessHigh, decimals);
    bottom.Width = WholeAsShown(r.BottomWidth);
    bottom.Share = WholeAsShown(r.BottomShare);
    bottom.Slots = r.BottomSlots;
  }
}

// The picture's form values; a block's fields keep the texts the form was
// built with while the block is not in use.
SectionPictureInput PictureInputOf(const CrossSectionModelRecord& m, const CrossSectionRecord& r,
                                   const SectionFormInput& form, int decimals) {
  SectionPictureInput p;
  const int n = m.LayerCount;
  const bool blocks = r.Marker == kRecordMarker && r.DetailMode();
  p.BoardDetail = m.BoardDetailMode;
  p.CrossLayerCheck = m.IsCrossLayer;
  p.CrossLayerCheck[0] = std::uint8_t(blocks && r.HasTopBlock());
  p.AcousticBottomCheck = std::uint8_t(blocks && r.HasBottomBlock());
  for (int k = 0; k <= n - 1; ++k) p.BlockJointCheck[size_t(k)] = form.BlockJointFlag[size_t(k)];
  p.Layer1Item = m.MaterialIndex[1];
  if (m.GlulamLayer >= 1 && m.GlulamLayer <= n) p.GlulamMaterialText = form.LayerMaterialText[size_t(m.GlulamLayer)];
  p.TopThickness = "0";
  p.TopOffset = "0";
  p.TopWidth = "0";
  p.TopShare = "100";
  p.BottomThicknessLow = "0";
  p.BottomThicknessHigh = "0";
  p.BottomOffset = "0";
  p.BottomWidth = "0";
  p.BottomShare = "100";
  if (!blocks) return p;
  for (int i = 2; i <= n - 1; ++i) p.CrossBoardCheck[size_t(i)] = std::uint8_t(r.CrossBoards[size_t(i)].Check);
  if (r.HasTopBlock()) {
    p.CrossBoardCheck[kTopBlockRow] = std::uint8_t(r.TopCrossBoards.Check);
    p.TopThickness = platform::FormatFixed(r.TopThickness, decimals);
    p.TopOffset = platform::FormatFixed(r.TopOffset, 0);
    p.TopWidth = platform::FormatFixed(r.TopWidth, 0);
    p.TopShare = platform::FormatFixed(r.TopShare, 0);
  }
  if (r.HasBottomBlock()) {
    p.CrossBoardCheck[kBottomBlockRow] = std::uint8_t(r.BottomCrossBoards.Check);
    p.BottomSlotsCheck = std::uint8_t(r.BottomSlots);
    p.BottomThicknessLow = platform::FormatFixed(r.BottomThicknessLow, decimals);
    p.BottomThicknessHigh = platform::FormatFixed(r.BottomThicknessHigh, decimals);
    p.BottomOffset = platform::FormatFixed(r.BottomOffset, 0);
    p.BottomWidth = platform::FormatFixed(r.BottomWidth, 0);
    p.BottomShare = platform::FormatFixed(r.BottomShare, 0);
  }
  return p;
}

void TakeCrossBoards(CrossSectionModelRecord& m, const CrossSectionRecord& r) {
  if (r.Marker != kRecordMarker || !r.DetailMode()) return;
  for (int i = 2; i <= r.LayerCount - 1; ++i) m.CrossBoardWidth[i] = r.CrossBoards[size_t(i)].Width;
  if (r.HasTopBlock()) m.CrossBoardWidth[kTopBlockRow] = r.TopCrossBoards.Width;
  if (r.HasBottomBlock()) m.CrossBoardWidth[kBottomBlockRow] = r.BottomCrossBoards.Width;
}

SectionFormInput FormOf(const CrossSectionModelRecord& m, const std::array<std::uint8_t, 10>& blockJoints) {
  SectionFormInput form;
  const int n = std::min(int(m.LayerCount), 8);
  for (int i = 1; i <= n; ++i) {
    const bool listed = m.GlulamItemsListed[i] == 1;
    const int item = listed ? m.LoadedGlulamItem : m.MaterialIndex[i];
    form.LayerKindCode[i] = std::uint8_t(std::clamp(item, 0, 255));
    form.LayerMaterialText[i] = MaterialItemText(i, m.LayerCount, listed, item);
    form.CrossLayerFlag[i] = m.IsCrossLayer[i];
  }
  form.FingerJointBottomActive = m.FingerJointBottom;
  form.FingerJointTopActive = m.FingerJointTop;
  form.Layer1Material = m.MaterialIndex[1];
  for (int k = 0; k <= n - 1; ++k) form.BlockJointFlag[size_t(k)] = blockJoints[size_t(k)];
  form.FillKind = m.FillKind;
  form.FillArea = m.FillArea;
  return form;
}

// The model of a new form, before any section was loaded or typed into it:
// no marks, dimension lines, draw flags or board edges, and cross boards of
// the start width in every row.
CrossSectionModelRecord NewFormModel() {
  CrossSectionModelRecord m;
  std::fill(m.CrossBoardWidth.begin(), m.CrossBoardWidth.begin() + kTopBlockRow + 1, kStartCrossBoardWidth);
  return m;
}

}  // namespace

void SetAnalysisUnitValues(CrossSectionModelRecord& m) {
  m.UnitShear = 100.0f;
  m.UnitMoment = 100.0f;
  m.EffectiveLength = 0.0f;
  m.StrengthFactorA = 1.0f;
  m.StrengthFactorB = 1.0f;
  m.MaterialDivisor = 1.0f;
}

void ResetSectionModelValues(CrossSectionModelRecord& m) {
  for (int i = 1; i <= 8; ++i) {
    for (int j = 0; j <= 12; ++j) m.BoardWidth[j][i] = 0;
    m.NetWidth[i] = 0;
    m.LayerValueA[i] = 0;
    m.ContactJointWidth[i] = 0;
    m.LayerValueB[i] = 0;
    m.IsCrossLayer[i] = 0;
    m.GlulamOption[i] = 0;
    m.MaterialIndex[i] = 0;
    m.Thickness[i] = i == 1 ? 17.0f : i == 2 ? 20.0f : 26.5f;
    m.ThicknessText[i] = platform::FormatFixed(m.Thickness[i], 1);
    m.CrossLayerShare[i] = 100;
  }
  if (m.IsNewSection == 1) {
    m.ElementWidth = 625.0f;
    m.UnitShear = 100.0f;
    m.UnitMoment = 100.0f;
    m.EffectiveLength = 0.0f;
  }
  m.GlulamLayer = 0;
  m.SavedGlulamMaterial = 0;
  m.GlulamItemsListed = {};
  m.GlulamSavedItem = {};
}

bool BoardFieldKept(bool crossLayer, int j) { return !crossLayer || j == 0 || j == 6 || j == 12; }

std::array<std::uint8_t, 10> BlockJointsBesideCrossLayers(std::array<std::uint8_t, 10> states,
                                                          const std::array<std::uint8_t, 10>& crossLayer, int n) {
  for (int i = 2; i <= n - 1; ++i) {
    if (crossLayer[size_t(i)] != 1) continue;
    states[size_t(i - 1)] = 0;
    states[size_t(i)] = 0;
  }
  bool anyOn = false;
  for (int k = 0; k < n; ++k) anyOn = anyOn || states[size_t(k)] == 1;
  if (!anyOn) states[0] = 1;
  return states;
}

bool FingerJointBottomAllowed(int layer1Material) { return layer1Material != kAcousticBoardItem; }

float AsShown(double value, int decimals) {
  return float(platform::DecimalValue(platform::FormatFixed(value, decimals)));
}

float FillAreaOfInputs(std::uint8_t fillKind, bool automatic, double areaCm2) {
  if (fillKind > 0 && automatic) return 0;
  // The field shows two decimals, and shows them again when read.
  const std::string shown = platform::FormatFixed(platform::DecimalValue(platform::FormatFixed(areaCm2, 2)), 2);
  return float(platform::DecimalValue(shown) / 10000);
}

std::int32_t MaxLamellaCountOf(const CrossSectionModelRecord& m, const std::array<std::uint8_t, 10>& crossLayer) {
  const int n = m.LayerCount;
  int first = 0;
  int second = 0;
  for (int i = 1; i <= n; ++i) {
    if (crossLayer[size_t(i)] != 1) continue;
    if (first == 0) {
      first = i;
    } else if (first >= 2) {
      second = i;
    }
  }
  // Counted in double: a typed thickness may give a count no int holds; the
  // count given back stops at the int range.
  double below = 0;
  double between = 0;
  double above = 0;
  for (int i = 1; i <= n; ++i) {
    if (crossLayer[size_t(i)] == 1) continue;
    const double q = double(m.Thickness[i]) / kLamellaThickness;
    if (q != std::floor(q)) continue;
    if (first != 0 && i < first) {
      below += q;
    } else if (second != 0 && i < second) {
      between += q;
    } else {
      above += q;
    }
  }
  const double largest = std::max({below, between, above});
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  std::int32_t count = std::int32_t(std::clamp(largest, kLowest, kHighest));
  const float topTwo = m.Thickness[n] + m.Thickness[n - 1];
  if (IsTopHeight(topTwo)) count = platform::NearestInt(topTwo);
  if (IsTopHeight(m.Thickness[n])) count = platform::NearestInt(m.Thickness[n]);
  return count;
}

std::array<std::int32_t, 2> DimensionLineNumbers(const CrossSectionRecord& r) {
  // A first line of 39 stands for the lines at layer 1 and layer n.
  constexpr std::int32_t kWholeHeight = 39;
  if (r.DimensionLineA == kWholeHeight) return {1, std::int32_t{r.LayerCount}};
  return {r.DimensionLineA, r.DimensionLineB};
}

std::int32_t DimensionLineLayer(long layer, int n) { return layer >= 1 && layer <= n ? std::int32_t(layer) : 0; }

bool ValidAbsorberText(const std::string& text, long n) {
  if (long(text.size()) > n) return false;
  for (char digit = '1'; digit <= '8'; ++digit) {
    const long count = std::count(text.begin(), text.end(), digit);
    if (digit - '0' <= n ? count > 1 : count > 0) return false;
  }
  return text.find('0') == std::string::npos;
}

std::string MaterialItemText(int layer, int n, bool glulamListed, int item) {
  if (glulamListed && !GlulamItemName(item).empty()) return GlulamItemName(item);
  const int grades = MaterialTable.Count - 1;
  if (item >= 0 && item < grades) return MaterialTable.Text[size_t(item + 1)][kGradeName];
  if (layer == 1 && n > 2 && item == std::max(grades, 0)) return "Akustik WT";
  return "";
}

std::optional<SectionFromRecord> LoadSectionFromRecord(const CrossSectionRecord& r, RecordSource source, bool din,
                                                      bool ec) {
  ParseMaterialTable(din, ec);
  // Nothing of the section in the model before reaches the loaded one: a
  // record without marker, cross layers or blocks leaves the rest as a new
  // form has it.
  CrossSectionModelRecord m = NewFormModel();
  const int n = r.LayerCount;
  m.IsNewSection = 1;
  ClearSectionMarks(m);
  ResetSectionModelValues(m);
  m.ThicknessText[0] = "0";

  m.LayerCount = std::uint8_t(n);
  m.ElementWidth = r.ElementWidth;
  m.BoardDetailMode = std::uint8_t(r.BoardDetailMode);
  for (int i = 1; i <= n; ++i) TakeLayer(m, r.Layer(i), i);
  if (!MarkCrossLayers(m)) return std::nullopt;

  SetAnalysisUnitValues(m);
  m.FingerJointBottom = std::uint8_t(r.FingerJointBottom);
  m.FingerJointTop = std::uint8_t(r.FingerJointTop);
  m.ExtraDeadLoad = r.ExtraDeadLoad;
  if (!FingerJointBottomAllowed(m.MaterialIndex[1])) m.FingerJointBottom = 0;

  std::array<std::uint8_t, 10> joints{};
  for (int k = 0; k < n; ++k) joints[size_t(k)] = std::uint8_t(r.BlockJoints[size_t(k)]);
  joints = BlockJointsBesideCrossLayers(joints, m.IsCrossLayer, n);

  TakeThicknessesAsShown(m);
  if (r.Marker == kRecordMarker) TakeGlulamJoints(m, r);

  SectionFromRecord out;
  if (r.Marker == kRecordMarker) {
    m.FillKind = std::uint8_t(r.FillKind);
    m.FillArea = FillAreaOfInputs(m.FillKind, r.AutoFillArea == 1, r.FillArea);
    TakeCrossBoards(m, r);
    TakeAbsorberAndDimensionLines(m, r);
  }
  const int decimals = source == RecordSource::File ? 1 : 0;
  out.Form = FormOf(m, joints);
  TakeDetailBlocks(out, r, decimals);
  out.Picture = PictureInputOf(m, r, out.Form, decimals);
  out.Model = m;
  CrossSectionModel = m;
  return out;
}
