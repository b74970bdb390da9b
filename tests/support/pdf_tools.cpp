#include "support/pdf_tools.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace test_support {
namespace {

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

std::string PageRange(int page) { return " -f " + std::to_string(page) + " -l " + std::to_string(page) + " "; }

// The value of an attribute such as xMin="12.5" in one line of XHTML.
double Attribute(const std::string& line, const std::string& name) {
  const size_t at = line.find(name + "=\"");
  return at == std::string::npos ? 0 : std::atof(line.c_str() + at + name.size() + 2);
}

// The text of an XHTML element with its character entities resolved.
std::string Unescaped(std::string text) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&apos;", "'"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [entity, character] : kEntities)
    for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string(entity).size(), character);
  return text;
}

// A word of pdftotext's XHTML from its one line: <word xMin=".." ...>text</word>.
PdfWord WordOf(const std::string& line) {
  const size_t textStart = line.find('>', line.find("<word ")) + 1;
  const size_t textEnd = line.find("</word>", textStart);
  return {Unescaped(line.substr(textStart, textEnd - textStart)), Attribute(line, "xMin"), Attribute(line, "yMin"),
          Attribute(line, "xMax"), Attribute(line, "yMax")};
}

}  // namespace

std::string CommandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  pclose(pipe);
  return output;
}

std::string PdfInfo(const std::string& pdf, const std::string& field) {
  const std::string info = "\n" + CommandOutput("pdfinfo " + Quoted(pdf));
  const size_t at = info.find("\n" + field + ":");
  if (at == std::string::npos) return "";
  const size_t value = info.find_first_not_of(' ', at + field.size() + 2);
  if (value == std::string::npos) return "";
  return info.substr(value, info.find('\n', value) - value);
}

std::string PdfPageText(const std::string& pdf, int page) {
  return CommandOutput("pdftotext" + PageRange(page) + Quoted(pdf) + " -");
}

std::string PdfText(const std::string& pdf) {
  const int pages = std::stoi("0" + PdfInfo(pdf, "Pages"));
  std::string text;
  for (int page = 1; page <= pages; ++page) text += PdfPageText(pdf, page);
  return text;
}

std::vector<PdfWord> PdfPageWords(const std::string& pdf, int page) {
  std::vector<PdfWord> words;
  std::istringstream lines(CommandOutput("pdftotext -bbox" + PageRange(page) + Quoted(pdf) + " -"));
  for (std::string line; std::getline(lines, line);)
    if (line.find("<word ") != std::string::npos) words.push_back(WordOf(line));
  return words;
}

std::vector<PdfLine> PdfLines(const std::string& pdf) {
  std::vector<PdfLine> found;
  int page = 0;
  std::istringstream lines(CommandOutput("pdftotext -bbox-layout " + Quoted(pdf) + " -"));
  for (std::string line; std::getline(lines, line);) {
    if (line.find("<page ") != std::string::npos) ++page;
    else if (line.find("<line ") != std::string::npos) found.push_back({page, {}});
    else if (line.find("<word ") != std::string::npos && !found.empty()) found.back().words.push_back(WordOf(line));
  }
  return found;
}

GreyPage RasterisePdfPage(const std::string& pdf, int page, int dpi) {
  GreyPage grey;
  const std::string pgm =
      CommandOutput("pdftoppm -gray -r " + std::to_string(dpi) + PageRange(page) + Quoted(pdf));
  // Binary PGM: "P5", width, height, maximum, one whitespace, the pixels.
  std::istringstream header(pgm);
  std::string magic;
  int maximum = 0;
  header >> magic >> grey.width >> grey.height >> maximum;
  if (magic != "P5" || grey.width <= 0 || grey.height <= 0) return {};
  const size_t start = size_t(header.tellg()) + 1;
  const size_t count = size_t(grey.width) * size_t(grey.height);
  if (pgm.size() < start + count) return {};
  grey.pixels.assign(pgm.begin() + std::ptrdiff_t(start), pgm.begin() + std::ptrdiff_t(start + count));
  return grey;
}

std::vector<int> BlankRuns(int left, int right, int top, int bottom, const std::function<bool(int x, int y)>& dark) {
  std::vector<int> runs;
  int blank = -1;  // none before the first inked column
  for (int x = left; x <= right; ++x) {
    bool inked = false;
    for (int y = top; y <= bottom && !inked; ++y) inked = dark(x, y);
    if (!inked) {
      if (blank >= 0) ++blank;
    } else {
      if (blank > 0) runs.push_back(blank);
      blank = 0;
    }
  }
  return runs;
}

}  // namespace test_support
