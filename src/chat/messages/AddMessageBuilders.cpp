// The builders of the add-message handler: each makes the item of its class, places it in
// the list and fills it from the record. The header rows share the steps of
// PlaceHeaderItem; notices and the not-loadable thread row fill themselves.

#include <algorithm>

#include "chat/ResourceIds.h"
#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/items/CodeSnippetMsgItemUI.h"
#include "chat/items/FileTransferItemUI.h"
#include "chat/items/ImageMsgItemUI.h"
#include "chat/items/IncomingCallMsgItemUI.h"
#include "chat/items/MessageItemSinks.h"
#include "chat/items/SessionGiphyMsgItemUI.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/items/VoiceMsgItemUI.h"
#include "chat/items/bot/RobotCardMarkup.h"
#include "chat/items/bot/RobotMsgItemUI.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/MessengerFileHelpers.h"
#include "chat/threads/MessageNotLoadableThreadItem.h"
#include "duilib/DialogBuilder.h"
#include "duilib/LabelUI.h"
#include "duilib/ListUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

namespace {

constexpr int64_t kAddMsgMicrosPerSecond = 1000000;
// A call record's text font, and the message type of a call the user made.
constexpr int kAddMsgCallTextFont = 2;
constexpr UINT kAddMsgCallOutgoing = 55;
// The user data of a list body drawn in the left-panel style.
constexpr WCHAR kAddMsgLeftPanelStyle[] = u"msg_list_left_panel_style";

// What a placeholder text row stands for, by the type of its message.
int AddMsgPlaceholderContentKind(UINT type) {
  switch (type) {
    case 1:
    case 5:
    case 6: return 3;
    case 2:
    case 7: return 4;
    case 10:
    case 15: return 5;
    case 13: return 12;
    case 17: return 18;
    default: return 0;
  }
}

// The display state a picture row starts in, from its record: a failed send, a file the
// server no longer holds, else the state the row found for its file.
ImageDisplayState ImageRecordState(const ChatMessageInfo& record, ImageDisplayState found) {
  if (record.state == 4) return ImageDisplayState::UploadFailed;
  if (record.contentState == CImageMsgItemUI::kContentNotAvailable)
    return ImageDisplayState::FileMissing;
  return found;
}

}  // namespace

bool CAddMessageHandler::PlaceHeaderItem(CMessageItemWithHeaderAndAvatar* item,
                                         const ChatMessageInfo& record, DuiLib::CListUI* list,
                                         bool fromTop, bool skipDateLine, bool textItem) {
  CChatSessionService* service = GetChatSessionService();
  DuiLib::CListBodyUI* body = list->GetList();
  if (body && body->GetUserData().CompareNoCase(kAddMsgLeftPanelStyle) == 0)
    item->SetLeftPanelStyle(true);
  if (!service || PlaceNewItem(record, list, item, fromTop, skipDateLine) < 0) {
    delete item;
    return false;
  }
  if (textItem && m_pSink) item->SetContextMenuSink(m_pSink->GetContextMenuSink());
  item->SetSenderJid(record.senderJid);
  item->SetSessionId(record.sessionId);
  item->SetSecondaryMessageId(record.linkedId);
  item->SetPlaceholderFlag(record.placeholderFlag);

  Vrel::CStringW name;
  int isSelf = 0;
  service->GetScreenNameByJid(record.senderJid, name, isSelf);
  if (name.IsEmpty() && !record.senderJid.IsEmpty()) {
    ns_kavo_messager::IKavoMessenger* messenger = service->GetMessenger();
    if (ns_kavo_messager::IMessengerBuddy* buddy =
            messenger ? messenger->GetBuddyWithJid(record.senderJid, 0, 0) : nullptr)
      name = GetBuddyDisplayName(buddy);
  }
  // The user's own rows are headed "Me" but show the user's own avatar: the initials come
  // from the user's name, never from the label.
  const Vrel::CStringW avatarName = name;
  if (isSelf) name = module_res::Text(chat_res::kStringSenderSelf);
  Vrel::CStringW avatar;
  service->GetAvatarPathByJid(record.senderJid, avatar);
  item->SetSenderName(name);

  if (m_showPinState) {
    item->SetPinned(record.isPinned != 0, false, false);
    item->UpdatePinArea();
  }
  item->SetTimes(record.sendTime, record.sortTime);
  // The backend's aux time of a message is when it was last edited, in µs (0: never); the
  // header keeps seconds, -1 for never.
  item->SetEditedTime(record.auxTime > 0 ? record.auxTime / kAddMsgMicrosPerSecond : -1);
  item->RefreshHeader();
  item->SetAvatar(avatar, avatarName);
  return true;
}

