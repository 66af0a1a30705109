/*
 * Parses property text into a sorted map and answers lookups from it and its parents. ReadFile
 * hands the bytes to ReadText, which cuts joined lines and passes them to ParseLine; the state
 * ParseLine returns goes into its next call, and lines that apply end up in Set. An "if" line is
 * evaluated while reading, so the property it tests must already be set here or in a parent.
 * Values are stored raw and expanded at lookup, so changing one key shows in the values that refer
 * to it. The prefix searches depend on the map's key order.
 */
#include "chat/input/snippet/PropSetFile.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "chat/input/snippet/SnippetText.h"
#include "win32/Win32.h"

namespace {

bool IsPropBlank(char c) { return c == ' ' || (c >= 9 && c <= 13); }

// compare clamps the range to the text's length, so a text shorter than the prefix simply differs.
bool PropStartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

char PropUpperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool PropEqualNoCase(const char* a, const char* b, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (PropUpperAscii(a[i]) != PropUpperAscii(b[i])) return false;
  return true;
}

// A star is a wildcard at the start or the end: "*.cpp" compares ".cpp" with the last 4 bytes of
// the name, "make*" compares "make" with the first 4. A star in the middle is a plain character,
// and an empty pattern matches only an empty name.
bool PropPatternMatches(const std::string& pattern, const std::string& fileName) {
  const size_t n = pattern.size(), m = fileName.size();
  if (m == n && PropEqualNoCase(pattern.data(), fileName.data(), n)) return true;
  // The star may stand for nothing, so the name may be one byte shorter than the pattern. With a
  // still shorter name the offsets below would fall outside it.
  if (n == 0 || m + 1 < n) return false;
  if (pattern.front() == '*' &&
      PropEqualNoCase(pattern.data() + 1, fileName.data() + m - (n - 1), n - 1))
    return true;
  return pattern.back() == '*' && PropEqualNoCase(pattern.data(), fileName.data(), n - 1);
}

// The next line of a property text, joined over backslashed line ends; `tooLong` when it
// had more than kPropSetMaxLine bytes, of which only the first are kept. A doubled line end
// after a backslash ends the line instead of joining it.
void ReadJoinedLine(const char*& at, const char* end, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  // Starting as if after a join skips the line ends before the first byte, so blank lines between
  // properties are passed over.
  bool continuation = true;
  while (at < end) {
    const char c = *at++;
    if (c == '\r' || c == '\n') {
      if (continuation) continue;
      if (c == '\r' && at < end && *at == '\n') ++at;
      return;
    }
    // The backslash is dropped and the line end after it skipped: "a=1\", CR LF, "2" gives "a=12".
    // Before any other byte a backslash is ordinary text.
    if (c == '\\' && at < end && (*at == '\r' || *at == '\n')) {
      // CR CR, LF LF, or CR LF and another line end: an empty line follows, which the
      // backslash does not join over.
      const bool pair = *at == '\r' && at + 1 < end && at[1] == '\n';
      const bool doubled =
          pair ? at + 2 < end && (at[2] == '\r' || at[2] == '\n') : at + 1 < end && at[1] == *at;
      continuation = !doubled;
      continue;
    }
    continuation = false;
    // An overlong line is still consumed up to its end, so its tail is not taken for a new
    // property.
    if (line.size() < kPropSetMaxLine) line.push_back(c);
    else tooLong = true;
  }
}

}  // namespace

PropSetFile& PropSetFile::operator=(const PropSetFile& other) {
  if (this != &other) {
    m_entries = other.m_entries;
    // Both sets then point to the same parent, which neither owns.
    m_parent = other.m_parent;
  }
  return *this;
}

PropSetFile::~PropSetFile() = default;

void PropSetFile::Set(const char* key, const char* value, int keyLength, int valueLength) {
  if (!key) return;
  const size_t keySize = keyLength < 0 ? std::strlen(key) : size_t(keyLength);
  if (keySize == 0) return;
  if (!value) value = "";
  const size_t valueSize = valueLength < 0 ? std::strlen(value) : size_t(valueLength);
  // A key set again keeps the last value. The explicit sizes let SetLine pass slices of a line
  // that have no terminator of their own.
  m_entries[std::string(key, keySize)] = std::string(value, valueSize);
}

// The first "=" splits the line. Blanks before the key and before the "=" go, those after it stay:
// "  size = 4" stores "size" with the value " 4". A line such as "=4" has an empty key, which Set
// ignores.
void PropSetFile::SetLine(const char* line) {
  if (!line) return;
  while (IsPropBlank(*line)) ++line;
  const char* end = line;
  while (*end && *end != '\n') ++end;
  const char* equals = static_cast<const char*>(std::memchr(line, '=', size_t(end - line)));
  if (!equals) {
    Set(line, "1", int(end - line), 1);
    return;
  }
  const char* keyEnd = equals;
  while (keyEnd > line && IsPropBlank(keyEnd[-1])) --keyEnd;
  Set(line, equals + 1, int(keyEnd - line), int(end - equals - 1));
}

