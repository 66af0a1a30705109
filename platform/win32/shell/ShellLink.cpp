#include "win32/shell/ShellLink.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"
#include "win32/shell/ShellLinkFile.h"

namespace pt {

namespace {

// Copies as much as fits, always terminated, as the link's getters do.
HRESULT CopyTextOut(const std::u16string& text, LPWSTR buffer, int cch) {
  if (!buffer || cch <= 0) return E_INVALIDARG;
  const size_t n = std::min(text.size(), static_cast<size_t>(cch - 1));
  std::copy_n(text.data(), n, buffer);
  buffer[n] = u'\0';
  return S_OK;
}

HRESULT SetText(std::u16string& field, LPCWSTR text, bool& dirty) {
  if (!text) return E_INVALIDARG;
  field = std::u16string(WideView(text));
  dirty = true;
  return S_OK;
}

// Real shortcuts are a few kilobytes; a file far larger is not one, and is not read whole.
constexpr std::streamoff kShellLinkFileLimit = 4 * 1024 * 1024;

HRESULT ReadLinkBytes(LPCOLESTR fileName, std::string* bytes) {
  std::string native;
  if (!ResolvePath(WideView(fileName), &native)) return HRESULT_FROM_WIN32(GetLastError());
  std::error_code error;
  if (!std::filesystem::is_regular_file(native, error))
    return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
  std::ifstream in(native, std::ios::binary | std::ios::ate);
  if (!in) return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
  const std::streamoff size = in.tellg();
  if (size < 0 || size > kShellLinkFileLimit) return E_FAIL;
  in.seekg(0);
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return in.bad() ? E_FAIL : S_OK;
}

}  // namespace

HRESULT ShellLink::Create(REFIID riid, void** ppv) {
  auto* link = new ShellLink();
  const HRESULT hr = link->QueryInterface(riid, ppv);
  link->Release();
  return hr;
}

HRESULT ShellLink::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IShellLinkW) {
    *ppv = static_cast<IShellLinkW*>(this);
  } else if (riid == IID_IPropertyStore) {
    *ppv = static_cast<IPropertyStore*>(this);
  } else if (riid == IID_IPersistFile || riid == IID_IPersist) {
    *ppv = static_cast<IPersistFile*>(this);
  } else {
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  AddRefImpl();
  return S_OK;
}

ULONG ShellLink::AddRef() { return AddRefImpl(); }
ULONG ShellLink::Release() { return ReleaseImpl(); }

HRESULT ShellLink::GetPath(LPWSTR pszFile, int cch, _WIN32_FIND_DATAW* pfd, DWORD) {
  if (pfd) {
    OutputDebugStringA("IShellLinkW::GetPath: find data is not served by this desktop");
    return E_NOTIMPL;
  }
  const HRESULT hr = CopyTextOut(m_path, pszFile, cch);
  if (FAILED(hr)) return hr;
  return m_path.empty() ? S_FALSE : S_OK;
}

HRESULT ShellLink::GetDescription(LPWSTR pszName, int cch) {
  return CopyTextOut(m_description, pszName, cch);
}
HRESULT ShellLink::SetDescription(LPCWSTR pszName) {
  return SetText(m_description, pszName, m_dirty);
}
HRESULT ShellLink::GetArguments(LPWSTR pszArgs, int cch) {
  return CopyTextOut(m_arguments, pszArgs, cch);
}
HRESULT ShellLink::SetArguments(LPCWSTR pszArgs) { return SetText(m_arguments, pszArgs, m_dirty); }
HRESULT ShellLink::SetPath(LPCWSTR pszFile) { return SetText(m_path, pszFile, m_dirty); }

HRESULT ShellLink::GetIconLocation(LPWSTR pszIconPath, int cch, int* piIcon) {
  if (!piIcon) return E_INVALIDARG;
  const HRESULT hr = CopyTextOut(m_iconPath, pszIconPath, cch);
  if (SUCCEEDED(hr)) *piIcon = m_iconIndex;
  return hr;
}