CMessageItemBase* CAddMessageHandler::BuildTextItem(const ChatMessageInfo& record,
                                                    DuiLib::CListUI* list, bool fromTop,
                                                    bool mergeAllowed, bool withFiles) {
  CChatSessionService* service = GetChatSessionService();
  if (!service || !list) return nullptr;
  ISessionEditInputHandler::CopyPasteDelegate* copyPaste = GetChatDataManager();
  CTextMsgItemUI* item =
      withFiles ? new CTextAndFileMsgItemUI(m_pPaintManager, m_pBuilderCallback, copyPaste)
                : new CTextMsgItemUI(m_pPaintManager, m_pBuilderCallback, copyPaste);
  if (!PlaceHeaderItem(item, record, list, fromTop, record.state == 4, true)) return nullptr;

  // The row is fed in its own order: who sent it, whether it may merge and show menus, its
  // encryption, header mode and carried value, then its state, body and look.
  const Vrel::CStringW myJid = service->GetMyJid();
  item->SetSentByMe(!myJid.IsEmpty() && record.senderJid.CompareNoCase(myJid) == 0);
  item->SetMenusEnabled(mergeAllowed);
  item->SetRowMenuSink(m_pSink ? m_pSink->GetContextMenuSink() : nullptr);
  item->SetRestrictionCode(static_cast<int>(record.placeholderFlag));
  if (record.placeholderFlag) item->SetContentKind(AddMsgPlaceholderContentKind(record.kind));
  item->SetHeaderMode(m_sendState);
  item->SetCarriedValue(static_cast<int>(record.itemOption));
  ChatMessageInfo state = record;
  item->ApplyMessageState(&state);
  // The row knows its message from here: its pin state and bubble follow the chat's pin.
  if (m_showPinState) item->UpdatePinArea();

  std::vector<Vrel::CStringW> ids;
  std::vector<MentionRangeInfo> ranges;
  CTextMsgItemUI::SplitMentions(state.mentions, ids, ranges);
  std::vector<Vrel::CStringW> mentionTexts;
  BuildMentionTexts(ids, mentionTexts);
  // A message that mentions the user hands the row the user's own mention; the text option
  // goes first for such a message and second for any other.
  const bool mentionsMe = !myJid.IsEmpty() && std::find(ids.begin(), ids.end(), myJid) != ids.end();
  Vrel::CStringW selfMention;
  if (mentionsMe) {
    Vrel::CStringW myName;
    int isSelf = 0;
    service->GetScreenNameByJid(myJid, myName, isSelf);
    selfMention = u"@" + myName;
  }
  const bool textOption = state.textOption != 0;
  item->SetSelfMention(selfMention, mentionsMe && textOption, !mentionsMe && textOption);
  item->SetBodyContent(state.messageId, state.bodyText, mentionTexts, ids, state.styleRanges,
                       state.styles, ranges, false, true);
  item->RefreshBodyStyle();
  item->RequestMessageDetails();
  return item;
}

CMessageItemBase* CAddMessageHandler::BuildImageItem(const ChatMessageInfo& record,
                                                     DuiLib::CListUI* list, bool fromTop) {
  CChatSessionService* service = GetChatSessionService();
  if (!service || !list) return nullptr;
  auto* item = new CImageMsgItemUI(m_pPaintManager, m_pBuilderCallback,
                                   m_pSink ? m_pSink->GetImageMessageItemSink() : nullptr);
  const bool skipDateLine = record.state == 4 || record.contentState == 4;
  if (!PlaceHeaderItem(item, record, list, fromTop, skipDateLine, false)) return nullptr;
  item->SetSendState(m_sendState);
  item->SetContextMenuSink(m_pSink ? m_pSink->GetContextMenuSink() : nullptr);
  // An encrypted chat's picture is resent with a thumbnail made here: its server can't.
  item->SetMessageMode(service->IsEncryptedSession(record.sessionId.GetString()) ? 1 : 0);
  item->InitFromMessage(record.messageId, record.bodyText, record.imagePath, false);
  item->SetDisplayState(ImageRecordState(record, item->GetDisplayState()));
  item->UpdateMessage();
  if (record.badgeFlag && service->IsRoomBuddy(record.sessionId)) item->ShowHeaderBadge(true);
  return item;
}

CMessageItemBase* CAddMessageHandler::BuildVoiceItem(const ChatMessageInfo& record,
                                                     DuiLib::CListUI* list, bool fromTop) {
  CChatSessionService* service = GetChatSessionService();
  if (!service || !list) return nullptr;
  auto* item = new CVoiceMsgItemUI(m_pPaintManager, m_pBuilderCallback,
                                   m_pSink ? m_pSink->GetVoiceMessageItemSink() : nullptr);
  if (!PlaceHeaderItem(item, record, list, fromTop, false, false)) return nullptr;
  item->SetMessageRecord(record);
  // The backend's length is unsigned; the row shows a wrapped one as no length at all.
  item->SetVoiceData(record.messageId, record.bodyText, static_cast<int>(record.voiceValue));
  item->UpdateFailRow();
  ns_kavo_messager::IMessengerMessage* message =
      service->GetMessage(record.sessionId, record.messageId);
  item->SetPlaying(message && message->IsFileOnDisk(0));
  item->SetBubbleMine(record.isOwn != 0);
  item->SetHeaderMode(m_sendState);
  return item;
}

