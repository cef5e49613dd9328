#pragma once

// Hands the heap's free pages back to the system, after a large part of it was let go.
void returnFreedMemory();
