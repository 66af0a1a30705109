/*
 * Fills, places and hides a small popup of tone buttons for the panel that owns it. InitWindow
 * finds the buttons in the layout, FillButtons gives them pictures and stores a tone in each one's
 * user data, and a click hands that stored text to the catalogue. Mouse capture and a single hide
 * timer decide when the popup goes away. Without an owner panel FillButtons does nothing, so the
 * panel has to be set before InitWindow runs, or FillButtons called again afterwards.
 */
#include "emoji/picker/UnicodeEmojiSkintoneSelectWindow.h"

#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "duilib/UIlib.h"
#include "emoji/EmojiHelper.h"
#include "emoji/ResourceIds.h"
#include "emoji/picker/EmojiGifImageUI.h"
#include "emoji/picker/UnicodeEmojiPanelUI.h"
#include "vadorar/StringT.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// No tone (the default yellow) first, then the modifiers light to dark.
constexpr const WCHAR* kSkintoneWindowTones[] = {u"",      u"1f3fb", u"1f3fc",
                                                 u"1f3fd", u"1f3fe", u"1f3ff"};

// Null while there is no chat manager, so callers check the result before use.
CEmojiHelper* SkintoneWindowCatalogue() {
  CChatUIManager* chat = GetChatUIManager();
  return chat ? chat->GetEmojiHelper() : nullptr;
}

}  // namespace

// The timer is stopped first so that it can't call back into a half-destroyed object. The handle
// may outlive its window, hence the IsWindow test.
CUnicodeEmojiSkintoneSelectWindow::~CUnicodeEmojiSkintoneSelectWindow() {
  m_hideTimer.Stop();
  if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

LPCTSTR CUnicodeEmojiSkintoneSelectWindow::GetWindowClassName() const {
  return u"TKEmojiSkintoneSelectWndClass";
}

UINT CUnicodeEmojiSkintoneSelectWindow::GetSkinRes() { return kLayoutUnicodeEmojiSkintoneSelect; }

// InitWindow depends on this class name: a button the layout declares as another class fails its
// dynamic_cast and leaves a null slot.
DuiLib::CControlUI* CUnicodeEmojiSkintoneSelectWindow::CreateControl(LPCTSTR pstrClass) {
  if (pstrClass && DuiLib::CompareNoCase(pt::WideView(pstrClass), u"EmojiGifImage") == 0)
    return new CEmojiGifImageUI();
  return Skarn::CKUIWindowBaseImpl::CreateControl(pstrClass);
}

// Mouse moves and WM_DESTROY still go on to the base class after the work here; the leave and
// activation messages end here.
LRESULT CUnicodeEmojiSkintoneSelectWindow::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_MOUSEMOVE: OnMouseMove(lParam); break;
    case WM_MOUSELEAVE: StartHideTimer(); return 0;
    // A click picks a tone and leaves the picker active, its typing undisturbed.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_DESTROY:
      m_hideTimer.Stop();
      m_bMouseCaptured = false;
      break;
    default: break;
  }
  return Skarn::CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CUnicodeEmojiSkintoneSelectWindow::InitWindow() {
  for (int i = 0; i < kToneCount; ++i) {
    // The layout names the buttons with a suffix of 0 to 5. A missing one stays null, and the
    // loops over m_buttons skip it.
    const std::u16string name = u"btn_emoji_skintone_select" + pt::Utf8ToUtf16(std::to_string(i));
    DuiLib::CControlUI* control = m_pm.FindControl(name.c_str());
    m_buttons[i] = dynamic_cast<CEmojiGifImageUI*>(control);
  }
  FillButtons();
}

CEmojiGifImageUI* CUnicodeEmojiSkintoneSelectWindow::GetButton(int index) const {
  return index >= 0 && index < kToneCount ? m_buttons[index] : nullptr;
}

void CUnicodeEmojiSkintoneSelectWindow::FillButtons() {
  CEmojiHelper* catalogue = SkintoneWindowCatalogue();
  if (!m_pOwnerPanel || !catalogue) return;
  const Vrel::CStringW& current = m_pOwnerPanel->GetCurrentSkinTone();
  // Two passes over the table put the current tone first and keep the rest in order: with 1f3fd
  // current, that one leads and 1f3fc is followed by 1f3fe.
  std::vector<const WCHAR*> tones;
  // A tone that is none of the six (a hand-edited setting) shows no button of its own: the
  // paths are built from the table's texts only.
  for (const WCHAR* tone : kSkintoneWindowTones)
    if (current.View() == std::u16string_view(tone)) tones.push_back(tone);
  for (const WCHAR* tone : kSkintoneWindowTones)
    if (current.View() != std::u16string_view(tone)) tones.push_back(tone);
  for (int i = 0; i < kToneCount && i < static_cast<int>(tones.size()); ++i) {
    CEmojiGifImageUI* button = m_buttons[i];
    if (!button) continue;
    const Vrel::CStringW path =
        CUnicodeEmojiPanelUI::GetSkinToneButtonImagePath(*catalogue, Vrel::CStringW(tones[i]));
    button->LoadImage(path.GetString(), nullptr);
    // OnNotify reads the tone from here, because a button's index says nothing about its tone once
    // the order has changed.
    button->SetUserData(tones[i]);
    button->FitImageToSize(button->GetFixedWidth(true), button->GetFixedHeight(true), true);
    button->NeedUpdate();
  }
}

