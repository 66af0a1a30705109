/*
 * Drives the life of one pooled tip window: creation, content and sizing, placement, closing and
 * reset for reuse. CreateTipWindow has to succeed first, because SetTipContent returns early until
 * InitWindow has bound the layout's controls. SetTipContent works out the size that UpdatePosition
 * later uses, together with the owner and the vertical offset. The time-out, a body click, the
 * link, the close button and cancel all end in CloseTip, which only posts WM_CLOSE. The WM_DESTROY
 * that follows reports to the manager and wipes the object's state.
 */
#include "controls/AutoCloseTooltipWithXWnd.h"

#include <algorithm>
#include <string>

#include "controls/ResourceIds.h"
#include "skarn/WindowHelpers.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr DWORD kTipStyle = 0x86000000;    // popup, clip siblings, clip children
constexpr DWORD kTipExStyle = 0x08000180;  // no activation, tool window, window edge
constexpr int kRightMargin = 15;
constexpr UINT kPlaceFlags = SWP_NOACTIVATE | SWP_NOOWNERZORDER;
// Shorter time-outs are raised to this, so a request for 30 ms still shows the tip for 100.
constexpr UINT kMinAutoCloseMs = 100;
constexpr int kLinkActionKind = 3;

// Kinds 1 and 2 have colours of their own; every other value, 0 included, gets the default one.
DWORD BarColorOfKind(int kind) {
  switch (kind) {
    case 1: return 0xFFFF742E;
    case 2: return 0xFFFF4242;
    default: return 0xFF0E71EB;
  }
}

void LogTip(const std::u16string& what) {
  std::u16string line = u"tip: " + what + u"\n";
  ::OutputDebugStringW(line.c_str());
}

// A null or hidden control contains no point. The right and bottom edges are outside, so
// neighbouring controls never both claim a pixel.
bool Inside(DuiLib::CControlUI* control, POINT pt) {
  if (!control || !control->IsVisible()) return false;
  const RECT& rc = control->GetPos();
  return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

// The controls whose presses and releases are the tip's body click.
const WCHAR* const kBodyControls[] = {u"hl_frame", u"vl_container", u"ctrl_corlorbar", u"text"};

}  // namespace

CAutoCloseTooltipWithXWnd::CAutoCloseTooltipWithXWnd(CNewTipXWndMgr* manager)
    : m_pManager(manager),
      m_nVerticalOffset(manager ? manager->GetBaseOffset() : CNewTipXWndMgr::kBaseOffset) {}

// The timer calls back into this object, so it must not outlive it.
CAutoCloseTooltipWithXWnd::~CAutoCloseTooltipWithXWnd() { m_autoClose.Stop(); }

bool CAutoCloseTooltipWithXWnd::IsTipWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }

bool CAutoCloseTooltipWithXWnd::CreateTipWindow(HWND owner, UINT scaleFactor) {
  CreateDuiWindow(owner, u"", kTipStyle, kTipExStyle, static_cast<int>(scaleFactor));
  return IsTipWindow();
}

UINT CAutoCloseTooltipWithXWnd::GetSkinRes() { return controls_res::kLayoutAutoCloseTip; }

// The layout parser asks here for each class it meets; only the side bar is built here, and a null
// or other name goes on to the base.
DuiLib::CControlUI* CAutoCloseTooltipWithXWnd::CreateControl(LPCTSTR pstrClass) {
  if (pstrClass && pt::WideView(pstrClass) == pt::WideView(Skarn::VerticalSideBarClassName()))
    return new Skarn::CVerticalSideBarUI();
  return Skarn::CKUIWindowBaseImpl::CreateControl(pstrClass);
}

