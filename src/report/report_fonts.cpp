#include "report/report_fonts.h"

#include <initializer_list>

#include "platform/fonts.h"
#include "report/report_state.h"

namespace {

constexpr int kSmallFont = 40;
constexpr int kNormalFont = 50;
constexpr int kBoldFont = 60;  // Bold and Heading share the number
constexpr int kIndexFont = 80;
constexpr int kIndexSmallFont = 81;
constexpr int kSymbolFont = 90;
constexpr int kSymbolIndexFont = 100;

// Whole points of UnitY times the factors, multiplied in double in this
// order; truncated, so that 14.9 points make 14.
double Points(std::initializer_list<double> factors) {
  double size = ReportState.UnitY;
  for (double factor : factors) size *= factor;
  return double(int(size));
}

}  // namespace

void MakeReportFonts() {
  using platform::LoadFont;
  ReportFontsRecord& fonts = ReportState.Fonts;
  fonts.Small = LoadFont(kSmallFont, "Tahoma", Points({0.2}));
  fonts.Normal = LoadFont(kNormalFont, "Tahoma", Points({0.25}));
  fonts.Bold = LoadFont(kBoldFont, "Tahoma", Points({0.25}), platform::kBold);
  // Under the Bold font's number, without releasing it.
  fonts.Heading = LoadFont(kBoldFont, "Tahoma", Points({0.25}), platform::kUnderline, true);
  fonts.Index = LoadFont(kIndexFont, "Tahoma", Points({0.25, 0.65}));
  fonts.IndexSmall = LoadFont(kIndexSmallFont, "Tahoma", Points({0.25, 0.65, 0.8}));
  fonts.Symbol = LoadFont(kSymbolFont, "Symbol", Points({0.25}));
  fonts.SymbolIndex = LoadFont(kSymbolIndexFont, "Symbol", Points({0.25, 0.65}));
}
