/*
 * Takes a message box from collected texts to one reported choice. The text and icon setters only
 * store values; WM_CREATE builds the controls from a built-in layout, and InitWindow fills them
 * through RefreshUI and starts the auto-close timer. The buttons, the default OK and cancel, the
 * timer and WM_CLOSE all end in Choose, which reports at most one command and destroys the window.
 * A text changed while the window exists shows only after another RefreshUI, whereas
 * SetAutoCloseTime takes effect at once.
 */
#include "skarn/MessageDlgEx.h"

#include <string>

#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace Skarn {

namespace {

// Tells this timer's WM_TIMER from others: HandleMessage passes a tick with another id on to the
// base.
constexpr UINT_PTR kAutoCloseTimer = 0x4D44;

// The dialog's content is the library's own, not a layout of the resource library: the
// dialog shows the same whatever resources the application ships.
constexpr const char16_t* kMessageDlgLayout =
    u"<Window size=\"400,180\">"
    u"<VerticalLayout name=\"root\" bkcolor=\"#FFFFFFFF\" inset=\"16,8,16,16\">"
    u"<HorizontalLayout height=\"28\">"
    u"<Label name=\"lb_title\" font=\"1\"/>"
    u"<Button name=\"btn_close\" width=\"24\" height=\"24\" text=\"x\"/>"
    u"</HorizontalLayout>"
    u"<HorizontalLayout childpadding=\"12\">"
    u"<Control name=\"ctrl_icon\" width=\"32\" height=\"32\" visible=\"false\"/>"
    u"<VerticalLayout childpadding=\"4\">"
    u"<Label name=\"lb_info\" align=\"left,multiline\"/>"
    u"<Label name=\"lb_info_des\" align=\"left,multiline\"/>"
    u"</VerticalLayout>"
    u"</HorizontalLayout>"
    u"<HorizontalLayout height=\"32\" childpadding=\"8\">"
    u"<Control/>"
    u"<Button name=\"btn_ok\" autowidth=\"true\" textpadding=\"16,0,16,0\" "
    u"textcolor=\"#FFFFFFFF\" bkcolor=\"#FF0E71EB\"/>"
    u"<Button name=\"btn_cancel\" autowidth=\"true\" textpadding=\"16,0,16,0\" "
    u"textcolor=\"#FF232333\" bkcolor=\"#FFEDEDF4\"/>"
    u"</HorizontalLayout>"
    u"</VerticalLayout>"
    u"</Window>";

// Id 0 skips the lookup, so a deliberately absent text is not logged as a missing string. The
// empty result is what makes RefreshUI hide the control.
Vrel::CStringW TextOf(UINT id) {
  return id == 0 ? Vrel::CStringW() : Vrel::CStringW(LoadResStringEx(id, -1));
}

LPCWSTR IconImage(MsgIconType icon) {
  switch (icon) {
    case MSG_ICON_INFO: return u"res='msgdlg_icon_info.svg' restype='TKIMGRES'";
    case MSG_ICON_WARNING: return u"res='msgdlg_icon_warning.svg' restype='TKIMGRES'";
    case MSG_ICON_ERROR: return u"res='msgdlg_icon_error.svg' restype='TKIMGRES'";
    case MSG_ICON_NONE: break;
  }
  return u"";
}

}  // namespace

CMessageDlgEx::CMessageDlgEx(IMessageCmdEvent* sink) : m_sink(sink) {}

CMessageDlgEx::~CMessageDlgEx() = default;

void CMessageDlgEx::SetTitle(UINT id) { m_title = TextOf(id); }
void CMessageDlgEx::SetTitle(const Vrel::CStringW& text) { m_title = text; }
void CMessageDlgEx::SetMsgIcon(MsgIconType icon) { m_icon = icon; }
void CMessageDlgEx::SetInfo(UINT id) { m_info = TextOf(id); }
void CMessageDlgEx::SetInfo(const Vrel::CStringW& text) { m_info = text; }
void CMessageDlgEx::SetInfoDes(UINT id) { m_infoDes = TextOf(id); }
void CMessageDlgEx::SetInfoDes(const Vrel::CStringW& text) { m_infoDes = text; }
void CMessageDlgEx::SetOkText(UINT id) { m_okText = TextOf(id); }
void CMessageDlgEx::SetOkText(const Vrel::CStringW& text) { m_okText = text; }
void CMessageDlgEx::SetCancelText(UINT id) { m_cancelText = TextOf(id); }
void CMessageDlgEx::SetCancelText(const Vrel::CStringW& text) { m_cancelText = text; }

