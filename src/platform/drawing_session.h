// The running drawing session, shared by the drawing files and the print job.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/drawing.h"
#include "platform/drawing_steps.h"
#include "platform/page_ink.h"
#include "platform/recording.h"

namespace platform {

struct DrawingSession {
  // The printer page's painter, lent by the print job, which must outlive
  // single sessions because ending it ends the document. Null on an image,
  // whose steps are kept (drawing_memo.h), and on a recording target, which
  // keeps the drawing (recording.h).
  QPainter* painter = nullptr;
  // The ink of the printer page painted on, kept by the print job; null on
  // other painters, whose ground need not be paper.
  PageInk* pageInk = nullptr;
  bool recording = false;
  ImageHandle image = kNoImage;
  // The device text is measured on; null on a recording target.
  QPaintDevice* device = nullptr;
  // Keeps an image measurable while drawn on, even if its number is released.
  std::shared_ptr<const QImage> target;
  QColor color = Qt::black;
  bool opaqueText = false;
  PenStyle penStyle = PenStyle::Solid;
  int penWidth = 1;
  QFont font;
  bool symbolFont = false;
  std::string face;  // as the current font was asked for
  // The painter's text background as the last text left it: dashed lines
  // fill their gaps with it. A printer page's painter keeps it from session
  // to session.
  bool painterOpaque = false;
  // Texts only, each in a colour of its own (DrawTextsApart); how many so far.
  bool textsApart = false;
  int textsDrawn = 0;
  // Widths of the texts measured so far, by font handle: a handle's font never
  // changes, nor the device within a session, and a report measures the same
  // texts of its formula lines and tables again and again.
  std::unordered_map<FontHandle, std::unordered_map<std::string, int>> textWidths;
};

// The running session, null when none.
DrawingSession* CurrentDrawing();
// Starts a session with a painter that stays active after StopDrawing; with
// the ink of the blank page the painter is on, if it is one.
bool BeginDrawingWith(QPainter& painter, PageInk* pageInk = nullptr);
// Paints the step on the page at once, or keeps it on an image.
void Draw(DrawingSession& session, DrawingStep step);
// Starts a session on the recording target, whose pages StartRecording made.
bool BeginRecordingSession();

// The recording target: StartRecording forgets the pages recorded before and
// opens page 1; AddRecordedPage opens the next one.
void StartRecording(int width, int height);
void AddRecordedPage();
RecordedPage& CurrentRecordedPage();
// Holds the recording of a print job that has ended to the check set for it.
void CheckRecordedJob();

// The text as drawn: a Symbol font shows Latin letters as Greek ones, so it
// draws and measures the mapped text.
QString ShownText(const std::string& text, bool symbolFont);

// Metrics of a font on the device drawn on (an image also before its steps
// are painted); on a recording target and without a session those of the
// screen.
QFontMetrics DeviceMetrics(const QFont& font);

// Gives the painter the font unless it has it already: each setting on a
// printer makes a copy at the printer's resolution whose glyphs are looked up
// anew, and a report sets a font for every text.
void UseFont(QPainter& painter, const QFont& font);

}  // namespace platform
