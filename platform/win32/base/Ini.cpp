// INI files: real text files, sections and keys without case, every write atomic.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win32/Path.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/Utf.h"
#include "win32/base/FileObject.h"
#include "win32/base/ProcessState.h"

namespace {

// One line of the file: its bytes as they are on disk (in the file's encoding, without the
// line end) and what they say. A write rewrites only the lines it changes; every other byte
// goes back to the file as it was read, whatever its encoding or line ends.
struct IniLine {
  enum Kind { kOther, kSection, kKey } kind = kOther;
  std::u16string name;
  std::u16string value;
  std::string raw;
  std::string end;  // "\r\n", "\n" or "\r" in the file's encoding; empty on a last line
};

struct IniFile {
  bool utf16 = false;
  std::string mark;  // the byte-order mark the file starts with, if any
  std::vector<IniLine> lines;
  std::string tail;  // an odd last byte of a UTF-16 file
};

std::mutex& IniLock() {
  static auto* lock = new std::mutex;
  return *lock;
}

std::u16string TrimBlanks(std::u16string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == u' ' || text[begin] == u'\t')) ++begin;
  while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t')) --end;
  return std::u16string(text.substr(begin, end - begin));
}

void ParseIniLine(std::u16string_view text, IniLine* out) {
  IniLine& line = *out;
  line.kind = IniLine::kOther;
  line.name.clear();
  line.value.clear();
  std::u16string trimmed = TrimBlanks(text);
  if (!trimmed.empty() && trimmed[0] == u'[') {
    size_t close = trimmed.find(u']');
    line.kind = IniLine::kSection;
    line.name = TrimBlanks(
        trimmed.substr(1, close == std::u16string::npos ? std::u16string::npos : close - 1));
  } else if (!trimmed.empty() && trimmed[0] != u';') {
    size_t equals = trimmed.find(u'=');
    if (equals != std::u16string::npos) {
      line.kind = IniLine::kKey;
      line.name = TrimBlanks(trimmed.substr(0, equals));
      line.value = TrimBlanks(trimmed.substr(equals + 1));
      // A value in matching quotes reads without them.
      if (line.value.size() >= 2 && (line.value[0] == u'"' || line.value[0] == u'\'') &&
          line.value.back() == line.value[0])
        line.value = line.value.substr(1, line.value.size() - 2);
    }
  }
}

