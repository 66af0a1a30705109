/*
 * Runs one toast window from fill to hide. SetData copies a record into the controls, sizes the
 * window, starts the auto-close timer and announces the text. A click, a cancel key or the timer
 * ends in Close, whose WM_CLOSE reaches OnCloseMessage, which hides the window and tells the sink.
 * The controls are bound in InitWindow and dropped on WM_DESTROY, and SetData does nothing outside
 * that span. The sink may put another toast into m_record while it is being called, so values
 * needed after such a call are copied first.
 */
#include "notifications/toasts/KavoToastNotifierWnd.h"

#include <algorithm>
#include <string>

#include "module/ResourceText.h"
#include "notifications/ResourceIds.h"
#include "notifications/presence/AccNotify.h"
#include "notifications/toasts/KavoToastTheme.h"
#include "skarn/NewAvatarUI.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

void LogToast(const std::u16string& what) {
  std::u16string line = u"toast: " + what + u"\n";
  ::OutputDebugStringW(line.c_str());
}

// The right and bottom edges are outside: a control from 10 to 20 is hit at 10 to 19. A null or
// hidden control is never hit, so the place of a hidden button belongs to the free area.
bool ToastControlHit(DuiLib::CControlUI* control, POINT pt) {
  if (!control || !control->IsVisible()) return false;
  const RECT& rc = control->GetPos();
  return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

bool ToastFileExists(const Vrel::CStringW& path) {
  if (path.IsEmpty()) return false;
  const DWORD attributes = ::GetFileAttributesW(path.GetString());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Hiding an empty label matters beyond looks: FitHeight goes by visibility and gives a hidden line
// no height.
void SetLabelLine(DuiLib::CLabelUI* label, const Vrel::CStringW& text) {
  label->SetText(text.GetString());
  label->SetVisible(!text.IsEmpty());
}

void SetButtonLine(DuiLib::CButtonUI* button, const Vrel::CStringW& text) {
  button->SetText(text.GetString());
  button->SetVisible(!text.IsEmpty());
}

void ThemeActionButton(DuiLib::CButtonUI* button, const KavoToastTheme& theme) {
  if (!button) return;
  button->SetTextColor(theme.buttonText);
  button->SetBkColor(theme.buttonBk);
  button->SetHotBkColor(theme.buttonHotBk);
  button->SetPushedBkColor(theme.buttonPushedBk);
  button->SetFocusBorderColor(theme.focusFrame);
}

}  // namespace

UINT CKavoToastNotifierWnd::GetSkinRes() { return notifications_res::kLayoutKavoToastWnd; }

DuiLib::CControlUI* CKavoToastNotifierWnd::CreateControl(LPCTSTR pstrClass) {
  // The null test has to come first, because building a string_view from a null pointer is
  // undefined behaviour.
  if (pstrClass && std::u16string_view(pstrClass) == Skarn::NewAvatarClassName())
    return new Skarn::CNewAvatarUI();
  return Skarn::CKUIWindowBaseImpl::CreateControl(pstrClass);
}

void CKavoToastNotifierWnd::InitWindow() {
  // The result is a void pointer, so the compiler cannot check the casts below: the interface name
  // passed in must match the type the caller casts to. A missing control is logged and left null,
  // and SetData then refuses every record.
  auto find = [this](const WCHAR* name, const WCHAR* iface) -> void* {
    DuiLib::CControlUI* control = m_pm.FindControl(name);
    void* bound = control ? control->GetInterface(iface) : nullptr;
    if (!bound) LogToast(u"layout has no control \"" + std::u16string(name) + u"\"");
    return bound;
  };
  m_pVerMain = static_cast<DuiLib::CVerticalLayoutUI*>(find(u"ver_main", u"VerticalLayout"));
  m_pVerSmallIcon =
      static_cast<DuiLib::CVerticalLayoutUI*>(find(u"ver_small_icon", u"VerticalLayout"));
  m_pVerBigIcon = static_cast<DuiLib::CVerticalLayoutUI*>(find(u"ver_big_icon", u"VerticalLayout"));
  m_pSmallIcon = static_cast<DuiLib::CControlUI*>(find(u"small_icon_ctrl", u"Control"));
  m_pBigIcon = static_cast<Skarn::CNewAvatarUI*>(find(u"big_icon_ctrl", u"NewAvatar"));
  m_pVerContent = static_cast<DuiLib::CVerticalLayoutUI*>(find(u"ver_content", u"VerticalLayout"));
  m_pTitle = static_cast<DuiLib::CLabelUI*>(find(u"lb_title", u"Label"));
  m_pLine1 = static_cast<DuiLib::CLabelUI*>(find(u"lb_content_1", u"Label"));
  m_pLine2 = static_cast<DuiLib::CLabelUI*>(find(u"lb_content_2", u"Label"));
  m_pHorAction =
      static_cast<DuiLib::CHorizontalLayoutUI*>(find(u"hor_action", u"HorizontalLayout"));
  m_pAction1 = static_cast<DuiLib::CButtonUI*>(find(u"btn_action_1", u"Button"));
  m_pAction2 = static_cast<DuiLib::CButtonUI*>(find(u"btn_action_2", u"Button"));
  m_pClose = static_cast<DuiLib::CButtonUI*>(find(u"btn_close", u"Button"));
  m_pHorContent =
      static_cast<DuiLib::CHorizontalLayoutUI*>(find(u"hor_content", u"HorizontalLayout"));
  if (m_pClose)
    if (DuiLib::CAccProxyObject* acc = m_pClose->GetAccProxyObject())
      acc->SetDisplayName(module_res::Text(notifications_res::kStringToastCloseAcc).GetString());
  if (m_pBigIcon) m_pBigIcon->SetAvatarCornerRadius(0, 0);
  // Needs the bindings above. Later theme changes come in through the same method, which skips
  // unbound controls.
  ApplyTheme(IsKavoToastThemeLight());
  Skarn::SetMagicWindowProperty(m_hWnd);
}

// SetData and FitHeight use the controls without further null tests and rely on this check. A
// control newly used there has to be added here too.
bool CKavoToastNotifierWnd::AllControlsBound() const {
  return m_pVerMain && m_pVerSmallIcon && m_pVerBigIcon && m_pSmallIcon && m_pBigIcon &&
         m_pVerContent && m_pTitle && m_pLine1 && m_pLine2 && m_pHorAction && m_pAction1 &&
         m_pAction2 && m_pClose && m_pHorContent;
}

void CKavoToastNotifierWnd::SetData(const tagToastData& record) {
  if (!AllControlsBound()) return;
  m_record = record;
  SetLabelLine(m_pTitle, m_record.title);
  SetLabelLine(m_pLine1, m_record.firstLine);
  SetLabelLine(m_pLine2, m_record.secondLine);
  SetButtonLine(m_pAction1, m_record.button1Text);
  SetButtonLine(m_pAction2, m_record.button2Text);
  // One button is enough to keep the row; without any, FitHeight leaves out the row's height and
  // padding.
  m_pHorAction->SetVisible(!m_record.button1Text.IsEmpty() || !m_record.button2Text.IsEmpty());
  const bool titleAlone = m_record.firstLine.IsEmpty() && m_record.secondLine.IsEmpty();
  // A title with no lines below it may grow to twice the usual height. FitHeight reads this
  // maximum both for the label and for the cap on the whole row, so it must be set before that
  // call.
  m_pTitle->SetMaxHeight(titleAlone ? 82 : 41);

  m_pBigIcon->SetRoundDisplay(m_record.cropCircle ? TRUE : FALSE);
  // A path that is empty, names a folder or no longer exists falls back to the small icon. The
  // avatar may still hold an earlier toast's picture then, but its column is hidden.
  const bool bigIcon = ToastFileExists(m_record.logoPath);
  if (bigIcon) m_pBigIcon->SetAvatarImage(m_record.logoPath.GetString(), FALSE, TRUE);
  m_pVerBigIcon->SetVisible(bigIcon);
  m_pVerSmallIcon->SetVisible(!bigIcon);

  // Comes after the steps above because it measures by their texts, visibility and maximum height.
  // The timer restarts with each record, so a refilled window gets its full time again.
  FitHeight();
  RestartAutoClose();
  Announce();
}

// Keeps the window's width and derives its height in steps: the width left for text, the height of
// each visible label at that width, the content row, the client area and at last the window with
// its frame. The controls must be bound.
void CKavoToastNotifierWnd::FitHeight() {
  RECT client{};
  if (!m_hWnd || !::GetClientRect(m_hWnd, &client)) return;
  // Lengths are the layout's units; the client area is in pixels at the window's scale.
  const int clientWidth = m_pm.ToLogic(client.right - client.left);
  const RECT mainInset = m_pVerMain->GetInset();
  const RECT contentInset = m_pHorContent->GetInset();
  const RECT contentPadding = m_pVerContent->GetPadding();
  int textWidth = clientWidth - mainInset.left - mainInset.right - contentInset.left -
                  contentInset.right - contentPadding.left - contentPadding.right;
  if (m_pVerSmallIcon->IsVisible()) textWidth -= m_pVerSmallIcon->GetFixedWidth();
  if (m_pVerBigIcon->IsVisible()) textWidth -= m_pVerBigIcon->GetFixedWidth();

  int textHeight = 0;
  int visibleLabels = 0;
  for (DuiLib::CLabelUI* label : {m_pTitle, m_pLine1, m_pLine2}) {
    if (!label->IsVisible()) continue;
    // The insets and icon may leave a width of zero or less, so at least 1 is measured.
    const int height = std::min(GetControlFitHeight(label, m_pm.ToPixel(std::max(1, textWidth))),
                                label->GetMaxHeight());
    label->SetFixedHeight(height);
    textHeight += height;
    ++visibleLabels;
  }

  // Starts afresh on each call, so the centring done for an earlier toast does not carry over to
  // this one.
  RECT padding{12, 0, 0, 0};
  const int iconHeight = m_pBigIcon->GetFixedHeight();
  if (m_pVerBigIcon->IsVisible() && textHeight < iconHeight) {
    // A single line sits in the middle of the icon.
    if (visibleLabels == 1) padding.top = padding.bottom = (iconHeight - textHeight) / 2;
    // The row is now as high as the icon. With an icon of 48 and a single line of 20, top and
    // bottom padding are (48 - 20) / 2 = 14 and the row counts as 48.
    textHeight = iconHeight;
  }
  m_pVerContent->SetPadding(padding);

  // The cap takes in the title and the first line only, whatever the second line needs. If both
  // maximums were 41, three labels of 30 would measure 90 and the row would get 82.
  const int shownText = std::min(textHeight, m_pTitle->GetMaxHeight() + m_pLine1->GetMaxHeight());
  m_pHorContent->SetFixedHeight(shownText);
  int clientHeight = mainInset.top + mainInset.bottom + shownText;
  if (m_pHorAction->IsVisible()) {
    const RECT actionPadding = m_pHorAction->GetPadding();
    clientHeight += actionPadding.top + actionPadding.bottom + m_pHorAction->GetFixedHeight();
  }

  // The rectangle starts as the client area at the origin. Adding the frame can move its left and
  // top below zero, so the size is taken as a difference of edges.
  RECT window{0, 0, client.right - client.left, m_pm.ToPixel(clientHeight)};
  const DWORD style = static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_EXSTYLE));
  ::AdjustWindowRectExForDpi(&window, style, FALSE, exStyle, ::GetDpiForWindow(m_hWnd));
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, window.right - window.left, window.bottom - window.top,
                 SWP_NOMOVE | SWP_NOACTIVATE);
}

