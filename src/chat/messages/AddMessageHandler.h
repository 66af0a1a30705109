#pragma once
// The add-message handler every message list's owner keeps: it turns message records into
// the items that fit their kinds, keeps them in time order with date lines and headers
// grouped by sender, and finds them again through an index on their ids that ignores case.
// Adding a message and the choice of its item class live in AddMessageHandler.cpp, the
// builders of each class in AddMessageBuilders.cpp, an item's place in the list and the
// list's upkeep in AddMessagePlacement.cpp.

#include <map>

#include "chat/messages/IAddMessageHandler.h"
#include "chat/services/ChatMessageInfo.h"

namespace DuiLib {
class CListUI;
class IDialogBuilderCallback;
}  // namespace DuiLib
class CMessageItemWithHeaderAndAvatar;
class CTextMsgItemUI;
class AddMessageHandlerTestApi;

class CAddMessageHandler : public IAddMessageHandler {
 public:
  // Items closer than this to the head of their sender's run show under its header.
  static constexpr int64_t kGroupWindowSeconds = 300;
  // The last-replyable mark is looked for among this many entries from the end.
  static constexpr int kLastReplyableScan = 50;
  static constexpr int kMaxSearchProbes = 64;

  CAddMessageHandler(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                     IAddMessageHandlerSink* sink);
  ~CAddMessageHandler() override;

  void SetPaintManager(DuiLib::CPaintManagerUI* pManager) override;
  CMessageItemBase* AddMessage(const ChatMessageInfo& record, DuiLib::CControlUI* list,
                               bool fromTop) override;
  int RemoveMessage(DuiLib::CControlUI* list, const Vrel::CStringW& messageId,
                    const Vrel::CStringW& sessionId) override;
  bool RemoveItem(DuiLib::CControlUI* list, CMessageItemBase* item) override;
  bool RemoveLeadingItems(DuiLib::CControlUI* list, int count) override;
  bool TrimOldestItems(DuiLib::CControlUI* list, int count) override;
  int RemoveAll(DuiLib::CControlUI* list) override;
  CMessageItemBase* UpdateMessage(DuiLib::CControlUI* list, const ChatMessageInfo& record,
                                  bool force) override;
  void RepositionItem(DuiLib::CControlUI* list, CMessageItemBase* item, bool keepIfShown,
                      bool limitComments) override;
  void RepositionAll(DuiLib::CControlUI* list) override;
  void LimitCommentsOfInactiveThreads(DuiLib::CControlUI* list) override;
  void SyncMessages(DuiLib::CControlUI* list, const std::vector<Vrel::CStringW>& ids,
                    const Vrel::CStringW& sessionId, int flag) override;
  CMessageItemBase* FindItem(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                             DuiLib::CControlUI* list) override;
  CMessageItemBase* FindItemByTime(const Vrel::CStringW& sessionId, int64_t time,
                                   DuiLib::CControlUI* list) override;
  void RefreshRecentHeaders(DuiLib::CControlUI* list) override;
  Vrel::CStringW GetOldestMessageId(DuiLib::CControlUI* list) override;
  int64_t GetOldestSortTime(DuiLib::CControlUI* list) override;
  void BuildMentionTexts(const std::vector<Vrel::CStringW>& ids,
                         std::vector<Vrel::CStringW>& texts) override;
  void SetSendState(int state) override { m_sendState = state; }
  void SetSortMode(int mode) override;
  void SetGroupingEnabled(bool on) override;
  void SetShowPinState(bool on) override { m_showPinState = on; }
  int GetLastSentItemIndex(DuiLib::CControlUI* list) override;
  void SetCommentListMode(bool on) override { m_commentListMode = on; }
  void SetDropMovedThreads(bool on) override { m_dropMovedThreads = on; }
  void SetDateLinesEnabled(bool on) override { m_dateLines = on; }
  void SetItemOptionA(int value) override { m_itemOptions[0] = value; }
  void SetItemOptionB(int value) override { m_itemOptions[1] = value; }
  int GetItemOptionA() override { return m_itemOptions[0]; }
  void SetItemOptionC(int value) override { m_itemOptions[2] = value; }
  void ResetList(DuiLib::CControlUI* list) override;
  // The first item option is the reaction row's refresh: a list that turns it off (the
  // starred page) shows no reactions.
  bool IsReactionEnabled() override { return m_itemOptions[0] != 0; }

