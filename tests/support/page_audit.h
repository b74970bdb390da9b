// What every printed page is held to: no text ends past the right end of the
// page header's rule, and no text's letters meet another text's letters. A
// text's letters are the glyphs it draws, each by the box of its own pixels:
// the blanks a formula leaves for the indices drawn into them are no
// letters, nor is the white cell of a text on an opaque background.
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

// Both of the above, every page held to where its frame ends: the header
// rule's right end, or on a page drawn without the header (a part of the
// report drawn alone) the place on the sheet where that rule ends.
std::vector<std::string> PageFaults(const platform::Recording& drawn);

// From now on, every print job on a recording printer that ends fails the
// test running when PageFaults finds anything on its pages.
void AuditEveryRecordedJob();

}  // namespace test_support
