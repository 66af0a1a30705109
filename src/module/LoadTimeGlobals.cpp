#include "module/LoadTimeGlobals.h"

#include "duilib/UIlib.h"
#include "module/CabinetExtract.h"

namespace {

struct LanguageLocale {
  LCID languageId;
  const char* localeName;
};

// In the order the table was always kept; the map sorts it.
constexpr LanguageLocale kLanguageLocales[] = {
    {1033, "english"},
    {2052, "chinese-simplified"},
    {3076, "chinese-traditional"},
    {1040, "italian"},
    {1036, "french"},
    {1031, "german"},
    {3082, "spanish"},
    {1045, "polish"},
    {3084, "french-canadian"},
};

// Everything above is built now, while the library loads, not at its first use.
[[maybe_unused]] const bool g_builtAtLoad =
    (GetTaskbarCreatedMessage(), GetLoadTimeScreenDpi(), GetLanguageLocaleNames(), true);

// The cabinet extractors' thread slot is taken while the library loads and given back when
// it unloads, so a library loaded again takes a fresh one.
struct CabinetSlotAtLoad {
  CabinetSlotAtLoad() { Cabinet::ThreadSlot(); }
  ~CabinetSlotAtLoad() { Cabinet::FreeThreadSlot(); }
  CabinetSlotAtLoad(const CabinetSlotAtLoad&) = delete;
  CabinetSlotAtLoad& operator=(const CabinetSlotAtLoad&) = delete;
} g_cabinetSlot;

}  // namespace

UINT GetTaskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageW(u"TaskbarCreated");
  return message;
}

int GetLoadTimeScreenDpi() {
  static const int dpi = DuiLib::CHighDpi::GetPrimaryScreenDpi();
  return dpi;
}

const std::map<LCID, const char*>& GetLanguageLocaleNames() {
  static const std::map<LCID, const char*> names = [] {
    std::map<LCID, const char*> map;
    for (const LanguageLocale& row : kLanguageLocales) map.emplace(row.languageId, row.localeName);
    return map;
  }();
  return names;
}

size_t FormatTimeForLanguage(LCID languageId, __time64_t seconds, WCHAR* buffer, size_t size,
                             const WCHAR* format) {
  if (!buffer || size == 0 || !format) return 0;
  buffer[0] = 0;
  struct tm local = {};
  if (_localtime64_s(&local, &seconds) != 0) return 0;
  const auto& names = GetLanguageLocaleNames();
  const auto it = names.find(languageId);
  if (it == names.end()) return wcsftime(buffer, size, format, &local);
  _locale_t locale = _create_locale(LC_ALL, it->second);
  const size_t written = locale ? _wcsftime_l(buffer, size, format, &local, locale)
                                : wcsftime(buffer, size, format, &local);
  if (locale) _free_locale(locale);
  return written;
}
