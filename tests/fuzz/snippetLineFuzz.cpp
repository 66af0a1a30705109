// A code snippet's content file from its sender, through the pinned bar's read of its first
// line. Whatever the bytes, the line is at most the byte limit's worth of text with no half
// character and no line break at its ends, more follows exactly when the file holds more
// than that first line, and the same bytes give the same answer.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzSupport.h"
#include "chat/messages/panel/PinnedSnippetText.h"

namespace {

bool Read(const uint8_t* data, size_t size, Vrel::CStringW& line, bool& more) {
  const std::string path = pt::fuzz::DataRoot() + "/snippet";
  if (!pt::fuzz::WriteFile(path, std::string(reinterpret_cast<const char*>(data), size)))
    return false;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  more = ReadPinnedSnippetFirstLine(file, line);
  std::fclose(file);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 16 * 1024) return 0;
  Vrel::CStringW line;
  bool more = false;
  if (!Read(data, size, line, more)) return 0;
  PTUI_FUZZ_CHECK(line.GetLength() <= kPinnedSnippetLineBytes, "no more text than bytes read");
  for (int i = 0; i < line.GetLength(); ++i) {
    const char16_t c = line[i];
    const bool high = c >= 0xD800 && c <= 0xDBFF;
    const bool low = c >= 0xDC00 && c <= 0xDFFF;
    PTUI_FUZZ_CHECK(!low || (i > 0 && line[i - 1] >= 0xD800 && line[i - 1] <= 0xDBFF),
                    "no lone low surrogate");
    PTUI_FUZZ_CHECK(
        !high || (i + 1 < line.GetLength() && line[i + 1] >= 0xDC00 && line[i + 1] <= 0xDFFF),
        "no lone high surrogate");
  }
  if (line.GetLength() > 0) {
    const char16_t last = line[line.GetLength() - 1];
    PTUI_FUZZ_CHECK(last != u'\n' && last != u'\r', "the line is trimmed");
  }
  // The first line as fgets reads it: up to a line feed or the limit, whichever is first.
  size_t first = 0;
  while (first < size && first < static_cast<size_t>(kPinnedSnippetLineBytes)) {
    if (data[first++] == '\n') break;
  }
  PTUI_FUZZ_CHECK(more == (first < size), "more follows exactly when bytes are left");
  Vrel::CStringW again;
  bool moreAgain = false;
  PTUI_FUZZ_CHECK(Read(data, size, again, moreAgain) && again == line && moreAgain == more,
                  "the same bytes give the same answer");
  pt::fuzz::EndInput();
  return 0;
}
