#include "module/ClientConfig.h"

#include <string>
#include <string_view>

#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IUserProfile.h"
#include "host/IYLPTAppAPI.h"
#include "module/DeviceFileName.h"
#include "module/ModuleAccessors.h"
#include "vadorar/FileName.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kClientConfigSection[] = u"kavo_new_im";
constexpr WCHAR kClientConfigFileName[] = u"client.config";
constexpr DWORD kReadLimit = 1024;
constexpr DWORD kReadLimitMax = 16u << 20;

}  // namespace

bool IsSafeConfigFolderName(const Vrel::CStringW& name) {
  // The ids come from the backend; one with a separator, a parent step or a drive would
  // place the file (and the folder created for it) anywhere on the disk. A name the
  // platform would not keep as written is refused as well: it strips trailing dots and
  // blanks ("." is the client folder itself), opens device names instead of files, and
  // has no file names with wildcard or redirection characters.
  std::u16string_view text = name.View();
  if (text.empty()) return false;
  constexpr std::u16string_view kRefused = u"\\/:*?\"<>|";
  for (WCHAR c : text)
    if (c < 0x20 || kRefused.find(c) != std::u16string_view::npos) return false;
  if (text.back() == u'.' || text.back() == u' ') return false;
  if (text.find(u"..") != std::u16string_view::npos) return false;
  return !IsDeviceFileName(text);
}

void GetClientConfigPath(Vrel::CStringW& path) {
  path.Empty();
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return;
  IUserProfile* profile = app->GetUserProfile();
  if (!profile) return;

  Vrel::CStringW folder(profile->GetUserId());
  if (ns_kavo_messager::IKavoMessenger* messenger = app->GetMessenger()) {
    if (ns_kavo_messager::IMessengerBuddy* myself = messenger->GetMyself())
      folder = myself->GetJid();
  }
  if (!IsSafeConfigFolderName(folder)) return;

  Vrel::CStringW dir = Vrel::CFileName::GetSpecialDirectory(kClientDataFolder, true);
  if (dir.IsEmpty()) return;
  dir += u'\\';
  dir += folder;
  dir += u'\\';
  // An existing folder is fine; a failure shows later as a failed write.
  CreateDirectoryW(dir, nullptr);
  path = dir + kClientConfigFileName;
}

BOOL WriteClientConfigString(const WCHAR* key, const WCHAR* value) {
  Vrel::CStringW path;
  GetClientConfigPath(path);
  if (path.IsEmpty()) return FALSE;
  return WritePrivateProfileStringW(kClientConfigSection, key, value, path);
}

BOOL WriteClientConfigInt(const WCHAR* key, int value) {
  Vrel::CStringW text;
  text.Format(u"%d", value);
  return WriteClientConfigString(key, text);
}

BOOL ReadClientConfigString(const WCHAR* key, Vrel::CStringW& value) {
  Vrel::CStringW path;
  GetClientConfigPath(path);
  if (path.IsEmpty()) return FALSE;
  // A value that fills the buffer may have been cut (the reader answers size - 1 then):
  // read again with a larger one until it fits, so that a long list is never taken for a
  // shorter one. The file holds each value on one line, so the loop ends; past the limit
  // the value is reported as not read rather than cut.
  std::u16string buffer;
  for (DWORD size = kReadLimit; size <= kReadLimitMax; size *= 2) {
    buffer.assign(size, u'\0');
    DWORD read =
        GetPrivateProfileStringW(kClientConfigSection, key, u"", buffer.data(), size, path);
    if (read + 1 < size) {
      if (read == 0) return FALSE;
      value = Vrel::CStringW(buffer.data(), static_cast<int>(read));
      return TRUE;
    }
  }
  return FALSE;
}

BOOL ReadClientConfigInt(const WCHAR* key, int& value) {
  Vrel::CStringW text;
  if (!ReadClientConfigString(key, text)) return FALSE;
  value = text.ToInt();
  return value != 0 || text == u"0";
}

void JoinIntList(Vrel::CStringW& text, const std::vector<int>& list) {
  text.Empty();
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) text += u',';
    text.AppendFormat(u"%d", list[i]);
  }
}

BOOL ParseIntList(const Vrel::CStringW& text, std::vector<int>& list) {
  if (text.IsEmpty()) return FALSE;
  list.clear();
  int start = 0;
  while (start <= text.GetLength()) {
    int comma = text.Find(u',', start);
    int end = comma < 0 ? text.GetLength() : comma;
    Vrel::CStringW part = text.Mid(start, end - start);
    part.Trim();
    if (!part.IsEmpty()) list.push_back(part.ToInt());
    if (comma < 0) break;
    start = comma + 1;
  }
  return !list.empty();
}

void GetAppClientConfigPath(Vrel::CStringW& path) {
  path.Empty();
  Vrel::CStringW dir = Vrel::CFileName::GetSpecialDirectory(kClientDataFolder, true);
  if (dir.IsEmpty()) return;
  path = dir + u"\\" + kClientConfigFileName;
}
