// How one message list follows its messages' send states and the transfers of their files:
// the backend's file state becomes the state a row shows, a message that finished sending or
// failed gets a new row, a transfer's progress and end reach the file, picture or attachment
// they concern, and a file the user wants saved is handed to the backend or asked about.
// Every event finds its row again by message id; a row that was rebuilt is never touched
// again, the new one goes on in its place.

#include <algorithm>
#include <map>
#include <string>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/items/ChatFileItem.h"
#include "chat/items/ChatImageItem.h"
#include "chat/items/CodeSnippetMsgItemUI.h"
#include "chat/items/FileTransferItemUI.h"
#include "chat/items/ImageMsgItemUI.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/MsgContainerElementBase.h"
#include "chat/items/SessionGiphyMsgItemUI.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/items/VoiceMsgItemUI.h"
#include "chat/messages/IAddMessageHandler.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/FileMessageActions.h"
#include "chat/services/ISessionService.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "chat/threads/MessageHoverOptionBase.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/TipXWndMgr.h"
#include "duilib/ListUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IWebFile.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "notifications/presence/AccNotify.h"

namespace {

// The message type codes of the records.
constexpr UINT kStatesTypeText = 0;
constexpr UINT kStatesTypeVoice = 2;
constexpr UINT kStatesTypeVoiceB = 7;
constexpr UINT kStatesTypeFile = 10;
constexpr UINT kStatesTypeExternalFile = 15;
constexpr UINT kStatesTypeGif = 12;
constexpr UINT kStatesTypeCodeSnippet = 13;
constexpr UINT kStatesTypeTextWithFiles = 17;

bool StatesIsImageType(UINT type) { return type == 1 || type == 5 || type == 6; }

// Send states of a record.
constexpr UINT kStatesSendPending = 1;
constexpr UINT kStatesSent = 2;
constexpr UINT kStatesSendFailed = 4;
constexpr UINT kStatesSendInterrupted = 6;

// The transfer states the rows show (the rows' own state names share these values).
constexpr int kStatesSending = 2;
constexpr int kStatesFailed = 4;
constexpr int kStatesUploadAborted = 5;
constexpr int kStatesReceiving = 9;
constexpr int kStatesReceived = 10;
constexpr int kStatesTransferFailed = 11;
constexpr int kStatesPictureFailed = 15;
constexpr int kStatesPictureShown = 16;
constexpr int kStatesNoFile = 18;

// GIF rows: sent and failed.
constexpr int kStatesGifSent = 7;
constexpr int kStatesGifFailed = 8;

// The backend's results the rows answer: the action is not allowed, and the file is gone
// from the server.
constexpr int kStatesResultNotAllowed = 18;
constexpr int kStatesResultFileGone = 5061;
// The reason a finished transfer's row shows, and the transfer error that names a file type
// the server refuses.
constexpr int kStatesEndReason = 24;
constexpr int kStatesErrorTypeRefused = 1203;

// The tips over the main window: orange for 18 (5 s), red for a refused type (3 s).
constexpr int kStatesTipOrange = 1;
constexpr int kStatesTipRed = 2;
constexpr int kStatesNotAllowedTipMs = 5000;
constexpr int kStatesTypeRefusedTipMs = 3000;

// One key per tip: every list of the session hears the same event, and the tip shows once.
constexpr WCHAR kStatesNotAllowedTipKey[] = u"list_state_not_allowed";
constexpr WCHAR kStatesTypeRefusedTipKey[] = u"list_state_type_refused";

void StatesShowTip(UINT textId, int kind, int timeoutMs, const WCHAR* key) {
  const int scale = GetMainFrameScaleFactor();
  CNewTipXWndMgr::GetInstance()->ShowTip(
      module_res::Text(textId), GetMainFrameHwnd(), scale > 0 ? static_cast<UINT>(scale) : 100,
      kind, timeoutMs, Vrel::CString(), 0, nullptr, Vrel::CString(key), false, 0, false);
}

// The attachment key of a record (the event's file).
int64_t StatesKeyOf(const ChatMessageInfo& record) { return record.viewTime; }

// The attachment of the key in a text-with-files row, as a file or a picture element.
CChatFileItem* StatesFileElement(CTextAndFileMsgItemUI* row, int64_t key) {
  CMsgContainerElementBase* element = row ? row->FindAttachmentElement(key) : nullptr;
  if (!element || element->GetKind() != CMsgContainerElementBase::kKindFile) return nullptr;
  return dynamic_cast<CChatFileItem*>(element);
}

CChatImageItem* StatesImageElement(CTextAndFileMsgItemUI* row, int64_t key) {
  CMsgContainerElementBase* element = row ? row->FindAttachmentElement(key) : nullptr;
  if (!element || element->GetKind() != CMsgContainerElementBase::kKindImage) return nullptr;
  return dynamic_cast<CChatImageItem*>(element);
}

void StatesSendSessionChanged(const Vrel::CStringW& sessionId) {
  SendHub<kNotifySessionMessagesChanged>(sessionId.GetString(), 0);
}

// The transfer error 1203 of a failed file shows the refused-type tip.
void StatesTellRefusedType(const ChatMessageInfo& record, int64_t key) {
  if (GetFileTransferError(record, record.messageId, key) == kStatesErrorTypeRefused)
    StatesShowTip(chat_res::kStringTypeNotSent, kStatesTipRed, kStatesTypeRefusedTipMs,
                  kStatesTypeRefusedTipKey);
}

}  // namespace

