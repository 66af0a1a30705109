#pragma once
// What the pinned bar shows of a pinned code snippet's content file, which comes from the
// snippet's sender: its first line, read as UTF-8 up to a byte limit.

#include <cstdio>

#include "vadorar/StringT.h"

// The first line of the open file, at most kPinnedSnippetLineBytes bytes of it, trimmed: a
// character the limit cuts in two is dropped whole, malformed bytes become U+FFFD. Answers
// whether more of the file follows that line; reads no further than the start of it.
inline constexpr int kPinnedSnippetLineBytes = 1023;
bool ReadPinnedSnippetFirstLine(FILE* file, Vrel::CStringW& line);
