// The catalogue test run, an internal tool: it walks the element lists of
// the main window through every combination of model, height, soffit,
// profile and layer variant, loads each one as a user's choice would, and
// logs one line per combination into "Test.txt" in the working folder: the
// code of the element loaded, a running number and whether the load failed.
// It tests the catalogue of the fire class the fire-class list shows, from
// the beginning or from typed start positions, so that an interrupted run
// can be resumed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/system.h"

struct TestRunStateRecord {
  float Counter = 0;  // combinations loaded in this run
  // Start positions of the model, height, soffit, profile and variant loops;
  // each holds for every pass of its loop.
  std::int8_t StartModel = 1;
  std::int8_t StartHeight = 1;
  std::int8_t StartSurface = 1;
  std::int8_t StartProfile = 1;
  std::int8_t StartVariant = 1;
  // Each loop's position and the item count of its list when it began.
  std::int32_t ModelPosition = 0;
  std::int32_t ModelCount = 0;
  std::int32_t HeightPosition = 0;
  std::int32_t HeightCount = 0;
  std::int32_t SurfacePosition = 0;
  std::int32_t SurfaceCount = 0;
  std::int32_t ProfilePosition = 0;
  std::int32_t ProfileCount = 0;
  std::int32_t VariantPosition = 0;
  std::int32_t VariantCount = 0;
};
inline TestRunStateRecord TestRunState;

// The pause before each step of the run, ms: the window paints the banner
// and section picture meanwhile. Tests and benchmarks replace it.
inline std::function<void(int)> TestRunPause = platform::Pause;

// The log, in the working folder.
constexpr const char* kTestRunLogName = "Test.txt";
// Logged in place of the code where a combination has no catalogue row.
constexpr const char* kNoElementMarker = "(kein Element)";

// Asks whether to start from the beginning (else for the five start
// positions), then loads and logs every combination and says when it is
// done. Handles no user input until it ends.
void RunCatalogueTestRun();

// A start position as typed: decimal, hexadecimal after "$", binary after
// "%"; empty or unreadable 0. The low 8 bits count, as a signed value; a
// negative one, which would select no item, counts as 0.
std::int8_t ReadStartPosition(const std::string& answer);
