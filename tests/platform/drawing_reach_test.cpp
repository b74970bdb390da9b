#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <string>

#include "platform/drawing_steps.h"
#include "platform/fonts.h"
#include "platform/qt_bridge.h"

// A step's reach holds every pixel it sets: the drawing memo skips a
// session only while no later painting reached into an earlier one's.
namespace {

using platform::DrawingStep;
using platform::LineEnd;
using platform::LineStep;
using platform::PenStyle;
using platform::TextStep;

constexpr int kFont = 945;

// The rectangle of the pixels the step sets on a black picture.
QRect InkOf(QImage& picture, const DrawingStep& step) {
  picture.fill(Qt::black);
  {
    QPainter painter(&picture);
    platform::PreparePainter(painter);
    platform::PaintStep(painter, step);
  }
  QRect ink;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if ((picture.pixel(x, y) & 0xFFFFFFu) != 0) ink |= QRect(x, y, 1, 1);
  return ink;
}

QFont ProgramFont(const char* face, double points, unsigned style = platform::kPlain) {
  return platform::QtFontOfHandle(platform::LoadFont(kFont, face, points, style));
}

QFont Italic(QFont font) {
  font.setItalic(true);
  return font;
}

QFont Family(const char* family, double points, bool italic) {
  QFont font = ProgramFont("Arial", points);
  font.setFamily(family);
  font.setItalic(italic);
  return font;
}

// Each font draws texts with overhanging, accented, descending and wide
// characters, in a transparent and an opaque cell; the reach holds them and
// stays within a few lines of the cell, so that it says something.
TEST(DrawingReach, TextStaysWithinItsReach) {
  struct Case {
    const char* what;
    QFont font;
    bool symbol = false;
  };
  const Case cases[] = {
      {"Arial 8", ProgramFont("Arial", 8)},
      {"Arial 12 bold", ProgramFont("Arial", 12, platform::kBold)},
      {"Arial 10 underlined", ProgramFont("Arial", 10, platform::kUnderline)},
      {"Tahoma 18 bold", ProgramFont("Tahoma", 18, platform::kBold)},
      {"Arial 14 italic", Italic(ProgramFont("Arial", 14))},
      {"Arial 16 bold italic", Italic(ProgramFont("Arial", 16, platform::kBold))},
      {"serif italic", Family("Liberation Serif", 20, true)},
      {"DejaVu Sans", Family("DejaVu Sans", 14, false)},
      {"Symbol 12", ProgramFont("Symbol", 12), true},
  };
  const std::string texts[] = {"fjÄÉÅgyQ|_()", "Wig mh 2,5 kN/m²", "ÇĄąŞ ƒ §¶ µ ÿ", "hymgst Ww", "W"};
  QImage picture(400, 160, QImage::Format_RGB32);
  for (const Case& c : cases) {
    for (const std::string& text : texts) {
      for (bool opaque : {false, true}) {
        const TextStep step{QPoint(120, 60), text, c.font, c.symbol, QColor(Qt::white), opaque};
        const QRect reach = platform::Reach(step, picture);
        const QRect ink = InkOf(picture, step);
        ASSERT_FALSE(ink.isEmpty()) << c.what << " " << text;
        EXPECT_TRUE(reach.contains(ink)) << c.what << " " << text << " ink " << ink.top() << ".." << ink.bottom()
                                         << " reach " << reach.top() << ".." << reach.bottom() << " left "
                                         << ink.left() << " " << reach.left();
        const int line = QFontMetrics(c.font, &picture).height();
        // Tahoma's glyph box, tall for its stacked accents, takes an eighth
        // of a line more than two.
        EXPECT_LE(reach.height(), 2 * line + line / 8) << c.what << " " << text;
        EXPECT_GE(reach.left(), 120 - 2 * line) << c.what << " " << text;
      }
    }
  }
  platform::FreeFont(kFont);
}

// A character the font lacks comes from another font, whose glyphs the reach
// cannot bound.
TEST(DrawingReach, TextWithACharacterTheFontLacksReachesEverywhere) {
  QImage picture(10, 10, QImage::Format_RGB32);
  const TextStep step{QPoint(5, 5), "Ab \xE6\xBC\xA2", ProgramFont("Arial", 8), false, QColor(Qt::white), false};
  EXPECT_EQ(platform::Reach(step, picture), platform::kEverywhere);
  platform::FreeFont(kFont);
}

// Lines in every direction, thin and wide, solid and dashed, with either end.
TEST(DrawingReach, LinesStayWithinTheirReach) {
  const QPoint ends[][2] = {{{20, 30}, {80, 30}}, {{80, 30}, {20, 30}}, {{50, 10}, {50, 70}},
                            {{50, 70}, {50, 10}}, {{20, 10}, {80, 70}}, {{80, 25}, {20, 40}}};
  QImage picture(100, 80, QImage::Format_RGB32);
  for (const auto& end : ends) {
    for (int width : {1, 2, 3, 6}) {
      for (PenStyle style : {PenStyle::Solid, PenStyle::Dash}) {
        for (LineEnd last : {LineEnd::LastOut, LineEnd::LastIn}) {
          const LineStep step{end[0], end[1], last, QColor(Qt::red), style, width, style == PenStyle::Dash};
          const QRect ink = InkOf(picture, step);
          EXPECT_TRUE(platform::Reach(step, picture).contains(ink))
              << end[0].x() << "," << end[0].y() << " to " << end[1].x() << "," << end[1].y() << " width " << width;
        }
      }
    }
  }
}

}  // namespace
