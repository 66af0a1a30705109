// The text-with-files row's construction, rendering and state: the attachment areas under
// the body text, filled anew by every rendering from the message's attachment ranges, and
// refreshed in place from the backend. Its layout is in TextAndFileMsgItemUILayout.cpp.
#include "chat/items/TextAndFileMsgItemUI.h"

#include <algorithm>
#include <cstdio>

#include "chat/ResourceIds.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/ChatFileItem.h"
#include "chat/items/ChatImageItem.h"
#include "chat/items/MessageRowHelpers.h"
#include "chat/items/TextMsgItemEditUI.h"
#include "chat/messages/AddAttachmentHandler.h"
#include "chat/services/AttachmentRanges.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/MessengerFileHelpers.h"
#include "chat/services/SaveFileHelpers.h"
#include "duilib/GifImageUI.h"
#include "host/IMessengerAttachment.h"
#include "host/IMessengerMessage.h"
#include "host/IKavoMessenger.h"
#include "host/IWebFile.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/AccHelper.h"
#include "skarn/ImageFormat.h"
#include "win32/WideCrt.h"

namespace {

// Send states of the backend message that the attachments show.
constexpr int kTextAndFileSendFailed = 4;
constexpr int kTextAndFileSendStopped = 6;
// File display states for those send states.
constexpr int kTextAndFileFileFailed = 4;
constexpr int kTextAndFileFileNotSent = 5;
// Paddings of the attachment areas: under the text, or alone in the bubble.
constexpr RECT kTextAndFileUnderText = {4, 0, 4, 4};
constexpr RECT kTextAndFileAlone = {4, 4, 4, 4};
// A picture sent again may be this large.
constexpr uint64_t kTextAndFileLargestResentPicture = 0x800000;
constexpr uint64_t kTextAndFileMiB = 1024 * 1024;

template <class T>
std::vector<T*> TextAndFileElements(DuiLib::CContainerUI* container) {
  std::vector<T*> elements;
  if (!container) return elements;
  elements.reserve(static_cast<size_t>(container->GetCount()));
  for (int i = 0; i < container->GetCount(); ++i)
    if (auto* element = dynamic_cast<T*>(container->GetItemAt(i))) elements.push_back(element);
  return elements;
}

bool TextAndFileHoldsElements(DuiLib::CContainerUI* container) {
  return container && container->IsVisible() && container->GetCount() > 0;
}

Vrel::CStringW TextAndFileCount(UINT id, int count) {
  Vrel::CStringW text;
  text.Format(module_res::Text(id).GetString(), count);
  return text;
}

}  // namespace

CTextAndFileMsgItemUI::CTextAndFileMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                                             DuiLib::IDialogBuilderCallback* callback,
                                             ISessionEditInputHandler::CopyPasteDelegate* copyPaste)
    : CTextMsgItemUI(pManager, callback, copyPaste) {
  SetContentKind(kItemTextWithFiles);
}

CTextAndFileMsgItemUI::~CTextAndFileMsgItemUI() {
  if (m_pWinMain)
    m_pWinMain->OnEvent -= DuiLib::MakeDelegate(this, &CTextAndFileMsgItemUI::OnMainEvent);
  m_pAttachmentHandler.reset();
}

void CTextAndFileMsgItemUI::DoInit() {
  const bool first = !IsInitialised();
  CTextMsgItemUI::DoInit();
  if (!first || m_pAttachmentHandler) return;
  if (m_pWinMain) {
    m_pWinMain->OnEvent -= DuiLib::MakeDelegate(static_cast<CTextMsgItemUI*>(this),
                                                &CTextAndFileMsgItemUI::RefuseEvent);
    m_pWinMain->OnEvent += DuiLib::MakeDelegate(this, &CTextAndFileMsgItemUI::OnMainEvent);
  }
  // The overlays this row places against its bubble are the body's own, not the header's.
  if (m_pWinMsgbody) {
    if (DuiLib::CControlUI* mask = m_pWinMsgbody->FindSubControl(u"control_mask"))
      m_pControlMask = mask;
    if (auto* gif =
            dynamic_cast<DuiLib::CGifImageUI*>(m_pWinMsgbody->FindSubControl(u"gif_sending")))
      m_pGifSending = gif;
    if (auto* jump = dynamic_cast<DuiLib::CContainerUI*>(
            m_pWinMsgbody->FindSubControl(u"layout_jump_to_msg")))
      m_pLayoutJumpToMsg = jump;
  }
  m_pImageContainer = dynamic_cast<DuiLib::CContainerUI*>(FindSubControl(u"win_image_container"));
  if (m_pImageContainer)
    Skarn::CAccHelper::SetAccDisplayName(
        m_pImageContainer, module_res::Text(chat_res::kStringAccPictureAttachments).GetString());
  m_pFileContainer = dynamic_cast<DuiLib::CContainerUI*>(FindSubControl(u"win_file_container"));
  if (m_pFileContainer)
    Skarn::CAccHelper::SetAccDisplayName(
        m_pFileContainer, module_res::Text(chat_res::kStringAccFileAttachments).GetString());
  if (m_pImageContainer && m_pFileContainer)
    m_pAttachmentHandler = std::make_unique<CAddAttachmentHandler>(
        m_pPaintManager, m_pBuilderCallback, static_cast<IAddAttachmentSink*>(this));
  // A body set before the row was in its list is rendered again now that the areas exist.
  if (m_pAttachmentHandler && GetRenderCount() > 0) RefreshBodyText();
}

