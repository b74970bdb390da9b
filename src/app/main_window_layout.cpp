#include "app/main_window_layout.h"

#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/imposed_load_tables.h"

std::string Resolve(const LayoutText& text) {
  return text.labelRow > 0 ? TextTables.Label[text.labelRow] : std::string(text.fixed);
}

namespace {

using K = LayoutKind;

ControlLayout Control(int number, K kind, int x, int y, int w, int h, LayoutText text = {}, int font = 0) {
  ControlLayout c;
  c.number = number;
  c.kind = kind;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.text = text;
  c.font = font;
  return c;
}

ControlLayout Picture(int number, K kind, int x, int y, int w, int h, int image) {
  ControlLayout c = Control(number, kind, x, y, w, h);
  c.image = image;
  return c;
}

ControlLayout List(int number, int x, int y, int w, int h, std::vector<LayoutText> items, int initialItem, int font) {
  ControlLayout c = Control(number, K::ComboList, x, y, w, h, {}, font);
  c.items = std::move(items);
  c.initialItem = initialItem;
  return c;
}

ControlLayout Disabled(ControlLayout c) {
  c.disabled = true;
  return c;
}

ControlLayout WithTooltip(ControlLayout c, LayoutText tooltip) {
  c.tooltip = tooltip;
  return c;
}

ControlLayout HelpIcon(int number, int x, int y) { return Picture(number, K::Image, x, y, 16, 16, kQuestionIcon); }

std::vector<LayoutText> Rows(int first, int last) {
  std::vector<LayoutText> rows;
  for (int row = first; row <= last; ++row) rows.push_back(Row(row));
  return rows;
}

// One row of a seven-field family: a field per element, left cantilever to
// right cantilever.
void AddFieldFamily(std::vector<ControlLayout>& out, int firstNumber, K kind, int x0, int dx, int y) {
  for (int i = 0; i < 7; ++i) out.push_back(Control(firstNumber + i, kind, x0 + dx * i, y, 70, 25, {}, 1));
}

void AddCentredLabels(std::vector<ControlLayout>& out, int firstNumber, const int (&x)[7], int y, const int (&w)[7],
                      int firstRow) {
  for (int i = 0; i < 7; ++i) out.push_back(Control(firstNumber + i, K::CentredLabel, x[i], y, w[i], 40, Row(firstRow + i), 1));
}

// The three ultimate-limit-state rows share their members; one column each.
struct UlsColumn {
  int frame, frameX;
  int letter, letterX, letterW;
  const char* letterText;
  int index, indexX, indexW;
  LayoutText indexText;
  int equals1, equals1X;
  int valueField, valueX, valueW;
  int utilLetter, utilLetterX;
  int utilIndex, utilIndexX;
  const char* utilIndexText;
  int secondIndex, secondIndexX;  // 0: none
  const char* secondIndexText;
  int equals2, equals2X;
  int utilField, utilFieldX;
  int pass, fail, markX;
};

void AddUlsRow(std::vector<ControlLayout>& out, const UlsColumn& c) {
  out.push_back(Control(c.frame, K::GroupFrame, c.frameX, 588, 161, 79));
  out.push_back(Control(c.letter, K::Label, c.letterX, 600, c.letterW, 20, Fixed(c.letterText), 1));
  out.push_back(Control(c.index, K::Label, c.indexX, 605, c.indexW, 20, c.indexText, 3));
  out.push_back(Control(c.equals1, K::Label, c.equals1X, 600, 15, 20, Fixed("="), 1));
  out.push_back(Control(c.valueField, K::ResultField, c.valueX, 600, c.valueW, 20, Fixed("0.00"), 1));
  out.push_back(Control(c.utilLetter, K::Label, c.utilLetterX, 630, 18, 30, Fixed("h"), 8));
  out.push_back(Control(c.utilIndex, K::Label, c.utilIndexX, 643, 16, 20, Fixed(c.utilIndexText), 1));
  if (c.secondIndex != 0)
    out.push_back(Control(c.secondIndex, K::Label, c.secondIndexX, 648, 20, 14, Fixed(c.secondIndexText), 3));
  // The large font's line is 24 px high: a label of 20 would cut it.
  out.push_back(Control(c.equals2, K::Label, c.equals2X, 638, 15, 24, Fixed("="), 2));
  out.push_back(Control(c.utilField, K::ResultField, c.utilFieldX, 638, 60, 20, Fixed("0.00"), 2));
  out.push_back(Picture(c.pass, K::Image, c.markX, 641, 20, 20, kPassMarkIcon));
  out.push_back(Picture(c.fail, K::Image, c.markX, 641, 20, 20, kFailMarkIcon));
}

// The three deflection rows; the last row is drawn in bold.
struct DeflectionColumn {
  int frame, frameX, frameW;
  int letter, letterX;
  int index, indexX, indexW, indexH;
  const char* indexText;
  int equals1, equals1X;
  int valueField, valueX, valueW;
  int info, infoX;
  int spanText, spanTextX;
  int letter2, letter2X;
  int index2, index2X, index2W;
  const char* index2Text;
  int index2Font;
  int equals2, equals2X;
  int spanLetter, spanLetterX;
  int slash, slashX;
  int ratioField, ratioX;
  int rowFont;
  int pass, fail, markX;
};

void AddDeflectionRow(std::vector<ControlLayout>& out, const DeflectionColumn& c) {
  out.push_back(Control(c.frame, K::GroupFrame, c.frameX, 588, c.frameW, 61));
  out.push_back(Control(c.letter, K::Label, c.letterX, 596, 16, 20, Fixed("w"), 1));
  out.push_back(Control(c.index, K::Label, c.indexX, 601, c.indexW, c.indexH, Fixed(c.indexText), 3));
  out.push_back(Control(c.equals1, K::Label, c.equals1X, 596, 15, 20, Fixed("="), 1));
  out.push_back(Control(c.valueField, K::ResultField, c.valueX, 596, c.valueW, 20, Fixed("0"), 1));
  out.push_back(Picture(c.info, K::Image, c.infoX, 598, 16, 16, kQuestionIcon));
  out.push_back(Control(c.spanText, K::Label, c.spanTextX, 614, 153, 20, Fixed(""), 3));
  out.push_back(Control(c.letter2, K::Label, c.letter2X, 627, 16, 20, Fixed("w"), c.rowFont));
  out.push_back(Control(c.index2, K::Label, c.index2X, 632, c.index2W, 14, Fixed(c.index2Text), c.index2Font));
  out.push_back(Control(c.equals2, K::Label, c.equals2X, 627, 15, 20, Fixed("="), c.rowFont));
  out.push_back(Control(c.spanLetter, K::Label, c.spanLetterX, 627, 15, 20, Fixed("L"), c.rowFont));
  out.push_back(Control(c.slash, K::Label, c.slashX, 627, 15, 20, Fixed("/"), c.rowFont));
  out.push_back(Control(c.ratioField, K::ResultField, c.ratioX, 627, 50, 20, Fixed("300"), c.rowFont));
  out.push_back(Picture(c.pass, K::Image, c.markX, 629, 20, 20, kPassMarkIcon));
  out.push_back(Picture(c.fail, K::Image, c.markX, 629, 20, 20, kFailMarkIcon));
}

}  // namespace

