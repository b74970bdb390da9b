#include <algorithm>
#include <initializer_list>
#include <string>

#include "platform/controls.h"
#include "platform/text.h"
#include "section/editor/cross_section_editor.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/editor/editor_controls.h"
#include "section/model/cross_section_model.h"
#include "section/model/material_table.h"
#include "section/picture/form_window.h"

namespace {

using platform::RightAlign;

// Table frames: 7301 the body, 7302..7307 the columns, 7308.. the row bands,
// 7308 + n the frame around the total-height line.
constexpr int kTableFrame = 7300;
constexpr int kLastFrameOfAnyBuild = 7314;
// The net-width and contact fields are padded wider when the rows are built.
constexpr int kRowNumberWidth = 17;

std::string Padded(long value, int width = kNumberWidth) { return RightAlign(std::to_string(value), width); }

void BuildLayerRow(int window, int i, bool detail) {
  const CrossSectionModelRecord& m = CrossSectionModel;
  const int n = m.LayerCount;
  const bool outer = i == 1 || i == n;
  const int y = EditorRowY(i);
  const int yUpper = EditorShifted(y, -10);
  const int yLower = EditorShifted(y, 10);
  const int x30 = EditorScaled(30), w20 = EditorScaled(20), w40 = EditorScaled(40);

  CreateEditorLabel(kLayerLabel + i, {x30, y, w40, w20}, std::to_string(i), kEditorSmallFont, platform::kCentred);

  CreateEditorCheck(kCrossLayerCheck + i, {EditorScaled(90), y, w20, w20}, "", kEditorCaptionFont,
                    platform::kCheckWithoutText);
  platform::SetState(window, kCrossLayerCheck + i, m.IsCrossLayer[i]);
  platform::Show(window, kCrossLayerCheck + i, !outer);

  const int combo = kMaterialCombo + i;
  CreateEditorCombo(combo, {EditorScaled(130), y, EditorScaled(60), EditorScaled(80)}, kEditorSmallFont);
  for (int row = 1; row <= MaterialTable.Count - 1; ++row) platform::AddItem(window, combo, MaterialTable.Text[row][1]);
  if (i == 1 && n > 2) platform::AddItem(window, combo, "Akustik WT");
  platform::SetState(window, combo, m.MaterialIndex[i]);

  CreateEditorEdit(kThicknessField + i, {EditorScaled(200), y, EditorScaled(50), w20},
                   RightAlign(m.ThicknessText[i], kNumberWidth), kEditorSmallFont);

  // Share and cross boards serve inner cross layers only.
  CreateEditorEdit(kCrossLayerShareField + i, {EditorScaled(260), yUpper, EditorScaled(50), w20}, "", kEditorSmallFont,
                   platform::kDigitsOnly);
  CreateEditorCheck(kCrossBoardCheck + i, {EditorScaled(260), yLower, EditorScaled(16), w20}, "", kEditorCaptionFont,
                    platform::kCheckWithoutText);
  CreateEditorEdit(kCrossBoardWidthField + i, {EditorScaled(277), yLower, EditorScaled(33), w20}, "", kEditorSmallFont,
                   platform::kDigitsOnly);
  for (int control : {kCrossLayerShareField + i, kCrossBoardCheck + i, kCrossBoardWidthField + i}) {
    if (outer) {
      platform::Show(window, control, false);
    } else {
      platform::Enable(window, control, false);
    }
  }

  // Boards b1..b6 above, joints f1..f7 below; f7 is the remainder of the
  // element width and never typed.
  for (int j = 0; j <= 12; ++j) {
    const EditorRect r = j <= 5 ? EditorRect{EditorScaled(343 + 40 * j), yUpper, w40, w20}
                                : EditorRect{EditorScaled(323 + 40 * (j - 6)), yLower, w40, w20};
    const int field = BoardWidthField(i, j);
    CreateEditorEdit(field, r, Padded(m.BoardWidth[j][i]), kEditorSmallFont, platform::kDigitsOnly);
    platform::Enable(window, field, detail && j != 12);
  }

  CreateEditorEdit(kNetWidthField + i, {EditorScaled(618), y, w40, w20},
                   Padded(platform::NearestInt(m.NetWidth[i]), kRowNumberWidth), kEditorSmallFont,
                   platform::kDigitsOnly);
  platform::Enable(window, kNetWidthField + i, !detail);
  CreateEditorEdit(kContactJointField + i, {EditorScaled(672), EditorShifted(y, 25), w40, w20},
                   Padded(m.ContactJointWidth[i], kRowNumberWidth), kEditorSmallFont, platform::kDigitsOnly);
  platform::Enable(window, kContactJointField + i, !detail);
  platform::Show(window, kContactJointField + i, i != 1);
}

// "kein BSSH" and "keine Blockfuge" are options of their own, each the
// alternative to the checks beside it.
void BuildGlulamAndBlockJointChoices(int window) {
  const int n = CrossSectionModel.LayerCount;
  const int w20 = EditorScaled(20);
  // Reaches the buttons at 900, so that the caption keeps its room beside
  // the style's indicator.
  CreateEditorOption(kGlulamOption + 1, {EditorScaled(820), EditorRowY(1), EditorScaled(80), w20}, "kein BSSH",
                     kEditorCaptionFont, platform::kNewOptionGroup);
  platform::SetState(window, kGlulamOption + 1, 1);
  for (int i = n - 1; i >= 2; --i) {
    CreateEditorCheck(kGlulamOption + i, {EditorScaled(820), EditorRowY(i), EditorScaled(50), w20}, "BSSH",
                      kEditorCaptionFont);
  }
  // The block joint above layer i sits between its row and the next row up.
  CreateEditorOption(kBlockJointOption, {EditorScaled(750), EditorRowY(1) + 25, EditorScaled(100), w20},
                     "keine Blockfuge", kEditorCaptionFont, platform::kNewOptionGroup);
  platform::SetState(window, kBlockJointOption, 1);
  for (int i = n - 1; i >= 1; --i) {
    CreateEditorCheck(kBlockJointOption + i, {EditorScaled(750), EditorRowY(i + 1) + 25, EditorScaled(100), w20},
                      "Blockfuge", kEditorCaptionFont);
  }
}

struct BlockField {
  int caption;
  int field;
  double captionX;
  double fieldX;
  const char* captionText;
  const char* text;
  unsigned flags;
};

// A detail block: its check, caption / field pairs, cross-board check and
// width, all hidden until the block is in use.
void BuildDetailBlock(int window, int y, int check, const char* checkText, std::initializer_list<BlockField> fields,
                      int crossBoardCheck, int crossBoardField) {
  const int w20 = EditorScaled(20);
  CreateEditorCheck(check, {EditorScaled(280), y, EditorScaled(100), w20}, checkText, kEditorCaptionFont);
  platform::Show(window, check, false);
  for (const BlockField& f : fields) {
    // The 25-px captions ("QL = ") fill their room at full size and shrink
    // with it.
    CreateEditorLabel(f.caption, {EditorScaled(f.captionX), y + 3, EditorScaled(25), w20}, f.captionText,
                      kEditorCaptionFont);
    CreateEditorEdit(f.field, {EditorScaled(f.fieldX), y, EditorScaled(40), w20}, RightAlign(f.text, kNumberWidth),
                     kEditorSmallFont, f.flags);
    platform::Show(window, f.caption, false);
    platform::Show(window, f.field, false);
  }
  CreateEditorCheck(crossBoardCheck, {EditorScaled(770), y, EditorScaled(16), w20}, "", kEditorCaptionFont,
                    platform::kCheckWithoutText);
  CreateEditorEdit(crossBoardField, {EditorScaled(787), y, EditorScaled(33), w20}, "", kEditorSmallFont,
                   platform::kDigitsOnly);
  platform::Show(window, crossBoardCheck, false);
  platform::Show(window, crossBoardField, false);
}

void BuildDetailBlocks(int window) {
  CrossSectionModelRecord& m = CrossSectionModel;
  const int n = m.LayerCount;
  m.ThicknessText[0] = std::string(1, '0');
  const unsigned digits = platform::kDigitsOnly;
  BuildDetailBlock(window, EditorScaled((n - 1) * 50 + 206), kTopCrossLayerCheck, "Querlage oben",
                   {{5039, kTopThicknessField, 380, 405, "d = ", m.ThicknessText[0].c_str(), platform::kNoFlags},
                    {5059, 5050, 540, 565, "f = ", "0", digits},
                    {5119, 5110, 620, 645, "b = ", "0", digits},
                    {5069, 5060, 700, 725, "QL = ", "100", digits}},
                   kTopCrossBoardCheck, kTopCrossBoardWidthField);
  const int yBottom = EditorScaled((n - 1) * 50 + 228);
  BuildDetailBlock(window, yBottom, kAcousticBottomCheck, "Akustik Fi unten",
                   {{6039, kBottomThicknessLowField, 380, 405, "du = ", "0", platform::kNoFlags},
                    {6049, kBottomThicknessHighField, 460, 485, "do = ", "0", platform::kNoFlags},
                    {6059, 6050, 540, 565, "f = ", "0", digits},
                    {6119, 6110, 620, 645, "b = ", "0", digits},
                    {6069, 6060, 700, 725, "QL = ", "100", digits}},
                   kCrossBoardCheck, kCrossBoardWidthField);
  CreateEditorCheck(6070, {EditorScaled(825), yBottom, EditorScaled(80), EditorScaled(20)}, "Schlitze", kEditorCaptionFont);
  platform::Show(window, 6070, false);
  // Built hidden and off, neither block is in use.
  CrossSectionEditorLayout.TopBlockShown = 0;
  CrossSectionEditorLayout.BottomBlockShown = 0;
}

void BuildAbsorberAndDimensionLineFields() {
  const unsigned digits = platform::kDigitsOnly;
  CreateEditorLabel(7051, EditorScaledRect(910, 320, 60, 50), "Absorber zwischen d. Längslagen", kEditorCaptionFont);
  CreateEditorEdit(kAbsorberField, EditorScaledRect(910, 370, 60, 20), "", kEditorCaptionFont, digits);
  // "Querschnitt" needs more than 60 px; the window edge leaves room.
  CreateEditorLabel(7053, EditorScaledRect(910, 420, 70, 50), "Bemaßungs- linien im Querschnitt", kEditorCaptionFont);
  CreateEditorEdit(kDimensionLineFieldA, EditorScaledRect(910, 470, 20, 20), "", kEditorCaptionFont, digits);
  CreateEditorEdit(kDimensionLineFieldB, EditorScaledRect(950, 470, 20, 20), "", kEditorCaptionFont, digits);
}

// "h ges [mm] = <total>", the total filled by the thickness recompute.
void BuildTotalHeightLine() {
  const int y = EditorScaled((CrossSectionModel.LayerCount - 1) * 50 + 210);
  const int w20 = EditorScaled(20);
  const int w60 = EditorScaled(60);
  CreateEditorLabel(5400, {EditorScaled(129), y, w60, w20}, "h", kEditorSmallFont);
  CreateEditorLabel(5402, {EditorScaled(137), EditorShifted(y, 5), w60, w20}, "ges", kEditorTinyFont);
  CreateEditorLabel(5403, {EditorScaled(160), y, w60, w20}, "[mm]  =", kEditorSmallFont);
  CreateEditorLabel(kTotalThicknessText, {EditorScaled(200), y, EditorScaled(50), w20}, "", kEditorSmallFont);
}

void BuildTableFrames(int window) {
  const int n = CrossSectionModel.LayerCount;
  for (int frame = kTableFrame + 1; frame <= kLastFrameOfAnyBuild; ++frame) platform::FreeControl(window, frame);
  const int top = EditorScaled(135);
  const int height = EditorScaled(n * 50 + 14);
  const double columns[][2] = {{29, 692}, {29, 42}, {69, 57}, {124, 72}, {194, 62}, {254, 62}, {314, 298}};
  int frame = kTableFrame + 1;
  for (const auto& column : columns) {
    CreateEditorFrame(frame++, {EditorScaled(column[0]), top, EditorScaled(column[1]), height});
  }
  const int x = EditorScaled(29);
  const int width = EditorScaled(637);
  if (n == 1) {
    CreateEditorFrame(kTableFrame + 8, {x, top, width, EditorScaled(64)});
  } else {
    for (int k = 1; k <= n; ++k) {
      const int y = k == 1 ? top : EditorScaled((k - 2) * 50 + 188);
      const int h = k == 1 || k == n ? 61 : 58;
      CreateEditorFrame(kTableFrame + 7 + k, {x, y, width, EditorScaled(h)});
    }
  }
  CreateEditorFrame(kTableFrame + 8 + n,
                    {EditorScaled(124), EditorScaled((n - 1) * 50 + 191), EditorScaled(132), EditorScaled(47)});
}

}  // namespace

