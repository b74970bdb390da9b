#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/drawing_session.h"
#include "platform/qt_bridge.h"

// A session on an image that repeats the last one on a picture it left
// unchanged paints nothing; everything else paints as the calls say.
namespace {

using platform::PenStyle;

constexpr int kImage = 940;
constexpr int kReference = 941;
constexpr int kSource = 942;
constexpr int kOther = 943;
constexpr int kFont = 944;
constexpr int kWidth = 70;
constexpr int kHeight = 60;
constexpr int kLowerTop = 40;  // below the reach of DrawCalls

// Everything a session below draws with.
struct Look {
  int x = 2;
  int red = 255, green = 255, blue = 255;
  PenStyle pen = PenStyle::Solid;
  int penWidth = 1;
  bool bold = false;
  bool opaque = false;
  std::string text = "Ab";
};

// The font is loaded anew for each session, as the program loads its
// sketch font: a new handle to the same font.
void DrawCalls(const Look& look) {
  const platform::FontHandle font = platform::LoadFont(kFont, "Arial", 12, look.bold ? platform::kBold : platform::kPlain);
  platform::SetDrawColor(look.red, look.green, look.blue);
  platform::SetPen(look.pen, look.penWidth);
  platform::SetTextBackground(look.opaque);
  platform::SetDrawFont(font);
  platform::DrawLine(look.x, 4, 30, 0);
  platform::OutlineBox(1, 8, 8, 8);
  platform::FillBox(2, 20, 6, 6);
  platform::DrawText(36, 2, look.text);
  platform::DrawImage(platform::GetImageHandle(kSource), 50, 20);
  platform::DrawImageScaled(platform::GetImageHandle(kSource), 60, 20, 2, 2);
}

void DrawLook(int image, const Look& look) {
  ASSERT_TRUE(platform::StartDrawingImage(image));
  DrawCalls(look);
  platform::StopDrawing();
}

// A painting of every kind below kLowerTop, clear of DrawCalls' reach.
void DrawLowerCalls(int green) {
  const platform::FontHandle font = platform::LoadFont(kFont, "Arial", 8);
  platform::SetDrawColor(255, green, 0);
  platform::SetDrawFont(font);
  platform::FillBox(0, kLowerTop, 10, 5);
  platform::SetPen(PenStyle::Dash, 2);
  platform::DrawLine(12, kLowerTop + 3, 40, 0);
  platform::DrawText(20, kLowerTop + 6, "gjy");
}

void DrawLower(int image, int green) {
  ASSERT_TRUE(platform::StartDrawingImage(image));
  DrawLowerCalls(green);
  platform::StopDrawing();
}

// The pixels of the sessions painted as they come, without the memo, on a
// black picture of the test's size.
QImage DirectlyPainted(std::initializer_list<void (*)()> sessions) {
  QImage direct(kWidth, kHeight, QImage::Format_RGB32);
  direct.fill(Qt::black);
  QPainter painter(&direct);
  for (void (*calls)() : sessions) {
    EXPECT_TRUE(platform::BeginDrawingWith(painter));
    calls();
    platform::StopDrawing();
  }
  return direct;
}

void Session(int image, void (*calls)()) {
  ASSERT_TRUE(platform::StartDrawingImage(image));
  calls();
  platform::StopDrawing();
}

QImage Picture(int image) { return *platform::QtImageOf(platform::GetImageHandle(image)); }

// A 4 x 4 source picture, black with one pixel in the given colour.
void MarkSource(int red, int green, int blue) {
  ASSERT_TRUE(platform::StartDrawingImage(kSource));
  platform::SetDrawColor(red, green, blue);
  platform::DrawPixel(1, 2);
  platform::StopDrawing();
}

void Fill(int image, int red, int green, int blue, int x, int width) {
  ASSERT_TRUE(platform::StartDrawingImage(image));
  platform::SetDrawColor(red, green, blue);
  platform::FillBox(x, 0, width, platform::ImageHeight(image));
  platform::StopDrawing();
}

qint64 Key(int image) { return platform::QtImageOf(platform::GetImageHandle(image))->cacheKey(); }

std::vector<int> AllPixels(int image) {
  std::vector<int> pixels;
  for (int y = 0; y < platform::ImageHeight(image); ++y)
    for (int x = 0; x < platform::ImageWidth(image); ++x) pixels.push_back(platform::ImagePixel(image, x, y));
  return pixels;
}

class DrawingMemoTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeImages(); }
  // A source picture and two black pictures without any drawing kept.
  static void MakeImages() {
    ASSERT_TRUE(platform::CreateImage(kSource, 4, 4));
    MarkSource(0, 255, 0);
    ASSERT_TRUE(platform::CreateImage(kImage, kWidth, kHeight));
    ASSERT_TRUE(platform::CreateImage(kReference, kWidth, kHeight));
  }
  void TearDown() override {
    platform::StopDrawing();
    for (int image : {kImage, kReference, kSource, kOther}) platform::FreeImage(image);
    platform::FreeFont(kFont);
  }
};

