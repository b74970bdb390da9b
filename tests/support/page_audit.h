// What every printed page is held to, as the paper shows it: no text ends
// past the frame's right end (where the report's header rule ends); no
// text's letters meet another text's letters; no text's opaque cell covers
// the letters of a text drawn before it; two texts of one size on one line
// keep the report's least gap between their letters. A text's letters are
// the glyphs it draws, each by the box of its own pixels: the blanks a
// formula leaves for the indices drawn into them are no letters.
#pragma once

#include <string>
#include <vector>

#include "platform/recording.h"

namespace test_support {

// The page header's rule: the topmost horizontal line of a recorded page;
// null when the page has none.
const platform::RecordedLine* HeaderRule(const platform::RecordedPage& page);

// One line for each text of the recording that ends past the right end of
// its page's header rule, and for each page without that rule.
std::vector<std::string> TextsPastHeaderRule(const platform::Recording& drawn);

// One line for each pair of texts on a page whose letters share a pixel.
std::vector<std::string> LettersThatMeet(const platform::Recording& drawn);

// Every fault of the recording's pages: letters that meet, cells over
// letters drawn before them, texts on one line nearer than the least gap,
// a header rule that ends elsewhere than the frame, and texts past the
// frame's right end, the place across the 21 cm sheet where the report's
// header rule ends, on a page with the header or without it alike.
std::vector<std::string> PageFaults(const platform::Recording& drawn);

// What a printed PDF is held to, read back by poppler (support/pdf_tools.h):
// one line for each word that ends past the frame's right end, the report's
// 21 cm spread over the printable width of the PDF printer's A4 page.
std::vector<std::string> PdfTextsPastTheFrame(const std::string& pdf);

// From now on, every print job on a recording printer that ends fails the
// test running when PageFaults finds anything on its pages.
void AuditEveryRecordedJob();

}  // namespace test_support
