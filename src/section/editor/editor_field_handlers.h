// Handlers of the cross-section editor's detail blocks, absorber and
// dimension-line fields, fill inputs and extra dead load, and the
// reformatting of its number fields. They correct silently: no message and
// no error flag.
#pragma once

// The "Querlage oben" block while its check is on: offset plus width within
// the element, d with a decimal point and not negative, share 30..100 %,
// cross-board width 1..240 mm.
void HandleTopCrossLayerField();
// The same for the "Akustik Fi unten" block with du and do.
void HandleAcousticBottomField();
// Dimension lines name two different layers of the section; the absorber
// field holds each layer digit 1..n at most once.
void NormaliseAbsorberFields();
// Fill kind from its combo; only board-detail mode offers fill.
void HandleFillKindCombo();
// Fill area in cm² from its field, written with two decimals.
void HandleFillAreaInput();
// The form's parts of the two: the fill-kind combo enabled in board-detail
// mode (else set to no fill and disabled), giving its item; the
// automatic-area check and the area field as a new fill kind leaves them,
// with or without fill; the area field enabled by the automatic-area check
// (emptied while it is on) and written with two decimals.
int EnableFillKindComboByDetailMode();
void ResetFillAreaInputs(bool fill);
void RefreshFillAreaField();
// Extra dead load in kg/m from its field, written with two decimals.
void ReadExtraDeadLoadField();
// Every number field that exists right-aligned in 14 characters.
void FormatEditorNumberFields();