// The old timer is stopped even when no new one follows; otherwise a reminder put into a window
// that last showed a default toast would close on that toast's timer.
void CKavoToastNotifierWnd::RestartAutoClose() {
  if (!m_hWnd) return;
  ::KillTimer(m_hWnd, kAutoCloseTimerId);
  // Alarms, reminders and calls stay until the user closes them.
  if (m_record.scenario == kToastScenarioDefault)
    ::SetTimer(m_hWnd, kAutoCloseTimerId, kAutoCloseMs, nullptr);
}

// The record's own accessible text wins. Without it the non-empty lines are strung together, each
// followed by a comma: title "A" and first line "B" give "A,B,". The same text names the content
// area, which OnActivated tries first for the focus.
void CKavoToastNotifierWnd::Announce() {
  Vrel::CStringW text = m_record.accText;
  if (text.IsEmpty()) {
    for (const Vrel::CStringW* line :
         {&m_record.title, &m_record.firstLine, &m_record.secondLine}) {
      if (line->IsEmpty()) continue;
      text += *line;
      text += u",";
    }
  }
  if (text.IsEmpty()) return;
  NotifyAccText(text.GetString());
  if (DuiLib::CAccProxyObject* acc = m_pVerContent->GetAccProxyObject())
    acc->SetDisplayName(text.GetString());
}