void CTextAndFileMsgItemUI::SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                                       bool init) {
  if (m_pAttachmentHandler) m_pAttachmentHandler->SetPaintManager(manager);
  CTextMsgItemUI::SetManager(manager, parent, init);
}

IMessageContextMenuSink* CTextAndFileMsgItemUI::GetMenuSink() { return GetContextMenuSink(); }

bool CTextAndFileMsgItemUI::OnMainEvent(void*) {
  // Every event of the main column passes here (mouse moves too): a container is refreshed
  // only when one of its elements' sizes changed.
  if (ReapplyImageSizes() && m_pImageContainer) m_pImageContainer->NeedUpdate();
  if (ReapplyFileSizes() && m_pFileContainer) m_pFileContainer->NeedUpdate();
  return false;
}

// ---- rendering ----

bool CTextAndFileMsgItemUI::OnBodyRenderStart(const Vrel::CStringW& messageId) {
  if (m_pImageContainer && m_pFileContainer) {
    // Every rendering builds the areas anew from the map it is given.
    m_pImageContainer->RemoveAll();
    m_pImageContainer->SetVisible(false);
    m_pFileContainer->RemoveAll();
    m_pFileContainer->SetVisible(false);
  }
  if (!m_pAttachmentHandler || !GetBodyEdit()) return false;
  m_pAttachmentHandler->SetSessionId(GetSessionId());
  m_pAttachmentHandler->SetMessageId(messageId);
  return true;
}

void CTextAndFileMsgItemUI::OnBodyStylesApplied(const FontStyleMaskMap& styleRanges) {
  BuildAttachmentElements(styleRanges);
}

void CTextAndFileMsgItemUI::BuildAttachmentElements(const FontStyleMaskMap& styleRanges) {
  if (!m_pImageContainer || !m_pFileContainer || !m_pAttachmentHandler) return;
  AttachmentRangeMap files;
  AttachmentRangeMap pictures;
  SplitAttachmentRanges(files, pictures, styleRanges);
  if (!pictures.empty()) {
    m_pImageContainer->SetVisible(true);
    m_pAttachmentHandler->SetAttachments(CMsgContainerElementBase::kKindImage,
                                         AttachmentMap(pictures.begin(), pictures.end()),
                                         m_pImageContainer, this);
  }
  if (!files.empty()) {
    m_pFileContainer->SetVisible(true);
    m_pAttachmentHandler->SetAttachments(CMsgContainerElementBase::kKindFile,
                                         AttachmentMap(files.begin(), files.end()),
                                         m_pFileContainer, this);
  }
}

void CTextAndFileMsgItemUI::OnBodyMarked() {
  CTextLinkUIRichEdit* edit = GetBodyEdit();
  if (!edit) return;
  edit->SetVisible(!GetBodyText().IsEmpty());
  const bool text = edit->IsVisible();
  if (m_pImageContainer && m_pImageContainer->IsVisible())
    m_pImageContainer->SetPadding(text ? kTextAndFileUnderText : kTextAndFileAlone);
  if (m_pFileContainer && m_pFileContainer->IsVisible() && m_pImageContainer) {
    const bool above = text || m_pImageContainer->IsVisible();
    m_pFileContainer->SetPadding(above ? kTextAndFileUnderText : kTextAndFileAlone);
  }
  ApplySendStateToAttachments();
  UpdateSendingIndicator();
}

void CTextAndFileMsgItemUI::ApplySendStateToAttachments() {
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(GetSessionId().GetString(), GetMessageId().GetString())
              : nullptr;
  if (!message) return;
  const int state = message->GetSendState();
  if (state == kTextAndFileSendFailed ||
      (state == kTextAndFileSendStopped && IsMessageFromMyself(this))) {
    for (CChatImageItem* picture : GetImageElements()) MarkPictureNotSent(picture);
  }
  if (state != kTextAndFileSendFailed && state != kTextAndFileSendStopped) return;
  const int shown =
      state == kTextAndFileSendStopped ? kTextAndFileFileNotSent : kTextAndFileFileFailed;
  for (CChatFileItem* file : GetFileElements()) ShowFileState(file, shown);
}

