// The row's texts: the time, the last-message line with its sender, a contact request's
// line, the draft that replaces the last message, and the name's tooltip. Every text from
// outside (names, summaries, drafts) reaches the labels as plain text.

#include "chat/list/ChatListItem.h"

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ChatTimeHelpers.h"
#include "chat/services/MessageSummaryText.h"
#include "controls/UIHelpers.h"
#include "duilib/LabelUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerGroup.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IMessengerSystemNotice.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

namespace {

using ns_kavo_messager::IKavoMessenger;
using ns_kavo_messager::IMessengerBuddy;
using ns_kavo_messager::IMessengerMessage;
using ns_kavo_messager::IMessengerSession;
using ns_kavo_messager::IMessengerSystemNotice;

// Opaque ARGB colours. The time and the last-message line both choose between these two by
// m_current, so the two labels of a row change colour together.
constexpr DWORD kRowTextOnCurrentColour = 0xFFFFFFFF;
constexpr DWORD kRowTextSecondaryColour = 0xFF747487;
// A name's tooltip shows this many characters at most, then "...".
constexpr int kRowToolTipLength = 80;
constexpr int kRowToolTipWidth = 500;

RECT TextPadding(int left, int top, int right, int bottom) {
  return RECT{left, top, right, bottom};
}

// Turns a null string from the messenger into an empty one, so callers need only test IsEmpty.
Vrel::CStringW Text(const WCHAR* text) { return text ? Vrel::CStringW(text) : Vrel::CStringW(); }

// Reads index 0 only once the count is known to be non-zero; null covers both a missing messenger
// and an empty request list.
IMessengerSystemNotice* NewestRequest(IKavoMessenger* messenger) {
  return messenger && messenger->GetRequestCount() != 0 ? messenger->GetRequestAt(0) : nullptr;
}

// The state text of a contact request by its direction (0 received, 1 sent) and state
// (0 waiting, 1 accepted, 2 declined); 0 for any other pair.
UINT RequestStateText(int direction, int state) {
  // The first index is the direction and the second the state, so direction 1 with state 2 picks
  // kStringChatListRequestSentDeclined.
  static constexpr UINT kTexts[2][3] = {
      {chat_res::kStringChatListRequestReceived, chat_res::kStringChatListRequestReceivedAccepted,
       chat_res::kStringChatListRequestReceivedDeclined},
      {chat_res::kStringChatListRequestSent, chat_res::kStringChatListRequestSentAccepted,
       chat_res::kStringChatListRequestSentDeclined}};
  // Both values come from the messenger and index the table directly, so they are checked first.
  // GetRequestText's own state 3 also ends here and yields 0, meaning no state text.
  if (direction < 0 || direction > 1 || state < 0 || state > 2) return 0;
  return kTexts[direction][state];
}

// The compose box of the session's open message page; null while no page shows it.
CChatMsgPanel* OpenComposePanel(const Vrel::CStringW& sessionId) {
  IPTUIChatManager* chat = GetPTUIChatManager();
  ISessionHost* host = chat ? chat->GetSessionHost(sessionId) : nullptr;
  // A session's host need not be a message controller; for any other type the cast gives null and
  // the caller falls back to the stored draft.
  auto* controller = host ? dynamic_cast<CChatMsgController*>(host) : nullptr;
  return controller ? controller->GetPanel() : nullptr;
}

}  // namespace

// ---- time ----

Vrel::CStringW CChatListItem::GetLastMessageTimeText() const {
  Vrel::CStringW text;
  IMessengerSession* session = GetSession();
  IMessengerMessage* last = session ? session->GetLastMessage() : nullptr;
  // Message times are in microseconds and the formatter takes seconds: 1,700,000,000,000,000
  // becomes 1,700,000,000. Without a last message the text stays empty, which makes UpdateTime
  // hide the label.
  if (last) FormatChatListTime(last->GetTime() / kMicrosecondsPerSecond, text);
  return text;
}

Vrel::CStringW CChatListItem::GetRequestTimeText() const {
  Vrel::CStringW text;
  if (IMessengerSystemNotice* request = NewestRequest(GetKavoMessenger()))
    FormatChatListTime(request->GetTime() / kMicrosecondsPerSecond, text);
  return text;
}

void CChatListItem::UpdateTime() {
  if (!m_pTime) return;
  // The notification row has no last message of its own to date it, so it takes the time of the
  // request at index 0. The text is stored even when landscape layout keeps the label hidden.
  m_timeText = m_kind == kKindSystemNotification ? GetRequestTimeText() : GetLastMessageTimeText();
  const bool show = !m_landscape && !m_timeText.IsEmpty();
  if (show) {
    m_pTime->SetText(m_timeText);
    m_pTime->SetTextColor(m_current ? kRowTextOnCurrentColour : kRowTextSecondaryColour);
    m_pTime->SetPadding(TextPadding(8, 3, 8, 0));
  }
  m_pTime->SetVisible(show);
}

// ---- the last-message line ----

