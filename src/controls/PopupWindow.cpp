#include "controls/PopupWindow.h"

#include <algorithm>
#include <cmath>

#include "chat/input/ChatWindowUtils.h"
#include "controls/ControlBinding.h"
#include "controls/ResourceIds.h"
#include "duilib/BubbleBoxUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/PaintManagerUI.h"
#include "skarn/ScreenInfo.h"
#include "win32/Win32.h"

namespace {

// In high-contrast mode the bubble has a frame that would touch the anchor.
constexpr int kHighContrastGap = 4;

bool HighContrastOn() {
  HIGHCONTRASTW hc = {};
  hc.cbSize = sizeof(hc);
  return ::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(hc), &hc, 0) &&
         (hc.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

bool ArrowOnHorizontalEdge(int placement) {
  return placement == CPopupWindow::kBelowAnchor || placement == CPopupWindow::kAboveAnchor;
}

// An alignment that is no number is the middle; any other is kept within the edge.
float SaneAlignment(float alignment) {
  return std::isnan(alignment) ? 0.5f : std::clamp(alignment, 0.0f, 1.0f);
}

}  // namespace

CPopupWindow::CPopupWindow(bool bArrow, UINT uContentLayout)
    : m_bArrowWanted(bArrow), m_bArrowShown(bArrow), m_uContentLayout(uContentLayout) {}

CPopupWindow::CPopupWindow(DWORD dwColor, const RECT& rcMargins, int nArrowSize,
                           UINT uContentLayout)
    : m_dwBubbleColor(dwColor),
      m_uContentLayout(uContentLayout),
      m_rcMargins(rcMargins),
      m_nArrowSize(nArrowSize),
      m_rcBubbleInset(rcMargins) {}

CPopupWindow::~CPopupWindow() {
  // The bubble lives in the paint manager, which outlives this part of the object.
  if (m_pBubble) {
    m_pBubble->OnNotify -= DuiLib::MakeDelegate(this, &CPopupWindow::OnBubbleEvent);
    m_pBubble->OnDestroy -= DuiLib::MakeDelegate(this, &CPopupWindow::OnBubbleDestroy);
  }
}

void CPopupWindow::InitWindow() {
  m_pBubble = BindControl<DuiLib::CBubbleBoxUI>(&m_pm, u"all", u"BubbleBox");
  if (!m_pBubble) {
    InitControls();
    return;
  }
  m_pBubble->SetInset(m_rcMargins, false);
  m_pBubble->SetArrowIndent(m_nArrowSize >> 1);
  m_pBubble->SetBkColor(m_dwBubbleColor);
  m_pBubble->SetSmoothness(m_fSmoothness);
  m_pBubble->SetCornerRadius(m_nCornerRadius);

  DuiLib::CDialogBuilder builder;
  if (DuiLib::CControlUI* content = builder.Create(m_uContentLayout, u"xml", this, &m_pm))
    m_pBubble->Add(content);

  m_pBubble->OnNotify += DuiLib::MakeDelegate(this, &CPopupWindow::OnBubbleEvent);
  m_pBubble->OnDestroy += DuiLib::MakeDelegate(this, &CPopupWindow::OnBubbleDestroy);
  InitControls();
}

HWND CPopupWindow::CreatePopup(HWND hParent, LPCWSTR pstrName, UINT uScaleFactor) {
  return CreateDuiWindow(hParent, pstrName, kPopupStyle, kPopupExStyle,
                         static_cast<int>(uScaleFactor), hParent, FALSE);
}

UINT CPopupWindow::GetSkinRes() { return controls_res::kLayoutPopupFrame; }

bool CPopupWindow::ShowPopup(const RECT& rcAnchor, int nPlacement, float fAlignment, int nGap,
                             bool bNoShow) {
  m_rcAnchor = rcAnchor;
  m_nPlacement = nPlacement;
  m_fAlignment = SaneAlignment(fAlignment);
  m_nGap = m_pm.ToPixel(nGap);
  if (!m_hWnd || !::IsWindow(m_hWnd)) return false;
  Reposition();
  if (!bNoShow) {
    LONG exStyle = ::GetWindowLongW(m_hWnd, GWL_EXSTYLE);
    ::ShowWindow(m_hWnd, (exStyle & WS_EX_NOACTIVATE) ? SW_SHOWNOACTIVATE : SW_SHOW);
  }
  return true;
}

bool CPopupWindow::ShowPopupCentered(HWND hReference, bool bNoShow) {
  const bool arrowWanted = m_bArrowWanted;
  m_bArrowWanted = false;
  m_rcAnchor = {0, 0, 0, 0};
  m_nPlacement = kAboveAnchor;
  m_fAlignment = 0.5f;
  if (!m_hWnd || !::IsWindow(m_hWnd)) {
    m_bArrowWanted = arrowWanted;
    return false;
  }
  Reposition();
  const int dpi = m_pm.GetDPI();
  FitWindowToMonitorWorkArea(m_hWnd, hReference);
  if (m_pm.GetDPI() != dpi && m_hWnd) {
    // Centred on a monitor of another scale: laid out again at that scale where it is (an
    // unanchored layout would move it back to the screen's origin), then centred again.
    RECT rc = LayOut();
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    FitWindowToMonitorWorkArea(m_hWnd, hReference);
  }
  if (!bNoShow) ::ShowWindow(m_hWnd, SW_SHOW);
  m_bArrowWanted = arrowWanted;
  return true;
}

bool CPopupWindow::HidePopup() {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return false;
  ::ShowWindow(m_hWnd, SW_HIDE);
  return true;
}

bool CPopupWindow::Reposition() {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return false;
  const int dpi = m_pm.GetDPI();
  RECT rc = LayOut();
  ::MoveWindow(m_hWnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, FALSE);
  // The move may have carried the window to a monitor of another scale, which rescaled it:
  // the layout is made again at the new scale, where the window now is.
  const int newDpi = m_pm.GetDPI();
  if (newDpi != dpi && m_hWnd) {
    m_nGap = DuiLib::CHighDpi::ConvertPixel(m_nGap, dpi, newDpi);
    rc = LayOut();
    ::MoveWindow(m_hWnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, FALSE);
  }
  return true;
}

RECT CPopupWindow::LayOut() {
  RECT rc = ComputePopupRect();
  if (!m_pBubble) return rc;
  const DuiLib::CHighDpi* scale = m_pm.GetDPIObj();
  const RECT logical = scale->ToLogic(rc);
  int dir = -1, pos = 50;
  if (m_bArrowShown && m_nPlacement >= 0 && m_nPlacement <= 3) {
    const int length = ArrowOnHorizontalEdge(m_nPlacement) ? logical.right - logical.left
                                                           : logical.bottom - logical.top;
    const int span = length - 2 * m_nCornerRadius - m_nArrowSize;
    dir = m_nPlacement;
    pos = static_cast<int>(static_cast<float>(span) * m_fAlignment) + m_nCornerRadius;
  }
  m_pBubble->SetArrowDir(dir);
  m_pBubble->SetArrowPos(pos - (m_nArrowSize >> 2));
  m_pBubble->SetInset(scale->ToPixel(m_rcBubbleInset), true);
  return rc;
}

void CPopupWindow::RefreshLayout() {
  if (m_pBubble) m_pBubble->NeedUpdate();
}

void CPopupWindow::OnBubblePostPaint(HDC, const RECT&) {}

bool CPopupWindow::TryPlacement(int placement, const RECT& s, int g, int arrowSpan, SIZE size,
                                const RECT& m, RECT* out) {
  const RECT& a = m_rcAnchor;
  const int h = arrowSpan >> 1;
  const LONG cx = (a.left + a.right) >> 1, cy = (a.top + a.bottom) >> 1;
  const LONG W = size.cx, H = size.cy;
  const bool vertFits = cy - m.top - h >= s.top && cy + m.bottom + h <= s.bottom;
  const bool horzFits = cx - m.left - h >= s.left && cx + m.right + h <= s.right;
  LONG edge = 0;
  switch (placement) {
    case kRightOfAnchor:
      edge = a.right + g;
      if (edge + W > s.right || !vertFits) return false;
      break;
    case kBelowAnchor:
      edge = a.bottom + g;
      if (edge + H > s.bottom || !horzFits) return false;
      break;
    case kLeftOfAnchor:
      edge = a.left - g;
      if (edge - W < s.left || !vertFits) return false;
      break;
    case kAboveAnchor:
      edge = a.top - g;
      if (edge - H < s.top || !horzFits) return false;
      break;
    default: return false;
  }

  // Where along its edge the arrow points at the anchor's centre.
  const bool horizontal = ArrowOnHorizontalEdge(placement);
  const LONG L = horizontal ? W : H;
  const LONG c = horizontal ? cx : cy;
  const LONG lo = horizontal ? m.left : m.top, hi = horizontal ? m.right : m.bottom;
  const LONG start = horizontal ? s.left : s.top, end = horizontal ? s.right : s.bottom;
  const LONG room = L - arrowSpan;
  // With no room for the arrow to move along the edge, or no usable alignment, the arrow
  // stays in the middle: there is nothing to divide by and nothing to truncate.
  if (room <= 0 || std::isnan(m_fAlignment)) m_fAlignment = 0.5f;
  const LONG first = static_cast<LONG>(static_cast<float>(room) * m_fAlignment + h);
  LONG p = std::min(std::max(first, lo + h), L - hi - h);
  p = std::max(p, std::max<LONG>(0, L + c - end));
  p = std::min(p, c - start);
  if (p != first && room > 0) m_fAlignment = static_cast<float>(p - h) / static_cast<float>(room);

  switch (placement) {
    case kRightOfAnchor: *out = {edge, cy - p, edge + W, cy - p + H}; break;
    case kBelowAnchor: *out = {cx - p, edge, cx - p + W, edge + H}; break;
    case kLeftOfAnchor: *out = {edge - W, cy - p, edge, cy - p + H}; break;
    default: *out = {cx - p, edge - H, cx - p + W, edge}; break;
  }
  return true;
}

RECT CPopupWindow::ComputePopupRect() {
  const DuiLib::CHighDpi* scale = m_pm.GetDPIObj();
  const SIZE content = GetContentSize();
  const RECT m = scale->ToPixel(m_rcMargins);
  const SIZE size = {content.cx + m.left + m.right, content.cy + m.top + m.bottom};
  m_rcBubbleInset = m_rcMargins;
  if (::IsRectEmpty(&m_rcAnchor)) {
    m_bArrowShown = m_bArrowWanted;
    return {0, 0, size.cx, size.cy};
  }

  const RECT screen = Skarn::CScreenInfo::GetNearScreenRectByRect(m_rcAnchor, TRUE);
  const int gap = m_nGap + (HighContrastOn() ? scale->ToPixel(kHighContrastGap) : 0);
  const int arrowSpan = scale->ToPixel(m_nArrowSize + 2 * m_nCornerRadius);

  const int order[] = {m_nPlacement, kRightOfAnchor, kBelowAnchor, kLeftOfAnchor, kAboveAnchor};
  for (size_t i = 0; i < std::size(order); ++i) {
    const int placement = order[i];
    if (i > 0 && placement == m_nPlacement) continue;
    RECT rc;
    if (!TryPlacement(placement, screen, gap, arrowSpan, size, m, &rc)) {
      // Only the asked side keeps the asked alignment.
      m_fAlignment = 0.5f;
      continue;
    }
    m_nPlacement = placement;
    m_bArrowShown = m_bArrowWanted;
    if (m_bArrowShown) {
      const int grow = m_nArrowSize >> 1;
      const int growPx = scale->ToPixel(grow);
      switch (placement) {
        case kRightOfAnchor:
          m_rcBubbleInset.left += grow;
          rc.right += growPx;
          break;
        case kBelowAnchor:
          m_rcBubbleInset.top += grow;
          rc.bottom += growPx;
          break;
        case kLeftOfAnchor:
          m_rcBubbleInset.right += grow;
          rc.left -= growPx;
          break;
        default:
          m_rcBubbleInset.bottom += grow;
          rc.top -= growPx;
          break;
      }
    }
    return rc;
  }

  // Nowhere fits: at the anchor's corner, inside the screen, without an arrow.
  RECT rc = {m_rcAnchor.left, m_rcAnchor.top, m_rcAnchor.left + size.cx, m_rcAnchor.top + size.cy};
  Skarn::CScreenInfo::RistrictRectInScreen(rc, TRUE, TRUE);
  m_bArrowShown = false;
  return rc;
}

bool CPopupWindow::OnBubbleEvent(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (msg && msg->sType == DUI_MSGTYPE_CONTROLPOST && msg->lParam)
    OnBubblePostPaint(reinterpret_cast<HDC>(msg->wParam),
                      *reinterpret_cast<const RECT*>(msg->lParam));
  return true;
}

bool CPopupWindow::OnBubbleDestroy(void*) {
  m_pBubble = nullptr;
  return true;
}

void CPopupWindow::ClosePopup(CPopupWindow* pPopup) {
  if (!pPopup) return;
  HWND hwnd = pPopup->GetHWND();
  if (!hwnd || !::IsWindow(hwnd)) return;
  pPopup->CPopupWindow::HidePopup();
  ::DestroyWindow(hwnd);
}
