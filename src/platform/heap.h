#pragma once
// The process's heaps at rest.

// Gives the pages of the heaps' free blocks back to the system, in every
// heap of the process (the whole pages inside free blocks, not only the free
// top of each heap). For a program at rest after work that let much memory
// go: a freed picture otherwise stays resident until a later one takes its
// place. The next allocations there fault their pages in anew. Safe from any
// thread; each heap is held for the time its free blocks are gone through.
void returnFreeMemory();
