// Sending what the compose box holds: the text cut at its embedded objects into messages in
// the order they stand, each text message with its mentions, styles and emoji, the routes of
// bot sessions and of apps' slash commands, and the compose box emptied once sending began.
// Pictures pasted into the text go out between the text around them, and attachments go as
// messages of their own after the text unless the messenger carries them inside it.

#include <string_view>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/FontStyleRanges.h"
#include "chat/input/InputItemBase.h"
#include "chat/input/RichEditObjects.h"
#include "chat/input/RichTextMarking.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/items/MessageItemBase.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/ContainerUI.h"
#include "duilib/RichEditOle.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiHelper.h"
#include "emoji/IEmojiItem.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerGroup.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "vadorar/Time.h"
#include "win32/WinDataObject.h"
#include "win32/WinGdi.h"

namespace {

constexpr int32_t kSendMentionOfAll = 2;
constexpr int kSendMentionAllConfirmMembers = 1000;
constexpr UINT kSendLocalNoticeType = 3;
constexpr UINT kSendEncryptedTipDelayMs = 200;
constexpr UINT kSendEmojiBuiltin = 2;
constexpr UINT kSendObjectOwnText = 8;
constexpr int kSendMixedInText = 1;
constexpr int kSendCommandModeApps = 0;
constexpr int kSendCommandModeAll = 2;
constexpr WCHAR kSendSlash = u'/';
constexpr WCHAR kSendAtAllSuffix[] = u".atall";

Vrel::CStringW SendTrimmed(const Vrel::CStringW& text) {
  Vrel::CStringW trimmed = text;
  trimmed.Trim();
  return trimmed;
}

// The rich edit's objects; null when its text services give none. The caller releases it.
IRichEditOle* SendEditOle(DuiLib::CRichEditUI* edit) {
  LRESULT result = 0;
  IRichEditOle* ole = nullptr;
  if (!edit ||
      edit->TxSendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole), &result) != S_OK)
    return nullptr;
  return ole;
}

// The object numbered index with its object interface, which the caller releases
// (SendReleaseObject); false when it cannot be read.
bool SendReadObject(IRichEditOle* ole, LONG index, REOBJECT& object) {
  object = REOBJECT{};
  object.cbStruct = sizeof(REOBJECT);
  return ole->GetObject(index, &object, REO_GETOBJ_POLEOBJ) == S_OK;
}

void SendReleaseObject(REOBJECT& object) {
  if (object.poleobj) object.poleobj->Release();
  object.poleobj = nullptr;
}

CEmojiHelper* SendEmojiHelper() {
  CChatUIManager* manager = GetChatUIManager();
  return manager ? manager->GetEmojiHelper() : nullptr;
}

}  // namespace

// ---- the compose content ----

void CChatMsgPanel::SendComposeContent(int& result, int checkMentions) {
  if (!m_pInput || !m_pFilesContainer) return;
  const Vrel::CStringW text(m_pInput->GetText().GetData());
  const int attachments = m_pFilesContainer->GetCount();
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = service ? service->GetMessenger() : nullptr;
  if ((text.IsEmpty() && attachments == 0) || !m_pInputHandler || !service || !messenger) return;

  if (!service->IsConnected()) {
    AddNotConnectedNotice();
    return;
  }
  if (checkMentions && CheckMentionAllConfirm()) return;
  if (!m_inputBoxHelper.CheckAttachmentsBeforeSend()) {
    result = 0;
    return;
  }
  m_bAttachmentsCarried = false;
  if (text.IsEmpty() && m_pFilesContainer->GetCount() == 1) {
    if (!SendAttachmentItem(m_pFilesContainer->GetItemAt(0))) return;
  } else if (!SendComposeSegments(text, m_pFilesContainer->GetCount() > 0)) {
    return;
  }
  if (!SendSeparateAttachments(text)) return;
  ClearComposeBox();
}