TEST_F(DrawingMemoTest, SameSessionAgainLeavesThePictureUntouched) {
  DrawLook(kImage, {});
  const qint64 key = Key(kImage);
  const std::vector<int> pixels = AllPixels(kImage);
  EXPECT_EQ(platform::ImagePixel(kImage, 2, 20), 0xFFFFFF);
  EXPECT_EQ(platform::ImagePixel(kImage, 51, 22), 0x00FF00);
  DrawLook(kImage, {});
  DrawLook(kImage, {});
  EXPECT_EQ(Key(kImage), key);
  EXPECT_EQ(AllPixels(kImage), pixels);
}

// The steps kept until the end give the pixels of a painter that paints each
// call as it comes.
TEST_F(DrawingMemoTest, KeptStepsPaintAsDirectPainting) {
  const Look looks[] = {{}, {.red = 200, .green = 10, .blue = 0, .pen = PenStyle::Dash, .opaque = true},
                        {.x = 40, .penWidth = 3, .bold = true, .text = "Wg"}};
  for (const Look& look : looks) {
    ASSERT_TRUE(platform::CreateImage(kImage, kWidth, kHeight));
    DrawLook(kImage, look);
    QImage direct(kWidth, kHeight, QImage::Format_RGB32);
    direct.fill(Qt::black);
    QPainter painter(&direct);
    ASSERT_TRUE(platform::BeginDrawingWith(painter));
    DrawCalls(look);
    platform::StopDrawing();
    painter.end();
    EXPECT_EQ(*platform::QtImageOf(platform::GetImageHandle(kImage)), direct) << look.text;
  }
}

// Each case changes one thing against the session drawn twice before.
TEST_F(DrawingMemoTest, SessionDifferingInOneThingRepaints) {
  struct Case {
    const char* what;
    void (*change)(Look&);
  };
  const Case cases[] = {
      {"coordinate", [](Look& look) { look.x = 3; }},
      {"colour", [](Look& look) { look.blue = 0; }},
      {"pen style", [](Look& look) { look.pen = PenStyle::Dash; }},
      {"pen width", [](Look& look) { look.penWidth = 3; }},
      {"font", [](Look& look) { look.bold = true; }},
      {"text background", [](Look& look) { look.opaque = true; }},
      {"text", [](Look& look) { look.text = "Ac"; }},
      {"source picture", [](Look&) { MarkSource(255, 0, 0); }},
  };
  for (const Case& c : cases) {
    MakeImages();
    DrawLook(kImage, {});
    DrawLook(kImage, {});
    DrawLook(kReference, {});
    const qint64 key = Key(kImage);
    Look changed;
    c.change(changed);
    DrawLook(kImage, changed);
    DrawLook(kReference, changed);
    EXPECT_NE(Key(kImage), key) << c.what;
    EXPECT_EQ(AllPixels(kImage), AllPixels(kReference)) << c.what;
    const qint64 repainted = Key(kImage);
    DrawLook(kImage, changed);
    EXPECT_EQ(Key(kImage), repainted) << c.what;
  }
}

