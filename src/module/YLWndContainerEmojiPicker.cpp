// The window container's emoji picker: one object, its window made under the owner window
// that shows it.

#include "duilib/PaintManagerUI.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "module/YLWndContainer.h"
#include "win32/Win32.h"

void CYLWndContainer::ShowEmojiSelectWnd(DuiLib::CPaintManagerUI* owner, IEmojiSelectWndSink* sink,
                                         const RECT& anchor, int mode, int staysOpen,
                                         int activate) {
  if (!owner) return;
  HWND ownerWindow = owner->GetPaintWindow();
  if (!m_pEmojiSelectWnd) m_pEmojiSelectWnd = new CEmojiSelectWnd(owner);
  CEmojiSelectWnd* picker = m_pEmojiSelectWnd;
  HWND hwnd = picker->GetHWND();
  const bool alive = hwnd && ::IsWindow(hwnd);
  if (!alive || ::GetWindow(hwnd, GW_OWNER) != ownerWindow) {
    // A picker shown for another window hides first, so its sink hears of it.
    if (alive) {
      picker->HidePopup();
      ::DestroyWindow(hwnd);
    }
    picker->SetOwnerPaintManager(owner);
    picker->CreatePopup(ownerWindow, u"EmojiSelectWnd", static_cast<UINT>(owner->GetScale()));
  } else if (picker->GetOwnerPaintManager() != owner) {
    picker->SetOwnerPaintManager(owner);
  }
  if (!picker->GetHWND() || !::IsWindow(picker->GetHWND())) return;
  // The tip points at the button the picker now covers.
  CloseEmojiNotificationWnd();
  picker->SetActivate(activate != 0);
  picker->Show(anchor, staysOpen, mode, sink);
}

void CYLWndContainer::HideEmojiSelectWnd() {
  if (m_pEmojiSelectWnd) m_pEmojiSelectWnd->HidePopup();
}