// An empty value counts as found and hides the parent's. A missing key walks the whole chain, so
// the parents must not lead back to this set.
std::string PropSetFile::Get(const char* key) const {
  if (!key) return {};
  for (const PropSetFile* set = this; set; set = set->m_parent) {
    auto found = set->m_entries.find(key);
    if (found != set->m_entries.end()) return found->second;
  }
  return {};
}

// The value comes back with its own references unexpanded; ExpandVariables deals with those. A
// text with a blank but none of the three command words gives an empty value, even if a key of
// that name exists.
std::string PropSetFile::ResolveVariable(const std::string& text) const {
  if (text.find(' ') == std::string::npos) return Get(text.c_str());
  if (PropStartsWith(text, "escape ")) return EscapeForShell(Get(text.c_str() + 7));
  if (PropStartsWith(text, "star ")) {
    const std::string prefix = text.substr(5);
    // Nearer sets win: a key kept from this set is not taken again from a parent. The kept
    // values are joined in key order.
    std::map<std::string, const std::string*> values;
    // Keys sharing a prefix stand next to each other in the map, so each walk starts at the first
    // candidate and stops at the first key without the prefix.
    for (const PropSetFile* set = this; set; set = set->m_parent)
      for (auto it = set->m_entries.lower_bound(prefix);
           it != set->m_entries.end() && PropStartsWith(it->first, prefix); ++it)
        values.emplace(it->first, &it->second);
    std::string joined;
    for (const auto& [key, value] : values) joined += *value;
    return joined;
  }
  if (PropStartsWith(text, "scale ")) {
    // With a ScaleFactor of 150, "scale 12" gives 12 * 150 / 100 = 18. At 100 the text is returned
    // as written, without a conversion.
    const int factor = GetNumber("ScaleFactor", 100);
    if (factor == 100) return text.substr(6);
    // Both numbers are 32-bit; their product is not, and the scaled size ends at the range.
    const long long scaled = static_cast<long long>(TextToInt(text.c_str() + 6)) * factor / 100;
    return IntToText(static_cast<int>(std::clamp<long long>(scaled, INT_MIN, INT_MAX)));
  }
  return {};
}

// Takes "$(a$(b))" from the inside: with b = "1" it becomes "$(a1)", and the next round looks up
// a1. Returns the budget left, so replacements inside nested values count against the same total.
int PropSetFile::ExpandVariables(std::string& text, int budget, const ExpansionChain* chain) const {
  size_t start = text.find("$(");
  while (start != std::string::npos && budget > 0) {
    const size_t end = text.find(')', start + 2);
    if (end == std::string::npos) break;
    // The innermost reference goes first, so a reference may name another one.
    for (size_t inner = text.find("$(", start + 2); inner != std::string::npos && inner < end;
         inner = text.find("$(", start + 2))
      start = inner;
    const std::string name = text.substr(start + 2, end - start - 2);
    bool looping = false;
    // The chain holds the names whose values are being expanded. With a = "$(b)" and b = "$(a)",
    // expanding a reaches b, then meets a again and puts an empty text there.
    for (const ExpansionChain* link = chain; link && !looping; link = link->next)
      looping = link->name == name;
    std::string value = looping ? std::string() : ResolveVariable(name);
    --budget;
    const ExpansionChain link{name, chain};
    // The value is expanded before it is spliced in, while its name is still on the chain. The
    // link refers to the local name, which outlives the call.
    budget = ExpandVariables(value, budget, &link);
    const size_t replaced = end - start + 1;
    if (text.size() - replaced + value.size() > kPropSetMaxExpanded) break;
    text.replace(start, replaced, value);
    // The search restarts at the beginning, because the replacement may have completed the name of
    // an enclosing reference.
    start = text.find("$(");
  }
  return budget;
}

std::string PropSetFile::GetExpanded(const char* key) const {
  std::string value = Get(key);
  const std::string name(key ? key : "");
  const ExpansionChain chain{name, nullptr};
  ExpandVariables(value, 200, &chain);
  return value;
}

int PropSetFile::GetNumber(const char* key, int defaultValue) const {
  const std::string value = GetExpanded(key);
  return value.empty() ? defaultValue : TextToInt(value.c_str());
}

