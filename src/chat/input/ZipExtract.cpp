#include "chat/input/ZipExtract.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "chat/input/ChatFileNames.h"
#include "chat/services/SaveFileHelpers.h"
#include "module/DeviceFileName.h"
#include "win32/Win32.h"

namespace {

constexpr size_t kZipCopyBuffer = 8192;

Vrel::CStringW ZipWide(const std::string& text) {
  if (text.empty()) return Vrel::CStringW();
  const int length = ::MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), nullptr, 0);
  if (length <= 0) return Vrel::CStringW();
  std::u16string wide(size_t(length), u'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), wide.data(), length);
  return Vrel::CStringW(wide.c_str());
}

bool ZipIsSeparator(WCHAR c) { return c == u'\\' || c == u'/'; }

// The archive is read through the C runtime, which takes the module's own paths.
voidpf ZipOpenFile(voidpf, const void* filename, int mode) {
  if (!filename) return nullptr;
  const char* how = (mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) == ZLIB_FILEFUNC_MODE_READ ? "rb"
                    : (mode & ZLIB_FILEFUNC_MODE_EXISTING)                                 ? "r+b"
                                                                                           : "wb";
  FILE* file = nullptr;
  return fopen_s(&file, static_cast<const char*>(filename), how) == 0 ? file : nullptr;
}
uLong ZipReadFile(voidpf, voidpf stream, void* buffer, uLong size) {
  return uLong(std::fread(buffer, 1, size, static_cast<FILE*>(stream)));
}
uLong ZipWriteFile(voidpf, voidpf stream, const void* buffer, uLong size) {
  return uLong(std::fwrite(buffer, 1, size, static_cast<FILE*>(stream)));
}
ZPOS64_T ZipTellFile(voidpf, voidpf stream) {
  const int64_t at = _ftelli64(static_cast<FILE*>(stream));
  return at < 0 ? ZPOS64_T(-1) : ZPOS64_T(at);
}
long ZipSeekFile(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  const int whence = origin == ZLIB_FILEFUNC_SEEK_CUR   ? SEEK_CUR
                     : origin == ZLIB_FILEFUNC_SEEK_END ? SEEK_END
                                                        : SEEK_SET;
  return _fseeki64(static_cast<FILE*>(stream), int64_t(offset), whence) == 0 ? 0 : -1;
}
int ZipCloseFile(voidpf, voidpf stream) { return std::fclose(static_cast<FILE*>(stream)); }
int ZipFileError(voidpf, voidpf stream) { return std::ferror(static_cast<FILE*>(stream)); }

zlib_filefunc64_def ZipFileFunctions() {
  zlib_filefunc64_def io{};
  io.zopen64_file = ZipOpenFile;
  io.zread_file = ZipReadFile;
  io.zwrite_file = ZipWriteFile;
  io.ztell64_file = ZipTellFile;
  io.zseek64_file = ZipSeekFile;
  io.zclose_file = ZipCloseFile;
  io.zerror_file = ZipFileError;
  return io;
}

// A step of a name from an archive that the file system would read as something else than
// a plain name inside its folder: dots and blanks alone (the platform strips trailing dots,
// so "..." is a parent step too), a drive or stream colon, a control character, a device.
bool ZipStepIsPlain(std::u16string_view step) {
  if (step.find_first_not_of(u". ") == std::u16string_view::npos) return false;
  for (WCHAR c : step)
    if (c < 0x20 || c == u':') return false;
  return !IsDeviceFileName(step);
}

// Creates every folder of the relative path below the folder, one level after the other.
bool ZipCreateFolders(const Vrel::CStringW& folder, std::u16string_view relative) {
  std::u16string path(folder.View());
  size_t begin = 0;
  while (begin < relative.size()) {
    size_t end = relative.find(u'\\', begin);
    if (end == std::u16string_view::npos) end = relative.size();
    if (end > begin) {
      path += relative.substr(begin, end - begin);
      if (!::CreateDirectoryW(path.c_str(), nullptr)) {
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
          return false;
      }
      path += u'\\';
    }
    begin = end + 1;
  }
  return true;
}

bool ZipExtensionAllowed(const std::string& name, const ZipExtractFilter& filter) {
  if (filter.allowedExtensions.empty()) return true;
  const size_t leaf = name.find_last_of("\\/");
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || (leaf != std::string::npos && dot < leaf)) return false;
  const std::string extension = name.substr(dot);
  for (const std::string& allowed : filter.allowedExtensions)
    if (allowed == extension) return true;
  return false;
}

