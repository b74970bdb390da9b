// The cross-section editor window 11: its form, and the sequences that build
// it, reset it to a new section and open it.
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
// Before a rebuild: hides the rows of a form of n layers and the frames,
// turns both finger-joint checks on and enables the bottom one.
void HideLayerRows(int n);
// The same for the current layer count; the model's finger joints go on
// with their checks.
void UpdateLayerRowVisibility();
// Selects the whole text of every number field, so that typing into a field
// that gets the focus replaces its content.
void SetUpEditorControls();

// The whole form from the model: material table, header, rows, the first
// reads of the controls and the picture.
void RunEditorBuildSequence();
// A new three-layer section in the built form, ApplyButton enabled and the
// picture drawn.
void ResetEditorToNewSection();
// "Neu": the same reset, which also clears the fill inputs and the absorber
// and dimension-line choices.
void StartNewSection();
// The fill inputs of a new form: no fill kind, no area, no automatic area.
void ClearFillInputs();
// The same in the form alone.
void ShowNoFillInputs();
// What a new section keeps of the analysis state: no cross-layer marks or
// bottom settings, no acoustic scaling of layer 1.
void ForgetSectionAnalysisState();
// The rows' fields refreshed, read into the model and checked, as a rebuild
// of the rows or a change of board-detail mode needs it.
void RefreshAndCheckLayerRows();

// Opens the editor over the main window: window 11 with its buttons, picture
// image, shortcuts and norm options, built and reset to a new section. The
// main window is disabled while the editor is open; false (with the main
// window enabled again) when the window could not be opened.
bool OpenCrossSectionEditor();
