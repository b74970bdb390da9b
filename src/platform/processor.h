// What the program asks of the processor itself.
// Defined in processor.cpp.
#pragma once

namespace platform {

// Marks the upper halves of the AVX registers unused, where the processor has
// them. Vector code that returns without doing so, as the toolkit's AVX2
// fill does, leaves them in use; until they are cleared, processors that
// carry them through every SSE instruction run our arithmetic slowly (a
// calculation after a load change took almost twice its time). Costs one
// instruction.
void ClearVectorUpperHalves();

}  // namespace platform