void CTextAndFileMsgItemUI::UpdateSendingIndicator() {
  if (!m_pControlMask || !m_pGifSending) return;
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(GetSessionId().GetString(), GetMessageId().GetString())
              : nullptr;
  if (message) ShowSendingAnimation(message->IsSending());
}

void CTextAndFileMsgItemUI::ShowSendingAnimation(bool show) {
  if (!m_pControlMask || !m_pGifSending) return;
  m_pControlMask->SetVisible(show);
  m_pGifSending->SetVisible(show);
  if (show) m_pGifSending->Play();
  else m_pGifSending->Stop();
}

void CTextAndFileMsgItemUI::ApplyMessageState(ChatMessageInfo* record) {
  CTextMsgItemUI::ApplyMessageState(record);
  RefreshAttachmentsFromBackend();
  RefreshBodyStyle();
}

void CTextAndFileMsgItemUI::RefreshAttachmentsFromBackend() {
  for (CChatImageItem* picture : GetImageElements()) picture->UpdateFromMessage();
  for (CChatFileItem* file : GetFileElements()) file->UpdateFromMessage();
}

void CTextAndFileMsgItemUI::RefreshBodyStyle() {
  CTextMsgItemUI::RefreshBodyStyle();
  CTextLinkUIRichEdit* edit = GetBodyEdit();
  DuiLib::CContainerUI* bubble = GetBubbleContainer();
  if (!edit || !bubble) return;
  if (m_pLayoutJumpToMsg && IsSidePanelLayout()) m_pLayoutJumpToMsg->SetVisible(true);
  // Text and attachments share one bubble.
  const bool attachments = (m_pFileContainer && m_pFileContainer->IsVisible()) ||
                           (m_pImageContainer && m_pImageContainer->IsVisible());
  bubble->SetBkImage(attachments ? edit->GetBkImage() : u"");
  UpdateLayout();
  UpdateSendingIndicator();
}

// ---- what the list helper asks ----

std::vector<CChatImageItem*> CTextAndFileMsgItemUI::GetImageElements() const {
  return TextAndFileElements<CChatImageItem>(m_pImageContainer);
}

std::vector<CChatFileItem*> CTextAndFileMsgItemUI::GetFileElements() const {
  return TextAndFileElements<CChatFileItem>(m_pFileContainer);
}

bool CTextAndFileMsgItemUI::HasAttachmentElements() const {
  return (m_pImageContainer && m_pImageContainer->GetCount() > 0) ||
         (m_pFileContainer && m_pFileContainer->GetCount() > 0);
}

CMsgContainerElementBase* CTextAndFileMsgItemUI::FindAttachmentElement(int64_t key) const {
  for (CChatFileItem* file : GetFileElements())
    if (file->GetAttachmentKey() == key) return file;
  for (CChatImageItem* picture : GetImageElements())
    if (picture->GetAttachmentKey() == key) return picture;
  return nullptr;
}

void CTextAndFileMsgItemUI::GetImageAttachmentKeys(std::vector<int32_t>& keys) const {
  if (!m_pImageContainer || !m_pImageContainer->IsVisible()) return;
  for (CChatImageItem* picture : GetImageElements())
    keys.push_back(static_cast<int32_t>(picture->GetAttachmentKey()));
}

bool CTextAndFileMsgItemUI::HasOwnAttachmentFile() const {
  CChatSessionService* service = GetChatSessionService();
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(sessionId.GetString(), messageId.GetString()) : nullptr;
  if (!message) return false;
  ns_kavo_messager::StyleRangeMap masks;
  message->GetStyleRanges(masks);
  AttachmentRangeMap ranges;
  CollectAttachmentRanges(masks, ranges);
  for (const auto& [start, range] : ranges) {
    ScopedFileObject file(sessionId.GetString(), messageId.GetString(), int64_t{start});
    const WCHAR* fileId = file ? file.Get()->GetFileIdText() : nullptr;
    if (fileId && *fileId && IsFileOwnedByMe(fileId)) return true;
  }
  return false;
}

bool CTextAndFileMsgItemUI::CanOpenContent() const {
  for (CChatImageItem* picture : GetImageElements())
    if (!picture->CanOpenContent()) return false;
  for (CChatFileItem* file : GetFileElements())
    if (!file->CanOpenContent()) return false;
  return true;
}

