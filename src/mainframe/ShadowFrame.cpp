#include "mainframe/ShadowFrame.h"

#include "controls/LayeredPaint.h"
#include "module/ModuleEntry.h"
#include "duilib/HighContrast.h"
#include "skarn/TKPictureMgr.h"
#include "win32/Win32.h"

namespace {

constexpr int kFramePicture = 1;

}  // namespace

CShadowFrame::~CShadowFrame() {
  // The template destroys the window with its owner; a window left without its object
  // would be one that nothing takes down before the owner goes.
  if (IsWindow()) DestroyWindow();
  if (m_pPicture) m_pPicture->Release();
}

void CShadowFrame::Init(LPCWSTR imageName, const RECT&, const RECT& margins) {
  if (!m_pPicture && imageName && *imageName) {
    m_pPicture =
        Skarn::_TKUIImgMgr.GetPic(GetResourceInstance(), imageName, kFramePicture, margins.left,
                                  margins.top, margins.right, margins.bottom);
  }
  m_rcMargins = margins;
}

void CShadowFrame::GetShadowRect(RECT* rc) const {
  if (!rc) return;
  *rc = RECT{0, 0, 0, 0};
  if (!m_hOwner || !::IsWindow(m_hOwner)) return;
  RECT owner{};
  ::GetWindowRect(m_hOwner, &owner);
  *rc = RECT{owner.left - m_rcMargins.left, owner.top - m_rcMargins.top,
             owner.right + m_rcMargins.right, owner.bottom + m_rcMargins.bottom};
}

void CShadowFrame::UpdatePosition(BOOL bRepaintOnResize) {
  if (!IsWindow() || !m_hOwner || !::IsWindow(m_hOwner)) return;
  RECT rc{};
  GetShadowRect(&rc);
  if (IsRectEmpty(&rc)) return;
  RECT current{};
  GetWindowRect(&current);
  const bool resized = rc.right - rc.left != current.right - current.left ||
                       rc.bottom - rc.top != current.bottom - current.top;
  SetWindowPos(nullptr, &rc, SWP_NOZORDER | SWP_NOACTIVATE);
  if (resized && bRepaintOnResize) Paint();
}

void CShadowFrame::Paint() {
  if (DuiLib::HighContrastSupportAndModeON() || !IsWindow()) return;
  UpdateLayered(true);
}

void CShadowFrame::UpdateLayered(bool drawShadow) {
  UpdateLayeredWindowPicture(m_hWnd, [&](HDC memory) {
    if (drawShadow) DrawShadow(memory);
  });
}

void CShadowFrame::DrawShadow(HDC hdc) const {
  if (!m_pPicture) return;
  RECT shadow{};
  GetShadowRect(&shadow);
  RECT owner{0, 0, 0, 0};
  if (m_hOwner && ::IsWindow(m_hOwner)) ::GetWindowRect(m_hOwner, &owner);
  if (IsRectEmpty(&owner)) return;
  OffsetRect(&owner, -shadow.left, -shadow.top);
  OffsetRect(&shadow, -shadow.left, -shadow.top);
  m_pPicture->Draw(0, hdc, &shadow, &owner, 1, 1, 0, 0, 1);
}

BOOL CShadowFrame::ProcessWindowMessage(HWND, UINT uMsg, WPARAM, LPARAM, LRESULT& lResult,
                                        DWORD dwMsgMapID) {
  if (dwMsgMapID != 0) return FALSE;
  switch (uMsg) {
    case WM_CREATE: Paint(); return FALSE;
    case WM_SYSCOLORCHANGE:
      // A shadow drawn before high contrast came on would stay: it goes blank instead,
      // and comes back when the mode goes off.
      if (DuiLib::HighContrastSupportAndModeON()) UpdateLayered(false);
      else Paint();
      return FALSE;
    case WM_CLOSE:
      // The shadow goes with its owner, never on its own.
      lResult = 0;
      return TRUE;
    default: return FALSE;
  }
}