void CChatListItem::UpdateLastMessage() {
  // Both the label and its surrounding area are needed, as they are shown and hidden together;
  // with either missing, m_lastMessageText also keeps its former value.
  if (!m_pLatestMsg || !m_pLastMsgArea) return;
  Vrel::CStringW text;
  Vrel::CStringW sender;
  bool noPrefix = false;
  if (m_kind == kKindSystemNotification) text = GetRequestText();
  else GetLastMessageText(text, sender, noPrefix);
  Vrel::CStringW line;
  // The draft is written straight into line and wins over the last message. When the call returns
  // false it has left line empty, so a group row lacking a sender or a text ends up with no line
  // at all. Sender "Ann" and text "Hi" give "Ann: Hi", or just "Hi" when noPrefix is set.
  const bool draft = GetDraftText(line);
  // A group's line names its sender; without both parts it says nothing rather than half
  // a line.
  if (!draft && IsGroupKind() && !sender.IsEmpty() && !text.IsEmpty())
    line = noPrefix ? text : sender + u": " + text;
  else if (!draft && !IsGroupKind()) line = text;
  m_lastMessageText = line;
  const bool show = !m_landscape && HasLastMessageText();
  if (show) {
    m_pLatestMsg->SetText(line);
    m_pLatestMsg->SetTextColor(m_current ? kRowTextOnCurrentColour : kRowTextSecondaryColour);
  }
  m_pLastMsgArea->SetVisible(show);
  m_pLatestMsg->SetVisible(show);
}

// Clears all three outputs before anything can fail, so after a false return the caller holds
// empty strings and no flag left from an earlier message.
bool CChatListItem::GetLastMessageText(Vrel::CStringW& text, Vrel::CStringW& senderName,
                                       bool& noPrefix) {
  text.Empty();
  senderName.Empty();
  noPrefix = false;
  IMessengerSession* session = GetSession();
  IMessengerMessage* message = session ? session->GetLastMessage() : nullptr;
  IKavoMessenger* messenger = GetKavoMessenger();
  if (!message || !messenger) return false;
  text = Text(message->GetBody());
  senderName = Text(message->GetSenderName());
  const WCHAR* senderId = message->GetSenderId();
  IMessengerBuddy* sender =
      senderId && *senderId ? messenger->GetBuddyWithJid(senderId, 0, 0) : nullptr;
  const Vrel::CStringW screenName = sender ? Text(sender->GetScreenName()) : Vrel::CStringW();
  // The buddy's current screen name replaces the name carried by the message, but an empty one
  // never does, so a known sender name is not lost.
  if (!screenName.IsEmpty() && screenName != senderName) senderName = screenName;
  ParseMessageEmoji(message, text);
  // An unreadable message shows a fixed text in place of its body. A readable one is summarised
  // through a message record; if there is no session service, the raw body read above stays.
  if (!message->IsReadable()) {
    text = module_res::Text(chat_res::kStringChatListUnreadable);
  } else if (CChatSessionService* service = GetChatSessionService()) {
    ChatMessageInfo record;
    service->FillMessageRecord(record, message);
    text = GetMessageSummaryText(record);
  }
  noPrefix = message->IsNotice() != 0;
  return true;
}

void CChatListItem::ParseMessageEmoji(IMessengerMessage* message, const Vrel::CStringW& text) {
  if (!m_pEmojiParser || !message) return;
  std::vector<ns_kavo_messager::StyleSpan> spans;
  message->GetEmojiData(spans);
  ITextMsgEmojiParser::SpanList parsed;
  parsed.reserve(spans.size());
  for (const ns_kavo_messager::StyleSpan& span : spans) {
    // Spans with a negative start or an end before the start are dropped: 5 to 3 is skipped, while
    // the empty span 4 to 4 passes.
    if (span.start >= 0 && span.end >= span.start) parsed.push_back(ToMessageSpanInfo(span));
  }
  ITextMsgEmojiParser::EmojiRangeList records;
  Vrel::CStringW stripped;
  m_pEmojiParser->ParseEmojiWithSpans(text, parsed, records, stripped);
}

Vrel::CStringW CChatListItem::GetRequestText() const {
  IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || messenger->GetRequestCount() == 0) return Vrel::CStringW();
  IMessengerSystemNotice* request = messenger->GetRequestAt(0);
  // State 3 lies outside the range RequestStateText accepts, so a missing request adds no state
  // text.
  const int state = request ? request->GetState() : 3;
  const int direction = request ? request->GetDirection() : 0;
  IMessengerBuddy* buddy = nullptr;
  if (request) {
    const WCHAR* first = request->GetRequesterId();
    const WCHAR* second = request->GetSecondRequesterId();
    if (first && *first) buddy = messenger->GetBuddyWithJid(first, 0, 0);
    // The second id is tried only if the first is empty or matches no buddy.
    if (!buddy && second && *second) buddy = messenger->GetBuddyWithJid(second, 0, 0);
  }
  Vrel::CStringW firstName;
  Vrel::CStringW secondName;
  bool useSecond = false;
  if (buddy) {
    firstName = Text(buddy->GetScreenName());
    secondName = Text(buddy->GetSecondName());
  } else if (request) {
    // With no buddy to name, the request's e-mail text stands in for the name.
    secondName = Text(request->GetEmailText());
    useSecond = true;
  }
  const UINT stateText = RequestStateText(direction, state);
  // A sent request that is waiting or declined prefers the buddy's second name if there is one. An
  // accepted one, and every received one from a known buddy, shows the screen name.
  if (direction == 1 && (state == 0 || state == 2) && !secondName.IsEmpty()) useSecond = true;
  // Asks for fresh details when a known buddy has no screen name; the line below still uses the
  // names already read.
  if (firstName.IsEmpty() && buddy) messenger->RefreshBuddyInfo(buddy->GetJid(), 0);
  Vrel::CStringW line = useSecond ? secondName : firstName;
  line += u": ";
  if (stateText != 0) line += module_res::Text(stateText);
  return line;
}

