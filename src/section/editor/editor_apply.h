// Leaving the cross-section editor: "Anwenden" hands the analysed section to
// the main window, "Beenden" only the norm choice.
#pragma once

// The cross-section analysis Apply runs on the form: sub-cross-sections,
// gamma method, stresses and resistances, the section turned back when the
// analysis turned it; false when it gives the section no stiffness.
bool AnalyseEditorSection();
// The step Apply runs: the analysis above; tests put a recording double in
// its place.
inline bool (*ApplyAnalysisStep)() = AnalyseEditorSection;

// Refused, without a message, while a check has failed since the last input
// or a contact joint is 0; refused with a message for more than two or two
// adjacent cross layers and for a section without thickness or bearing
// width. Otherwise the section is analysed and drawn for the main window,
// the editor hands over the norm choice and closes. True when it closed.
bool ApplyCrossSection();
// Hands over the norm choice and closes the editor; true, it always leaves.
bool CloseCrossSectionEditor();
