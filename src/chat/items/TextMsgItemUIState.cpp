// The text row's state: the message type a record gives, decryption and details requests,
// merging, the unread mark, highlights and the timers.
#include "chat/items/TextMsgItemUI.h"

#include "chat/ResourceIds.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/MessageRowHelpers.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/TintRichEditRanges.h"
#include "duilib/ButtonUI.h"
#include "duilib/LabelUI.h"
#include "duilib/RichEditOle.h"
#include "emoji/IEmojiItem.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IUnsupportMessageService.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"

namespace {

// RetryDecrypt's answers: decrypted, and the message cannot be decrypted here.
constexpr int kDecryptDone = 0;
constexpr int kDecryptImpossible = 37;

// A notice other than 0 is a string resource that ApplyMessageState puts in place of the message's
// text.
struct TextRowTypeRule {
  int type;
  UINT notice;  // 0: none
};

// The type and notice of a message by who sent it, its encryption and its state.
TextRowTypeRule TextRowTypeFor(bool own, bool encrypted, UINT state) {
  // For an own message the listed states decide the type before encryption is looked at;
  // encryption then only decides whether a notice goes with it. State 9 gives type 14 either way,
  // with the decryption notice only when encrypted.
  if (own) {
    switch (state) {
      case 7: return {11, 0};
      case 8:
      case 9: return {14, encrypted ? chat_res::kStringDecryptFailed : 0u};
      case 4:
      case 12: return {text_row::kTypeSendFailed, 0};
      case 11: return {15, encrypted ? chat_res::kStringEncryptedNeedsUpdate : 0u};
      case 13: return {16, encrypted ? chat_res::kStringEncryptedNeedsUpdate : 0u};
      default: break;
    }
    // Any other state of an own message counts as sent when not encrypted. When encrypted, state 3
    // alone makes it unreadable.
    if (!encrypted) return {text_row::kTypeSent, 0};
    return state == 3 ? TextRowTypeRule{12, chat_res::kStringEncryptedUnreadable}
                      : TextRowTypeRule{13, 0};
  }
  // Without encryption the state of a received message plays no part.
  if (!encrypted) return {text_row::kTypeReceived, 0};
  switch (state) {
    case 7: return {1, 0};
    case 9: return {6, chat_res::kStringDecryptFailed};
    case 11: return {4, chat_res::kStringEncryptedNeedsUpdate};
    case 8: return {3, chat_res::kStringDecryptFailed};
    case 13: return {5, chat_res::kStringEncryptedNeedsUpdate};
    // A state not listed above is treated as unreadable, so an unknown state shows a notice
    // instead of the body.
    default: return {2, chat_res::kStringEncryptedUnreadable};
  }
}

}  // namespace

// May change the caller's record: a notice overwrites its bodyText and empties its styles. A null
// record is ignored.
void CTextMsgItemUI::ApplyMessageState(ChatMessageInfo* record) {
  if (!record) return;
  SetMessageRecord(*record);
  SetTimes(record->sendTime, GetSortTime());
  const TextRowTypeRule rule =
      TextRowTypeFor(record->isOwn != 0, GetRestrictionCode() != 0, record->state);
  SetMessageType(rule.type);
  if (rule.notice != 0) {
    record->bodyText = module_res::Text(rule.notice);
    // The spans belonged to the replaced text.
    record->styles.clear();
  }
  // This only hides the row of a failed send once the type has moved on; it does not show it.
  if (rule.type != text_row::kTypeSendFailed && m_pFailedSendRow) ShowFailedSendRow(false);
  RefreshBodyStyle();
}

// Reads the message afresh from the service and compares types, not states. An own message going
// from state 8 to 9 keeps type 14 and so reports no change. Every early return leaves changed
// false.
void CTextMsgItemUI::RefreshDisplayState(int, bool& changed) {
  changed = false;
  CChatSessionService* service = GetChatSessionService();
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  ns_kavo_messager::IMessengerMessage* message =
      service && !sessionId.IsEmpty() && !messageId.IsEmpty()
          ? service->GetMessage(sessionId.GetString(), messageId.GetString())
          : nullptr;
  if (!message) return;
  ChatMessageInfo record;
  service->FillMessageRecord(record, message);
  const TextRowTypeRule rule =
      TextRowTypeFor(record.isOwn != 0, GetRestrictionCode() != 0, record.state);
  if (rule.type == GetMessageType()) return;
  ApplyMessageState(&record);
  changed = true;
}

// TryDecrypt acts only on the types listed here. A type that is not listed counts as readable.
bool CTextMsgItemUI::IsReadable() const {
  switch (GetMessageType()) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 12:
    case 14:
    case 15:
    case 16: return false;
    default: return true;
  }
}

