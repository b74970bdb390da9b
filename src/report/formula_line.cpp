#include "report/formula_line.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "report/report_drawing.h"
#include "report/report_state.h"

TextIndex Exponent(std::string text, std::size_t after) {
  return {ReportState.Fonts.Index, std::move(text), after, kExponentOffset};
}

TextIndex IndexInPieces(std::vector<FormulaText> pieces, std::size_t after, double offset) {
  return {0, "", after, offset, std::move(pieces)};
}

FormulaText TextAfterLine(platform::FontHandle font, double room, std::string text, std::vector<TextIndex> indices) {
  return {font, room, std::move(text), std::move(indices), true};
}

namespace {

constexpr double kNoIndex = -std::numeric_limits<double>::infinity();

// The widths (cm) of a text's leading parts at the character counts a
// layout asks for, measured once along the text: each part is the one
// before it and the characters added since, so no character is measured
// twice however many indices the text has.
class LeadingWidths {
 public:
  LeadingWidths(platform::FontHandle font, const std::string& text, std::vector<std::size_t> counts)
      : counts_(std::move(counts)) {
    std::sort(counts_.begin(), counts_.end());
    counts_.erase(std::unique(counts_.begin(), counts_.end()), counts_.end());
    widths_.reserve(counts_.size());
    std::size_t from = 0;
    double width = 0;
    for (std::size_t count : counts_) {
      if (count > from) width += ReportTextWidth(font, text.substr(from, count - from));
      widths_.push_back(width);
      from = count;
    }
  }
  // `count` is one of those asked for.
  double Of(std::size_t count) const {
    return widths_[std::size_t(std::lower_bound(counts_.begin(), counts_.end(), count) - counts_.begin())];
  }