void CTextAndFileMsgItemUI::RefreshAttachmentPaths(FontStyleMaskMap& masks) const {
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(GetSessionId().GetString(), GetMessageId().GetString())
              : nullptr;
  if (!message) return;
  for (auto& [mask, ranges] : masks) {
    if (!IsAttachmentMask(mask)) continue;
    for (FontStyleRange& range : ranges) {
      ns_kavo_messager::IMessengerAttachment* attachment =
          message->GetAttachment(static_cast<LONGLONG>(range.rangeStart));
      const WCHAR* path = attachment ? attachment->GetLocalPath() : nullptr;
      if (path && *path) range.rangeTextB = path;
    }
  }
}

// ---- spoken text ----

DuiLib::CDuiString CTextAndFileMsgItemUI::GetText() const {
  Vrel::CStringW spoken(CTextMsgItemUI::GetText().GetData());
  if (m_pImageContainer && m_pImageContainer->GetCount() > 0) {
    spoken += u", ";
    spoken += TextAndFileCount(chat_res::kStringSpokenPictureCount, m_pImageContainer->GetCount());
  }
  if (m_pFileContainer && m_pFileContainer->GetCount() > 0) {
    spoken += u", ";
    spoken += TextAndFileCount(chat_res::kStringSpokenFileCount, m_pFileContainer->GetCount());
  }
  return DuiLib::CDuiString(spoken.GetString());
}

DuiLib::CDuiString CTextAndFileMsgItemUI::GetAccDisplayName() const { return GetText(); }

// ---- editing and input ----

bool CTextAndFileMsgItemUI::IsPointInInput(POINT pt) const {
  CTextMsgItemEditUI* editor = GetEditor();
  if (!IsEditing() || !editor || !editor->IsVisible()) return false;
  const RECT rc = editor->GetPos();
  return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

CChatInputBoxHelper* CTextAndFileMsgItemUI::GetActiveEditor() const {
  CTextMsgItemEditUI* editor = GetEditor();
  if (IsEditing() && editor && editor->IsVisible()) return editor->GetInputBoxHelper();
  return CTextMsgItemUI::GetActiveEditor();
}

void CTextAndFileMsgItemUI::SetThreadKeyboardEnabled(bool enabled) {
  CTextMsgItemUI::SetThreadKeyboardEnabled(enabled);
  if (m_pImageContainer) m_pImageContainer->SetTabStop(enabled);
  if (m_pFileContainer) m_pFileContainer->SetTabStop(enabled);
}

// ---- resending ----

bool CTextAndFileMsgItemUI::CheckResendFiles(Vrel::CStringW& fileName, int& reason) {
  if (TextAndFileHoldsElements(m_pImageContainer))
    for (CChatImageItem* picture : GetImageElements())
      if (!CheckAttachmentFile(picture, true, fileName, reason)) return false;
  if (TextAndFileHoldsElements(m_pFileContainer))
    for (CChatFileItem* file : GetFileElements())
      if (!CheckAttachmentFile(file, false, fileName, reason)) return false;
  return true;
}

bool CTextAndFileMsgItemUI::CheckAttachmentFile(CMsgContainerElementBase* element, bool picture,
                                                Vrel::CStringW& fileName, int& reason) const {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!element || !messenger) return false;
  const Vrel::CStringW path = element->GetLocalPath();
  if (path.IsEmpty()) return false;
  const auto fail = [&](int code) {
    fileName = GetFileNameOfPath(path).GetString();
    reason = code;
    return false;
  };
  struct _stat64 status {};
  if (_wstat64(path.GetString(), &status) != 0) return fail(2);
  FILE* readable = _wfopen(path.GetString(), u"rb");
  if (!readable) return fail(1);
  fclose(readable);
  const uint64_t size = static_cast<uint64_t>(status.st_size);
  if (size == 0) return fail(4);
  // The messenger's limit is in MiB (its failure tip shows it as megabytes): compared in
  // bytes, or every file above a few hundred bytes would be refused.
  const LONGLONG limitMiB = messenger->GetMaxFileSize();
  if (limitMiB >= 0 && size / kTextAndFileMiB >= static_cast<uint64_t>(limitMiB) &&
      size > static_cast<uint64_t>(limitMiB) * kTextAndFileMiB)
    return fail(5);
  if (IYLPTAppAPI* app = GetPTAppAPI()) {
    const Vrel::CStringW name = GetFileNameOfPath(path).GetString();
    const int dot = name.ReverseFind(u'.');
    const Vrel::CStringW extension = dot < 0 ? Vrel::CStringW() : name.Mid(dot);
    if (app->IsFileExtensionAllowed(extension.GetString()) == 0) return fail(3);
  }
  // A size of 4 GiB or more never equals the 32-bit size recorded with the attachment.
  if (size != element->GetFileSize()) return fail(6);
  if (picture && size > kTextAndFileLargestResentPicture) return fail(6);
  if (picture && !Skarn::IsImageFileFormatSupported(path.GetString())) return fail(3);
  return true;
}
