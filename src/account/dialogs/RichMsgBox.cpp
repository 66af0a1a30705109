/*
 * Shows a message box whose height follows its text. SetContent stores the content, InitWindow
 * binds the controls, and the window-init notification then makes ApplyContent fill them and
 * FitToContent size the window, so the content has to be set before that. Button clicks and the
 * default keys' handlers meet in one message, which calls OnOkAction or OnCancelAction. A clicked
 * link is remembered and opened by a posted message.
 */
#include "account/dialogs/RichMsgBox.h"

#include "account/ResourceIds.h"
#include "controls/DialogParts.h"
#include "duilib/RichEditUI.h"
#include "duilib/UIlib.h"
#include "module/ShellLaunch.h"
#include "win32/Win32.h"

namespace {

constexpr int kRmbTitleExtra = 3;
// A taller body scrolls inside a bordered box of this height.
constexpr int kRmbBodyLimit = 350;
// Lower than the limit on purpose of the test in FitToContent: a body of 350 is shown whole, one
// of 351 shrinks to a box of 300 and scrolls.
constexpr int kRmbBodyScrolledHeight = 300;
constexpr int kRmbBodyGap = 2;
constexpr int kRmbBodyWidthSlack = 5;
// What the buttons' row takes below the content.
constexpr int kRmbButtonsHeight = 56;
constexpr WCHAR kRmbStyleBorder[] = u"RichMsgBox.Border";
constexpr WCHAR kRmbStyleNoBorder[] = u"RichMsgBox.NoBorder";

bool RmbIsOneOf(DuiLib::CControlUI* control, std::initializer_list<DuiLib::CControlUI*> list) {
  for (DuiLib::CControlUI* c : list)
    if (c == control) return true;
  return false;
}

}  // namespace

RichMsgBox::RichMsgBox() = default;

RichMsgBox::~RichMsgBox() = default;

LPCTSTR RichMsgBox::GetWindowClassName() const { return u"kRichMsgBoxClass"; }

UINT RichMsgBox::GetClassStyle() const {
  return CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_SAVEBITS;
}

UINT RichMsgBox::GetSkinRes() { return account_res::kLayoutRichMsgBox; }

// False before InitWindow has bound the controls and again after WM_DESTROY; the other methods do
// nothing with the controls then.
bool RichMsgBox::HasAllControls() const {
  return m_pBody && m_pTitle && m_pHint && m_pLink && m_pCancel && m_pOk;
}

void RichMsgBox::InitWindow() {
  const CNamedControlBinder bind(m_pm);
  bind(m_pBody, u"html_content", u"RichEdit");
  bind(m_pTitle, u"lb_title", u"Label");
  bind(m_pHint, u"lb_hint", u"Label");
  bind(m_pLink, u"lb_link", u"Label");
  bind(m_pCancel, u"btn_cancel", u"Button");
  bind(m_pOk, u"btn_ok", u"Button");
  // A rich edit reports link events only with this flag; adding it to the current mask keeps the
  // other events.
  if (m_pBody) m_pBody->SetEventMask(m_pBody->GetEventMask() | ENM_LINK);
}

// On a live window only the caption changes at once; the controls are not refilled here.
void RichMsgBox::SetContent(const RichMsgBoxContent& content) {
  m_content = content;
  if (m_hWnd && ::IsWindow(m_hWnd)) ::SetWindowTextW(m_hWnd, m_content.caption);
}

void RichMsgBox::ApplyContent() {
  if (!HasAllControls()) return;
  m_pTitle->SetText(m_content.caption);
  if (m_content.bodyIsMarkup) {
    m_pBody->SetHtmlText(m_content.body);
  } else {
    m_pBody->SetText(m_content.body);
  }
  // A hidden body adds no height in FitToContent.
  m_pBody->SetVisible(!m_content.body.IsEmpty());
  m_pHint->SetText(m_content.hint);
  // The hint is the module's own text, but it goes into markup: it is escaped all the same.
  const Vrel::CStringW hint(DuiLib::CRenderEngine::EscapeHtmlText(m_content.hint).GetData());
  m_pLink->SetText(Vrel::CStringW(u"{f 2}{a}") + hint + u"{/a}{/f}");
  m_pLink->SetToolTip(m_content.linkAddress);
  const bool anyHint = !m_content.hint.IsEmpty();
  // At most one of the two hint controls is visible, and neither when the hint is empty.
  m_pLink->SetVisible(anyHint && m_content.hintAsLink);
  m_pHint->SetVisible(anyHint && !m_content.hintAsLink);
  m_pOk->SetText(m_content.okText);
  m_pCancel->SetText(m_content.cancelText);
  // Comes last, because it measures the texts and visibility set above.
  FitToContent();
}

// A style name without an attribute list leaves the control as it is.
void RichMsgBox::ApplyStyle(DuiLib::CControlUI* control, LPCTSTR style) {
  if (LPCTSTR list = m_pm.GetDefaultAttributeList(style)) control->ApplyAttributeList(list);
}

