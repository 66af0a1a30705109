#include "chat/input/PrepareFileForSending.h"

#include <string>

#include "chat/services/MessengerFileHelpers.h"
#include "chat/services/SaveFileHelpers.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "skarn/TKImage.h"
#include "vadorar/FileName.h"
#include "vadorar/Guid.h"
#include "win32/Win32.h"

namespace {

// The size of a file that opens for reading.
bool PfsFileSize(const Vrel::CStringW& path, LONGLONG& bytes) {
  HANDLE file = ::CreateFileW(path.GetString(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  const BOOL sized = ::GetFileSizeEx(file, &size);
  ::CloseHandle(file);
  bytes = size.QuadPart;
  return sized != FALSE;
}

// A name of the temporary folder no file has yet, for a recompressed picture.
Vrel::CStringW PfsTemporaryJpegPath() {
  WCHAR folder[MAX_PATH] = {};
  const DWORD length = ::GetTempPathW(MAX_PATH, folder);
  if (length == 0 || length >= MAX_PATH) return Vrel::CStringW();
  Vrel::CStringW path(folder);
  if (!path.IsEmpty() && path[path.GetLength() - 1] != u'\\') path += u"\\";
  path += Vrel::CmmGUID::GetStr() + Vrel::CStringW(u".jpg");
  MakeUniqueFilePath(path);
  return path;
}

}  // namespace

bool CopyFileToTransferFolder(const Vrel::CStringW& sessionId, const Vrel::CStringW& path, int,
                              Vrel::CStringW& outPath, int& error, bool copy) {
  if (IsFileBlockedByPolicy(path.GetString())) {
    error = kPrepareReasonPolicy;
    return false;
  }
  if (!copy) {
    outPath = path;
    return true;
  }
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return false;
  std::u16string folder;
  messenger->GetSessionFileFolder(folder, sessionId.GetString());
  const std::u16string source(path.GetString());
  const size_t slash = source.find_last_of(u"\\/");
  if (folder.empty() || slash == std::u16string::npos || slash + 1 == source.size()) return false;
  // A file already in the session's folder is the copy itself: a second copy would only
  // leave one more file behind.
  if (Vrel::CStringW(source.substr(0, slash).c_str()).CompareNoCase(folder.c_str()) == 0) {
    outPath = path;
    return true;
  }
  std::u16string name = source.substr(slash + 1);
  const std::u16string stem = folder + u"\\";
  if (stem.size() + name.size() > static_cast<size_t>(kPrepareFileMaxPath)) {
    const Vrel::CStringW ext = Vrel::CFileName(Vrel::CStringW(name.c_str())).GetExt(true);
    name = std::u16string(Vrel::CmmGUID::GetStr().GetString()) + ext.GetString();
  }
  Vrel::CStringW target((stem + name).c_str());
  MakeUniqueFilePath(target);
  if (target.IsEmpty()) return false;
  LONGLONG size = 0;
  if (!PfsFileSize(path, size)) return false;
  if (size > kPrepareFileMaxBytes) {
    error = kPrepareReasonTooLarge;
    return false;
  }
  if (!::CopyFileW(path.GetString(), target.GetString(), TRUE)) return false;
  outPath = target;
  return true;
}

bool RecompressLargeImage(const Vrel::CStringW& sourcePath, Vrel::CStringW& outPath) {
  outPath = sourcePath;
  LONGLONG size = 0;
  if (!PfsFileSize(sourcePath, size)) return false;
  if (size < kShrinkPictureMinBytes) return true;
  const Vrel::CStringW saved = PfsTemporaryJpegPath();
  if (saved.IsEmpty()) return false;
  Vrel::CStringW from = sourcePath;
  for (int saves = 0; size >= kShrinkPictureMinBytes && saves < kShrinkPictureMaxSaves; ++saves) {
    Skarn::CTKImage picture;
    const bool done = picture.LoadFromFile(from.GetString()) && !picture.IsNull() &&
                      picture.SaveToJpegFile(saved.GetString(), kShrinkPictureQuality) &&
                      PfsFileSize(saved, size);
    if (!done) {
      ::DeleteFileW(saved.GetString());
      return false;
    }
    from = saved;
  }
  outPath = saved;
  return true;
}
