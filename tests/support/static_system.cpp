#include "support/static_system.h"

#include "common/main_window_controls.h"
#include "input/design_input.h"
#include "platform/controls.h"

namespace test_support {

void SetStaticSystem(int spanCount, const std::array<float, 7>& lengths) {
  StaticSystem.SpanCount = static_cast<float>(spanCount);
  for (int k = kFirstInnerSupport; k <= kLastInnerSupport; ++k)
    StaticSystem.InnerSupport[k] = k < spanCount ? 1.0f : 0.0f;
  for (int j = kFirstSpan; j <= kLastSpan; ++j) StaticSystem.SpanCountIs[j] = j == spanCount ? 1.0f : 0.0f;
  StaticSystem.Length = lengths;
  float total = 0;
  for (float length : lengths) total += length;
  StaticSystem.TotalLength = total;
  StaticSystem.LeftCantileverOn = lengths[kLeftCantilever] > 0 ? 1 : 0;
  StaticSystem.RightCantileverOn = lengths[kRightCantilever] > 0 ? 1 : 0;
  platform::SetState(kMainWindow, kLeftCantileverCheck, StaticSystem.LeftCantileverOn);
  platform::SetState(kMainWindow, kRightCantileverCheck, StaticSystem.RightCantileverOn);
}

}  // namespace test_support
