// How one message list draws a message again when its text changed or has to be drawn anew,
// and shows a contact's new name and picture: the body takes the record's text, mentions and
// styles; an edit ends the row's editor (or keeps it open when the save failed) and shows the
// edit mark in the headers; a profile change reaches every row, reply and reply box of the
// contact.

#include <algorithm>
#include <vector>

#include "chat/ResourceIds.h"
#include "chat/items/CodeSnippetMsgItemUI.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/IAddMessageHandler.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ISessionService.h"
#include "chat/threads/ChatCommentInputItem.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "chat/threads/MessageThreadItem.h"
#include "duilib/ListUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/Globals.h"

namespace {

// The backend's edit time is in µs, 0 for never; the row's header keeps seconds, -1 for never.
constexpr int64_t kBodiesMicrosPerSecond = 1000000;

int64_t BodiesEditedSeconds(int64_t auxTime) {
  return auxTime > 0 ? auxTime / kBodiesMicrosPerSecond : -1;
}

// A text row whose body is drawn from its record: plain text and the placeholders of a
// picture, voice, file or code message whose content is not shown yet.
bool BodiesDrawsFromRecord(const CTextMsgItemUI* item) {
  const int kind = item->GetContentKind();
  return kind == 0 || kind == 3 || kind == 4 || kind == 5 || kind == 12;
}

// A mention of everybody is an id that ends so; shorter ids are never one.
constexpr WCHAR kBodiesAllSuffix[] = u".atall";
constexpr int kBodiesAllSuffixLength = 6;

}  // namespace

void CChatMessageListHelper::BuildMentionNames(const std::vector<Vrel::CStringW>& jids,
                                               std::vector<Vrel::CStringW>& names) {
  ISessionService* service = GetSessionService();
  if (!service) return;
  names.clear();
  for (const Vrel::CStringW& jid : jids) {
    Vrel::CStringW name;
    int flag = 0;
    service->GetScreenNameByJid(jid.GetString(), name, flag);
    if (name.IsEmpty()) {
      if (jid.GetLength() < kBodiesAllSuffixLength ||
          jid.Right(kBodiesAllSuffixLength).CompareNoCase(kBodiesAllSuffix) != 0)
        continue;
      name = Skarn::g_strAll.c_str();
    }
    names.push_back(u"@" + name);
  }
}

void CChatMessageListHelper::RenderTextBody(CTextMsgItemUI* item, const ChatMessageInfo& record,
                                            bool final) {
  // The row takes the record's state first; an unreadable message's text becomes its notice
  // in the copy.
  ChatMessageInfo state = record;
  item->ApplyMessageState(&state);
  std::vector<Vrel::CStringW> ids;
  std::vector<MentionRangeInfo> ranges;
  CTextMsgItemUI::SplitMentions(state.mentions, ids, ranges);
  std::vector<Vrel::CStringW> mentionTexts;
  BuildMentionNames(ids, mentionTexts);
  ISessionService* service = GetSessionService();
  const Vrel::CStringW myJid = service->GetMyJid();
  Vrel::CStringW myName;
  int flag = 0;
  if (!myJid.IsEmpty()) service->GetScreenNameByJid(myJid.GetString(), myName, flag);
  if (final) {
    item->SetEditedTime(BodiesEditedSeconds(state.auxTime));
    item->RefreshHeader();
  }
  // A message that mentions the user hands the row the user's own mention; the text option
  // goes first for such a message and second for any other, as the builder hands them.
  const bool mentionsMe = !myJid.IsEmpty() && std::find(ids.begin(), ids.end(), myJid) != ids.end();
  const bool textOption = state.textOption != 0;
  item->SetSelfMention(mentionsMe ? u"@" + myName : Vrel::CStringW(), mentionsMe && textOption,
                       !mentionsMe && textOption);
  // The stored text records are dropped and replaced by the record's.
  item->SetBodyContent(state.messageId, state.bodyText, mentionTexts, ids, state.styleRanges,
                       state.styles, ranges, false, final);
  item->RefreshBodyStyle();
}

