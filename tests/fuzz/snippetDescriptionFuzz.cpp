// A code snippet's description part ("._properties") from another client, read from its file.
// The reader answers the same for the file and for the same text in memory, leaves the record
// as it was when it answers false, and whatever it took survives the compact writer: written
// and read back, the record is the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "chat/input/snippet/SnippetDescription.h"
#include "win32/Path.h"

namespace {

bool Same(const CodeSnippetDescription& a, const CodeSnippetDescription& b) {
  return a.description == b.description && a.type == b.type && a.totalLines == b.totalLines;
}

CodeSnippetDescription Sentinel() {
  CodeSnippetDescription record;
  record.description = u"before";
  record.type = u"kept";
  record.totalLines = 7;
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string file = pt::fuzz::DataRoot() + "/input._properties";
  PTUI_FUZZ_CHECK(pt::fuzz::WriteFile(file, bytes), "the description is written");
  const std::u16string path = pt::FromNativePath(file);

  CodeSnippetDescription fromFile = Sentinel();
  CodeSnippetDescription fromMemory = Sentinel();
  const bool read = ReadSnippetDescription(path.c_str(), fromFile);
  PTUI_FUZZ_CHECK(ParseSnippetDescription(bytes.data(), bytes.size(), fromMemory) == read,
                  "the file and the text answer alike");
  PTUI_FUZZ_CHECK(Same(fromFile, fromMemory), "the file and the text give one record");
  if (!read) PTUI_FUZZ_CHECK(Same(fromFile, Sentinel()), "a refused file left the record");

  PTUI_FUZZ_CHECK(WriteSnippetDescription(path.c_str(), fromFile), "the record is written");
  CodeSnippetDescription again;
  PTUI_FUZZ_CHECK(ReadSnippetDescription(path.c_str(), again), "the written record reads");
  PTUI_FUZZ_CHECK(Same(again, fromFile), "the record survives the writer");
  pt::fuzz::EndInput();
  return 0;
}
