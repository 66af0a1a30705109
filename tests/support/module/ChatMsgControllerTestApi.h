#pragma once
// What the message controller and its panel keep to themselves, for tests: the loading state
// (the sync request, the older-page anchor, the held-back notice, the jump target, the
// timers) and the panel's list handler, which a test replaces by a recording one.

#include <map>
#include <string>
#include <vector>

#include "chat/items/MessageItemBase.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/messages/MsgLoadingItem.h"
#include "controls/ListUIEx.h"

class ChatMsgControllerTestApi {
 public:
  static CChatSyncThreadRequest& Request(CChatMsgController& c) { return c.m_syncRequest; }
  static Vrel::CStringW OlderAnchorId(const CChatMsgController& c) { return c.m_strOlderAnchorId; }
  static Vrel::CStringW HeldNoticeId(const CChatMsgController& c) { return c.m_strHeldNoticeId; }
  static const ChatMessageInfo& JumpTarget(const CChatMsgController& c) { return c.m_jumpTarget; }
  // The flag of the last jump target set (the jump's reason).
  static int JumpFlag(const CChatMsgController& c) { return c.m_jumpFlag; }
  static bool IsCaptureTimerArmed(const CChatMsgController& c) {
    return c.m_captureTimer.IsRunning();
  }
  static bool IsFailedRetryTimerArmed(const CChatMsgController& c) {
    return c.m_failedRetryTimer.IsRunning();
  }
  static bool WasWindowLayered(const CChatMsgController& c) { return c.m_bWindowWasLayered; }
  static void SyncFailedMessages(CChatMsgController& c) { c.SyncFailedMessages(); }

  // Null puts the panel's own handler back.
  static void SetHandler(CChatMsgPanel& panel, IAddMessageHandler* handler) {
    panel.m_pHandlerOverride = handler;
  }
  // The list's first item when it is the loading item, or the view-more link; else null.
  static DuiLib::CControlUI* LoadingItem(const CChatMsgPanel& panel) {
    return dynamic_cast<CMsgLoadingItem*>(panel.GetFirstItem());
  }
  static DuiLib::CControlUI* ViewMoreItem(const CChatMsgPanel& panel) {
    auto* link = dynamic_cast<CLinkActionItem*>(panel.GetFirstItem());
    return link && link->GetKind() == CLinkActionItem::kKindViewMore ? link : nullptr;
  }
  static void SetMarkClearTime(CChatMsgController& object, LONGLONG time) {
    object.SetMarkClearTime(time);
  }
  static int GetUserTypingState(const CChatMsgController& object) {
    return object.GetUserTypingState();
  }
  static bool IsMemberSearchArmed(const CChatMsgController& object) {
    return object.IsMemberSearchArmed();
  }
  static const Vrel::CStringW& GetRecordingPath(const CChatMsgController& object) {
    return object.GetRecordingPath();
  }
  static ULONGLONG GetRecordingElapsedMs(const CChatMsgController& object) {
    return object.GetRecordingElapsedMs();
  }
  static bool IsRecordingTimerArmed(const CChatMsgController& object) {
    return object.IsRecordingTimerArmed();
  }
};

namespace pt::test {

// A list row with an id, as the recording handler makes them.
class RecordedMessageRow : public CMessageItemBase {
 public:
  RecordedMessageRow(Vrel::CStringW sessionId, Vrel::CStringW messageId, int64_t serverTime)
      : m_session(std::move(sessionId)), m_id(std::move(messageId)), m_time(serverTime) {
    SetFixedHeight(40);
  }
  int GetItemType() const override { return kItemText; }
  Vrel::CStringW GetMessageId() const override { return m_id; }
  Vrel::CStringW GetSessionId() const override { return m_session; }
  int64_t Time() const { return m_time; }

 private:
  Vrel::CStringW m_session;
  Vrel::CStringW m_id;
  int64_t m_time;
};

// A list handler that records what the panel hands it: each message it is given (a row for
// each new id in server-time order, none for an id it holds or for a link-preview update, as
// the list's own handler does), each page of ids, each trim and sort mode. Its oldest message
// is its first row.
class RecordingMessageHandler : public IAddMessageHandler {
 public:
  static constexpr UINT kLinkPreviewUpdate = 16;

  struct Page {
    std::vector<Vrel::CStringW> ids;
    int mode;
  };

