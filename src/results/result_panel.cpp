#include "results/result_panel.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "analysis/design_combinations.h"
#include "analysis/design_results.h"
#include "analysis/utilisation.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/main_window_fields.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "results/result_number_text.h"
#include "results/result_panel_rows.h"
#include "results/result_panel_state.h"
#include "serviceability/serviceability_results.h"

namespace {

constexpr int W = kMainWindow;

// Bending and shear pass up to the utilisation that the panel still writes
// as 1.00; the deflection checks allow no such tolerance. A check passes
// only while its utilisation is at most the limit, so an unbounded one (an
// action on a resistance of 0) fails, and one that is not a number too.
constexpr float kUlsPassLimit = 1.0049f;
constexpr float kDeflectionPassLimit = 1.0f;
// Below this deflection (mm) or above this ratio l/w a deflection row shows
// its value only: no span, no ratio, no mark.
constexpr float kSmallestJudgedDeflection = 0.01f;
constexpr float kLargestShownRatio = 9999.0f;
constexpr int kSpanTextPrefixRow = 437;  // + check: "im ", "dans ", "in "

void ShowAll(std::span<const int> controls, bool shown) {
  for (int control : controls) platform::Show(W, control, shown);
}

void ShowContents(const ResultRowControls& row, bool shown) {
  ShowAll(row.Lines, shown);
  ShowAll(row.Ratio, shown);
}

void ShowMarks(const ResultRowControls& row, bool shown) {
  platform::Show(W, row.PassMark, shown);
  platform::Show(W, row.FailMark, shown);
}

// One mark of the pair shown, the other hidden.
void ShowVerdict(const ResultRowControls& row, bool passed) {
  platform::Show(W, row.PassMark, passed);
  platform::Show(W, row.FailMark, !passed);
}

// kmod of combination c; 0 when no combination governs (c outside 1..5).
float KmodOfCombination(int c) {
  if (c < kFirstCombination || c > kLastCombination) return 0.0f;
  return DesignFactors.KmodOfCombination[static_cast<std::size_t>(c)];
}

void SetGoverningKmod() {
  auto& kmod = ResultPanelState.GoverningKmod;
  kmod = {};
  kmod[1] = KmodOfCombination(UtilisationSummary.GoverningCombinationMomentPos);
  kmod[2] = KmodOfCombination(UtilisationSummary.GoverningCombinationMomentNeg);
  kmod[3] = KmodOfCombination(UtilisationSummary.GoverningCombinationShear);
}

// The narrow faces, each loaded from its fields' plain font so that it has
// that font's size and weight, and the unbounded sign's font: loaded at the
// first results; the plain fonts are the interface's.
void LoadPanelFonts() {
  for (const ValueFieldFont& f : {kValueFont, kUtilisationFont, kBoldValueFont})
    if (platform::GetFontHandle(f.narrow) == platform::kNoFont)
      platform::LoadFontLike(f.narrow, "Arial Narrow", platform::GetFontHandle(f.plain));
  if (platform::GetFontHandle(kUnboundedSignFont) == platform::kNoFont)
    platform::LoadFont(kUnboundedSignFont, "Arial", 26);
}

bool FitsIn(int font, const std::string& text, int room) {
  return platform::TextWidthIn(platform::GetFontHandle(font), text) <= room;
}

// A field shows its text cut at its right end when the text is too wide:
// "72157 kNm" would read "72157 kN", a force. The field's own text in its
// own font where it fits (every value of a usual design: the field measures
// it, with the font it draws in), else the first of it and its shorter
// texts, longest first, that fits in the narrow face of the field's size;
// the shortest where none does.
void WriteWhole(int field, const ValueFieldFont& font, const std::string& text,
                const std::function<std::vector<std::string>()>& shorterTexts) {
  platform::SetFont(W, field, font.plain);
  platform::SetText(W, field, text);
  const platform::CaptionRoom room = platform::TextRoomOf(W, field);
  if (room.neededWidth <= room.width) return;
  std::vector<std::string> texts = shorterTexts();
  texts.insert(texts.begin(), text);
  const auto fitting =
      std::find_if(texts.begin(), texts.end(), [&](const std::string& t) { return FitsIn(font.narrow, t, room.width); });
  platform::SetFont(W, field, font.narrow);
  platform::SetText(W, field, fitting != texts.end() ? *fitting : texts.back());
}

// A number with its unit, whole.
void WriteNumber(int field, const ValueFieldFont& font, const NumberWriting& writing) {
  WriteWhole(field, font, ShownNumber(writing.value, writing.decimals) + writing.unit,
             [&] { return ShorterTexts(writing); });
}

// Design values and utilisations, with their decimals.
NumberWriting ResultWriting(float value, const char* unit, ResultNumberSide side = ResultNumberSide::Positive) {
  return {value, ResultNumberDecimals(value, side), unit};
}

// A utilisation field holds its number, or, where an action meets no
// resistance, the unbounded sign with the words why in its tooltip; the
// field is too narrow for them.
void WriteUtilisation(int field, float utilisation) {
  const bool unbounded = IsUnbounded(utilisation);
  if (unbounded) {
    platform::SetFont(W, field, kUnboundedSignFont);
    platform::SetText(W, field, kUnboundedSign);
  } else {
    WriteNumber(field, kUtilisationFont, ResultWriting(utilisation, ""));
  }
  platform::SetTooltip(W, field, unbounded ? NoResistanceText() : "");
}

// The stored governing values carry GammaM / kmod; the panel shows the
// design values, kNm and kN.
void FillUlsRows() {
  const UtilisationSummaryRecord& u = UtilisationSummary;
  const float gammaM = DesignFactors.GammaM;
  const auto& kmod = ResultPanelState.GoverningKmod;
  ShowVerdict(kResultRows[kPositiveMomentRow], u.BendingPositive <= kUlsPassLimit);
  ShowVerdict(kResultRows[kNegativeMomentRow], u.BendingNegative <= kUlsPassLimit);
  ShowVerdict(kResultRows[kShearRow], u.Shear <= kUlsPassLimit);
  const float momentPos = u.GoverningMomentPos / 1000000.0f / gammaM * kmod[1];
  const float momentNeg = u.GoverningMomentNeg / 1000000.0f / gammaM * kmod[2];
  const float shear = u.GoverningShear / 1000.0f / gammaM * kmod[3];
  WriteNumber(kPositiveMomentField, kValueFont, ResultWriting(momentPos, " kNm"));
  WriteNumber(kNegativeMomentField, kValueFont, ResultWriting(momentNeg, " kNm", ResultNumberSide::Negative));
  WriteUtilisation(kPositiveMomentUtilisationField, u.BendingPositive);
  WriteUtilisation(kNegativeMomentUtilisationField, u.BendingNegative);
  WriteNumber(kShearForceField, kValueFont, ResultWriting(shear, " kN"));
  WriteUtilisation(kShearUtilisationField, u.Shear);
}

// Deflection check c = 1..3: w the governing deflection and l the length of
// its element, mm.
void FillDeflectionRow(int c) {
  const auto i = static_cast<std::size_t>(c);
  const float w = ServiceabilityResults.GoverningW[i];
  const float l = ServiceabilityResults.GoverningLength[i];
  const float u = UtilisationSummary.Deflection[i];
  const float ratio = l / w;  // infinite for w = 0
  const ResultRowControls& row = DeflectionRow(c);
  const DeflectionRowFields& fields = kDeflectionRowFields[i];
  platform::SetText(W, fields.SpanLabel,
                    TextTables.Message[static_cast<std::size_t>(kSpanTextPrefixRow + c)] +
                        ServiceabilityResults.GoverningElementText[i] + " (l = " + platform::FormatFixed(l / 1000.0f, 1) +
                        " m)");
  WriteNumber(fields.ValueField, kValueFont, DeflectionWriting(w));
  if (w >= kSmallestJudgedDeflection || ratio <= kLargestShownRatio) {
    const bool passed = u <= kDeflectionPassLimit;
    ShowVerdict(row, passed);
    if (!passed) ++ResultPanelState.ExceededDeflectionChecks;
  }
  const bool ratioShown = w >= kSmallestJudgedDeflection && ratio <= kLargestShownRatio;
  if (!ratioShown) ShowMarks(row, false);
  ShowAll(row.Ratio, ratioShown);
  // A ratio keeps its one significant digit in powers of ten: "4E-5".
  WriteWhole(fields.RatioField, fields.RatioFont, DeflectionRatioText(l, w),
             [&] { return std::vector<std::string>{PowerOfTenText(double(l) / double(w), 1)}; });
}

void WriteDeflectionSubscripts() {
  const VerificationFormat norm = NormInForce();
  if (norm == VerificationFormat::None) return;
  for (const DeflectionSubscript& s : kDeflectionSubscripts)
    platform::SetText(W, s.Control, norm == VerificationFormat::Din ? s.Din : s.Ec);
}

}  // namespace

void ShowResults() {
  LoadPanelFonts();
  platform::Show(W, kElementPictureImage, false);
  for (const ResultRowControls& row : kResultRows) {
    platform::Show(W, row.Frame, true);
    ShowContents(row, true);
  }
  SetGoverningKmod();
  FillUlsRows();
  ResultPanelState.ExceededDeflectionChecks = 0;
  if (IsFireDesign()) {
    // The deflection and vibration checks are the cold design's: their
    // frames stay, empty.
    for (std::size_t r = kFirstServiceabilityRow; r < kResultRows.size(); ++r) {
      ShowContents(kResultRows[r], false);
      ShowMarks(kResultRows[r], false);
    }
  } else {
    for (int c = kFirstDeflectionCheck; c <= kLastDeflectionCheck; ++c) FillDeflectionRow(c);
    WriteDeflectionSubscripts();
  }
  ResultPanelState.Valid = 1;
}

// Writes no text: the fields keep their last values while hidden.
void HideResults() {
  platform::Show(W, kElementPictureImage, true);
  for (const ResultRowControls& row : kResultRows) {
    platform::Show(W, row.Frame, false);
    ShowContents(row, false);
    ShowMarks(row, false);
  }
  ResultPanelState.Valid = 0;
}