std::string Encode(const IniFile& file, std::u16string_view text) {
  if (!file.utf16) return pt::Utf16ToUtf8(text);
  std::string bytes;
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

std::u16string Decode(const IniFile& file, std::string_view raw) {
  if (!file.utf16) return pt::Utf8ToUtf16(raw);
  std::u16string text;
  for (size_t i = 0; i + 1 < raw.size(); i += 2)
    text += static_cast<char16_t>(static_cast<unsigned char>(raw[i]) |
                                  (static_cast<unsigned char>(raw[i + 1]) << 8));
  return text;
}

IniLine MakeLine(const IniFile& file, std::u16string_view text, std::string end) {
  IniLine line;
  line.raw = Encode(file, text);
  line.end = std::move(end);
  ParseIniLine(text, &line);
  return line;
}

// The line end new lines get: the file's first, else CR LF.
std::string NewLineEnd(const IniFile& file) {
  for (const auto& line : file.lines)
    if (!line.end.empty()) return line.end;
  return Encode(file, u"\r\n");
}

// Puts a new line before index; a line before it that ended the file gets a line end.
void InsertLine(IniFile* file, size_t index, std::u16string_view text) {
  std::string end = NewLineEnd(*file);
  if (index > 0 && file->lines[index - 1].end.empty()) file->lines[index - 1].end = end;
  file->lines.insert(file->lines.begin() + static_cast<long>(index), MakeLine(*file, text, end));
}

// A key line with a new value: what comes before its "=" stays byte for byte.
void SetValue(IniFile* file, IniLine* line, std::u16string_view value) {
  size_t equals = std::string::npos;
  if (file->utf16) {
    for (size_t i = 0; i + 1 < line->raw.size() && equals == std::string::npos; i += 2)
      if (line->raw[i] == '=' && line->raw[i + 1] == 0) equals = i;
  } else {
    equals = line->raw.find('=');
  }
  if (equals == std::string::npos) return;
  line->raw = line->raw.substr(0, equals) + Encode(*file, u"=") + Encode(*file, value);
  ParseIniLine(Decode(*file, line->raw), line);
}

// Splits the bytes after the mark into lines at CR LF, LF or a lone CR.
void SplitLines(std::string_view body, IniFile* file) {
  const size_t unit = file->utf16 ? 2 : 1;
  if (file->utf16 && body.size() % 2) {
    file->tail = std::string(body.substr(body.size() - 1));
    body.remove_suffix(1);
  }
  auto at = [&](size_t i) -> char16_t {
    if (!file->utf16) return static_cast<unsigned char>(body[i]);
    return static_cast<char16_t>(static_cast<unsigned char>(body[i]) |
                                 (static_cast<unsigned char>(body[i + 1]) << 8));
  };
  size_t start = 0;
  for (size_t i = 0; i < body.size(); i += unit) {
    char16_t c = at(i);
    if (c != u'\r' && c != u'\n') continue;
    size_t endSize = unit;
    if (c == u'\r' && i + unit < body.size() && at(i + unit) == u'\n') endSize = 2 * unit;
    IniLine line;
    line.raw = std::string(body.substr(start, i - start));
    line.end = std::string(body.substr(i, endSize));
    ParseIniLine(Decode(*file, line.raw), &line);
    file->lines.push_back(std::move(line));
    i += endSize - unit;
    start = i + unit;
  }
  if (start < body.size()) {
    IniLine line;
    line.raw = std::string(body.substr(start));
    ParseIniLine(Decode(*file, line.raw), &line);
    file->lines.push_back(std::move(line));
  }
}

// The native path of an INI file; a bare file name lives in the Windows folder.
bool IniPath(LPCWSTR fileName, std::string* native) {
  if (!fileName || !*fileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  std::u16string_view name = pt::WideView(fileName);
  if (name.find_first_of(u"\\/:") == std::u16string_view::npos) {
    std::string folder = pt::DataRoot() + "/folders/Windows";
    *native = folder + "/" + pt::Utf16ToUtf8(name);
    return true;
  }
  return pt::ResolvePath(name, native);
}

// Loads the file; a missing file is an empty one (ERROR_FILE_NOT_FOUND is left as the last
// error for readers, as the platform does).
bool LoadIni(const std::string& native, IniFile* file) {
  int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetLastError(errno == ENOENT ? ERROR_FILE_NOT_FOUND : pt::ErrorFromErrno(errno));
    return errno == ENOENT;
  }
  struct stat st;
  pt::FileUse reading;
  reading.read = true;
  if (fstat(fd, &st) == 0 && !pt::SharingAllows(st, reading)) {
    close(fd);
    SetLastError(ERROR_SHARING_VIOLATION);
    return false;
  }
  std::string bytes;
  char buffer[8192];
  for (;;) {
    ssize_t got = read(fd, buffer, sizeof(buffer));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  std::string_view body(bytes);
  if (body.size() >= 2 && static_cast<unsigned char>(body[0]) == 0xFF &&
      static_cast<unsigned char>(body[1]) == 0xFE) {
    file->utf16 = true;
    file->mark = std::string(body.substr(0, 2));
  } else if (body.rfind("\xEF\xBB\xBF", 0) == 0) {
    file->mark = std::string(body.substr(0, 3));
  }
  body.remove_prefix(file->mark.size());
  SplitLines(body, file);
  return true;
}

// Writes the whole file beside the old one, flushes it and renames it over the old one, so
// a crash at any point leaves either the old or the new file.
bool Save(const std::string& native, const IniFile& file) {
  std::string bytes = file.mark;
  for (const auto& line : file.lines) bytes += line.raw + line.end;
  bytes += file.tail;
  static std::atomic<unsigned> counter{0};
  size_t slash = native.find_last_of('/');
  std::string folder =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : native.substr(0, slash));
  std::string leaf = slash == std::string::npos ? native : native.substr(slash + 1);
  std::string temp =
      folder + "/." + leaf + ".~" + std::to_string(getpid()) + "." + std::to_string(counter++);
  struct stat old;
  bool existed = stat(native.c_str(), &old) == 0;
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                existed ? (old.st_mode & 0777) : 0666);
  if (fd < 0) {
    SetLastError(errno == ENOENT ? ERROR_PATH_NOT_FOUND : pt::ErrorFromErrno(errno));
    return false;
  }
  bool ok = true;
  for (size_t done = 0; ok && done < bytes.size();) {
    ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) ok = false;
    else done += static_cast<size_t>(put);
  }
  int error = errno;
  if (ok && fsync(fd) != 0) {
    ok = false;
    error = errno;
  }
  close(fd);
  if (!ok) {
    unlink(temp.c_str());
    SetLastError(pt::ErrorFromErrno(error));
    return false;
  }
  {
    // A test's simulated crash: the process dies after the temporary file is written, so
    // it stays behind and the old file is never replaced.
    std::lock_guard<std::mutex> lock(pt::process::Lock());
    if (pt::process::Get().crashNextIniWrite) {
      pt::process::Get().crashNextIniWrite = false;
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
  }
  if (rename(temp.c_str(), native.c_str()) != 0) {
    error = errno;
    unlink(temp.c_str());
    SetLastError(pt::ErrorFromErrno(error));
    return false;
  }
  int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

// Index of the first section of that name, or npos; end is the index after its last line.
size_t FindSection(const IniFile& file, std::u16string_view section, size_t* end) {
  for (size_t i = 0; i < file.lines.size(); ++i) {
    if (file.lines[i].kind == IniLine::kSection &&
        pt::SameTextNoCase(file.lines[i].name, section)) {
      size_t j = i + 1;
      while (j < file.lines.size() && file.lines[j].kind != IniLine::kSection) ++j;
      *end = j;
      return i;
    }
  }
  return std::u16string::npos;
}

size_t FindKey(const IniFile& file, size_t section, size_t end, std::u16string_view key) {
  for (size_t i = section + 1; i < end; ++i)
    if (file.lines[i].kind == IniLine::kKey && pt::SameTextNoCase(file.lines[i].name, key))
      return i;
  return std::u16string::npos;
}

// Section names compare without their surrounding blanks on every call, as they are read.
std::u16string SectionName(LPCWSTR section) { return TrimBlanks(pt::WideView(section)); }

bool HasLineBreak(std::u16string_view text) {
  return text.find_first_of(u"\r\n") != std::u16string_view::npos;
}

// Keys, values and sections that would change the file's structure when written.
bool Writable(LPCWSTR section, LPCWSTR key, LPCWSTR value) {
  std::u16string_view s = pt::WideView(section);
  if (HasLineBreak(s) || s.find(u']') != std::u16string_view::npos) return false;
  if (key) {
    std::u16string k = TrimBlanks(pt::WideView(key));
    if (k.empty() || HasLineBreak(k) || k.find(u'=') != std::u16string::npos || k[0] == u'[' ||
        k[0] == u';')
      return false;
  }
  return !value || !HasLineBreak(pt::WideView(value));
}

// Copies a list of NUL-terminated names ending in an extra NUL, truncated as the platform
// does (the last name cut, two NULs, nSize - 2).
DWORD CopyList(const std::vector<std::u16string>& names, LPWSTR out, DWORD size) {
  std::u16string all;
  for (const auto& name : names) all += name + u'\0';
  if (all.size() + 1 <= size) {
    std::memcpy(out, all.data(), all.size() * sizeof(WCHAR));
    out[all.size()] = 0;
    if (all.empty() && size >= 2) out[1] = 0;
    return static_cast<DWORD>(all.size());
  }
  if (size < 2) {
    out[0] = 0;
    SetLastError(ERROR_MORE_DATA);
    return 0;
  }
  std::memcpy(out, all.data(), (size - 2) * sizeof(WCHAR));
  out[size - 2] = 0;
  out[size - 1] = 0;
  SetLastError(ERROR_MORE_DATA);
  return size - 2;
}

DWORD CopyValue(std::u16string_view value, LPWSTR out, DWORD size) {
  if (value.size() < size) {
    std::memcpy(out, value.data(), value.size() * sizeof(WCHAR));
    out[value.size()] = 0;
    return static_cast<DWORD>(value.size());
  }
  std::memcpy(out, value.data(), (size - 1) * sizeof(WCHAR));
  out[size - 1] = 0;
  SetLastError(ERROR_MORE_DATA);
  return size - 1;
}

// The value of a key; when there is none, error says why (ERROR_FILE_NOT_FOUND for a
// missing file, section or key, as the platform answers).
std::optional<std::u16string> ReadValue(LPCWSTR section, LPCWSTR key, LPCWSTR fileName,
                                        DWORD* error) {
  std::string native;
  IniFile file;
  if (!IniPath(fileName, &native)) {
    *error = GetLastError();
    return std::nullopt;
  }
  std::lock_guard<std::mutex> lock(IniLock());
  bool loaded = LoadIni(native, &file);
  *error = loaded ? ERROR_FILE_NOT_FOUND : GetLastError();
  if (!loaded) return std::nullopt;
  size_t end = 0;
  size_t at = FindSection(file, SectionName(section), &end);
  if (at == std::u16string::npos) return std::nullopt;
  size_t line = FindKey(file, at, end, TrimBlanks(pt::WideView(key)));
  if (line == std::u16string::npos) return std::nullopt;
  return file.lines[line].value;
}

}  // namespace