// A picture pasted into the container goes as it is; another attachment goes as a picture
// when it is one, else as a file. False only for an item without a path, which stops the
// whole send with the compose box as it stands.
bool CChatMsgPanel::SendAttachmentItem(DuiLib::CControlUI* control) {
  auto* item = dynamic_cast<CInputItemBase*>(control);
  if (!item) return true;
  const Vrel::CStringW path = item->GetLocalPath();
  if (path.IsEmpty()) return false;
  const Vrel::CStringW noThread;
  if (item->GetKind() == kInputItemInlinePicture) {
    SendPastedImageFile(path, noThread);
    return true;
  }
  int reason = 0;
  if (!SendAttachmentAsImage(path, reason, noThread, item->GetFlagA() != 0))
    CheckAndSendFile(path, noThread);
  return true;
}

// Attachments a text message carried are sent; the others go as messages of their own after
// the text, also in the mixed mode when no text message took them (a box of pictures only, or
// a text message that failed): nothing attached is dropped unsent.
bool CChatMsgPanel::SendSeparateAttachments(const Vrel::CStringW& text) {
  if (m_bAttachmentsCarried || !GetSessionService()) return true;
  const int attachments = m_pFilesContainer ? m_pFilesContainer->GetCount() : 0;
  if (!((!text.IsEmpty() && attachments >= 1) || (text.IsEmpty() && attachments >= 2))) return true;
  ScheduleEncryptedSendTip();
  // The items are read first: a send may change the container while it runs.
  std::vector<DuiLib::CControlUI*> items;
  for (int i = 0; i < attachments; ++i) items.push_back(m_pFilesContainer->GetItemAt(i));
  for (DuiLib::CControlUI* item : items)
    if (!SendAttachmentItem(item)) return false;
  return true;
}

// The text goes out in the order it stands: an emoji never closes a segment, a pasted
// picture always does (text, picture, text). After each segment the mentions and styles
// behind it move back by the positions it took, so the next segment's ranges start at 0.
bool CChatMsgPanel::SendComposeSegments(const Vrel::CStringW& text, bool hasAttachments) {
  const int withAttachments = hasAttachments ? 1 : 0;
  ComposeRanges ranges = ReadComposeRanges();
  m_inputBoxHelper.SyncSendStyles(ranges.styles);
  // A box whose objects cannot be read sends its text whole, as one without objects. Without
  // text, attachments that go as messages of their own need no text message.
  auto sendWhole = [&] {
    if (SendTrimmed(text).IsEmpty() && !hasAttachments) return false;
    SendTextSegment(text, {}, withAttachments, ranges);
    return true;
  };
  IRichEditOle* ole = SendEditOle(m_pInput);
  const LONG count = ole ? ole->GetObjectCount() : 0;
  if (count <= 0) {
    if (ole) ole->Release();
    return sendWhole();
  }
  CEmojiHelper* emoji = SendEmojiHelper();
  const int length = text.GetLength();
  int start = 0;
  int segmentStart = 0;
  int consumed = 0;
  Vrel::CStringW pending;
  bool endsWithEmoji = false;
  std::vector<UINT> emojiIds;
  bool handled = false;
  auto shiftRanges = [&](int positions, int at) {
    CChatInputBoxHelper::ShiftMentionRanges(ranges.mentions, positions, at);
    CChatInputBoxHelper::ShiftFontStyleRanges(ranges.styles, positions, at);
  };
  auto sendSegment = [&](int end) {
    SendTextSegment(pending, emojiIds, withAttachments, ranges);
    const int positions = end - segmentStart;
    consumed += positions;
    shiftRanges(positions, end - consumed);
    emojiIds.clear();
    pending.Empty();
    endsWithEmoji = false;
  };
  for (LONG i = 0; i < count; ++i) {
    REOBJECT object;
    if (!SendReadObject(ole, i, object)) continue;
    EmojiObjectRecord record;
    const int cp = static_cast<int>(object.cp);
    const bool known = GetInputObjectAt(object.dwUser, record);
    HBITMAP picture = known ? nullptr : GetRichEditObjectBitmap(object.poleobj);
    if (cp >= start && cp <= length) {
      handled = true;
      if (!known) {
        // Emoji text still pending goes before the picture too, so nothing changes places.
        if ((cp > 0 && start < cp) || !pending.IsEmpty()) {
          pending += text.Mid(start, cp - start);
          sendSegment(cp);
        }
      } else {
        pending += text.Mid(start, cp - start);
        if (record.type == kSendEmojiBuiltin && emoji) {
          Vrel::CStringW emojiText;
          if (emoji->GetBuiltinEmojiText(static_cast<int>(record.value), emojiText) &&
              !emojiText.IsEmpty()) {
            record.start = pending.GetLength();
            record.end = record.start + emojiText.GetLength();
            m_pInputHandler->UpdateEmojiObject(record);
            emojiIds.push_back(record.objectId);
            pending += emojiText;
          }
        } else if (record.type == kSendObjectOwnText && record.value) {
          pending += reinterpret_cast<IEmojiItem*>(record.value)->GetText();
        }
        endsWithEmoji = true;
      }
      start = cp + 1;
    }
    if (picture) {
      // The picture's own position goes with it.
      SendPastedBitmap(picture, Vrel::CStringW(), Vrel::CStringW());
      DeleteObject(picture);
      consumed += 1;
      segmentStart = cp + 1;
      shiftRanges(1, cp + 1 - consumed);
    }
    SendReleaseObject(object);
  }
  ole->Release();
  // No object lay in the text: it goes whole rather than being cleared unsent.
  if (!handled) return sendWhole();
  if (!endsWithEmoji && start > 0 && start < length) {
    pending = text.Mid(start);
    sendSegment(length);
  } else if (endsWithEmoji && start <= length) {
    pending += text.Mid(start);
    sendSegment(length);
  }
  return true;
}

