// Dimension chains: above the picture at fixed heights, below it under the
// drawn height YB. Figures are whole millimetres.
#include "common/text_room.h"
#include "platform/drawing.h"
#include "platform/text.h"
#include "section/picture/cross_section_picture.h"

namespace {

double TickTop(const DetailedPictureFrame& frame, ChainSide side) {
  return side == ChainSide::Upper ? 20.0 : frame.lowerChainY + 2.0;
}

double FigureTop(const DetailedPictureFrame& frame, ChainSide side) {
  return side == ChainSide::Upper ? 10.0 : frame.lowerChainY + 10.0;
}

double LineY(const DetailedPictureFrame& frame, ChainSide side) {
  return side == ChainSide::Upper ? 23.0 : frame.lowerChainY + 5.0;
}

}  // namespace

void DrawChainMark(const DetailedPictureFrame& frame, ChainSide side, double x) {
  SetPictureColour(kPictureBlack);
  RoomLine(x, TickTop(frame, side), 0, 8);
}

void DrawChainFigure(const DetailedPictureFrame& frame, ChainSide side, double centre, double value) {
  DrawSmallText(centre - 5, FigureTop(frame, side), platform::FormatFixed(value, 0));
}

void DrawChainLine(const DetailedPictureFrame& frame, ChainSide side, double x1, double length) {
  SetPictureColour(kPictureBlack);
  RoomLine(x1 - 10, LineY(frame, side), length + 20, 0);
}

void DrawChainOverPiece(const DetailedPictureFrame& frame, ChainSide side, double x, double length, double value) {
  DrawChainMark(frame, side, x);
  DrawChainMark(frame, side, x + length);
  DrawChainFigure(frame, side, x + length / 2, value);
  DrawChainLine(frame, side, x, length);
}
