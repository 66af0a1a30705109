#include "controls/NewTooltipWithCloseWnd.h"

#include "chat/ChatUIManager.h"
#include "controls/ControlBinding.h"
#include "controls/ResourceIds.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "win32/Win32.h"

namespace {

constexpr int kTextMaxWidth = 180;
constexpr int kCloseButtonRoom = 24;
constexpr int kOverlap = 15;
constexpr float kAlignNearRight = 0.9f;
constexpr float kVisibleShare = 0.6f;

}  // namespace

CNewTooltipWithCloseWnd::CNewTooltipWithCloseWnd(const RECT& margins, int, int, int, int)
    : CPopupWindow(0xFFFFFFFF, margins, 16, controls_res::kLayoutNewTooltipWithClose) {}

CNewTooltipWithCloseWnd::~CNewTooltipWithCloseWnd() {
  if (m_pClose) {
    m_pClose->OnNotify -= DuiLib::MakeDelegate(this, &CNewTooltipWithCloseWnd::OnCloseNotify);
    m_pClose->OnDestroy -= DuiLib::MakeDelegate(this, &CNewTooltipWithCloseWnd::OnCloseDestroy);
  }
}

LPCTSTR CNewTooltipWithCloseWnd::GetWindowClassName() const {
  return u"TKNewTooltipWithCloseWndClass";
}

void CNewTooltipWithCloseWnd::ShowTip(DuiLib::CControlUI* control, const Vrel::CStringW& text, int,
                                      int* closedFlag) {
  DuiLib::CPaintManagerUI* owner = control ? control->GetManager() : nullptr;
  if (!owner) return;
  HWND parent = owner->GetPaintWindow();
  if (m_hWnd && ::IsWindow(m_hWnd) && ::GetParent(m_hWnd) != parent) ::DestroyWindow(m_hWnd);
  if (!m_hWnd || !::IsWindow(m_hWnd)) {
    if (!CreatePopup(parent, u"TKTNewTooltipWithClose", static_cast<UINT>(owner->GetScale())))
      return;
  }
  if (!m_pText) return;
  m_pText->SetMaxWidth(kTextMaxWidth);
  m_pText->SetText(text.GetString());

  m_pClosedFlag = closedFlag;
  m_rcAnchor = control->GetPos();
  ::MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&m_rcAnchor), 2);

  HWND main = CYLWndContainer::GetInstance()->GetMainFrameHwnd();
  auto* chat = dynamic_cast<CChatUIManager*>(GetPTUIChatManager());
  const bool inFront = main && !::IsIconic(main) && ::IsWindowVisible(main) && chat &&
                       chat->IsChatViewVisibleOnScreen(main, nullptr, kVisibleShare);
  if (inFront) {
    ShowPopup(m_rcAnchor, kBelowAnchor, kAlignNearRight, 0, true);
    ::ShowWindow(m_hWnd, SW_SHOWNA);
    RefreshLayout();
  } else if (m_hWnd && ::IsWindow(m_hWnd)) {
    HidePopup();
  }
}

void CNewTooltipWithCloseWnd::CloseTooltipWithClose() {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  HidePopup();
  ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

LRESULT CNewTooltipWithCloseWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT lRes = 0;
  if (ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, lRes)) return lRes;
  switch (uMsg) {
    case WM_CREATE: return DoCreate(GetSkinRes());
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    default: break;
  }
  if (m_pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
  return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

HWND CNewTooltipWithCloseWnd::CreatePopup(HWND hParent, LPCWSTR pstrName, UINT uScaleFactor) {
  return CreateDuiWindow(hParent, pstrName, kPopupStyle, kPopupExStyle,
                         static_cast<int>(uScaleFactor), nullptr, FALSE);
}

void CNewTooltipWithCloseWnd::InitControls() {
  m_pText = BindControl<DuiLib::CLabelUI>(&m_pm, u"text", u"Label");
  m_pClose = BindControl<DuiLib::CControlUI>(&m_pm, u"close");
  if (m_pText) {
    m_pText->SetBkColor(m_dwBackgroundColor);
    m_pText->SetTextColor(m_dwTextColor);
    m_pText->SetAutoWidth(true);
    m_pText->SetAutoHeight(true);
  }
  if (m_pClose) {
    m_pClose->OnNotify += DuiLib::MakeDelegate(this, &CNewTooltipWithCloseWnd::OnCloseNotify);
    m_pClose->OnDestroy += DuiLib::MakeDelegate(this, &CNewTooltipWithCloseWnd::OnCloseDestroy);
  }
}

SIZE CNewTooltipWithCloseWnd::GetContentSize() {
  if (!m_pText) return {0, 0};
  SIZE sz = m_pText->EstimateSize(
      {m_pm.ToPixel(m_pText->GetMaxWidth()), m_pm.ToPixel(m_pText->GetMaxHeight())});
  sz.cx += m_pm.ToPixel(kCloseButtonRoom);
  return sz;
}

RECT CNewTooltipWithCloseWnd::ComputePopupRect() {
  RECT rc = CPopupWindow::ComputePopupRect();
  const int overlap = m_pm.ToPixel(kOverlap);
  if (rc.bottom <= m_rcAnchor.top) ::OffsetRect(&rc, 0, overlap);
  else if (rc.top >= m_rcAnchor.bottom) ::OffsetRect(&rc, 0, -overlap);
  return rc;
}

LRESULT CNewTooltipWithCloseWnd::MessageHandler(UINT, WPARAM, LPARAM, bool& bHandled) {
  bHandled = false;
  return 0;
}

bool CNewTooltipWithCloseWnd::OnCloseNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !msg->pSender) return true;
  if (msg->pSender == m_pClose && msg->sType == DUI_MSGTYPE_CLICK) {
    if (m_pClosedFlag) {
      *m_pClosedFlag = 1;
      SendHub<kNotifyTooltipWithCloseClosed>(0, 0);
    }
    CloseTooltipWithClose();
  }
  return false;
}

// The button goes with the content when the window is built again.
bool CNewTooltipWithCloseWnd::OnCloseDestroy(void* param) {
  if (param == m_pClose) m_pClose = nullptr;
  return true;
}
