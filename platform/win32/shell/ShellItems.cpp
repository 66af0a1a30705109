#include "win32/shell/ShellItems.h"

#include <cstring>

#include "win32/Path.h"

namespace pt {

namespace {

// A copy of the text in task memory, with its zero.
LPWSTR SiTaskMemoryCopy(std::u16string_view text) {
  auto* copy = static_cast<LPWSTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(WCHAR)));
  if (!copy) return nullptr;
  std::memcpy(copy, text.data(), text.size() * sizeof(WCHAR));
  copy[text.size()] = u'\0';
  return copy;
}

}  // namespace

ShellItem* ShellItem::Make(std::u16string path) { return new ShellItem(std::move(path)); }

HRESULT ShellItem::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IShellItem) {
    *ppv = static_cast<IShellItem*>(this);
    AddRefImpl();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG ShellItem::AddRef() { return AddRefImpl(); }
ULONG ShellItem::Release() { return ReleaseImpl(); }

HRESULT ShellItem::BindToHandler(IBindCtx*, REFGUID, REFIID, void** ppv) {
  if (ppv) *ppv = nullptr;
  return E_NOTIMPL;
}

HRESULT ShellItem::GetParent(IShellItem** ppsi) {
  if (!ppsi) return E_POINTER;
  *ppsi = nullptr;
  const std::u16string full = FullWindowsPath(m_path);
  const size_t slash = full.find_last_of(u"\\/");
  if (slash == std::u16string::npos || slash + 1 == full.size()) return E_FAIL;
  *ppsi = Make(full.substr(0, slash == 2 ? 3 : slash));
  return S_OK;
}

HRESULT ShellItem::GetDisplayName(SIGDN sigdnName, LPWSTR* ppszName) {
  if (!ppszName) return E_POINTER;
  *ppszName = nullptr;
  std::u16string_view name = m_path;
  switch (sigdnName) {
    case SIGDN_FILESYSPATH:
    case SIGDN_DESKTOPABSOLUTEPARSING: break;
    case SIGDN_NORMALDISPLAY:
    case SIGDN_PARENTRELATIVEPARSING: {
      const size_t slash = name.find_last_of(u"\\/");
      if (slash != std::u16string_view::npos) name = name.substr(slash + 1);
      break;
    }
    default: return E_INVALIDARG;
  }
  *ppszName = SiTaskMemoryCopy(name);
  return *ppszName ? S_OK : E_OUTOFMEMORY;
}

HRESULT ShellItem::GetAttributes(SFGAOF, SFGAOF* psfgaoAttribs) {
  if (psfgaoAttribs) *psfgaoAttribs = 0;
  return E_NOTIMPL;
}

HRESULT ShellItem::Compare(IShellItem* psi, SICHINTF, int* piOrder) {
  if (!psi || !piOrder) return E_INVALIDARG;
  LPWSTR other = nullptr;
  if (FAILED(psi->GetDisplayName(SIGDN_FILESYSPATH, &other))) return E_FAIL;
  const bool same = SameTextNoCase(m_path, std::u16string_view(other));
  CoTaskMemFree(other);
  *piOrder = same ? 0 : 1;
  return same ? S_OK : S_FALSE;
}

ShellItemArray* ShellItemArray::Make(std::vector<std::u16string> paths) {
  return new ShellItemArray(std::move(paths));
}

HRESULT ShellItemArray::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IShellItemArray) {
    *ppv = static_cast<IShellItemArray*>(this);
    AddRefImpl();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG ShellItemArray::AddRef() { return AddRefImpl(); }
ULONG ShellItemArray::Release() { return ReleaseImpl(); }

HRESULT ShellItemArray::BindToHandler(IBindCtx*, REFGUID, REFIID, void** ppvOut) {
  if (ppvOut) *ppvOut = nullptr;
  return E_NOTIMPL;
}
HRESULT ShellItemArray::GetPropertyStore(int, REFIID, void** ppv) {
  if (ppv) *ppv = nullptr;
  return E_NOTIMPL;
}
HRESULT ShellItemArray::GetPropertyDescriptionList(REFPROPERTYKEY, REFIID, void** ppv) {
  if (ppv) *ppv = nullptr;
  return E_NOTIMPL;
}
HRESULT ShellItemArray::GetAttributes(int, SFGAOF, SFGAOF* psfgaoAttribs) {
  if (psfgaoAttribs) *psfgaoAttribs = 0;
  return E_NOTIMPL;
}

HRESULT ShellItemArray::GetCount(DWORD* pdwNumItems) {
  if (!pdwNumItems) return E_POINTER;
  *pdwNumItems = static_cast<DWORD>(m_paths.size());
  return S_OK;
}

HRESULT ShellItemArray::GetItemAt(DWORD dwIndex, IShellItem** ppsi) {
  if (!ppsi) return E_POINTER;
  *ppsi = nullptr;
  if (dwIndex >= m_paths.size()) return E_INVALIDARG;
  *ppsi = ShellItem::Make(m_paths[dwIndex]);
  return S_OK;
}

HRESULT ShellItemArray::EnumItems(IUnknown** ppenumShellItems) {
  if (ppenumShellItems) *ppenumShellItems = nullptr;
  return E_NOTIMPL;
}

// ---- the table-driven QueryInterface ----

}  // namespace pt

HRESULT QISearch(void* that, LPCQITAB pqit, REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  if (!that || !pqit) return E_NOINTERFACE;
  for (LPCQITAB entry = pqit; entry->piid; ++entry) {
    if (riid == *entry->piid || (riid == IID_IUnknown && entry == pqit)) {
      auto* part = reinterpret_cast<IUnknown*>(static_cast<BYTE*>(that) + entry->dwOffset);
      part->AddRef();
      *ppv = part;
      return S_OK;
    }
  }
  return E_NOINTERFACE;
}
