// Cross boards in the longitudinal strip: a cross layer cut along the span
// shows as a row of cut boards whose gaps follow the layer's share.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/text.h"
#include "section/model/cross_section_model.h"
#include "section/model/editor_form_numbers.h"
#include "section/picture/cross_section_drawing.h"
#include "section/picture/cross_section_picture.h"

namespace {

std::int32_t ToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Draws the chain marks of the chains that are on.
struct PatternChains {
  const DetailedPictureFrame& frame;
  ChainFlags flags;

  void Mark(double x) const {
    if (flags.upper) DrawChainMark(frame, ChainSide::Upper, x);
    if (flags.lower) DrawChainMark(frame, ChainSide::Lower, x);
  }
  void Figure(double centre, double value) const {
    if (flags.upper) DrawChainFigure(frame, ChainSide::Upper, centre, value);
    if (flags.lower) DrawChainFigure(frame, ChainSide::Lower, centre, value);
  }
  void Line(double x1, double length) const {
    if (flags.upper) DrawChainLine(frame, ChainSide::Upper, x1, length);
    if (flags.lower) DrawChainLine(frame, ChainSide::Lower, x1, length);
  }
};

}  // namespace

// A share of 5 % or less leaves the row's gap as the last drawing left it.
float ComputeCrossBoardGaps(const SectionPictureInput& form) {
  CrossSectionModelRecord& m = CrossSectionModel;
  m.CrossLayerShare[0] = WholeOf(form.BottomShare);
  m.CrossLayerShare[kTopBlockRow] = WholeOf(form.TopShare);
  double strip = 300;
  for (int row = 0; row <= kTopBlockRow; ++row) {
    const std::int64_t share = m.CrossLayerShare[row];
    if (share <= 5) continue;
    const std::int64_t board = m.CrossBoardWidth[row];
    m.DrawValueA[row] = ToInt32((100 - share) * board / share);
    strip = std::max(strip, platform::RoundHalfEven(2.2 * static_cast<double>(board + m.DrawValueA[row])));
  }
  return static_cast<float>(strip);
}

// A row whose board width plus gap is 0 or less has no pattern: it is drawn
// as one board piece over the whole strip, without figures.
void DrawCrossBoardPattern(const DetailedPictureFrame& frame, int row, double y, double h,
                           const CrossBoardColours& colours, ChainFlags chains) {
  const double scale = frame.scale;
  const double strip = frame.stripLength;
  const double left = frame.stripLeft;
  const double board = CrossSectionModel.CrossBoardWidth[row];
  const double gap = CrossSectionModel.DrawValueA[row];
  const double pitch = board + gap;
  double boards = 0;
  double gaps = 0;
  if (pitch > 0) {
    boards = std::floor((strip + gap) / pitch);
    gaps = std::floor(strip / pitch);
  }
  const double rest = strip - boards * board - gaps * gap;
  CrossSectionDrawing.CrossBoardCount[row] = static_cast<float>(boards);
  CrossSectionDrawing.CrossGapCount[row] = static_cast<float>(gaps);
  CrossSectionDrawing.CrossBoardRest[row] = static_cast<float>(rest);

  const PatternChains marks{frame, chains};
  const int boardPieces = PieceCount(boards);
  for (int k = 1; k <= boardPieces; ++k) {
    const double x = left + scale * (k - 1) * pitch;
    FillPictureArea(x, y, scale * board, h, colours.board);
    marks.Mark(x);
    marks.Figure(x + scale * board / 2, board);
  }
  const int gapPieces = PieceCount(gaps);
  for (int k = 1; k <= gapPieces; ++k) {
    const double x = left + scale * k * board + scale * (k - 1) * gap;
    FillPictureArea(x, y, scale * gap, h, colours.gap);
    marks.Mark(x);
    if (gap > 0) marks.Figure(x + scale * gap / 2, gap);
  }
  if (rest > 0) {
    const double x = left + scale * strip - scale * rest;
    FillPictureArea(x, y, scale * rest, h, gaps < boards ? colours.gap : colours.board);
    marks.Mark(x);
  }
  marks.Mark(left + scale * strip);
  marks.Line(left, scale * strip);
}
