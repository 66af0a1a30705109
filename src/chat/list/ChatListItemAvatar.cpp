// The row's avatar: the special rows' icons, a group's look or its muted bell, a person's
// or room's picture, and the presence mark of people.

#include "chat/list/ChatListItem.h"

#include "chat/ResourceIds.h"
#include "chat/services/ChatSessionService.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "skarn/NewAvatarUI.h"

namespace {

// Colours are ARGB. The FF in front makes this one opaque, while the B3 of the gone account is 179
// of 255, about 70 percent.
constexpr DWORD kAvatarBkPlain = 0xFFF2F2F7;
// Used by the current row when it is the starred or the all files row. The other icon rows that
// set a colour of their own take the next one.
constexpr DWORD kAvatarBkCurrentSpecial = 0xFFF3F5F9;
constexpr DWORD kAvatarBkCurrent = 0xFFFFFFFF;
// An account that is gone shows no picture, only a grey disc.
constexpr DWORD kAvatarBkGoneAccount = 0xB3909096;

// The name goes between single quotes as it is, so it must not contain one. A colour suffix such
// as the muted bell's travels inside the res value.
Vrel::CStringW AvatarIcon(const WCHAR* name) {
  Vrel::CStringW text;
  text.Format(
      u"res='%s' restype='TKIMGRES' halign='center' valign='center' "
      u"highcontrast_coloradaptive='true'",
      name);
  return text;
}

}  // namespace

// Sets what all kinds share, then picks the look: starred first, broadcast next, then by kind.
// Inside the switch, a case that breaks goes on to the presence mark and one that returns has
// none. Without the session service only size, name and visibility are set, and the rest of the
// old look stays.
void CChatListItem::UpdateAvatar() {
  if (!m_pAvatar) return;
  // The one-line rows are lower, so their avatar is too.
  const int side = m_landscape ? 28 : 36;
  m_pAvatar->SetFixedWidth(side);
  m_pAvatar->SetFixedHeight(side);
  m_pAvatar->SetPadding(RECT{4, 2, 0, 0});
  m_pAvatar->SetUserName(GetDisplayName());
  m_pAvatar->SetVisible(true);
  CChatSessionService* service = GetChatSessionService();
  if (!service) return;
  const bool dark = IsDark();
  // A row that showed another kind before keeps nothing of its look.
  m_pAvatar->ClearGroupLook();
  m_pAvatar->SetIconImage(u"");
  m_pAvatar->SetIconShown(false);
  // Image, visibility and background are set together, so a background set before this call is
  // replaced.
  auto icon = [&](const WCHAR* name, DWORD background) {
    m_pAvatar->SetIconImage(AvatarIcon(name));
    m_pAvatar->SetIconShown(true);
    m_pAvatar->SetAvatarBkColor(background);
  };
  // The bell is drawn in the colour after "|:".
  auto mutedBell = [&]() {
    Vrel::CStringW bell(chat_res::kImageChatListMutedBell);
    // The current row has one bell colour for both themes; only the other rows distinguish dark
    // from light.
    bell += m_current ? u"|:#FFA4C7F6" : dark ? u"|:#FF9191A3" : u"|:#FF747487";
    icon(bell.GetString(), m_current ? kAvatarBkCurrent : kAvatarBkPlain);
  };
  // The part common to rooms, directory rows and people. It sets no picture, so each case adds its
  // own afterwards.
  auto personAvatar = [&]() {
    m_pAvatar->SetAvatarBkColor(Skarn::GetAvatarBkColor(m_sessionId));
    m_pAvatar->SetPortraitType(1);
    m_pAvatar->SetSesssionID(m_sessionId);
    m_pAvatar->SetShowTipInfoType(1);
    m_pAvatar->SetNotifyHandler(nullptr);
  };
  const DWORD specialBk = m_current ? kAvatarBkCurrentSpecial : kAvatarBkPlain;
  const DWORD otherBk = m_current ? kAvatarBkCurrent : kAvatarBkPlain;

  if (m_kind == kKindStarred) {
    icon(m_current
             ? (dark ? chat_res::kImageChatListStarredCurrentDark
                     : chat_res::kImageChatListStarredCurrentLight)
             : (dark ? chat_res::kImageChatListStarredDark : chat_res::kImageChatListStarredLight),
         specialBk);
    return;
  }
  // Broadcast is a property of the session and not a kind, so it has to be settled before the
  // switch, which would otherwise draw the row by its kind.
  if (service->IsBroadcastSession(m_sessionId)) {
    if (service->IsSessionMuted(m_sessionId)) {
      mutedBell();
      return;
    }
    // Read back and passed on unchanged, because icon always sets a background and this row is to
    // keep the one the avatar has.
    const DWORD background = m_pAvatar->GetAvatarBkColor();
    icon(m_current ? (dark ? chat_res::kImageChatListBroadcastCurrentDark
                           : chat_res::kImageChatListBroadcastCurrentLight)
                   : (dark ? chat_res::kImageChatListBroadcastDark
                           : chat_res::kImageChatListBroadcastLight),
         background);
    return;
  }
  switch (m_kind) {
    case kKindAllFiles:
      icon(m_current ? (dark ? chat_res::kImageChatListAllFilesCurrentDark
                             : chat_res::kImageChatListAllFilesCurrentLight)
                     : (dark ? chat_res::kImageChatListAllFilesDark
                             : chat_res::kImageChatListAllFilesLight),
           specialBk);
      return;
    case kKindNewChat:
      icon(m_current ? chat_res::kImageChatListNewChatCurrent : chat_res::kImageChatListNewChat,
           otherBk);
      return;
    case kKindSystemNotification:
      icon(m_current ? chat_res::kImageChatListSystemCurrent
           : dark    ? chat_res::kImageChatListSystemDark
                     : chat_res::kImageChatListSystemLight,
           otherBk);
      return;
    case kKindRoom: {
      personAvatar();
      // Takes back the display name set at the top; no other kind drops it.
      m_pAvatar->SetUserName(u"");
      ns_kavo_messager::IMessengerBuddy* buddy = service->GetBuddyByJid(m_sessionId);
      if (!buddy) return;
      const WCHAR* picture = buddy->GetLocalPicturePath();
      // A null path and an empty one both mean no picture. The room icon then stands in, but only
      // while the row is hovered.
      if (picture && *picture) {
        ShowAvatarPicture(picture);
      } else {
        m_pAvatar->SetAvatarImage(u"");
        if (m_hovered) {
          Vrel::CStringW room;
          // Written out here because AvatarIcon would add the high contrast attribute, which this
          // icon does not carry.
          room.Format(u"res='%s' restype='TKIMGRES' halign='center' valign='center'",
                      chat_res::kImageChatListRoomIcon);
          m_pAvatar->SetIconImage(room);
        }
        m_pAvatar->SetIconShown(m_hovered);
      }
      break;
    }
    case kKindDirectory:
      personAvatar();
      m_pAvatar->SetIconShown(m_hovered);
      break;
    case kKindGroup:
    case kKindChannel:
      m_pAvatar->SetAvatarBkColor(Skarn::GetAvatarBkColor(m_sessionId));
      // For a muted session the bell replaces the background set just above, and the group or
      // channel picture is not requested at all.
      if (service->IsSessionMuted(m_sessionId)) mutedBell();
      else if (m_kind == kKindGroup) m_pAvatar->SetMucAvatar(m_sessionId, m_current, dark);
      else m_pAvatar->SetChannelAvatar(m_sessionId, m_current, dark);
      return;
    default: {
      personAvatar();
      ns_kavo_messager::IMessengerBuddy* buddy = service->GetBuddyByJid(m_sessionId);
      if (!buddy) return;
      const int account = buddy->GetAccountStatus();
      // This must follow personAvatar, whose background colour the grey replaces. The case still
      // breaks, so the presence mark is updated for such accounts too.
      if (account == ns_kavo_messager::BuddyAccount_Deactivated ||
          account == ns_kavo_messager::BuddyAccount_Disabled) {
        m_pAvatar->SetAvatarImage(u"");
        m_pAvatar->SetAvatarBkColor(kAvatarBkGoneAccount);
      } else {
        ShowAvatarPicture(buddy->GetLocalPicturePath());
      }
      break;
    }
  }
  UpdatePresence();
}

