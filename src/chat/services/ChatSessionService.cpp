// Placeholder bodies while the operations are being written; replaced whole.
#include "chat/services/ChatSessionService.h"

// The answer is a null pointer, so a caller has to test it before using the entry.
ns_kavo_messager::IMessengerListEntry* CChatSessionService::FindFirstFlaggedEntry() {
  return nullptr;
}
bool CChatSessionService::IsGroupFlagA(const WCHAR*) { return false; }
bool CChatSessionService::IsGroupFlagB(const WCHAR*) { return false; }
bool CChatSessionService::IsGroupFlagC(const WCHAR*) { return false; }
bool CChatSessionService::IsBuddyKindEight(const WCHAR*) { return false; }
bool CChatSessionService::IsGroupFlagBOnly(const WCHAR*) { return false; }
bool CChatSessionService::IsGroupFlagDOpen(const WCHAR*) { return false; }
bool CChatSessionService::IsBuddyFlagA(const WCHAR*) { return false; }
bool CChatSessionService::IsBuddyFlagB(const WCHAR*) { return false; }
bool CChatSessionService::IsPostingRestricted(const WCHAR*) { return false; }
bool CChatSessionService::IsGroupMember(const WCHAR*, const WCHAR*) { return false; }
bool CChatSessionService::CanPostAs(const WCHAR*, const WCHAR*) { return false; }
bool CChatSessionService::IsSessionRestrictedMode(const WCHAR*) { return false; }
bool CChatSessionService::AddSessionToChatList(const WCHAR*) { return false; }
bool CChatSessionService::RemoveSessionFromChatList(const WCHAR*, int) { return false; }
bool CChatSessionService::IsSessionInChatList(const WCHAR*) { return false; }
// Does not touch ids: nothing is added and nothing is cleared, so a list that came in filled goes
// back filled.
void CChatSessionService::GetChatListSessionIds(SessionIdList&, int) {}
void CChatSessionService::SetSessionActiveNow(const WCHAR*) {}
bool CChatSessionService::StarSession(const WCHAR*) { return false; }
bool CChatSessionService::UnstarSession(const WCHAR*, int) { return false; }
bool CChatSessionService::IsSessionStarred(const WCHAR*) { return false; }
// The count is 0 and ids is left alone. For a list that was not empty before the call, the count
// and the list's size therefore differ.
int CChatSessionService::GetStarredSessionIds(SessionIdList&) { return 0; }
int CChatSessionService::GetMessengerCountA() { return 0; }
int CChatSessionService::GetMessengerCountB() { return 0; }
bool CChatSessionService::IsBuddyListExcluded(const WCHAR*) { return false; }
bool CChatSessionService::IsBuddyFlagC(const WCHAR*) { return false; }
// Leaves jids as it came in, in agreement with HasBlockedBuddies, which answers false.
void CChatSessionService::GetBlockedBuddyJids(SessionIdList&, int) {}
bool CChatSessionService::HasBlockedBuddies() { return false; }
// Answers with the caller's own string, not a copy, so the reference is good only as long as that
// string lives. It is emptied first so that text from an earlier use cannot pass for this buddy's.
const Vrel::CStringW& CChatSessionService::GetBuddyText(Vrel::CStringW& text, const WCHAR*) {
  text.Empty();
  return text;
}
// With the answer false, neither name nor isSelf is written. Both keep the caller's values, so the
// answer has to be tested before they are read.
bool CChatSessionService::GetScreenNameByJid(const WCHAR*, Vrel::CStringW&, int&) { return false; }
bool CChatSessionService::IsBuddyChatEnabled(const WCHAR*) { return false; }
bool CChatSessionService::IsBuddyFlagE(const WCHAR*) { return false; }
void CChatSessionService::UpdateFlaggedEntryText() {}
bool CChatSessionService::IsGroupFlagE(const WCHAR*) { return false; }
// An empty string by value stands for no owner; callers test it with IsEmpty, as there is no null
// to look for.
Vrel::CStringW CChatSessionService::GetGroupOwner(const WCHAR*) { return {}; }
bool CChatSessionService::IsGroupFlagG(const WCHAR*) { return false; }
bool CChatSessionService::IsGroupOwnerOrAdmin(const WCHAR*, const WCHAR*) { return false; }
int CChatSessionService::QueryMessengerJ() { return 0; }
bool CChatSessionService::IsBuddyBlocked(const WCHAR*) { return false; }
bool CChatSessionService::CheckSendAllowedOrAlert(const WCHAR*) { return false; }
bool CChatSessionService::IsMessengerModeOne() { return false; }
int CChatSessionService::GetGroupValueFor(const WCHAR*, int) { return 0; }
bool CChatSessionService::IsIdKnownToMessenger(const WCHAR*) { return false; }
Vrel::CStringW CChatSessionService::GetBuddyDisplayNameByJid(const WCHAR*) { return {}; }
Vrel::CStringW CChatSessionService::GetBuddyNameById(const WCHAR*) { return {}; }
bool CChatSessionService::IsBuddyDeactivated(const WCHAR*) { return false; }
bool CChatSessionService::IsBuddyDisabled(const WCHAR*) { return false; }
bool CChatSessionService::IsBuddyExternal(const WCHAR*) { return false; }
bool CChatSessionService::CanChatWithBuddyJid(const WCHAR*) { return false; }
// chat_notice::FormatSpecialActorName takes true as a name that must not be shown. With false, a
// non-empty actor name goes into its text.
bool CChatSessionService::IsBuddyFlagD(const WCHAR*) { return false; }
void CChatSessionService::SetMessengerPair(int, int) {}
bool CChatSessionService::GetMessengerFlagC() { return false; }
bool CChatSessionService::QueryMemberPair(int, const WCHAR*) { return false; }
bool CChatSessionService::IsGroupOptionOn(const WCHAR*) { return false; }
bool CChatSessionService::IsBuddyChatAllowed(const WCHAR*) { return false; }
bool CChatSessionService::IsAnyGroupMemberMatching(int, const WCHAR*) { return false; }
bool CChatSessionService::CanPostInSession(const WCHAR*) { return false; }
bool CChatSessionService::CanReplyInSession(const WCHAR*) { return false; }
// True is the refusal here, the reverse of the CanPost and CanReply tests: false means that the
// file is not held back and no notice is shown.
bool CChatSessionService::CheckFileSizeLimit(LONGLONG) { return false; }