std::vector<ControlLayout> ResultBarLayout() {
  std::vector<ControlLayout> out;
  out.push_back(Control(kResultPanel, K::SunkenFrame, 10, 590, 980, 80));
  out.push_back(Picture(kElementPictureImage, K::Image, 12, 592, 976, 76, kLogoBanner[0]));
  // The bold "/" of the last deflection row stands 1 px left of 908, clear of
  // its ratio field.
  // clang-format off
  AddUlsRow(out, {kPositiveMomentPanel, 14,  155, 17, 22, "+M", kPositiveMomentSubscript, 43, 43, Row(3), 157, 82,  kPositiveMomentField, 94, 79,   151, 17,  152, 34, "M", 153, 50, "max", 154, 79,  kPositiveMomentUtilisationField, 94,  kPositiveMomentPassMark, kPositiveMomentFailMark, 154});
  AddUlsRow(out, {kNegativeMomentPanel, 176, 158, 179, 18, "-M", kNegativeMomentSubscript, 202, 43, Row(4), 160, 243, kNegativeMomentField, 256, 79, 161, 179, 162, 196, "M", 163, 212, "min", 164, 241, kNegativeMomentUtilisationField, 256, kNegativeMomentPassMark, kNegativeMomentFailMark, 316});
  AddUlsRow(out, {kShearPanel, 338, 165, 349, 16, "V", 166, 363, 20, Fixed("d"), 167, 391, kShearForceField, 406, 91, 168, 349, 169, 366, "Q", 0, 0, "", 171, 391, kShearUtilisationField, 406, kShearPassMark, kShearFailMark, 466});
  AddDeflectionRow(out, {kInstantDeflectionPanel, 500, 161, 177, 506, kInstantDeflectionSubscript, 520, 30, 14, "Q,inst", 179, 556, kInstantDeflectionField, 569, 73, kDeflectionInfoImage[0], 643, kInstantDeflectionSpanLabel, 506,
                         182, 506, kInstantRatioSubscript, 520, 30, "Q,inst", 3, 184, 553, 181, 566, 205, 576, kInstantDeflectionRatioField, 580, 1, kInstantDeflectionPassMark, kInstantDeflectionFailMark, 640});
  AddDeflectionRow(out, {kCreepDeflectionPanel, 662, 161, 185, 668, kCreepDeflectionSubscript, 682, 70, 20, "fin-G,inst", 187, 729, kCreepDeflectionField, 738, 66, kDeflectionInfoImage[1], 805, kCreepDeflectionSpanLabel, 668,
                         190, 668, kCreepRatioSubscript, 684, 40, "fin-G,i.", 3, 192, 721, 189, 734, 206, 744, kCreepDeflectionRatioField, 748, 1, kCreepDeflectionPassMark, kCreepDeflectionFailMark, 802});
  AddDeflectionRow(out, {kFinalDeflectionPanel, 824, 162, 193, 830, kFinalDeflectionSubscript, 844, 46, 20, "fin", 195, 877, kFinalDeflectionField, 890, 76, kDeflectionInfoImage[2], 967, kFinalDeflectionSpanLabel, 830,
                         198, 830, kFinalRatioSubscript, 845, 37, "fin", 31, 200, 884, 197, 897, 207, 907, kFinalDeflectionRatioField, 912, 11, kFinalDeflectionPassMark, kFinalDeflectionFailMark, 964});
  // clang-format on
  out.push_back(Control(kVibrationPanel, K::GroupFrame, 500, 643, 486, 24));
  out.push_back(Control(kVibrationStatusLabel, K::Label, 506, 651, 440, 13, Fixed(""), 3));
  out.push_back(Picture(kVibrationInfoImage, K::Image, 967, 651, 16, 16, kQuestionIcon));
  out.push_back(Picture(kVibrationPassMark, K::Image, 944, 651, 20, 20, kPassMarkIcon));
  out.push_back(Picture(kVibrationFailMark, K::Image, 944, 651, 20, 20, kFailMarkIcon));
  return out;
}