// Looks the controls up by name and checks their type through GetInterface. A control that is
// missing or of another type leaves a null pointer, which the other methods test for.
void CAutoCloseTooltipWithXWnd::InitWindow() {
  auto find = [this](const WCHAR* name) {
    DuiLib::CControlUI* control = m_pm.FindControl(name);
    if (!control) LogTip(u"layout has no control \"" + std::u16string(name) + u"\"");
    return control;
  };
  auto as = [](DuiLib::CControlUI* control, const WCHAR* iface) {
    return control ? control->GetInterface(iface) : nullptr;
  };
  m_pFrame = static_cast<DuiLib::CHorizontalLayoutUI*>(as(find(u"hl_frame"), u"HorizontalLayout"));
  m_pContainer =
      static_cast<DuiLib::CVerticalLayoutUI*>(as(find(u"vl_container"), u"VerticalLayout"));
  m_pColorBar = static_cast<Skarn::CVerticalSideBarUI*>(
      as(find(u"ctrl_corlorbar"), Skarn::VerticalSideBarClassName()));
  m_pText = static_cast<DuiLib::CLabelUI*>(as(find(u"text"), u"Label"));
  m_pLink = static_cast<DuiLib::CLabelUI*>(as(find(u"action_link"), u"Label"));
  m_pClose = static_cast<DuiLib::CButtonUI*>(as(find(u"btn_close"), u"Button"));
  m_pLoading = find(u"gif_loading");
  // Kept because SetTipContent overwrites these paddings; starting from the overwritten values
  // would make the layout drift with each update.
  if (m_pText) m_rcTextPadding = m_pText->GetPadding();
  if (m_pLink) m_rcLinkPadding = m_pLink->GetPadding();
  // Reset removes these same delegates, so both loops must go over the same list of names.
  for (const WCHAR* name : kBodyControls)
    if (DuiLib::CControlUI* control = m_pm.FindControl(name))
      control->OnEvent += DuiLib::MakeDelegate(this, &CAutoCloseTooltipWithXWnd::OnBodyEvent);
  Skarn::SetMagicWindowProperty(m_hWnd);
}

// The side bar is left out on purpose of this test: content can be laid out without it, and
// SetTipContent checks for it separately.
bool CAutoCloseTooltipWithXWnd::AllContentBound() const {
  return m_pFrame && m_pContainer && m_pText && m_pLink && m_pClose && m_pLoading;
}

LRESULT CAutoCloseTooltipWithXWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT lRes = 0;
  CConfPopupWndNavigateMap<CAutoCloseTooltipWithXWnd>::ProcessWindowMessage(m_hWnd, uMsg, wParam,
                                                                            lParam, lRes, 0);
  // Runs before the base handles the message, because the cleanup still needs m_hWnd and the
  // layout's controls.
  if (uMsg == WM_DESTROY) OnWindowDestroyed();
  if (uMsg == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
    // The base handles activation first, so that the focus set by OnActivated is the one that
    // stays.
    lRes = Skarn::CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
    OnActivated();
    return lRes;
  }
  return Skarn::CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

// The link takes the focus before the close button, but only when it is shown and its text really
// holds a link.
void CAutoCloseTooltipWithXWnd::OnActivated() {
  if (m_pLink && m_pLink->IsVisible() && m_pLink->GetLinkCount() > 0) {
    m_pm.SetNeedFocusIndicator(true);
    m_pLink->SetFocus();
  } else if (IsCloseButtonVisible()) {
    m_pClose->SetFocus();
  }
}

void CAutoCloseTooltipWithXWnd::OnWindowDestroyed() {
  Skarn::RemoveMagicWindowProperty(m_hWnd);
  // The manager is told before Reset, while the key, the sink and the offset can still be read
  // from the tip.
  if (m_pManager) m_pManager->OnTipDestroyed(this);
  Reset();
}

