#include "platform/recording.h"

#include "platform/drawing_session.h"

namespace platform {
namespace {

Recording& TheRecording() {
  static Recording recording;
  return recording;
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

bool StartDrawingRecording(int width, int height) {
  if (DrawingActive()) return BeginRecordingSession();  // refused, and ends the running session
  StartRecording(width, height);
  return BeginRecordingSession();
}

}  // namespace platform
