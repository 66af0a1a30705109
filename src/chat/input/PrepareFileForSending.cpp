#include "chat/input/PrepareFileForSending.h"

#include <string>

#include "chat/services/MessengerFileHelpers.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "skarn/TKImage.h"
#include "vadorar/FileName.h"
#include "vadorar/Guid.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

bool PfsExists(const Vrel::CStringW& path) {
  return ::GetFileAttributesW(path.GetString()) != INVALID_FILE_ATTRIBUTES;
}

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

}  // namespace

bool PrepareFileForSending(const Vrel::CStringW& sessionId, const Vrel::CStringW& path, int,
                           Vrel::CStringW& outPath, int& reason, bool copy) {
  if (IsFileBlockedByPolicy(path.GetString())) {
    reason = kPrepareReasonPolicy;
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
  if (folder.empty() || slash == std::u16string::npos) return false;
  // A file already in the session's folder is the copy itself: a second copy would only
  // leave one more file behind.
  if (Vrel::CStringW(source.substr(0, slash).c_str()).CompareNoCase(folder.c_str()) == 0) {
    outPath = path;
    return true;
  }
  std::u16string name = source.substr(slash + 1);
  const std::u16string ext(Vrel::CFileName(Vrel::CStringW(name.c_str())).GetExt(true).GetString());
  std::u16string stem = folder + u"\\";
  if (stem.size() + name.size() > static_cast<size_t>(kPrepareFileMaxPath)) {
    name = std::u16string(Vrel::CmmGUID::GetStr().GetString()) + ext;
  }
  Vrel::CStringW target((stem + name).c_str());
  if (PfsExists(target)) {
    const std::u16string nameBase = name.substr(0, name.size() - ext.size());
    bool found = false;
    for (int n = 1; n <= kPrepareFileMaxRenames && !found; ++n) {
      target = Vrel::CStringW(
          (stem + nameBase + u"(" + pt::Utf8ToUtf16(std::to_string(n)) + u")" + ext).c_str());
      found = !PfsExists(target);
    }
    if (!found) return false;
  }
  LONGLONG size = 0;
  if (!PfsFileSize(path, size)) return false;
  if (size > kPrepareFileMaxBytes) {
    reason = kPrepareReasonTooLarge;
    return false;
  }
  if (!::CopyFileW(path.GetString(), target.GetString(), TRUE)) return false;
  outPath = target;
  return true;
}

bool ShrinkPictureFile(const Vrel::CStringW& path, Vrel::CStringW& outPath) {
  outPath = path;
  LONGLONG size = 0;
  if (!PfsFileSize(path, size)) return false;
  for (int saves = 0; size >= kShrinkPictureMinBytes && saves < kShrinkPictureMaxSaves; ++saves) {
    Skarn::CTKImage picture;
    if (!picture.LoadFromFile(path.GetString()) || picture.IsNull()) return false;
    if (!picture.SaveToJpegFile(path.GetString(), kShrinkPictureQuality)) return false;
    if (!PfsFileSize(path, size)) return false;
  }
  return true;
}