void CChatMessageListHelper::RefreshHeadersAfterEdit(CMessageItemBase* item) {
  auto* header = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(item);
  if (!header || header->IsMergedWithPrevious()) return;
  header->RefreshHeader();
  header->UpdateLayout();
  auto* list = dynamic_cast<DuiLib::CListUI*>(m_pList);
  const int index = list ? list->GetItemIndex(item) : -1;
  if (index < 0) return;
  auto* next = dynamic_cast<CTextMsgItemUI*>(list->GetItemAt(index + 1));
  if (!next || next->IsMergedWithPrevious()) return;
  next->RefreshHeader();
  header->UpdateLayout();
}

void CChatMessageListHelper::OnMessageEdited(const ChatMessageInfo* record, bool succeeded) {
  if (!record || !m_pList || !GetSessionService()) return;
  if (!TakesSession(record->sessionId)) return;
  CMessageItemBase* item = FindMessageItem(record->messageId);
  if (!item) return;
  const int kind = item->GetItemType();
  if (kind == CMessageItemBase::kItemText || kind == CMessageItemBase::kItemTextWithFiles) {
    auto* text = dynamic_cast<CTextMsgItemUI*>(item);
    if (!text) return;
    RenderTextBody(text, *record, true);
    // A failed save keeps the editor open with its notice; outside edit mode the row lays
    // itself out for the new text.
    text->OnEditResult(succeeded);
    text->SetThreadState(static_cast<int>(record->threadState));
    if (record->threadState == 0) text->CollapseIfUnneeded();
    text->OnEdited();
    if (succeeded) RefreshHeadersAfterEdit(text);
    // The starred messages beside a chat size their rows from the list's layout.
    if (m_nMode == kListStarredSide) m_pList->NeedUpdate();
    return;
  }
  if (kind == CMessageItemBase::kItemCodeSnippet) {
    auto* snippet = dynamic_cast<CCodeSnippetMsgItemUI*>(item);
    if (!snippet) return;
    snippet->NeedParentUpdate();
    snippet->SetEditedTime(BodiesEditedSeconds(record->auxTime));
    snippet->RefreshHeader();
  }
}

void CChatMessageListHelper::OnRefreshMessageBody(const ChatMessageInfo* record) {
  if (!record || !m_pList || !GetSessionService()) return;
  if (!TakesSession(record->sessionId)) return;
  CMessageItemBase* item = FindMessageItem(record->messageId);
  if (!item || item->GetItemType() != CMessageItemBase::kItemText) return;
  auto* text = dynamic_cast<CTextMsgItemUI*>(item);
  if (!text || !BodiesDrawsFromRecord(text)) return;
  RenderTextBody(text, *record, false);
}

void CChatMessageListHelper::RefreshSenderProfile(const WCHAR* jid) {
  ISessionService* service = GetSessionService();
  auto* list = dynamic_cast<DuiLib::CListUI*>(m_pList);
  if (!jid || !*jid || !service || !list) return;
  const Vrel::CStringW sender(jid);
  const bool mine = service->GetMyJid().CompareNoCase(jid) == 0;
  const int count = list->GetCount();
  for (int i = 0; i < count && i < list->GetCount(); ++i) {
    auto* thread = dynamic_cast<CMessageThreadItem*>(list->GetItemAt(i));
    if (!thread) continue;
    auto* row = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(thread);
    if (row && row->GetSenderJid().CompareNoCase(jid) == 0) {
      Vrel::CStringW name;
      int flag = 0;
      service->GetScreenNameByJid(jid, name, flag);
      Vrel::CStringW path;
      service->GetAvatarPathByJid(jid, path);
      // The picture keeps the contact's own name; the header says who it is for the user.
      row->SetAvatar(path, name);
      if (flag) name = module_res::Text(chat_res::kStringSenderSelf);
      row->SetSenderName(name);
      row->UpdateHeaderLayout();
    }
    if (mine)
      if (CChatCommentInputItem* input = thread->GetReplyInput()) input->RefreshMyAvatar();
    thread->UpdateCommentSender(sender);
  }
}

void CChatMessageListHelper::OnMyProfileChanged() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* myself = messenger ? messenger->GetMyself() : nullptr;
  const WCHAR* jid = myself ? myself->GetJid() : nullptr;
  if (jid && *jid) RefreshSenderProfile(jid);
}