DWORD GetPrivateProfileStringW(LPCWSTR lpAppName, LPCWSTR lpKeyName, LPCWSTR lpDefault,
                               LPWSTR lpReturnedString, DWORD nSize, LPCWSTR lpFileName) {
  if (!lpReturnedString || nSize == 0) return 0;
  if (lpAppName && lpKeyName) {
    DWORD error = ERROR_SUCCESS;
    auto value = ReadValue(lpAppName, lpKeyName, lpFileName, &error);
    if (value) {
      SetLastError(ERROR_SUCCESS);
      return CopyValue(*value, lpReturnedString, nSize);
    }
    // The default reads without its trailing blanks.
    std::u16string fallback(pt::WideView(lpDefault));
    while (!fallback.empty() && fallback.back() == u' ') fallback.pop_back();
    SetLastError(error);
    return CopyValue(fallback, lpReturnedString, nSize);
  }
  std::string native;
  IniFile file;
  std::vector<std::u16string> names;
  if (IniPath(lpFileName, &native)) {
    std::lock_guard<std::mutex> lock(IniLock());
    if (LoadIni(native, &file)) {
      if (!lpAppName) {
        for (const auto& line : file.lines) {
          if (line.kind != IniLine::kSection) continue;
          bool seen = false;
          for (const auto& name : names) seen = seen || pt::SameTextNoCase(name, line.name);
          if (!seen) names.push_back(line.name);
        }
      } else {
        size_t end = 0;
        size_t at = FindSection(file, SectionName(lpAppName), &end);
        if (at != std::u16string::npos)
          for (size_t i = at + 1; i < end; ++i)
            if (file.lines[i].kind == IniLine::kKey) names.push_back(file.lines[i].name);
      }
    }
  }
  return CopyList(names, lpReturnedString, nSize);
}