int CChatMessageListHelper::GetFileItemTransferState(const ChatMessageInfo& record) {
  // The guard hands the file back to the store whichever way this returns.
  const ScopedFileObject file(record.sessionId.GetString(), record.messageId.GetString(),
                              StatesKeyOf(record));
  if (!file) return kStatesNoFile;
  switch (file.Get()->GetTransferState()) {
    case 0: return record.isOwn ? kStatesFailed : 0;
    case 1: return kStatesSending;
    case 2: return kStatesFailed;
    case 3: return 6;
    case 4: return record.localState ? 3 : 0;
    case 10: return kStatesReceiving;
    case 11: return kStatesTransferFailed;
    case 12: return 13;
    case 13: return kStatesReceived;
    case 14: return 14;
    case 15: return kStatesPictureFailed;
    case 16: return kStatesPictureShown;
    case 28: return 1;
    case 29: return 8;
    default: return kStatesNoFile;
  }
}

CMessageItemBase* CChatMessageListHelper::RebuildMessageItem(DuiLib::CControlUI* list,
                                                             CMessageItemBase* item, bool mark) {
  if (!list || !item) return nullptr;
  const Vrel::CStringW messageId = item->GetMessageId();
  if (messageId.IsEmpty()) return nullptr;
  CChatSessionService* service = GetChatSessionService();
  if (!service || !m_pItemBuilder) return nullptr;
  // A list of several chats asks with the row's own session.
  const Vrel::CStringW rowSession = item->GetSessionId();
  const Vrel::CStringW sessionId =
      m_strSessionId.IsEmpty() && !rowSession.IsEmpty() ? rowSession : m_strSessionId;
  ns_kavo_messager::IMessengerMessage* message =
      service->GetMessage(sessionId.GetString(), messageId.GetString());
  if (!message) return nullptr;
  ChatMessageInfo record;
  record.sessionId = sessionId;
  service->FillMessageRecord(record, message);
  CMessageItemBase* rebuilt = m_pItemBuilder->UpdateMessage(list, record, false);
  if (rebuilt && mark) rebuilt->SetRebuildMark(true);
  return rebuilt;
}

void CChatMessageListHelper::RefreshAppCardItems() {
  CChatSessionService* service = GetChatSessionService();
  auto* list = dynamic_cast<DuiLib::CListUI*>(m_pList);
  if (!m_pItemBuilder || !service || !list || list->GetCount() == 0) return;
  // The count is read again each turn: a card added again lands at its time's place.
  for (int i = 0; i < list->GetCount(); ++i) {
    auto* card = dynamic_cast<CAppTemplateMsgItemUI*>(list->GetItemAt(i));
    if (!card) continue;
    ns_kavo_messager::IMessengerMessage* message =
        service->GetMessage(m_strSessionId.GetString(), card->GetMessageId().GetString());
    if (!message) continue;
    ChatMessageInfo record;
    service->FillMessageRecord(record, message);
    record.sessionId = m_strSessionId;
    if (m_pItemBuilder->RemoveItem(m_pList, card))
      m_pItemBuilder->AddMessage(record, m_pList, false);
  }
}

