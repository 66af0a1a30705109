// The window container's emoji picker: one object, its window made under the owner window
// that shows it.

#include "duilib/PaintManagerUI.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "module/WindowStyles.h"
#include "module/YLWndContainer.h"
#include "win32/Win32.h"

void CYLWndContainer::ShowEmojiSelectWnd(DuiLib::CPaintManagerUI* owner, IEmojiSelectWndSink* sink,
                                         const RECT& anchor, int mode, int staysOpen,
                                         int activate) {
  if (!owner) return;
  HWND ownerWindow = owner->GetPaintWindow();
  // A caller whose window has gone shows nothing, and makes no picker either.
  if (!wnd_pattern::IsLive(ownerWindow)) return;
  if (!m_pEmojiSelectWnd) m_pEmojiSelectWnd = new CEmojiSelectWnd(owner);
  CEmojiSelectWnd* picker = m_pEmojiSelectWnd;
  // A picker shown for another window hides first, so its sink hears of it.
  if (HWND old = wnd_pattern::LiveHandle(picker); old && ::GetWindow(old, GW_OWNER) != ownerWindow)
    picker->HidePopup();
  HWND hwnd = wnd_pattern::FollowOwner(picker, ownerWindow, [owner](CEmojiSelectWnd& p, HWND w) {
    p.SetOwnerPaintManager(owner);
    p.CreatePopup(w, u"EmojiSelectWnd", static_cast<UINT>(owner->GetScale()));
  });
  if (!hwnd) return;
  // The same window may now serve another page of it (the picker follows the paint manager),
  // or stand on a screen of another DPI.
  picker->SetOwnerPaintManager(owner);
  // The tip points at the button the picker now covers.
  CloseEmojiNotificationWnd();
  picker->SetActivate(activate != 0);
  picker->Show(anchor, staysOpen, mode, sink);
}

void CYLWndContainer::PrepareEmojiSelectWnd() {
  if (m_pEmojiSelectWnd) return;
  m_pEmojiSelectWnd = new CEmojiSelectWnd(nullptr);
  // A window that could not be made now is made by the first showing; the object stays.
  if (HWND hwnd = m_pEmojiSelectWnd->CreatePopup(nullptr, u"", static_cast<UINT>(-1));
      wnd_pattern::IsLive(hwnd))
    ::ShowWindow(hwnd, SW_HIDE);
}

void CYLWndContainer::HideEmojiSelectWnd() {
  if (m_pEmojiSelectWnd) m_pEmojiSelectWnd->HidePopup();
}
