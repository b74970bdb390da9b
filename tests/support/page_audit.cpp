#include "support/page_audit.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cctype>
#include <limits>
#include <map>
#include <tuple>

#include "platform/drawing.h"
#include "platform/fonts.h"
#include "platform/qt_bridge.h"
#include "report/page_room.h"
#include "support/pdf_tools.h"

namespace test_support {
namespace {

using platform::RecordedPage;
using platform::RecordedText;

constexpr double kSheetWidth = 21.0;  // cm, the recording's width

struct LetterBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // left <= x < right, top <= y < bottom
};

bool Meet(const LetterBox& a, const LetterBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The font a text was recorded in, loaded once for the audit under a number
// of its own: the recording keeps the face asked for, the pixel height and
// the style, which is all a font is made of.
platform::FontHandle FontOf(const RecordedText& text) {
  constexpr int kAuditFonts = 9'900'000;
  using Key = std::tuple<std::string, int, bool>;
  static std::map<Key, platform::FontHandle> loaded;
  platform::FontHandle& handle = loaded[Key{text.face, text.pixelHeight, text.bold}];
  if (!platform::FontHandleValid(handle))
    handle = platform::LoadFont(kAuditFonts, text.face, text.pixelHeight * 72.0 / 96.0,
                                text.bold ? platform::kBold : platform::kPlain, true);
  return handle;
}

// The boxes of the text's letters on the page, one for each character that
// sets pixels, at the advance of the characters before it.
std::vector<LetterBox> LettersOf(const RecordedText& text) {
  const platform::FontHandle font = FontOf(text);
  const QFont qfont = platform::QtFontOfHandle(font);
  const QFontMetrics metrics(qfont);
  const QString shown = platform::ToQt(platform::IsSymbolFontHandle(font) ? platform::SymbolToGreek(text.text) : text.text);
  std::vector<LetterBox> letters;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (shown[i].isSpace() || shown[i].isLowSurrogate()) continue;
    const qsizetype length = shown[i].isHighSurrogate() ? 2 : 1;
    const QRect ink = metrics.tightBoundingRect(shown.mid(i, length));
    if (ink.isEmpty()) continue;
    const int x = text.x + metrics.horizontalAdvance(shown.left(i));
    const int baseline = text.y + metrics.ascent();
    letters.push_back({x + ink.left(), baseline + ink.top(), x + ink.right() + 1, baseline + ink.bottom() + 1});
  }
  return letters;
}

LetterBox Around(const std::vector<LetterBox>& letters) {
  if (letters.empty()) return {};
  LetterBox all = letters.front();
  for (const LetterBox& b : letters) {
    all.left = std::min(all.left, b.left);
    all.top = std::min(all.top, b.top);
    all.right = std::max(all.right, b.right);
    all.bottom = std::max(all.bottom, b.bottom);
  }
  return all;
}

std::string Where(const RecordedText& text) {
  return "\"" + text.text + "\" at (" + std::to_string(text.x) + ", " + std::to_string(text.y) + ")";
}

// Each text's letters, and the box around them, measured once for a page.
struct PageLetters {
  std::vector<std::vector<LetterBox>> letters;
  std::vector<LetterBox> around;
};

PageLetters LettersOfPage(const RecordedPage& page) {
  PageLetters all;
  for (const RecordedText& text : page.texts) {
    all.letters.push_back(LettersOf(text));
    all.around.push_back(Around(all.letters.back()));
  }
  return all;
}

void AddLettersThatMeet(const RecordedPage& page, const PageLetters& all, const std::string& where,
                        std::vector<std::string>& faults) {
  const auto& letters = all.letters;
  const auto& around = all.around;
  for (std::size_t a = 0; a < letters.size(); ++a)
    for (std::size_t b = a + 1; b < letters.size(); ++b) {
      if (letters[a].empty() || letters[b].empty() || !Meet(around[a], around[b])) continue;
      const bool meet = std::any_of(letters[a].begin(), letters[a].end(), [&](const LetterBox& x) {
        return std::any_of(letters[b].begin(), letters[b].end(), [&](const LetterBox& y) { return Meet(x, y); });
      });
      if (meet) faults.push_back(where + "the letters of " + Where(page.texts[a]) + " meet those of " + Where(page.texts[b]));
    }
}

// The right end of the page's frame in px: where the report's header rule
// ends across the 21 cm sheet that the recording's width stands for, on a
// page with the header and on one without it (a part of the report drawn
// alone) alike.
int FrameRightEnd(const platform::Recording& drawn) {
  return int(std::lround(kFrameRight / kSheetWidth * drawn.width));
}

// A page whose header rule ends elsewhere than the frame: the report and
// its pages would disagree on where the frame ends.
void AddHeaderRuleAway(const platform::Recording& drawn, const RecordedPage& page, const std::string& where,
                       std::vector<std::string>& faults) {
  constexpr double kHeaderBottom = 2.0, kSheetHeight = 29.7;  // the rule lies at 1.7 cm
  const platform::RecordedLine* header = HeaderRule(page);
  if (!header || header->y1 >= kHeaderBottom / kSheetHeight * drawn.height) return;
  const int end = std::max(header->x1, header->x2);
  if (std::abs(end - FrameRightEnd(drawn)) > 1)
    faults.push_back(where + "the header rule ends at " + std::to_string(end) + " px, the frame at " +
                     std::to_string(FrameRightEnd(drawn)) + " px");
}

bool AnyLetterMeets(const std::vector<LetterBox>& letters, const LetterBox& box) {
  return std::any_of(letters.begin(), letters.end(), [&](const LetterBox& x) { return Meet(x, box); });
}

// A text drawn on an opaque cell paints white over what was drawn there
// before: the letters of an earlier text under a later text's cell do not
// show on paper. The same text drawn again in its place hides nothing.
void AddCellsOverLetters(const RecordedPage& page, const PageLetters& all, const std::string& where,
                         std::vector<std::string>& faults) {
  for (std::size_t later = 0; later < page.texts.size(); ++later) {
    const RecordedText& cellText = page.texts[later];
    if (!cellText.opaque) continue;
    const LetterBox cell{cellText.x, cellText.y, cellText.x + cellText.width, cellText.y + cellText.height};
    for (std::size_t earlier = 0; earlier < page.texts.size(); ++earlier) {
      const RecordedText& under = page.texts[earlier];
      if (under.order >= cellText.order || all.letters[earlier].empty() || !Meet(all.around[earlier], cell)) continue;
      if (under.text == cellText.text && under.x == cellText.x && under.y == cellText.y &&
          under.pixelHeight == cellText.pixelHeight && under.face == cellText.face)
        continue;
      if (AnyLetterMeets(all.letters[earlier], cell))
        faults.push_back(where + "the cell of " + Where(cellText) + " covers letters of " + Where(under) +
                         ", drawn before it");
    }
  }
}

// Two texts of one size stand on one line where the bands of their letters
// share at least half the height of the lower band. Indices and exponents,
// in fonts of 0.65 of the Normal one and smaller (under 0.24 cm where the
// smallest line font, Small, is 0.27 cm), belong to the formula they stand
// in, which keeps its own clearances; only their letters are held apart.
bool OnOneLine(const platform::Recording& drawn, const RecordedText& a, const LetterBox& aroundA,
               const RecordedText& b, const LetterBox& aroundB) {
  constexpr double kLeastLineFontHeight = 0.24;  // cm
  if (a.pixelHeight != b.pixelHeight || a.pixelHeight < kLeastLineFontHeight / kSheetWidth * drawn.width) return false;
  const int shared = std::min(aroundA.bottom, aroundB.bottom) - std::max(aroundA.top, aroundB.top);
  const int lower = std::min(aroundA.bottom - aroundA.top, aroundB.bottom - aroundB.top);
  return 2 * shared >= lower;
}

// The least room between the letters of two texts on one line, px; 0 where
// they meet.
int RoomBetween(const std::vector<LetterBox>& a, const std::vector<LetterBox>& b) {
  int room = std::numeric_limits<int>::max();
  for (const LetterBox& x : a)
    for (const LetterBox& y : b) {
      if (x.top >= y.bottom || y.top >= x.bottom) continue;
      room = std::min(room, std::max({0, y.left - x.right, x.left - y.right}));
    }
  return room;
}

// Every two texts on one line keep the page's least gap between their
// letters (a pixel given for rounding); letters that meet are reported as
// such.
void AddTextsTooNear(const platform::Recording& drawn, const RecordedPage& page, const PageLetters& all,
                     const std::string& where, std::vector<std::string>& faults) {
  const double gap = kTextGap / kSheetWidth * drawn.width;
  for (std::size_t a = 0; a < page.texts.size(); ++a)
    for (std::size_t b = a + 1; b < page.texts.size(); ++b) {
      if (all.letters[a].empty() || all.letters[b].empty()) continue;
      if (!OnOneLine(drawn, page.texts[a], all.around[a], page.texts[b], all.around[b])) continue;
      const LetterBox& x = all.around[a];
      const LetterBox& y = all.around[b];
      if (y.left - x.right >= gap || x.left - y.right >= gap) continue;
      const int room = RoomBetween(all.letters[a], all.letters[b]);
      if (room > 0 && room + 1 < gap)
        faults.push_back(where + Where(page.texts[a]) + " and " + Where(page.texts[b]) + " stand " +
                         std::to_string(room) + " px apart on one line, nearer than the least gap of " +
                         std::to_string(int(std::lround(gap))) + " px");
    }
}

}  // namespace

