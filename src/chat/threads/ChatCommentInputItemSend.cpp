// Sending a reply: the permission and the content check on Return, the edit's content cut at
// its embedded objects into text replies and pictures in the order they stand, then the
// attachments, and the thread told once anything went out.

#include <algorithm>

#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/input/FontStyleRanges.h"
#include "chat/input/InputItemBase.h"
#include "chat/input/RichEditObjects.h"
#include "chat/input/RichTextMarking.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/ChatCommentInputItem.h"
#include "chat/threads/MessageThreadItem.h"
#include "chat/threads/MsgCheckInfo.h"
#include "duilib/RichEditOle.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiHelper.h"
#include "emoji/IEmojiItem.h"
#include "host/IKavoMessenger.h"
#include "host/IThreadDataService.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "vadorar/Time.h"
#include "win32/WinDataObject.h"
#include "win32/WinGdi.h"

namespace {

constexpr UINT kReplyEmojiBuiltin = 2;
constexpr UINT kReplyEmojiCatalogue = 8;
constexpr int32_t kReplyMentionOfAll = 2;
constexpr int kReplyMixedInText = 1;
// The content check's dialog hands its answer back under this origin (a reply box).
constexpr int kReplyCheckOrigin = 2;
constexpr WCHAR kReplyAtAllSuffix[] = u".atall";

// One embedded object of the edit, read in text order.
struct ReplyObject {
  LONG cp = 0;
  DWORD user = 0;
  HBITMAP bitmap = nullptr;  // owned by the reader until sent
};

// The objects in the order the edit holds them; with bitmaps only when asked (the check text
// needs none).
std::vector<ReplyObject> ReplyObjects(DuiLib::CRichEditUI* edit, bool bitmaps) {
  std::vector<ReplyObject> objects;
  IRichEditOle* ole = nullptr;
  LRESULT answer = 0;
  if (!edit ||
      edit->TxSendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole), &answer) != S_OK ||
      !ole)
    return objects;
  const LONG count = ole->GetObjectCount();
  objects.reserve(static_cast<size_t>(std::max<LONG>(count, 0)));
  for (LONG i = 0; i < count; ++i) {
    REOBJECT object = {};
    object.cbStruct = sizeof(object);
    if (ole->GetObject(i, &object, bitmaps ? REO_GETOBJ_POLEOBJ : REO_GETOBJ_NO_INTERFACES) != S_OK)
      continue;
    ReplyObject read{object.cp, object.dwUser, nullptr};
    if (object.poleobj) {
      read.bitmap = GetRichEditObjectBitmap(object.poleobj);
      object.poleobj->Release();
    }
    objects.push_back(read);
  }
  ole->Release();
  return objects;
}

CEmojiHelper* ReplyEmojiHelper() {
  CChatUIManager* chat = GetChatUIManager();
  return chat ? chat->GetEmojiHelper() : nullptr;
}

// The text an emoji object stands for; empty for an object the handler does not know.
Vrel::CStringW ReplyEmojiText(const EmojiObjectRecord& record, CEmojiHelper* emoji) {
  Vrel::CStringW text;
  if (record.type == kReplyEmojiBuiltin && emoji)
    emoji->GetBuiltinEmojiText(static_cast<int>(record.value), text);
  else if (record.type == kReplyEmojiCatalogue && record.value)
    text = reinterpret_cast<IEmojiItem*>(record.value)->GetText();
  return text;
}

Vrel::CStringW ReplyTrimmed(const Vrel::CStringW& text) {
  Vrel::CStringW trimmed = text;
  trimmed.Trim();
  return trimmed;
}

CChatMsgPanel* ReplyPanel(const Vrel::CStringW& sessionId) {
  IPTUIChatManager* chat = GetPTUIChatManager();
  auto* controller =
      chat ? dynamic_cast<CChatMsgController*>(chat->GetSessionHost(sessionId.GetString()))
           : nullptr;
  return controller ? controller->GetPanel() : nullptr;
}

}  // namespace

// ---- Return ----

