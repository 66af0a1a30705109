#pragma once
// Unpacking a downloaded zip archive into a folder of ours (a code snippet's package, an
// emoji pack). The archive comes from other users: every entry name is checked and cleaned
// before anything is written, so that nothing lands outside the destination folder, and no
// entry writes more than the filter allows, whatever its header claims.

#include <minizip/unzip.h>

#include <cstdint>
#include <string>
#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// The three texts are in the ANSI code page; an empty password means none.
struct ZipExtractOptions {
  std::string zipPath;
  std::string destFolder;
  std::string password;
};

struct ZipExtractFilter {
  uint32_t largestEntry = 0;  // bytes an entry may hold; 0 = no limit
  uint32_t largestCount = 0;  // entries an archive may hold
  int flatten = 0;            // nonzero: every entry lands in the folder itself, "d/x" as "d-x"
  // When not empty, only entries whose extension (from the last ".", dot included) is one
  // of these, compared exactly, are extracted; any other fails the extraction.
  std::vector<std::string> allowedExtensions;
  // When not empty, only entries whose whole name is one of these, compared exactly (so
  // only at the archive's top level), are extracted; the archive is checked whole before
  // anything is written, so one refused entry leaves nothing behind.
  std::vector<std::string> allowedNames;
};

// What the module's own refusals answer (minizip's UNZ_INTERNALERROR).
inline constexpr int kZipEntryRefused = -104;
// Entry names longer than this many bytes are refused; joined paths longer than 511.
inline constexpr int kZipEntryNameBuffer = 512;
inline constexpr int kZipJoinedPathLimit = 511;

// A module path in the ANSI code page, as the options take it; empty for an empty path.
std::string ZipAnsiPath(const Vrel::CStringW& path);

// True when every entry was written. False when the archive does not open, holds more
// entries than the filter's count or an entry that is refused or cannot be written; what
// was written before the failure stays.
bool ExtractZipToFolder(ZipExtractOptions options, const ZipExtractFilter* filter);

// The archive opened for reading through the module's own paths (ANSI code page), or null;
// the caller closes it with unzClose.
unzFile OpenZipArchive(const std::string& zipPath);

// Writes the archive's current entry under the folder: 0, else a minizip error or
// kZipEntryRefused. A name is refused when it is absolute, names a drive or a stream, has a
// parent step (or any step of dots alone) or a device name, or once cleaned would not lie
// inside the folder; a folder entry creates its folders, and every folder level a file
// needs is created.
int ExtractCurrentZipEntry(unzFile zip, const std::string& destFolder, const std::string& password,
                           const ZipExtractFilter* filter);

// Whether the relative name, joined to the folder, stays inside it, step by step (not by
// comparing texts: "C:\d" is no folder of "C:\dx"). False for an empty or too long name.
bool IsPathInsideFolder(const Vrel::CStringW& folder, const Vrel::CStringW& name);

// Sets the file's creation and last-write times to a DOS date (high 16 bits) and time (low
// 16 bits) in local time; the last-access time is kept.
void SetFileTimeFromDosTime(const Vrel::CStringW& path, DWORD dosDateTime);