bool ZipNameAllowed(const std::string& name, const ZipExtractFilter& filter) {
  if (filter.allowedNames.empty()) return true;
  return std::find(filter.allowedNames.begin(), filter.allowedNames.end(), name) !=
         filter.allowedNames.end();
}

// Every entry's name is one the filter names; false too when a name cannot be read whole.
bool ZipAllNamesAllowed(unzFile zip, const ZipExtractFilter& filter) {
  int moved = unzGoToFirstFile(zip);
  for (; moved == UNZ_OK; moved = unzGoToNextFile(zip)) {
    unz_file_info64 info{};
    char rawName[kZipEntryNameBuffer] = {};
    if (unzGetCurrentFileInfo64(zip, &info, rawName, sizeof rawName, nullptr, 0, nullptr, 0) !=
            UNZ_OK ||
        info.size_filename >= sizeof rawName ||
        !ZipNameAllowed(std::string(rawName, info.size_filename), filter))
      return false;
  }
  return moved == UNZ_END_OF_LIST_OF_FILE;
}

// Copies the open entry into the file: 0, a read error, -1 for a short write, or a refusal
// once more bytes come than the filter allows or than the header claimed.
int ZipCopyEntry(unzFile zip, FILE* out, const unz_file_info64& info,
                 const ZipExtractFilter* filter) {
  std::vector<char> buffer(kZipCopyBuffer);
  uint64_t written = 0;
  for (;;) {
    const int got = unzReadCurrentFile(zip, buffer.data(), unsigned(buffer.size()));
    if (got < 0) return got;
    if (got == 0) break;
    written += uint64_t(got);
    if (filter && filter->largestEntry && written > filter->largestEntry) return kZipEntryRefused;
    if (std::fwrite(buffer.data(), 1, size_t(got), out) != size_t(got)) return -1;
  }
  // Fewer bytes than claimed: the stream ended early and minizip skips its checksum then.
  return written == info.uncompressed_size ? 0 : kZipEntryRefused;
}

}  // namespace

bool IsPathInsideFolder(const Vrel::CStringW& folder, const Vrel::CStringW& name) {
  const std::u16string_view text = name.View();
  if (folder.IsEmpty() || text.empty()) return false;
  if (size_t(folder.GetLength()) + text.size() > size_t(kZipJoinedPathLimit)) return false;
  if (ZipIsSeparator(text.front())) return false;  // rooted: "\x", "\\server\share"
  size_t begin = 0;
  while (begin <= text.size()) {
    size_t end = begin;
    while (end < text.size() && !ZipIsSeparator(text[end])) ++end;
    // An empty step (a doubled separator, or a folder entry's end) stays where it is.
    if (end > begin && !ZipStepIsPlain(text.substr(begin, end - begin))) return false;
    begin = end + 1;
  }
  return true;
}

