#include "chat/messages/panel/PinnedSnippetText.h"

#include <string>

#include "win32/Utf.h"

namespace {

// One line of the file, at most kPinnedSnippetLineBytes bytes; false at the end of the file.
// `cut` tells that the line did not end within them.
bool ReadSnippetLine(FILE* file, std::string& line, bool& cut) {
  char buffer[kPinnedSnippetLineBytes + 1];
  if (!std::fgets(buffer, sizeof(buffer), file)) return false;
  line.assign(buffer);
  cut = line.empty() || line.back() != '\n';
  return true;
}

// A UTF-8 sequence the cut left unfinished at the end goes whole.
void DropUnfinishedSequence(std::string& line) {
  size_t start = line.size();
  int back = 0;
  while (start > 0 && back < 4 && (static_cast<unsigned char>(line[start - 1]) & 0xC0) == 0x80)
    --start, ++back;
  if (start == 0) return;
  const unsigned char lead = static_cast<unsigned char>(line[start - 1]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length > 1 && line.size() - (start - 1) < length) line.resize(start - 1);
}

}  // namespace

bool ReadPinnedSnippetFirstLine(FILE* file, Vrel::CStringW& line) {
  line.Empty();
  if (!file) return false;
  std::string bytes;
  bool cut = false;
  if (!ReadSnippetLine(file, bytes, cut)) return false;
  if (cut) DropUnfinishedSequence(bytes);
  line = Vrel::CStringW(pt::Utf8ToUtf16(bytes));
  line.Trim();
  std::string rest;
  return ReadSnippetLine(file, rest, cut);
}
