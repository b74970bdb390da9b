// A recording target: instead of drawing, it keeps every text, line, box and
// picture in device pixels, page by page, so that tests read back where a
// page put what. A print dialog answered with a recording printer records a
// whole print job; StartDrawingRecording records a plain drawing session.
// Text is measured as TextWidthIn measures it without a session.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/images.h"

namespace platform {

struct RecordedText {
  int x = 0;  // top-left corner of the first character cell
  int y = 0;
  std::string text;    // as the program passed it (Symbol texts unmapped)
  std::string face;    // as the font was asked for ("Tahoma", "Symbol")
  int pixelHeight = 0;
  bool bold = false;
  bool underline = false;
  bool opaque = false;  // drawn on a white cell background
  int width = 0;        // as TextWidth and TextHeight measure it in the session's font
  int height = 0;
  // The pixels it sets, as TextInkBox measures them, from (x, y): inkLeft <=
  // dx < inkRight, inkTop <= dy < inkBottom; all 0 when none.
  int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
  int order = 0;        // texts, lines and boxes of the page drawn before it
};

struct RecordedLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool lastPixelIn = false;  // DrawLineTo draws both ends, DrawLine leaves the last out
  int penWidth = 1;
  int order = 0;
};

struct RecordedBox {
  int x = 0, y = 0, width = 0, height = 0;  // the pixels covered
  bool filled = false;                      // a fill (or pixel) rather than an outline
  int penWidth = 1;                         // of an outline
  int red = 0, green = 0, blue = 0;
  int order = 0;
};

struct RecordedPicture {
  ImageHandle image = 0;
  int x = 0, y = 0, width = 0, height = 0;
  // A picture drawn from the steps that made it (drawing_replay.h): its
  // texts as placed on the page, measured as on an image, in the order drawn.
  std::vector<RecordedText> texts;
  int order = 0;  // texts, lines and boxes of the page drawn before it
};

struct RecordedPage {
  std::vector<RecordedText> texts;
  std::vector<RecordedLine> lines;
  std::vector<RecordedBox> boxes;
  std::vector<RecordedPicture> pictures;
  // The order number of the next text, line or box drawn.
  int NextOrder() const { return static_cast<int>(texts.size() + lines.size() + boxes.size()); }
};

struct Recording {
  int width = 0;
  int height = 0;
  std::vector<RecordedPage> pages;
};

// The pages of the last recording job or session; they stay readable after
// it has ended, until the next recording starts.
const Recording& LastRecording();
// A drawing session that records one page of the given size; same start
// rules as StartDrawingImage.
bool StartDrawingRecording(int width, int height);
// What every print job on a recording printer is held to: `check` is called
// with the job's pages as it ends (a test suite checks each page it prints).
// An empty function checks nothing.
void SetRecordedJobCheck(std::function<void(const Recording&)> check);

}  // namespace platform
