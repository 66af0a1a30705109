#pragma once
// glibc hands a freed block of more than 128 KiB back to the system and trims the top of its
// heap, so a benchmark that copies thousands of large records every iteration would fault in
// each page it touches again: a cost of the allocator on this machine, not of the operations,
// and one that the small runs never pay. Called once before the runs, the heap keeps what it
// has for the whole run.

#include <malloc.h>

inline bool KeepBenchHeap() {
  static const bool kept =
      mallopt(M_MMAP_THRESHOLD, 256 << 20) == 1 && mallopt(M_TRIM_THRESHOLD, 1 << 30) == 1;
  return kept;
}
