// Whether the user may post in a session and whether the messenger lets messages out now.
// Every chat view asks here so that all apply the same tests in the same order: the group's
// posting restriction, its posting code, the one-to-one peer's state, the messenger's
// content mode and its send block, and the size limit of files.

#include <cstdint>

#include "account/dialogs/SimpleDlgParams.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerGroup.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"

namespace {

using ns_kavo_messager::IKavoMessenger;

// Posting codes of a group.
constexpr int kEveryoneMayPost = 0;
constexpr int kOwnersAndAdminsPost = 1;
constexpr int kOwnersAdminsAndMembersPost = 2;
// The strictest content mode.
constexpr int kStrictContent = 2;
// Send-block states: blocked with a notice, blocked with a dialog.
constexpr int kBlockedWithNotice = 1;
constexpr int kBlockedWithDialog = 2;
// The module object's dialog command for the send-block dialog: the account's sign-in reset.
constexpr DLG_CMD_CODE kSignInResetCommand = 39;
constexpr int kNoticeTipKind = 2;
constexpr int kTipStays = 0;
constexpr LONGLONG kBytesPerMiB = 1048576;

void ShowNoticeTip(const Vrel::CStringW& text) {
  CYLWndContainer::GetInstance()->ShowTipOnMainFrame(text, kNoticeTipKind, kTipStays,
                                                     Vrel::CString(), 0, nullptr, Vrel::CString(),
                                                     false, 0, false);
}

void ShowSendBlockedDialog() {
  using namespace module_res;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  tagSimpleDlgParams p;
  p.owner = container->GetMainFrameHwnd();
  p.caption = Text(kStringCaption);
  p.title = Text(kStringSendBlockedTitle);
  p.description = Text(kStringSendBlockedDescription);
  p.okText = Text(kStringSignOut);
  p.cancelText = Text(kStringCancel);
  p.okCode = kSignInResetCommand;
  container->ShowSimpleMessageDialog(p);
}

// The tests both posting and replying share; asOwnJid adds the user's own posting right.
bool MayWriteInSession(CChatSessionService& service, const WCHAR* sessionId, bool asOwnJid) {
  IKavoMessenger* messenger = service.GetMessenger();
  if (IsNullOrEmpty(sessionId) || !messenger) return false;
  if (service.IsPostingRestricted(sessionId) && !service.IsGroupFlagG(sessionId) &&
      !service.IsGroupFlagE(sessionId))
    return false;
  if (asOwnJid && !service.CanPostAs(sessionId, service.GetMyJid())) return false;
  if (!service.IsBuddy(sessionId)) return true;
  return !messenger->IsPeerRefused(sessionId) && service.CanChatWithBuddyJid(sessionId) &&
         !service.IsBuddyDeactivated(sessionId) && !service.IsBuddyDisabled(sessionId);
}

}  // namespace

bool CChatSessionService::CanPostInSession(const WCHAR* sessionId) {
  return MayWriteInSession(*this, sessionId, true);
}

bool CChatSessionService::CanReplyInSession(const WCHAR* sessionId) {
  return MayWriteInSession(*this, sessionId, false);
}

bool CChatSessionService::IsActionPermitted(const WCHAR* sessionId, const WCHAR* jid) {
  return !IsGroup(sessionId) || CanPostAs(sessionId, jid);
}

bool CChatSessionService::CanPostAs(const WCHAR* sessionId, const WCHAR* jid) {
  if (IsPostingRestricted(sessionId)) return true;
  ns_kavo_messager::IMessengerGroup* group = GetGroupById(sessionId);
  if (!group) return GetBuddyByJid(sessionId) != nullptr;
  switch (group->GetPostingCode()) {
    case kEveryoneMayPost: return true;
    case kOwnersAndAdminsPost: return IsGroupOwnerOrAdmin(jid, sessionId);
    case kOwnersAdminsAndMembersPost:
      return IsGroupOwnerOrAdmin(jid, sessionId) || IsGroupMember(sessionId, jid);
    default: return false;
  }
}

bool CChatSessionService::IsSessionRestrictedMode(const WCHAR* sessionId) {
  if (IsNullOrEmpty(sessionId) || GetMyJid().Compare(sessionId) == 0) return false;
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return false;
  const int contentMode = messenger->GetContentMode();
  if (ns_kavo_messager::IMessengerBuddy* buddy = messenger->GetBuddyWithJid(sessionId, 0, 0)) {
    const int answer = buddy->QueryContentMode(contentMode);
    return contentMode == kStrictContent || answer == kStrictContent || answer == 1;
  }
  ns_kavo_messager::IMessengerGroup* group = GetGroupById(sessionId);
  if (!group) return false;
  if (group->IsContentRestricted()) return true;
  return contentMode == kStrictContent && !group->IsPostingRestricted();
}

bool CChatSessionService::CheckSendAllowedOrAlert(const WCHAR* sessionId) {
  if (!IsNullOrEmpty(sessionId) && (IsBuddyFlagE(sessionId) || IsPostingRestricted(sessionId) ||
                                    GetMyJid().CompareNoCase(sessionId) == 0))
    return true;
  // A missing backend or a failed query never blocks a send: the send itself will say.
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return true;
  int state = 0;
  if (messenger->QuerySendBlockState(state) != 0) return true;
  switch (state) {
    case kBlockedWithNotice:
      ShowNoticeTip(module_res::Text(module_res::kStringSendBlockedNotice));
      return false;
    case kBlockedWithDialog: ShowSendBlockedDialog(); return false;
    // Any other state is no block. Answering false here would refuse every send without
    // telling the user why, so the send goes on.
    default: return true;
  }
}

bool CChatSessionService::CheckFileSizeLimit(LONGLONG sizeInBytes) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return false;
  // The messenger gives its limit in MiB; the size is compared in bytes and the notice
  // (text 13886) shows the limit itself, in MB. A limit of 0 or less is no limit known.
  const LONGLONG limitMiB = messenger->GetMaxFileSize();
  if (limitMiB <= 0 || limitMiB > INT64_MAX / kBytesPerMiB) return false;
  if (sizeInBytes <= limitMiB * kBytesPerMiB) return false;
  ShowNoticeTip(module_res::Formatted(module_res::kStringFileTooLarge, limitMiB));
  return true;
}

bool CChatSessionService::IsMessengerModeOne() {
  IKavoMessenger* messenger = GetMessenger();
  return messenger && messenger->GetChatValue(IKavoMessenger::Value_FeatureSwitch) != 0 &&
         messenger->GetMessengerMode() == 1;
}
