#include "report/formula_line.h"

#include <utility>

#include "report/report_drawing.h"

FormulaPiece PieceAt(platform::FontHandle font, std::string text, double x, double offset) {
  FormulaPiece piece;
  piece.font = font;
  piece.text = std::move(text);
  piece.x = x;
  piece.offset = offset;
  return piece;
}

FormulaPiece PieceAfter(platform::FontHandle font, std::string text, double x, double gap,
                        std::vector<MeasuredText> before, double offset) {
  FormulaPiece piece = PieceAt(font, std::move(text), x, offset);
  piece.gap = gap;
  piece.after = std::move(before);
  return piece;
}

double FormulaPieceX(const FormulaPiece& piece) {
  double x = piece.x + piece.gap;
  for (const MeasuredText& measured : piece.after) x += ReportTextWidth(measured.font, measured.text);
  return x;
}

void DrawFormulaLine(double y, std::initializer_list<FormulaPiece> pieces) {
  for (const FormulaPiece& piece : pieces)
    DrawReportText(piece.font, FormulaPieceX(piece), y + piece.offset, piece.text);
}