bool CChatCommentInputItem::OnReturnPressed() {
  m_pendingCheckId.Empty();
  CChatSessionService* service = GetChatSessionService();
  if (service && !service->CheckSendAllowedOrAlert(m_sessionId.GetString())) return false;
  tagMsgCheckInfo check;
  int handled = 1;
  if (!service) {
    SendReply(handled);
  } else {
    const int code = service->CheckMessageContent(GetCheckText(), check);
    if (code == 0) {
      SendReply(handled);
    } else {
      service->RecordContentCheck(m_pendingCheckId, m_sessionId.GetString(), m_threadId.GetString(),
                                  check);
      if (code == 1) {
        SendReply(handled);
      } else {
        CYLWndContainer* container = CYLWndContainer::GetInstance();
        container->ShowContentCheckDialog(container->GetMainFrameHwnd(), code, m_pendingCheckId,
                                          check.detail.secondText, kReplyCheckOrigin);
      }
    }
  }
  if (handled && m_pEdit && m_pEdit->GetText().IsEmpty()) m_inputBoxHelper.PostResetCharFormat();
  return true;
}

Vrel::CStringW CChatCommentInputItem::GetCheckText() const {
  if (!m_pEdit) return Vrel::CStringW();
  const Vrel::CStringW text(m_pEdit->GetText().GetData());
  const std::vector<ReplyObject> objects = ReplyObjects(m_pEdit, false);
  if (objects.empty() || !m_pInputHandler) return text;
  CEmojiHelper* emoji = ReplyEmojiHelper();
  Vrel::CStringW checked;
  int previous = 0;
  bool anyEmoji = false;
  for (const ReplyObject& object : objects) {
    const int cp = static_cast<int>(object.cp);
    if (cp < previous || cp >= text.GetLength()) continue;
    checked += text.Mid(previous, cp - previous);
    EmojiObjectRecord record;
    if (m_pInputHandler->GetEmojiObject(object.user, record)) {
      checked += ReplyEmojiText(record, emoji);
      anyEmoji = true;
    }
    previous = cp + 1;
  }
  if (!anyEmoji) return text;
  if (previous < text.GetLength()) checked += text.Mid(previous, text.GetLength() - previous);
  return checked;
}

// ---- the send ----

void CChatCommentInputItem::SendReply(int& handled) {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = service ? service->GetMessenger() : nullptr;
  if (!m_pEdit || !m_pFileContainer || !m_pInputHandler || !messenger) return;
  const Vrel::CStringW text(m_pEdit->GetText().GetData());
  const bool attachments = m_pFileContainer->GetCount() > 0;
  if (text.IsEmpty() && !attachments) return;
  bool sent = false;
  if (!m_inputBoxHelper.CheckAttachmentsBeforeSend()) {
    handled = 0;
    return;
  }
  if (text.IsEmpty() && m_pFileContainer->GetCount() == 1) {
    sent = SendAttachmentItem(m_pFileContainer->GetItemAt(0));
  } else {
    SendSegments(text, attachments, sent);
    const bool carried = messenger->GetMixedMessageMode() == kReplyMixedInText &&
                         !service->IsSessionRestrictedMode(m_sessionId.GetString());
    const int count = m_pFileContainer->GetCount();
    if (!carried && ((!text.IsEmpty() && count > 0) || (text.IsEmpty() && count >= 2))) {
      // The items are read first: a send may change the strip while it runs.
      std::vector<DuiLib::CControlUI*> items;
      for (int i = 0; i < count; ++i) items.push_back(m_pFileContainer->GetItemAt(i));
      for (DuiLib::CControlUI* item : items) sent = SendAttachmentItem(item) || sent;
    }
  }
  if (sent) FinishSentReply();
}

bool CChatCommentInputItem::SendAttachmentItem(DuiLib::CControlUI* control) {
  auto* item = dynamic_cast<CInputItemBase*>(control);
  CChatMsgPanel* panel = ReplyPanel(m_sessionId);
  if (!item || !panel) return false;
  const Vrel::CStringW path = item->GetLocalPath();
  if (path.IsEmpty()) return false;
  if (item->GetKind() == kInputItemInlinePicture)
    return panel->SendPastedImageFile(path, m_threadId) != 0;
  int reason = 0;
  if (panel->SendAttachmentAsImage(path, reason, m_threadId, item->GetFlagA() != 0)) return true;
  return panel->CheckAndSendFile(path, m_threadId) != 0;
}

