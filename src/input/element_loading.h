// Loading the chosen catalogue element: its record, looked up in the
// catalogue of the chosen fire class, becomes the section model by the
// section's own rules (no editor window takes part), which is checked,
// analysed and drawn as Apply would; then the fire class and the element's fill kind set up the main
// window, and the element's width and self weight are derived. In a fire
// class the section loaded is the residual one, which gives the stiffness
// and the resistances; the self weight and the fill are those of the element
// as built, its R-0 record, loaded and analysed the same way before it.
#pragma once

// The pause before the section is drawn, ms; benchmarks set it to 0.
inline int ElementLoadPauseMs = 10;
// Whether a load that fails tells the user in a box. The catalogue test run
// takes no input until it ends and logs the failure instead.
inline bool ElementLoadFailureBox = true;

// Waiting banner, lookup, the section from its record, checks, analysis and
// drawing; the fire-class effects, the choice snapshots and ApplyFillKind.
// A load that fails shows the blank picture and tells the user (see ElementLoadFailureBox);
// CurrentElement.SectionLoaded is 1 only after a load that succeeded.
void LoadSelectedElement();
// Sets up the main window's fill check and density inputs for
// CrossSectionModel.FillKind (0 none, 1 loose fill, 2 insulation).
void ApplyFillKind();
// CurrentElement's width, self weight per length and per area, and largest
// layer-group count, from the section in the records; the self weight of a
// catalogue element loaded in a fire class from its R-0 section.
void ComputeElementConstants();
// kg/m: the self weight of the element the design carries, and the extra
// dead load within it: of a catalogue element loaded in a fire class those
// of the element as built, else those of the section in the records.
float ElementSelfWeight();
float ElementExtraDeadLoad();