  // Whether the list shows a one-to-one chat (the panel of a buddy's session says so); the
  // items that read it come with their own views.
  void SetOneToOne(bool on) { m_oneToOne = on; }
  // The rows of threads that cannot be loaded show the date of other days' times.
  void SetFullDateTimes(bool on) { m_fullDateTimes = on; }
  bool IsFullDateTimes() const { return m_fullDateTimes; }
  // How the list's thread rows follow their unread replies (0: they do not).
  void SetThreadUnreadMode(int mode) { m_threadUnreadMode = mode; }
  int GetThreadUnreadMode() const { return m_threadUnreadMode; }

  int GetSortMode() const { return m_sortMode; }
  bool AreDateLinesEnabled() const { return m_dateLines; }
  bool IsCommentListMode() const { return m_commentListMode; }

 private:
  friend class AddMessageHandlerTestApi;

  // Whether rows of one sender group, read back through the handler's test API.
  bool IsGroupingEnabled() const { return m_grouping; }

  // The sort key of a message or an item.
  struct SortKey {
    int64_t time = -1;        // seconds; -1 unset
    int64_t preciseTime = 0;  // milliseconds; 0 unknown
    bool precise = false;
    bool IsValid() const;
  };

  // Finds the list's last replyable item when opened and moves the mark when closed.
  class LastReplyableGuard {
   public:
    LastReplyableGuard(CAddMessageHandler& handler, DuiLib::CListUI* list, bool enabled,
                       CMessageItemBase* excluded = nullptr);
    ~LastReplyableGuard();
    void SetForce(bool force) { m_force = force; }

   private:
    CAddMessageHandler& m_handler;
    DuiLib::CListUI* m_list;
    bool m_enabled;
    CMessageItemBase* m_excluded;
    CMessageItemBase* m_found;
    bool m_force = false;
  };

  // ---- building (AddMessageHandler.cpp, AddMessageBuilders.cpp) ----
  // The decision from a record to an item class; the builder places the item.
  CMessageItemBase* BuildItem(const ChatMessageInfo& record, DuiLib::CListUI* list, bool fromTop);
  bool IsShownAsText(const ChatMessageInfo& record) const;
  // The file notice of another user's file while this chat may not receive files: true when
  // it decided, with the item it built in `item`.
  bool BuildFileNotice(const ChatMessageInfo& record, DuiLib::CListUI* list, bool fromTop,
                       CMessageItemBase*& item);
  CMessageItemBase* BuildTextItem(const ChatMessageInfo& record, DuiLib::CListUI* list,
                                  bool fromTop, bool mergeAllowed, bool withFiles);
  CMessageItemBase* BuildImageItem(const ChatMessageInfo& record, DuiLib::CListUI* list,
                                   bool fromTop);
  CMessageItemBase* BuildGifItem(const ChatMessageInfo& record, DuiLib::CListUI* list,
                                 bool fromTop);
  CMessageItemBase* BuildCodeSnippetItem(const ChatMessageInfo& record, DuiLib::CListUI* list,
                                         bool fromTop);
  CMessageItemBase* BuildAppCardItem(const ChatMessageInfo& record, DuiLib::CListUI* list,
                                     bool fromTop);
  CMessageItemBase* BuildVoiceItem(const ChatMessageInfo& record, DuiLib::CListUI* list,
                                   bool fromTop);
  CMessageItemBase* BuildCallItem(const ChatMessageInfo& record, DuiLib::CListUI* list,
                                  bool fromTop);
  CMessageItemBase* BuildFileItem(const ChatMessageInfo& record, DuiLib::CListUI* list,
                                  bool fromTop);
  CMessageItemBase* BuildBotItem(const ChatMessageInfo& record, DuiLib::CListUI* list,
                                 bool fromTop);
  CMessageItemBase* BuildNoticeItem(const ChatMessageInfo& record, DuiLib::CListUI* list,
                                    bool fromTop);
  CMessageItemBase* BuildNotLoadableThreadItem(const ChatMessageInfo& record, DuiLib::CListUI* list,
                                               bool fromTop);
  // A link-preview update: the target's text item renews its previews; no item of its own.
  void ApplyLinkPreviewUpdate(const ChatMessageInfo& record, DuiLib::CListUI* list);
  // The header steps every header builder shares, from placing the item up to its sender's
  // avatar; false (the item deleted) when it could not be placed.
  bool PlaceHeaderItem(CMessageItemWithHeaderAndAvatar* item, const ChatMessageInfo& record,
                       DuiLib::CListUI* list, bool fromTop, bool skipDateLine, bool textItem);
  // A record that became a plain text goes through AddMessage again with its id taken out
  // of the index first.
  CMessageItemBase* ReAddAsText(ChatMessageInfo record, DuiLib::CListUI* list, bool fromTop);
  // The sender's name as other texts quote it; empty when the session service knows none.
  Vrel::CStringW SenderDisplayName(const Vrel::CStringW& jid) const;

