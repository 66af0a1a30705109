// What a click on a link in a message's text does: the app module may take the link; a
// mention puts a mention of that person into the compose box; a channel reference opens the
// channel; a mail address opens a mail draft; a phone or meeting number shows the row's
// menu. The clicked text control arrives as the value of a posted window message, and the
// mention spans come from other clients: both are checked before anything is read.

#include "chat/messages/panel/ChatMsgPanel.h"

#include <cstdint>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/input/InputRecords.h"
#include "chat/input/LinkAddress.h"
#include "chat/input/RichTextMarking.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/TextFormatter.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ISessionService.h"
#include "chat/threads/MessageContextList.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "host/IMessengerMessage.h"
#include "module/ModuleAccessors.h"
#include "module/ShellLaunch.h"
#include "module/YLPTUI.h"
#include "skarn/EmailCheck.h"
#include "skarn/Globals.h"
#include "skarn/PhoneNumberCheck.h"
#include "win32/Win32.h"

namespace {

constexpr char16_t kLinksMentionPrefix = u'@';
constexpr char16_t kLinksChannelPrefix = u'#';
constexpr int kLinksMentionKindUser = 1;
constexpr int kLinksMentionKindAll = 2;
// The row shows the context menu of the link it has selected.
constexpr WPARAM kLinksNumberMenuMode = 2;

bool LinksStartsWith(const Vrel::CStringW& text, char16_t prefix) {
  return !text.IsEmpty() && text.View().front() == prefix;
}

// A span of another client's message is used only when it lies inside the text it indexes:
// a start after its end, a position outside the text, or a span the emoji shift could not
// place (-1) is skipped.
bool LinksSpanInside(const MentionRangeInfo& span, int length) {
  return span.start >= 0 && span.start <= span.end && span.end < length;
}

// The message's mention spans that lie inside its text, as ranges of that text.
std::vector<MentionRangeInfo> LinksSpansInside(const ns_kavo_messager::MentionList& mentions,
                                               int length) {
  std::vector<MentionRangeInfo> spans;
  for (const ns_kavo_messager::MentionItem& mention : mentions) {
    // The wire's unsigned positions beyond the 32-bit signed range are outside any text.
    if (mention.start > uint32_t(INT32_MAX) || mention.end > uint32_t(INT32_MAX)) continue;
    const MentionRangeInfo span{Vrel::CStringW(mention.jid.c_str()), int32_t(mention.start),
                                int32_t(mention.end), int32_t(mention.type)};
    if (LinksSpanInside(span, length)) spans.push_back(span);
  }
  return spans;
}

// The clicked range of the text, its last character inclusive: the link the keyboard walked
// to when Return or Space acted on it, else the link the text services told of under the
// pointer as the button came up. The caret is no guide: the list keeps the selection of its
// rows, and a click on a row's link leaves the caret where it was. Without either link, the
// selection.
CHARRANGE LinksClickedRange(CTextLinkUIRichEdit& edit) {
  if (edit.IsKeyboardActivation() && edit.HasFocusedLink()) {
    const CHARRANGE focused = edit.GetCurrentFocusRange();
    if (focused.cpMin >= 0 && focused.cpMax > focused.cpMin)
      return CHARRANGE{focused.cpMin, focused.cpMax - 1};
  }
  const CHARRANGE pointed = edit.GetHighlightRange();
  if (pointed.cpMin >= 0 && pointed.cpMax > pointed.cpMin)
    return CHARRANGE{pointed.cpMin, pointed.cpMax - 1};
  long start = 0;
  long end = 0;
  edit.GetSel(start, end);
  return CHARRANGE{LONG(start), LONG(end)};
}

// The message's mention spans as positions of the text the row shows: the spans index the
// message's text, where an emoji takes several characters, and the row shows each emoji as
// one. Only spans inside the text before the shift and inside the shown text after it stay.
std::vector<MentionRangeInfo> LinksShownSpans(ns_kavo_messager::IMessengerMessage& message,
                                              const ns_kavo_messager::MentionList& mentions,
                                              CTextLinkUIRichEdit& edit) {
  const Vrel::CStringW text(message.GetBody());
  std::vector<MentionRangeInfo> spans = LinksSpansInside(mentions, text.GetLength());
  std::vector<ns_kavo_messager::StyleSpan> styles;
  ITextMsgEmojiParser::SpanList emoji;
  if (message.GetSpans(styles))
    for (const ns_kavo_messager::StyleSpan& style : styles)
      emoji.push_back(ToMessageSpanInfo(style));
  ShiftRangesForEmoji(emoji, spans, text, kEmojiShiftToDisplay);
  const int shown = int(edit.GetTextLength());
  std::vector<MentionRangeInfo> inside;
  for (const MentionRangeInfo& span : spans)
    if (LinksSpanInside(span, shown)) inside.push_back(span);
  return inside;
}

ns_kavo_messager::IMessengerMessage* LinksMessageOf(ISessionService* service, CTextMsgItemUI& row) {
  return service
             ? service->GetMessage(row.GetSessionId().GetString(), row.GetMessageId().GetString())
             : nullptr;
}

bool LinksSpanHolds(const MentionRangeInfo& span, const CHARRANGE& clicked) {
  return span.start <= clicked.cpMin && span.end >= clicked.cpMax;
}

}  // namespace

