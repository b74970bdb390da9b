// The load fields of the main window as line loads of one element strip.
#pragma once

// Reads the fill density and fill load, the dead loads, the permanent and
// imposed point loads with their positions of every column, the snow load
// and the imposed loads of columns 0..5 into LoadInput. The right
// cantilever's imposed load keeps the value the load drawing read.
void ReadLoadFields();