void CChatMsgPanel::ClearComposeBox() {
  m_inputBoxHelper.ClearAttachments();
  if (m_pInput) {
    m_pInput->SetText(u"");
    m_pInput->SetFocus();
  }
  if (m_pInputHandler) {
    m_pInputHandler->ClearMentions();
    m_pInputHandler->ClearStyleRanges();
    m_pInputHandler->ResetObjects();
  }
  m_inputBoxHelper.StopTypingNotice();
}

void CChatMsgPanel::AddNotConnectedNotice() {
  ChatMessageInfo notice;
  notice.sessionId = m_strSessionId;
  notice.isSpecialKind = 1;
  notice.bodyText = module_res::Text(chat_res::kStringSendNotConnected);
  notice.noticeKind = kSendLocalNoticeType;
  notice.sendTime = Vrel::Time::ToTimeT(Vrel::Time::MM_Now());
  AddMessageToList(notice);
  ScrollToLatestMessage();
  SendHub<kNotifyPanelMessageAdded>(m_strSessionId.GetString(), 0);
}

// ---- one text message ----

CChatMsgPanel::ComposeRanges CChatMsgPanel::ReadComposeRanges() {
  ComposeRanges ranges;
  if (m_pInputHandler) {
    m_pInputHandler->GetMentions(ranges.mentions);
    m_pInputHandler->GetStyleRanges(ranges.styles);
  }
  return ranges;
}

bool CChatMsgPanel::AttachmentsTravelInText() {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = service ? service->GetMessenger() : nullptr;
  return messenger && messenger->GetMixedMessageMode() == kSendMixedInText &&
         !service->IsEncryptedSession(m_strSessionId);
}

ChatMessageInfo CChatMsgPanel::MakeOutgoingTextRecord(ISessionService& service,
                                                      const Vrel::CStringW& text,
                                                      bool encrypted) const {
  ChatMessageInfo record;
  record.sessionId = m_strSessionId;
  record.bodyText = text;
  record.sendTime = Vrel::Time::ToTimeT(Vrel::Time::MM_Now());
  record.linkedId = m_strSessionId;
  record.senderJid = service.GetMyJid();
  // The row takes the user's own look from this at once, not when the backend's copy arrives.
  record.isOwn = 1;
  record.isEncrypted = encrypted ? 1 : 0;
  record.isLocalRecord = 1;
  return record;
}