HRESULT ShellLink::SetIconLocation(LPCWSTR pszIconPath, int iIcon) {
  const HRESULT hr = SetText(m_iconPath, pszIconPath, m_dirty);
  if (SUCCEEDED(hr)) m_iconIndex = iIcon;
  return hr;
}

HRESULT ShellLink::GetValue(REFPROPERTYKEY key, PROPVARIANT* pv) {
  if (!pv) return E_POINTER;
  for (const auto& [k, value] : m_storeValues)
    if (k == key) return InitPropVariantFromString(value.c_str(), pv);
  *pv = PROPVARIANT{};
  pv->vt = VT_EMPTY;
  return S_OK;
}

HRESULT ShellLink::SetValue(REFPROPERTYKEY key, REFPROPVARIANT propvar) {
  auto it = std::find_if(m_storeValues.begin(), m_storeValues.end(),
                         [&](const auto& entry) { return entry.first == key; });
  if (propvar.vt == VT_EMPTY) {
    if (it != m_storeValues.end()) m_storeValues.erase(it);
    return S_OK;
  }
  if (propvar.vt != VT_LPWSTR || !propvar.pwszVal) return E_INVALIDARG;
  std::u16string value(WideView(propvar.pwszVal));
  if (it != m_storeValues.end()) it->second = std::move(value);
  else m_storeValues.emplace_back(key, std::move(value));
  return S_OK;
}

HRESULT ShellLink::Commit() {
  m_committed = m_storeValues;
  return S_OK;
}

HRESULT ShellLink::GetClassID(CLSID* pClassID) {
  if (!pClassID) return E_POINTER;
  *pClassID = CLSID_ShellLink;
  return S_OK;
}

HRESULT ShellLink::IsDirty() { return m_dirty ? S_OK : S_FALSE; }

HRESULT ShellLink::Load(LPCOLESTR pszFileName, DWORD) {
  if (!pszFileName || !*pszFileName) return E_INVALIDARG;
  std::string bytes;
  const HRESULT hr = ReadLinkBytes(pszFileName, &bytes);
  if (FAILED(hr)) return hr;
  ShellLinkFileData data;
  if (!ReadShellLinkFile(bytes, &data)) return E_FAIL;
  m_path = std::move(data.path);
  m_description = std::move(data.description);
  m_arguments = std::move(data.arguments);
  m_iconPath = std::move(data.iconPath);
  m_iconIndex = data.iconIndex;
  m_file = std::u16string(WideView(pszFileName));
  m_dirty = false;
  return S_OK;
}

HRESULT ShellLink::Save(LPCOLESTR, BOOL) {
  OutputDebugStringA("IPersistFile::Save: writing shortcut files is not served by this desktop");
  return E_NOTIMPL;
}

HRESULT ShellLink::SaveCompleted(LPCOLESTR) { return S_OK; }

HRESULT ShellLink::GetCurFile(LPOLESTR* ppszFileName) {
  if (!ppszFileName) return E_POINTER;
  *ppszFileName = nullptr;
  const size_t bytes = (m_file.size() + 1) * sizeof(WCHAR);
  auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
  if (!copy) return E_OUTOFMEMORY;
  std::copy(m_file.begin(), m_file.end(), copy);
  copy[m_file.size()] = u'\0';
  *ppszFileName = copy;
  return m_file.empty() ? S_FALSE : S_OK;
}

JumpListTask ShellLink::Snapshot() const {
  JumpListTask task;
  task.path = m_path;
  task.arguments = m_arguments;
  task.iconPath = m_iconPath;
  task.iconIndex = m_iconIndex;
  task.description = m_description;
  for (const auto& [k, value] : m_committed)
    if (k == PKEY_Title) task.title = value;
  return task;
}

}  // namespace pt
