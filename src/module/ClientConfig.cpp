#include "module/ClientConfig.h"

#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IUserProfile.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "vadorar/FileName.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kSection[] = u"kavo_new_im";
constexpr WCHAR kFileName[] = u"client.config";
constexpr int kClientDataFolder = 5;
constexpr DWORD kReadLimit = 1024;

}  // namespace

bool IsSafeConfigFolderName(const Vrel::CStringW& name) {
  // The ids come from the backend; one with a separator, a parent step or a drive would
  // place the file (and the folder created for it) anywhere on the disk.
  if (name.IsEmpty()) return false;
  for (int i = 0; i < name.GetLength(); ++i) {
    WCHAR c = name.GetAt(i);
    if (c == u'\\' || c == u'/' || c == u':' || c < 0x20) return false;
  }
  return name.Find(u"..") < 0;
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
  path = dir + kFileName;
}

BOOL WriteClientConfigString(const WCHAR* key, const WCHAR* value) {
  Vrel::CStringW path;
  GetClientConfigPath(path);
  if (path.IsEmpty()) return FALSE;
  return WritePrivateProfileStringW(kSection, key, value, path);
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
  WCHAR buffer[kReadLimit] = {};
  GetPrivateProfileStringW(kSection, key, u"", buffer, kReadLimit, path);
  if (buffer[0] == 0) return FALSE;
  value = buffer;
  return TRUE;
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