void CChatMsgPanel::SendTextMessage(const Vrel::CStringW& text, const std::vector<UINT>& emojiIds,
                                    int hasAttachments) {
  SendTextSegment(text, emojiIds, hasAttachments, ReadComposeRanges());
}

// The attachments ride with the first text message that goes while the messenger carries
// them inside one; a text of white space only goes just to carry them.
void CChatMsgPanel::SendTextSegment(const Vrel::CStringW& text, const std::vector<UINT>& emojiIds,
                                    int hasAttachments, const ComposeRanges& ranges) {
  if (!m_pMsgList || !m_pInput) return;
  const bool carries = hasAttachments && !m_bAttachmentsCarried && AttachmentsTravelInText();
  if (SendTrimmed(text).IsEmpty() && !carries) return;
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = service ? service->GetMessenger() : nullptr;
  if (!service || !messenger) return;
  if (SendAsSlashCommand(*service, text)) {
    ClearInputAfterCommand();
    return;
  }

  if (!SendEmojiHelper()) return;
  if (!service->IsConnected()) {
    ReleaseContentCheck();
    AddNotConnectedNotice();
    return;
  }

  Vrel::CStringW t = text;
  t.Replace(u"\v", u"\r");
  const bool encrypted = service->IsEncryptedSession(m_strSessionId);
  ChatMessageInfo record = MakeOutgoingTextRecord(*service, t, encrypted);
  m_inputBoxHelper.CollectEmojiObjects(emojiIds, record.styles, t);
  BuildOutgoingRanges(record, t, ranges, carries);
  if (service->SendMessage(m_strSessionId, t, record.messageId, record.linkedId, record.mentions,
                           record.styleRanges, record.styles, encrypted ? 1 : 0, 0,
                           static_cast<int>(record.kind), Vrel::CStringW()))
    ShowSentTextMessage(record, t, carries);
  ReleaseContentCheck();
}

bool CChatMsgPanel::SendAsSlashCommand(ISessionService& service, const Vrel::CStringW& text) {
  Vrel::CStringW word;
  const bool isCommand = ParseSlashCommand(word);
  if (service.IsBotSession(m_strSessionId)) {
    const Vrel::CStringW trimmed = SendTrimmed(text);
    Vrel::CStringW command = trimmed;
    if (!isCommand) {
      service.GetBotCommand(command, m_strSessionId);
      if (!command.IsEmpty()) command += u" " + trimmed;
    }
    Vrel::CStringW answer;
    service.SendSlashCommand(m_strSessionId, command, answer, m_strSessionId);
    return false;
  }
  const bool toApps =
      isCommand ? m_nCommandMode == kSendCommandModeApps || m_nCommandMode == kSendCommandModeAll
                : m_nCommandMode == kSendCommandModeAll;
  if (!toApps || IsSelfSession()) return false;
  const Vrel::CStringW appId = FindCommandAppId(word);
  const Vrel::CStringW command = SendTrimmed(text);
  Vrel::CStringW answer;
  if (service.SendSlashCommand(m_strSessionId, command, answer, appId)) {
    ns_kavo_messager::tagStringTriple sent;
    sent.first = appId.Str();
    sent.second = command.Str();
    service.GetMessenger()->NotifyCommandSent(sent);
  }
  return true;
}

void CChatMsgPanel::ClearInputAfterCommand() {
  m_pInput->SetText(u"");
  m_pInput->SetFocus();
}

void CChatMsgPanel::BuildOutgoingRanges(ChatMessageInfo& record, const Vrel::CStringW& text,
                                        const ComposeRanges& ranges, bool carries) {
  // The segment's own copies: the mentions of the text after it stay for the next segment.
  std::vector<MentionRangeInfo> mentions = ranges.mentions;
  CChatInputBoxHelper::DropMentionsOutsideText(text, mentions);
  ShiftRangesForEmoji(record.styles, mentions, text, 1);
  FontStyleRangeMap styles = ranges.styles;
  ClampFontStyleRanges(text, styles);
  ShiftStyleRangesForEmoji(record.styles, styles, text, 1);
  ExcludeRangesFromStyleMap(styles, mentions);
  BuildFontStyleRanges(styles, record.styleRanges, 1);
  if (carries) m_inputBoxHelper.AddAttachmentsToMessage(record);
  ClearFontStyleRangeMarks(record.styleRanges);
  record.mentions = ToMentionItems(mentions);
}

