// The cross-section editor window: its form, built in window 11 (shown) or
// window 12 (never shown; the element loader no longer uses it, the
// comparison of the old replay with the section made from a record does),
// and the sequences that
// build it, reset it to a new section and open it. Every operation acts on
// the editor window that exists.
//
// Defined in editor_header.cpp (the header block), editor_layer_rows.cpp (the
// rows and their visibility) and editor_window.cpp (everything else).
#pragma once

// Header block above the layer table: layer count, extra dead load, element
// width, board-detail check, fill inputs, and the column captions.
void BuildCrossSectionEditorHeader();
// Takes the layer count from LayerCountCombo and creates the rows of layers
// n down to 1 with their glulam and block-joint choices, both detail blocks
// (hidden), the absorber and dimension-line fields, the total-height line and
// the table frames.
void BuildLayerRows();
// The finger-joint checks 8043 / 8044 with the model's flags.
void CreateFingerJointChecks();
// Before a rebuild: hides the rows of the current layer count and the frames,
// turns both finger-joint checks on and enables the bottom one.
void UpdateLayerRowVisibility();
// Selects the whole text of every number field, so that typing into a field
// that gets the focus replaces its content.
void SetUpEditorControls();

// The whole form from the model: material table, header, rows and the first
// reads of the controls. The picture is drawn in window 11 only.
void RunEditorBuildSequence();
// A new three-layer section in the built form; window 11 also enables
// ApplyButton and draws the picture.
void ResetEditorToNewSection();
// "Neu": the same reset, which also clears the fill inputs and the absorber
// and dimension-line choices.
void StartNewSection();
// The fill inputs of a new form: no fill kind, no area, no automatic area.
void ClearFillInputs();
// What a new section keeps of the analysis state: no cross-layer marks or
// bottom settings, no acoustic scaling of layer 1.
void ForgetSectionAnalysisState();
// The form a file or a catalogue record is replayed into: the analysis state
// forgotten, the model reset, the rows hidden and the fill inputs cleared.
// Open, the element loader and the catalogue verifier share it.
void PrepareEditorForReplay();
// The rows' fields refreshed, read into the model and checked, as a rebuild
// of the rows or a change of board-detail mode needs it.
void RefreshAndCheckLayerRows();

// Opens the editor over the main window: window 11 with its buttons, picture
// image, shortcuts and norm options, built and reset to a new section. The
// main window is disabled while the editor is open; false (with the main
// window enabled again) when the window could not be opened.
bool OpenCrossSectionEditor();
// Opens window 12 invisibly and builds the same form with the norm choice of
// NormOptionTransfer, reset to a new section, ready for a record to be
// replayed into it: the catalogue-wide comparison of the replay with the
// section made from its record uses it. False (main window enabled again)
// when the window could not be opened.
bool OpenHiddenCrossSectionEditor();
