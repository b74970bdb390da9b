// Helpers for the report's tests: print dialog answers and the texts of a
// recorded page.
#pragma once

#include <string>

#include "platform/dialogs.h"
#include "platform/recording.h"
#include "support/scripted_dialogs.h"

namespace report_test {

inline platform::PrinterChoice RecordingPrinter(int width, int height) {
  platform::PrinterChoice choice;
  choice.chosen = true;
  choice.recordingWidth = width;
  choice.recordingHeight = height;
  return choice;
}

inline platform::PrinterChoice PdfPrinter(const std::string& path) {
  platform::PrinterChoice choice;
  choice.chosen = true;
  choice.pdfPath = path;
  return choice;
}

// The first text of the page that reads `text`; null when there is none.
inline const platform::RecordedText* FindText(const platform::RecordedPage& page, const std::string& text) {
  for (const platform::RecordedText& shown : page.texts)
    if (shown.text == text) return &shown;
  return nullptr;
}

}  // namespace report_test