void CChatMsgPanel::ShowSentTextMessage(ChatMessageInfo& record, const Vrel::CStringW& text,
                                        bool carries) {
  if (carries) m_bAttachmentsCarried = true;
  if (!m_strContentCheckId.IsEmpty())
    if (CChatSessionService* checks = GetChatSessionService())
      checks->SubmitPendingRequest(m_strContentCheckId, record.linkedId);
  for (MentionItem& mention : record.mentions)
    if (mention.type == kSendMentionOfAll && m_strSessionId.CompareNoCase(mention.jid.c_str()) == 0)
      mention.jid += kSendAtAllSuffix;
  record.isBirthdayGreeting = CEmojiHelper::IsHappyBirthdayText(text);
  record.sentByPanel = 1;
  AddMessageToList(record);
  ScrollToLatestMessage();
  SendHub<kNotifyPanelMessageAdded>(m_strSessionId.GetString(), 0);
  if (record.isBirthdayGreeting)
    if (CChatMsgController* host = GetMsgController()) host->PlayEffect(record.isBirthdayGreeting);
}

void CChatMsgPanel::ReleaseContentCheck() {
  if (m_strContentCheckId.IsEmpty()) return;
  if (CChatSessionService* checks = GetChatSessionService())
    checks->RemovePendingRequest(m_strContentCheckId);
  m_strContentCheckId.Empty();
}

// ---- the helpers of the send ----

Vrel::CStringW CChatMsgPanel::FindCommandAppId(const Vrel::CStringW& command) {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = service ? service->GetMessenger() : nullptr;
  if (!messenger || command.IsEmpty()) return Vrel::CStringW();
  std::vector<ns_kavo_messager::IMessengerBuddy*> apps;
  messenger->GetCommandBuddies(m_strSessionId, apps);
  for (ns_kavo_messager::IMessengerBuddy* app : apps) {
    const WCHAR* word = app ? app->GetCommandPrefix() : nullptr;
    if (word && command.CompareNoCase(word) == 0) return Vrel::CStringW(app->GetJid());
  }
  return Vrel::CStringW();
}

// The tip itself is shown when the timer fires.
void CChatMsgPanel::ScheduleEncryptedSendTip() {
  CChatDataManager* data = GetChatDataManager();
  if (!data || !data->ShouldShowMixedMessageNotice()) return;
  m_timerEncryptedSendTip.Start(kSendEncryptedTipDelayMs, this, false);
}

// Answers true only once the confirmation is on screen: a send that stopped for a dialog
// that never showed would be lost without a word.
bool CChatMsgPanel::CheckMentionAllConfirm() {
  ISessionService* service = GetSessionService();
  if (!service || !m_pInputHandler) return false;
  std::vector<MentionRangeInfo> mentions;
  m_pInputHandler->GetMentions(mentions);
  for (const MentionRangeInfo& mention : mentions) {
    if (mention.kind != kSendMentionOfAll) continue;
    ns_kavo_messager::IMessengerGroup* group = service->GetGroupById(m_strSessionId);
    const int members = group ? group->GetMemberCount() : 0;
    if (members < kSendMentionAllConfirmMembers) continue;
    CChatDataManager* data = GetChatDataManager();
    if (!data) return false;
    data->SetPendingMentionAll(m_strSessionId, Vrel::CStringW());
    if (CYLWndContainer::GetInstance()->ShowMentionAllConfirm(members)) return true;
    data->SetPendingMentionAll(Vrel::CStringW(), Vrel::CStringW());
    return false;
  }
  return false;
}

