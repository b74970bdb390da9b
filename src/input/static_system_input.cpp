#include "input/static_system_input.h"

#include <array>
#include <string>

#include "common/main_window_controls.h"
#include "input/design_input.h"
#include "input/main_window_fields.h"
#include "platform/controls.h"

namespace {

constexpr int W = kMainWindow;

// The fields a column switches together: its length, dead load and both
// point loads with their positions. The imposed line load is not among them.
constexpr std::array<int, 6> kColumnFields = {kSpanLengthField,   kDeadLoadField,         kPointDeadLoadField,
                                              kPointDeadPosField, kPointImposedLoadField, kPointImposedPosField};

// A closed column loses its texts for good: opening it again gives empty
// fields.
void OpenColumn(int column, bool open) {
  for (int base : kColumnFields) {
    platform::Enable(W, base + column, open);
    if (!open) platform::SetText(W, base + column, "");
  }
}

void ApplyCantilever(int check, int column) { OpenColumn(column, IsSet(check)); }

}  // namespace

int ChosenSpanCount() {
  const std::string text = platform::GetText(W, kSpanCountCombo);
  if (text.size() != 1 || text[0] < '1' || text[0] > '5') return 0;
  return text[0] - '0';
}

void ApplySpanCount() {
  const int n = ChosenSpanCount();
  if (n == 0) return;
  for (int span = kFirstSpan; span <= kLastSpan; ++span) OpenColumn(span, span <= n);
  StaticSystem.SpanCount = float(n);
  for (int k = kFirstInnerSupport; k <= kLastInnerSupport; ++k) StaticSystem.InnerSupport[k] = k < n ? 1.0f : 0.0f;
  for (int j = 1; j <= 5; ++j) StaticSystem.SpanCountIs[j] = j == n ? 1.0f : 0.0f;
}

void ApplyLeftCantilever() { ApplyCantilever(kLeftCantileverCheck, kLeftCantilever); }

void ApplyRightCantilever() { ApplyCantilever(kRightCantileverCheck, kRightCantilever); }
