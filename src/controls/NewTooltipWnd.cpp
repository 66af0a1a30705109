#include "controls/NewTooltipWnd.h"

#include "controls/ControlBinding.h"
#include "controls/ResourceIds.h"
#include "skarn/LoadResString.h"
#include "win32/Win32.h"

#include <string>
#include <string_view>

namespace {

// A tool window with a window edge; without a link also transparent, and layered at full
// opacity, so that the mouse reaches the window below.
constexpr DWORD kLinkExStyle = 0x00000180;
constexpr DWORD kPlainExStyle = 0x000001A0;
constexpr float kAlignCentre = 0.5f;

// The link string with "%1" the text and "%2" the link text, both escaped: names and link
// texts come from users, so only the string's own frame is markup. One pass, so a "%2"
// inside the text stays text.
std::u16string LinkTipText(const Vrel::CStringW& text, const Vrel::CStringW& linkText) {
  std::u16string_view frame = Skarn::LoadResStringEx(controls_res::kStringTooltipLink, -1);
  const DuiLib::CDuiString parts[] = {DuiLib::CRenderEngine::EscapeHtmlText(text.GetString()),
                                      DuiLib::CRenderEngine::EscapeHtmlText(linkText.GetString())};
  std::u16string out;
  for (size_t i = 0; i < frame.size(); ++i) {
    if (frame[i] == u'%' && i + 1 < frame.size() &&
        (frame[i + 1] == u'1' || frame[i + 1] == u'2')) {
      out += parts[frame[i + 1] - u'1'].View();
      ++i;
    } else {
      out += frame[i];
    }
  }
  return out;
}

}  // namespace

CNewTooltipWnd::CNewTooltipWnd(const RECT& margins, int arrowSize, DWORD backgroundColor,
                               DWORD textColor)
    : CPopupWindow(backgroundColor, margins, arrowSize, controls_res::kLayoutNewTooltip),
      m_dwBackgroundColor(backgroundColor),
      m_dwTextColor(textColor) {}

CNewTooltipWnd::~CNewTooltipWnd() {
  // The owner's manager must not keep a filter that points here.
  RemoveFilters();
}

LPCTSTR CNewTooltipWnd::GetWindowClassName() const { return u"TKNewTooltipWndClass"; }

void CNewTooltipWnd::ShowTip(DuiLib::CControlUI* control, const Vrel::CStringW& text, int maxWidth,
                             int gap, bool linkMode, const Vrel::CStringW& linkText,
                             INewTooltipWndActionHandler* handler, bool closeOnTextClick) {
  DuiLib::CPaintManagerUI* owner = control ? control->GetManager() : nullptr;
  if (!owner) return;
  HWND parent = owner->GetPaintWindow();
  if (m_hWnd && ::IsWindow(m_hWnd) && ::GetParent(m_hWnd) != parent) ::DestroyWindow(m_hWnd);

  m_nGap = gap;
  m_bLinkMode = linkMode;
  m_pActionHandler = handler;
  m_bCloseOnTextClick = closeOnTextClick && !linkMode;
  // A press seen for an earlier text does not close this one.
  m_bPendingClose = false;

  if (!m_hWnd || !::IsWindow(m_hWnd)) {
    if (!CreatePopup(parent, u"TKTNewTooltip", static_cast<UINT>(owner->GetScale()))) return;
  }
  if (m_pFilteredOwnerManager != owner) {
    if (m_pFilteredOwnerManager && m_hFilteredOwner && ::IsWindow(m_hFilteredOwner))
      m_pFilteredOwnerManager->RemoveMessageFilter(this);
    m_pFilteredOwnerManager = owner;
    m_hFilteredOwner = parent;
    owner->AddMessageFilter(this);
  }
  m_pm.AddPreMessageFilter(this);

  if (!m_pText) return;
  m_pText->SetMaxWidth(maxWidth);
  if (linkMode) {
    m_pText->SetText(LinkTipText(text, linkText).c_str());
  } else {
    m_pText->SetText(text.GetString());
  }

  RECT anchor = control->GetPos();
  ::MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&anchor), 2);
  ShowPopup(anchor, kAboveAnchor, kAlignCentre, gap, true);
  ::ShowWindow(m_hWnd, SW_SHOWNA);
  RefreshLayout();
}

HWND CNewTooltipWnd::CreatePopup(HWND hParent, LPCWSTR pstrName, UINT uScaleFactor) {
  const DWORD exStyle = m_bLinkMode ? kLinkExStyle : kPlainExStyle | WS_EX_LAYERED;
  HWND hwnd = CreateDuiWindow(hParent, pstrName, kPopupStyle, exStyle,
                              static_cast<int>(uScaleFactor), hParent, FALSE);
  if (hwnd && !m_bLinkMode) ::SetLayeredWindowAttributes(hwnd, 0, 255, LWA_ALPHA);
  return hwnd;
}

