#pragma once
// Keeps freed heap memory in the process for the next large allocation.
//
// Filling a grid of thousands of rows (a pasted survey, a listing switch, a
// project read) allocates and frees megabytes at a time. By default the C
// library hands freed memory at the top of the heap back to the system at
// once, and the next fill must fault every page of it in again, zeroed by the
// kernel: on a virtual machine that costs more than the work itself (pasting
// 5,000 survey stations took 10 ms with its memory reused and 25 to 60 ms with
// the previous document's memory handed back). Run once at start-up: freed
// memory up to 256 MB stays with the program and blocks up to 32 MB come from
// the heap, where it can be reused. Without the GNU C library this does nothing.

#include <cstddef>

void KeepFreedHeapForReuse();

// Asks the kernel to back the next `bytes` of the heap with 2 MB pages, so
// that building the main window (the document alone is a megabyte) faults in
// a few large pages instead of thousands of small ones; on a virtual machine
// each small fault costs tens of microseconds. Run once at start-up, after
// KeepFreedHeapForReuse (which keeps the heap from being handed back). Only
// whole 2 MB pages inside the range are asked for; with transparent huge
// pages switched off, or without the GNU C library on Linux, this does nothing.
void BackHeapWithLargePages(std::size_t bytes);