  // ---- placement (AddMessagePlacement.cpp) ----
  SortKey KeyOfRecord(const ChatMessageInfo& record) const;
  SortKey KeyOfItem(CMessageItemBase* item) const;
  bool RanksBefore(const SortKey& a, const SortKey& b) const;
  SortKey KeyAtIndex(DuiLib::CListUI* list, int index, bool skipHint) const;
  int FindInsertIndex(const SortKey& key, DuiLib::CListUI* list, bool fromTop) const;
  // Asks the sink for a date line in front of index; true when one was inserted.
  bool InsertDateLineBefore(const ChatMessageInfo& record, DuiLib::CListUI* list, int index);
  // Finds the item's place, asks for its date line unless skipped, inserts it there and
  // answers its index (-1 when it was not inserted).
  int PlaceNewItem(const ChatMessageInfo& record, DuiLib::CListUI* list, CMessageItemBase* item,
                   bool fromTop, bool skipDateLine);
  void Regroup(DuiLib::CListUI* list, int index);
  CMessageItemBase* FindLastReplyable(DuiLib::CListUI* list) const;
  CMessageItemBase* AddReply(const ChatMessageInfo& record, DuiLib::CListUI* list, bool fromTop);
  // Shared with the list's upkeep (AddMessageListUpkeep.cpp).
  static DuiLib::CListUI* AsMessageList(DuiLib::CControlUI* list);
  // The entry at index as a message row; null for other entries and out of range.
  static CMessageItemBase* MessageItemAt(DuiLib::CListUI* list, int index);
  // The id index's item for an id (null while it is built or when unknown).
  CMessageItemBase* LookUpIndex(const Vrel::CStringW& id) const;
  // Drops the id from the index when it names the item (or no item yet), so that a row that
  // replaced this one keeps its entry.
  void ForgetIndexEntry(const Vrel::CStringW& id, const CMessageItemBase* item);
  // The index entries of the ids merged into a text row that leaves.
  void ForgetMergedEntries(CMessageItemBase* item);
  // What the neighbours need before the item at index leaves: the next text row shows its
  // own header when the leaving one led it, and a date line left with no message of its day
  // goes too. Answers how many entries above index went along (0 or 1).
  int ApplyRemovalNeighbours(DuiLib::CListUI* list, int index, CMessageItemBase* item);
  // The row whose message is the oldest of the list by the sort mode; null when none has an id.
  CMessageItemBase* OldestItem(DuiLib::CListUI* list) const;

  DuiLib::CPaintManagerUI* m_pPaintManager;
  DuiLib::IDialogBuilderCallback* m_pBuilderCallback;
  IAddMessageHandlerSink* m_pSink;
  int m_sendState = 1;
  int m_sortMode = 0;
  bool m_grouping = true;
  bool m_dateLines = false;
  bool m_oneToOne = false;
  bool m_fullDateTimes = false;
  int m_threadUnreadMode = 0;
  bool m_showPinState = true;
  // An id is entered with a null item while its item is built.
  std::map<Vrel::CStringW, CMessageItemBase*, Vrel::CNoCaseString> m_index;
  bool m_commentListMode = false;
  bool m_dropMovedThreads = false;
  int m_itemOptions[3] = {1, 1, 0};
  // Set when the item the last build answered came from a nested AddMessage, which already
  // finished it.
  bool m_builtByReAdd = false;
};
