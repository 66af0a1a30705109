/*
 * Runs a window whose content is a tree of controls: creation builds the tree from a layout and
 * attaches it to the paint manager, and later messages pass along a chain of handlers.
 * ProcessWindowMessage goes first, then the default keys and deferred clicks, then the paint
 * manager, and last the plain window class. A button click makes two trips: Notify posts it, and
 * HandleMessage sends WM_KUI_BUTTONCLICKED once the button is found in the tree again. A subclass
 * that overrides HandleMessage has to pass on what it does not handle, or these steps stop
 * working.
 */
#include "skarn/KUIWindowBaseImpl.h"

#include "skarn/Globals.h"
#include "win32/Win32.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

#include <algorithm>

namespace Skarn {

namespace {

// The click travels through the queue under a message of the library's own first: when it
// arrives the button may be gone (the handler of the click rebuilt the content), and only a
// button still in the window reaches the window as WM_KUI_BUTTONCLICKED.
UINT DeferredClickMessage() {
  // Registration returns 0 when it fails, which is why HandleMessage rules out 0 before comparing.
  static const UINT message = ::RegisterWindowMessageW(u"Skarn.DeferredButtonClick");
  return message;
}

// Compares addresses only, so a pointer to a control that is gone can be looked up without being
// read.
DuiLib::CControlUI* CALLBACK MatchControl(DuiLib::CControlUI* control, LPVOID wanted) {
  return control == wanted ? control : nullptr;
}

}  // namespace

CKUIWindowBaseImpl::CKUIWindowBaseImpl() = default;

CKUIWindowBaseImpl::~CKUIWindowBaseImpl() { m_pm.RemoveNotifier(this); }

LRESULT CKUIWindowBaseImpl::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT lRes = 0;
  if (ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, lRes)) return lRes;
  switch (uMsg) {
    case WM_CREATE: return DoCreate(GetSkinRes());
    case WM_KEYDOWN:
      if (wParam == VK_RETURN && !FocusTakesReturn()) {
        OnDefalutOK();
        return 0;
      }
      if (wParam == VK_ESCAPE) {
        OnDefaultCancel();
        return 0;
      }
      break;
    default:
      if (uMsg != 0 && uMsg == DeferredClickMessage()) {
        auto* control = reinterpret_cast<DuiLib::CControlUI*>(wParam);
        // Sent rather than posted, so the handler runs straight after the check and the button
        // cannot vanish in between.
        if (IsOwnControl(control)) ::SendMessageW(m_hWnd, WM_KUI_BUTTONCLICKED, wParam, 0);
        return 0;
      }
      break;
  }
  if (m_pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
  return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

LRESULT CKUIWindowBaseImpl::DoCreate(UINT skinId) {
  m_pm.Init(m_hWnd);
  SetDpi(m_pm.GetDPI());
  // Only the low 16 bits select the layout: 0x00030065 means layout 0x65, in the edition table as
  // well as in the resources.
  UINT id = LOWORD(skinId);
  DuiLib::CDialogBuilder builder;
  DuiLib::CControlUI* root = nullptr;
  // A non-empty edition layout wins over the resource of the same id. With id 0 and no such entry,
  // root stays null and the creation fails.
  auto edition = g_qel_xml.find(id);
  if (edition != g_qel_xml.end() && !edition->second.empty())
    root = builder.Create(edition->second.c_str(), nullptr, this, &m_pm);
  else if (id != 0) root = builder.Create(id, u"xml", this, &m_pm);
  return AttachContent(root, builder, u"window layout " + pt::Utf8ToUtf16(std::to_string(id)));
}

LRESULT CKUIWindowBaseImpl::DoCreateFromText(const char16_t* layout, const char16_t* what) {
  m_pm.Init(m_hWnd);
  SetDpi(m_pm.GetDPI());
  DuiLib::CDialogBuilder builder;
  DuiLib::CControlUI* root = builder.Create(layout, nullptr, this, &m_pm);
  return AttachContent(root, builder, what);
}

LRESULT CKUIWindowBaseImpl::AttachContent(DuiLib::CControlUI* root, DuiLib::CDialogBuilder& builder,
                                          const std::u16string& what) {
  if (!root) {
    std::u16string line = u"Skarn: " + what + u" not built: " +
                          std::u16string(builder.GetLastErrorMessage().GetData()) + u"\n";
    ::OutputDebugStringW(line.c_str());
    // Returned from WM_CREATE, -1 makes the system destroy the window and the create call return
    // null.
    return -1;
  }
  // The content is attached and sized before InitWindow runs, so a subclass can find its controls
  // through m_pm there and still change the size.
  m_pm.AttachDialog(root);
  m_pm.AddNotifier(this);
  SIZE size = m_pm.GetInitSize();
  // The layout's size is in design units and covers the whole window, frame included: 440 by 240
  // becomes 660 by 360 pixels at 150 %.
  if (size.cx > 0 && size.cy > 0) {
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_pm.ToPixel(size.cx), m_pm.ToPixel(size.cy),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  InitWindow();
  return 0;
}

// Changes the scale and asks for a new layout and repaint; the window's own rectangle is not
// touched here.
void CKUIWindowBaseImpl::OnDpiChanged(int newDpi, int) {
  SetDpi(newDpi);
  m_pm.SetDPI(newDpi);
  m_pm.NeedUpdate();
  if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CKUIWindowBaseImpl::Notify(DuiLib::TNotifyUI& msg) {
  // Posted before OnNotify runs: the handler may destroy the window, and a destroyed
  // window's queued messages go with it.
  if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender && msg.pSender->GetInterface(u"Button") &&
      m_hWnd)
    ::PostMessageW(m_hWnd, DeferredClickMessage(), reinterpret_cast<WPARAM>(msg.pSender), 0);
  OnNotify(msg);
}

bool CKUIWindowBaseImpl::FocusTakesReturn() const {
  DuiLib::CControlUI* focus = m_pm.GetFocus();
  if (!focus) return false;
  // A control claims Enter by its flag or by the layout attribute wantreturn, whose value must be
  // exactly "true".
  return (focus->GetControlFlags() & UIFLAG_WANTRETURN) != 0 ||
         focus->GetCustomAttribute(u"wantreturn") == u"true";
}

bool CKUIWindowBaseImpl::IsOwnControl(DuiLib::CControlUI* control) const {
  DuiLib::CControlUI* root = m_pm.GetRoot();
  if (!control || !root) return false;
  return root->FindControl(MatchControl, control, UIFIND_ALL) == control;
}

int CKUIWindowBaseImpl::GetControlFitHeight(DuiLib::CControlUI* control, int width) {
  auto* label = control ? static_cast<DuiLib::CLabelUI*>(control->GetInterface(u"Label")) : nullptr;
  if (!label || width < 1) return 0;
  RECT pad = label->GetTextPadding(true);
  // Padding wider than the label still leaves one pixel to measure with: width 10 with 8 on both
  // sides gives 1, not -6.
  int textWidth = std::max(1, width - pad.left - pad.right);
  SIZE text = label->CalculateControlSize({textWidth, 0});
  int pixels = text.cy + pad.top + pad.bottom;
  int logical = m_pm.ToLogic(pixels);
  if (m_pm.ToPixel(logical) < pixels) ++logical;
  return logical;
}

void CKUIWindowBaseImpl::FitWindowWidth() {
  DuiLib::CControlUI* root = m_pm.GetRoot();
  if (!root || !m_hWnd || !::IsWindow(m_hWnd)) return;
  RECT client = {0, 0, 0, 0};
  RECT window = {0, 0, 0, 0};
  if (!::GetClientRect(m_hWnd, &client) || !::GetWindowRect(m_hWnd, &window)) return;
  int width = root->EstimateSize({client.right - client.left, client.bottom - client.top}).cx;
  if (width <= 0 || width == client.right - client.left) return;
  // SetWindowPos takes the outer width, so the frame is added back. A client width of 400 in a
  // window of 416 makes the frame 16, and a wanted width of 500 becomes 516.
  int frame = (window.right - window.left) - (client.right - client.left);
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, width + frame, window.bottom - window.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE);
}

BOOL CKUIWindowBaseImpl::SetLayeredWindowWithAlpha(BYTE alpha) {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return FALSE;
  const LONG exStyle = ::GetWindowLongW(m_hWnd, GWL_EXSTYLE);
  // The style has to be on first, because SetLayeredWindowAttributes fails for a window without
  // it.
  if (!(exStyle & WS_EX_LAYERED)) ::SetWindowLongW(m_hWnd, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
  return ::SetLayeredWindowAttributes(m_hWnd, 0, alpha, LWA_ALPHA);
}

void CKUIWindowBaseImpl::SetCustomAccWindowTitle(LPCTSTR title) {
  m_sCustomAccTitle = title ? title : u"";
}

void CKUIWindowBaseImpl::OnNotify(DuiLib::TNotifyUI&) {}
void CKUIWindowBaseImpl::OnDefalutOK() {}
void CKUIWindowBaseImpl::OnDefaultCancel() {}
void CKUIWindowBaseImpl::InitWindow() {}
// Enough for a class that builds from text in its own WM_CREATE; one that relies on the base's
// WM_CREATE needs to override this.
UINT CKUIWindowBaseImpl::GetSkinRes() { return 0; }

DuiLib::CControlUI* CKUIWindowBaseImpl::CreateControl(LPCTSTR) { return nullptr; }
DuiLib::CControlUI* CKUIWindowBaseImpl::CreateControlEx(LPCTSTR, DuiLib::CPaintManagerUI*) {
  return nullptr;
}

}  // namespace Skarn