const platform::RecordedLine* HeaderRule(const RecordedPage& page) {
  const platform::RecordedLine* top = nullptr;
  for (const platform::RecordedLine& line : page.lines)
    if (line.y1 == line.y2 && (!top || line.y1 < top->y1)) top = &line;
  return top;
}

std::vector<std::string> TextsPastHeaderRule(const platform::Recording& drawn) {
  std::vector<std::string> faults;
  for (std::size_t p = 0; p < drawn.pages.size(); ++p) {
    const RecordedPage& page = drawn.pages[p];
    const std::string where = "page " + std::to_string(p + 1) + ": ";
    const platform::RecordedLine* header = HeaderRule(page);
    if (!header) {
      faults.push_back(where + "no header rule");
      continue;
    }
    const int rightEnd = std::max(header->x1, header->x2);
    for (const RecordedText& text : page.texts)
      if (text.x + text.width > rightEnd)
        faults.push_back(where + "\"" + text.text + "\" (" + std::to_string(text.x) + ".." +
                         std::to_string(text.x + text.width) + " px) runs " +
                         std::to_string(text.x + text.width - rightEnd) + " px past the header rule's end at " +
                         std::to_string(rightEnd) + " px");
  }
  return faults;
}

std::vector<std::string> LettersThatMeet(const platform::Recording& drawn) {
  std::vector<std::string> faults;
  for (std::size_t p = 0; p < drawn.pages.size(); ++p)
    AddLettersThatMeet(drawn.pages[p], LettersOfPage(drawn.pages[p]), "page " + std::to_string(p + 1) + ": ", faults);
  return faults;
}

