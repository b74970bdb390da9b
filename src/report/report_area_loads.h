// The element's self weight and the fill as area loads, and the
// combination factors of the imposed load and the snow that occur.
#pragma once

void DrawAreaLoads();