UINT GetPrivateProfileIntW(LPCWSTR lpAppName, LPCWSTR lpKeyName, INT nDefault, LPCWSTR lpFileName) {
  if (!lpAppName || !lpKeyName) return static_cast<UINT>(nDefault);
  DWORD error = ERROR_SUCCESS;
  auto value = ReadValue(lpAppName, lpKeyName, lpFileName, &error);
  if (!value) return static_cast<UINT>(nDefault);
  const char16_t* p = value->c_str();
  bool negative = false;
  if (*p == u'-' || *p == u'+') negative = *p++ == u'-';
  uint32_t number = 0;
  if (p[0] == u'0' && (p[1] == u'x' || p[1] == u'X')) {
    for (p += 2;; ++p) {
      int digit = (*p >= u'0' && *p <= u'9')   ? *p - u'0'
                  : (*p >= u'a' && *p <= u'f') ? *p - u'a' + 10
                  : (*p >= u'A' && *p <= u'F') ? *p - u'A' + 10
                                               : -1;
      if (digit < 0) break;
      number = number * 16 + static_cast<uint32_t>(digit);
    }
  } else {
    for (; *p >= u'0' && *p <= u'9'; ++p) number = number * 10 + static_cast<uint32_t>(*p - u'0');
  }
  return negative ? 0u - number : number;
}

