#include "win32/spell/SpellingErrorList.h"

#include "win32/spell/SpellingError.h"

namespace pt::spell {

HRESULT SpellingErrorList::Create(std::vector<std::pair<ULONG, ULONG>> errors,
                                  IEnumSpellingError** out) {
  if (!out) return E_POINTER;
  *out = new SpellingErrorList(std::move(errors));
  return S_OK;
}

HRESULT SpellingErrorList::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IEnumSpellingError) {
    *ppv = static_cast<IEnumSpellingError*>(this);
    AddRefImpl();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG SpellingErrorList::AddRef() { return AddRefImpl(); }
ULONG SpellingErrorList::Release() { return ReleaseImpl(); }

HRESULT SpellingErrorList::Next(ISpellingError** value) {
  if (!value) return E_POINTER;
  *value = nullptr;
  if (m_next >= m_errors.size()) return S_FALSE;
  const auto [start, length] = m_errors[m_next++];
  *value = new SpellingError(start, length);
  return S_OK;
}

}  // namespace pt::spell