// An emoji never closes a segment, a picture always does; after each segment the mentions
// and styles behind it move back by what it took, so the next segment starts at 0. Each
// object is looked at once, so the walk follows the number of objects.
void CChatCommentInputItem::SendSegments(const Vrel::CStringW& text, bool attachments, bool& sent) {
  std::vector<ReplyObject> objects = ReplyObjects(m_pEdit, true);
  if (objects.empty()) {
    sent = SendTextReply(text, {}, attachments) || sent;
    return;
  }
  CEmojiHelper* emoji = ReplyEmojiHelper();
  CChatMsgPanel* panel = ReplyPanel(m_sessionId);
  const int length = text.GetLength();
  int previous = 0;
  int segmentStart = 0;
  int consumed = 0;
  Vrel::CStringW pending;
  bool pendingEmoji = false;
  std::vector<UINT> emojiIds;
  // The handler's ranges stand in the positions left after what went out already.
  auto shiftBy = [&](int positions, int at) {
    std::vector<MentionRangeInfo> mentions;
    m_pInputHandler->GetMentions(mentions);
    CChatInputBoxHelper::ShiftMentionRanges(mentions, positions, at);
    m_pInputHandler->SetMentions(mentions);
    FontStyleRangeMap styles;
    m_pInputHandler->GetStyleRanges(styles);
    CChatInputBoxHelper::ShiftFontStyleRanges(styles, positions, at);
    m_pInputHandler->SetStyleRanges(styles);
  };
  auto flush = [&](int end) {
    sent = SendTextReply(pending, emojiIds, attachments) || sent;
    const int positions = end - segmentStart;
    consumed += positions;
    shiftBy(positions, end - consumed);
    segmentStart = end;
    emojiIds.clear();
    pending.Empty();
    pendingEmoji = false;
  };
  for (ReplyObject& object : objects) {
    const int cp = static_cast<int>(object.cp);
    EmojiObjectRecord record;
    const bool isEmoji = m_pInputHandler->GetEmojiObject(object.user, record);
    HBITMAP bitmap = isEmoji ? nullptr : object.bitmap;
    if (isEmoji && object.bitmap) ::DeleteObject(object.bitmap);
    if (cp < previous || cp > length) {
      if (bitmap) ::DeleteObject(bitmap);
      continue;
    }
    if (isEmoji) {
      pending += text.Mid(previous, cp - previous);
      const Vrel::CStringW emojiText = ReplyEmojiText(record, emoji);
      if (record.type == kReplyEmojiBuiltin && !emojiText.IsEmpty()) {
        record.start = pending.GetLength();
        record.end = record.start + emojiText.GetLength();
        m_pInputHandler->UpdateEmojiObject(record);
        emojiIds.push_back(record.objectId);
      }
      pending += emojiText;
      pendingEmoji = true;
    } else if (cp > 0 && cp > previous) {
      // Text before the object goes first; an object right after another flushes nothing,
      // so a picture right after an emoji goes before the emoji's text.
      pending += text.Mid(previous, cp - previous);
      flush(cp);
    }
    previous = cp + 1;
    if (!bitmap) continue;
    PictureObjectRecord picture;
    const bool known = m_pInputHandler->GetPictureObject(object.user, picture);
    if (panel) {
      sent = panel->SendPastedBitmap(bitmap, known ? picture.path : Vrel::CStringW(), m_threadId) !=
                 0 ||
             sent;
      if (known) m_pInputHandler->SetPictureObjectFlag(object.user, 1);
    }
    ::DeleteObject(bitmap);
    consumed += 1;
    segmentStart = cp + 1;
    shiftBy(1, cp + 1 - consumed);
  }
  if (pendingEmoji) {
    if (previous < length) pending += text.Mid(previous, length - previous);
    flush(length);
  } else if (previous > 0 && previous < length) {
    pending = text.Mid(previous);
    flush(length);
  }
}

