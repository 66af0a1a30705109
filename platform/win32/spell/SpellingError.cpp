#include "win32/spell/SpellingError.h"

namespace pt::spell {

HRESULT SpellingError::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_ISpellingError) {
    *ppv = static_cast<ISpellingError*>(this);
    AddRefImpl();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG SpellingError::AddRef() { return AddRefImpl(); }
ULONG SpellingError::Release() { return ReleaseImpl(); }

HRESULT SpellingError::get_StartIndex(ULONG* value) {
  if (!value) return E_POINTER;
  *value = m_start;
  return S_OK;
}

HRESULT SpellingError::get_Length(ULONG* value) {
  if (!value) return E_POINTER;
  *value = m_length;
  return S_OK;
}

HRESULT SpellingError::get_CorrectiveAction(CORRECTIVE_ACTION* value) {
  if (!value) return E_POINTER;
  *value = CORRECTIVE_ACTION_GET_SUGGESTIONS;
  return S_OK;
}

// Only a replacing action carries a replacement.
HRESULT SpellingError::get_Replacement(LPWSTR* value) {
  if (!value) return E_POINTER;
  *value = static_cast<LPWSTR>(CoTaskMemAlloc(sizeof(WCHAR)));
  if (!*value) return E_OUTOFMEMORY;
  **value = 0;
  return S_OK;
}

}  // namespace pt::spell
