#pragma once
// A file about to leave in a session, made ready: checked against the file-restriction
// policy and, when asked, copied into the session's folder under a name no other file there
// has.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// Files above this many bytes are not copied.
inline constexpr LONGLONG kPrepareFileMaxBytes = 8388608;
// The copied path may be this long; a longer one takes a GUID for its name.
inline constexpr int kPrepareFileMaxPath = 255;
// How many "name(n).ext" names are tried before giving up.
inline constexpr int kPrepareFileMaxRenames = 9999;
// The reasons of a refusal.
inline constexpr int kPrepareReasonTooLarge = 1;
inline constexpr int kPrepareReasonPolicy = 2;

// True with outPath the file to send: the path itself without copy, else the copy in the
// session's folder (never over an existing file). False when the policy restricts the file
// (reason 2), it is larger than 8 MiB (reason 1), it cannot be opened, the folder is unknown,
// the path names no folder, no free name is found or the copy fails.
bool PrepareFileForSending(const Vrel::CStringW& sessionId, const Vrel::CStringW& path, int unused,
                           Vrel::CStringW& outPath, int& reason, bool copy);

// Pictures from 4 MiB on are saved again as JPEG before they are attached.
inline constexpr LONGLONG kShrinkPictureMinBytes = 4194304;
inline constexpr int kShrinkPictureQuality = 80;
inline constexpr int kShrinkPictureMaxSaves = 6;

// A picture file made small enough to attach, in place: outPath is the path. A file under
// 4 MiB stays as it is; a larger one is loaded and saved as JPEG of quality 80 over itself
// until it is smaller, at most six saves, and is then kept whatever its size. False when the
// file cannot be opened or a load or a save fails (a picture beyond the image layer's pixel
// budget does not load).
bool ShrinkPictureFile(const Vrel::CStringW& path, Vrel::CStringW& outPath);
