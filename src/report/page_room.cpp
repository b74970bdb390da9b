#include "report/page_room.h"

#include <algorithm>
#include <cstddef>
#include <sstream>

#include "platform/graphemes.h"
#include "report/report_drawing.h"

namespace {

constexpr char kEllipsis[] = "\u2026";
// A text moved left to end at a limit ends there, whatever the last bit of
// its x.
constexpr double kRounding = 1e-9;

// Where the next text on a line may begin at the furthest left after a
// text at x, `width` cm wide.
double StartAfter(double x, double width) { return x + width + kTextGap; }

}  // namespace

double EndBefore(double nextX) { return nextX - kPlacingGap; }

double PlaceText(double x, double width, double before, double end) {
  const double placed = std::max(before + kPlacingGap, std::min(x, end - width));
  if (placed + width <= end + kRounding) return placed;
  // A room too narrow for the placing gap: the text comes as near the one
  // before it as the least gap before it passes `end`.
  return std::max(before + kTextGap, end - width);
}

bool Fits(double x, double width, double before, double end) {
  return x >= before + kPlacingGap - kRounding && x + width <= end + kRounding;
}

double WithinFrame(double x, double width) { return std::min(x, kFrameRight - width); }

PlacedRow PlaceRow(const std::vector<RowText>& texts, double before, double end) {
  PlacedRow row;
  double nextStart = before + kTextGap;  // the furthest left the next text may start
  for (const RowText& text : texts) {
    row.x.push_back(std::max(text.x, nextStart));
    nextStart = StartAfter(row.x.back(), text.width);
  }
  double limit = end;  // where the text being placed may end at the furthest right
  for (std::size_t i = texts.size(); i-- > 0;) {
    row.x[i] = std::min(row.x[i], limit - texts[i].width);
    limit = row.x[i] - kTextGap;
  }
  row.fits = texts.empty() || row.x.front() >= before + kTextGap;
  if (row.fits) return row;
  // Too long for its room: no text comes nearer the one before it than
  // kTextGap, and the row ends where it must.
  nextStart = before + kTextGap;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    row.x[i] = std::max(row.x[i], nextStart);
    nextStart = StartAfter(row.x[i], texts[i].width);
  }
  return row;
}

PlacedLine PlaceLine(double x, double before, double end, const std::string& own, const NumberWriting& writing,
                     const std::function<double(const std::string&)>& width) {
  double lineWidth = width(own);
  PlacedLine line{PlaceText(x, lineWidth, before, end), own};
  if (Fits(line.x, lineWidth, before, end)) return line;
  for (const std::string& shorter : ShorterTexts(writing)) {
    lineWidth = width(shorter);
    line = {PlaceText(x, lineWidth, before, end), shorter};
    if (Fits(line.x, lineWidth, before, end)) return line;
  }
  return line;
}

std::vector<std::string> LinesWithinFrame(platform::FontHandle font, double x, const std::string& text) {
  const double room = kFrameRight - x + kRounding;
  if (ReportTextWidth(font, text) <= room) return {text};
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word;
  std::string line;
  while (words >> word) {
    const std::string longer = line.empty() ? word : line + " " + word;
    if (line.empty() || ReportTextWidth(font, longer) <= room) {
      line = longer;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<NoteLine> NoteLines(platform::FontHandle font, double firstX, double nextX,
                                const std::vector<std::string>& rows) {
  // The note moves left as one, by the most that a row which can keep its
  // line needs; a row that cannot even so breaks instead.
  const double allowed = std::max(0.0, firstX - kTextLeft);
  double shift = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const double need = (r == 0 ? firstX : nextX) + ReportTextWidth(font, rows[r]) - kFrameRight;
    if (need <= allowed) shift = std::max(shift, need);
  }
  firstX -= shift;
  nextX -= shift;
  std::vector<NoteLine> lines;
  std::string carried;  // words of the rows above that begin the next one
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const double x = r == 0 ? firstX : nextX;
    const std::string row = carried.empty() ? rows[r] : carried + " " + rows[r];
    carried.clear();
    const std::vector<std::string> fitted = LinesWithinFrame(font, x, row);
    lines.push_back({x, fitted.front()});
    for (std::size_t i = 1; i < fitted.size(); ++i) carried += (carried.empty() ? "" : " ") + fitted[i];
  }
  if (!carried.empty())
    for (const std::string& line : LinesWithinFrame(font, nextX, carried)) lines.push_back({nextX, line});
  return lines;
}

std::string NameWithin(platform::FontHandle font, const std::string& lead, const std::string& name, double width) {
  if (ReportTextWidth(font, lead + name) <= width) return lead + name;
  const std::vector<std::string> characters = platform::Graphemes(name);
  if (characters.empty()) return lead + name;
  // `kept` characters of the name, the one more at its start.
  const auto shortened = [&](std::size_t kept) {
    const std::size_t back = kept / 2;
    std::string text = lead;
    for (std::size_t i = 0; i < kept - back; ++i) text += characters[i];
    text += kEllipsis;
    for (std::size_t i = characters.size() - back; i < characters.size(); ++i) text += characters[i];
    return text;
  };
  // Each character kept widens the text: the most that fit, found by
  // halving, fewer than the whole name, which does not fit.
  std::size_t fits = 0;
  std::size_t tooMany = characters.size();
  while (tooMany - fits > 1) {
    const std::size_t kept = (fits + tooMany) / 2;
    if (ReportTextWidth(font, shortened(kept)) <= width)
      fits = kept;
    else
      tooMany = kept;
  }
  return shortened(fits);
}
