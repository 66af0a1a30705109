#pragma once
// A file about to leave in a session, made ready: checked against the file-restriction
// policy and, when asked, copied into the session's transfer folder under a name no other
// file there has; and a large picture made small enough to attach.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// Files above this many bytes are not copied.
inline constexpr LONGLONG kPrepareFileMaxBytes = 8388608;
// The copied path may be this long; a longer one takes a GUID for its name.
inline constexpr int kPrepareFileMaxPath = 255;
// The reasons of a refusal.
inline constexpr int kPrepareReasonTooLarge = 1;
inline constexpr int kPrepareReasonPolicy = 2;

// True with outPath the file to send: the path itself without copy, else the copy in the
// session's folder (never over an existing file). False when the policy restricts the file
// (error 2), it is larger than 8 MiB (error 1), it cannot be opened, the folder is unknown,
// the path names no file, no free name is found or the copy fails (no error code).
bool CopyFileToTransferFolder(const Vrel::CStringW& sessionId, const Vrel::CStringW& path,
                              int unused, Vrel::CStringW& outPath, int& error, bool copy);

// Pictures from 4 MiB on are saved again as JPEG before they are attached.
inline constexpr LONGLONG kShrinkPictureMinBytes = 4194304;
inline constexpr int kShrinkPictureQuality = 80;
inline constexpr int kShrinkPictureMaxSaves = 6;

// A picture made small enough to attach. A file under 4 MiB is used as it is (outPath is
// the source). A larger one is loaded and saved as JPEG of quality 80 into a new file of
// the temporary folder, again and again until it is smaller, at most six saves, and then
// kept whatever its size; outPath names that file. The source is never written: a pasted
// PNG stays what it was. False (outPath the source, no file left behind) when the source
// cannot be opened or a load or a save fails (a picture beyond the image layer's pixel
// budget does not load).
bool RecompressLargeImage(const Vrel::CStringW& sourcePath, Vrel::CStringW& outPath);
