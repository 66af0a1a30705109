/*
 * Turns an embedded image resource into a file path that a notifier can load. A lookup goes
 * through a process-wide cache, then the resource's bytes are named by their digest and written to
 * the signed-in user's folder if no such file is there. A path is remembered only once its file is
 * seen on disk. Because the folder belongs to one user, the cache has to be cleared when the user
 * changes. The light theme check is separate and reads the registry on each call from Windows 10
 * on.
 */
#include "notifications/toasts/ToastImages.h"

#include <map>

#include "host/IAppUtility.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "module/OsVersion.h"
#include "vadorar/FileName.h"
#include "win32/WinBase.h"
#include "win32/WinReg.h"
#include "win32/WinRes.h"
#include "win32/WinTypes.h"

namespace {

constexpr WCHAR kToastImageResourceType[] = u"TKIMGRES";
constexpr WCHAR kNotificationAvatarFolder[] = u"NotificationAvatar";
constexpr int kToastDataFolder = 5;

// Created on first use. The map has no lock of its own, so the calls that reach it must not
// overlap.
std::map<Vrel::CStringW, Vrel::CStringW>& ToastImageCache() {
  static std::map<Vrel::CStringW, Vrel::CStringW> cache;
  return cache;
}

bool ToastImageFileExists(const Vrel::CStringW& path) {
  const DWORD attributes = ::GetFileAttributesW(path.GetString());
  // A folder of the same name does not count as the image.
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The JID names one folder: anything that could climb out of the data folder, name another
// drive or stream, or hide in the shell's view of it writes nothing.
bool IsSafeToastFolderName(const Vrel::CStringW& name) {
  // Two dots are refused anywhere in the name, so "a..b" fails as well as "..".
  if (name.IsEmpty() || name.Find(u"..") >= 0) return false;
  for (int i = 0; i < name.GetLength(); ++i) {
    const WCHAR c = name[i];
    if (c == u'\\' || c == u'/' || c == u':' || c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

bool WriteToastImageFile(const Vrel::CStringW& path, const void* data, DWORD length) {
  // Share mode 0 keeps others from opening the file while it is being written.
  HANDLE file = ::CreateFileW(path.GetString(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL ok = ::WriteFile(file, data, length, &written, nullptr);
  ::CloseHandle(file);
  // A short write is a failure even when the call itself succeeded.
  return ok && written == length;
}

}  // namespace

bool GetAvatarFileName(const void* data, size_t length, Vrel::CStringW& name) {
  IYLPTAppAPI* app = GetPTAppAPI();
  IAppUtility* utility = app ? app->GetAppUtility() : nullptr;
  IDigestService* digests = utility ? utility->GetDigestService() : nullptr;
  std::vector<BYTE> digest;
  // On failure the caller's name is left untouched.
  if (!digests || !digests->ComputeDigest(data, length, digest) || digest.empty()) return false;
  static constexpr char16_t kHex[] = u"0123456789abcdef";
  std::u16string text;
  text.reserve(digest.size() * 2);
  for (BYTE b : digest) {
    // High half first: the byte 0xA7 becomes "a7", so a digest of n bytes gives 2n characters.
    text.push_back(kHex[b >> 4]);
    text.push_back(kHex[b & 0xF]);
  }
  name = text.c_str();
  return true;
}

bool GetNotificationAvatarFolder(Vrel::CStringW& folder) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* me = messenger ? messenger->GetMyself() : nullptr;
  if (!me) return false;
  const Vrel::CStringW jid = me->GetJid();
  // The check comes before the JID is joined to a path, so a refused name creates no folder.
  if (!IsSafeToastFolderName(jid)) return false;
  const Vrel::CStringW base = Vrel::CFileName::GetSpecialDirectory(kToastDataFolder, true);
  if (base.IsEmpty()) return false;
  Vrel::CStringW userFolder = base + u"\\" + jid;
  ::CreateDirectoryW(userFolder.GetString(), nullptr);
  // CreateDirectoryW makes one level at a time, so the user's folder has to exist before this one
  // is created. Its results are ignored because an existing folder is the usual case; a real
  // failure shows when the image is written.
  folder = userFolder + u"\\" + kNotificationAvatarFolder + u"\\";
  ::CreateDirectoryW((userFolder + u"\\" + kNotificationAvatarFolder).GetString(), nullptr);
  return true;
}

bool GetResourceImageFile(const Vrel::CStringW& resourceName, Vrel::CStringW& path) {
  auto& cache = ToastImageCache();
  if (auto it = cache.find(resourceName); it != cache.end()) {
    path = it->second;
    return true;
  }
  HINSTANCE library = GetResourceInstance();
  HRSRC found = library
                    ? ::FindResourceW(library, resourceName.GetString(), kToastImageResourceType)
                    : nullptr;
  HGLOBAL loaded = found ? ::LoadResource(library, found) : nullptr;
  const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
  bool ok = false;
  if (bytes) {
    const DWORD length = ::SizeofResource(library, found);
    Vrel::CStringW name;
    Vrel::CStringW folder;
    if (GetAvatarFileName(bytes, length, name) && GetNotificationAvatarFolder(folder)) {
      // The name depends on the bytes alone, so two resources holding the same image share one
      // file.
      const Vrel::CStringW file = folder + name;
      ok = ToastImageFileExists(file) ||
           (WriteToastImageFile(file, bytes, length) && ToastImageFileExists(file));
      if (ok) {
        // Failures are not remembered, so a call made before sign-in does not stop a later one
        // from succeeding.
        cache[resourceName] = file;
        path = file;
      }
    }
  }
  if (loaded) ::FreeResource(loaded);
  return ok;
}

void ClearToastImageCache() { ToastImageCache().clear(); }

bool IsSystemLightTheme() {
  if (!IsWindows10OrLater()) return false;
  HKEY key = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER,
                      u"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", 0,
                      KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  DWORD value = 0;
  DWORD type = 0;
  DWORD size = sizeof(value);
  const LONG read = ::RegQueryValueExW(key, u"SystemUsesLightTheme", nullptr, &type,
                                       reinterpret_cast<BYTE*>(&value), &size);
  ::RegCloseKey(key);
  // The value counts only as a four-byte REG_DWORD: 1 gives true, while 0, another type or a
  // missing value gives false.
  return read == ERROR_SUCCESS && type == REG_DWORD && size == sizeof(value) && value != 0;
}
