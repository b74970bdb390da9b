#include "report/formula_line.h"

#include <algorithm>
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

double DrawFormulaLine(double y, std::initializer_list<FormulaPiece> pieces) {
  double end = 0;
  for (const FormulaPiece& piece : pieces) {
    const double x = FormulaPieceX(piece);
    DrawReportText(piece.font, x, y + piece.offset, piece.text);
    end = std::max(end, x + ReportTextWidth(piece.font, piece.text));
  }
  return end;
}
