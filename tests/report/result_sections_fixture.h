// The report's result sections drawn alone on the recording printer at the
// PDF printer's size (report_fixture.h), positions read back in cm.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "platform/drawing.h"
#include "platform/printing.h"
#include "platform/recording.h"
#include "report/report_drawing.h"
#include "report/report_fonts.h"
#include "report/report_print_job.h"
#include "report/report_state.h"
#include "report_fixture.h"
#include "support/started_main_window.h"

namespace report_test {

class ResultSections : public ::testing::Test {
 protected:
  void SetUp() override {
    bool built = false;
    test_support::StartMainWindow(built);
    ASSERT_TRUE(built);
    ProjectState.FileTitle = "Decke.kvt";
  }
  void TearDown() override {
    platform::StopDrawing();
    platform::EndPrintJob();
  }

  // Page 1 of a print job begun, the cursor at `cursorY` cm.
  static void Begin(float cursorY = 3.0f) { BeginRecordedReport(cursorY); }
  // Ends the job; its recorded pages.
  static const std::vector<platform::RecordedPage>& Finish() {
    FinishReportPrintJob();
    return platform::LastRecording().pages;
  }
};

// The texts drawn with their top at y cm, left to right.
inline std::vector<std::string> TextsOnLine(const platform::RecordedPage& page, double y) {
  std::vector<const platform::RecordedText*> found;
  for (const platform::RecordedText& t : page.texts)
    if (t.y == PxDown(y)) found.push_back(&t);
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->x < b->x; });
  std::vector<std::string> texts;
  for (auto* t : found) texts.push_back(t->text);
  return texts;
}

// The text is drawn at (x, y) cm; among texts that read alike the one
// nearest to that place is reported.
inline void ExpectAt(const platform::RecordedPage& page, const std::string& text, double x, double y) {
  const platform::RecordedText* shown = nullptr;
  auto distance = [&](const platform::RecordedText& t) { return std::abs(t.x - Px(x)) + std::abs(t.y - PxDown(y)); };
  for (const platform::RecordedText& t : page.texts)
    if (t.text == text && (shown == nullptr || distance(t) < distance(*shown))) shown = &t;
  ASSERT_NE(shown, nullptr) << '"' << text << "\" not drawn";
  EXPECT_EQ(shown->x, Px(x)) << text;
  EXPECT_EQ(shown->y, PxDown(y)) << text;
}

// Number of texts that read `text`.
inline int CountOf(const platform::RecordedPage& page, const std::string& text) {
  int n = 0;
  for (const platform::RecordedText& t : page.texts) n += t.text == text;
  return n;
}

}  // namespace report_test
