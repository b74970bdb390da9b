// Texts that show a number which could not be written: "nan", "inf" or
// "-inf" as a word of its own, or the question mark the number formatting
// writes for a value that is not finite.
#pragma once

#include <string>
#include <vector>

namespace test_support {

// In any case; "Info", "infolge" and "inférieure" are words of the texts.
bool ReadsNotANumber(const std::string& text);
// One failure per text that reads so, naming `where`.
void ExpectNoNotANumber(const std::string& where, const std::vector<std::string>& texts);
// The lines of a text, as pdftotext writes a page.
std::vector<std::string> TextLines(const std::string& text);

}  // namespace test_support
