#pragma once

namespace Velkor::Heap {

/// Has the allocator give large blocks back as soon as they are freed, and the top of each heap once a few megabytes
/// lie free there. Otherwise it raises both limits to the largest block freed so far, and a thread that once
/// rasterised a large picture keeps that much memory to the end. Has all threads share two heaps, the main thread's
/// among them, so that what one frees serves others. The program makes these settings as it loads; they may be made
/// again.
void KeepLittleFree();

/// Hands the pages that the allocator holds free back to the operating system, which it otherwise does only for the
/// top of each heap. On a large heap this takes milliseconds, so it belongs on a worker.
void ReturnFreePages();

}  // namespace Velkor::Heap
