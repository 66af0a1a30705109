// Whether the text row's message may be edited in place. The in-place editor is not part of
// the client yet: BeginEdit checks and stops there, and nothing finds an editor.
#include "chat/items/TextMsgItemUI.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"

bool CTextMsgItemUI::CanEdit() const {
  if (GetSecondaryMessageId().IsEmpty() || m_contentKind != 0 || !m_sentByMe) return false;
  if (GetRestrictionCode() == 0) return !m_editing && GetMessageType() != text_row::kTypeSendFailed;
  if (!IsReadable()) return false;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  return messenger && messenger->CanEditEncryptedMessages() != FALSE;
}

bool CTextMsgItemUI::BeginEdit() {
  if (!CanEdit() || !m_pEditContainer || !m_pTextContainer) return false;
  // Without an editor to put into the container edit mode is never entered.
  return false;
}

void CTextMsgItemUI::EndEdit() {
  // Only an open editor ends, and none is ever opened.
  if (!m_editing || !m_pEditContainer || !m_pTextContainer) return;
}

void CTextMsgItemUI::OnEditResult(bool) {
  // Outside edit mode the row shows the message as it now stands.
  if (m_editing) return;
  UpdateLayout();
  RefreshBodyStyle();
}

void CTextMsgItemUI::SaveEditAfterConfirm() {
  // There is no editor whose save could be confirmed.
}
