// The design report from its first page to its end, on the printer or on the
// preview sheet, as the output mode says.
#pragma once

// Expects mode, units and fonts set and drawing begun on the first page. In
// print mode it ends drawing and the job; in the preview it returns with
// drawing still running.
void DrawReportBody();
// Closes the short report with the footer of its last page; true when the
// long report follows.
bool EndShortReport();