std::vector<std::string> PageFaults(const platform::Recording& drawn) {
  std::vector<std::string> faults;
  const int rightEnd = FrameRightEnd(drawn);
  for (std::size_t p = 0; p < drawn.pages.size(); ++p) {
    const RecordedPage& page = drawn.pages[p];
    const std::string where = "page " + std::to_string(p + 1) + ": ";
    const PageLetters all = LettersOfPage(page);
    AddLettersThatMeet(page, all, where, faults);
    AddCellsOverLetters(page, all, where, faults);
    AddTextsTooNear(drawn, page, all, where, faults);
    AddHeaderRuleAway(drawn, page, where, faults);
    for (const RecordedText& text : page.texts)
      if (text.x + text.width > rightEnd)
        faults.push_back(where + Where(text) + " ends at " + std::to_string(text.x + text.width) +
                         " px, past the frame's right end at " + std::to_string(rightEnd) + " px");
  }
  return faults;
}

std::vector<std::string> PdfTextsPastTheFrame(const std::string& pdf) {
  // The report's 21 cm stand for the printable width of the A4 page that
  // the PDF printer prints on, inside the margins Qt leaves.
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  const QRectF printable = printer.pageRect(QPrinter::Point);
  // The printer places each text at its nearest dot (600 dpi): half a dot's
  // breadth past the frame is the frame's own place rounded.
  constexpr double kHalfDot = 72.0 / 600 / 2;
  const double rightEnd = printable.left() + kFrameRight / kSheetWidth * printable.width() + kHalfDot;
  std::vector<std::string> faults;
  for (const PdfLine& line : PdfLines(pdf))
    for (const PdfWord& word : line.words)
      if (word.xMax > rightEnd)
        faults.push_back("page " + std::to_string(line.page) + ": \"" + word.text + "\" ends at " +
                         std::to_string(word.xMax) + " pt, past the frame's right end at " + std::to_string(rightEnd) +
                         " pt");
  return faults;
}

void AuditEveryRecordedJob() {
  platform::SetRecordedJobCheck([](const platform::Recording& drawn) {
    const std::vector<std::string> faults = PageFaults(drawn);
    std::string all;
    for (const std::string& fault : faults) all += fault + "\n";
    if (!faults.empty()) ADD_FAILURE() << "A printed page breaks the page's frame:\n" << all;
  });
}

}  // namespace test_support
