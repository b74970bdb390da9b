#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "platform/drawing_session.h"
#include "platform/drawing_steps.h"
#include "platform/fonts.h"
#include "platform/page_ink.h"
#include "platform/qt_bridge.h"

// A printer page leaves an opaque text's white box out where it would cover
// only paper: the page must come out as if every box had been painted.
namespace {

using platform::DrawingStep;
using platform::FillStep;
using platform::LineEnd;
using platform::LineStep;
using platform::TextStep;

constexpr int kFont = 946;
constexpr int kWidth = 900;
constexpr int kHeight = 500;
// A printer page's resolution; the margin kept about ink follows it.
constexpr double kDotsPerMeter = 600 / 0.0254;

QImage BlankPage() {
  QImage page(kWidth, kHeight, QImage::Format_RGB32);
  page.setDotsPerMeterX(int(kDotsPerMeter));
  page.setDotsPerMeterY(int(kDotsPerMeter));
  page.fill(Qt::white);
  return page;
}

QFont ProgramFont(const char* face, double points, unsigned style = platform::kPlain) {
  return platform::QtFontOfHandle(platform::LoadFont(kFont, face, points, style));
}

TextStep Opaque(QPoint topLeft, const std::string& text, const QFont& font, bool symbol = false) {
  return TextStep{topLeft, text, font, symbol, Qt::black, true};
}

// The steps painted one by one with every box, and through the page's ink;
// whether the last step, an opaque text, was drawn without its box.
struct Painted {
  QImage everyBox = BlankPage();
  QImage throughInk = BlankPage();
  bool lastBoxLeftOut = false;
};

Painted PaintBoth(const std::vector<DrawingStep>& steps) {
  Painted painted;
  QPainter direct(&painted.everyBox);
  QPainter page(&painted.throughInk);
  platform::PreparePainter(direct);
  platform::PreparePainter(page);
  platform::PageInk ink;
  for (const DrawingStep& step : steps) {
    if (const auto* text = std::get_if<TextStep>(&step))
      painted.lastBoxLeftOut = text->opaque && !ink.BoxMayHideInk(*text, painted.throughInk);
    platform::PaintStep(direct, step);
    ink.Paint(page, step);
  }
  return painted;
}

LineStep Line(QPoint from, QPoint to) { return LineStep{from, to, LineEnd::LastIn, Qt::black}; }

// Ink at every distance from a text's cell, on each side, under texts with
// accents, descenders, overhangs and Greek letters: wherever the box is left
// out the page is the same as with it, and it is left out where the ink is
// far.
TEST(PageInk, PageComesOutAsWithEveryBox) {
  struct Face {
    const char* name;
    unsigned style;
    const char* text;
    bool symbol;
  };
  const Face faces[] = {{"Tahoma", platform::kPlain, "Wgjy Übel", false},
                        {"Arial", platform::kBold | platform::kUnderline, "fj Ä_", false},
                        {"Symbol", platform::kPlain, "yz t", true}};
  const QPoint at(300, 200);
  for (const Face& face : faces) {
    const QFont font = ProgramFont(face.name, 40, face.style);
    const TextStep text = Opaque(at, face.text, font, face.symbol);
    QImage page = BlankPage();
    const QFontMetrics metrics(font, &page);
    const QRect cell(at, QSize(metrics.horizontalAdvance(platform::ShownText(face.text, face.symbol)), metrics.height()));
    for (int distance : {0, 1, 3, 6, 9, 14, 25, 60}) {
      const int left = cell.left() - distance, right = cell.right() + distance;
      const int top = cell.top() - distance, bottom = cell.bottom() + distance;
      const LineStep sides[] = {Line({left, 0}, {left, kHeight - 1}), Line({right, 0}, {right, kHeight - 1}),
                                Line({0, top}, {kWidth - 1, top}), Line({0, bottom}, {kWidth - 1, bottom})};
      for (const LineStep& side : sides) {
        const Painted painted = PaintBoth({side, text});
        EXPECT_EQ(painted.throughInk, painted.everyBox) << face.name << " " << distance;
        // Within a pixel of 72 per inch of ink, a reader's pixel would hold both.
        if (distance <= 9) {
          EXPECT_FALSE(painted.lastBoxLeftOut) << face.name << " " << distance;
        }
        if (distance == 60) {
          EXPECT_TRUE(painted.lastBoxLeftOut) << face.name;
        }
      }
    }
  }
}

// Another text's letters and underline are ink, its white box is not; a
// fill is ink even far inside, and what a box hides stays hidden.
TEST(PageInk, LettersAndFillsAreInkBoxesAreNot) {
  const QFont font = ProgramFont("Tahoma", 40);
  const TextStep text = Opaque({300, 200}, "Probe", font);
  // Larger texts above, their cells reaching into this one's: "nun" sets no
  // pixel below its baseline, "gjy" does, and underlined "nun" has its line
  // there.
  const QFont large = ProgramFont("Tahoma", 80);
  const QFont underlined = ProgramFont("Tahoma", 80, platform::kUnderline);
  QImage page = BlankPage();
  const QFontMetrics metrics(large, &page);
  const QPoint above(300, 205 - metrics.height());
  const int baselineToTop = 200 - (above.y() + metrics.ascent());
  ASSERT_GT(baselineToTop, 600 / 72 + 2);  // the letters stay out of the margin
  ASSERT_GT(metrics.underlinePos() + metrics.lineWidth(), baselineToTop - 600 / 72);  // the line does not
  struct Case {
    const char* what;
    DrawingStep before;
    bool leftOut;
  };
  const Case cases[] = {
      {"ink far away", FillStep{QRect(0, 0, 1, 1), Qt::black}, true},
      {"fill under the text", FillStep{QRect(250, 180, 400, 120), Qt::black}, false},
      {"letters above reach down", Opaque(above, "gjy", large), false},
      {"letters above stay high, their box reaches down", Opaque(above, "nun", large), true},
      {"underline above", Opaque(above, "nun", underlined), false},
  };
  for (const Case& c : cases) {
    const Painted painted = PaintBoth({c.before, text});
    EXPECT_EQ(painted.throughInk, painted.everyBox) << c.what;
    EXPECT_EQ(painted.lastBoxLeftOut, c.leftOut) << c.what;
  }
  // The box drawn over the fill: white about the letters.
  const Painted over = PaintBoth({cases[1].before, text});
  EXPECT_EQ(over.throughInk.pixel(302, 202), qRgb(255, 255, 255));
}

}  // namespace
