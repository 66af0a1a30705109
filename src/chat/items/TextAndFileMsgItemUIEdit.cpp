// In-place editing of the user's own message with files: whether it may start, the editor
// that edits the attachments with the text, and what the row stops and resumes around it.
#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/RichTextMarking.h"
#include "chat/items/TextAndFileMsgItemEditUI.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/AttachmentRanges.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "module/ModuleAccessors.h"

bool CTextAndFileMsgItemUI::CanEdit() const {
  if (GetSecondaryMessageId().IsEmpty() || GetContentKind() != kItemTextWithFiles || !IsSentByMe())
    return false;
  if (GetRestrictionCode() != 0) {
    ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
    return messenger && messenger->CanEditEncryptedMessages() != FALSE;
  }
  if (IsEditing() || GetMessageType() == text_row::kTypeSendFailed) return false;
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(GetSessionId().GetString(), GetMessageId().GetString())
              : nullptr;
  return message && !IsMessageEditBlocked(message);
}

bool CTextAndFileMsgItemUI::BeginEdit() {
  if (!GetSessionService()) return false;
  return CTextMsgItemUI::BeginEdit();
}

CTextMsgItemEditUI* CTextAndFileMsgItemUI::CreateEditor() {
  return new CTextAndFileMsgItemEditUI(m_pPaintManager, this);
}

void CTextAndFileMsgItemUI::OnEditorShown() {
  if (m_pImageContainer) PlayImageAnimations(false);
  // The editor's tiles stand in for the attachments, and the editor takes the bubble's column
  // whole ("win_main" holds the editor here: it stays).
  for (DuiLib::CContainerUI* box : {m_pImageContainer, m_pFileContainer})
    if (box) box->SetVisible(false);
  if (DuiLib::CContainerUI* bubble = GetBubbleContainer()) bubble->SetFixedWidth(0);
  if (m_pControlMask) m_pControlMask->SetVisible(false);
  if (m_pGifSending) m_pGifSending->SetVisible(false);
}

bool CTextAndFileMsgItemUI::LoadEditContent(CTextMsgItemEditUI& editor) {
  // The editor starts from the backend's attachments as they are now, not the row's record.
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(GetSessionId().GetString(), GetMessageId().GetString())
              : nullptr;
  const tagTextMsgBodyInfo* body = GetFirstBody();
  if (!body || !message) return false;
  FontStyleMaskMap masks;
  message->GetStyleRanges(masks);
  RefreshAttachmentPaths(masks);
  std::vector<MentionRangeInfo> mentions = body->mentionRanges;
  ShiftRangesForEmoji(body->spans, mentions, body->text, 0);
  editor.SetEditContent(body->text, body->mentionTexts, body->mentionedJids, masks, body->spans,
                        mentions);
  return true;
}

void CTextAndFileMsgItemUI::OnEditorHidden() {
  for (DuiLib::CContainerUI* box : {m_pImageContainer, m_pFileContainer})
    if (box) box->SetVisible(box->GetCount() > 0);
  if (m_pImageContainer) PlayImageAnimations(true);
  // The compose box takes the focus back; a thread's reply input may take it after.
  if (CChatUIManager* chat = GetChatUIManager())
    if (ISessionHost* host = chat->GetSessionHost(GetSessionId().GetString()))
      host->FocusInputLater();
}

void CTextAndFileMsgItemUI::SaveEditAfterConfirm() {
  CTextMsgItemEditUI* editor = GetEditor();
  if (!editor || !editor->IsVisible() || !editor->SaveEdit(false)) return;
  editor->SetButtonsState(false, chat_res::kStringEditSaving);
  editor->UpdateAttachmentItems(0);
}