BOOL WritePrivateProfileStringW(LPCWSTR lpAppName, LPCWSTR lpKeyName, LPCWSTR lpString,
                                LPCWSTR lpFileName) {
  if (!lpAppName) {
    // All null: the platform flushes its cache; there is none here.
    if (!lpKeyName && !lpString) return TRUE;
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!Writable(lpAppName, lpKeyName, lpString)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string native;
  if (!IniPath(lpFileName, &native)) return FALSE;
  std::lock_guard<std::mutex> lock(IniLock());
  struct stat st;
  bool exists = stat(native.c_str(), &st) == 0;
  if (exists && (S_ISDIR(st.st_mode) || pt::IsReadOnly(native, st))) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (!exists && native.rfind(pt::DataRoot() + "/folders/Windows/", 0) == 0)
    pt::MakeFolders(pt::DataRoot() + "/folders/Windows");
  IniFile file;
  if (!LoadIni(native, &file)) return FALSE;
  if (exists) {
    // The file is rewritten: a handle that denies others writing stops it.
    pt::FileUse writing;
    writing.read = true;
    writing.write = true;
    if (!pt::SharingAllows(st, writing)) {
      SetLastError(ERROR_SHARING_VIOLATION);
      return FALSE;
    }
  }
  std::u16string section = SectionName(lpAppName);
  size_t end = 0;
  size_t at = FindSection(file, section, &end);
  if (!lpKeyName) {
    if (at == std::u16string::npos) return TRUE;
    file.lines.erase(file.lines.begin() + static_cast<long>(at),
                     file.lines.begin() + static_cast<long>(end));
    return Save(native, file) ? TRUE : FALSE;
  }
  std::u16string key = TrimBlanks(pt::WideView(lpKeyName));
  std::u16string_view value = pt::WideView(lpString);
  if (at == std::u16string::npos) {
    if (!lpString) return TRUE;
    InsertLine(&file, file.lines.size(), u"[" + section + u"]");
    InsertLine(&file, file.lines.size(), key + u"=" + std::u16string(value));
    return Save(native, file) ? TRUE : FALSE;
  }
  size_t line = FindKey(file, at, end, key);
  if (!lpString) {
    if (line == std::u16string::npos) return TRUE;
    file.lines.erase(file.lines.begin() + static_cast<long>(line));
  } else if (line != std::u16string::npos) {
    SetValue(&file, &file.lines[line], value);
  } else {
    size_t insert = at + 1;
    for (size_t i = at + 1; i < end; ++i)
      if (file.lines[i].kind == IniLine::kKey) insert = i + 1;
    InsertLine(&file, insert, key + u"=" + std::u16string(value));
  }
  return Save(native, file) ? TRUE : FALSE;
}
