/*
 * Shows a picture file in a small popup above an anchor point. InitWindow finds the two layout
 * controls, and both LoadImage and ShowAtPoint return early without them. Each ShowAtPoint loads
 * the file again, sizes the controls to the scaled picture and places the window from that size.
 * HidePopup stops a running animation before hiding, and WM_DESTROY clears the control pointers.
 */
#include "chat/input/ImagePreviewWnd.h"

#include <algorithm>

#include "chat/ResourceIds.h"
#include "chat/input/ComposePopup.h"
#include "controls/D2DImageUI.h"
#include "duilib/UIlib.h"
#include "skarn/ScreenInfo.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

// Limits for the longer side in logical pixels; m_bSmallMode picks the second.
constexpr int kPreviewLargestSide = 480;
constexpr int kPreviewSmallLargestSide = 240;
constexpr int kPreviewFrameMargin = 2;

}  // namespace

CImagePreviewWnd::CImagePreviewWnd(const Vrel::CStringW& path,
                                   DuiLib::CPaintManagerUI* ownerManager)
    : CPopupWindow(false, chat_res::kLayoutImagePreviewWnd),
      m_path(path),
      m_pOwnerManager(ownerManager) {}

CImagePreviewWnd::~CImagePreviewWnd() { DestroyComposePopupFrame(m_pFrame); }

LPCTSTR CImagePreviewWnd::GetWindowClassName() const { return u"TKImagePreviewWnd"; }

UINT CImagePreviewWnd::GetSkinRes() { return chat_res::kLayoutImagePreviewWnd; }

void CImagePreviewWnd::OnTimer(Vrel::CTimerID*) {}

// Supplies the one custom class the layout may name; null means the class is not this window's.
// The new control passes to the layout that asked for it.
DuiLib::CControlUI* CImagePreviewWnd::CreateControl(LPCTSTR pstrClass) {
  if (pstrClass && DuiLib::CDuiString(pstrClass) == u"D2DImage") return new CD2DImageUI();
  return nullptr;
}

LRESULT CImagePreviewWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleComposePopupActivation(*this, uMsg, wParam, lParam, result)) return result;
  switch (uMsg) {
    // Breaks instead of returning, so the base class still handles the destruction.
    case WM_DESTROY:
      DestroyComposePopupFrame(m_pFrame);
      m_pMain = nullptr;
      m_pImage = nullptr;
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      break;
    case WM_KEYDOWN:
      // Escape is used up only while the preview is visible. When it is hidden, Escape is passed
      // on like any other key.
      if (wParam == VK_ESCAPE && ::IsWindowVisible(m_hWnd)) {
        HidePopup();
        return 0;
      }
      return PassComposePopupKey(*this, uMsg, wParam, lParam);
    default: break;
  }
  return CPopupWindow::HandleMessage(uMsg, wParam, lParam);
}

void CImagePreviewWnd::InitWindow() {
  m_pMain = m_pm.FindControl(u"win_main");
  DuiLib::CControlUI* image = m_pm.FindControl(u"chat_image");
  m_pImage = image ? static_cast<CD2DImageUI*>(image->GetInterface(u"D2DImage")) : nullptr;
  if (!m_pMain || !m_pImage)
    ::OutputDebugStringW(u"CImagePreviewWnd: the layout lacks win_main or chat_image\n");
  PrepareComposePopupWindow(*this);
}

void CImagePreviewWnd::InitControls() { InitWindow(); }

SIZE CImagePreviewWnd::GetContentSize() { return {0, 0}; }

// Scales down and never up, keeping the proportions. A 1920x1080 picture with limit 480 gives
// factors 0.25 and about 0.44; the smaller wins and the result is 480x270. A 300x200 picture keeps
// its size.
void CImagePreviewWnd::LoadImage() {
  if (!m_pMain || !m_pImage || m_path.IsEmpty()) return;
  Vrel::CStringW extension;
  const int dot = m_path.ReverseFind(u'.');
  if (dot >= 0) extension = m_path.Mid(dot);
  // Lowercased so that names ending in .PNG or .JPG match too. An extension outside these loads
  // nothing.
  extension.MakeLower();
  if (extension == u".jpeg" || extension == u".jpg" || extension == u".png")
    m_pImage->LoadScaledFromFile(m_path);
  else if (extension == u".gif") m_pImage->LoadFromFile(m_path);

  const int limit = m_bSmallMode ? kPreviewSmallLargestSide : kPreviewLargestSide;
  SIZE size = m_pImage->GetImageSize();
  // The comparison also keeps a zero size away from the division: 0 is below the limit and takes
  // factor 1.
  const double scaleX = size.cx >= limit ? static_cast<double>(limit) / size.cx : 1.0;
  const double scaleY = size.cy >= limit ? static_cast<double>(limit) / size.cy : 1.0;
  const double scale = std::min(scaleX, scaleY);
  if (scale < 1.0) {
    size.cx = static_cast<LONG>(size.cx * scale);
    size.cy = static_cast<LONG>(size.cy * scale);
  }
  // Both get the size, because ShowAtPoint measures win_main and not the image.
  for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(m_pImage), m_pMain}) {
    control->SetFixedWidth(size.cx);
    control->SetFixedHeight(size.cy);
  }
}

// The anchor is the middle of the preview's bottom edge. Without scaling, a 480x270 preview at
// (600, 400) gets left 360, top 130 and bottom 400.
void CImagePreviewWnd::ShowAtPoint(POINT anchor) {
  if (!m_hWnd || !::IsWindow(m_hWnd) || !m_pMain || !m_pImage) return;
  // Must come before the measuring, since it sets the fixed width and height read next.
  LoadImage();
  const int width = m_pMain->GetFixedWidth();
  const int height = m_pMain->GetFixedHeight();
  RECT rc;
  rc.left = m_pm.ToPixel(anchor.x - width / 2);
  rc.top = m_pm.ToPixel(anchor.y - height);
  rc.right = rc.left + m_pm.ToPixel(width);
  rc.bottom = rc.top + m_pm.ToPixel(height);
  // In small mode the rectangle stays where the anchor puts it, even past the screen's edge.
  if (!m_bSmallMode) Skarn::CScreenInfo::RistrictRectInScreen(rc, TRUE, TRUE);
  ShowComposePopupFrame(m_pFrame, m_hWnd, m_pm, rc, kPreviewFrameMargin);
  ::SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
}

// An animated picture is stopped first so that it does not keep playing in a hidden window.
bool CImagePreviewWnd::HidePopup() {
  if (m_pImage && m_pImage->IsAnimated()) m_pImage->StopAnimation();
  return HideComposePopup(m_hWnd, m_pFrame);
}
