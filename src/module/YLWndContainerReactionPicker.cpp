// The window container's quick reaction picker: one object for the module's life, its
// window made again whenever it is to open over another top-level window.

#include "module/YLWndContainer.h"

#include "duilib/PaintManagerUI.h"
#include "emoji/reactions/EmojiReactionSelectWindow.h"
#include "module/WindowStyles.h"
#include "win32/Win32.h"

void CYLWndContainer::ShowEmojiReactionSelectWindow(DuiLib::CPaintManagerUI* owner,
                                                    IEmojiReactionSelectWindowSink* sink,
                                                    const RECT& anchor) {
  // A caller whose window has gone gets nothing.
  if (!owner || !wnd_pattern::IsLive(owner->GetPaintWindow())) return;
  HWND parent = owner->GetPaintWindow();
  if (!m_pEmojiReactionSelectWnd) m_pEmojiReactionSelectWnd = new CEmojiReactionSelectWindow();
  CEmojiReactionSelectWindow* picker = m_pEmojiReactionSelectWnd;
  // The sink that had it open over the other window hears it closed before it goes.
  if (HWND old = wnd_pattern::LiveHandle(picker); old && ::GetWindow(old, GW_OWNER) != parent)
    picker->HidePopup();
  if (!wnd_pattern::FollowOwner(picker, parent, [&](CEmojiReactionSelectWindow& p, HWND w) {
        p.CreatePopup(w, u"", static_cast<UINT>(owner->GetScale()));
      }))
    return;
  picker->Show(owner, anchor, sink);
}

void CYLWndContainer::ForgetEmojiReactionSelectSink(IEmojiReactionSelectWindowSink* sink) {
  if (!sink || !m_pEmojiReactionSelectWnd || m_pEmojiReactionSelectWnd->GetSink() != sink) return;
  m_pEmojiReactionSelectWnd->DropSink();
}
