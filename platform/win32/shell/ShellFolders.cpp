// The Open-with dialog, the desktop folder's item lists and showing items in their folder:
// what they open is recorded on the desktop; nothing is opened.

#include <cstring>
#include <string>

#include "win32/Utf.h"
#include "win32/WinBase.h"
#include "win32/WinShell.h"
#include "win32/shell/ComObjectBase.h"
#include "win32/shell/Launches.h"

namespace {

// The stand-in's item list: one item holding a marker and the full path, then the empty
// item that ends every list.
constexpr BYTE kShellItemMarker[4] = {'p', 't', 'f', 's'};

PIDLIST_ABSOLUTE MakeShellItemList(const std::u16string& path) {
  const size_t pathBytes = path.size() * sizeof(char16_t);
  const size_t itemBytes = sizeof(USHORT) + sizeof(kShellItemMarker) + pathBytes;
  if (itemBytes > 0xFFFF) return nullptr;
  auto* bytes = static_cast<BYTE*>(CoTaskMemAlloc(itemBytes + sizeof(USHORT)));
  if (!bytes) return nullptr;
  const USHORT cb = static_cast<USHORT>(itemBytes);
  std::memcpy(bytes, &cb, sizeof(cb));
  std::memcpy(bytes + sizeof(USHORT), kShellItemMarker, sizeof(kShellItemMarker));
  std::memcpy(bytes + sizeof(USHORT) + sizeof(kShellItemMarker), path.data(), pathBytes);
  std::memset(bytes + itemBytes, 0, sizeof(USHORT));
  return reinterpret_cast<PIDLIST_ABSOLUTE>(bytes);
}

// The path a list of ours names; false for anything else.
bool ShellItemListPath(const ITEMIDLIST* list, std::u16string& path) {
  if (!list) return false;
  const auto* bytes = reinterpret_cast<const BYTE*>(list);
  USHORT cb = 0;
  std::memcpy(&cb, bytes, sizeof(cb));
  const size_t head = sizeof(USHORT) + sizeof(kShellItemMarker);
  if (cb < head || (cb - head) % sizeof(char16_t) != 0) return false;
  if (std::memcmp(bytes + sizeof(USHORT), kShellItemMarker, sizeof(kShellItemMarker)) != 0)
    return false;
  path.resize((cb - head) / sizeof(char16_t));
  std::memcpy(path.data(), bytes + head, cb - head);
  return !path.empty();
}

// A drive path ("C:\...") or a share ("\\server\share\...").
bool IsFullShellPath(const std::u16string& path) {
  if (path.size() >= 3 && path[1] == u':' && (path[2] == u'\\' || path[2] == u'/')) return true;
  return path.size() > 2 && path[0] == u'\\' && path[1] == u'\\';
}

DWORD ShellPathAttributes(const std::u16string& path) { return ::GetFileAttributesW(path.c_str()); }

class DesktopFolder final : public pt::ComObjectBase, public IShellFolder {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IShellFolder) {
      *ppv = static_cast<IShellFolder*>(this);
      AddRefImpl();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return AddRefImpl(); }
  ULONG STDMETHODCALLTYPE Release() override { return ReleaseImpl(); }

  HRESULT STDMETHODCALLTYPE ParseDisplayName(HWND, IBindCtx*, LPWSTR pszDisplayName,
                                             ULONG* pchEaten, PIDLIST_RELATIVE* ppidl,
                                             ULONG* pdwAttributes) override {
    if (!ppidl) return E_INVALIDARG;
    *ppidl = nullptr;
    if (!pszDisplayName) return E_INVALIDARG;
    const std::u16string path(pt::WideView(pszDisplayName));
    if (!IsFullShellPath(path) || ShellPathAttributes(path) == INVALID_FILE_ATTRIBUTES)
      return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    *ppidl = MakeShellItemList(path);
    if (!*ppidl) return E_OUTOFMEMORY;
    if (pchEaten) *pchEaten = static_cast<ULONG>(path.size());
    if (pdwAttributes) *pdwAttributes = 0;
    return S_OK;
  }
};

}  // namespace

HRESULT SHOpenWithDialog(HWND hwndParent, const OPENASINFO* poainfo) {
  if (!poainfo || !poainfo->pcszFile || !*poainfo->pcszFile) return E_INVALIDARG;
  pt::ShellLaunchRecord launch;
  launch.way = pt::LaunchWay::kOpenWith;
  launch.window = hwndParent;
  launch.file = std::u16string(pt::WideView(poainfo->pcszFile));
  if (poainfo->pcszClass) launch.parameters = std::u16string(pt::WideView(poainfo->pcszClass));
  launch.flags = poainfo->oaifInFlags;
  pt::Launches::Instance().Record(std::move(launch));
  return S_OK;
}

HRESULT SHGetDesktopFolder(IShellFolder** ppshf) {
  if (!ppshf) return E_INVALIDARG;
  *ppshf = new DesktopFolder();
  return S_OK;
}

HRESULT SHOpenFolderAndSelectItems(PCIDLIST_ABSOLUTE pidlFolder, UINT cidl,
                                   PCUITEMID_CHILD_ARRAY apidl, DWORD) {
  std::u16string folder;
  if (!ShellItemListPath(pidlFolder, folder)) return E_INVALIDARG;
  pt::ShellLaunchRecord launch;
  launch.way = pt::LaunchWay::kShowInFolder;
  if (cidl == 0) {
    // The folder item is the one to select, in the folder that holds it.
    const size_t cut = folder.find_last_of(u"\\/");
    if (cut == std::u16string::npos) return E_INVALIDARG;
    launch.selection.push_back(folder);
    folder.resize(cut == 2 && folder[1] == u':' ? 3 : cut);
  } else {
    if (!apidl) return E_INVALIDARG;
    for (UINT i = 0; i < cidl; ++i) {
      std::u16string item;
      if (!ShellItemListPath(apidl[i], item)) return E_INVALIDARG;
      launch.selection.push_back(std::move(item));
    }
  }
  const DWORD attributes = ShellPathAttributes(folder);
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
    return E_INVALIDARG;
  launch.file = folder;
  pt::Launches::Instance().Record(std::move(launch));
  return S_OK;
}
