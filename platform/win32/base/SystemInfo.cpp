// What the process knows of its system: command line, language and geo, computer name, OS
// version.
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "win32/CaseMap.h"
#include "win32/Path.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/WideCrt.h"
#include "win32/Utf.h"
#include "win32/base/ProcessState.h"

namespace {

// One argument as the platform's command-line parser reads it back.
std::u16string Quote(const std::u16string& argument) {
  if (!argument.empty() && argument.find_first_of(u" \t\"") == std::u16string::npos)
    return argument;
  std::u16string out = u"\"";
  size_t backslashes = 0;
  for (char16_t c : argument) {
    if (c == u'\\') {
      ++backslashes;
      continue;
    }
    out.append(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, u'\\');
  return out + u"\"";
}

std::u16string RealCommandLine() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  char exe[4096];
  ssize_t length = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
  std::u16string line =
      Quote(pt::FromNativePath(length > 0 ? std::string(exe, static_cast<size_t>(length)) : ""));
  size_t first = bytes.find('\0');
  for (size_t start = first == std::string::npos ? bytes.size() : first + 1;
       start < bytes.size();) {
    size_t end = bytes.find('\0', start);
    if (end == std::string::npos) end = bytes.size();
    line += u' ';
    line += Quote(pt::Utf8ToUtf16(bytes.substr(start, end - start)));
    start = end + 1;
  }
  return line;
}

struct LocaleName {
  LCID lcid;
  const char16_t* name;
};

constexpr LocaleName kLocaleNames[] = {
    {1025, u"ar-SA"}, {1028, u"zh-TW"}, {1031, u"de-DE"}, {1033, u"en-US"}, {1036, u"fr-FR"},
    {1040, u"it-IT"}, {1041, u"ja-JP"}, {1042, u"ko-KR"}, {1043, u"nl-NL"}, {1045, u"pl-PL"},
    {1046, u"pt-BR"}, {1049, u"ru-RU"}, {1053, u"sv-SE"}, {1055, u"tr-TR"}, {2052, u"zh-CN"},
    {2057, u"en-GB"}, {2070, u"pt-PT"}, {3076, u"zh-HK"}, {3082, u"es-ES"}, {4100, u"zh-SG"},
    {5124, u"zh-MO"}, {1066, u"vi-VN"}, {1054, u"th-TH"}, {1057, u"id-ID"}, {3081, u"en-AU"},
    {4105, u"en-CA"}, {2058, u"es-MX"}, {3084, u"fr-CA"},
};

}  // namespace

LPWSTR GetCommandLineW() {
  static const std::u16string real = RealCommandLine();
  // The answer stays valid until a test sets another command line.
  static std::u16string line;
  std::lock_guard<std::mutex> lock(pt::process::Lock());
  const auto& state = pt::process::Get();
  const std::u16string& wanted = state.commandLineSet ? state.commandLine : real;
  if (line != wanted || line.empty()) line = wanted;
  return line.data();
}

LANGID GetUserDefaultUILanguage() {
  std::lock_guard<std::mutex> lock(pt::process::Lock());
  return pt::process::Get().uiLanguage;
}

LANGID GetUserDefaultLangID() {
  std::lock_guard<std::mutex> lock(pt::process::Lock());
  return pt::process::Get().userLanguage;
}

GEOID GetUserGeoID(GEOCLASS GeoClass) {
  if (GeoClass != GEOCLASS_NATION && GeoClass != GEOCLASS_REGION) return GEOID_NOT_AVAILABLE;
  std::lock_guard<std::mutex> lock(pt::process::Lock());
  return pt::process::Get().geoId;
}

