#include "quarn/QuarnRuntime.h"

#include <string>

#include "win32/WinCore.h"
#include "win32/res/ModuleResources.h"

namespace pt::quarn {

namespace {

struct TableChoice {
  UINT tableId;
  LANGID language;
};
constexpr TableChoice kTables[] = {{4101, 1033}, {4102, 2052}, {4103, 3076}};

const PtStringEntry* LookupInTable(const PtResourceTable* table, LANGID language, UINT id) {
  if (!table) return nullptr;
  if (language != 1033)
    if (const PtStringEntry* s = res::FindString(res::StringTableByLanguage(table, language), id))
      return s;
  return res::FindString(res::StringTableByLanguage(table, 1033), id);
}

}  // namespace

CQuarnRuntime& CQuarnRuntime::Instance() {
  static CQuarnRuntime runtime;
  return runtime;
}

BOOL CQuarnRuntime::Startup(HMODULE module) {
  if (!res::TableOf(module)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  std::lock_guard<std::mutex> guard(m_lock);
  m_module = module;
  m_language = 1033;
  return TRUE;
}

void CQuarnRuntime::Shutdown() {
  std::lock_guard<std::mutex> guard(m_lock);
  m_module = nullptr;
  m_language = 1033;
}

BOOL CQuarnRuntime::SelectTable(UINT tableId) {
  std::lock_guard<std::mutex> guard(m_lock);
  for (const TableChoice& choice : kTables) {
    if (choice.tableId != tableId) continue;
    if (!res::StringTableById(res::TableOf(m_module), tableId)) break;
    m_language = choice.language;
    return TRUE;
  }
  SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return FALSE;
}

HMODULE CQuarnRuntime::Module() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_module;
}

LANGID CQuarnRuntime::Language() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_language;
}

const PtStringEntry* CQuarnRuntime::Lookup(UINT id) const {
  std::lock_guard<std::mutex> guard(m_lock);
  return LookupInTable(res::TableOf(m_module), m_language, id);
}

const PtStringEntry* CQuarnRuntime::LookupIn(HMODULE module, UINT id) const {
  LANGID language = Language();
  return LookupInTable(res::TableOf(module), language, id);
}

std::u16string ResolveText(HMODULE module, std::u16string_view text) {
  if (text.size() < 2 || text[0] != u'#') return std::u16string(text);
  UINT id = 0;
  for (char16_t c : text.substr(1)) {
    if (c < u'0' || c > u'9' || id > 0xFFFFFF) return std::u16string(text);
    id = id * 10 + (c - u'0');
  }
  const PtStringEntry* s = CQuarnRuntime::Instance().LookupIn(module, id);
  if (!s) {
    OutputDebugStringA(("quarn: no string " + std::to_string(id)).c_str());
    return {};
  }
  return std::u16string(s->text, s->length);
}

}  // namespace pt::quarn
