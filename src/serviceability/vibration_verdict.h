// The verdicts of the floor-vibration check and the one place that writes
// them into the vibration row of the main window's result panel. The result
// panel and the report decide the EN verdict with the same function.
#pragma once

#include <cstdint>
#include <string>

// Main-window controls of the vibration row.
inline constexpr int kVibrationStatusLabel = 208;
inline constexpr int kVibrationPassMark = 269;
inline constexpr int kVibrationFailMark = 270;
inline constexpr int kVibrationInfoImage = 300;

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

// Every input gives a row. A lowest frequency that is not finite or at most
// 8 Hz gives FrequencyTooLow; above 8 Hz a velocity equal to its limit is
// met (a velocity or limit that is not a number is not). The stiffness
// criterion holds while unitLoadCheck is at most 4.
EnVerdictRow DecideEnVerdict(float minFrequency, float velocity, float limit, std::int32_t unitLoadCheck);
// The row's text in the current language; the frequency with two decimals.
std::string EnVerdictText(EnVerdictRow row, float minFrequency);

// The 6,0 mm rule fails when a mid-span deflection reaches the limit or is
// not a number.
bool MidspanDeflectionFails(float w);
// The rule's text in the current language with the governing deflection.
std::string DinVerdictText(bool failed, float governingW);

// Stores the verdict in VibrationResults.Verdict, writes the text into the
// status label, shows the pass or the fail mark and shows the info image.
void ShowVibrationVerdict(bool passed, const std::string& text);
// The vibration row of a calculation without the check: no text, no info
// image, and a verdict that passes.
void ClearVibrationVerdict();
