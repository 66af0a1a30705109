#pragma once
// The taskbar list (CLSID_TaskbarList): the program's way to the buttons of its windows.
// One object serves every version of the interface; the overlay icons it sets live in
// TaskbarOverlays.

#include "win32/WinShell.h"
#include "win32/shell/ComObjectBase.h"

namespace pt {

class TaskbarList final : public ITaskbarList4, private ComObjectBase {
 public:
  static HRESULT Create(REFIID riid, void** ppv);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE HrInit() override;
  HRESULT STDMETHODCALLTYPE AddTab(HWND hwnd) override;
  HRESULT STDMETHODCALLTYPE DeleteTab(HWND hwnd) override;
  HRESULT STDMETHODCALLTYPE ActivateTab(HWND hwnd) override;
  HRESULT STDMETHODCALLTYPE SetActiveAlt(HWND hwnd) override;
  HRESULT STDMETHODCALLTYPE MarkFullscreenWindow(HWND hwnd, BOOL fFullscreen) override;
  HRESULT STDMETHODCALLTYPE SetProgressValue(HWND hwnd, ULONGLONG ullCompleted,
                                             ULONGLONG ullTotal) override;
  HRESULT STDMETHODCALLTYPE SetProgressState(HWND hwnd, TBPFLAG tbpFlags) override;
  HRESULT STDMETHODCALLTYPE RegisterTab(HWND hwndTab, HWND hwndMDI) override;
  HRESULT STDMETHODCALLTYPE UnregisterTab(HWND hwndTab) override;
  HRESULT STDMETHODCALLTYPE SetTabOrder(HWND hwndTab, HWND hwndInsertBefore) override;
  HRESULT STDMETHODCALLTYPE SetTabActive(HWND hwndTab, HWND hwndMDI, DWORD dwReserved) override;
  HRESULT STDMETHODCALLTYPE ThumbBarAddButtons(HWND hwnd, UINT cButtons,
                                               LPTHUMBBUTTON pButton) override;
  HRESULT STDMETHODCALLTYPE ThumbBarUpdateButtons(HWND hwnd, UINT cButtons,
                                                  LPTHUMBBUTTON pButton) override;
  HRESULT STDMETHODCALLTYPE ThumbBarSetImageList(HWND hwnd, HIMAGELIST himl) override;
  HRESULT STDMETHODCALLTYPE SetOverlayIcon(HWND hwnd, HICON hIcon, LPCWSTR pszDescription) override;
  HRESULT STDMETHODCALLTYPE SetThumbnailTooltip(HWND hwnd, LPCWSTR pszTip) override;
  HRESULT STDMETHODCALLTYPE SetThumbnailClip(HWND hwnd, RECT* prcClip) override;
  HRESULT STDMETHODCALLTYPE SetTabProperties(HWND hwndTab, STPFLAG stpFlags) override;

 private:
  TaskbarList() = default;
  ~TaskbarList() override = default;

  // S_OK when a call may go to the taskbar: initialised, the shell running, a window.
  HRESULT Ready(HWND hwnd) const;

  bool m_initialized = false;
};

}  // namespace pt
