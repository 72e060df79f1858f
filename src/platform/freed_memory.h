#pragma once
// Memory the process has freed but the C library still keeps mapped.

namespace eng {

// Hands the free pages of the heap back to the system where the C library can (glibc), so that
// what an old scene and the pictures released after a scene change held does not stay resident
// while the next scene runs; elsewhere it does nothing.
void releaseFreedMemory();

// From now on, blocks of 2 MiB and more (large pictures, canvas buffers) are mapped from the
// system on their own and unmapped when freed (glibc; elsewhere nothing happens). Otherwise the C
// library raises that bound as such blocks are freed and serves them from its arenas, where a
// freed picture stays resident until the next releaseFreedMemory() and, freed by another
// thread's arena, cannot be reused for the next one. Costs page faults for every large block
// (docs/performance.md, "Memory").
void giveLargeBlocksBackAtOnce();

}  // namespace eng
