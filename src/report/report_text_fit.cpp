#include "report/report_text_fit.h"

#include <sstream>

#include "report/page_frame.h"
#include "report/report_drawing.h"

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