void CAutoCloseTooltipWithXWnd::Reset() {
  m_autoClose.Stop();
  // Unhooks the handlers while the controls can still be found; a reused object binds a new set in
  // InitWindow.
  for (const WCHAR* name : kBodyControls)
    if (DuiLib::CControlUI* control = m_pm.FindControl(name))
      control->OnEvent -= DuiLib::MakeDelegate(this, &CAutoCloseTooltipWithXWnd::OnBodyEvent);
  m_pFrame = nullptr;
  m_pContainer = nullptr;
  m_pColorBar = nullptr;
  m_pText = nullptr;
  m_pLink = nullptr;
  m_pClose = nullptr;
  m_pLoading = nullptr;
  m_nSinkKind = 0;
  m_nKind = 0;
  m_nActionKind = 0;
  m_sKey.Empty();
  m_pActionSink = nullptr;
  m_nVerticalOffset = m_pManager ? m_pManager->GetBaseOffset() : CNewTipXWndMgr::kBaseOffset;
  m_nWidth = kDefaultWidth;
  m_nHeight = kDefaultHeight;
  m_bPendingClose = false;
  m_bPersistent = false;
  m_bCloseOnBodyClick = true;
  m_hOwner = nullptr;
  m_rcTextPadding = {0, 0, 0, 0};
  m_rcLinkPadding = {0, 0, 0, 0};
}

void CAutoCloseTooltipWithXWnd::SetTipType(int kind) {
  // An unchanged kind returns early. A fresh or reset tip has kind 0, so setting 0 on it leaves
  // the bar in its layout's colour.
  if (!m_pColorBar || kind == m_nKind) return;
  m_nKind = kind;
  m_pColorBar->SetVerticalSideBarColor(BarColorOfKind(kind));
}

void CAutoCloseTooltipWithXWnd::SetActionKind(int kind) {
  m_nActionKind = kind;
  if (m_pLink) m_pLink->SetCustomizeAccRole(kind == kLinkActionKind ? u"link" : u"pushbutton");
}

bool CAutoCloseTooltipWithXWnd::IsCloseButtonVisible() const {
  return m_pClose && m_pClose->IsVisible();
}

bool CAutoCloseTooltipWithXWnd::IsLinkVisible() const { return m_pLink && m_pLink->IsVisible(); }

