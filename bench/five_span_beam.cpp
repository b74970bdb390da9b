#include "five_span_beam.h"

#include <string>

#include "common/main_window_controls.h"
#include "input/design_input.h"
#include "platform/controls.h"

void SetUpFiveSpanBeam() {
  StaticSystem.SpanCount = 5.0f;
  for (int k = kFirstInnerSupport; k <= kLastInnerSupport; ++k) StaticSystem.InnerSupport[k] = 1.0f;
  StaticSystem.SpanCountIs = {0, 0, 0, 0, 0, 1};
  StaticSystem.Length = kBenchLengths;
  StaticSystem.TotalLength = 0;
  for (float length : kBenchLengths) StaticSystem.TotalLength += length;
  platform::SetState(kMainWindow, kLeftCantileverCheck, 1);
  platform::SetState(kMainWindow, kRightCantileverCheck, 1);
  CurrentElement.WidthCm = 62.5f;
  CurrentElement.SelfWeightLine = 0.9f;
  platform::SetText(kMainWindow, kSnowLoadField, "1.2");
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    const std::string position = std::to_string(static_cast<int>(kBenchLengths[size_t(e)] / 3));
    platform::SetText(kMainWindow, kDeadLoadField + e, "1.5");
    platform::SetText(kMainWindow, kImposedLoadField + e, "2.8");
    platform::SetText(kMainWindow, kPointDeadLoadField + e, "3");
    platform::SetText(kMainWindow, kPointDeadPosField + e, position);
    platform::SetText(kMainWindow, kPointImposedLoadField + e, "2");
    platform::SetText(kMainWindow, kPointImposedPosField + e, position);
  }
}
