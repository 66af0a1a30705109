// The avatars' hover and click: the person's chat opens from a reply's avatar; the profile
// card the other branches would show is not part of this module yet, so they answer false
// and no avatar is marked as showing a profile that would never show.

#include "controls/NewAvatarHelper.h"

#include <string_view>

#include "chat/IPTUIChatManager.h"
#include "chat/services/ChatSessionService.h"
#include "duilib/UIDefine.h"
#include "module/ModuleAccessors.h"

namespace {

constexpr std::u16string_view kAvatarHelperClickType = DUI_MSGTYPE_CLICK;

}  // namespace

bool CNewAvatarHelper::OnAvatarNotify(DuiLib::TNotifyUI& msg) {
  // Hovers pass by the thousand and would show the card: they are handed back first, by the
  // type's length before its letters.
  if (msg.sType.View() != kAvatarHelperClickType || !msg.pSender) return false;
  CChatSessionService* service = GetChatSessionService();
  if (!service) return false;
  auto* avatar = static_cast<Skarn::CNewAvatarUI*>(msg.pSender->GetInterface(u"NewAvatar"));
  if (!avatar || !avatar->GetManager() || avatar->GetShowTipInfoType() != 1) return false;
  // Without the thread-reply look a click would show the card.
  if ((avatar->GetStateFlags() & Skarn::CNewAvatarUI::kStateCommentLook) == 0) return false;
  return OpenChatOf(*avatar);
}

bool CNewAvatarHelper::OpenChatOf(Skarn::CNewAvatarUI& avatar) {
  CChatSessionService* service = GetChatSessionService();
  const DuiLib::CDuiString id = avatar.GetSessionID();
  // Only a person the service knows: an unknown id (or a group's) opens nothing.
  if (!service || id.IsEmpty() || !service->IsBuddy(id.GetData())) return true;
  if (!service->IsBuddyFlagSet(id.GetData())) return true;
  if (service->IsBuddyDeactivated(id.GetData()) || service->IsBuddyDisabled(id.GetData()))
    return true;
  if (IPTUIChatManager* chats = GetPTUIChatManager()) chats->OpenChatSession(id.GetData(), 1, 1);
  return false;
}

bool CNewAvatarHelper::OnAvatarCancelProfile(Skarn::CNewAvatarUI* avatar) {
  if (!avatar) return false;
  avatar->SetIsShowProfile(false);
  return false;
}
