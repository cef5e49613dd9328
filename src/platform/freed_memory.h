#pragma once

// Hands back what a large part of the interface left behind when it was let go: the font
// faces Qt keeps loaded for text no longer shown, then the heap's free pages.
void returnFreedMemory();