namespace {

TabLayout ElementTab() {
  TabLayout tab{Row(5), {}};
  auto& c = tab.controls;
  std::vector<LayoutText> models = Rows(174, 180);
  models.insert(models.begin(), Row(15));
  c.push_back(Control(kElementModelCaption, K::Label, 20, 23, 145, 20, Row(6), 1));
  c.push_back(List(kElementModelCombo, 170, 18, 230, 340, models, 0, 1));
  c.push_back(Control(kSurfaceCaption, K::Label, 20, 58, 145, 20, Row(10), 1));
  ControlLayout surface = Disabled(List(kSurfaceCombo, 170, 53, 230, 340, {Row(15)}, 0, 1));
  surface.insertFirstItem = true;
  c.push_back(surface);
  c.push_back(Control(kLayerVariantCaption, K::Label, 20, 93, 145, 20, Row(20), 1));
  c.push_back(Disabled(List(kLayerVariantCombo, 170, 88, 230, 340, {Row(15)}, 0, 1)));
  c.push_back(Control(kProfileCaption, K::Label, 20, 128, 145, 20, Row(14), 1));
  c.push_back(Disabled(List(kProfileCombo, 170, 123, 230, 340, {Row(15)}, 0, 1)));
  c.push_back(HelpIcon(kProfileHelpIcon, 410, 128));
  c.push_back(Control(kElementHeightCaption, K::Label, 20, 163, 145, 20, Row(8), 1));
  c.push_back(Disabled(List(kElementHeightCombo, 170, 158, 230, 340, {Row(15)}, 0, 1)));
  c.push_back(HelpIcon(kElementHeightHelpIcon, 410, 163));
  c.push_back(Control(kServiceClassCaption, K::Label, 443, 23, 130, 20, Row(25), 1));
  c.push_back(List(kServiceClassCombo, 613, 18, 180, 100, {Fixed("1"), Fixed("2")}, 0, 1));
  c.push_back(HelpIcon(kServiceClassHelpIcon, 805, 23));
  c.push_back(Control(kFireClassCaption, K::Label, 443, 58, 155, 20, Row(26), 1));
  c.push_back(Disabled(List(kFireClassCombo, 613, 53, 180, 340, {Row(189)}, 0, 1)));
  c.push_back(Disabled(WithTooltip(Picture(kElementWebButton, K::ImageButton, 850, 35, 79, 68, kElementInfoIcon), Row(193))));
  c.push_back(Control(kVibrationCaption, K::Label, 443, 93, 160, 20, Row(29), 1));
  c.push_back(List(kVibrationCombo, 613, 88, 180, 340, {Row(30), Row(31)}, 0, 1));
  c.push_back(HelpIcon(kVibrationHelpIcon, 805, 93));
  c.push_back(Control(kProjectNameCaption, K::Label, 443, 128, 145, 20, Row(32), 1));
  ControlLayout projectName = Control(kProjectNameField, K::EditField, 613, 123, 335, 25, Fixed(""), 1);
  projectName.keepSelection = true;
  c.push_back(projectName);
  c.push_back(Control(kPositionCaption, K::Label, 443, 163, 145, 20, Row(33), 1));
  ControlLayout position = Control(kPositionField, K::EditField, 613, 158, 175, 25, Fixed(""), 1);
  position.keepSelection = true;
  c.push_back(position);
  c.push_back(Control(kOwnSectionCheck, K::CheckBox, 805, 161, 130, 20, Row(182), 3));
  c.push_back(Control(kOpenEditorButton, K::Button, 940, 161, 20, 20, Fixed("Q"), 3));
  return tab;
}

TabLayout GeometryTab() {
  TabLayout tab{Row(34), {}};
  auto& c = tab.controls;
  c.push_back(Control(kSpanCountCaption, K::Label, 23, 23, 165, 20, Row(35), 1));
  c.push_back(List(kSpanCountCombo, 188, 18, 40, 160, {Fixed("1"), Fixed("2"), Fixed("3"), Fixed("4"), Fixed("5")}, 2, 1));
  c.push_back(Control(kLeftCantileverCheck, K::CheckBox, 298, 18, 135, 25, Row(36), 1));
  c.push_back(Control(kRightCantileverCheck, K::CheckBox, 518, 18, 128, 25, Row(37), 1));
  c.push_back(Control(kSpanLengthCaption, K::Label, 23, 63, 170, 20, Row(38), 1));
  c.push_back(Control(30, K::GroupFrame, 8, 48, 960, 135));
  AddFieldFamily(c, kSpanLengthField, K::DigitsField, 23, 140, 143);
  AddCentredLabels(c, kSpanColumnCaption, {18, 163, 303, 443, 583, 723, 858}, 93, {80, 75, 75, 75, 75, 75, 80}, 39);
  return tab;
}

TabLayout LineLoadTab() {
  TabLayout tab{Row(46), {}};
  auto& c = tab.controls;
  c.push_back(Control(32, K::GroupFrame, 8, 0, 817, 75));
  c.push_back(Control(33, K::GroupFrame, 8, 75, 960, 75));
  c.push_back(Control(34, K::GroupFrame, 8, 150, 960, 45));
  c.push_back(Control(45, K::GroupFrame, 829, 0, 139, 75));
  c.push_back(Control(kSnowCheck, K::CheckBox, 18, 166, 106, 20, Row(47), 1));
  c.push_back(Control(kSnowLoadCaption, K::Label, 127, 166, 80, 20, Row(173), 1));
  c.push_back(Control(kSnowLoadSubscript, K::Label, 135, 174, 6, 15, Fixed("1"), 3));
  // The raised 2 right after the caption's "kN/m" in every language (the
  // French "en" runs a pixel wider than "in").
  c.push_back(Control(kSnowLoadUnitMark, K::Label, 205, 163, 10, 15, Fixed("2"), 3));
  c.push_back(Control(kSnowLoadField, K::EditField, 215, 163, 60, 25, Fixed(""), 1));
  c.push_back(Control(kAltitudeCaption, K::Label, 290, 166, 165, 20, Row(48), 1));
  c.push_back(Control(kAltitudeField, K::DigitsField, 460, 163, 50, 25, Fixed(""), 1));
  c.push_back(HelpIcon(kSnowHelpIcon, 945, 168));
  c.push_back(Control(kComputeSnowCheck, K::CheckBox, 520, 166, 20, 20, Fixed(""), 0));
  c.push_back(Control(kComputeSnowCaption, K::Label, 540, 166, 100, 20, Row(49), 1));
  c.push_back(Control(kComputeSnowSubscript, K::Label, 551, 173, 6, 20, Fixed("1"), 3));
  c.push_back(Control(kSnowZoneCaption, K::Label, 640, 166, 200, 20, Row(50), 1));
  c.push_back(List(kSnowZoneCombo, 790, 163, 60, 160, {Fixed("1"), Fixed("1a"), Fixed("2"), Fixed("2a"), Fixed("3")}, -1, 1));
  c.push_back(Control(kShapeCoefficientCaption, K::Label, 865, 166, 10, 20, Fixed("m"), 12));
  c.push_back(Control(kShapeCoefficientSubscript, K::Label, 876, 173, 10, 20, Fixed("1"), 3));
  c.push_back(Control(kShapeCoefficientField, K::EditField, 890, 163, 50, 25, Fixed(""), 1));
  c.push_back(Control(kSnowDurationCaption, K::Label, 306, 170, 50, 20, Row(51), 3));
  c.push_back(List(kSnowDurationClassCombo, 340, 166, 70, 60, {Row(52), Row(53)}, 0, 0));
  c.push_back(Control(kSnowPsiCaption, K::Label, 440, 166, 10, 20, Fixed("y"), 9));
  c.push_back(Control(kSnowPsiSubscript, K::Label, 450, 176, 24, 10, Fixed("0 / 2"), 5));
  c.push_back(List(kSnowPsiCombo, 474, 166, 70, 60, {Fixed("0,5 / 0,0"), Fixed("0,7 / 0,2")}, 0, 3));
  const FillCheckLayout& fill = kStartFillCheck;
  c.push_back(WithTooltip(Control(kFillCheck, K::CheckBox, fill.x, fill.y, fill.width, fill.height,
                                  Row(fill.captionLabelRow), 1),
                          Row(fill.tooltipLabelRow)));
  c.push_back(Control(kFillDensityUnitCaption, K::Label, 920, 45, 80, 20, Row(56), 1));
  c.push_back(Control(kFillDensityCombo, K::ComboEditable, 838, 43, 70, 25, {}, 1));
  c.push_back(HelpIcon(kFillHelpIcon, 940, 17));
  AddCentredLabels(c, kLineLoadColumnCaption, {145, 252, 350, 448, 546, 644, 733}, 16, {100, 80, 80, 80, 80, 80, 90}, 58);
  AddFieldFamily(c, kDeadLoadField, K::EditField, 157, 98, 43);
  c.push_back(Control(kDeadLoadCaption, K::Label, 18, 45, 109, 20, Row(72), 1));
  c.push_back(Control(126, K::Label, 125, 43, 8, 15, Fixed("2"), 3));
  c.push_back(Control(kDeadLoadSubscript, K::Label, 29, 50, 35, 15, Row(73), 3));
  c.push_back(HelpIcon(kDeadLoadHelpIcon, 132, 47));
  c.push_back(HelpIcon(kUseCategoryHelpIcon, 180, 125));
  c.push_back(Control(kUseCategoryCheck, K::CheckBox, 18, 123, 160, 20, Row(74), 1));
  c.push_back(Control(128, K::Label, 200, 123, 400, 20, Fixed("q"), 1));
  c.push_back(Control(kCategoryLoadSubscript, K::Label, 211, 128, 50, 20, Row(76), 3));
  // Two pixels wider than drawn for: the padded category texts end at the
  // arrow and would lose their closing bracket.
  c.push_back(List(kUseCategoryCombo, 262, 120, 262, 160, Rows(77, 96), 0, 3));
  // After its shift ten pixels left the Italian caption stands three pixels
  // right of the category list; the longest, German, ends four pixels before
  // the first option.
  c.push_back(Control(kPartitionCaption, K::Label, 537, 124, 120, 20, Row(97), 1));
  c.push_back(Control(kPartitionNoneOption, K::Option, 618, 124, 48, 20, Row(98), 3));
  c.push_back(Control(kPartitionLightOption, K::Option, 670, 124, 66, 20, Fixed("0.80 kN/m"), 3));
  c.push_back(Control(kPartitionHeavyOption, K::Option, 747, 124, 65, 20, Fixed("1.20 kN/m"), 3));
  c.push_back(Control(kPartitionLightUnitMark, K::Label, 734, 123, 5, 9, Fixed("2"), 5));
  c.push_back(Control(kPartitionHeavyUnitMark, K::Label, 812, 123, 5, 9, Fixed("2"), 5));
  AddFieldFamily(c, kImposedLoadField, K::EditField, 157, 98, 88);
  c.push_back(Control(kImposedLoadCaption, K::Label, 18, 92, 80, 20, Row(106), 1));
  c.push_back(Control(130, K::Label, 97, 90, 15, 15, Fixed("2"), 3));
  c.push_back(Control(131, K::Label, 29, 97, 10, 15, Fixed("k"), 3));
  c.push_back(HelpIcon(kFreeImposedLoadHelpIcon, 132, 94));
  c.push_back(List(kDurationClassCombo, 870, 88, 70, 90, Rows(107, 110), 1, 3));
  c.push_back(Control(kDurationClassCaption, K::Label, 836, 92, 33, 20, Row(112), 3));
  c.push_back(HelpIcon(kDurationClassHelpIcon, 945, 92));
  std::vector<LayoutText> psiItems;
  for (const PsiPair& pair : PsiPairs) psiItems.push_back(Fixed(pair.text));
  c.push_back(List(kPsiCombo, 870, 119, 70, 90, psiItems, 4, 3));
  c.push_back(Control(kPsiCaption, K::Label, 836, 120, 10, 20, Fixed("y"), 9));
  c.push_back(Control(kPsiSubscript, K::Label, 846, 130, 24, 10, Fixed("0 / 2"), 5));
  c.push_back(HelpIcon(kPsiHelpIcon, 945, 123));
  return tab;
}

TabLayout PointLoadTab() {
  TabLayout tab{Row(114), {}};
  auto& c = tab.controls;
  c.push_back(Control(35, K::GroupFrame, 8, 0, 960, 112));
  c.push_back(Control(36, K::GroupFrame, 8, 113, 960, 82));
  AddCentredLabels(c, kPointLoadColumnCaption, {145, 255, 356, 457, 558, 659, 753}, 15, {100, 80, 80, 80, 80, 80, 90}, 115);
  AddFieldFamily(c, kPointDeadLoadField, K::EditField, 157, 101, 45);
  c.push_back(Control(kPointDeadLoadCaption, K::Label, 18, 49, 109, 20, Row(129), 1));
  c.push_back(Control(kPointDeadLoadSubscript, K::Label, 31, 54, 48, 15, Row(130), 3));
  c.push_back(HelpIcon(kPointDeadLoadHelpIcon, 132, 51));
  AddFieldFamily(c, kPointDeadPosField, K::DigitsField, 157, 101, 79);
  c.push_back(Control(kPointDeadPosCaption, K::Label, 18, 83, 109, 20, Row(138), 1));
  c.push_back(Control(135, K::Label, 78, 88, 10, 15, Fixed("k"), 3));
  c.push_back(Control(136, K::Label, 27, 88, 10, 15, Fixed("F"), 3));
  c.push_back(HelpIcon(kPointDeadPosHelpIcon, 132, 85));
  AddFieldFamily(c, kPointImposedLoadField, K::EditField, 157, 101, 128);
  c.push_back(Control(kPointImposedLoadCaption, K::Label, 18, 132, 80, 20, Row(146), 1));
  c.push_back(Control(138, K::Label, 31, 137, 10, 15, Fixed("k"), 3));
  c.push_back(HelpIcon(kPointImposedLoadHelpIcon, 132, 134));
  c.push_back(Control(kDurationClassLabel, K::Label, 884, 133, 58, 20, Row(151), 3));
  c.push_back(Control(kDurationClassLabelCaption, K::Label, 850, 133, 30, 20, Row(152), 3));
  c.push_back(HelpIcon(kDurationClassLabelHelpIcon, 943, 133));
  c.push_back(Control(kPsiLabel, K::Label, 884, 167, 49, 20, Fixed("0,7 / 0,3"), 3));
  c.push_back(Control(175, K::Label, 850, 165, 33, 20, Fixed("y      :"), 9));
  c.push_back(Control(176, K::Label, 860, 175, 16, 9, Fixed("0 / 2"), 5));
  c.push_back(HelpIcon(kPsiLabelHelpIcon, 943, 167));
  AddFieldFamily(c, kPointImposedPosField, K::DigitsField, 157, 101, 162);
  c.push_back(Control(kPointImposedPosCaption, K::Label, 18, 166, 109, 20, Row(160), 1));
  c.push_back(Control(140, K::Label, 78, 171, 10, 15, Fixed("k"), 3));
  c.push_back(Control(141, K::Label, 27, 171, 10, 15, Fixed("F"), 3));
  c.push_back(HelpIcon(kPointImposedPosHelpIcon, 132, 168));
  return tab;
}

}  // namespace