// Adds up title, body and button row in logical units and converts the sum to pixels for the
// window.
void RichMsgBox::FitToContent() {
  if (!HasAllControls() || !m_hWnd) return;
  const int width = m_content.width;
  const RECT titlePad = m_pTitle->GetPadding();
  const int titleHeight =
      GetControlFitHeight(m_pTitle, m_pm.ToPixel(width - titlePad.left - titlePad.right)) +
      kRmbTitleExtra;
  m_pTitle->SetFixedHeight(titleHeight);
  const int header = titleHeight + titlePad.top + titlePad.bottom;
  int height = header;
  if (m_pBody->IsVisible()) {
    const RECT pad = m_pBody->GetPadding();
    // One parse per fit: the body was loaded once, each measure lays out its text.
    const int content = m_pBody->GetFitContentSize(width - pad.left - pad.right, false).cy;
    if (content > kRmbBodyLimit) {
      ApplyStyle(m_pBody, kRmbStyleBorder);
      height = header + kRmbBodyScrolledHeight + pad.top + pad.bottom;
    } else {
      ApplyStyle(m_pBody, kRmbStyleNoBorder);
      // Read after the style was applied, since the attribute list may change the inset.
      const RECT inset = m_pBody->GetInset();
      // The body is measured again at the width left for its text, as narrower lines may wrap
      // more. With a width of 400, padding of 20 and insets of 5 on each side, that is 400 - 10 -
      // 40 - 5 = 345, against 360 in the first measure.
      const int inner =
          width - inset.left - inset.right - pad.left - pad.right - kRmbBodyWidthSlack;
      const int measured = m_pBody->GetFitContentSize(inner, false).cy;
      height = header + kRmbBodyGap + measured + inset.top + inset.bottom + pad.top + pad.bottom;
    }
  }
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_pm.ToPixel(width),
                 m_pm.ToPixel(height + kRmbButtonsHeight),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void RichMsgBox::Notify(DuiLib::TNotifyUI& msg) {
  if (!HasAllControls()) {
    CKUIWindowBaseImpl::Notify(msg);
    return;
  }
  if (msg.sType == DUI_MSGTYPE_WINDOWINIT) {
    ApplyContent();
    return;
  }
  if (msg.sType == DUI_MSGTYPE_LINK && (msg.pSender == m_pBody || msg.pSender == m_pLink)) {
    // Kept in a member because the posted message carries no address. For the body, wParam is the
    // index of the clicked link; the hint link uses the address from the content.
    m_openAddress =
        msg.pSender == m_pBody
            ? Vrel::CStringW(m_pBody->GetHtmlLinkAddress(static_cast<int>(msg.wParam)).GetData())
            : m_content.linkAddress;
    ::PostMessageW(m_hWnd, kRichMsgBoxOpenLink, 0, 0);
    return;
  }
  CKUIWindowBaseImpl::Notify(msg);
}

LRESULT RichMsgBox::HitTest(LPARAM lParam) {
  POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ::ScreenToClient(m_hWnd, &pt);
  RECT client{};
  ::GetClientRect(m_hWnd, &client);
  // Points outside the client area don't drag the box either.
  if (!::PtInRect(&client, pt)) return HTCLIENT;
  DuiLib::CControlUI* control = m_pm.FindControl(pt);
  if (!control || RmbIsOneOf(control, {m_pCancel, m_pOk, m_pHint, m_pLink, m_pBody}))
    return HTCLIENT;
  // Covers buttons and scroll bars that are not bound to a member, such as the scroll bar of a
  // long body.
  const std::u16string_view cls(control->GetClass());
  if (cls == u"ButtonUI" || cls == u"ScrollBarUI") return HTCLIENT;
  // The title and the background drag the box.
  return HTCAPTION;
}

LRESULT RichMsgBox::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_DESTROY:
      m_pBody = nullptr;
      m_pTitle = m_pHint = m_pLink = nullptr;
      m_pCancel = m_pOk = nullptr;
      break;
    case WM_NCHITTEST: return HitTest(lParam);
    case kRichMsgBoxOpenLink:
      // Web links only: the shell refuses any other kind of address.
      if (!m_openAddress.IsEmpty())
        OpenWithShell(kShellOpenWebLink, m_hWnd, u"open", m_openAddress, nullptr, nullptr, SW_SHOW);
      return 0;
    case WM_KUI_BUTTONCLICKED: {
      auto* button = reinterpret_cast<DuiLib::CControlUI*>(wParam);
      // With all controls bound neither pointer is null, so a zero wParam matches no button.
      if (m_hWnd && HasAllControls()) {
        if (button == m_pCancel) OnCancelAction();
        else if (button == m_pOk) OnOkAction();
      }
      return 0;
    }
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

// Posts the message of a real click, so both ways run the same code. If the controls are already
// cleared, the handler ignores it.
void RichMsgBox::OnDefalutOK() {
  if (m_hWnd) ::PostMessageW(m_hWnd, WM_KUI_BUTTONCLICKED, reinterpret_cast<WPARAM>(m_pOk), 0);
}

void RichMsgBox::OnDefaultCancel() {
  if (m_hWnd) ::PostMessageW(m_hWnd, WM_KUI_BUTTONCLICKED, reinterpret_cast<WPARAM>(m_pCancel), 0);
}