int ExtractCurrentZipEntry(unzFile zip, const std::string& destFolder, const std::string& password,
                           const ZipExtractFilter* filter) {
  unz_file_info64 info{};
  char rawName[kZipEntryNameBuffer] = {};
  const int read =
      unzGetCurrentFileInfo64(zip, &info, rawName, sizeof rawName, nullptr, 0, nullptr, 0);
  if (read != UNZ_OK) return read;
  // A cut name could mean another file than the whole one; a zero byte would cut it too.
  if (info.size_filename >= sizeof rawName) return kZipEntryRefused;
  const std::string name(rawName, info.size_filename);
  if (name.empty() || name.find('\0') != std::string::npos) return kZipEntryRefused;
  if (filter && filter->largestEntry && info.uncompressed_size > filter->largestEntry)
    return kZipEntryRefused;
  if (filter && !ZipExtensionAllowed(name, *filter)) return kZipEntryRefused;
  if (filter && !ZipNameAllowed(name, *filter)) return kZipEntryRefused;

  Vrel::CStringW folder = ZipWide(destFolder);
  if (folder.IsEmpty()) return kZipEntryRefused;
  if (!ZipIsSeparator(folder[folder.GetLength() - 1])) folder += u"\\";
  Vrel::CStringW entry = ZipWide(name);
  if (!IsPathInsideFolder(folder, entry)) return kZipEntryRefused;
  // A folder entry ends in a separator; the cleaning would make its empty last step a name.
  const bool folderEntry = ZipIsSeparator(entry[entry.GetLength() - 1]);
  const bool flatten = filter && filter->flatten;
  if (folderEntry && flatten) return UNZ_OK;  // everything lands in the folder itself
  entry.TrimRight(u"\\/");
  // Shown in lists later, a name must not be able to reverse its own extension.
  std::u16string plain;
  for (const WCHAR c : entry.View())
    if (!IsDirectionMark(c)) plain.push_back(c);
  if (plain.empty()) return kZipEntryRefused;
  entry = Vrel::CStringW(plain.c_str());
  MakeValidFileName(entry, !flatten);
  entry.Replace(u'/', u'\\');
  if (!IsPathInsideFolder(folder, entry)) return kZipEntryRefused;

  const std::u16string_view relative = entry.View();
  if (folderEntry) return ZipCreateFolders(folder, relative) ? UNZ_OK : kZipEntryRefused;
  const size_t lastSeparator = relative.rfind(u'\\');
  if (lastSeparator != std::u16string_view::npos &&
      !ZipCreateFolders(folder, relative.substr(0, lastSeparator)))
    return kZipEntryRefused;

  const int opened = unzOpenCurrentFilePassword(zip, password.empty() ? nullptr : password.c_str());
  if (opened != UNZ_OK) return opened;
  const Vrel::CStringW path = folder + entry;
  FILE* out = nullptr;
  if (_wfopen_s(&out, path.GetString(), u"wb") != 0 || !out) {
    unzCloseCurrentFile(zip);
    return kZipEntryRefused;
  }
  int result = ZipCopyEntry(zip, out, info, filter);
  if (std::fclose(out) != 0 && result == UNZ_OK) result = -1;
  // Closing checks the bytes against the entry's checksum.
  const int closed = unzCloseCurrentFile(zip);
  if (result == UNZ_OK) result = closed;
  if (result != UNZ_OK) {
    ::DeleteFileW(path.GetString());
    return result;
  }
  SetFileTimeFromDosTime(path, DWORD(info.dosDate));
  return UNZ_OK;
}

std::string ZipAnsiPath(const Vrel::CStringW& path) {
  if (path.IsEmpty()) return {};
  const int length = ::WideCharToMultiByte(CP_ACP, 0, path.GetString(), path.GetLength(), nullptr,
                                           0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string narrow(static_cast<size_t>(length), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, path.GetString(), path.GetLength(), narrow.data(), length,
                        nullptr, nullptr);
  return narrow;
}

unzFile OpenZipArchive(const std::string& zipPath) {
  zlib_filefunc64_def io = ZipFileFunctions();
  return unzOpen2_64(zipPath.c_str(), &io);
}

bool ExtractZipToFolder(ZipExtractOptions options, const ZipExtractFilter* filter) {
  unzFile zip = OpenZipArchive(options.zipPath);
  if (!zip) return false;
  unz_global_info64 global{};
  bool ok = unzGetGlobalInfo64(zip, &global) == UNZ_OK &&
            !(filter && global.number_entry > filter->largestCount);
  if (ok && filter && !filter->allowedNames.empty() && global.number_entry > 0)
    ok = ZipAllNamesAllowed(zip, *filter);
  if (ok && global.number_entry > 0) {
    int moved = unzGoToFirstFile(zip);
    while (moved == UNZ_OK && ok) {
      ok = ExtractCurrentZipEntry(zip, options.destFolder, options.password, filter) == UNZ_OK;
      if (ok) moved = unzGoToNextFile(zip);
    }
    ok = ok && moved == UNZ_END_OF_LIST_OF_FILE;
  }
  unzClose(zip);
  return ok;
}

void SetFileTimeFromDosTime(const Vrel::CStringW& path, DWORD dosDateTime) {
  HANDLE file = ::CreateFileW(path.GetString(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  FILETIME created{}, accessed{}, written{}, local{}, utc{};
  if (::GetFileTime(file, &created, &accessed, &written) &&
      ::DosDateTimeToFileTime(HIWORD(dosDateTime), LOWORD(dosDateTime), &local) &&
      ::LocalFileTimeToFileTime(&local, &utc))
    ::SetFileTime(file, &utc, &accessed, &utc);
  ::CloseHandle(file);
}
