#pragma once
// The helper of one message list: it knows the list's session, its shared message menu and
// the sinks and item builder its items are made and answered with, and it is the items'
// context-menu sink. Until the message menu is built, it offers no menu and no entries.
// It also keeps the rows of its list current when the backend reports that a message was
// updated, removed, edited or has to be drawn again (ChatMessageListHelperNotify.cpp).

#include <vector>

#include "chat/items/MessageItemSinks.h"
#include "module/NotificationCenter.h"
#include "module/SinkRecords.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CControlUI;
}  // namespace DuiLib
namespace Skarn {
class CSafeDrawMenu;
class IDrawMenuSink;
}  // namespace Skarn
class IAddMessageHandler;
class ILinkActionItemSink;
class CMessageItemBase;
class CTextMsgItemUI;
struct ChatMessageInfo;
struct ThreadUnreadEvent;
struct UnsupportMessageEvent;

class CChatMessageListHelper : public virtual IMessageContextMenuSink, public INotifcationHandler {
 public:
  // The list kinds: the starred-messages page, the starred messages beside a chat, and every
  // other list.
  static constexpr int kListStarredPage = 1;
  static constexpr int kListStarredSide = 2;
  static constexpr int kListOther = 3;

  // The kind of list the helper serves; the helper hears the hub from here on.
  explicit CChatMessageListHelper(int mode);
  ~CChatMessageListHelper() override = default;

  void Attach(const Vrel::CStringW& sessionId, DuiLib::CControlUI* list,
              Skarn::CSafeDrawMenu* messageMenu) {
    m_strSessionId = sessionId;
    m_pList = list;
    m_pMessageMenu = messageMenu;
  }
  void SetMode(int mode) { m_nMode = mode; }
  void SetLinkActionSink(ILinkActionItemSink* sink) { m_pLinkActionSink = sink; }
  void SetDrawMenuSink(Skarn::IDrawMenuSink* sink) { m_pDrawMenuSink = sink; }
  void SetItemBuilder(IAddMessageHandler* builder) { m_pItemBuilder = builder; }

  const Vrel::CStringW& GetSessionId() const { return m_strSessionId; }
  DuiLib::CControlUI* GetList() const { return m_pList; }
  Skarn::CSafeDrawMenu* GetMessageMenu() const { return m_pMessageMenu; }
  int GetMode() const { return m_nMode; }
  ILinkActionItemSink* GetLinkActionSink() const { return m_pLinkActionSink; }
  Skarn::IDrawMenuSink* GetDrawMenuSink() const { return m_pDrawMenuSink; }
  IAddMessageHandler* GetItemBuilder() const { return m_pItemBuilder; }

  // ---- the list's message items ----
  // The message items of the attached list in list order, every one or those in its
  // visible range; service rows (links, notices without a message) are left out.
  void CollectAllItems(std::vector<CMessageItemBase*>& items) const;
  void CollectVisibleItems(std::vector<CMessageItemBase*>& items) const;

  // The message's item in the attached list, through the item builder; null without one.
  CMessageItemBase* FindMessageItem(const Vrel::CStringW& messageId) const;
  // The items take their messages' current records: every message item of the list, or the
  // one of a message. Nothing without the builder or the session service.
  void RefreshAllItems();
  void RefreshMessageItem(const Vrel::CStringW& messageId);
  // Builds the message's item again from its current record; force goes to the builder.
  void RebuildMessageItem(const Vrel::CStringW& messageId, bool force);

  // ---- the hub's message changes ----
  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  // A reply's record: the row of its thread refreshes its replies.
  void OnMessageRecordUpdated(const ChatMessageInfo* record);
  // The message left the session: its row leaves the list (a starred list is told instead).
  void OnMessageRemoved(const WCHAR* sessionId, const WCHAR* messageId);
  // The message's text changed: its row draws the new text and its edit mark.
  void OnMessageEdited(const ChatMessageInfo* record, bool succeeded);
  // The message's body is drawn again from the record.
  void OnRefreshMessageBody(const ChatMessageInfo* record);
  // The thread row of the message refreshes its replies; the starred lists refresh the
  // count they show.
  virtual void RefreshThreadReplies(const Vrel::CStringW& sessionId,
                                    const Vrel::CStringW& messageId, bool reload);