void CChatMessageListHelper::NotifyFileTransferDone(const ChatMessageInfo& record,
                                                    int64_t fileIndex, int state) {
  if (CChatUIManager* chat = GetChatUIManager())
    chat->ShowFileTransferNotice(record, record.messageId, fileIndex, state);
}

void CChatMessageListHelper::OnImageDownloadResult(const ChatMessageInfo* record, int loaded) {
  if (!record || !m_pList || !TakesSession(record->sessionId)) return;
  const int state = loaded ? kStatesPictureShown : kStatesPictureFailed;
  CMessageItemBase* item = FindMessageItem(record->messageId);
  if (auto* image = dynamic_cast<CImageMsgItemUI*>(item)) {
    image->SetDisplayState(static_cast<ImageDisplayState>(state));
    image->UpdateMessage();
  } else if (CChatImageItem* element = StatesImageElement(
                 dynamic_cast<CTextAndFileMsgItemUI*>(item), StatesKeyOf(*record))) {
    element->SetImageState(state);
    element->UpdateImageLook();
  }
}

void CChatMessageListHelper::OnMessageStateChanged(const ChatMessageInfo* event, int result) {
  if (!event || !m_pList || !TakesSession(event->sessionId)) return;
  // A copy: the notifications sent below may change what the sender's record holds.
  const ChatMessageInfo record = *event;
  if (result == kStatesResultNotAllowed)
    StatesShowTip(chat_res::kStringActionNotAllowed, kStatesTipOrange, kStatesNotAllowedTipMs,
                  kStatesNotAllowedTipKey);
  CMessageItemBase* item = FindMessageItem(record.messageId);
  if (!item) {
    // A message the list has not shown yet joins it once the messenger counts it among the
    // session's messages.
    if (SessionListsMessage(record.messageId)) m_pItemBuilder->AddMessage(record, m_pList, false);
    return;
  }
  if (item->GetMessageId().CompareNoCase(record.messageId.GetString()) == 0) {
    item->OnStateRefresh();
    if (item->IsSending() && record.state == kStatesSent) {
      item = RebuildMessageItem(m_pList, item, false);
      StatesSendSessionChanged(record.sessionId);
    } else if (IsMessageFailed(record)) {
      item = RebuildMessageItem(m_pList, item, true);
      StatesSendSessionChanged(record.sessionId);
      NotifyAccText(module_res::Text(chat_res::kStringAccSendFailed).GetString());
    }
    if (!item) return;
  }
  ApplyMessageState(item, record, result);
  auto* thread = dynamic_cast<CMessageThreadItem*>(item);
  if (thread && thread->IsLastReplyable()) thread->AttachLastReplyableOptions();
  if (CMessageHoverOptionBase* bar = GetHoverOptionBar()) bar->UpdateButtons();
}

bool CChatMessageListHelper::SessionListsMessage(const Vrel::CStringW& messageId) const {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  std::map<std::u16string, ns_kavo_messager::IdList> map;
  if (!m_pItemBuilder || !messenger || !messenger->GetSessionMessageIdMap(map) || map.empty())
    return false;
  const auto session = map.find(std::u16string(m_strSessionId.GetString()));
  if (session == map.end()) return false;
  return std::any_of(session->second.begin(), session->second.end(), [&](const auto& id) {
    return messageId.CompareNoCase(Vrel::CStringW(id).GetString()) == 0;
  });
}