CMessageItemBase* CAddMessageHandler::BuildFileItem(const ChatMessageInfo& record,
                                                    DuiLib::CListUI* list, bool fromTop) {
  CChatSessionService* service = GetChatSessionService();
  if (!service || !list) return nullptr;
  auto* item = new CFileTransferItemUI(m_pPaintManager, m_pBuilderCallback,
                                       m_pSink ? m_pSink->GetFileTransferItemSink() : nullptr);
  if (!PlaceHeaderItem(item, record, list, fromTop, record.state == 4, false)) return nullptr;
  item->SetSendState(m_sendState);
  item->SetMessage(record);
  if (record.badgeFlag && service->IsRoomBuddy(record.sessionId)) item->ShowHeaderBadge(true);
  item->UpdateView();
  return item;
}

CMessageItemBase* CAddMessageHandler::BuildGifItem(const ChatMessageInfo& record,
                                                   DuiLib::CListUI* list, bool fromTop) {
  if (!GetChatSessionService() || !list) return nullptr;
  auto* item = new CSessionGiphyMsgItemUI(m_pPaintManager, m_pBuilderCallback,
                                          m_pSink ? m_pSink->GetGiphyMessageItemSink() : nullptr);
  if (!PlaceHeaderItem(item, record, list, fromTop, record.state == 4, false)) return nullptr;
  item->SetSendState(m_sendState);
  item->UpdateMessage(record.messageId, record.gifId);
  if (record.state == 4) item->SetGifState(static_cast<int>(GifDisplayState::GifSendFailed));
  return item;
}

CMessageItemBase* CAddMessageHandler::BuildCodeSnippetItem(const ChatMessageInfo& record,
                                                           DuiLib::CListUI* list, bool fromTop) {
  if (!GetChatSessionService() || !list) return nullptr;
  auto* item = new CCodeSnippetMsgItemUI(m_pPaintManager, m_pBuilderCallback);
  const bool skipDateLine = record.state == 4 || record.contentState == 4;
  if (!PlaceHeaderItem(item, record, list, fromTop, skipDateLine, false)) return nullptr;
  item->SetSendState(m_sendState);
  item->SetMessageRecord(record);
  item->SetSnippetSink(m_pSink ? m_pSink->GetCodeSnippetMessageItemSink() : nullptr);
  item->UpdateMessage(true, 0);
  return item;
}

CMessageItemBase* CAddMessageHandler::BuildBotItem(const ChatMessageInfo& record,
                                                   DuiLib::CListUI* list, bool fromTop) {
  if (!GetChatSessionService() || !list) return nullptr;
  Vrel::CStringW text;
  int kind = kRobotBodyCard;
  if (!DecodeRobotMessageBody(record.bodyText, text, kind)) {
    // No bot document: the body shows as it came.
    return ReAddAsText(record, list, fromTop);
  }
  if (kind == kRobotBodyText) {
    ChatMessageInfo plain = record;
    plain.kind = 0;
    plain.bodyText = text;
    return ReAddAsText(plain, list, fromTop);
  }
  auto* item = new CRobotMsgItemUI(m_pPaintManager, m_pBuilderCallback);
  if (!PlaceHeaderItem(item, record, list, fromTop, false, false)) return nullptr;
  item->SetContextMenuSink(m_pSink ? m_pSink->GetContextMenuSink() : nullptr);
  if (!item->SetRobotContent(record.messageId, text)) {
    // A card that cannot be built shows as the text the message carries.
    RemoveItem(list, item);
    return ReAddAsText(record, list, fromTop);
  }
  item->SetSendState(m_sendState);
  item->SetKeyboardNavigation(false);
  item->SetTabNavigation(false);
  return item;
}

CMessageItemBase* CAddMessageHandler::BuildCallItem(const ChatMessageInfo& record,
                                                    DuiLib::CListUI* list, bool fromTop) {
  if (!GetChatSessionService() || !list) return nullptr;
  auto* item = new CIncomingCallMsgItemUI(m_pPaintManager, m_pBuilderCallback);
  if (!PlaceHeaderItem(item, record, list, fromTop, false, false)) return nullptr;
  item->SetCallType(static_cast<int>(record.kind));
  if (DuiLib::CLabelUI* text = item->GetTextLabel()) text->SetFont(kAddMsgCallTextFont);
  item->SetMessageRecord(record);
  item->SetText(record.bodyText.GetString());
  // The user's own call out is headed by the user's own name text.
  if (record.kind == kAddMsgCallOutgoing)
    item->SetSenderName(module_res::Text(chat_res::kStringSenderSelf));
  item->SetMessageId(record.messageId);
  if (m_pSink) item->SetContextMenuSink(m_pSink->GetContextMenuSink());
  item->SetSendState(m_sendState);
  item->RefreshNextItem();
  return item;
}