  CChatMessageListHelper(const CChatMessageListHelper&) = delete;
  CChatMessageListHelper& operator=(const CChatMessageListHelper&) = delete;

 private:
  // The record is for the list's session (a list of several sessions takes every one).
  bool TakesSession(const Vrel::CStringW& sessionId) const;
  // The row draws the record's body: its state, mentions and styles; final marks an edit.
  void RenderTextBody(CTextMsgItemUI* item, const ChatMessageInfo& record, bool final);
  // After an edit the headers of the row and of the row after it show the edit.
  void RefreshHeadersAfterEdit(CMessageItemBase* item);

  Vrel::CStringW m_strSessionId;
  DuiLib::CControlUI* m_pList = nullptr;
  Skarn::CSafeDrawMenu* m_pMessageMenu = nullptr;
  int m_nMode;
  ILinkActionItemSink* m_pLinkActionSink = nullptr;
  Skarn::IDrawMenuSink* m_pDrawMenuSink = nullptr;
  IAddMessageHandler* m_pItemBuilder = nullptr;

  // ---- the hub's list events (ChatMessageListHelperNotifyRows.cpp, ...NotifyHistory.cpp,
  // ...NotifyReactions.cpp) ----
 public:
  // The builder's list shows reactions; the reaction events change nothing otherwise.
  bool IsReactionEnabled() const;
  // The session's pinned message shows its pinned look and no other row does.
  void RefreshPinnedMarks();
  // The thread rows refresh their reply parts.
  void RefreshReplyAvailability();
  // Every text row leaves in-place editing, the last one first.
  void EndAllEditing();
  // Every thread row draws itself and its comments again, or only its code content.
  void RefreshThreadRendering(bool editorOnly);
  // The session's history was cleared up to `upTo` (the backend's time, ms): its rows up to
  // that time leave from the top.
  void OnHistoryCleared(const WCHAR* sessionId, const LONGLONG* range);
  // A message the client could not show can be shown now.
  void OnMessageContentChecked(const UnsupportMessageEvent* event);
  // An app card was replaced (built again from its record) or withdrawn (its row leaves).
  void OnAppCardReplaced(const tagStringTriple* pair, bool withdrawn);
  void OnLinkPreviewsReady(const tagStringTriple* pair);
  // A message was deleted but stays as a placeholder: its row is built again, unstarred.
  void OnMessageDeletedKept(const WCHAR* sessionId, const WCHAR* messageId);
  // A reply left its thread: the thread's row refreshes its replies.
  void OnThreadReplyRemoved(const ChatMessageInfo* record, const WCHAR* threadId);
  // The read state of the thread of that time changed.
  void OnThreadUnreadChanged(const ThreadUnreadEvent* event, bool reload);
  // Reactions shown or hidden for a message, changed for a message, or for a whole session.
  void OnReactionsShown(const tagStringTriple* pair, bool hidden);
  void OnReactionsChanged(const WCHAR* messageId);
  // The user decided about a message or reply held back for a content check (the decision
  // code of the check's dialog).
  void OnPendingCheckResult(UINT id, const WCHAR* key, int code);

 private:
  // The list's entry at index as a message row, null for other entries.
  CMessageItemBase* EntryAt(int index) const;
  int EntryCount() const;

  // The pinned message the list last showed (an id, never a row) and whether every row's
  // mark has been brought in line with the session's pinned message once.
  Vrel::CStringW m_strShownPinnedId;
  bool m_pinMarksInLine = false;
};
