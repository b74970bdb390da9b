// The report's characteristic support reactions per metre of element width,
// one line per support.
#pragma once

void DrawReactionSection();