CMessageItemBase* CAddMessageHandler::BuildAppCardItem(const ChatMessageInfo& record,
                                                       DuiLib::CListUI* list, bool fromTop) {
  CChatSessionService* service = GetChatSessionService();
  if (!service || !list) return nullptr;
  if (service->IsAppMessageUnsupported(record.sessionId, record.messageId)) {
    // The sender's name fills the format; it is never the format itself.
    ChatMessageInfo text = record;
    text.bodyText.Format(chat_res::kFormatUnsupportedCard, SenderDisplayName(record.senderJid));
    return ReAddAsText(text, list, fromTop);
  }
  if (!m_pSink) return nullptr;
  auto* item = new CAppTemplateMsgItemUI(m_pPaintManager, m_pBuilderCallback);
  if (!PlaceHeaderItem(item, record, list, fromTop, false, false)) return nullptr;
  item->SetSendState(m_sendState);
  item->SetMessageRecord(record);
  item->SetContextMenuSink(m_pSink->GetContextMenuSink());
  item->SetTabNavigation(false);
  if (!item->UpdateCard(record.messageId, record.bodyText)) {
    // No card to draw: the message shows as the text it carries.
    RemoveItem(list, item);
    return ReAddAsText(record, list, fromTop);
  }
  return item;
}

CMessageItemBase* CAddMessageHandler::BuildNoticeItem(const ChatMessageInfo& record,
                                                      DuiLib::CListUI* list, bool fromTop) {
  if (!GetChatSessionService() || !list) return nullptr;
  // The layout's root is made by the list owner's builder callback; without one that knows
  // it, the plain notice row stands in.
  DuiLib::CDialogBuilder builder;
  DuiLib::CControlUI* root = builder.Create(DuiLib::STRINGorID(chat_res::kLayoutSystemMsgItem),
                                            u"XML", m_pBuilderCallback, m_pPaintManager);
  auto* item = dynamic_cast<CSystemMsgItemUI*>(root);
  if (!item) {
    delete root;
    item = new CSystemMsgItemUI;
  }
  item->SetSessionId(record.sessionId);
  item->SetMessageId(record.messageId);
  item->ApplyNoticeStyle(static_cast<int>(record.kind), static_cast<int>(record.noticeKind));
  item->SetTimes(record.sendTime, record.sortTime);
  item->SetText(record.bodyText);
  if (PlaceNewItem(record, list, item, fromTop, record.noticeKind == 4) < 0) {
    delete item;
    return nullptr;
  }
  return item;
}

CMessageItemBase* CAddMessageHandler::BuildNotLoadableThreadItem(const ChatMessageInfo& record,
                                                                 DuiLib::CListUI* list,
                                                                 bool fromTop) {
  if (!GetChatSessionService() || !list) return nullptr;
  auto* item = new CMessageNotLoadableThreadItem(m_pPaintManager, m_pBuilderCallback);
  // Placed by time first: the row takes its parts' state once it is in its list.
  if (PlaceNewItem(record, list, item, fromTop, false) < 0) {
    delete item;
    return nullptr;
  }
  item->SetSessionId(record.sessionId);
  item->SetSecondaryMessageId(record.linkedId);
  item->SetMessageId(record.messageId);
  item->SetDeletedLook(record.threadRootDeleted != 0);
  item->SetSendState(m_sendState);
  item->SetFullDateTimes(m_fullDateTimes);
  // Its times keep it in order among its neighbours when later messages are placed.
  item->SetTimes(record.sendTime, record.sortTime);
  if (m_pSink) item->SetContextMenuSink(m_pSink->GetContextMenuSink());
  item->RelayoutHeaderRows();
  return item;
}

void CAddMessageHandler::ApplyLinkPreviewUpdate(const ChatMessageInfo& record,
                                                DuiLib::CListUI* list) {
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(record.sessionId, record.messageId) : nullptr;
  const WCHAR* target = message ? message->GetTargetMessageId() : nullptr;
  if (IsNullOrEmpty(target)) return;
  auto* text = dynamic_cast<CTextMsgItemUI*>(FindItem(record.sessionId, target, list));
  if (!text || service->IsAppMessageUnsupported(record.sessionId, record.messageId)) return;
  text->UpdateLinkPreviews(record, message);
}