// ---- drafts ----

bool CChatListItem::GetDraftText(Vrel::CStringW& text) const {
  text.Empty();
  CChatSessionService* service = GetChatSessionService();
  if (!service || m_sessionId.IsEmpty()) return false;
  // No draft where the user may not post: a meeting room, a session closed to posting, or
  // one where the user's own permission is missing.
  if (service->IsRoomBuddy(m_sessionId) || !service->CanPostInSession(m_sessionId) ||
      !service->CanPostAs(m_sessionId, service->GetMyJid()))
    return false;
  Vrel::CStringW saved;
  LONGLONG savedTime = 0;
  const bool hasSaved = service->GetSavedDraft(m_sessionId, saved, savedTime);
  CChatMsgPanel* page = OpenComposePanel(m_sessionId);
  if (page) {
    page->GetInputText(text);
    // Text is trimmed only when the box holds no objects, so typed blanks alone do not count as a
    // draft.
    if (page->GetInputObjectCount() == 0) text.Trim();
    Vrel::CStringW content;
    ns_kavo_messager::StyleRangeMap styles;
    page->GetInputContent(content, styles);
    if (!text.IsEmpty()) text = GetFilesSummaryText(content.IsEmpty() ? text : content, styles);
  } else if (IMessengerSession* session = GetSession()) {
    ns_kavo_messager::ChatDraftRecord draft;
    session->GetDraft(draft);
    // The backend keeps no style map with its draft: nothing to summarise beside the text.
    text = draft.text.c_str();
    text.Trim();
  }
  // A saved draft replaces the live text if it is at least as new as m_activityTime, and otherwise
  // only fills a gap. With m_activityTime 100, a draft saved at 100 wins, while one saved at 99 is
  // used only if text is empty.
  if ((hasSaved && savedTime >= m_activityTime) || text.IsEmpty()) text = hasSaved ? saved : u"";
  // The last resort, for an open page only: pending text is announced with a fixed string rather
  // than quoted.
  if (page && text.IsEmpty() && !page->GetPendingText().IsEmpty())
    text = module_res::Text(chat_res::kStringChatListPendingText);
  return !text.IsEmpty();
}

// ---- mentions ----

bool CChatListItem::HasUnreadAtMe() const {
  IMessengerSession* session = GetSession();
  return session && session->HasUnreadAtMe();
}

bool CChatListItem::HasUnreadAtAllUnmuted() const {
  IMessengerSession* session = GetSession();
  CChatSessionService* service = GetChatSessionService();
  // Without a session service the mute state is unknown and the session counts as unmuted.
  return session && session->HasUnreadAtAll() && !(service && service->IsSessionMuted(m_sessionId));
}

// ---- the name's tooltip ----

void CChatListItem::UpdateNameToolTip() {
  DuiLib::CLabelUI* label = ShownNameLabel();
  if (!label) return;
  // Cleared first, so every early return below leaves no tooltip from an earlier name.
  label->SetToolTip(u"");
  label->SetToolTipWidth(kRowToolTipWidth);
  if (!label->GetManager()) return;
  // A group's tooltip lists its members whether or not the name fits, so this branch ends before
  // the width is measured.
  if (m_kind == kKindGroup) {
    IKavoMessenger* messenger = GetKavoMessenger();
    ns_kavo_messager::IMessengerGroup* group =
        messenger && !m_sessionId.IsEmpty() ? messenger->GetGroupById(m_sessionId) : nullptr;
    if (!group) return;
    ns_kavo_messager::IdList members = group->GetMembers();
    if (members.empty()) return;
    label->SetToolTip(JoinBuddyNames(SplitByComma(group->GetGroupName()), members));
    return;
  }
  const Vrel::CStringW shown(label->GetText().GetData());
  // A name that fits its label needs no tooltip; only a cut-off one gets its text repeated there.
  if (CalcLabelTextSize(label, shown, true) <= label->GetWidth()) return;
  if (shown.GetLength() <= kRowToolTipLength) {
    label->SetToolTip(shown);
    return;
  }
  label->SetToolTip(module_res::TextHead(shown, kRowToolTipLength) + u"...");
}
