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

namespace {

// From character `at` on, a text stands `shift` cm right of its x.
struct TextCut {
  std::size_t at = 0;
  double shift = 0;
};

double ShiftAt(const std::vector<TextCut>& cuts, std::size_t at) {
  double shift = 0;
  for (const TextCut& cut : cuts)
    if (cut.at <= at) shift = cut.shift;
  return shift;
}

// A text laid out: where it breaks, where its indices stand (in the order
// given) and where it ends.
struct LaidOutText {
  std::vector<TextCut> cuts;
  std::vector<double> indexX;
  double end = 0;
};

// `text` at x: each run of blanks after a letter with indices keeps the
// least room after the widest of them.
LaidOutText LayOut(const FormulaText& text, double x) {
  const std::string& s = text.text;
  std::vector<std::size_t> order(text.indices.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(),
                   [&text](std::size_t a, std::size_t b) { return text.indices[a].after < text.indices[b].after; });
  LaidOutText laid{{{0, 0.0}}, std::vector<double>(order.size()), x};
  for (std::size_t k = 0; k < order.size();) {
    const std::size_t after = std::min(text.indices[order[k]].after, s.size());
    const double letterEnd = x + ShiftAt(laid.cuts, after) + ReportTextWidth(text.font, s.substr(0, after));
    double indexEnd = letterEnd;
    for (; k < order.size() && std::min(text.indices[order[k]].after, s.size()) == after; ++k) {
      const TextIndex& index = text.indices[order[k]];
      laid.indexX[order[k]] = letterEnd + index.gap;
      indexEnd = std::max(indexEnd, letterEnd + index.gap + ReportTextWidth(index.font, index.text));
    }
    laid.end = std::max(laid.end, indexEnd);
    const std::size_t next = std::min(s.find_first_not_of(' ', after), s.size());
    if (next == s.size()) continue;
    const double shift = laid.cuts.back().shift;
    const double nextX = x + shift + ReportTextWidth(text.font, s.substr(0, next));
    if (indexEnd + kIndexClearance > nextX) laid.cuts.push_back({next, shift + indexEnd + kIndexClearance - nextX});
  }
  laid.end = std::max(laid.end, x + laid.cuts.back().shift + ReportTextWidth(text.font, s));
  return laid;
}

// x of `text` that stands at `x` unless its first letter would come closer
// than kIndexClearance to `formulaEnd`: then just far enough to the right.
double ClearOf(platform::FontHandle font, double x, const std::string& text, double formulaEnd) {
  const double first = x + ReportTextWidth(font, text.substr(0, std::min(text.find_first_not_of(' '), text.size())));
  return x + std::max(0.0, formulaEnd + kIndexClearance - first);
}

}  // namespace

double DrawFormulaTexts(double y, const std::vector<FormulaText>& texts) {
  std::vector<double> xs;
  std::vector<LaidOutText> laid;
  double end = 0;
  for (const FormulaText& text : texts) {
    xs.push_back(laid.empty() ? text.x : ClearOf(text.font, text.x, text.text, end));
    laid.push_back(LayOut(text, xs.back()));
    end = std::max(end, laid.back().end);
  }
  for (std::size_t t = 0; t < texts.size(); ++t) {
    const std::vector<TextCut>& cuts = laid[t].cuts;
    const std::string& s = texts[t].text;
    for (std::size_t c = 0; c < cuts.size(); ++c) {
      const std::size_t from = cuts[c].at;
      const std::size_t to = c + 1 < cuts.size() ? cuts[c + 1].at : s.size();
      if (to > from)
        DrawReportText(texts[t].font, xs[t] + cuts[c].shift + ReportTextWidth(texts[t].font, s.substr(0, from)), y,
                       s.substr(from, to - from));
    }
  }
  for (std::size_t t = 0; t < texts.size(); ++t)
    for (std::size_t k = 0; k < texts[t].indices.size(); ++k) {
      const TextIndex& index = texts[t].indices[k];
      DrawReportText(index.font, laid[t].indexX[k], y + index.offset, index.text);
    }
  return end;
}

double DrawIndexedText(platform::FontHandle font, double x, double y, const std::string& text,
                       const std::vector<TextIndex>& indices) {
  return DrawFormulaTexts(y, {{font, x, text, indices}});
}
