// The shell's flat entry points; the state lives in NotifyArea and AppBars, or in the window
// (files accepted).

#include "win32/WinShell.h"

#include "win32/WinCore.h"
#include "win32/WinUser.h"
#include "win32/shell/AppBars.h"
#include "win32/shell/DesktopShell.h"
#include "win32/shell/NotifyArea.h"

BOOL Shell_NotifyIconW(DWORD dwMessage, PNOTIFYICONDATAW lpData) {
  if (!lpData ||
      (lpData->cbSize != NOTIFYICONDATAW_SIZE_32 && lpData->cbSize != sizeof(NOTIFYICONDATAW))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (lpData->uFlags & NIF_GUID) {
    // Icons are identified by window and id only on this desktop.
    OutputDebugStringA("Shell_NotifyIconW: NIF_GUID is not served by this desktop");
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
  }
  if (!pt::DesktopShell::Instance().IsRunning()) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  return pt::NotifyArea::Instance().Apply(dwMessage, *lpData) ? TRUE : FALSE;
}

UINT_PTR SHAppBarMessage(DWORD dwMessage, PAPPBARDATA pData) {
  if (!pData || (pData->cbSize != APPBARDATA_SIZE_32 && pData->cbSize != sizeof(APPBARDATA)))
    return FALSE;
  if (!pt::DesktopShell::Instance().IsRunning()) return FALSE;
  return pt::AppBars::Instance().Message(dwMessage, *pData);
}

void DragAcceptFiles(HWND hWnd, BOOL fAccept) {
  if (!IsWindow(hWnd)) return;
  const LONG_PTR style = GetWindowLongPtrW(hWnd, GWL_EXSTYLE);
  const LONG_PTR wanted =
      fAccept ? (style | WS_EX_ACCEPTFILES) : (style & ~LONG_PTR(WS_EX_ACCEPTFILES));
  SetWindowLongPtrW(hWnd, GWL_EXSTYLE, wanted);
}
