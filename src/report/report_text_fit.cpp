#include "report/report_text_fit.h"

#include <cstddef>
#include <sstream>

#include "platform/graphemes.h"
#include "report/page_frame.h"
#include "report/report_drawing.h"

namespace {

constexpr char kEllipsis[] = "\u2026";

}  // namespace

std::vector<std::string> LinesWithinRule(platform::FontHandle font, double x, const std::string& text) {
  const double room = HeaderRuleEnd() - x;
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

std::vector<NoteLine> NoteLinesWithinRule(platform::FontHandle font, double firstX, double nextX,
                                          const std::vector<std::string>& rows) {
  std::vector<NoteLine> lines;
  std::string carried;  // words of the rows above that begin the next one
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const double x = r == 0 ? firstX : nextX;
    const std::string row = carried.empty() ? rows[r] : carried + " " + rows[r];
    carried.clear();
    const double width = ReportTextWidth(font, row);
    if (x + width <= HeaderRuleEnd() || kNoteLeftEdge + width <= HeaderRuleEnd()) {
      lines.push_back({WithinHeaderRule(x, width), row});
      continue;
    }
    const std::vector<std::string> fitted = LinesWithinRule(font, x, row);
    lines.push_back({x, fitted.front()});
    for (std::size_t i = 1; i < fitted.size(); ++i) carried += (carried.empty() ? "" : " ") + fitted[i];
  }
  if (!carried.empty())
    for (const std::string& line : LinesWithinRule(font, nextX, carried)) lines.push_back({nextX, line});
  return lines;
}

std::string WithNameWithin(platform::FontHandle font, const std::string& lead, const std::string& name, double width) {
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
