// The window container's reaction popups: one who-reacted tooltip and one full reaction
// list, each kept between showings. Their windows live under the owner's window, so they are
// made anew for another owner.

#include "module/YLWndContainer.h"

#include "duilib/UIlib.h"
#include "emoji/reactions/EmojiReactionBuddyListTooltipWnd.h"
#include "emoji/reactions/EmojiReactionFullBuddyListWnd.h"
#include "module/WindowStyles.h"
#include "win32/Win32.h"

namespace {

// The popup's window under the owner's window at the owner's scale: one that was made for
// another window is destroyed first. False when no window could be made, or when the
// owner's window has gone (no popup is ever owned by a dead window).
template <class Popup>
bool ReactionPopupWindowFor(Popup* popup, DuiLib::CPaintManagerUI* owner, const WCHAR* name) {
  auto create = [owner, name](Popup& p, HWND parent) {
    p.CreatePopup(parent, name, static_cast<UINT>(owner->GetScale()));
  };
  return wnd_pattern::FollowOwner(popup, owner->GetPaintWindow(), create) != nullptr;
}

}  // namespace

void CYLWndContainer::ShowEmojiReactionBuddyListTooltip(DuiLib::CPaintManagerUI* owner,
                                                        const RECT& anchor,
                                                        const std::vector<Vrel::CStringW>& jids,
                                                        CEmojiReactionManager* manager,
                                                        const Vrel::CStringW& emoji) {
  if (!owner || !wnd_pattern::IsLive(owner->GetPaintWindow())) return;
  if (!m_pEmojiReactionBuddyListTooltip)
    m_pEmojiReactionBuddyListTooltip = new CEmojiReactionBuddyListTooltipWnd();
  if (!ReactionPopupWindowFor(m_pEmojiReactionBuddyListTooltip, owner,
                              u"TKEmojiReactionBuddyListTooltip"))
    return;
  m_pEmojiReactionBuddyListTooltip->Show(owner, anchor, jids, manager, emoji);
}

void CYLWndContainer::ShowEmojiReactionFullBuddyListWnd(DuiLib::CPaintManagerUI* owner,
                                                        CEmojiReactionManager* manager,
                                                        const Vrel::CStringW& emoji) {
  if (!owner || !wnd_pattern::IsLive(owner->GetPaintWindow())) return;
  if (!m_pEmojiReactionFullBuddyListWnd)
    m_pEmojiReactionFullBuddyListWnd = new CEmojiReactionFullBuddyListWnd();
  if (!ReactionPopupWindowFor(m_pEmojiReactionFullBuddyListWnd, owner,
                              u"TKEmojiReactionFullBuddyList"))
    return;
  m_pEmojiReactionFullBuddyListWnd->Show(owner, manager, emoji);
}
