#pragma once
// Memory the process has freed but the C library still keeps mapped.

namespace eng {

// Hands the free pages of the heap back to the system where the C library can (glibc), so that
// what an old scene and the pictures released after a scene change held does not stay resident
// while the next scene runs; elsewhere it does nothing.
void releaseFreedMemory();

}  // namespace eng
