#pragma once
// The list a message panel shows in place of its main list when a jump names a message the
// main list does not hold. It loads one page of messages each way around that message (the
// anchor) through two thread sync requests, adds them as items through a builder and list
// helper of its own, and has the panel present the anchor's item once it is there. A locate
// that finds nothing sends the panel back to its main list.

#include <memory>
#include <set>

#include "chat/messages/IAddMessageHandler.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSyncRequests.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "chat/threads/IMessageThreadItemGotNewComments.h"
#include "controls/ListUIEx.h"
#include "skarn/DrawMenuSink.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

namespace DuiLib {
class IDialogBuilderCallback;
}  // namespace DuiLib
class CAddMessageHandler;
class CChatMsgPanel;
class CMessageItemBase;
class CMessageThreadItem;
class CMsgLoadingItem;
namespace ns_kavo_messager {
class IMessengerMessage;
}  // namespace ns_kavo_messager

class CMessageContextList : public CListUIEx,
                            public IAddMessageHandlerSink,
                            public Skarn::IDrawMenuSink,
                            public IMessageThreadItemGotNewComments,
                            public Vrel::CTimerProc,
                            public IChatSyncThreadCallback {
 public:
  // Messages asked on each side of the anchor, and the wait before the anchor's item is
  // presented (its rows need a layout first).
  static constexpr UINT kPageCount = 21;
  static constexpr UINT kLocateDelayMs = 100;
  // The list helper's kind for this list.
  static constexpr int kListHelperKind = 3;
  // A reply anchor's thread loads this many replies before and after it.
  static constexpr int kThreadOlderReplies = 3;
  static constexpr int kThreadNewerReplies = 2;
  // The loading rows' heights: the middle one takes no room of its own.
  static constexpr int kMiddleLoadingHeight = 0;
  static constexpr int kEdgeLoadingHeight = 25;
  // The panel's open reasons a locate that gives up acts on: the marked-unread jump
  // releases the message's marks, the thread jump takes the thread as read.
  static constexpr int kOpenReasonMarkedUnread = 5;
  static constexpr int kOpenReasonThread = 1;

  // The second value is taken for the callers' sake and not used.
  CMessageContextList(const Vrel::CStringW& sessionId, int unused,
                      DuiLib::IDialogBuilderCallback* callback);
  ~CMessageContextList() override;
  CMessageContextList(const CMessageContextList&) = delete;
  CMessageContextList& operator=(const CMessageContextList&) = delete;

  LPCTSTR GetClass() const override { return u"MessageContextList"; }
  void DoInit() override;
  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;

  // The owning panel, set right after construction; null once the panel lets go.
  void SetMessagePanel(CChatMsgPanel* panel) { m_pPanel = panel; }
  CChatMsgPanel* GetMessagePanel() const { return m_pPanel; }
  // Shows the messages around the record's message: at once when its item is here already,
  // else after both pages arrived.
  void OpenAt(const ChatMessageInfo& record);
  // A locate runs while the anchor has a message id or a server time.
  bool HasAnchor() const { return !m_anchor.messageId.IsEmpty() || m_anchor.serverTime != 0; }
  const ChatMessageInfo& GetAnchor() const { return m_anchor; }

 private:
  bool IsLocatePending() const { return m_locateTimer.IsRunning(); }

 public:
  CChatMessageListHelper& GetListHelper() { return m_listHelper; }
  IAddMessageHandler* GetItemBuilder() const;
  // A reply record goes to its thread's row in this list; that row's answer, or null.
  CMessageItemBase* AddThreadReply(const ChatMessageInfo& record);
  // Any row of the list saw thread activity since it was shown.
  bool HasThreadActivity();

 private:
  // The loading rows now shown (null when not).
  CMsgLoadingItem* GetMiddleLoadingItem() const { return m_pMiddleLoading; }
  CMsgLoadingItem* GetTopLoadingItem() const { return m_pTopLoading; }

 public:
  CMsgLoadingItem* GetBottomLoadingItem() const { return m_pBottomLoading; }
  bool IsOlderRequestIdle() const { return m_olderRequest.IsIdle(); }
  bool IsNewerRequestIdle() const { return m_newerRequest.IsIdle(); }
  // Up or Down while the list stands in for the chat's message list: its helper moves the
  // current row when the focus is on one of the list's parts, and the key is handled.
  void HandleArrowKey(UINT key, bool& handled);

  // IAddMessageHandlerSink: the items' context menus are the helper's.
  IMessageContextMenuSink* GetContextMenuSink() override { return &m_listHelper; }
  // The day divider before the first message of each day.
  bool InsertDateLine(int64_t day, DuiLib::CControlUI* list) override;
  // Skarn::IDrawMenuSink: the helper passes on each chosen entry; the list pins, unpins
  // and runs the thread command itself.
  void OnMenuCommand(int id) override;
  // A reply anchor's thread has its replies.
  void OnGotNewComments(CMessageThreadItem* item, const Vrel::CStringW& commentId,
                        int64_t commentTime) override;
  // Vrel::CTimerProc: the locate timer.
  void OnTimer(Vrel::CTimerID* timer) override;
  // IChatSyncThreadCallback: the answers of both requests.
  void OnSyncResult(const ns_kavo_messager::tagMsgLoadParam& query,
                    const ns_kavo_messager::tagMsgLoadResult& result, int failed,
                    CChatSyncThreadRequest* request) override;

 private:
  friend class MessageContextListTestApi;

  // Removes every item and cancels both requests.
  void ClearList();
  void LoadAroundAnchor();
  // A page adds at most the ids it asked for, each once.
  void GatherResult(const ns_kavo_messager::tagMsgLoadResult& result, UINT limit);
  // The anchor is a reply: its thread's row opens anchored at it.
  void LocateReplyInThread();
  // Older (1) or newer (2) messages after the locate.
  void LoadPage(UINT direction);
  enum class LoadingSlot { kMiddle, kTop, kBottom };
  CMsgLoadingItem*& LoadingSlotRef(LoadingSlot slot);
  // The slot's row in its loading look or its retry look (text 2176, whose link retries).
  void ShowLoading(LoadingSlot slot, bool retry);
  void RemoveLoading(LoadingSlot slot);
  // The anchor's reply row inside its thread, by id or by time.
  CMessageItemBase* FindReplyInThread(CMessageThreadItem* thread) const;
  CMessageThreadItem* FindAnchorThread() const;
  // Both requests idle: the pending ids become items and the anchor's is presented.
  void AfterLoads();
  // Adds the pending ids as items; the anchor's item, or null.
  CMessageItemBase* AddPendingIds();
  CMessageItemBase* AddMessageRecord(ns_kavo_messager::IMessengerMessage* message);
  bool IsAnchorItem(const CMessageItemBase* item) const;
  // The anchor's item by id, else the message at or after its time (see
  // FindMessageItemAtOrAfter for `bracketed`).
  CMessageItemBase* FindAnchorItem(bool bracketed);
  void AnchorFound(CMessageItemBase* item);
  // The locate found nothing: the list empties and the panel shows its main list again.
  void GiveUp();
  bool OnListNotify(void* param);
  void HookNotify(bool hook);

  CChatMessageListHelper m_listHelper;
  std::unique_ptr<CAddMessageHandler> m_pBuilder;
  DuiLib::IDialogBuilderCallback* m_pBuilderCallback;
  CChatMsgPanel* m_pPanel = nullptr;
  Vrel::CStringW m_strSessionId;
  ChatMessageInfo m_anchor;
  std::set<Vrel::CStringW> m_pendingIds;
  CMsgLoadingItem* m_pMiddleLoading = nullptr;
  CMsgLoadingItem* m_pTopLoading = nullptr;
  CMsgLoadingItem* m_pBottomLoading = nullptr;
  int m_bPageTrouble = 0;
  CChatSyncThreadRequest m_olderRequest;
  CChatSyncThreadRequest m_newerRequest;
  Vrel::CTimerID m_locateTimer;
  bool m_bNotifyHooked = false;
};
