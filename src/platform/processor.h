// What the program asks of the processor itself.
// Defined in processor.cpp.
#pragma once

namespace platform {

// Marks the upper halves of the AVX registers unused, where the processor has
// them. Vector code run before (the toolkit's painting, the C library's
// copies) can leave them dirty, and until they are cleared every SSE
// instruction of our arithmetic waits on them: a calculation after a load
// change ran at less than half its speed. Costs one instruction.
void ClearVectorUpperHalves();

}  // namespace platform
