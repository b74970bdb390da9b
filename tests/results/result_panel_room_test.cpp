// The result panel at the widest values a design can give: every field shows
// its text whole, in the field's real font, clear of the captions, icons and
// marks of its line, in every language; a shortened text still reads the
// value. Where a value fits, the field keeps its text and its font.
//
// The widest values of a catalogue element come from the largest inputs the
// fields accept: 1000 kN/m² dead and imposed load on an element 625 mm wide
// (625 kN/m each) plus 1000 kN dead and imposed point loads, over one span
// of 18 m or a cantilever of 9 m (the system is at most 18 m long). With the
// element's self weight of about 0.3 kN/m:
//   q_d = 1.35 × 625.3 + 1.5 × 625 = 1781.7 kN/m, F_d = (1.35 + 1.5) × 1000 = 2850 kN
//   span:       M = 1781.7 × 18² / 8 + 2850 × 18 / 4 = 72 157 + 12 825 = 84 982 kNm
//   cantilever: M = -(1781.7 × 9² / 2 + 2850 × 9) = -(72 157 + 25 650) = -97 807 kNm
//               V = -(1781.7 × 9 + 2850) = -18 885 kN (a negative shear keeps 2 decimals)
// and deflections of some thousand metres. An own section of layers of a
// fraction of a millimetre, or an element metres wide, has no such bound:
// its values reach whatever a 4-byte float holds.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/design_combinations.h"
#include "analysis/design_results.h"
#include "analysis/utilisation.h"
#include "common/text_tables.h"
#include "platform/controls.h"
#include "platform/window_registry.h"
#include "platform/windows.h"
#include "results/result_panel.h"
#include "results/vibration_row.h"
#include "serviceability/vibration_verdict.h"
#include "results/result_panel_fixture.h"
#include "common/main_window_controls.h"
#include "serviceability/deflection_factors.h"
#include "serviceability/serviceability_results.h"

