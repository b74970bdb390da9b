#include "results/diagram_point_load_jump.h"

#include "analysis/design_envelope.h"
#include "analysis/load_case_results.h"
#include "input/design_input.h"
#include "platform/text.h"
#include "results/diagram_frame.h"
#include "results/diagram_room.h"
#include "results/diagram_state.h"

namespace {

using platform::NearestInt;

// Where a load lies on its element and how the jump is read.
enum class JumpPlace {
  None,     // not drawn
  FromAxis, // left cantilever's free end: from the axis to the first entry
  Inside,   // from the entry at the jump point to the entry after it
  FreeEnd,  // right cantilever's free end: from the entry at the jump point to the axis
};

// Dead loads compare as 4-byte floats; imposed loads as whole millimetres,
// their position already rounded by the load cases.
struct LoadPlace {
  double position = 0;
  double length = 0;
};

LoadPlace PlaceOf(int e, PointLoadKind kind) {
  const float length = StaticSystem.Length[size_t(e)];
  if (kind == PointLoadKind::Dead) return {LoadInput.PointDeadPos[size_t(e)], length};
  return {double(LoadCaseResults.PointLoadVector[size_t(11 + e)][size_t(e)].Position), double(NearestInt(length))};
}

int JumpPointOf(int e, PointLoadKind kind) {
  return kind == PointLoadKind::Dead ? DesignEnvelope.ShearJumpPointDead[size_t(e)]
                                     : DesignEnvelope.ShearJumpPointImposed[size_t(e)];
}

// A negative position on the left cantilever has no jump point and is
// skipped, as the spans skip positions of 0 or less. Inside an element the
// entry after the jump point must still be the element's own: when the
// load lies within the element's last step it would be the next element's
// first entry, or past the end of the lists after the last element.
JumpPlace PlaceOfJump(int e, PointLoadKind kind) {
  if (!IsElementWalked(e)) return JumpPlace::None;
  const LoadPlace load = PlaceOf(e, kind);
  if (e == kLeftCantilever && load.position == 0 && load.length > 0) return JumpPlace::FromAxis;
  if (e == kRightCantilever && load.position > 0 && load.position == load.length) return JumpPlace::FreeEnd;
  if (!(load.position > 0 && load.position < load.length)) return JumpPlace::None;
  if (JumpPointOf(e, kind) >= DesignEnvelope.ElementEndPoint[size_t(e)]) return JumpPlace::None;
  return JumpPlace::Inside;
}

// The left cantilever's positions count from its free end, the beam's left
// end, as the other elements' from their left ends.
double ColumnOf(int e, PointLoadKind kind) {
  const double start = e == kLeftCantilever ? 0.0 : ElementEndPosition(e - 1);
  return BeamX(start + PlaceOf(e, kind).position);
}

void UseSignColour(int value) {
  if (value >= 0) UseBlue(); else UseRed();
}

// The jump of one list from its left value a to its right value b, both
// whole list units; a sign change meets on the axis.
void DrawListJump(int x, int a, int b, double scale) {
  const int axis = DiagramState.AxisY;
  if ((a >= 0) == (b >= 0)) {
    UseSignColour(a);
    DrawDiagramLineTo(x, ValueY(a, scale), x, ValueY(b, scale));
    return;
  }
  UseSignColour(a);
  DrawDiagramLineTo(x, ValueY(a, scale), x, axis);
  UseSignColour(b);
  DrawDiagramLineTo(x, ValueY(b, scale), x, axis);
}

}  // namespace

void DrawPointLoadJump(int k, int e, PointLoadKind kind) {
  const JumpPlace place = PlaceOfJump(e, kind);
  if (place == JumpPlace::None) return;
  const int x = NearestInt(ColumnOf(e, kind));
  const double scale = DesignEnvelope.ShearScale[size_t(k)];
  const int jumpPoint = JumpPointOf(e, kind);
  for (const EnvelopeList* list : {&DesignEnvelope.ShearMax[size_t(k)], &DesignEnvelope.ShearMin[size_t(k)]}) {
    if (list->empty()) continue;
    switch (place) {
      case JumpPlace::FromAxis: DrawListJump(x, 0, NearestInt(ListEntry(*list, 0)), scale); break;
      case JumpPlace::Inside:
        DrawListJump(x, NearestInt(ListEntry(*list, jumpPoint)), NearestInt(ListEntry(*list, jumpPoint + 1)), scale);
        break;
      case JumpPlace::FreeEnd: {
        const int a = NearestInt(ListEntry(*list, jumpPoint));
        UseSignColour(a);
        DrawDiagramLineTo(x, ValueY(a, scale), x, DiagramState.AxisY);
        break;
      }
      case JumpPlace::None: break;
    }
  }
  UseBlack();
}