// Call SetPersistent before this, since the flag decides between timer and close button here. The
// method stores the new size but doesn't move the window; that takes UpdatePosition.
void CAutoCloseTooltipWithXWnd::SetTipContent(const Vrel::CString& text, int timeoutMs,
                                              const Vrel::CString& linkText,
                                              bool relayoutIfHeightChanges, bool keepCloseButton,
                                              bool forceCloseButton) {
  if (!IsTipWindow() || !AllContentBound()) return;
  const bool hasLink = !linkText.IsEmpty();
  // The text is shown as written (it may hold people's names), never as markup.
  m_pText->SetShowHtml(false);
  m_pText->SetText(text);
  m_pLink->SetText(linkText);
  m_pLink->SetVisible(hasLink);

  // The close button and the time-out.
  if (!keepCloseButton) {
    // With keepCloseButton set, neither the timer nor the button is touched. Otherwise a
    // persistent tip gets no timer and no button, a plain text with a time-out gets the timer and
    // no button, and a link or a time-out of 0 stops the timer and leaves the button as it was.
    if (m_bPersistent) {
      m_autoClose.Stop();
      m_pClose->SetVisible(false);
    } else if (!hasLink && timeoutMs > 0) {
      m_autoClose.Start(std::max<UINT>(kMinAutoCloseMs, static_cast<UINT>(timeoutMs)), this);
      m_pClose->SetVisible(false);
    } else {
      m_autoClose.Stop();
    }
  }
  // Comes last so that it wins over the hiding above.
  if (forceCloseButton) m_pClose->SetVisible(true);

  // The text's width, in the layout's logical units.
  RECT rcWindow = {0, 0, 0, 0};
  ::GetWindowRect(m_hWnd, &rcWindow);
  const int width = m_pm.ToLogic(rcWindow.right - rcWindow.left);
  const RECT frame = m_pFrame->GetPadding();
  const RECT closePad = m_pClose->GetPadding();
  const bool closeVisible = m_pClose->IsVisible();
  int used = frame.left + frame.right;
  if (m_pColorBar) {
    const RECT bar = m_pColorBar->GetPadding();
    used += m_pColorBar->GetFixedWidth() + bar.left + bar.right;
  }
  if (closeVisible) used += m_pClose->GetFixedWidth() + closePad.left + closePad.right;
  // A visible close button already brings its own paddings into the used width, so the text keeps
  // its own right padding; without the button, the text takes over the button's right padding.
  const int rightSpacing = closeVisible ? m_rcTextPadding.right : closePad.right;
  // For example, with the button hidden, width 300, frame 10 + 10, bar 4 with paddings 0 and 8,
  // right spacing 12 and left padding 6, used is 32 and the text gets 300 - 12 - 6 - 32 = 250.
  const int textWidth = std::max(0, width - rightSpacing - m_rcTextPadding.left - used);
  m_pText->SetMaxWidth(textWidth);
  // Measuring takes pixels while the layout takes logical units, hence the conversion both ways
  // around it.
  const SIZE measured = m_pText->CalculateControlSize({m_pm.ToPixel(textWidth), 0});
  const int textHeight = m_pm.ToLogic(measured.cy);
  m_pText->SetFixedHeight(textHeight);

  // The height, with the link under the text or the text centred alone.
  int height = frame.top + frame.bottom + textHeight;
  const RECT& textPad = m_rcTextPadding;
  if (hasLink) {
    const RECT& linkPad = m_rcLinkPadding;
    m_pText->SetPadding({textPad.left, textPad.top, rightSpacing, textPad.bottom});
    m_pLink->SetPadding({linkPad.left, linkPad.bottom - 2, rightSpacing, 0});
    // With frame 8 + 8, text 36, link paddings 4 above and 6 below and link height 18, the sum is
    // 52 + 4 + 6 + 4 + 18 = 84.
    height += linkPad.top + linkPad.bottom + (linkPad.bottom - 2) + m_pLink->GetFixedHeight();
  } else {
    m_pText->SetPadding({textPad.left, textPad.top, rightSpacing, textPad.top});
    height += 2 * textPad.top;
  }

  // The side bar runs along the content; the close button sits in its middle.
  if (m_pColorBar) {
    // Only left and right are read back; top and bottom are computed afresh from the frame, so
    // repeated updates don't add up.
    const RECT bar = m_pColorBar->GetPadding();
    m_pColorBar->SetPadding({bar.left, frame.top + 3, bar.right, frame.bottom + 7});
  }
  if (closeVisible) {
    // For height 72, frame 8 + 8 and a button of 16, area is 56 and both paddings become 8 + 20 =
    // 28, which fills 28 + 16 + 28 = 72.
    const int area = height - frame.top - frame.bottom;
    const int h = m_pClose->GetFixedHeight();
    m_pClose->SetPadding(
        {closePad.left, frame.top + (area - h) / 2, closePad.right, frame.bottom + (area - h) / 2});
  }
  // Added after the button is placed, so the button is centred on text and link alone, not on the
  // animation.
  if (m_pLoading->IsVisible()) {
    const RECT loading = m_pLoading->GetPadding();
    height += loading.top + loading.bottom + m_pLoading->GetFixedHeight();
  }

  // The window's rectangle for that height, in pixels of the window's scale.
  RECT rc = {0, 0, width, height};
  DuiLib::CHighDpi::AdjustWindowRectExHdpi(&rc, kTipStyle, FALSE, kTipExStyle, m_pm.GetScale());
  DuiLib::CHighDpi::FitWindowRectHdpi(&rc, m_pm.GetScale());
  const int oldHeight = m_nHeight;
  m_nWidth = rc.right - rc.left;
  m_nHeight = rc.bottom - rc.top;
  // The new size is stored by now, so the manager can read it during the relayout. A change of
  // width alone triggers none.
  if (relayoutIfHeightChanges && m_pManager && m_nHeight != oldHeight) m_pManager->RelayoutTips();
}