// Nearer sets are searched first, each in key order. The bare key base sorts before its longer
// keys, so a set that holds it answers with it at once. The value is returned unexpanded.
std::string PropSetFile::GetForFile(const char* keyBase, const char* fileName) const {
  const std::string base(keyBase ? keyBase : "");
  const std::string name(fileName ? fileName : "");
  for (const PropSetFile* set = this; set; set = set->m_parent) {
    for (auto it = set->m_entries.lower_bound(base);
         it != set->m_entries.end() && PropStartsWith(it->first, base); ++it) {
      std::string patterns = it->first.substr(base.size());
      const size_t close = patterns.find(')');
      // A key such as "lexer.$(cpp)" takes its patterns from the property cpp. That is looked up
      // from this set, not from the parent holding the key, so a nearer definition counts.
      if (PropStartsWith(patterns, "$(") && close != std::string::npos)
        patterns = GetExpanded(patterns.substr(2, close - 2).c_str());
      for (size_t from = 0; from <= patterns.size();) {
        size_t semicolon = patterns.find(';', from);
        if (semicolon == std::string::npos) semicolon = patterns.size();
        if (PropPatternMatches(patterns.substr(from, semicolon - from), name)) return it->second;
        from = semicolon + 1;
      }
      if (it->first == base) return it->second;
    }
  }
  return {};
}

// Only a reference to the key base itself becomes empty here. Other keys that name each other keep
// being replaced until the budget or the size limit ends the loop.
std::string PropSetFile::GetForFileExpanded(const char* keyBase, const char* fileName) const {
  std::string value = GetForFile(keyBase, fileName);
  const std::string base(keyBase ? keyBase : "");
  size_t start = value.find("$(");
  for (int budget = 1000; start != std::string::npos && budget > 0; --budget) {
    const size_t end = value.find(')', start + 2);
    if (end == std::string::npos) break;
    const std::string name = value.substr(start + 2, end - start - 2);
    const std::string replacement =
        name == base ? std::string() : GetForFile(name.c_str(), fileName);
    const size_t replaced = end - start + 1;
    if (value.size() - replaced + replacement.size() > kPropSetMaxExpanded) break;
    value.replace(start, replaced, replacement);
    start = value.find("$(");
  }
  return value;
}

// Returns the state for the next line. A false "if" skips the blank- or tab-indented lines after
// it, while an excluded module is skipped up to the next "module" line.
PropSetFile::ReadState PropSetFile::ParseLine(const char* line, ReadState state,
                                              const ModuleFilter& filter) {
  // This check comes first, so the unindented line that ends a skipped block is itself still
  // handled below.
  if (state == ReadState::kConditionFalse && *line != ' ' && *line != '\t')
    state = ReadState::kActive;
  if (std::strncmp(line, "module ", 7) == 0) {
    const std::string name(line + 7);
    if (name.empty()) return ReadState::kActive;
    const bool applies = filter.includes.empty() ? filter.excludes.count(name) == 0
                                                 : filter.includes.count(name) != 0;
    return applies ? ReadState::kActive : ReadState::kModuleExcluded;
  }
  if (state != ReadState::kActive) return state;
  if (std::strncmp(line, "if ", 3) == 0)
    return GetNumber(line + 3, 0) != 0 ? ReadState::kActive : ReadState::kConditionFalse;
  const char* first = line;
  while (*first == ' ' || *first == '\t') ++first;
  // Comments are recognised after the indentation, so an indented "#" line does not become a
  // property.
  if (*first != '#') SetLine(line);
  return state;
}

// Adds to the entries already present. The state starts active on every call, so no module or
// condition carries over from one text to the next.
void PropSetFile::ReadText(const char* bytes, size_t length, const ModuleFilter& filter) {
  if (!bytes) return;
  const char* at = bytes;
  const char* end = bytes + length;
  std::string line;
  ReadState state = ReadState::kActive;
  while (at < end) {
    bool tooLong = false;
    ReadJoinedLine(at, end, line, tooLong);
    // A line past the limit is no property the editor could use; it is dropped whole.
    if (!tooLong) state = ParseLine(line.c_str(), state, filter);
  }
}

bool PropSetFile::ReadFile(const WCHAR* path, const ModuleFilter& filter) {
  if (!path) return false;
  HANDLE file = ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // An unknown size comes back as 0 and so counts as an empty file.
  const unsigned long long size = GetFileSize64(file);
  std::vector<char> buffer;
  DWORD read = 0;
  // No property file comes near the limit; a bigger one is refused before it is read.
  if (size > 0 && size <= kPropSetMaxFile) {
    buffer.resize(size_t(size) + 1);
    read = ReadFileBytes(file, buffer.data(), DWORD(size));
  }
  ::CloseHandle(file);
  if (read == 0) return false;
  const char* bytes = buffer.data();
  // Uses the count really read, which may be below the size asked for.
  size_t length = read;
  if (length >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0) {
    bytes += 3;
    length -= 3;
  }
  ReadText(bytes, length, filter);
  return true;
}

// A return of 0 can also mean the end of the file, so it does not prove an error.
DWORD ReadFileBytes(HANDLE file, void* buffer, DWORD count) {
  if (count == 0 || !buffer) return 0;
  DWORD read = 0;
  return ::ReadFile(file, buffer, count, &read, nullptr) ? read : 0;
}

unsigned long long GetFileSize64(HANDLE file) {
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file, &size) || size.QuadPart < 0) return 0;
  return static_cast<unsigned long long>(size.QuadPart);
}
