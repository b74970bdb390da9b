#include "support/page_audit.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cctype>
#include <map>
#include <tuple>

#include "platform/drawing.h"
#include "platform/fonts.h"
#include "platform/qt_bridge.h"

namespace test_support {
namespace {

using platform::RecordedPage;
using platform::RecordedText;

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

void AddLettersThatMeet(const RecordedPage& page, const std::string& where, std::vector<std::string>& faults) {
  std::vector<std::vector<LetterBox>> letters;
  std::vector<LetterBox> around;
  for (const RecordedText& text : page.texts) {
    letters.push_back(LettersOf(text));
    around.push_back(Around(letters.back()));
  }
  for (std::size_t a = 0; a < letters.size(); ++a)
    for (std::size_t b = a + 1; b < letters.size(); ++b) {
      if (letters[a].empty() || letters[b].empty() || !Meet(around[a], around[b])) continue;
      const bool meet = std::any_of(letters[a].begin(), letters[a].end(), [&](const LetterBox& x) {
        return std::any_of(letters[b].begin(), letters[b].end(), [&](const LetterBox& y) { return Meet(x, y); });
      });
      if (meet) faults.push_back(where + "the letters of " + Where(page.texts[a]) + " meet those of " + Where(page.texts[b]));
    }
}

// The right end of the page's frame: where its header rule ends, 19.3 cm
// across the 21 cm sheet that the printable area stands for. A page that
// carries the header is held to its rule as drawn; one without it (a part
// of the report drawn alone), whose topmost line may be a table's, to that
// place on the sheet.
int FrameRightEnd(const platform::Recording& drawn, const RecordedPage& page) {
  constexpr double kRuleEnd = 19.3, kSheetWidth = 21.0;
  constexpr double kHeaderBottom = 2.0, kSheetHeight = 29.7;  // the rule lies at 1.7 cm
  const platform::RecordedLine* header = HeaderRule(page);
  if (header && header->y1 < kHeaderBottom / kSheetHeight * drawn.height) return std::max(header->x1, header->x2);
  return int(std::lround(kRuleEnd / kSheetWidth * drawn.width));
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
    AddLettersThatMeet(drawn.pages[p], "page " + std::to_string(p + 1) + ": ", faults);
  return faults;
}

std::vector<std::string> PageFaults(const platform::Recording& drawn) {
  std::vector<std::string> faults = LettersThatMeet(drawn);
  for (std::size_t p = 0; p < drawn.pages.size(); ++p) {
    const int rightEnd = FrameRightEnd(drawn, drawn.pages[p]);
    for (const RecordedText& text : drawn.pages[p].texts)
      if (text.x + text.width > rightEnd)
        faults.push_back("page " + std::to_string(p + 1) + ": " + Where(text) + " ends at " +
                         std::to_string(text.x + text.width) + " px, past the frame's right end at " +
                         std::to_string(rightEnd) + " px");
  }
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