void CChatMessageListHelper::ApplyMessageState(CMessageItemBase* item,
                                               const ChatMessageInfo& record, int result) {
  const UINT type = record.kind;
  const int kind = item->GetItemType();
  const bool failed = record.state == kStatesSendFailed;
  if (StatesIsImageType(type) && kind == CMessageItemBase::kItemImage) {
    auto* image = dynamic_cast<CImageMsgItemUI*>(item);
    if (!image || !image->OnFileReady(record.messageId, record.bodyText, record.imagePath, false))
      return;
    const int state = failed ? kStatesFailed : GetFileItemTransferState(record);
    // A state the picture row has no look for (nothing under way, no file object) leaves
    // the look it has.
    const auto shown = static_cast<ImageDisplayState>(state);
    if (*ImageDisplayStateName(shown)) image->SetDisplayState(shown);
    image->UpdateMessage();
    image->SetSecondaryMessageId(record.linkedId);
    if (result == kStatesResultFileGone) {
      image->SetDisplayState(ImageDisplayState::FileMissing);
      image->UpdateMessage();
    }
  } else if (type == kStatesTypeGif && kind == CMessageItemBase::kItemGif) {
    auto* gif = dynamic_cast<CSessionGiphyMsgItemUI*>(item);
    if (!gif) return;
    gif->SetGifState(failed ? kStatesGifFailed : kStatesGifSent);
    gif->SetSecondaryMessageId(record.linkedId);
  } else if ((type == kStatesTypeVoice || type == kStatesTypeVoiceB) &&
             kind == CMessageItemBase::kItemVoice) {
    auto* voice = dynamic_cast<CVoiceMsgItemUI*>(item);
    if (!voice) return;
    // Whether the clip is on this device, as the backend answers it now (the record's flag
    // is read when the record was filled, before a fetch may have landed).
    ISessionService* service = GetSessionService();
    ns_kavo_messager::IMessengerMessage* message =
        service ? service->GetMessage(record.sessionId.GetString(), record.messageId.GetString())
                : nullptr;
    // Only a change is taken: the row asks to play when its clip lands, once.
    const bool ready = record.localState != 0 || (message && message->IsFileOnDisk(0));
    if (voice->IsVoiceFileReady() != ready) voice->SetPlaying(ready);
    if (voice->GetMessageId().CompareNoCase(record.messageId.GetString()) == 0)
      voice->SetVoiceData(record.messageId, record.bodyText, static_cast<int>(record.voiceValue));
    voice->SetSecondaryMessageId(record.linkedId);
  } else if (type == kStatesTypeFile && kind == CMessageItemBase::kItemFile) {
    auto* file = dynamic_cast<CFileTransferItemUI*>(item);
    if (!file) return;
    file->SetMessage(record);
    const int state = failed                                   ? kStatesFailed
                      : record.state == kStatesSendInterrupted ? kStatesUploadAborted
                                                               : GetFileItemTransferState(record);
    file->UpdateTransferState(state, result);
    file->SetSecondaryMessageId(record.linkedId);
    if (result == kStatesResultFileGone) {
      const HWND main = GetMainFrameHwnd();
      if (IsWindow(main))
        if (CYLWndContainer* container = CYLWndContainer::GetInstance())
          container->ShowNotice12523(main);
    } else if (state == kStatesReceived || state == kStatesTransferFailed) {
      NotifyFileTransferDone(record, 0, state);
    }
  } else if (type == kStatesTypeText && kind == CMessageItemBase::kItemText) {
    item->SetSecondaryMessageId(record.linkedId);
    if (failed || record.state == kStatesSendPending)
      if (auto* text = dynamic_cast<CTextMsgItemUI*>(item)) {
        ChatMessageInfo copy = record;
        text->ApplyMessageState(&copy);
      }
  } else if (type == kStatesTypeCodeSnippet && kind == CMessageItemBase::kItemCodeSnippet) {
    auto* snippet = dynamic_cast<CCodeSnippetMsgItemUI*>(item);
    if (!snippet) return;
    snippet->SetEditedTime(record.auxTime > 0 ? record.auxTime / 1000000 : -1);
    snippet->RefreshHeader();
    snippet->UpdateMessage(false, failed ? kStatesFailed : 0);
  } else if (type == kStatesTypeTextWithFiles && kind == CMessageItemBase::kItemTextWithFiles) {
    auto* row = dynamic_cast<CTextAndFileMsgItemUI*>(item);
    if (!row) return;
    row->SetSecondaryMessageId(record.linkedId);
    if (failed || record.state == kStatesSendPending) {
      ChatMessageInfo copy = record;
      row->ApplyMessageState(&copy);
    }
    row->RefreshAttachmentsFromBackend();
    if (StatesFileElement(row, StatesKeyOf(record))) {
      const int state = GetFileItemTransferState(record);
      if (state == kStatesReceived || state == kStatesTransferFailed)
        NotifyFileTransferDone(record, StatesKeyOf(record), state);
    }
  }
}

