// The characters a reader sees in a text, as the toolkit parts them.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The characters a reader sees in a UTF-8 text, in order, each with the
// marks, selectors and joined parts that belong to it, as the toolkit's
// grapheme boundaries part them: a text cut between two of them never
// leaves a mark without its letter. Bytes that are no UTF-8 read as the
// replacement character, as the text is drawn.
std::vector<std::string> Graphemes(const std::string& text);

}  // namespace platform