namespace results_test {
namespace {

constexpr float kFloatMost = 3.4e38f;

// Values as the records hold them: moments in N·mm and shear in N (GammaM
// and kmod 1, so the panel shows them as they stand), utilisations, and the
// governing deflection in mm over an element of 18 m.
struct WideCase {
  const char* name;
  float momentPos, momentNeg, shear, utilisation, w;
};
const WideCase kWideCases[] = {
    {"largest catalogue design", 84982e6f, -97807e6f, -18885e3f, 9999.0f, 9999.9e3f},
    {"opposite signs", 97807e6f, 0.0f, 18885e3f, 99999.0f, 999.9e3f},
    {"ratio 0.0007", 1.0e6f, -1.0e6f, -1.0f, 123456.0f, 2.6e7f},
    {"own section of a float's reach", kFloatMost, -kFloatMost, -kFloatMost, kFloatMost, kFloatMost},
};

// The fields of the panel with the unit their texts end in.
struct ValueField {
  int control;
  const char* unit;
};
const ValueField kValueFields[] = {
    {kPositiveMomentField, " kNm"},   {kNegativeMomentField, " kNm"},       {kShearForceField, " kN"},
    {kPositiveMomentUtilisationField, ""}, {kNegativeMomentUtilisationField, ""}, {kShearUtilisationField, ""},
    {kInstantDeflectionField, " m"},  {kCreepDeflectionField, " m"},         {kFinalDeflectionField, " m"},
    {kInstantDeflectionRatioField, ""}, {kCreepDeflectionRatioField, ""},    {kFinalDeflectionRatioField, ""},
};

// What stands on the panel's lines beside the fields: the captions, the
// info icons and the pass and fail marks.
std::vector<int> PanelNeighbours() {
  std::vector<int> controls;
  for (int c = 151; c <= 208; ++c) controls.push_back(c);
  for (int c = 257; c <= 270; ++c) controls.push_back(c);
  for (int c = 297; c <= 300; ++c) controls.push_back(c);
  return controls;
}

platform::Rect Inked(int control) {
  platform::Rect r = platform::ControlRect(W, control);
  if (platform::KindOf(W, control) == platform::ControlKind::Label) {
    const platform::CaptionRoom room = platform::CaptionRoomOf(W, control);
    r.width = std::min(room.neededWidth, r.width);
    r.height = std::min(room.neededHeight, r.height);
  }
  return r;
}

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The pixels a field's text inks, as the field draws itself: its rows and
// its rightmost column.
struct Ink {
  int top = -1, bottom = -1, right = -1;
  int Height() const { return bottom - top + 1; }
};
Ink InkOf(int field) {
  const QImage shot = platform::FindControl(W, field)->widget->grab().toImage();
  const QRgb background = shot.pixel(shot.width() - 1, 0);
  Ink ink;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.pixel(x, y) != background) {
        if (ink.top < 0) ink.top = y;
        ink.bottom = y;
        ink.right = std::max(ink.right, x);
      }
  return ink;
}

// The field's text shows whole, and what it shows stands clear of every
// shown neighbour whose middle lies on the field's line.
void ExpectWholeAndClear(int field, const std::string& where) {
  const platform::CaptionRoom room = platform::TextRoomOf(W, field);
  const std::string text = platform::GetText(W, field);
  EXPECT_LE(room.neededWidth, room.width) << where << " \"" << text << "\"";
  // A field cuts a text too wide at its own right edge: a whole one keeps
  // the field's margin clear.
  const platform::Rect rect = platform::ControlRect(W, field);
  EXPECT_LT(InkOf(field).right, rect.width - 2) << where << " \"" << text << "\"";
  const int left = rect.x + (rect.width - room.width) / 2;
  const platform::Rect shown{left, rect.y, std::min(room.neededWidth, room.width), rect.height};
  for (const int other : PanelNeighbours()) {
    if (!platform::IsShown(W, other) || platform::KindOf(W, other) == platform::ControlKind::Frame) continue;
    const platform::Rect ink = Inked(other);
    const int middle = ink.y + ink.height / 2;
    if (middle < rect.y || middle >= rect.y + rect.height || ink.width == 0) continue;
    EXPECT_FALSE(Overlap(shown, ink)) << where << " \"" << text << "\" runs into control " << other;
  }
}

// The number a text shows, and half a unit of its last digit: "7.22E4"
// reads 72200 to within 50.
struct ShownValue {
  double value = 0, halfStep = 0;
};
ShownValue ReadShown(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  const std::string number(text.c_str(), std::size_t(end - text.c_str()));
  const std::size_t point = number.find('.');
  const std::size_t power = number.find('E');
  const std::size_t mantissaEnd = power == std::string::npos ? number.size() : power;
  const int decimals = point == std::string::npos ? 0 : int(mantissaEnd - point - 1);
  const int exponent = power == std::string::npos ? 0 : std::atoi(number.c_str() + power + 1);
  return {value, 0.5 * std::pow(10.0, exponent - decimals)};
}

// Design values as stored equal the panel's: gamma_M and kmod 1.
class ResultPanelRoom : public ResultPanelTest {
 protected:
  void SetUp() override {
    ResultPanelTest::SetUp();
    DesignFactors.GammaM = 1.0f;
    DesignFactors.KmodOfCombination = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  }
  // The case's design values and utilisations, every utilisation alike.
  static void SetUltimateValues(const WideCase& c) {
    UtilisationSummary.GoverningMomentPos = c.momentPos;
    UtilisationSummary.GoverningMomentNeg = c.momentNeg;
    UtilisationSummary.GoverningShear = c.shear;
    UtilisationSummary.BendingPositive = c.utilisation;
    UtilisationSummary.BendingNegative = c.utilisation;
    UtilisationSummary.Shear = c.utilisation;
  }
};

TEST_F(ResultPanelRoom, WidestValuesShowWholeAndClearInEveryLanguage) {
  for (int language = 1; language <= kLanguageCount; ++language) {
    UseLanguage(language);
    for (const WideCase& c : kWideCases) {
      SetUltimateValues(c);
      // The widest phrase for every row: each row tries each element.
      for (int e = 0; e <= 6; ++e) {
        for (int check = 1; check <= 3; ++check) {
          SetDeflection(check, c.w, 18000.0f, 2.0f);
          ServiceabilityResults.GoverningElementText[std::size_t(check)] =
              TextTables.Message[std::size_t(DeflectionElementPhraseRow(check, e))];
        }
        ShowResults();
        const std::string where = std::string(c.name) + ", language " + std::to_string(language) + ", element " +
                                  std::to_string(e) + ", field";
        for (const ValueField& f : kValueFields) ExpectWholeAndClear(f.control, where + " " + std::to_string(f.control));
        for (const DeflectionRowControls& row : kDeflectionRows) {
          const platform::CaptionRoom room = platform::CaptionRoomOf(W, row.spanLabel);
          EXPECT_LE(room.neededWidth, room.width) << where << " \"" << Text(row.spanLabel) << "\"";
          EXPECT_TRUE(Shown(row.ratioField)) << where;
        }
        HideResults();
      }
    }
  }
}

// What a field shows for a value too wide for it is that value, rounded to
// the digits shown, in its unit: never a number cut short.
TEST_F(ResultPanelRoom, ShortenedTextsReadTheValue) {
  for (const WideCase& c : kWideCases) {
    SCOPED_TRACE(c.name);
    SetUltimateValues(c);
    for (int check = 1; check <= 3; ++check) SetDeflection(check, c.w, 18000.0f, 2.0f);
    ShowResults();
    const double ratio = 18000.0 / double(c.w);
    const double values[] = {c.momentPos / 1e6, c.momentNeg / 1e6, c.shear / 1e3, c.utilisation, c.utilisation,
                             c.utilisation,    c.w / 1e3,         c.w / 1e3,     c.w / 1e3,     ratio,
                             ratio,            ratio};
    for (std::size_t i = 0; i < std::size(kValueFields); ++i) {
      const std::string text = Text(kValueFields[i].control);
      const std::string unit = kValueFields[i].unit;
      ASSERT_GE(text.size(), unit.size()) << text;
      EXPECT_EQ(text.substr(text.size() - unit.size()), unit) << text;
      const ShownValue shown = ReadShown(text);
      EXPECT_LE(std::fabs(shown.value - values[i]), shown.halfStep * (1 + 1e-9) + std::fabs(values[i]) * 1e-7)
          << "field " << kValueFields[i].control << " \"" << text << "\" for " << values[i];
    }
    HideResults();
  }
}

// The face a field draws its text in.
std::string FaceOf(int field) {
  return QFontInfo(platform::FindControl(W, field)->widget->font()).family().toStdString();
}

// A value that fits keeps its text and its font; one that fits only in the
// narrow face keeps its text there; one that needs fewer digits gets them.
TEST_F(ResultPanelRoom, FieldsGiveUpOnlyWhatTheirTextsNeed) {
  struct Case {
    const char* name;
    float momentPos;  // N·mm
    float w;          // mm
    const char* moment;
    const char* deflection;
    const char* face;
  };
  const Case cases[] = {
      {"usual", 8.0e6f, 5.0f, "8.00 kNm", "5.0 mm", "Liberation Sans"},
      {"largest span", 72157e6f, 2151.8e3f, "72157 kNm", "2151.8 m", "KVT Narrow"},
      {"beyond any element", 7.2157e13f, 5.11e8f, "7.22E7 kNm", "511000 m", "KVT Narrow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UtilisationSummary.GoverningMomentPos = c.momentPos;
    SetDeflection(2, c.w, 18000.0f, 2.0f);
    ShowResults();
    EXPECT_EQ(Text(kPositiveMomentField), c.moment);
    EXPECT_EQ(FaceOf(kPositiveMomentField), c.face);
    EXPECT_EQ(Text(kCreepDeflectionField), c.deflection);
    EXPECT_EQ(FaceOf(kCreepDeflectionField), c.face);
    HideResults();
  }
  // Back to a usual design, every field in its own face again.
  UtilisationSummary.GoverningMomentPos = 8.0e6f;
  SetDeflection(2, 5.0f, 4500.0f, 0.33f);
  ShowResults();
  for (const ValueField& f : kValueFields) EXPECT_EQ(FaceOf(f.control), "Liberation Sans") << f.control;
}

// The unbounded sign is a small glyph in every face at hand: drawn at the
// digits' size it is half their height. Beside a field of digits it stands
// as high as they do, about on their middle, and whole within its field.
TEST_F(ResultPanelRoom, UnboundedSignIsAsHighAsTheDigitsBesideIt) {
  UtilisationSummary.BendingPositive = kUnboundedUtilisation;
  UtilisationSummary.BendingNegative = 0.5f;
  ShowResults();
  ASSERT_EQ(Text(kPositiveMomentUtilisationField), "∞");
  ASSERT_EQ(Text(kNegativeMomentUtilisationField), "0.50");
  const Ink sign = InkOf(kPositiveMomentUtilisationField);
  const Ink digits = InkOf(kNegativeMomentUtilisationField);
  ASSERT_GT(digits.Height(), 10);
  EXPECT_GE(sign.Height() * 10, digits.Height() * 8) << sign.Height() << " of " << digits.Height() << " px";
  EXPECT_LE(sign.Height() * 10, digits.Height() * 12) << sign.Height() << " of " << digits.Height() << " px";
  EXPECT_LE(std::abs((sign.top + sign.bottom) - (digits.top + digits.bottom)), 2 * 2);
  const int height = platform::ControlRect(W, kPositiveMomentUtilisationField).height;
  EXPECT_GT(sign.top, 0);
  EXPECT_LT(sign.bottom, height - 1);
}

// The verdict stands whole on its one line, and what it shows ends clear of
// every mark shown on that line: the pass and fail marks, which stand over
// the label's right end, and the info icon.
::testing::AssertionResult VerdictWholeAndClear() {
  const platform::CaptionRoom room = platform::CaptionRoomOf(W, kVibrationStatusLabel);
  if (room.neededWidth > room.width || room.neededHeight > room.height)
    return ::testing::AssertionFailure() << "needs " << room.neededWidth << " x " << room.neededHeight << " px of "
                                         << room.width << " x " << room.height;
  for (const int mark : {kVibrationPassMark, kVibrationFailMark, kVibrationInfoImage})
    if (platform::IsShown(W, mark) && Overlap(Inked(kVibrationStatusLabel), platform::ControlRect(W, mark)))
      return ::testing::AssertionFailure() << "runs into control " << mark;
  return ::testing::AssertionSuccess();
}

// The main window on a desktop of 1024 x 768 and on a larger one.
class VibrationVerdictRoom : public ResultPanelRoom, public ::testing::WithParamInterface<platform::Size> {
 protected:
  void SetUp() override {
    desktop_ = platform::DesktopSize();
    platform::SetDesktopSizeOverride(GetParam().width, GetParam().height);
    ResultPanelRoom::SetUp();
  }
  void TearDown() override {
    ResultPanelRoom::TearDown();
    platform::SetDesktopSizeOverride(desktop_.width, desktop_.height);
  }

 private:
  platform::Size desktop_{};
};

// The vibration row's verdict holds on its one line, clear of its marks, in
// every language. Its number is written as the verdict writes it where the
// whole text fits, as it does for numbers of up to 8 characters; a verdict
// whose number is too long (the midspan deflection of a thin section of
// one's own runs to 332 km; a frequency or deflection at a float's reach)
// takes the longest of the number's shorter texts that fits: fewer
// decimals, then powers of ten with fewer digits, each the value rounded.
TEST_P(VibrationVerdictRoom, VibrationVerdictsStayOnTheirLineClearOfTheirMarks) {
  struct Case {
    bool din;
    EnVerdictRow row;  // EN only
    float value;       // w (mm) under DIN, f (Hz) under EN
    // The number's texts, longest first, worked out from the value: the
    // verdict's own, then fewer decimals and powers of ten; none for a
    // verdict without a number.
    std::vector<std::string> numbers;
  };
  const std::string floatMost = "339999995214436424907732413799364296704";  // 3.4e38f exactly
  const Case cases[] = {
      {true, EnVerdictRow::Met, 5.99f, {"6.0"}},
      {true, EnVerdictRow::Met, 999999.0f, {"999999.0"}},
      {true, EnVerdictRow::Met, 2.5e7f, {"25000000.0", "25000000", "2.50E7", "2.5E7", "2E7"}},
      {true, EnVerdictRow::Met, 332409376.0f, {"332409376.0", "332409376", "3.32E8", "3.3E8", "3E8"}},
      {true, EnVerdictRow::Met, kFloatMost, {floatMost + ".0", floatMost, "3.40E38", "3.4E38", "3E38"}},
      {false, EnVerdictRow::Met, 99999.99f, {"99999.99"}},
      {false, EnVerdictRow::Met, 999999.875f, {"999999.88", "999999.9", "1000000", "1.00E6", "1.0E6", "1E6"}},
      {false, EnVerdictRow::Met, kFloatMost, {floatMost + ".00", floatMost + ".0", floatMost, "3.40E38", "3.4E38",
                                              "3E38"}},
      {false, EnVerdictRow::StiffnessFails, 9.0f, {}},
      {false, EnVerdictRow::VelocityFails, 9.0f, {}},
      {false, EnVerdictRow::BothFail, 9.0f, {}},
      {false, EnVerdictRow::FrequencyTooLow, 7.99f, {"7.99"}},
  };
  std::vector<bool> taken(6, false);  // which of a number's texts some verdict took
  for (int language = 1; language <= kLanguageCount; ++language) {
    UseLanguage(language);
    for (const Case& c : cases) {
      platform::SetState(W, kNormDinOption, c.din ? 1 : 0);
      platform::SetState(W, kNormEnOption, c.din ? 0 : 1);
      const WrittenVerdict verdict =
          c.din ? DinVerdictText(c.value > 6.0f, c.value) : EnVerdictText(c.row, c.value, 0);
      SetVibrationVerdict(false, verdict);
      ShowVibrationRow();
      const std::string shown = Text(kVibrationStatusLabel);
      const std::string where = "language " + std::to_string(language) + " \"" + shown + "\"";
      EXPECT_TRUE(VerdictWholeAndClear()) << where;
      if (c.numbers.empty()) {
        EXPECT_EQ(shown, verdict.Text);
        continue;
      }
      // The verdict with each of the number's texts in its place: the first
      // that stands whole and clear is the one shown.
      const std::size_t at = verdict.Text.find(c.numbers.front());
      ASSERT_NE(at, std::string::npos) << verdict.Text;
      std::size_t longest = c.numbers.size() - 1;
      for (std::size_t i = 0; i < c.numbers.size(); ++i) {
        platform::SetText(W, kVibrationStatusLabel,
                          std::string(verdict.Text).replace(at, c.numbers.front().size(), c.numbers[i]));
        if (VerdictWholeAndClear()) {
          longest = i;
          break;
        }
      }
      EXPECT_EQ(shown, std::string(verdict.Text).replace(at, c.numbers.front().size(), c.numbers[longest])) << where;
      taken[longest] = true;
      // The number is the first after the last "w = " or "f = ".
      const std::size_t digit = shown.find_first_of("0123456789", shown.rfind(c.din ? "w = " : "f = "));
      ASSERT_NE(digit, std::string::npos) << shown;
      const ShownValue read = ReadShown(shown.substr(digit));
      EXPECT_NEAR(read.value, c.value, read.halfStep * 1.0001) << where;
    }
  }
  // The cases reach each kind of text: the verdict's own, one with fewer
  // decimals, a power of ten.
  EXPECT_TRUE(taken[0]);
  EXPECT_TRUE(taken[1]);
  EXPECT_TRUE(taken[2] || taken[3]);
}

std::string DesktopName(const ::testing::TestParamInfo<platform::Size>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Desktops, VibrationVerdictRoom,
                         ::testing::Values(platform::Size{1024, 768}, platform::Size{1280, 1024}), DesktopName);

}  // namespace
}  // namespace results_test