// A picture changed since the last session, or since a session with only
// paintings clear of it after it, gets the session painted on it: the result
// is that of the same session on a copy of the changed picture.
TEST_F(DrawingMemoTest, PictureChangedSinceTheLastSessionRepaints) {
  struct Case {
    const char* what;
    void (*change)();
  };
  const Case cases[] = {
      {"another session", [] { Fill(kImage, 0, 0, 255, 0, kWidth); }},
      {"a pixel written", [] { platform::QtImageByNumber(kImage)->setPixel(3, 21, qRgb(255, 0, 0)); }},
      {"made anew", [] { ASSERT_TRUE(platform::CreateImage(kImage, kWidth, kHeight)); }},
      {"resized", [] { ASSERT_TRUE(platform::CreateImage(kImage, kWidth + 10, kHeight + 5)); }},
      {"copied over",
       [] {
         ASSERT_TRUE(platform::CreateImage(kOther, kWidth, kHeight));
         Fill(kOther, 90, 90, 90, 0, kWidth);
         ASSERT_TRUE(platform::CopyImageRect(kOther, 0, 0, kWidth, kHeight, kImage));
       }},
  };
  for (bool clearPaintingBetween : {false, true}) {
    for (const Case& c : cases) {
      MakeImages();
      DrawLook(kImage, {});
      DrawLook(kImage, {});
      if (clearPaintingBetween) DrawLower(kImage, 0);
      c.change();
      ASSERT_TRUE(platform::CopyImageRect(kImage, 0, 0, kWidth + 10, kHeight + 5, kReference));
      const qint64 changed = Key(kImage);
      DrawLook(kImage, {});
      DrawLook(kReference, {});
      EXPECT_NE(Key(kImage), changed) << c.what << clearPaintingBetween;
      EXPECT_EQ(AllPixels(kImage), AllPixels(kReference)) << c.what << clearPaintingBetween;
      EXPECT_EQ(platform::ImagePixel(kImage, 3, 21), 0xFFFFFF) << c.what << clearPaintingBetween;
    }
  }
}

// A translucent picture blends into what is below, once per session, also
// when a painting clear of it came in between.
TEST_F(DrawingMemoTest, TranslucentPictureBlendsAgainInEverySession) {
  QImage translucent(1, 1, QImage::Format_ARGB32);
  translucent.fill(QColor(255, 0, 0, 128));
  platform::StoreImage(kOther, translucent);
  for (bool clearPaintingBetween : {false, true}) {
    QImage expected(4, 4, QImage::Format_RGB32);
    expected.fill(Qt::black);
    ASSERT_TRUE(platform::CreateImage(kImage, 4, 4));
    for (int session = 1; session <= 3; ++session) {
      if (clearPaintingBetween) Fill(kImage, 0, 0, 255, 3, 1);
      const qint64 key = Key(kImage);
      ASSERT_TRUE(platform::StartDrawingImage(kImage));
      platform::DrawImage(platform::GetImageHandle(kOther), 1, 1);
      platform::StopDrawing();
      QPainter(&expected).drawImage(QPoint(1, 1), translucent);
      EXPECT_NE(Key(kImage), key) << session << clearPaintingBetween;
      EXPECT_EQ(platform::ImagePixel(kImage, 1, 1), int(expected.pixel(1, 1) & 0xFFFFFFu)) << session;
    }
    EXPECT_GT(platform::ImagePixel(kImage, 1, 1), 0xC00000);  // three blends, brighter than one
  }
}