void CAutoCloseTooltipWithXWnd::UpdatePosition(HWND insertAfter, UINT flags) {
  RECT owner = {0, 0, 0, 0};
  if (m_hOwner) DuiLib::CHighDpi::GetWindowRectHdpi(m_hOwner, &owner);
  int x = owner.right - m_nWidth - kRightMargin;
  // An owner too narrow for the tip and its margin gets it centred: owner 0 to 280 and tip width
  // 300 give x = -35, replaced by -10, an overhang of 10 on each side.
  if (x < owner.left) x = owner.left + (owner.right - m_nWidth - owner.left) / 2;
  const int y = owner.top + m_nVerticalOffset;
  ::SetWindowPos(m_hWnd, insertAfter, x, y, m_nWidth, m_nHeight, flags | kPlaceFlags);
}

void CAutoCloseTooltipWithXWnd::ShowTipWindow(bool show) {
  if (!IsTipWindow()) return;
  if (!show) {
    ::ShowWindow(m_hWnd, SW_HIDE);
    return;
  }
  ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
  if (m_pFrame) m_pFrame->NeedUpdate();
}

Vrel::CString CAutoCloseTooltipWithXWnd::GetTipText() const {
  return m_pText ? Vrel::CString(m_pText->GetText().View()) : Vrel::CString();
}

// Clearing the window's owner first keeps Windows from destroying the tip along with it. Posting
// the close lets a handler inside one of the tip's controls return before those controls go.
void CAutoCloseTooltipWithXWnd::CloseTip() {
  if (!IsTipWindow()) return;
  ::SetWindowLongPtrW(m_hWnd, GWLP_HWNDPARENT, 0);
  m_hOwner = nullptr;
  ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

void CAutoCloseTooltipWithXWnd::OnTimer(Vrel::CTimerID* timer) {
  // Stopping the timer makes it fire once, even if the window takes a while to process its close.
  if (timer != &m_autoClose) return;
  m_autoClose.Stop();
  CloseTip();
}

// A press only arms the close and the release carries it out. Returning false ends the handling of
// the event, while true lets the control go on with it.
bool CAutoCloseTooltipWithXWnd::OnBodyEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (event->Type == DuiLib::UIEVENT_BUTTONDOWN) {
    if (m_bCloseOnBodyClick && !m_bPersistent && !IsLinkVisible() &&
        !Inside(m_pLink, event->ptMouse) && !Inside(m_pClose, event->ptMouse))
      m_bPendingClose = true;
    return false;
  }
  if (event->Type == DuiLib::UIEVENT_BUTTONUP) {
    // Copied and cleared before the sink is called, so the flag can't carry over into a later
    // click. The sink hears of each release, even when the tip stays open.
    const bool close = m_bPendingClose;
    m_bPendingClose = false;
    if (m_pActionSink) m_pActionSink->OnTipClicked(this);
    if (close) CloseTip();
    return false;
  }
  return true;
}

void CAutoCloseTooltipWithXWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.pSender && msg.pSender == m_pClose && msg.sType == DUI_MSGTYPE_CLICK) {
    // The sink comes before CloseTip, which clears the owner the sink may still want to read. This
    // button closes persistent tips too, whereas the link below leaves them open.
    if (m_pActionSink) m_pActionSink->OnTipCloseClicked(this);
    CloseTip();
  } else if (msg.pSender && msg.pSender == m_pLink && msg.sType == DUI_MSGTYPE_LINK) {
    if (m_pActionSink) m_pActionSink->OnTipLinkClicked(this);
    if (!m_bPersistent) CloseTip();
  }
}

// Also closes a persistent tip, and tells the sink nothing.
void CAutoCloseTooltipWithXWnd::OnDefaultCancel() { CloseTip(); }
