// The user's decision about a message the backend held back for a content check, as the list
// that shows the message takes it: a held message, reply or in-place edit is sent anyway,
// reported, or dropped, and the kept check is forgotten. A check of another session, or of a
// message the list does not show, is left for the list that shows it.

#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/items/TextMsgItemEditUI.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatDataRecords.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "chat/threads/ChatCommentInputItem.h"
#include "chat/threads/MessageThreadItem.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"

namespace {

// The decisions: send it anyway, report the check, and ask the backend again.
constexpr int kPendingSendAnyway = 0;
constexpr int kPendingReport = 1;
constexpr int kPendingAskAgain = 2;
// The states a kept check takes with the first two decisions.
constexpr int kPendingStateSent = 2;
constexpr int kPendingStateReported = 3;

// The message of the check kept under the key for a session: false when there is no such
// check, it belongs to another session, or the service is missing. A copy: the check goes
// before its handler ends.
bool PendingCheckMessage(const Vrel::CStringW& sessionId, const WCHAR* key,
                         Vrel::CStringW& messageId) {
  CChatDataManager* data = GetChatDataManager();
  if (!key || !*key || !data || !GetChatSessionService()) return false;
  const PendingContentCheck* check = data->FindPendingContentCheck(Vrel::CStringW(key));
  if (!check || sessionId.CompareNoCase(check->sessionId) != 0) return false;
  messageId = check->messageId;
  return true;
}

}  // namespace

void CChatMessageListHelper::OnPendingCheckResult(UINT id, const WCHAR* key, int code) {
  CChatSessionService* service = GetChatSessionService();
  Vrel::CStringW messageId;
  if (!GetList() || !PendingCheckMessage(GetSessionId(), key, messageId)) return;
  const Vrel::CStringW checkId(key);
  CMessageItemBase* item = FindMessageItem(messageId);
  if (!item) return;
  const bool isReply = id == kNotifyMessageCommand2;
  if (isReply) {
    if (!dynamic_cast<CMessageThreadItem*>(item)) return;
  } else {
    const int kind = item->GetItemType();
    if (kind != CMessageItemBase::kItemText && kind != CMessageItemBase::kItemTextWithFiles) return;
  }
  // A reply's check names the reply once it is sent; until then the kept id stands.
  const WCHAR* sentId = isReply ? u"" : messageId.GetString();
  switch (code) {
    case kPendingSendAnyway:
      service->SetPendingRequestState(checkId, kPendingStateSent);
      if (isReply) {
        auto* thread = static_cast<CMessageThreadItem*>(item);
        int handled = 1;
        if (CChatCommentInputItem* input = thread->GetReplyInput()) input->SendReply(handled);
      } else if (auto* row = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(item)) {
        row->ResendMessage();
      }
      break;
    case kPendingReport:
      service->SetPendingRequestState(checkId, kPendingStateReported);
      service->SubmitPendingRequest(checkId, sentId);
      break;
    case kPendingAskAgain: service->SubmitPendingRequest(checkId, sentId); break;
    default: break;
  }
  if (isReply)
    if (auto* thread = dynamic_cast<CMessageThreadItem*>(FindMessageItem(messageId)))
      if (CChatCommentInputItem* input = thread->GetReplyInput()) input->ClearPendingCheckId();
  // The resend may have rebuilt or removed the row: it is found again for its mark.
  if (!isReply)
    if (auto* row = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(FindMessageItem(messageId)))
      row->ClearContentCheckId();
  service->RemovePendingRequest(checkId);
}

void CChatMessageListHelper::OnEditCheckResult(const WCHAR* key, int code) {
  CChatSessionService* service = GetChatSessionService();
  // The check names the message by the second id the row's editor was opened for.
  Vrel::CStringW messageId;
  if (!GetList() || !PendingCheckMessage(GetSessionId(), key, messageId)) return;
  const Vrel::CStringW checkId(key);
  CTextMsgItemEditUI* editor = nullptr;
  if (auto* row = dynamic_cast<CTextMsgItemUI*>(FindMessageItem(messageId)))
    editor = row->GetEditor();
  for (int i = EntryCount() - 1; !editor && i >= 0; --i)
    if (auto* row = dynamic_cast<CTextMsgItemUI*>(EntryAt(i));
        row && row->GetSecondaryMessageId() == messageId)
      editor = row->GetEditor();
  if (!editor) return;
  switch (code) {
    case kPendingSendAnyway:
      service->SetPendingRequestState(checkId, kPendingStateSent);
      // The save hands the check to the backend and forgets it once the edit went.
      editor->CommitSave();
      break;
    case kPendingReport:
      service->SetPendingRequestState(checkId, kPendingStateReported);
      service->SubmitPendingRequest(checkId, messageId.GetString());
      break;
    case kPendingAskAgain: service->SubmitPendingRequest(checkId, messageId.GetString()); break;
    default: break;
  }
  editor->ClearContentCheckId();
  service->RemovePendingRequest(checkId);
}
