#pragma once
// The free top of the main thread's heap, made ready while the program starts.
//
// The first window's buffers (its backing picture, its canvases, its text
// layouts) are large blocks taken from the heap of the thread that draws it.
// On a machine where the first write to a fresh page of memory is slow, that
// first write, page by page, is a good part of the first paint. prepareHeapTop
// leaves a free block of the given size at the top of the calling thread's heap
// (blocks of up to that size are then taken from the heap rather than mapped
// on their own) and returns the work that writes its pages once, in large
// pages where the system offers them, for a helper thread to run while the
// start-up goes on. The block's contents are never changed: the heap may hand
// it out while the work runs.
#include <cstddef>
#include <functional>

std::function<void()> prepareHeapTop(std::size_t bytes);