// A null path becomes an empty one, which clears the picture. The second call, with TRUE, gets the
// picture only while the row is hovered and is cleared otherwise, so a change of hover needs a new
// call.
void CChatListItem::ShowAvatarPicture(const WCHAR* path) {
  const WCHAR* picture = path ? path : u"";
  m_pAvatar->SetAvatarImage(picture);
  m_pAvatar->SetAvatarImage(m_hovered ? picture : u"", TRUE);
}

// Tests the kinds itself and does not rely on UpdateAvatar having returned early for them, so it
// also holds when called alone. Current, hovered and dark are read at the time of the call; after
// one of them changes, the mark is stale until the next one.
void CChatListItem::UpdatePresence() {
  ISessionService* service = GetSessionService();
  if (!service || !m_pAvatar) return;
  if (m_kind == kKindSystemNotification || m_kind == kKindStarred || m_kind == kKindAllFiles ||
      m_kind == kKindNewChat || service->IsGroup(m_sessionId))
    return;
  IPTUIIMPresenceManager* presence = GetIMPresenceUIManager();
  ns_kavo_messager::IMessengerBuddy* buddy = service->GetBuddyByJid(m_sessionId);
  if (!presence || !buddy) return;
  int state = presence->GetBuddyPresenceState(buddy);
  // A directory row ignores the buddy's real state: it passes -1 while hovered and 0 otherwise.
  // The buddy must still be found, or the function has already returned.
  if (m_kind == kKindDirectory) state = m_hovered ? -1 : 0;
  m_pAvatar->SetPresence(state, m_current ? TRUE : FALSE, m_hovered ? TRUE : FALSE,
                         IsDark() ? TRUE : FALSE);
}