CTextMsgItemUI* CChatMsgPanel::FindItemOfTextControl(const void* control) const {
  // Every live row is indexed by its text, so no walk of the lists is needed; the row found
  // counts only while it stands in one of this panel's lists, itself or as a comment shown
  // in the thread of a row there.
  CTextMsgItemUI* row = CTextMsgItemUI::FindRowOfBodyEdit(control);
  CListUIEx* list = row ? row->GetOwnerList() : nullptr;
  if (!list || (list != m_pMsgList && list != m_pContextList)) return nullptr;
  CMessageItemBase* host = row->GetThreadItem();
  if (host == row) return row->GetOwner() == list ? row : nullptr;
  auto* thread = dynamic_cast<CMessageThreadItem*>(host);
  return thread && thread->GetCommentList() && row->GetOwner() == thread->GetCommentList()
             ? row
             : nullptr;
}

Vrel::CStringW CChatMsgPanel::FindMentionedUserId(const Vrel::CStringW& name,
                                                  CMessageItemBase* item) const {
  auto* row = dynamic_cast<CTextMsgItemUI*>(item);
  if (!GetSessionService() || !row) return Vrel::CStringW();
  return ResolveMentionJid(row->GetAllMentionedJids(), name, m_strSessionId);
}

void CChatMsgPanel::OnMessageLinkClicked(UINT, WPARAM wParam, LPARAM, bool& handled) {
  ISessionService* service = GetSessionService();
  if (!m_pPaintManager || !service || !wParam) return;
  CTextMsgItemUI* row = FindItemOfTextControl(reinterpret_cast<const void*>(wParam));
  CTextLinkUIRichEdit* edit = row ? row->GetBodyEdit() : nullptr;
  if (!edit) return;
  const Vrel::CStringW target(edit->GetActionLinkerURL().GetData());
  if (service->TryHandleLink(target.GetString())) {
    edit->ClearActionLinkerURL();
    handled = true;
    return;
  }
  if (LinksStartsWith(target, kLinksMentionPrefix) && m_pInputHandler &&
      InsertMentionOfLink(*row, *edit))
    return;
  if (LinksStartsWith(target, kLinksChannelPrefix) && OpenChannelOfLink(*row, *edit)) return;
  OpenAddressOrNumberLink(*edit, target);
}

bool CChatMsgPanel::InsertMentionOfLink(CTextMsgItemUI& row, CTextLinkUIRichEdit& edit) {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IMessengerMessage* message = LinksMessageOf(service, row);
  if (!message) return false;
  ns_kavo_messager::MentionList mentions;
  message->GetMentions(mentions);
  if (mentions.empty()) return false;
  const CHARRANGE clicked = LinksClickedRange(edit);
  Vrel::CStringW id;
  Vrel::CStringW name;
  int kind = 0;
  if (mentions.front().type != 0) {
    const std::vector<MentionRangeInfo> spans = LinksShownSpans(*message, mentions, edit);
    for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
      if (!LinksSpanHolds(*span, clicked)) continue;
      id = span->id;
      kind = span->kind;
      if (kind == kLinksMentionKindAll) {
        // The wire names everyone by the session's id with a suffix; the compose box's
        // mention of everyone is the session's id, which the send marks again.
        id = m_strSessionId;
        name = Vrel::CStringW(Skarn::g_strAll.c_str());
      } else {
        int isSelf = 0;
        if (!service->GetScreenNameByJid(id.GetString(), name, isSelf)) name.Empty();
      }
      break;
    }
  } else {
    name = row.GetMentionNameAt(int(clicked.cpMax));
    id = name.IsEmpty() ? Vrel::CStringW() : FindMentionedUserId(name, &row);
    kind = id == m_strSessionId ? kLinksMentionKindAll : kLinksMentionKindUser;
  }
  if (id.IsEmpty() || name.IsEmpty() || id.CompareNoCase(service->GetMyJid()) == 0) return false;
  Vrel::CStringW shownName(u"@");
  shownName += name;
  m_pInputHandler->InsertMention(id, shownName, kind);
  return true;
}

bool CChatMsgPanel::OpenChannelOfLink(CTextMsgItemUI& row, CTextLinkUIRichEdit& edit) {
  ISessionService* service = GetSessionService();
  IPTUIChatManager* chats = GetPTUIChatManager();
  ns_kavo_messager::IMessengerMessage* message = LinksMessageOf(service, row);
  if (!message || !chats) return false;
  ns_kavo_messager::MentionList mentions;
  message->GetMentions(mentions);
  const CHARRANGE clicked = LinksClickedRange(edit);
  for (const MentionRangeInfo& span : LinksShownSpans(*message, mentions, edit)) {
    if (!LinksSpanHolds(span, clicked) || span.id.CompareNoCase(m_strSessionId) == 0) continue;
    if (service->GetGroupById(span.id.GetString()))
      chats->OpenChatSession(span.id.GetString(), 1, 1);
    // A channel the user cannot reach any more is drawn again without its link.
    else row.RefreshBodyText();
    return true;
  }
  return false;
}

void CChatMsgPanel::OpenAddressOrNumberLink(CTextLinkUIRichEdit& edit,
                                            const Vrel::CStringW& target) {
  const bool address = Skarn::IsValidEmail(target.GetString());
  if (!address && Skarn::IsPossibleMeetingOrPhoneNumber(target.GetString())) {
    if (m_pMsgList) m_pMsgList->ClearContentSelection();
    if (DuiLib::CPaintManagerUI* manager = edit.GetManager())
      manager->SendNotify(&edit, u"menu", kLinksNumberMenuMode, 0, false);
    return;
  }
  CYLPTUI* module = GetYLPTUI();
  if (!address || !module) return;
  const Vrel::CStringW mailto = MailtoLinkOfAddress(target);
  module->ShellOpenAsync(kShellOpenMailLink, m_pPaintManager->GetPaintWindow(), u"",
                         mailto.GetString(), nullptr, nullptr, SW_SHOWNORMAL);
}
