// The print preview's shell: the toolbar button that opens it and the
// buttons of window 4, with the paging and zoom rules.
#pragma once

// Opens the preview at zoom 0.5 on page 1 and renders it.
void OnPreviewReportButton();
// A control event of window 4 (EventState.Control).
void DispatchPreviewWindowControl();
