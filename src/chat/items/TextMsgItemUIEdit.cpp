// In-place editing of the user's own text message: whether it may start, the swap of the
// bubble for the editor and back, and the backend's answer to a save.
#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/RichTextMarking.h"
#include "chat/items/TextMsgItemEditUI.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/ISessionHost.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "win32/Win32.h"

bool CTextMsgItemUI::CanEdit() const {
  if (GetSecondaryMessageId().IsEmpty() || m_contentKind != 0 || !m_sentByMe) return false;
  if (GetRestrictionCode() == 0) return !m_editing && GetMessageType() != text_row::kTypeSendFailed;
  if (!IsReadable()) return false;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  return messenger && messenger->CanEditEncryptedMessages() != FALSE;
}

bool CTextMsgItemUI::BeginEdit() {
  // An encrypted message may be edited again while its editor is open; one editor is enough.
  if (!CanEdit() || m_pEditor || !m_pEditContainer || !m_pTextContainer) return false;
  CTextMsgItemEditUI* editor = CreateEditor();
  if (!editor) return false;
  m_editing = 1;
  m_pEditor = editor;
  m_pTextContainer->SetVisible(false);
  m_pEditContainer->SetVisible(true);
  // The header's column holds the edit container too: it stays shown.
  if (m_pPreviewContainer) m_pPreviewContainer->SetVisible(false);
  OnEditorShown();
  if (!m_pEditContainer->Add(editor)) {
    delete editor;
    m_pEditor = nullptr;
    m_editing = 0;
    m_pEditContainer->SetVisible(false);
    m_pTextContainer->SetVisible(true);
    OnEditorHidden();
    return false;
  }
  if (!LoadEditContent(*editor)) return false;
  UpdateLayout();
  if (m_pPaintManager && m_pPaintManager->GetPaintWindow())
    UpdateWindow(m_pPaintManager->GetPaintWindow());
  if (CListUIEx* list = GetOwnerList())
    list->AnchorToControl(this, CListUIEx::kAnchorIntoView, true, 0);
  editor->FocusInput();
  return true;
}

CTextMsgItemEditUI* CTextMsgItemUI::CreateEditor() {
  return new CTextMsgItemEditUI(m_pPaintManager, this, 1);
}

bool CTextMsgItemUI::LoadEditContent(CTextMsgItemEditUI& editor) {
  if (m_bodies.empty()) return true;
  const tagTextMsgBodyInfo& body = m_bodies.front();
  std::vector<MentionRangeInfo> mentions = body.mentionRanges;
  ShiftRangesForEmoji(body.spans, mentions, body.text, 0);
  editor.SetEditContent(body.text, body.mentionTexts, body.mentionedJids, body.styleRanges,
                        body.spans, mentions);
  return true;
}

void CTextMsgItemUI::EndEdit() {
  if (!m_editing || !m_pEditContainer || !m_pTextContainer || !m_pEditor) return;
  m_editing = 0;
  m_pEditor->ClearContent();
  // The editor goes with the container's children.
  m_pEditContainer->RemoveAll();
  m_pEditor = nullptr;
  m_pTextContainer->SetVisible(true);
  if (m_pPreviewContainer && m_previewsShown && m_pPreviewContainer->GetCount() > 0)
    m_pPreviewContainer->SetVisible(true);
  m_pEditContainer->SetVisible(false);
  OnEditorHidden();
  UpdateLayout();
  RefreshBodyStyle();
  if (m_editFromThread) {
    m_editFromThread = 0;
    // A reply's row sits in its thread's comment list, inside the thread's own row.
    for (DuiLib::CControlUI* parent = GetParent(); parent; parent = parent->GetParent())
      if (auto* thread = dynamic_cast<CMessageThreadItem*>(parent)) {
        thread->OpenReplyInput(true);
        return;
      }
    return;
  }
  if (CChatUIManager* chat = GetChatUIManager())
    if (ISessionHost* host = chat->GetSessionHost(GetSessionId().GetString()))
      host->FocusInputLater();
}

void CTextMsgItemUI::OnEditResult(bool succeeded) {
  if (!m_editing) {
    // Outside edit mode the row shows the message as it now stands.
    UpdateLayout();
    RefreshBodyStyle();
    return;
  }
  if (succeeded) {
    EndEdit();
    return;
  }
  if (!m_pEditor) return;
  m_pEditor->SetButtonsState(true, chat_res::kStringEditSave);
  m_pEditor->ShowErrorRow(true);
}

void CTextMsgItemUI::SaveEditAfterConfirm() {
  if (!m_pEditor || !m_pEditor->IsVisible()) return;
  if (m_pEditor->SaveEdit(false)) m_pEditor->SetButtonsState(false, chat_res::kStringEditSaving);
}

bool CTextMsgItemUI::IsEditorFocused() const {
  return m_editing && m_pEditor && m_pEditor->IsVisible() && m_pEditor->IsEditBoxFocused();
}

DuiLib::CRichEditUI* CTextMsgItemUI::GetEditorEditBox() const {
  return m_pEditor ? m_pEditor->GetEditBox() : nullptr;
}