 private:
  std::vector<std::size_t> counts_;
  std::vector<double> widths_;
};

std::size_t NextNonBlank(const std::string& text, std::size_t from) {
  return std::min(text.find_first_not_of(' ', from), text.size());
}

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

// A part of a base text from character `at` to the next part, drawn at x cm.
struct TextPart {
  std::size_t at = 0;
  double x = 0;
};

// Where the last letter of a text ends, cm, and where it would end had no
// index moved anything.
struct InkEnd {
  double at = 0;
  double unmoved = 0;
};

// A text laid out: its parts, where its indices stand (in the order given),
// the right end of its indices and of all of it, where all of it would end
// had no index moved anything, and the end of its last letter (none for a
// text of blanks).
struct LaidOutText {
  std::vector<TextPart> parts;
  std::vector<double> indexX;
  double indexEnd = kNoIndex;
  double end = 0;
  double unmovedEnd = 0;
  std::optional<InkEnd> ink;
};

std::vector<LaidOutText> LayOutLine(const std::vector<FormulaText>& texts, double origin);
double LineEnd(const std::vector<LaidOutText>& laid);

double IndexWidth(const TextIndex& index) {
  return index.pieces.empty() ? ReportTextWidth(index.font, index.text) : LineEnd(LayOutLine(index.pieces, 0));
}

// What a line holds before the text laid out next: its right end, that of
// its indices and the ends of its texts, drawn and unmoved.
struct LineSoFar {
  double end = 0;
  double unmovedEnd = 0;
  double indexEnd = kNoIndex;
  std::vector<InkEnd> inks;
};

// The least room a text at its own x keeps after the last letter of a text
// before it: the room it had before any index moved anything, so that it
// moves along with a text an index moved; no more than a blank, so that a
// column further right stays put until a moved text comes that close; and
// no less than an index keeps, so that no two texts run into each other.
double RoomAfter(const InkEnd& ink, double firstLetter, double blank) {
  return std::max(kIndexClearance, std::min(firstLetter - ink.unmoved, blank));
}

// The text after `line`: at its x, or the room after the line for a text
// that follows it, and then clear of what stands before it. Each run of
// blanks after a letter with indices keeps the least room after the widest
// of them.
LaidOutText LayOut(const FormulaText& text, double origin, const LineSoFar& line) {
  const std::string& s = text.text;
  std::vector<std::size_t> order(text.indices.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  const auto letters = [&text, &s](std::size_t k) { return std::min(text.indices[k].after, s.size()); };
  std::stable_sort(order.begin(), order.end(),
                   [&letters](std::size_t a, std::size_t b) { return letters(a) < letters(b); });

  const std::size_t first = NextNonBlank(s, 0);
  const std::size_t ink = s.find_last_not_of(' ') + 1;  // 0 for a text of blanks
  std::vector<std::size_t> counts = {0, first, ink, s.size()};
  for (std::size_t k : order) {
    counts.push_back(letters(k));
    counts.push_back(NextNonBlank(s, letters(k)));
  }
  const LeadingWidths widths(text.font, s, std::move(counts));

  const double unmovedX = (text.follows ? line.unmovedEnd : origin) + text.x;
  double x = text.follows ? line.end + text.x : unmovedX;
  x = std::max(x, line.indexEnd + kIndexClearance - widths.Of(first));
  if (!text.follows && first < s.size() && !line.inks.empty()) {
    const double blank = ReportTextWidth(text.font, " ");
    for (const InkEnd& before : line.inks)
      x = std::max(x, before.at + RoomAfter(before, unmovedX + widths.Of(first), blank) - widths.Of(first));
  }

  std::vector<TextCut> cuts = {{0, 0.0}};
  LaidOutText laid;
  laid.indexX.resize(order.size());
  laid.unmovedEnd = unmovedX + widths.Of(s.size());
  for (std::size_t k = 0; k < order.size();) {
    const std::size_t after = letters(order[k]);
    const double letterEnd = x + ShiftAt(cuts, after) + widths.Of(after);
    double indexEnd = letterEnd;
    for (; k < order.size() && letters(order[k]) == after; ++k) {
      const TextIndex& index = text.indices[order[k]];
      const double width = IndexWidth(index);
      laid.indexX[order[k]] = letterEnd + kIndexGap;
      indexEnd = std::max(indexEnd, laid.indexX[order[k]] + width);
      laid.unmovedEnd = std::max(laid.unmovedEnd, unmovedX + widths.Of(after) + kIndexGap + width);
    }
    laid.indexEnd = std::max(laid.indexEnd, indexEnd);
    const std::size_t next = NextNonBlank(s, after);
    if (next == s.size()) continue;
    const double shift = cuts.back().shift;
    const double nextX = x + shift + widths.Of(next);
    if (indexEnd + kIndexClearance > nextX) cuts.push_back({next, shift + indexEnd + kIndexClearance - nextX});
  }
  for (const TextCut& cut : cuts) laid.parts.push_back({cut.at, x + cut.shift + widths.Of(cut.at)});
  if (ink > 0) laid.ink = InkEnd{x + ShiftAt(cuts, ink - 1) + widths.Of(ink), unmovedX + widths.Of(ink)};
  laid.end = std::max(laid.indexEnd, x + cuts.back().shift + widths.Of(s.size()));
  return laid;
}

// The texts at x from `origin`.
std::vector<LaidOutText> LayOutLine(const std::vector<FormulaText>& texts, double origin) {
  std::vector<LaidOutText> laid;
  LineSoFar line;
  line.end = line.unmovedEnd = origin;
  for (const FormulaText& text : texts) {
    laid.push_back(LayOut(text, origin, line));
    const LaidOutText& last = laid.back();
    line.end = std::max(line.end, last.end);
    line.unmovedEnd = std::max(line.unmovedEnd, last.unmovedEnd);
    line.indexEnd = std::max(line.indexEnd, last.indexEnd);
    if (last.ink) line.inks.push_back(*last.ink);
  }
  return laid;
}

double LineEnd(const std::vector<LaidOutText>& laid) {
  double end = 0;
  for (const LaidOutText& text : laid) end = std::max(end, text.end);
  return end;
}

double DrawLine(double y, const std::vector<FormulaText>& texts, double origin);

// The base texts of a line as laid out, each part `shift` cm further right.
void DrawBaseTexts(double y, const std::vector<FormulaText>& texts, const std::vector<LaidOutText>& laid,
                   double shift) {
  for (std::size_t t = 0; t < texts.size(); ++t) {
    const std::vector<TextPart>& parts = laid[t].parts;
    const std::string& s = texts[t].text;
    for (std::size_t p = 0; p < parts.size(); ++p) {
      const std::size_t to = p + 1 < parts.size() ? parts[p + 1].at : s.size();
      if (to > parts[p].at)
        DrawReportText(texts[t].font, parts[p].x + shift, y, s.substr(parts[p].at, to - parts[p].at));
    }
  }
}

// The indices of a line as laid out, each `shift` cm further right; an
// index in pieces is a line of its own.
void DrawIndices(double y, const std::vector<FormulaText>& texts, const std::vector<LaidOutText>& laid,
                 double shift) {
  for (std::size_t t = 0; t < texts.size(); ++t)
    for (std::size_t k = 0; k < texts[t].indices.size(); ++k) {
      const TextIndex& index = texts[t].indices[k];
      if (index.pieces.empty())
        DrawReportText(index.font, laid[t].indexX[k] + shift, y + index.offset, index.text);
      else
        DrawLine(y + index.offset, index.pieces, laid[t].indexX[k] + shift);
    }
}

double DrawLine(double y, const std::vector<FormulaText>& texts, double origin) {
  const std::vector<LaidOutText> laid = LayOutLine(texts, origin);
  DrawBaseTexts(y, texts, laid, 0);
  DrawIndices(y, texts, laid, 0);
  return LineEnd(laid);
}

}  // namespace

double DrawFormulaTexts(double y, const std::vector<FormulaText>& texts) { return DrawLine(y, texts, 0); }

double DrawIndexedText(platform::FontHandle font, double x, double y, const std::string& text,
                       const std::vector<TextIndex>& indices) {
  return DrawFormulaTexts(y, {{font, x, text, indices}});
}

double FormulaTextsEnd(const std::vector<FormulaText>& texts) { return LineEnd(LayOutLine(texts, 0)); }

struct LaidOutFormula::Layout {
  std::vector<FormulaText> texts;
  std::vector<LaidOutText> laid;
};

LaidOutFormula::LaidOutFormula(std::vector<FormulaText> texts) : layout_(std::make_unique<Layout>()) {
  layout_->texts = std::move(texts);
  layout_->laid = LayOutLine(layout_->texts, 0);
}

LaidOutFormula::~LaidOutFormula() = default;

double LaidOutFormula::End() const { return LineEnd(layout_->laid); }

void DrawLaidOutFormulas(double y, const std::vector<ShiftedFormula>& formulas) {
  for (const ShiftedFormula& f : formulas) {
    const LaidOutFormula::Layout& layout = *f.formula->layout_;
    DrawBaseTexts(y, layout.texts, layout.laid, f.shift);
  }
  for (const ShiftedFormula& f : formulas) {
    const LaidOutFormula::Layout& layout = *f.formula->layout_;
    DrawIndices(y, layout.texts, layout.laid, f.shift);
  }
}
