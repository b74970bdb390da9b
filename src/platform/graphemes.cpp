#include "platform/graphemes.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace platform {

std::vector<std::string> Graphemes(const std::string& text) {
  const QString shown = QString::fromStdString(text);
  QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, shown);
  std::vector<std::string> characters;
  qsizetype start = 0;
  while (boundaries.toNextBoundary() != -1) {
    const qsizetype end = boundaries.position();
    characters.push_back(shown.mid(start, end - start).toStdString());
    start = end;
  }
  return characters;
}

}  // namespace platform