// A picture drawn in two sessions, the second over part of the first:
// repeated, each paints again over the other, and the picture shows each
// session's pixels when it is read.
TEST_F(DrawingMemoTest, PictureDrawnInTwoSessionsKeepsTheirOrder) {
  ASSERT_TRUE(platform::CreateImage(kImage, 20, 2));
  const auto first = [] { Fill(kImage, 255, 255, 255, 0, 10); };
  const auto second = [] { Fill(kImage, 255, 0, 0, 5, 10); };
  first();
  second();
  first();
  second();
  EXPECT_EQ(platform::ImagePixel(kImage, 2, 0), 0xFFFFFF);
  EXPECT_EQ(platform::ImagePixel(kImage, 6, 0), 0xFF0000);

  first();
  EXPECT_EQ(platform::ImagePixel(kImage, 6, 0), 0xFFFFFF);  // read between the two sessions
  second();
  EXPECT_EQ(platform::ImagePixel(kImage, 6, 0), 0xFF0000);

  first();
  Fill(kImage, 0, 255, 0, 5, 5);  // another second session
  EXPECT_EQ(platform::ImagePixel(kImage, 2, 0), 0xFFFFFF);
  EXPECT_EQ(platform::ImagePixel(kImage, 6, 0), 0x00FF00);
  EXPECT_EQ(platform::ImagePixel(kImage, 12, 0), 0xFF0000);
}

// The system sketch is drawn in two parts, the loads above the system: a
// calculation that draws both again after the loads were redrawn paints
// neither.
TEST_F(DrawingMemoTest, SketchDrawnAgainAfterItsLoadsChangedPaintsNothing) {
  ASSERT_TRUE(platform::CreateImage(kImage, 20, 2));
  const auto system = [] { Fill(kImage, 255, 255, 255, 0, 10); };
  const auto loads = [](int green) { Fill(kImage, 255, green, 0, 10, 10); };
  system();
  loads(0);
  loads(255);
  const qint64 key = Key(kImage);
  system();
  loads(255);
  EXPECT_EQ(Key(kImage), key);
  EXPECT_EQ(platform::ImagePixel(kImage, 2, 0), 0xFFFFFF);
  EXPECT_EQ(platform::ImagePixel(kImage, 12, 0), 0xFFFF00);
}

// A session repeating an earlier one paints nothing while every painting
// since lay clear of it, and paints again once one was painted over it.
TEST_F(DrawingMemoTest, EarlierSessionWithOnlyPaintingsClearOfItSinceIsSkipped) {
  DrawLook(kImage, {});
  DrawLower(kImage, 0);
  DrawLower(kImage, 255);
  const qint64 key = Key(kImage);
  DrawLook(kImage, {});
  DrawLower(kImage, 255);
  EXPECT_EQ(Key(kImage), key);
  EXPECT_EQ(Picture(kImage), DirectlyPainted({[] { DrawCalls({}); }, [] { DrawLowerCalls(255); }}));
  DrawLower(kImage, 0);
  EXPECT_NE(Key(kImage), key);
  EXPECT_EQ(Picture(kImage), DirectlyPainted({[] { DrawCalls({}); }, [] { DrawLowerCalls(0); }}));
}

constexpr int kBandTop = 20;
constexpr int kBandBottom = 39;

void WhiteBand() {
  platform::SetDrawColor(255, 255, 255);
  platform::FillBox(0, kBandTop, kWidth, kBandBottom - kBandTop + 1);
}

void Red() { platform::SetDrawColor(255, 0, 0); }

