// The eight report fonts, sized by the page units.
#pragma once

// Makes the eight fonts for ReportState.UnitY into ReportState.Fonts,
// releasing the set made before under the same numbers.
void MakeReportFonts();