bool CChatCommentInputItem::SendTextReply(const Vrel::CStringW& text,
                                          const std::vector<UINT>& emojiIds, bool attachments) {
  if (!m_pEdit || (ReplyTrimmed(text).IsEmpty() && !attachments)) return false;
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = service ? service->GetMessenger() : nullptr;
  if (!service || !messenger || !ReplyEmojiHelper()) return false;
  if (!service->IsConnected()) {
    ReleasePendingCheck();
    return false;
  }
  Vrel::CStringW t = text;
  t.Replace(u"\v", u"\r");
  const bool separate = service->IsSessionRestrictedMode(m_sessionId.GetString());
  ChatMessageInfo record;
  record.sessionId = m_sessionId;
  record.bodyText = t;
  record.sendTime = Vrel::Time::ToTimeT(Vrel::Time::MM_Now());
  record.senderJid = service->GetMyJid();
  record.isOwn = 1;
  record.isLocalRecord = 1;
  record.threadId = m_threadId;
  m_inputBoxHelper.CollectEmojiObjects(emojiIds, record.styles, t);
  // A span goes in only when it lies in the text, its start not after its end.
  record.styles.erase(
      std::remove_if(record.styles.begin(), record.styles.end(),
                     [](const MessageSpanInfo& span) { return span.start > span.end; }),
      record.styles.end());
  std::vector<MentionRangeInfo> mentions;
  m_pInputHandler->GetMentions(mentions);
  CChatInputBoxHelper::DropMentionsOutsideText(t, mentions);
  ShiftRangesForEmoji(record.styles, mentions, t, 1);
  m_pInputHandler->FilterMentions(t, mentions);
  FontStyleRangeMap styles;
  m_pInputHandler->GetStyleRanges(styles);
  ClampFontStyleRanges(t, styles);
  ShiftStyleRangesForEmoji(record.styles, styles, t, 1);
  ExcludeRangesFromStyleMap(styles, mentions);
  BuildFontStyleRanges(styles, record.styleRanges, 1);
  ClearFontStyleRangeMarks(record.styleRanges);
  if (!separate && messenger->GetMixedMessageMode() == kReplyMixedInText)
    m_inputBoxHelper.AddAttachmentsToMessage(record);
  record.mentions = ToMentionItems(mentions);
  const bool ok =
      service->SendMessage(m_sessionId.GetString(), t, record.messageId, record.linkedId,
                           record.mentions, record.styleRanges, record.styles, separate ? 1 : 0, 0,
                           static_cast<int>(record.kind), m_threadId);
  if (ok) {
    if (!m_pendingCheckId.IsEmpty())
      service->SubmitPendingRequest(m_pendingCheckId, record.messageId.GetString());
    if (ns_kavo_messager::IThreadDataService* threads = service->GetThreadDataMgr())
      record.serverTime =
          threads->GetMessageServerTime(m_sessionId.GetString(), record.messageId.GetString());
    for (MentionItem& mention : record.mentions)
      if (mention.type == kReplyMentionOfAll && m_sessionId.CompareNoCase(mention.jid.c_str()) == 0)
        mention.jid += kReplyAtAllSuffix;
    const int rain = CEmojiHelper::IsHappyBirthdayText(t);
    if (m_pOwner) {
      m_pOwner->AddComment(record);
      if (!m_pOwner->IsLastItemInList()) m_pOwner->SetThreadActivity(true);
    }
    SendHub<kNotifyPanelMessageAdded>(m_sessionId.GetString(), 0);
    if (rain) {
      IPTUIChatManager* chat = GetPTUIChatManager();
      if (ISessionHost* host = chat ? chat->GetSessionHost(m_sessionId.GetString()) : nullptr)
        host->PlayEffect(rain);
    }
  }
  ReleasePendingCheck();
  return ok;
}

void CChatCommentInputItem::ReleasePendingCheck() {
  if (m_pendingCheckId.IsEmpty()) return;
  if (CChatSessionService* service = GetChatSessionService())
    service->RemovePendingRequest(m_pendingCheckId);
  m_pendingCheckId.Empty();
}

void CChatCommentInputItem::FinishSentReply() {
  m_pInputHandler->ClearMentions();
  m_pInputHandler->ClearStyleRanges();
  m_pInputHandler->ResetObjects();
  m_pInputHandler->ResetObjectIds();
  m_textChangeTimer.Stop();
  if (CMessageThreadItem* owner = m_pOwner) {
    owner->LeaveAnchoredMode(3);
    owner->ScrollReplyInputIntoView();
    owner->MarkThreadRead(true);
    owner->ClearReplyDraft();
    ChatMessageInfo thread;
    thread.sessionId = owner->GetSessionId();
    const Vrel::CStringW threadId = owner->GetMessageId();
    SendHub<kNotifyListThreadReply>(&thread, threadId.GetString());
  }
  m_inputBoxHelper.ClearAttachments();
  m_textBeingSet = 1;
  m_pEdit->SetText(u"");
  m_textBeingSet = 0;
  m_lastText.Empty();
  m_pEdit->SetFocus();
  m_inputBoxHelper.StopTypingNotice();
}
