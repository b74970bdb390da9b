#include "serviceability/vibration_verdict.h"

#include <cmath>

#include "common/text_tables.h"
#include "platform/text.h"
#include "serviceability/serviceability_results.h"

namespace {

constexpr float kLowestCheckedFrequency = 8.0f;  // Hz
constexpr std::int32_t kUnitLoadCheckLimit = 4;
constexpr int kFrequencyDecimals = 2;
constexpr int kDeflectionDecimals = 1;

// The words before and after a number, the number written once, with its
// place.
WrittenVerdict WithNumber(const std::string& before, float value, int decimals, const std::string& after) {
  const std::string number = platform::FormatFixed(value, decimals);
  return {before + number + after, {before.size(), number.size(), value, decimals}};
}

}  // namespace

EnVerdictRow DecideEnVerdict(float minFrequency, float velocity, float limit, std::int32_t unitLoadCheck) {
  if (!std::isfinite(minFrequency) || minFrequency <= kLowestCheckedFrequency) return EnVerdictRow::FrequencyTooLow;
  const bool velocityMet = velocity <= limit;
  const bool stiffnessMet = unitLoadCheck <= kUnitLoadCheckLimit;
  if (velocityMet) return stiffnessMet ? EnVerdictRow::Met : EnVerdictRow::StiffnessFails;
  return stiffnessMet ? EnVerdictRow::VelocityFails : EnVerdictRow::BothFail;
}

WrittenVerdict EnVerdictText(EnVerdictRow row, float minFrequency, int spanWithoutMass) {
  const auto& message = TextTables.Message;
  switch (row) {
    case EnVerdictRow::Met: return WithNumber(message[432], minFrequency, kFrequencyDecimals, message[1106]);
    case EnVerdictRow::StiffnessFails: return {message[433], {}};
    case EnVerdictRow::VelocityFails: return {message[434], {}};
    case EnVerdictRow::BothFail: return {message[435], {}};
    case EnVerdictRow::FrequencyTooLow: break;
  }
  if (spanWithoutMass > 0) return {NoFrequencyText(spanWithoutMass), {}};
  return WithNumber(message[436], minFrequency, kFrequencyDecimals, message[437]);
}

std::string NoFrequencyText(int span) {
  return TextTables.Message[1131] + std::to_string(span) + TextTables.Message[1132];
}

bool MidspanDeflectionFails(float w) { return !(w < kMidspanDeflectionLimit); }

WrittenVerdict DinVerdictText(bool failed, float governingW) {
  // The closing texts are the same in every language.
  if (failed) return WithNumber(TextTables.Message[430], governingW, kDeflectionDecimals, " mm > 6,0 mm)");
  return WithNumber(TextTables.Message[431], governingW, kDeflectionDecimals, " mm < 6,0 mm)");
}

void SetVibrationVerdict(bool passed, const WrittenVerdict& verdict) {
  VibrationResults.Verdict = passed ? kVibrationPassed : kVibrationFailed;
  VibrationResults.VerdictText = verdict.Text;
  VibrationResults.VerdictNumber = verdict.Number;
  VibrationResults.CheckRun = 1;
}

void ClearVibrationVerdict() {
  VibrationResults.Verdict = kVibrationPassed;
  VibrationResults.VerdictText.clear();
  VibrationResults.VerdictNumber = {};
  VibrationResults.CheckRun = 0;
}
