// The one step that reads the main window's design input for a calculation.
#pragma once

// Reads the load fields (ReadLoadFields), the cantilever checks into
// StaticSystem, and the service class, fire class, vibration choice and norm
// options into DesignOptions. A calculation runs it once, after the span
// lengths and loads are drawn and before the beam model.
void ReadDesignInput();
