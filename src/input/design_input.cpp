#include "input/design_input.h"

bool IsElementWalked(int e) {
  if (e == kLeftCantilever) return StaticSystem.LeftCantileverOn == 1;
  if (e == kRightCantilever) return StaticSystem.RightCantileverOn == 1;
  return StaticSystem.SpanCount >= static_cast<float>(e);
}
