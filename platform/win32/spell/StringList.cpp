#include "win32/spell/StringList.h"

#include <algorithm>
#include <cstring>

namespace pt::spell {

HRESULT StringList::Create(std::vector<std::u16string> strings, IEnumString** out) {
  if (!out) return E_POINTER;
  *out = new StringList(std::move(strings));
  return S_OK;
}

HRESULT StringList::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IEnumString) {
    *ppv = static_cast<IEnumString*>(this);
    AddRefImpl();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG StringList::AddRef() { return AddRefImpl(); }
ULONG StringList::Release() { return ReleaseImpl(); }

HRESULT StringList::Next(ULONG celt, LPOLESTR* rgelt, ULONG* pceltFetched) {
  if (!rgelt || (celt > 1 && !pceltFetched)) return E_POINTER;
  ULONG fetched = 0;
  while (fetched < celt && m_next < m_strings.size()) {
    const std::u16string& s = m_strings[m_next];
    const size_t bytes = (s.size() + 1) * sizeof(WCHAR);
    auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
    if (!copy) break;
    std::memcpy(copy, s.c_str(), bytes);
    rgelt[fetched++] = copy;
    ++m_next;
  }
  if (pceltFetched) *pceltFetched = fetched;
  return fetched == celt ? S_OK : S_FALSE;
}

HRESULT StringList::Skip(ULONG celt) {
  const size_t left = m_strings.size() - m_next;
  m_next += std::min<size_t>(celt, left);
  return celt <= left ? S_OK : S_FALSE;
}

HRESULT StringList::Reset() {
  m_next = 0;
  return S_OK;
}

HRESULT StringList::Clone(IEnumString** ppenum) {
  if (!ppenum) return E_POINTER;
  auto* copy = new StringList(m_strings);
  copy->m_next = m_next;
  *ppenum = copy;
  return S_OK;
}

}  // namespace pt::spell