  void SetPaintManager(DuiLib::CPaintManagerUI*) override {}
  CMessageItemBase* AddMessage(const ChatMessageInfo& record, DuiLib::CControlUI* list,
                               bool fromTop) override {
    given.push_back(record.messageId);
    auto* l = dynamic_cast<DuiLib::CListUI*>(list);
    if (!l || record.messageId.IsEmpty() || record.kind == kLinkPreviewUpdate ||
        index.count(Key(record.messageId)))
      return nullptr;
    auto* row = new RecordedMessageRow(record.sessionId, record.messageId, record.serverTime);
    int at = fromTop ? 0 : l->GetCount();
    while (!fromTop && at > 0) {
      auto* before = dynamic_cast<RecordedMessageRow*>(l->GetItemAt(at - 1));
      if (!before || before->Time() <= record.serverTime) break;
      --at;
    }
    if (!l->AddAt(row, at)) {
      delete row;
      return nullptr;
    }
    index[Key(record.messageId)] = row;
    added.push_back(record.messageId);
    return row;
  }
  // Rows made straight away, oldest first, as if a page had been shown.
  void Fill(DuiLib::CControlUI* list, const Vrel::CStringW& sessionId, int count) {
    for (int i = 0; i < count; ++i) {
      ChatMessageInfo record;
      record.sessionId = sessionId;
      std::u16string id = u"row-";
      for (char c : std::to_string(i)) id.push_back(static_cast<char16_t>(c));
      record.messageId = Vrel::CStringW(id.c_str());
      record.serverTime = i;
      AddMessage(record, list, false);
    }
    given.clear();
    added.clear();
  }
  int RemoveMessage(DuiLib::CControlUI*, const Vrel::CStringW&, const Vrel::CStringW&) override {
    return 0;
  }
  bool RemoveItem(DuiLib::CControlUI*, CMessageItemBase*) override { return false; }
  bool RemoveLeadingItems(DuiLib::CControlUI*, int) override { return false; }
  bool TrimOldestItems(DuiLib::CControlUI* list, int count) override {
    trims.push_back(count);
    auto* l = dynamic_cast<DuiLib::CListUI*>(list);
    for (int removed = 0; l && removed < count;) {
      RecordedMessageRow* row = FirstRow(l);
      if (!row) break;
      index.erase(Key(row->GetMessageId()));
      l->Remove(row);
      ++removed;
    }
    return true;
  }
  int RemoveAll(DuiLib::CControlUI* list) override {
    if (auto* l = dynamic_cast<DuiLib::CListUI*>(list)) l->RemoveAll();
    index.clear();
    ++clears;
    return 1;
  }
  CMessageItemBase* UpdateMessage(DuiLib::CControlUI*, const ChatMessageInfo&, bool) override {
    return nullptr;
  }
  void RepositionItem(DuiLib::CControlUI*, CMessageItemBase*, bool, bool) override {}
  void RepositionAll(DuiLib::CControlUI*) override {}
  void LimitCommentsOfInactiveThreads(DuiLib::CControlUI*) override {}
  void SyncMessages(DuiLib::CControlUI*, const std::vector<Vrel::CStringW>& ids,
                    const Vrel::CStringW&, int mode) override {
    pages.push_back({ids, mode});
  }
  CMessageItemBase* FindItem(const Vrel::CStringW&, const Vrel::CStringW& messageId,
                             DuiLib::CControlUI*) override {
    auto it = index.find(Key(messageId));
    return it == index.end() ? nullptr : it->second;
  }
  CMessageItemBase* FindItemByTime(const Vrel::CStringW&, int64_t, DuiLib::CControlUI*) override {
    return nullptr;
  }
  void RefreshRecentHeaders(DuiLib::CControlUI*) override {}
  Vrel::CStringW GetOldestMessageId(DuiLib::CControlUI* list) override {
    RecordedMessageRow* row = FirstRow(dynamic_cast<DuiLib::CListUI*>(list));
    return row ? row->GetMessageId() : Vrel::CStringW();
  }
  int64_t GetOldestSortTime(DuiLib::CControlUI*) override { return 0; }
  void BuildMentionTexts(const std::vector<Vrel::CStringW>&,
                         std::vector<Vrel::CStringW>& texts) override {
    texts.clear();
  }
  void SetSendState(int) override {}
  void SetSortMode(int mode) override { sortModes.push_back(mode); }
  void SetGroupingEnabled(bool) override {}
  void SetShowPinState(bool) override {}
  int GetLastSentItemIndex(DuiLib::CControlUI*) override { return -1; }
  void SetCommentListMode(bool) override {}
  void SetDropMovedThreads(bool) override {}
  void SetDateLinesEnabled(bool) override {}
  void SetItemOptionA(int) override {}
  void SetItemOptionB(int) override {}
  int GetItemOptionA() override { return 1; }
  void SetItemOptionC(int) override {}
  void ResetList(DuiLib::CControlUI*) override {}
  bool IsReactionEnabled() override { return true; }

  std::vector<Vrel::CStringW> given;  // every record's id, as given
  std::vector<Vrel::CStringW> added;  // the ids that made a row
  std::vector<Page> pages;
  std::vector<int> trims;
  std::vector<int> sortModes;
  int clears = 0;

 private:
  static std::u16string Key(const Vrel::CStringW& id) {
    std::u16string key(id.GetString());
    for (char16_t& c : key)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return key;
  }
  static RecordedMessageRow* FirstRow(DuiLib::CListUI* list) {
    for (int i = 0; list && i < list->GetCount(); ++i)
      if (auto* row = dynamic_cast<RecordedMessageRow*>(list->GetItemAt(i))) return row;
    return nullptr;
  }

  std::map<std::u16string, RecordedMessageRow*> index;
};

}  // namespace pt::test