bool CTextMsgItemUI::IsSendFailedMessage() const {
  return GetMessageType() == text_row::kTypeSendFailed;
}

// Searches the session by the secondary id, not by the message id. The result is null when the
// messenger, the session or either id is missing, so callers must test it.
ns_kavo_messager::IMessengerMessage* CTextMsgItemUI::BackendMessage() const {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  const Vrel::CStringW sessionId = GetSessionId();
  ns_kavo_messager::IMessengerSession* session =
      messenger && !sessionId.IsEmpty() ? messenger->GetSessionById(sessionId.GetString())
                                        : nullptr;
  const Vrel::CStringW secondaryId = GetSecondaryMessageId();
  return session && !secondaryId.IsEmpty() ? session->FindMessageBySecondId(secondaryId.GetString())
                                           : nullptr;
}

void CTextMsgItemUI::TryDecrypt(bool userInitiated, bool& handled) {
  handled = false;
  if (IsReadable()) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return;
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  const int result = messenger->RetryDecrypt(sessionId.GetString(), messageId.GetString());
  // From here on handled is true whatever the result: it says that a retry was made, not that it
  // worked.
  handled = true;
  // On success the row does not update itself; it only sends the notification with the message id.
  if (result == kDecryptDone) {
    tagStringIntRecord changed;
    changed.text = messageId;
    SendHub<kNotifyMessageCountsChanged>(sessionId.GetString(), &changed);
  } else if (result == kDecryptImpossible && userInitiated) {
    // An automatic try that finds decryption impossible stays silent. One the user started sends
    // the list a record with state 3, which for an encrypted message maps to type 12 when own and
    // 2 when received, both with the unreadable notice.
    CChatSessionService* service = GetChatSessionService();
    if (!service) return;
    ChatMessageInfo record;
    record.sessionId = sessionId;
    service->FillMessageRecord(record, service->GetMessage(sessionId, messageId));
    // Set after the fill, so that the filled state cannot replace it.
    record.state = 3;
    SendHub<kNotifyListMessageChanged>(&record, 0);
  }
}

void CTextMsgItemUI::RequestMessageDetails() {
  ns_kavo_messager::IMessengerMessage* message = BackendMessage();
  if (!message || !message->IsUnsupported()) return;
  IYLPTAppAPI* app = GetPTAppAPI();
  ns_unsupport_message::IUnsupportMessageService* details =
      app ? app->GetUnsupportedMessageService() : nullptr;
  if (!details) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  // With a connection the details are requested at once, by session and server time. Without one,
  // or without a messenger, the ids go to the data manager instead.
  if (messenger && messenger->IsConnected()) {
    Vrel::CStringW serverTime;
    serverTime.Format(u"%lld", static_cast<long long>(message->GetServerTime()));
    details->RequestResolve(GetSessionId().GetString(), serverTime.GetString(), m_detailsRequestId);
  } else if (CChatDataManager* data = GetChatDataManager()) {
    data->AddIdPair(GetSecondaryMessageId(), GetSessionId());
  }
}

// An unchanged value returns early and spares the restyling; ResetMergedWithPrevious has no such
// test and restyles each time.
void CTextMsgItemUI::SetMergedWithPrevious(bool merged) {
  if (merged == IsMergedWithPrevious()) return;
  CMessageItemWithHeaderAndAvatar::SetMergedWithPrevious(merged);
  RefreshBodyStyle();
}

void CTextMsgItemUI::ResetMergedWithPrevious() {
  CMessageItemWithHeaderAndAvatar::ResetMergedWithPrevious();
  RefreshBodyStyle();
}

// Each test names something that needs the row to stand by itself, such as comments, an edit, the
// unread mark, a visible preview, reactions or a failed send.
bool CTextMsgItemUI::CanMergeWithPrevious() const {
  if (GetCommentCount() > 0 || GetCommentItemCount() > 0) return false;
  // Both 0 and -1 stand for a message that was not edited.
  if (GetEditedTime() != 0 && GetEditedTime() != -1) return false;
  if (IsMarkedUnread()) return false;
  if (GetRestrictionCode() != 0 && m_contentKind != 0) return false;
  if (m_pPreviewContainer && m_pPreviewContainer->IsVisible()) return false;
  if (HasReactionsShown(m_pReactionRow)) return false;
  if (GetMessageType() == text_row::kTypeSendFailed) return false;
  return m_menusEnabled != 0;
}

// A pending catalogue emoji counts as a reaction here; the same flag makes RefreshRendering
// rebuild the body.
bool CTextMsgItemUI::HasReactions() const {
  return CMessageItemWithHeaderAndAvatar::HasReactions() || m_catalogueEmojiPending != 0;
}

