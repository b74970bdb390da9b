// The verdicts of the floor-vibration check and the one place that stores
// them in VibrationResults. The result panel and the report decide the EN
// verdict with the same function.
#pragma once

#include <cstdint>
#include <string>

#include "serviceability/serviceability_results.h"

inline constexpr std::int32_t kVibrationPassed = 0;
inline constexpr std::int32_t kVibrationFailed = 2;

// Mid-span deflection limit of the 6,0 mm rule; reaching it fails.
inline constexpr float kMidspanDeflectionLimit = 6.0f;  // mm

// Verdict rows of the check after EN 1995-1-1.
enum class EnVerdictRow {
  Met = 1,              // f > 8 Hz, v within its limit, w/F within a
  StiffnessFails = 2,   // w/F > a
  VelocityFails = 3,    // v above its limit
  BothFail = 4,         // v above its limit and w/F > a
  FrequencyTooLow = 5,  // f <= 8 Hz or f not a finite number: no check possible
};

// A verdict's text in the current language, and where its number stands.
struct WrittenVerdict {
  std::string Text;
  VerdictNumberPlace Number;
};

// Every input gives a row. A lowest frequency that is not finite or at most
// 8 Hz gives FrequencyTooLow; above 8 Hz a velocity equal to its limit is
// met (a velocity or limit that is not a number is not). The stiffness
// criterion holds while unitLoadCheck is at most 4.
EnVerdictRow DecideEnVerdict(float minFrequency, float velocity, float limit, std::int32_t unitLoadCheck);
// The row's text; the rows Met and FrequencyTooLow write the frequency with
// two decimals. With a span without mass, which has no frequency
// (spanWithoutMass > 0), the row FrequencyTooLow names that span in words
// instead.
WrittenVerdict EnVerdictText(EnVerdictRow row, float minFrequency, int spanWithoutMass);
// That span `span` has no frequency, so that no check is possible, in the
// current language: the text of the result panel and the printed report.
std::string NoFrequencyText(int span);

// The 6,0 mm rule fails when a mid-span deflection reaches the limit or is
// not a number.
bool MidspanDeflectionFails(float w);
// The rule's text with the governing deflection, mm with one decimal.
WrittenVerdict DinVerdictText(bool failed, float governingW);

// Stores the verdict, its text with its number's place and that the check
// ran in VibrationResults.
void SetVibrationVerdict(bool passed, const WrittenVerdict& verdict);
// A calculation without the check: no text nor number, the check not run,
// and a verdict that passes.
void ClearVibrationVerdict();
