#include "report/formula_line.h"

#include "report/report_drawing.h"

double FormulaPieceX(const FormulaPiece& piece) {
  double x = piece.x + piece.gap;
  for (const MeasuredText& measured : piece.after) x += ReportTextWidth(measured.font, measured.text);
  return x;
}

void DrawFormulaLine(double y, std::initializer_list<FormulaPiece> pieces) {
  for (const FormulaPiece& piece : pieces) DrawReportText(piece.font, FormulaPieceX(piece), y + piece.offset, piece.text);
}