// SendMessageW returns only after OnCloseMessage has run, so the window has been hidden and the
// sink told before the drag is looked at.
void CKavoToastNotifierWnd::Close(int code) {
  if (!m_hWnd) return;
  // The timer stops first: while the close is heard the toaster may hand this window the
  // next toast, whose own timer must keep running.
  ::KillTimer(m_hWnd, kAutoCloseTimerId);
  ::SendMessageW(m_hWnd, WM_CLOSE, static_cast<WPARAM>(code), 0);
  if (m_bDragging) {
    // With the flag down, a button release still waiting in the queue no longer counts as a press
    // of the body and cannot activate the toast.
    m_bDragging = false;
    if (m_pSink) m_pSink->OnToastDragEnded(this, false);
  }
}

// Each control is tested by itself because InitWindow calls this even when some bindings failed.
void CKavoToastNotifierWnd::ApplyTheme(bool light) {
  const KavoToastTheme& theme = GetKavoToastTheme(light);
  if (m_pVerMain) m_pVerMain->SetBkImage(theme.background);
  if (m_pTitle) m_pTitle->SetTextColor(theme.titleText);
  for (DuiLib::CLabelUI* line : {m_pLine1, m_pLine2})
    if (line) line->SetTextColor(theme.lineText);
  ThemeActionButton(m_pAction1, theme);
  ThemeActionButton(m_pAction2, theme);
  if (m_pClose) {
    m_pClose->SetNormalImage(theme.closeNormal);
    m_pClose->SetHotImage(theme.closeHot);
    m_pClose->SetPushedImage(theme.closePushed);
    m_pClose->SetFocusBorderColor(theme.focusFrame);
  }
  if (m_pVerContent) m_pVerContent->SetFocusBorderColor(theme.focusFrame);
  if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

bool CKavoToastNotifierWnd::OnFreeArea(POINT pt) const {
  return !ToastControlHit(m_pClose, pt) && !ToastControlHit(m_pAction1, pt) &&
         !ToastControlHit(m_pAction2, pt);
}

void CKavoToastNotifierWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType != DUI_MSGTYPE_CLICK) return;
  if (msg.pSender == m_pClose) {
    Close(kToastClosedByUser);
  } else if (msg.pSender == m_pAction1 || msg.pSender == m_pAction2) {
    // A copy, because the sink may replace m_record while it handles the activation.
    const Vrel::CStringW param =
        msg.pSender == m_pAction1 ? m_record.button1Param : m_record.button2Param;
    ActivateAndClose(param);
  }
}