void CTextMsgItemUI::SetMarkedUnread(bool marked, int refresh, bool delayedHide) {
  if (marked == IsMarkedUnread() || !m_pLbSendername || !m_pLbMarkUnread) return;
  // A cleared mark may stay a while (the header's timer hides it); any other change ends a
  // pending hide first.
  const bool delayed = delayedHide && !marked;
  // Marking with delayedHide set still gives delayed false, so the timer stops and cannot hide the
  // new mark.
  if (!delayed) m_unreadLabelTimer.Stop();
  CMessageItemWithHeaderAndAvatar::SetMarkedUnread(marked, refresh, delayed);
  // A marked row may not stay merged, as CanMergeWithPrevious also demands. Undoing a merge
  // restyles the body even when refresh is 0.
  if (marked) SetMergedWithPrevious(false);
  if (refresh) RefreshBodyStyle();
}

void CTextMsgItemUI::RefreshRendering() {
  CMessageItemWithHeaderAndAvatar::RefreshRendering();
  // Rebuilding the text is needed only while a catalogue emoji is pending; otherwise the base
  // class does all the work.
  if (!m_catalogueEmojiPending) return;
  RefreshBodyText();
  RefreshBodyStyle();
}

bool CTextMsgItemUI::HasActiveInput() const { return m_editing != 0; }

void CTextMsgItemUI::SetThreadKeyboardEnabled(bool enabled) {
  CMessageItemWithHeaderAndAvatar::SetThreadKeyboardEnabled(enabled);
  if (m_pBtnResendMsg) m_pBtnResendMsg->SetKeyboardEnabled(enabled);
  if (m_pBtnCancelMsg) m_pBtnCancelMsg->SetKeyboardEnabled(enabled);
  if (!m_pEdit) return;
  // The edit's keyboard flag is only ever cleared here, while tab navigation through its links
  // follows the argument both ways.
  if (!enabled) m_pEdit->SetKeyboardEnabled(false);
  m_pEdit->SetURLTabKeyNavigate(enabled);
}

// Turns positions in the source text into positions in the edit, where an emoji is one object that
// takes a single character. Ranges are changed in place, and stay unchanged when the edit gives no
// OLE interface.
void CTextMsgItemUI::MapRangesToDisplay(std::vector<std::pair<int, int>>& ranges) const {
  if (!m_pEdit || !m_pInputHandler) return;
  IRichEditOle* ole = nullptr;
  LRESULT ignored = 0;
  m_pEdit->TxSendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole), &ignored);
  if (!ole) return;
  const LONG count = ole->GetObjectCount();
  for (LONG i = 0; i < count; ++i) {
    REOBJECT object{};
    object.cbStruct = sizeof(object);
    // Asking for no interfaces leaves no pointers in the record that would need a release.
    if (ole->GetObject(i, &object, REO_GETOBJ_NO_INTERFACES) != S_OK) continue;
    EmojiObjectRecord record;
    if (!m_pInputHandler->GetEmojiObject(object.dwUser, record)) continue;
    // A catalogue emoji stands for its whole code sequence, a built-in one for one unit.
    auto* item = record.type == 8 ? reinterpret_cast<IEmojiItem*>(record.value) : nullptr;
    const int shift = item ? item->GetText().GetLength() - 1 : 1;
    // An object's cp is a display position, so the ranges must already be shifted for the objects
    // before it. With a built-in emoji at 2, the source range 4 to 6 becomes 3 to 5. The strict
    // comparison keeps a range that starts on the emoji in place, so 2 to 4 becomes 2 to 3.
    for (auto& [start, end] : ranges) {
      if (end > object.cp) end -= shift;
      if (start > object.cp) start -= shift;
    }
  }
  ole->Release();
}

void CTextMsgItemUI::HighlightRanges(const std::vector<std::pair<int, int>>& ranges) {
  if (!m_pEdit) return;
  // The caller's ranges stay in source positions; only the copy is mapped.
  std::vector<std::pair<int, int>> display = ranges;
  MapRangesToDisplay(display);
  TintRichEditRanges(m_pEdit, display);
  m_bodyHighlightTimer.Start(text_row::kBodyHighlightMs, this);
}

// Timers are told apart by address, and those not known here go to the base class. Each of the two
// is stopped first, so it acts once per start.
void CTextMsgItemUI::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_highlightTimer) {
    m_highlightTimer.Stop();
    SetHighlighted(false);
    UpdatePinArea();
  } else if (timer == &m_bodyHighlightTimer) {
    m_bodyHighlightTimer.Stop();
    // Setting the text and its style again is what removes the tint that HighlightRanges put on.
    RefreshBodyText();
    RefreshBodyStyle();
  } else {
    CMessageItemWithHeaderAndAvatar::OnTimer(timer);
  }
}
