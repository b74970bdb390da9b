#include "report/line_room.h"

#include <algorithm>
#include <vector>

PlacedLine PlaceLine(double x, const std::function<double()>& leftmost, double end, const std::string& own,
                     const NumberWriting& writing, const std::function<double(const std::string&)>& width) {
  double lineWidth = width(own);
  if (x + lineWidth <= end) return {x, own};
  const double from = leftmost();
  const auto placed = [&](const std::string& number) {
    return PlacedLine{std::max(from, std::min(x, end - lineWidth)), number};
  };
  PlacedLine line = placed(own);
  if (line.x + lineWidth <= end) return line;
  for (const std::string& shorter : ShorterTexts(writing)) {
    lineWidth = width(shorter);
    line = placed(shorter);
    if (line.x + lineWidth <= end) return line;
  }
  return line;
}
