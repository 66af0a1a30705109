/*
 * Converts a snippet description between its JSON text and the record, and reads and writes it as
 * a file. Reading loads the bytes under a size limit and passes them to the same parser that
 * serves text in memory; writing renders the whole text first and then stores it. Both file paths
 * count a failed close as a failure.
 */
#include "chat/input/snippet/SnippetDescription.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "module/JsonText.h"
#include "win32/Utf.h"
#include "win32/WideCrt.h"

namespace {

// A description larger than this is no description: the sender writes three short members.
constexpr long kLargestDescription = 1 << 20;

// The size comes from seeking to the end and is checked before the buffer grows, so an oversized
// file costs no memory. Once opened, the file is closed on every outcome.
bool ReadWholeFile(const WCHAR* path, std::string& bytes) {
  FILE* file = nullptr;
  if (!path || _wfopen_s(&file, path, u"rb") != 0 || !file) return false;
  long size = -1;
  if (fseek(file, 0, SEEK_END) == 0) size = ftell(file);
  bool ok = size >= 0 && size <= kLargestDescription && fseek(file, 0, SEEK_SET) == 0;
  if (ok) {
    bytes.resize(static_cast<size_t>(size));
    ok = fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
  }
  const bool closed = fclose(file) == 0;
  return ok && closed;
}

}  // namespace

bool ParseSnippetDescription(const char* data, size_t size, CodeSnippetDescription& description) {
  Json::Value parsed;
  if (!data || !ParseJsonText(std::string_view(data, size), parsed, false)) return false;
  // Read through a const value: a missing member answers null instead of being added.
  const Json::Value& root = parsed;
  // Looking up a member by name is valid only on an object or null, so an array or a number stops
  // here, successfully and with the record unchanged.
  if (!root.isObject()) return true;
  std::u16string text;
  if (JsonTextWithoutNul(root["description"], text)) description.description = text.c_str();
  if (JsonTextWithoutNul(root["type"], text)) description.type = text.c_str();
  const Json::Value& lines = root["total_lines"];
  // A value such as -1 or "12" fails the test and leaves the count as it was.
  if (lines.isUInt()) description.totalLines = lines.asUInt();
  return true;
}

bool ReadSnippetDescription(const WCHAR* path, CodeSnippetDescription& description) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return false;
  return ParseSnippetDescription(bytes.data(), bytes.size(), description);
}

std::string RenderSnippetDescription(const CodeSnippetDescription& description) {
  Json::Value root(Json::objectValue);
  root["description"] = pt::Utf16ToUtf8(description.description.View());
  root["type"] = pt::Utf16ToUtf8(description.type.View());
  root["total_lines"] = Json::Value(static_cast<Json::UInt>(description.totalLines));
  // The compact form: no blanks, members in key order, one line feed at the end.
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  std::ostringstream out;
  const std::unique_ptr<Json::StreamWriter> writer(builder.newStreamWriter());
  writer->write(root, &out);
  out << '\n';
  return out.str();
}

// Opening truncates the file, so a failed write can leave it incomplete.
bool WriteSnippetDescription(const WCHAR* path, const CodeSnippetDescription& description) {
  const std::string text = RenderSnippetDescription(description);
  FILE* file = nullptr;
  if (!path || _wfopen_s(&file, path, u"wb+") != 0 || !file) return false;
  const bool written = fwrite(text.data(), 1, text.size(), file) == text.size();
  // Buffered bytes may reach the disk only at the close, so its result counts too.
  const bool closed = fclose(file) == 0;
  return written && closed;
}