int GetUserDefaultGeoName(LPWSTR geoName, int geoNameCount) {
  std::u16string name;
  {
    std::lock_guard<std::mutex> lock(pt::process::Lock());
    name = pt::process::Get().geoName;
  }
  int needed = static_cast<int>(name.size()) + 1;
  if (geoNameCount == 0) return needed;
  if (!geoName || geoNameCount < needed) {
    SetLastError(geoName ? ERROR_INSUFFICIENT_BUFFER : ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::memcpy(geoName, name.c_str(), static_cast<size_t>(needed) * sizeof(WCHAR));
  return needed;
}

int LCIDToLocaleName(LCID Locale, LPWSTR lpName, int cchName, DWORD) {
  if (Locale == LOCALE_USER_DEFAULT || Locale == 0) Locale = GetUserDefaultLangID();
  if (Locale == LOCALE_SYSTEM_DEFAULT) Locale = 1033;
  const char16_t* name = nullptr;
  for (const auto& entry : kLocaleNames)
    if (entry.lcid == (Locale & 0xFFFF)) name = entry.name;
  if (!name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  int needed = static_cast<int>(std::char_traits<char16_t>::length(name)) + 1;
  if (cchName == 0) return needed;
  if (!lpName || cchName < needed) {
    SetLastError(lpName ? ERROR_INSUFFICIENT_BUFFER : ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::memcpy(lpName, name, static_cast<size_t>(needed) * sizeof(WCHAR));
  return needed;
}

BOOL GetComputerNameW(LPWSTR lpBuffer, LPDWORD nSize) {
  if (!nSize) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  char host[256] = {};
  if (gethostname(host, sizeof(host) - 1) != 0 || !*host) std::strcpy(host, "localhost");
  std::string text(host);
  text = text.substr(0, text.find('.'));
  std::u16string name = pt::Utf8ToUtf16(text.substr(0, MAX_COMPUTERNAME_LENGTH));
  for (auto& c : name) c = pt::UpperCase(c);
  if (!lpBuffer || *nSize < name.size() + 1) {
    *nSize = static_cast<DWORD>(name.size() + 1);
    SetLastError(ERROR_BUFFER_OVERFLOW);
    return FALSE;
  }
  std::memcpy(lpBuffer, name.c_str(), (name.size() + 1) * sizeof(WCHAR));
  *nSize = static_cast<DWORD>(name.size());
  return TRUE;
}

ULONGLONG VerSetConditionMask(ULONGLONG ConditionMask, DWORD TypeMask, BYTE Condition) {
  for (int bit = 0; bit < 8; ++bit)
    if (TypeMask & (1u << bit)) {
      ConditionMask &= ~(ULONGLONG(7) << (bit * 3));
      ConditionMask |= ULONGLONG(Condition & 7) << (bit * 3);
    }
  return ConditionMask;
}

namespace {

BYTE ConditionOf(DWORDLONG mask, DWORD type) {
  for (int bit = 0; bit < 8; ++bit)
    if (type == (1u << bit)) return static_cast<BYTE>((mask >> (bit * 3)) & 7);
  return 0;
}

bool Compare(int order, BYTE condition) {
  switch (condition) {
    case VER_EQUAL: return order == 0;
    case VER_GREATER: return order > 0;
    case VER_GREATER_EQUAL: return order >= 0;
    case VER_LESS: return order < 0;
    case VER_LESS_EQUAL: return order <= 0;
    default: return false;
  }
}

}  // namespace

BOOL VerifyVersionInfoW(LPOSVERSIONINFOEXW lpVersionInformation, DWORD dwTypeMask,
                        DWORDLONG dwlConditionMask) {
  if (!lpVersionInformation || dwTypeMask == 0 || dwlConditionMask == 0) {
    SetLastError(ERROR_BAD_ARGUMENTS);
    return FALSE;
  }
  for (int bit = 0; bit < 8; ++bit)
    if ((dwTypeMask & (1u << bit)) && ConditionOf(dwlConditionMask, 1u << bit) == 0) {
      SetLastError(ERROR_BAD_ARGUMENTS);
      return FALSE;
    }
  pt::process::State state;
  {
    std::lock_guard<std::mutex> lock(pt::process::Lock());
    state = pt::process::Get();
  }
  const OSVERSIONINFOEXW& wanted = *lpVersionInformation;
  bool ok = true;
  // Major, minor and service pack compare as one version number, most significant first,
  // under the condition of the most significant part asked for.
  const DWORD parts[] = {VER_MAJORVERSION, VER_MINORVERSION, VER_SERVICEPACKMAJOR,
                         VER_SERVICEPACKMINOR};
  const DWORD have[] = {state.osMajor, state.osMinor, state.servicePackMajor,
                        state.servicePackMinor};
  const DWORD want[] = {wanted.dwMajorVersion, wanted.dwMinorVersion, wanted.wServicePackMajor,
                        wanted.wServicePackMinor};
  BYTE condition = 0;
  int order = 0;
  for (int i = 0; i < 4; ++i) {
    if (!(dwTypeMask & parts[i])) continue;
    if (condition == 0) condition = ConditionOf(dwlConditionMask, parts[i]);
    if (order == 0 && have[i] != want[i]) order = have[i] > want[i] ? 1 : -1;
  }
  if (condition) ok = Compare(order, condition);
  if (ok && (dwTypeMask & VER_BUILDNUMBER)) {
    int buildOrder =
        state.osBuild == wanted.dwBuildNumber ? 0 : (state.osBuild > wanted.dwBuildNumber ? 1 : -1);
    ok = Compare(buildOrder, ConditionOf(dwlConditionMask, VER_BUILDNUMBER));
  }
  if (ok && (dwTypeMask & VER_PLATFORMID))
    ok = Compare(VER_PLATFORM_WIN32_NT == wanted.dwPlatformId
                     ? 0
                     : (VER_PLATFORM_WIN32_NT > wanted.dwPlatformId ? 1 : -1),
                 ConditionOf(dwlConditionMask, VER_PLATFORMID));
  if (ok && (dwTypeMask & VER_PRODUCT_TYPE))
    ok = Compare(VER_NT_WORKSTATION == wanted.wProductType
                     ? 0
                     : (VER_NT_WORKSTATION > wanted.wProductType ? 1 : -1),
                 ConditionOf(dwlConditionMask, VER_PRODUCT_TYPE));
  if (ok && (dwTypeMask & VER_SUITENAME)) {
    // A workstation without suites: AND needs no suite asked for, OR needs none either.
    ok = wanted.wSuiteMask == 0;
  }
  if (!ok) {
    SetLastError(ERROR_OLD_WIN_VERSION);
    return FALSE;
  }
  return TRUE;
}
