// The room of a printed page, in one place: where its frame ends, the least
// room between two texts on one line, the left edge no text passes, and the
// operations by which every text of the report keeps to them: a line that
// ends in a number placed between the text before it and its right limit,
// a row of such texts, running text broken into lines, a note's rows, a
// name shortened in its middle. A number that must be written shorter is
// written as the result panel writes it (results/result_number_text.h).
#pragma once

// The header rule runs from kFrameLeft to kFrameRight (cm across the 21 cm
// sheet): no text of a page ends past its right end, whether the page
// carries the header or is a part of the report drawn alone (the tables'
// own rules reach 19.5 cm).
constexpr double kFrameLeft = 1.8;
constexpr double kFrameRight = 19.3;
// Where the headings begin: the furthest left a text stands.
constexpr double kTextLeft = 2.0;
// The least room (cm) between two texts on one line: about a blank of the
// Normal font, as the tables' columns keep it.
constexpr double kTextGap = 0.1;