void BuildLayerRows() {
  const int window = EditorWindow();
  // The combo lists the counts 1..8.
  const long count = platform::WholeValue(platform::GetText(window, kLayerCountCombo));
  CrossSectionModel.LayerCount = std::uint8_t(std::clamp(count, 1L, 8L));
  const bool detail = EditorOn(kBoardDetailCheck);
  for (int i = CrossSectionModel.LayerCount; i >= 1; --i) BuildLayerRow(window, i, detail);
  BuildGlulamAndBlockJointChoices(window);
  BuildDetailBlocks(window);
  BuildAbsorberAndDimensionLineFields();
  BuildTotalHeightLine();
  BuildTableFrames(window);
}

void HideLayerRows(int n) {
  const int window = EditorWindow();
  for (int i = 1; i <= n; ++i) {
    // Label, check, combo, thickness, share, boards and joints, net width and
    // contact joint; the block-joint check (k = 19) goes by its own rule.
    for (int k = 0; k <= 20; ++k) {
      if (k != 19) platform::Show(window, kLayerLabel + i + 10 * k, false);
    }
    platform::Show(window, kCrossBoardWidthField + i, false);
    platform::Show(window, kCrossBoardCheck + i, false);
    if (i < n) platform::Show(window, kBlockJointOption + i, false);
    if (i > 1 && i < n) platform::Show(window, kGlulamOption + i, false);
  }
  for (int k = 1; k <= n + 8; ++k) platform::Show(window, kTableFrame + k, false);
  platform::SetState(window, kFingerJointBottomCheck, 1);
  platform::SetState(window, kFingerJointTopCheck, 1);
  platform::Enable(window, kFingerJointBottomCheck, true);
}

void UpdateLayerRowVisibility() {
  HideLayerRows(CrossSectionModel.LayerCount);
  // The model follows the checks, so that Save stores what the form shows.
  CrossSectionModel.FingerJointBottom = 1;
  CrossSectionModel.FingerJointTop = 1;
}