void CNewTooltipWnd::InitControls() {
  m_pText = BindControl<DuiLib::CLabelUI>(&m_pm, u"text", u"Label");
  if (!m_pText) return;
  m_pText->SetBkColor(m_dwBackgroundColor);
  m_pText->SetTextColor(m_dwTextColor);
  // The bubble takes the size the text needs within its maximum width.
  m_pText->SetAutoWidth(true);
  m_pText->SetAutoHeight(true);
  if (m_bLinkMode) {
    m_pText->SetAttribute(u"align", u"left,multiline");
    m_pText->SetAttribute(u"valign", u"top");
    m_pText->SetAttribute(u"customize_acc_role", u"link");
    m_pText->SetAttribute(u"showhtml", u"true");
    if (DuiLib::CAccProxyObject* acc = m_pText->GetAccProxyObject()) {
      Vrel::CStringW suffix = u", ";
      suffix += Skarn::LoadResStringEx(controls_res::kStringTooltipLinkAccSuffix, -1);
      acc->SetSuffixName(suffix.GetString());
    }
  } else {
    m_pText->SetAttribute(u"align", u"center,multiline");
    m_pText->SetAttribute(u"valign", u"vcenter");
    m_pText->SetAttribute(u"customize_acc_role", u"statictext");
    m_pText->SetAttribute(u"showhtml", u"false");
  }
}

SIZE CNewTooltipWnd::GetContentSize() {
  if (!m_pText) return {0, 0};
  return m_pText->EstimateSize(
      {m_pm.ToPixel(m_pText->GetMaxWidth()), m_pm.ToPixel(m_pText->GetMaxHeight())});
}

void CNewTooltipWnd::FocusTooltipText(bool withIndicator) {
  if (!m_pText || !m_bLinkMode) return;
  if (withIndicator) {
    if (DuiLib::CPaintManagerUI* pm = m_pText->GetManager()) {
      pm->SetNeedFocusIndicator(true);
      m_pText->Invalidate();
    }
  }
  m_pText->SetFocus();
}

void CNewTooltipWnd::RemoveFilters() {
  if (m_pFilteredOwnerManager && m_hFilteredOwner && ::IsWindow(m_hFilteredOwner))
    m_pFilteredOwnerManager->RemoveMessageFilter(this);
  m_pFilteredOwnerManager = nullptr;
  m_hFilteredOwner = nullptr;
  m_pm.RemovePreMessageFilter(this);
}

LRESULT CNewTooltipWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT lRes = 0;
  if (ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, lRes)) return lRes;
  switch (uMsg) {
    case WM_CREATE: return DoCreate(GetSkinRes());
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_DESTROY:
      m_bLinkMode = false;
      m_pActionHandler = nullptr;
      m_bPendingClose = false;
      RemoveFilters();
      break;
    case WM_KILLFOCUS:
      if (m_bLinkMode && m_pActionHandler && reinterpret_cast<HWND>(wParam) != m_hWnd)
        m_pActionHandler->OnFocusLost(reinterpret_cast<HWND>(wParam));
      break;
    case UIMSG_LINKCLICK:
      if (m_bLinkMode && m_pText && wParam == reinterpret_cast<WPARAM>(m_pText)) {
        // The handler hears nothing more: hiding the focused window while it closes is no
        // loss of focus to another window.
        INewTooltipWndActionHandler* handler = m_pActionHandler;
        m_pActionHandler = nullptr;
        if (handler) handler->OnLinkClicked();
        ClosePopup(this);
        return 0;
      }
      break;
    default: break;
  }
  return CPopupWindow::HandleMessage(uMsg, wParam, lParam);
}

void CNewTooltipWnd::OnDefaultCancel() {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  HidePopup();
  ::DestroyWindow(m_hWnd);
}

bool CNewTooltipWnd::CursorInText() const {
  if (!m_pText || !m_hWnd) return false;
  POINT cursor = {0, 0};
  ::GetCursorPos(&cursor);
  RECT rc = m_pText->GetPos();
  ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&rc), 2);
  return ::PtInRect(&rc, cursor) != FALSE;
}

LRESULT CNewTooltipWnd::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM, bool& bHandled) {
  bHandled = false;
  switch (uMsg) {
    case WM_MOVE:
    case WM_SIZE:
    case WM_SYSCOMMAND:
    case WM_SIZING:
    case WM_MOVING: ClosePopup(this); break;
    case WM_KEYDOWN:
      if (wParam == VK_TAB && m_bLinkMode) {
        FocusTooltipText(true);
        bHandled = true;
      }
      break;
    case WM_LBUTTONDOWN:
      if (m_pText && m_bCloseOnTextClick && CursorInText()) m_bPendingClose = true;
      break;
    case WM_LBUTTONUP:
      if (m_pText && m_bPendingClose && CursorInText()) {
        ClosePopup(this);
        m_bPendingClose = false;
      }
      break;
    default: break;
  }
  return 0;
}