void CKavoToastNotifierWnd::OnDefaultCancel() { Close(kToastClosedByUser); }

// Any press on the free area may become a drag, so m_bDragging means "pressed", not "moved";
// OnLeftButtonUp decides which it was from the saved rectangle. The caption press is posted, not
// sent, so the sink hears of the start before the system's move loop begins.
void CKavoToastNotifierWnd::OnLeftButtonDown(POINT pt) {
  if (!OnFreeArea(pt)) return;
  ::GetWindowRect(m_hWnd, &m_rcDragStart);
  m_bDragging = true;
  POINT screen = pt;
  ::ClientToScreen(m_hWnd, &screen);
  ::PostMessageW(m_hWnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
  if (m_pSink) m_pSink->OnToastDragStarted(this);
}

void CKavoToastNotifierWnd::OnLeftButtonUp(POINT pt) {
  const bool pressed = m_bDragging;
  bool moved = false;
  if (m_bDragging) {
    m_bDragging = false;
    RECT now{};
    ::GetWindowRect(m_hWnd, &now);
    // Any shift counts, even one pixel: a right edge going from 1900 to 1901 makes it a drag,
    // while unchanged edges make it a click.
    moved = now.right != m_rcDragStart.right || now.bottom != m_rcDragStart.bottom;
  }
  // Sent on every release, also after a press on a button, so the sink can get an end without a
  // start.
  if (m_pSink) m_pSink->OnToastDragEnded(this, moved);
  // Only a press that began on the free area activates: a release there after a press on
  // a button is no click of the body.
  if (pressed && !moved && OnFreeArea(pt)) ActivateAndClose(m_record.launchParam);
}

void CKavoToastNotifierWnd::ActivateAndClose(const Vrel::CStringW& param) {
  // Copies, since a reference into m_record would compare equal to itself even after the record
  // was replaced.
  const Vrel::CStringW id = m_record.id;
  const Vrel::CStringW group = m_record.group;
  if (m_pSink) m_pSink->OnToastActivate(param);
  // What the activation did may have withdrawn this toast already, and the window may show
  // the next one by now: only the toast that was clicked closes.
  if (::IsWindowVisible(m_hWnd) && m_record.id.CompareNoCase(id) == 0 &&
      m_record.group.CompareNoCase(group) == 0)
    Close(kToastClosedActivated);
}

// Hides the window before the sink is called: hiding it afterwards would take away a toast the
// sink had just put into it. Code 0 reports only the closing; codes 1 and 3 report a dismissal as
// well, using the copied record.
void CKavoToastNotifierWnd::OnCloseMessage(int code) {
  ::KillTimer(m_hWnd, kAutoCloseTimerId);
  ::ShowWindow(m_hWnd, SW_HIDE);
  // The toaster may hand this window the next toast while it hears of the close.
  const tagToastData record = m_record;
  if (!m_pSink) return;
  m_pSink->OnToastWindowClosing(this);
  if (code == kToastClosedByUser || code == kToastClosedTimedOut)
    m_pSink->OnToastDismissed(record, record.group, record.dismissParam, code);
}

// Gives the focus to the first visible control in this order, with the focus frame switched on
// beforehand.
void CKavoToastNotifierWnd::OnActivated() {
  for (DuiLib::CControlUI* control : std::initializer_list<DuiLib::CControlUI*>{
           m_pVerContent, m_pAction1, m_pAction2, m_pClose}) {
    if (!control || !control->IsVisible()) continue;
    m_pm.SetNeedFocusIndicator(true);
    control->SetFocus();
    return;
  }
}

// Makes AllControlsBound false, so a SetData after the window's destruction returns before it
// touches a control.
void CKavoToastNotifierWnd::ForgetControls() {
  m_pVerMain = m_pVerSmallIcon = m_pVerBigIcon = m_pVerContent = nullptr;
  m_pSmallIcon = nullptr;
  m_pBigIcon = nullptr;
  m_pTitle = m_pLine1 = m_pLine2 = nullptr;
  m_pHorAction = m_pHorContent = nullptr;
  m_pAction1 = m_pAction2 = m_pClose = nullptr;
}

LRESULT CKavoToastNotifierWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT lRes = 0;
  // The map sees each message first, but its result is not used: the switch below runs in any
  // case.
  CConfPopupWndNavigateMap<CKavoToastNotifierWnd>::ProcessWindowMessage(m_hWnd, uMsg, wParam,
                                                                        lParam, lRes, 0);
  switch (uMsg) {
    // Returns without the default handling, which would destroy the window instead of keeping it
    // for the next toast.
    case WM_CLOSE: OnCloseMessage(static_cast<int>(wParam)); return 0;
    case WM_TIMER:
      if (wParam != kAutoCloseTimerId) break;
      ::KillTimer(m_hWnd, kAutoCloseTimerId);
      Close(kToastClosedTimedOut);
      return 0;
    // Hover and leave requests are used up once they fire, so each move asks again.
    case WM_MOUSEMOVE: {
      TRACKMOUSEEVENT track{};
      track.cbSize = sizeof(track);
      track.dwFlags = TME_HOVER | TME_LEAVE;
      track.hwndTrack = m_hWnd;
      track.dwHoverTime = HOVER_DEFAULT;
      ::TrackMouseEvent(&track);
      break;
    }
    // Only a resting pointer stops the countdown. One that just passes over leaves it running, but
    // on leaving restarts it from the full time.
    case WM_MOUSEHOVER: ::KillTimer(m_hWnd, kAutoCloseTimerId); break;
    case WM_MOUSELEAVE: RestartAutoClose(); break;
    case WM_LBUTTONDOWN: OnLeftButtonDown(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); break;
    case WM_LBUTTONUP: {
      // The base class finishes with the release first, since OnLeftButtonUp may close the toast
      // and change the record.
      const LRESULT handled = Skarn::CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
      OnLeftButtonUp(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return handled;
    }
    case WM_NCLBUTTONDOWN: {
      // The system's move loop swallows the button's release: the window posts one to itself.
      const LRESULT handled = ::DefWindowProcW(m_hWnd, uMsg, wParam, lParam);
      // The hit test in OnLeftButtonUp expects client coordinates. They may be negative, and
      // GET_X_LPARAM and GET_Y_LPARAM keep the sign.
      POINT pt{};
      ::GetCursorPos(&pt);
      ::ScreenToClient(m_hWnd, &pt);
      ::PostMessageW(m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
      return handled;
    }
    case WM_ACTIVATE:
      // Activation by a mouse click arrives as WA_CLICKACTIVE and is left out, so clicking a toast
      // does not move the focus.
      if (LOWORD(wParam) == WA_ACTIVE) OnActivated();
      return 0;
    case WM_DPICHANGED:
      // During a drag the sink is not told, though the base class still gets the message.
      if (!m_bDragging && m_pSink) m_pSink->OnToastDpiChanged();
      break;
    case WM_SETTINGCHANGE:
      if (m_pSink) m_pSink->OnToastSettingChanged();
      break;
    case WM_DISPLAYCHANGE:
      if (m_pSink) m_pSink->OnToastDisplayChanged();
      break;
    case WM_DESTROY:
      ::KillTimer(m_hWnd, kAutoCloseTimerId);
      ForgetControls();
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      break;
    default: break;
  }
  return Skarn::CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}
