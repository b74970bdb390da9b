// The loads above the static system: reads the load fields into LoadInput
// and draws them as hatched blocks and arrows with their values.
#pragma once

#include <cstdint>

// Working values of the last run of DrawLoads.
struct LoadDrawingRecord {
  std::int32_t AnyPointDead = 0;
  std::int32_t AnyPointImposed = 0;
  std::int32_t MaxPointDead = 0;     // N, rounded magnitude
  std::int32_t MaxPointImposed = 0;  // N, rounded magnitude
  std::int32_t BaseY = 0;
  std::int32_t BandHeight = 0;
  std::int32_t DeadRowY = 0;
  std::int32_t ImposedRowY = 0;
  float MaxImposedLoad = 0;  // kN/m
  float MaxDeadLoad = 0;     // kN/m
  float LoadSum = 0;         // kN/m
  float BandScale = 0;       // pixels per kN/m; 0 for a load sum of 0
};
inline LoadDrawingRecord LoadDrawing;

// Tab 0 in front: puts the element tab's picture back and reads nothing.
// Tab 1: reads fill density, fill load and snow only. Tabs 2 and 3: reads
// every load field and draws the loads.
void DrawLoads();
// Paints the load area white and draws the loads last read into the drawing
// session under way, in the font DrawLoads loads. A label that would meet
// another text, a line it does not belong to or the load area's edge moves
// to the nearest free spot: inside its own block when it fits there.
void DrawLoadsInSession();
// DrawStaticSystem and DrawLoads, the picture shown once after both.
void DrawStaticSystemAndLoads();
