// The loads as the report states them: line loads on one element strip
// turned back into area loads, and the imposed load of each element.
#pragma once

// kN/m on the strip of CurrentElement.WidthCm as kN/m².
double AreaLoadOfLine(float lineLoad);
// Imposed line load of element e, kN/m: the typed load, and on the spans the
// use category's load and the partition surcharge besides.
float ImposedLoadOf(int e);
// Some element carries imposed load; every span counts, whatever the span
// count.
bool HasImposedLoad();
// Some element carries additional dead, imposed or snow load: the table of
// loads per field is drawn.
bool HasFieldLoads();
