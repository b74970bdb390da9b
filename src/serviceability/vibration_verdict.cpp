#include "serviceability/vibration_verdict.h"

#include <cmath>

#include "common/text_tables.h"
#include "platform/text.h"
#include "serviceability/serviceability_results.h"

namespace {

constexpr float kLowestCheckedFrequency = 8.0f;  // Hz
constexpr std::int32_t kUnitLoadCheckLimit = 4;

}  // namespace

EnVerdictRow DecideEnVerdict(float minFrequency, float velocity, float limit, std::int32_t unitLoadCheck) {
  if (!std::isfinite(minFrequency) || minFrequency <= kLowestCheckedFrequency) return EnVerdictRow::FrequencyTooLow;
  const bool velocityMet = velocity <= limit;
  const bool stiffnessMet = unitLoadCheck <= kUnitLoadCheckLimit;
  if (velocityMet) return stiffnessMet ? EnVerdictRow::Met : EnVerdictRow::StiffnessFails;
  return stiffnessMet ? EnVerdictRow::VelocityFails : EnVerdictRow::BothFail;
}

std::string EnVerdictText(EnVerdictRow row, float minFrequency, int spanWithoutMass) {
  const auto& message = TextTables.Message;
  const std::string f = platform::FormatFixed(minFrequency, 2);
  switch (row) {
    case EnVerdictRow::Met: return message[432] + f + message[1106];
    case EnVerdictRow::StiffnessFails: return message[433];
    case EnVerdictRow::VelocityFails: return message[434];
    case EnVerdictRow::BothFail: return message[435];
    case EnVerdictRow::FrequencyTooLow: break;
  }
  if (spanWithoutMass > 0) return NoFrequencyText(spanWithoutMass);
  return message[436] + f + message[437];
}

std::string NoFrequencyText(int span) {
  return TextTables.Message[1131] + std::to_string(span) + TextTables.Message[1132];
}

bool MidspanDeflectionFails(float w) { return !(w < kMidspanDeflectionLimit); }

std::string DinVerdictText(bool failed, float governingW) {
  // The closing texts are the same in every language.
  const std::string w = platform::FormatFixed(governingW, 1);
  if (failed) return TextTables.Message[430] + w + " mm > 6,0 mm)";
  return TextTables.Message[431] + w + " mm < 6,0 mm)";
}

void SetVibrationVerdict(bool passed, const std::string& text) {
  VibrationResults.Verdict = passed ? kVibrationPassed : kVibrationFailed;
  VibrationResults.VerdictText = text;
  VibrationResults.CheckRun = 1;
}

void ClearVibrationVerdict() {
  VibrationResults.Verdict = kVibrationPassed;
  VibrationResults.VerdictText.clear();
  VibrationResults.CheckRun = 0;
}
