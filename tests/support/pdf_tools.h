// Reading printed PDF files back with poppler's command-line tools.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace test_support {

// What a shell command wrote to its standard output.
std::string CommandOutput(const std::string& command);
// The value of one "Name:   value" line of pdfinfo's report, "" when absent.
std::string PdfInfo(const std::string& pdf, const std::string& field);
// The text of one page (from 1), as pdftotext reads it.
std::string PdfPageText(const std::string& pdf, int page);
// The text of every page, one after the other; "" when pdfinfo reads no page.
std::string PdfText(const std::string& pdf);

// A word of a page with its box in points, from pdftotext -bbox.
struct PdfWord {
  std::string text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
std::vector<PdfWord> PdfPageWords(const std::string& pdf, int page);

// A line of words as pdftotext -bbox-layout groups them, on page `page`
// (from 1).
struct PdfLine {
  int page = 0;
  std::vector<PdfWord> words;
};
// Every line of every page, read in one run.
std::vector<PdfLine> PdfLines(const std::string& pdf);

// A page rasterised in grey at `dpi`: width, height and one byte per pixel
// (0 black .. 255 white); empty pixels when pdftoppm fails.
struct GreyPage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  int At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};
GreyPage RasterisePdfPage(const std::string& pdf, int page, int dpi);

// The runs of blank columns between the inked columns of a band, left to
// right, from its first inked column to its last; `dark` tells an inked pixel.
std::vector<int> BlankRuns(int left, int right, int top, int bottom, const std::function<bool(int x, int y)>& dark);

}  // namespace test_support
