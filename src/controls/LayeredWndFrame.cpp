#include "controls/LayeredWndFrame.h"

#include "controls/LayeredPaint.h"
#include "controls/ResourceIds.h"
#include "duilib/HighContrast.h"
#include "module/ModuleEntry.h"
#include "skarn/TKPictureMgr.h"
#include "win32/Win32.h"

namespace {

constexpr const WCHAR* kFrameClassName = u"ATL:LayeredWndFrame";
constexpr const WCHAR* kFrameWindowText = u"PTFrameWnd";

struct PictureSpec {
  const WCHAR* name;
  int kind, left, top, right, bottom;
};

// One per style; the corners are the picture's shadow and, for the emoji panels, its arrow.
constexpr PictureSpec kPictures[4] = {
    {.name = controls_res::kImageAtListBg,
     .kind = 1,
     .left = 20,
     .top = 20,
     .right = 20,
     .bottom = 20},
    {.name = controls_res::kImageEmojiBg, .kind = 1, .left = 8, .top = 8, .right = 8, .bottom = 20},
    {.name = controls_res::kImageAtListBg,
     .kind = 1,
     .left = 20,
     .top = 20,
     .right = 20,
     .bottom = 20},
    {.name = controls_res::kImageEmojiBgRightArrow,
     .kind = 1,
     .left = 8,
     .top = 8,
     .right = 20,
     .bottom = 12},
};

bool EmptyRect(const RECT& rc) { return rc.right <= rc.left || rc.bottom <= rc.top; }

}  // namespace

CLayeredWndFrame::CLayeredWndFrame() { LoadPictures(); }

CLayeredWndFrame::~CLayeredWndFrame() {
  // Normally the owner has destroyed the frame already; a frame outliving its object would
  // be a window nobody can take down.
  Destroy();
  ReleasePictures();
}

void CLayeredWndFrame::LoadPictures() {
  ReleasePictures();
  for (int i = 0; i < 4; ++i) {
    const PictureSpec& p = kPictures[i];
    m_pPics[i] = Skarn::_TKUIImgMgr.GetPic(GetResourceInstance(), p.name, p.kind, p.left, p.top,
                                           p.right, p.bottom);
  }
}

void CLayeredWndFrame::ReleasePictures() {
  for (Skarn::ITKUIPicEx*& pic : m_pPics) {
    if (pic) pic->Release();
    pic = nullptr;
  }
}

void CLayeredWndFrame::SetMargins(int left, int right, int top, int bottom) {
  m_nMarginLeft = left;
  m_nMarginRight = right;
  m_nMarginTop = top;
  m_nMarginBottom = bottom;
}

WNDPROC CLayeredWndFrame::GetWindowProc() {
  return ATL::CWindowImplRoot<ATL::CWindow>::GetWindowProc();
}

void CLayeredWndFrame::OnFinalMessage(HWND) {}

HWND CLayeredWndFrame::Create(HWND parent, int, int, int left, int right, int top, int bottom) {
  if (!::IsWindow(parent)) return nullptr;
  m_nStyle = kStyleAtList;
  SetMargins(left, right, top, bottom);
  m_nRectMode = kExplicitRect;
  m_dwStyle = kWindowStyle;
  m_dwExStyle = kWindowExStyle;
  HWND hwnd = CreateImplWindow(kFrameClassName, parent, RECT{0, 0, 30, 30}, kFrameWindowText,
                               m_dwStyle, m_dwExStyle);
  if (IsWindow()) UpdateLayered();
  return hwnd;
}

void CLayeredWndFrame::Destroy() {
  if (IsWindow()) DestroyWindow();
}

void CLayeredWndFrame::PlaceAroundTarget() {
  HWND target = GetTargetWindow();
  if (!::IsWindow(target) || !IsWindow()) return;
  RECT frame = GetFrameRect();
  SetWindowPos(nullptr, &frame, SWP_NOZORDER | SWP_NOACTIVATE);
  ::SetWindowPos(target, m_hWnd, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  UpdateLayered();
}

void CLayeredWndFrame::ShowAtFrameRect(int, int, int) {
  if (!IsWindow()) return;
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (!IsWindowVisible()) flags |= SWP_SHOWWINDOW;
  RECT before{};
  GetWindowRect(&before);
  RECT frame = GetFrameRect();
  SetWindowPos(nullptr, &frame, flags);
  // The picture depends only on the size: a move alone keeps it.
  RECT after{};
  GetWindowRect(&after);
  if (after.right - after.left != before.right - before.left ||
      after.bottom - after.top != before.bottom - before.top)
    UpdateLayered();
}

RECT CLayeredWndFrame::GetFrameRect() const {
  RECT rc{0, 0, 0, 0};
  if (m_nRectMode == kExplicitRect) {
    if (EmptyRect(m_rcExplicit)) return rc;
    rc = m_rcExplicit;
  } else {
    HWND target = GetTargetWindow();
    if (::IsWindow(target)) ::GetWindowRect(target, &rc);
  }
  rc.left -= m_nMarginLeft;
  rc.top -= m_nMarginTop;
  rc.right += m_nMarginRight;
  rc.bottom += m_nMarginBottom;
  return rc;
}

HWND CLayeredWndFrame::GetTargetWindow() const {
  if (m_hTargetWnd && ::IsWindow(m_hTargetWnd)) return m_hTargetWnd;
  return IsWindow() ? GetParent() : nullptr;
}

void CLayeredWndFrame::UpdateLayered() {
  if (DuiLib::HighContrastSupportAndModeON() || !IsWindow()) return;
  UpdateLayeredWindowPicture(m_hWnd, [this](HDC memory) { PaintFrame(memory); });
}

void CLayeredWndFrame::PaintFrame(HDC hdc) {
  for (Skarn::ITKUIPicEx* pic : m_pPics)
    if (!pic) return;
  const RECT frame = GetFrameRect();
  const RECT all{0, 0, frame.right - frame.left, frame.bottom - frame.top};
  RECT target{0, 0, 0, 0};
  if (m_nRectMode != kFollowTarget) {
    target = m_rcExplicit;
    // A window standing inside the explicit rectangle (a margin around it) is what the
    // shadow frames: drawn at the rectangle, the shadow would leave the margin a see-through
    // band between it and the window, a second frame.
    HWND t = GetTargetWindow();
    RECT window{0, 0, 0, 0};
    if (::IsWindow(t) && ::GetWindowRect(t, &window) && !EmptyRect(window) &&
        window.left >= target.left && window.top >= target.top && window.right <= target.right &&
        window.bottom <= target.bottom)
      target = window;
  } else {
    HWND t = GetTargetWindow();
    if (!::IsWindow(t)) return;
    ::GetWindowRect(t, &target);
  }
  if (EmptyRect(target)) return;
  OffsetRect(&target, -frame.left, -frame.top);
  if (m_nStyle < 0 || m_nStyle > 3) return;
  m_pPics[m_nStyle]->Draw(0, hdc, &all, &target, 1, 1, 0, 0, 1);
}

BOOL CLayeredWndFrame::ProcessWindowMessage(HWND, UINT uMsg, WPARAM, LPARAM, LRESULT& lResult,
                                            DWORD dwMsgMapID) {
  if (dwMsgMapID != 0) return FALSE;
  switch (uMsg) {
    case WM_CREATE: UpdateLayered(); return FALSE;
    case WM_ERASEBKGND:
    case WM_NCPAINT:
    case WM_CLOSE:
      // Nothing is erased or painted here, and the user can't close the frame.
      lResult = 0;
      return TRUE;
    case WM_DESTROY: lResult = 0; return FALSE;
    default: return FALSE;
  }
}