void CMessageDlgEx::SetAutoCloseTime(int seconds) {
  m_autoCloseSeconds = seconds > 0 ? seconds : 0;
  // Without a window there is nothing to attach a timer to; the stored seconds wait for
  // InitWindow.
  if (m_hWnd && ::IsWindow(m_hWnd)) StartAutoCloseTimer();
}

void CMessageDlgEx::StartAutoCloseTimer() {
  // Setting a timer with the same window and id replaces the running one, so a second call
  // restarts the full count: 5 seconds gives a fresh 5000 ms.
  if (m_autoCloseSeconds > 0)
    ::SetTimer(m_hWnd, kAutoCloseTimer, static_cast<UINT>(m_autoCloseSeconds) * 1000u, nullptr);
  else ::KillTimer(m_hWnd, kAutoCloseTimer);
}

void CMessageDlgEx::RefreshUI() {
  // An empty text hides its control, so a dialog without a cancel text shows only OK. A control
  // that is not in the layout is skipped.
  auto setLine = [this](LPCWSTR name, const Vrel::CStringW& text) {
    DuiLib::CControlUI* control = m_pm.FindControl(name);
    if (!control) return;
    control->SetText(text);
    control->SetVisible(!text.IsEmpty());
  };
  setLine(u"lb_title", m_title);
  setLine(u"lb_info", m_info);
  setLine(u"lb_info_des", m_infoDes);
  setLine(u"btn_ok", m_okText);
  setLine(u"btn_cancel", m_cancelText);
  if (DuiLib::CControlUI* icon = m_pm.FindControl(u"ctrl_icon")) {
    icon->SetBkImage(IconImage(m_icon));
    icon->SetVisible(m_icon != MSG_ICON_NONE);
  }
  // An empty title leaves the window's caption as it was.
  if (m_hWnd && !m_title.IsEmpty()) ::SetWindowTextW(m_hWnd, m_title);
}

LPCTSTR CMessageDlgEx::GetWindowClassName() const { return u"SkarnMessageDlgEx"; }

void CMessageDlgEx::InitWindow() {
  // One close control: the frame's close box when the window has a caption, else its own.
  if (DuiLib::CControlUI* close = m_pm.FindControl(u"btn_close"))
    close->SetVisible(!HasCaptionCloseBox(m_hWnd));
  RefreshUI();
  StartAutoCloseTimer();
}

LRESULT CMessageDlgEx::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_CREATE: return DoCreateFromText(kMessageDlgLayout, u"message dialog");
    case WM_KUI_BUTTONCLICKED: {
      // A button click, outside the content's notification: choosing may destroy the window
      // and, through the sink, the dialog.
      auto* button = reinterpret_cast<DuiLib::CControlUI*>(wParam);
      // A reference into the button, which may go with the window in Choose, so it is not read
      // again after Choose returns.
      const DuiLib::CDuiString& name = button->GetName();
      if (name == u"btn_ok") {
        Choose(true);
      } else if (name == u"btn_cancel" || name == u"btn_close") {
        Choose(false);
      }
      // Returns without calling the base, because the dialog itself may be deleted by now.
      return 0;
    }
    case WM_TIMER:
      if (wParam == kAutoCloseTimer) {
        Choose(false);
        return 0;
      }
      break;
    case WM_CLOSE:
      // Any close that is not a button's (the frame's close box, a close sent by others)
      // counts as a cancel.
      Choose(false);
      return 0;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CMessageDlgEx::OnDefalutOK() {
  // A hidden OK button, one without text, must not be chosen by the default action either.
  if (DuiLib::CControlUI* ok = m_pm.FindControl(u"btn_ok"); ok && ok->IsVisible()) Choose(true);
}

void CMessageDlgEx::OnDefaultCancel() { Choose(false); }

void CMessageDlgEx::Choose(bool ok) {
  if (m_reported) return;
  // Set before the sink runs: if the sink closes the window or pumps messages, a nested Choose
  // returns at once and no second report is made.
  m_reported = true;
  // Everything needed later is copied to locals, since the members are gone if the sink deletes
  // the dialog. The text copy also keeps the pointer given to the sink valid during the call.
  HWND hwnd = m_hWnd;
  IMessageCmdEvent* sink = m_sink;
  DLG_CMD_CODE code = ok ? m_cmdCode : m_cancelCmdCode;
  INT_PTR data = m_data;
  Vrel::CStringW text = m_dataText;
  if (hwnd) ::KillTimer(hwnd, kAutoCloseTimer);
  // A code of -1 or a null sink skips the report only; the window is still destroyed below.
  if (sink && code != -1) sink->OnMessageCmd(code, data, text, 0);
  // Only the handle from here: the sink may have deleted the dialog. Handles are never
  // reused, so a window destroyed meanwhile is simply no longer one.
  if (hwnd && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
}

}  // namespace Skarn