void CChatMsgPanel::ScrollToLatestMessage() {
  CloseMessageContext();
  if (!m_pMsgList || !Handler()) return;
  const int index = Handler()->GetLastSentItemIndex(m_pMsgList);
  if (index < 0 || index >= m_pMsgList->GetCount()) return;
  auto* item = dynamic_cast<CMessageItemBase*>(m_pMsgList->GetItemAt(index));
  if (!item) return;
  bool thresholdSet = false;
  if (IsAtBottom()) {
    DuiLib::CControlUI* next =
        index + 1 < m_pMsgList->GetCount() ? m_pMsgList->GetItemAt(index + 1) : nullptr;
    const int distance =
        next ? static_cast<int>(m_pMsgList->GetPos().bottom - next->GetPos().top) : 0;
    if (distance > 0) {
      item->EnsureVisibleAfterLayout(distance);
      thresholdSet = true;
    }
  }
  if (!thresholdSet) item->SetEnsureVisibleAfterLayout(true);
  m_bScrollAfterSendPending = 1;
  m_pMsgList->NeedUpdate();
}

void CChatMsgPanel::RunScrollAfterSend(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->pSender != m_pMsgList || msg->sType != u"listupdated") return;
  if (!m_bScrollAfterSendPending) return;
  m_bScrollAfterSendPending = 0;
  // The list goes to its newest row, which brings the sent one into view with it: a row
  // not placed yet must not take the list back to itself in the layout that follows.
  const int index = Handler() ? Handler()->GetLastSentItemIndex(m_pMsgList) : -1;
  if (auto* sent = dynamic_cast<CMessageItemBase*>(m_pMsgList->GetItemAt(index)))
    sent->SetEnsureVisibleAfterLayout(false);
  ScrollToLatest();
}

bool CChatMsgPanel::IsKnownSlashCommand(const Vrel::CStringW& command) {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = service ? service->GetMessenger() : nullptr;
  if (!messenger) return false;
  Vrel::CStringW lowered = command;
  lowered.MakeLower();
  if (service->IsBotSession(m_strSessionId)) {
    ns_kavo_messager::IMessengerBuddy* bot = messenger->GetBuddyWithJid(m_strSessionId, 0, 0);
    const WCHAR* word = bot ? bot->GetCommandPrefix() : nullptr;
    if (!word || !*word) return false;
    return lowered.IsEmpty() || lowered.CompareNoCase(word) == 0;
  }
  std::vector<ns_kavo_messager::IMessengerBuddy*> apps;
  messenger->GetCommandBuddies(m_strSessionId, apps);
  for (ns_kavo_messager::IMessengerBuddy* app : apps) {
    const WCHAR* word = app ? app->GetCommandPrefix() : nullptr;
    if (!word || !*word) continue;
    if (lowered.IsEmpty() || lowered.CompareNoCase(word) == 0) return true;
  }
  return false;
}

bool CChatMsgPanel::ParseSlashCommand(Vrel::CStringW& command) {
  if (!m_pInputHandler || !m_pInput) return false;
  const Vrel::CStringW text(m_pInput->GetText().GetData());
  if (text.IsEmpty() || text[0] != kSendSlash) return false;
  const int blank = text.Find(u' ');
  if (blank == 1) return false;
  command = blank < 0 ? text : text.Left(blank);
  return IsKnownSlashCommand(command);
}

bool CChatMsgPanel::GetInputObjectAt(UINT objectId, EmojiObjectRecord& record) {
  record = EmojiObjectRecord();
  if (m_pInputHandler && m_pInputHandler->GetEmojiObject(objectId, record)) return true;
  record = EmojiObjectRecord();
  return false;
}

// The new-chat page's recipient box comes with the new-chat page's own views; until then
// there is nothing to confirm, and a compose tool is allowed wherever the page is a chat.
void CChatMsgPanel::ConfirmNewChatRecipients() {}

bool CChatMsgPanel::CheckNewChatRecipient() {
  if (!GetMsgController()) return false;
  return !IsNewChatMode();
}
