#pragma once
// Records and folders of the two download managers (downloads by address, link previews).

#include <utility>
#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// What a waiter of a download by address hears: progress while the file is written, then
// once finished = 1 with the result (0 success, -1 aborted, else the messenger's failure).
struct UrlDownloadProgress {
  int percent = 0;
  int second = 0;
  int third = 0;
  int finished = 0;
  int result = 0;
};

// (context, local path, progress, address, request id); the local path is empty for a
// download that failed or was aborted.
using UrlDownloadCallback = void (*)(void* context, const WCHAR* localPath,
                                     const UrlDownloadProgress& progress, const WCHAR* address,
                                     const WCHAR* requestId);
using UrlDownloadWaiter = std::pair<UrlDownloadCallback, void*>;

struct UrlDownloadRecord {
  BOOL downloaded = FALSE;
  Vrel::CStringW address;
  Vrel::CStringW requestId;  // empty while no download runs
  Vrel::CStringW localPath;
  std::vector<UrlDownloadWaiter> waiters;
};

// (link address, part: 0 metadata, 1 first image, 2 second image, context, all done).
using LinkPreviewCallback = void (*)(const WCHAR* address, int part, void* context, BOOL allDone);
using LinkPreviewWaiter = std::pair<LinkPreviewCallback, void*>;

struct LinkPreviewRecord {
  Vrel::CStringW address;
  Vrel::CStringW metadataRequest;
  Vrel::CStringW firstImageRequest;
  Vrel::CStringW secondImageRequest;
  BOOL metadataDone = FALSE;
  BOOL firstImageDone = FALSE;
  BOOL secondImageDone = FALSE;
  std::vector<LinkPreviewWaiter> waiters;
};

// The signed-in user's folder `leaf` ("Temp", "LinkPreview") under the per-user data folder:
// "<data folder>\<own user id>\<leaf>". Empty without a messenger, its own user, or an id
// that may not name a folder; with `create`, each level is made first.
Vrel::CStringW GetUserDownloadFolder(const WCHAR* leaf, bool create);

// A new file name in `folder`: "<folder>\<GUID>", without extension; empty for an empty folder.
Vrel::CStringW MakeGuidFileName(const Vrel::CStringW& folder);