void CChatMessageListHelper::OnFileStateChanged(const ChatMessageInfo* event) {
  if (!event || !m_pList || !TakesSession(event->sessionId)) return;
  const ChatMessageInfo record = *event;
  CMessageItemBase* item = FindMessageItem(record.messageId);
  if (!item) return;
  const bool failed =
      record.state == kStatesSendFailed || record.contentState == 4 || record.contentState == 5;
  if (!failed) {
    // A picture or file of a text landed or moved on: its row reads its attachments again.
    if (auto* row = dynamic_cast<CTextAndFileMsgItemUI*>(item))
      row->RefreshAttachmentsFromBackend();
    return;
  }
  CMessageItemBase* rebuilt = RebuildMessageItem(m_pList, item, true);
  if (!rebuilt) return;
  const UINT type = record.kind;
  const int kind = rebuilt->GetItemType();
  const Vrel::CStringW sessionId = rebuilt->GetSessionId();
  if ((type == kStatesTypeFile || type == kStatesTypeExternalFile) &&
      kind == CMessageItemBase::kItemFile) {
    StatesSendSessionChanged(sessionId);
    if (auto* file = dynamic_cast<CFileTransferItemUI*>(rebuilt)) file->SetMessage(record);
    StatesTellRefusedType(record, 0);
  } else if (StatesIsImageType(type) && kind == CMessageItemBase::kItemImage) {
    StatesSendSessionChanged(sessionId);
    if (auto* image = dynamic_cast<CImageMsgItemUI*>(rebuilt)) {
      image->SetDisplayState(ImageDisplayState::UploadFailed);
      image->UpdateMessage();
    }
    StatesTellRefusedType(record, 0);
  } else if (type == kStatesTypeCodeSnippet && kind == CMessageItemBase::kItemCodeSnippet) {
    StatesSendSessionChanged(sessionId);
    if (auto* snippet = dynamic_cast<CCodeSnippetMsgItemUI*>(rebuilt))
      snippet->UpdateMessage(false, kStatesFailed);
  } else if (type == kStatesTypeTextWithFiles && kind == CMessageItemBase::kItemTextWithFiles) {
    StatesSendSessionChanged(sessionId);
    auto* row = dynamic_cast<CTextAndFileMsgItemUI*>(rebuilt);
    if (CChatFileItem* file = StatesFileElement(row, StatesKeyOf(record))) {
      file->UpdateFromMessage();
    } else if (CChatImageItem* image = StatesImageElement(row, StatesKeyOf(record))) {
      image->SetImageState(kStatesFailed);
      image->UpdateImageLook();
    }
    StatesTellRefusedType(record, StatesKeyOf(record));
  }
}

void CChatMessageListHelper::OnTransferProgress(const ChatMessageInfo* record,
                                                const tagMsgStateRecord* progress) {
  if (!record || !progress || !m_pList || !TakesSession(record->sessionId)) return;
  if (CMessageItemBase* item = FindMessageItem(record->messageId))
    UpdateTransferProgress(item, *record, *progress);
}