std::vector<TabLayout> InputTabLayouts() { return {ElementTab(), GeometryTab(), LineLoadTab(), PointLoadTab()}; }

std::vector<ControlLayout> ReportOptionLayouts() {
  return {Control(kShortReportOption, K::Option, 240, 3, 55, 20, Row(183), 0),
          WithTooltip(Control(kLongReportOption, K::Option, 300, 3, 100, 20, Row(184), 0), Row(188))};
}

std::vector<ControlLayout> ToolStripLayouts() {
  std::vector<ControlLayout> out = {
      Control(kNormLabel, K::Label, 405, 6, 120, 20, Row(166), 3),
      WithTooltip(Control(kNormDinOption, K::Option, 525, 3, 40, 20, Fixed("DIN"), 3), Row(167)),
      WithTooltip(Control(kNormEnOption, K::Option, 575, 3, 30, 20, Fixed("EC"), 3), Row(168)),
      WithTooltip(Picture(kCalculateButton, K::ImageButton, 625, 0, 60, 26, kCalculateIcon), Row(169)),
      WithTooltip(Control(kGraphicsCheck, K::CheckBox, 725, 3, 90, 20, Row(170), 3), Row(171)),
  };
  for (int i = 0; i < 4; ++i) out.push_back(Picture(kLogoTileImage[i], K::Image, 864 + 32 * i, 1, 32, 32, kLogoTile[i]));
  return out;
}

std::vector<ToolButtonLayout> ToolBarLayout() {
  return {
      {kOpenProjectButton, kOpenPicture, Row(161)},
      {kSaveProjectButton, kDiskIcon, Row(162)},
      {0, 0, {}},
      {kPrintReportButton, kPrintPicture, Row(163)},
      {kPreviewReportButton, kPreviewPicture, Row(164)},
      {0, 0, {}},
      {kLanguageButton[0], kFlagIcon[0], Fixed("deutsch")},
      {kLanguageButton[1], kFlagIcon[1], Fixed("français")},
      {kLanguageButton[2], kFlagIcon[2], Fixed("italiano")},
      {kLanguageButton[3], kFlagIcon[3], Fixed("english")},
      {0, 0, {}},
      {kAboutButton, kInfoIcon, Row(165)},
      {0, 0, {}},
  };
}
