/*
 * Answers a program's calls about its windows' taskbar buttons and keeps only the overlay icons.
 * HrInit must succeed first on the same object; each call that names a window then goes through
 * Ready. SetOverlayIcon alone goes further: it copies the icon's picture and hands it to the
 * shared TaskbarOverlays, so an overlay outlives the object that set it.
 */
#include "win32/shell/TaskbarList.h"

#include "win32/Utf.h"
#include "win32/WinUser.h"
#include "win32/res/IconStore.h"
#include "win32/shell/DesktopShell.h"
#include "win32/shell/TaskbarOverlays.h"

namespace pt {

HRESULT TaskbarList::Create(REFIID riid, void** ppv) {
  auto* list = new TaskbarList();
  // QueryInterface takes the caller's reference and the Release below drops the one from creation,
  // so a refused riid leaves no object behind.
  const HRESULT hr = list->QueryInterface(riid, ppv);
  list->Release();
  return hr;
}

HRESULT TaskbarList::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_ITaskbarList || riid == IID_ITaskbarList2 ||
      riid == IID_ITaskbarList3 || riid == IID_ITaskbarList4) {
    *ppv = static_cast<ITaskbarList4*>(this);
    AddRefImpl();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG TaskbarList::AddRef() { return AddRefImpl(); }
ULONG TaskbarList::Release() { return ReleaseImpl(); }

HRESULT TaskbarList::HrInit() {
  if (!DesktopShell::Instance().IsRunning()) return E_FAIL;
  m_initialized = true;
  return S_OK;
}

// The shell is asked again on each call because it may have stopped since HrInit. The flag stays
// set, so calls succeed again once the shell runs, without another HrInit.
HRESULT TaskbarList::Ready(HWND hwnd) const {
  if (!m_initialized) return E_UNEXPECTED;
  if (!DesktopShell::Instance().IsRunning()) return E_FAIL;
  return IsWindow(hwnd) ? S_OK : E_INVALIDARG;
}

HRESULT TaskbarList::SetOverlayIcon(HWND hwnd, HICON hIcon, LPCWSTR pszDescription) {
  const HRESULT ready = Ready(hwnd);
  if (FAILED(ready)) return ready;
  Image picture;
  if (hIcon) {
    // A handle without an image fails before Set, so the window's earlier overlay and call count
    // stay as they were.
    std::shared_ptr<const Image> image = res::IconImage(hIcon);
    if (!image) return E_INVALIDARG;
    picture = *image;
  }
  // A null icon also gets here, with an empty picture, and counts as a call. A null description is
  // stored as empty text.
  TaskbarOverlays::Instance().Set(
      hwnd, hIcon, std::move(picture),
      pszDescription ? std::u16string(WideView(pszDescription)) : std::u16string());
  return S_OK;
}

// The buttons' other features are not kept: each call is checked and changes nothing.
HRESULT TaskbarList::AddTab(HWND hwnd) { return Ready(hwnd); }
HRESULT TaskbarList::DeleteTab(HWND hwnd) { return Ready(hwnd); }
HRESULT TaskbarList::ActivateTab(HWND hwnd) { return Ready(hwnd); }
HRESULT TaskbarList::SetActiveAlt(HWND hwnd) { return Ready(hwnd); }
HRESULT TaskbarList::MarkFullscreenWindow(HWND hwnd, BOOL) { return Ready(hwnd); }
HRESULT TaskbarList::SetProgressValue(HWND hwnd, ULONGLONG, ULONGLONG) { return Ready(hwnd); }
HRESULT TaskbarList::SetProgressState(HWND hwnd, TBPFLAG) { return Ready(hwnd); }
HRESULT TaskbarList::RegisterTab(HWND hwndTab, HWND) { return Ready(hwndTab); }
HRESULT TaskbarList::UnregisterTab(HWND hwndTab) { return Ready(hwndTab); }
HRESULT TaskbarList::SetTabOrder(HWND hwndTab, HWND) { return Ready(hwndTab); }
HRESULT TaskbarList::SetTabActive(HWND hwndTab, HWND, DWORD) { return Ready(hwndTab); }
HRESULT TaskbarList::ThumbBarAddButtons(HWND hwnd, UINT, LPTHUMBBUTTON) { return Ready(hwnd); }
HRESULT TaskbarList::ThumbBarUpdateButtons(HWND hwnd, UINT, LPTHUMBBUTTON) { return Ready(hwnd); }
HRESULT TaskbarList::ThumbBarSetImageList(HWND hwnd, HIMAGELIST) { return Ready(hwnd); }
HRESULT TaskbarList::SetThumbnailTooltip(HWND hwnd, LPCWSTR) { return Ready(hwnd); }
HRESULT TaskbarList::SetThumbnailClip(HWND hwnd, RECT*) { return Ready(hwnd); }
HRESULT TaskbarList::SetTabProperties(HWND hwndTab, STPFLAG) { return Ready(hwndTab); }

}  // namespace pt
