// What the list's reply boxes hear: the reply tools' switches, and a reply's recording ended
// elsewhere.

#include "chat/ChatUIManager.h"
#include "chat/items/MessageItemBase.h"
#include "chat/threads/ChatCommentInputItem.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "chat/threads/MessageThreadItem.h"
#include "duilib/ContainerUI.h"
#include "module/ModuleAccessors.h"

void CChatMessageListHelper::OnReplyToolsChanged() {
  auto* list = dynamic_cast<DuiLib::CContainerUI*>(GetList());
  if (!list) return;
  for (int i = 0; i < list->GetCount(); ++i)
    if (auto* thread = dynamic_cast<CMessageThreadItem*>(list->GetItemAt(i)))
      if (CChatCommentInputItem* input = thread->GetReplyInput()) input->UpdateToolButtons();
}

void CChatMessageListHelper::OnReplyRecordingEnded(const Vrel::CStringW* sessionId, int mode) {
  CChatUIManager* chat = GetChatUIManager();
  if (!sessionId || !chat) return;
  if (!GetSessionId().IsEmpty() && GetSessionId().CompareNoCase(*sessionId) != 0) return;
  // The recording's thread is the context the reply box started it with.
  const Vrel::CStringW threadId = chat->GetRecordingContext();
  if (threadId.IsEmpty()) return;
  if (auto* thread = dynamic_cast<CMessageThreadItem*>(FindMessageItem(threadId)))
    if (CChatCommentInputItem* input = thread->GetReplyInput()) input->StopVoiceRecording(mode);
}