void CUnicodeEmojiSkintoneSelectWindow::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType != DUI_MSGTYPE_CLICK || !msg.pSender) return;
  int index = -1;
  for (int i = 0; i < kToneCount; ++i)
    if (m_buttons[i] && msg.pSender == m_buttons[i]) index = i;
  if (index < 0) return;
  const Vrel::CStringW tone(m_buttons[index]->GetUserData().View());
  if (CEmojiHelper* catalogue = SkintoneWindowCatalogue()) {
    // UpdateWindow paints what is already invalid at once, before Hide takes the window off the
    // screen.
    if (catalogue->SetSkinTone(tone, true) && m_hWnd) ::UpdateWindow(m_hWnd);
  }
  Hide();
}

bool CUnicodeEmojiSkintoneSelectWindow::IsShown() const {
  return m_hWnd && ::IsWindow(m_hWnd) && ::IsWindowVisible(m_hWnd);
}

void CUnicodeEmojiSkintoneSelectWindow::ShowAt(POINT screen) {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  RECT rc = {0, 0, m_pm.ToPixel(kWidth), m_pm.ToPixel(kHeight)};
  ::OffsetRect(&rc, screen.x, screen.y);
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  HMONITOR monitor = ::MonitorFromPoint(screen, MONITOR_DEFAULTTONEAREST);
  if (monitor && ::GetMonitorInfoW(monitor, &info)) {
    const RECT& work = info.rcWork;
    // The window is shifted, not shrunk. With a work area ending at 1920, a 185 pixel wide window
    // asked for at 1800 would end at 1985, so it moves 65 left to 1735.
    if (rc.left < work.left) ::OffsetRect(&rc, work.left - rc.left, 0);
    else if (rc.right > work.right) ::OffsetRect(&rc, work.right - rc.right, 0);
    if (rc.top < work.top) ::OffsetRect(&rc, 0, work.top - rc.top);
    else if (rc.bottom > work.bottom) ::OffsetRect(&rc, 0, work.bottom - rc.bottom);
  }
  ::MoveWindow(m_hWnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
  ::ShowWindow(m_hWnd, SW_SHOWNA);
  if (m_pm.IsTransparentBackground()) ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CUnicodeEmojiSkintoneSelectWindow::ReleaseMouse() {
  if (!m_bMouseCaptured) return;
  m_bMouseCaptured = false;
  // Capture is given up only if this window still holds it; another window may have taken it
  // since.
  if (m_hWnd && ::GetCapture() == m_hWnd) ::ReleaseCapture();
}

void CUnicodeEmojiSkintoneSelectWindow::OnMouseMove(LPARAM lParam) {
  // While captured, the window also hears moves outside itself, where coordinates can be negative;
  // these macros keep the sign.
  const POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  RECT client = {0, 0, 0, 0};
  ::GetClientRect(m_hWnd, &client);
  if (!::PtInRect(&client, pt)) {
    ReleaseMouse();
    StartHideTimer();
  } else {
    // Captured so that leaving the window is heard even when the mouse jumps away.
    if (!m_bMouseCaptured) {
      ::SetCapture(m_hWnd);
      m_bMouseCaptured = true;
    }
    m_hideTimer.Stop();
  }
  if (!m_pOwnerPanel) return;
  if (HWND picker = m_pOwnerPanel->GetPickerWindow())
    ::PostMessageW(picker, kKeepPickerOpenMessage, 0, 0);
}

void CUnicodeEmojiSkintoneSelectWindow::StartHideTimer() {
  // A running countdown is left alone, so further moves outside the window don't put off the
  // hiding.
  if (!m_hideTimer.IsRunning()) m_hideTimer.Start(kHideMs, this, false);
}

void CUnicodeEmojiSkintoneSelectWindow::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_hideTimer) Hide();
}

void CUnicodeEmojiSkintoneSelectWindow::Hide() {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  m_hideTimer.Stop();
  ReleaseMouse();
  ::ShowWindow(m_hWnd, SW_HIDE);
}

void CUnicodeEmojiSkintoneSelectWindow::SyncDpi(CUnicodeEmojiPanelUI* panel) {
  if (!panel || !panel->GetManager() || !m_hWnd) return;
  const int oldDpi = m_pm.GetDPI();
  const int newDpi = panel->GetManager()->GetDPI();
  if (newDpi == oldDpi) return;
  SetDpi(newDpi);
  m_pm.SetDPI(newDpi);
  m_pm.NeedUpdate();
  RECT rc = {0, 0, 0, 0};
  ::GetWindowRect(m_hWnd, &rc);
  // Position and size are both scaled, from the DPI read before SetDPI replaced it. Going from 96
  // to 144, edges at 200 and 385 become 300 and 577. The product is taken in 64 bits so that it
  // can't overflow.
  for (LONG* edge : {&rc.left, &rc.top, &rc.right, &rc.bottom})
    *edge = static_cast<LONG>(static_cast<long long>(*edge) * newDpi / oldDpi);
  ::SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  ::InvalidateRect(m_hWnd, nullptr, FALSE);
}