void CChatMessageListHelper::UpdateTransferProgress(CMessageItemBase* item,
                                                    const ChatMessageInfo& record,
                                                    const tagMsgStateRecord& progress) {
  const bool own = record.isOwn != 0;
  // The backend's percent is outside input: a row never shows more than all or less than
  // nothing.
  const int percent = std::clamp(progress.valueA, 0, 100);
  switch (item->GetItemType()) {
    case CMessageItemBase::kItemFile: {
      auto* file = dynamic_cast<CFileTransferItemUI*>(item);
      if (!file || file->IsOwnUpload()) return;
      file->SetProgress(percent);
      file->SetTransferFigures(progress.valueX, progress.valueB, progress.valueC);
      file->UpdateTransferState(own ? kStatesSending : kStatesReceiving, 0);
      file->RefreshProgress();
      return;
    }
    case CMessageItemBase::kItemImage: {
      auto* image = dynamic_cast<CImageMsgItemUI*>(item);
      if (!image) return;
      image->SetProgress(percent);
      image->SetDisplayState(
          static_cast<ImageDisplayState>(own ? kStatesSending : kStatesReceiving));
      image->UpdateMessage();
      return;
    }
    case CMessageItemBase::kItemTextWithFiles: {
      auto* row = dynamic_cast<CTextAndFileMsgItemUI*>(item);
      const auto key = static_cast<int64_t>(
          (static_cast<uint64_t>(static_cast<uint32_t>(progress.valueE)) << 32) |
          static_cast<uint32_t>(progress.valueD));
      // An own attachment the server already holds is on its way down, not up.
      bool sending = own;
      if (sending) {
        ISessionService* service = GetSessionService();
        ns_kavo_messager::IMessengerMessage* message =
            service ? service->GetMessage(row ? row->GetSessionId().GetString() : u"",
                                          row ? row->GetMessageId().GetString() : u"")
                    : nullptr;
        if (message) sending = !message->IsAttachmentUploaded(key);
      }
      const int state = sending ? kStatesSending : kStatesReceiving;
      if (CChatFileItem* file = StatesFileElement(row, key)) {
        file->SetProgress(percent);
        file->SetTransferFigures(progress.valueX, progress.valueB, progress.valueC);
        file->SetTransferState(state, 0);
        file->RefreshProgress();
      } else if (CChatImageItem* image = StatesImageElement(row, key)) {
        image->SetProgress(percent);
        image->SetImageState(state);
        image->UpdateImageLook();
      }
      return;
    }
    default: return;
  }
}

void CChatMessageListHelper::OnTransferFinished(const ChatMessageInfo* event, bool failed) {
  if (!event || !m_pList || !TakesSession(event->sessionId)) return;
  const ChatMessageInfo record = *event;
  CMessageItemBase* item = FindMessageItem(record.messageId);
  if (!item) return;
  const UINT type = record.kind;
  const int kind = item->GetItemType();
  const int64_t key = StatesKeyOf(record);
  if (type == kStatesTypeFile && kind == CMessageItemBase::kItemFile) {
    if (failed) {
      item = RebuildMessageItem(m_pList, item, true);
      if (!item) return;
      StatesSendSessionChanged(item->GetSessionId());
    }
    auto* file = dynamic_cast<CFileTransferItemUI*>(item);
    if (!file) return;
    file->UpdateTransferState(failed ? kStatesFailed : kStatesTransferFailed, kStatesEndReason);
    if (!failed) NotifyFileTransferDone(record, 0, kStatesTransferFailed);
  } else if (StatesIsImageType(type) && kind == CMessageItemBase::kItemImage) {
    if (failed) {
      item = RebuildMessageItem(m_pList, item, true);
      if (!item) return;
    }
    auto* image = dynamic_cast<CImageMsgItemUI*>(item);
    if (!image) return;
    image->SetDisplayState(
        static_cast<ImageDisplayState>(failed ? kStatesFailed : kStatesTransferFailed));
    image->UpdateMessage();
    if (failed) StatesSendSessionChanged(item->GetSessionId());
  } else if (type == kStatesTypeCodeSnippet && kind == CMessageItemBase::kItemCodeSnippet) {
    if (failed) {
      item = RebuildMessageItem(m_pList, item, true);
      if (!item) return;
    }
    if (auto* snippet = dynamic_cast<CCodeSnippetMsgItemUI*>(item))
      snippet->UpdateMessage(false, failed ? kStatesFailed : kStatesTransferFailed);
    if (failed) StatesSendSessionChanged(item->GetSessionId());
    return;
  } else if (type == kStatesTypeTextWithFiles && kind == CMessageItemBase::kItemTextWithFiles) {
    if (failed) {
      item = RebuildMessageItem(m_pList, item, true);
      if (!item) return;
      StatesSendSessionChanged(item->GetSessionId());
    }
    auto* row = dynamic_cast<CTextAndFileMsgItemUI*>(item);
    const int state = failed ? kStatesFailed : kStatesTransferFailed;
    if (CChatFileItem* file = StatesFileElement(row, key)) {
      file->SetTransferState(state, kStatesEndReason);
      if (!failed) NotifyFileTransferDone(record, key, kStatesTransferFailed);
    } else if (CChatImageItem* image = StatesImageElement(row, key)) {
      image->SetImageState(state);
      image->UpdateImageLook();
    }
  } else {
    return;
  }
  item->SetSecondaryMessageId(record.linkedId);
}