// A painting that reaches into an earlier one's pixels, by one pixel or by
// the glyphs of a text or the width of a line, makes that one paint again.
// Each case sets pixels of the band: skipped, the band would keep them.
TEST_F(DrawingMemoTest, EarlierSessionPaintsAgainAfterAPaintingReachedIntoIt) {
  struct Case {
    const char* what;
    void (*calls)();
  };
  const Case cases[] = {
      {"box over its last row", [] { Red(), platform::FillBox(0, kBandBottom, kWidth, 5); }},
      {"box over its corner", [] { Red(), platform::FillBox(kWidth - 1, kBandBottom, 3, 3); }},
      {"pixel", [] { Red(), platform::DrawPixel(0, kBandTop); }},
      {"text whose descenders reach in",
       [] {
         Red();
         platform::SetDrawFont(platform::LoadFont(kFont, "Arial", 12));
         platform::DrawText(5, kBandTop - 16, "gjpqy");
       }},
      {"wide line beside it",
       [] {
         Red();
         platform::SetPen(PenStyle::Solid, 5);
         platform::DrawLine(0, kBandTop - 2, kWidth, 0);
       }},
      {"wide dashed line beside it",
       [] {
         Red();
         platform::SetPen(PenStyle::Dash, 5);
         platform::DrawLine(0, kBandTop - 2, kWidth, 0);
       }},
      {"line ending in it", [] { Red(), platform::DrawLineTo(30, 0, 30, kBandTop); }},
      {"picture", [] { platform::DrawImage(platform::GetImageHandle(kSource), 10, kBandTop - 3); }},
  };
  for (const Case& c : cases) {
    MakeImages();
    ASSERT_NE(DirectlyPainted({WhiteBand, c.calls}), DirectlyPainted({WhiteBand, c.calls, WhiteBand})) << c.what;
    Session(kImage, WhiteBand);
    Session(kImage, c.calls);
    const qint64 key = Key(kImage);
    Session(kImage, WhiteBand);
    EXPECT_NE(Key(kImage), key) << c.what;
    EXPECT_EQ(Picture(kImage), DirectlyPainted({WhiteBand, c.calls, WhiteBand})) << c.what;
  }
}

// A painter keeps the opaque background of its last text and fills the gaps
// of dashed lines with it; a new session's painter starts transparent. A
// read in between paints the steps so far and must not change that.
TEST_F(DrawingMemoTest, DashGapsFollowTheTextBackgroundOfTheirOwnSession) {
  const auto whiteIn = [](int row) {
    int white = 0;
    for (int x = 0; x < 40; ++x) white += platform::ImagePixel(kImage, x, row) == 0xFFFFFF;
    return white;
  };
  for (bool readBetween : {false, true}) {
    ASSERT_TRUE(platform::CreateImage(kImage, 40, 20));
    const platform::FontHandle font = platform::LoadFont(kFont, "Arial", 8);
    ASSERT_TRUE(platform::StartDrawingImage(kImage));
    platform::SetDrawColor(255, 0, 0);
    platform::SetDrawFont(font);
    platform::SetTextBackground(true);
    platform::DrawText(0, 0, "x");
    if (readBetween) {
      EXPECT_EQ(platform::ImagePixel(kImage, 0, 0), 0xFFFFFF);
    }
    platform::SetPen(PenStyle::Dash, 1);
    platform::DrawLine(0, 15, 40, 0);
    platform::StopDrawing();
    ASSERT_TRUE(platform::StartDrawingImage(kImage));
    platform::SetDrawColor(255, 0, 0);
    platform::SetPen(PenStyle::Dash, 1);
    platform::DrawLine(0, 17, 40, 0);
    platform::StopDrawing();
    EXPECT_GT(whiteIn(15), 5) << readBetween;
    EXPECT_EQ(whiteIn(17), 0) << readBetween;
  }
}

// Text is measured on the image before anything is painted on it.
TEST_F(DrawingMemoTest, TextMeasuresInASessionAsOutside) {
  struct Case {
    const char* face;
    double points;
    unsigned style;
    int depth;
  };
  const Case cases[] = {{"Arial", 8, platform::kPlain, 32},
                        {"Tahoma", 18, platform::kBold, 32},
                        {"Symbol", 12, platform::kPlain, 32},
                        {"Arial", 10, platform::kUnderline, 8}};
  const std::string text = "Wig mh 2,5";
  for (const Case& c : cases) {
    const platform::FontHandle font = platform::LoadFont(kFont, c.face, c.points, c.style);
    ASSERT_TRUE(platform::CreateImage(kImage, 10, 10, c.depth));
    const qint64 key = Key(kImage);
    ASSERT_TRUE(platform::StartDrawingImage(kImage));
    platform::SetDrawFont(font);
    EXPECT_EQ(platform::TextWidth(text), platform::TextWidthIn(font, text)) << c.face;
    EXPECT_EQ(platform::TextHeight(text), platform::TextHeightIn(font, text)) << c.face;
    platform::StopDrawing();
    EXPECT_EQ(Key(kImage), key) << c.face;
  }
}

}  // namespace
