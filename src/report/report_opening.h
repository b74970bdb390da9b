// The report's first section: the element and its service class (or its
// fire class in fire design), the cross-section picture and the line naming
// the design standard.
#pragma once

// Starts at the body's first line on page 1. Leaves the Heading font
// selected, which the system section's first line uses.
void DrawReportOpening();
