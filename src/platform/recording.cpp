#include "platform/recording.h"

#include <utility>

#include "platform/drawing_session.h"

namespace platform {
namespace {

Recording& TheRecording() {
  static Recording recording;
  return recording;
}

std::function<void(const Recording&)>& JobCheck() {
  static std::function<void(const Recording&)> check;
  return check;
}

}  // namespace

void StartRecording(int width, int height) {
  Recording& recording = TheRecording();
  recording = {};
  recording.width = width;
  recording.height = height;
  recording.pages.emplace_back();
}

void AddRecordedPage() { TheRecording().pages.emplace_back(); }

RecordedPage& CurrentRecordedPage() {
  Recording& recording = TheRecording();
  if (recording.pages.empty()) recording.pages.emplace_back();
  return recording.pages.back();
}

const Recording& LastRecording() { return TheRecording(); }

void SetRecordedJobCheck(std::function<void(const Recording&)> check) { JobCheck() = std::move(check); }

void CheckRecordedJob() {
  if (JobCheck()) JobCheck()(TheRecording());
}

bool StartDrawingRecording(int width, int height) {
  if (DrawingActive()) return BeginRecordingSession();  // refused, and ends the running session
  StartRecording(width, height);
  return BeginRecordingSession();
}

}  // namespace platform
