#pragma once
// The part of a message row that carries the message's thread of replies: under the message
// a reply row with the replies button and, while the thread is expanded, a thread part with
// the older-comments button, the list of comments (each a message row of its own), the
// newer-comments button and the reply input. Every content row derives from it. The item
// decides when its thread opens and closes and which comments it shows (the latest, pages of
// older or newer ones, or a window around one comment), keeps the replies button current,
// paints the thread's hint line, follows whether the newest comment was seen, and hands its
// whole thread to the row that replaces it. UI thread only.
//
// Building, layout, expanding and the replies button live in MessageThreadItem.cpp;
// loading and the requests' answers in MessageThreadItemLoading.cpp; unread and seen in
// MessageThreadItemUnread.cpp; painting, keys and clicks in MessageThreadItemInput.cpp; the
// move to a replacement row, drafts and the last-replyable mark in MessageThreadItemState.cpp.

#include <cstdint>
#include <list>
#include <vector>

#include "chat/items/MessageItemBase.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSyncRequests.h"
#include "duilib/DuiString.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

namespace DuiLib {
class CButtonUI;
class CContainerUI;
class CHorizontalLayoutUI;
class CPaintManagerUI;
class CVerticalLayoutUI;
class IDialogBuilderCallback;
struct tagContentSelect;
struct tagSelectedContent;
}  // namespace DuiLib
class CAddMessageHandler;
class CChatCommentInputItem;
class CChatInputBoxHelper;
class CListUIEx;
class IMessageThreadItemGotNewComments;
class MessageThreadItemTestApi;

// Who waits for comments around one of them, and which.
struct PendingLocate {
  uint8_t answered = 0;
  IMessageThreadItemGotNewComments* sink = nullptr;
  Vrel::CStringW messageId;
  uint64_t value = 0;
  uint64_t time = 0;  // µs, when stored or refreshed
};

// What moves a thread to the row that replaces its message's row. The add-message handler
// makes and destroys it around the rebuild; whatever the new row does not adopt is freed
// with the record, so nothing leaks when the new row cannot take the thread.
struct ThreadItemState {
  ThreadItemState() = default;
  ~ThreadItemState();
  ThreadItemState(const ThreadItemState&) = delete;
  ThreadItemState& operator=(const ThreadItemState&) = delete;

  uint8_t threadActivity = 0;
  int32_t anchored = 0;
  CChatSyncCommentRequest latestRequest;
  CChatSyncCommentRequest olderPageRequest;
  CChatSyncCommentRequest newerPageRequest;
  int64_t threadTime = -1;  // the thread time last recorded; -1 none
  // Owned by the record until a row adopts them (then null).
  CAddMessageHandler* commentBuilder = nullptr;
  DuiLib::CHorizontalLayoutUI* replyRow = nullptr;
  DuiLib::CVerticalLayoutUI* threadPart = nullptr;
  int32_t contentFlags = 0;
  uint8_t replyInputFocused = 0;
};

class CMessageThreadItem : public CMessageItemBase, public IChatSyncCommentCallback {
 public:
  // A fetch asks at most this many comments.
  static constexpr int kMaxLoadCount = 50;
  static constexpr UINT kRefreshDelayMs = 1;
  static constexpr UINT kSeenDelayMs = 20;
  // A pending locate that was not answered is dropped after this long (µs).
  static constexpr uint64_t kLocateLifetimeUs = 3000;
  // The replies button's scroll keeps this much of the row's head above the view (px).
  static constexpr int kThreadTopMargin = 120;

  CMessageThreadItem(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback);
  ~CMessageThreadItem() override;

  // ---- the base item's operations ----
  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  // The session service exists, the item is no reply, and the session is neither a marked
  // group nor a marked buddy.
  bool IsReplyable() const override;
  void RefreshThreadUnread(bool active) override;
  void OnItemPositioned(int skippedLayout) override;
  // Used only while thread-unread tracking is off: clearing records the thread time as the
  // placed one; Has sets the mark first when the thread time moved since.
  void SetThreadActivity(bool flag) override;
  bool HasThreadActivity() override;
  void ExportThreadState(ThreadItemState& state) override;
  void ImportThreadState(ThreadItemState& state) override;
  bool IsThreadItem() const override { return true; }
  void SetLastReplyable(bool flag) override;

  // The comments' part of the list's content selection (SelectCommentContent and
  // GetSelectedCommentContent).
  void SelectContent(const DuiLib::tagContentSelect& request) override;
  void GetSelectedContent(DuiLib::tagSelectedContent& content) override;

  // ---- own virtual operations ----
  virtual void RefreshRendering();
  virtual void RefreshEditorContent();
  virtual void Expand();
  virtual void Collapse();
  virtual bool IsPointInInput(POINT pt) const;
  virtual bool KeepsExpanded(int hidingFlag) const;
  virtual bool IsFocusInside() const;
  virtual void SetThreadKeyboardEnabled(bool enabled);
  virtual bool IsAvatarFocused() const { return false; }
  // The compose logic of the reply input's edit while the input shows, else null.
  virtual CChatInputBoxHelper* GetActiveEditor() const;
  virtual void SetCommentsActive(bool active);
  virtual void SetCommentsAnimating(bool animating);
  // Called with false before the thread state leaves and with true after it arrives.
  virtual void SetThreadPartAttached(bool /*attached*/) {}
  // The subclass places the reply row and the thread part into its layout, takes them out
  // (deleting them with destroy, else leaving them for a new owner) and names the part of
  // the row that scrolling keeps in view.
  virtual void AttachThreadPart() = 0;
  virtual void DetachThreadPart(bool destroy) = 0;
  virtual DuiLib::CControlUI* GetHeadControl() = 0;
  // The list's content selection, handed to the comment list.
  virtual void SelectCommentContent(const DuiLib::tagContentSelect& request);
  virtual bool GetSelectedCommentContent(DuiLib::tagSelectedContent& content);

  // ---- IChatSyncCommentCallback ----
  void OnCommentsSynced(const ns_kavo_messager::CommentQueryParam& query,
                        const ns_kavo_messager::CommentQueryResult& result, int failed,
                        CChatSyncCommentRequest* request) override;

  // ---- comments ----
  CMessageItemBase* AddComment(const ChatMessageInfo& record);
  CMessageItemBase* UpdateComment(const ChatMessageInfo& record);
  bool RemoveComment(const Vrel::CStringW& messageId);
  CMessageItemBase* FindCommentItem(const Vrel::CStringW& messageId) const;
  CMessageItemBase* FindCommentItemByTime(int64_t time) const;
  int GetCommentItemCount() const;
  // The list the comment rows sit in; null until the thread first shows comments.
  CListUIEx* GetCommentList() const { return m_commentList; }
  // The backend's count of the thread's comments; 0 without the message.
  int GetCommentCount() const;
  bool OpenReplyInput(bool takeFocus);
  // The replies button's text and ". " while the button shows, else empty.
  Vrel::CStringW GetRepliesSummaryText() const;
  bool HasComments();
  void SyncThreadState();
  bool LimitShownComments(bool restoreUnread);
  void LoadLatestComments(int count);
  int LoadOlderComments(int count);
  int LoadCommentsAround(const Vrel::CStringW& anchorId, int64_t anchorTime, int olderCount,
                         int newerCount);
  void EnterAnchoredMode();
  void LeaveAnchoredMode(int count);
  void AddPendingLocate(IMessageThreadItemGotNewComments* sink, const Vrel::CStringW& messageId,
                        uint64_t value);
  void RevealFirstUnreadComment();
  bool HasUnseenComments() const;
  bool AutoExpand();
  void CollapseIfUnneeded();
  void ReloadAfterReconnect();
  void UpdateCommentSender(const Vrel::CStringW& jid);
  void RefreshCommentHeaders();
  void ReloadCommentReactions();
  void HandleThreadKey(UINT key, bool& handled);
  bool IsFocusInComments() const;
  void RefreshReplyFooter();
  bool IsReplyInputShown() const;
  bool IsPointInReplyInput(POINT pt) const;
  // The reply input, null while the thread part is not built.
  CChatCommentInputItem* GetReplyInput() const { return m_replyInput; }
  void ScrollReplyInputIntoView();
  void ShowReplyInputWithFile(int value, const Vrel::CStringW& path);
  // Keeps the reply input's text and styles as the thread's draft.
  void SaveReplyDraft();
  bool IsLastItemInList() const;
  bool CanShowReplyInput() const;
  bool HasReplyDraft() const;
  void ClearReplyDraft();
  // The replies row and the thread part are visible while one of their children is (by its
  // own flag), as wide or as high as those children together.
  void LayoutReplyRow();
  void LayoutThreadPart();
  // Arms the 1 ms refresh unless it is armed: a burst of changes refreshes once.
  void ScheduleThreadRefresh();
  void RefreshThreadPart();
  void HideComments();
  void ScrollToThreadTop();

  bool IsExpanded() const { return m_expanded; }
  bool IsLastReplyable() const { return m_lastReplyable != 0; }
  // Shows the session's last-replyable options bar on this item.
  void AttachLastReplyableOptions();
  // The row under the message that holds the replies button (and the last-replyable bar).
  DuiLib::CHorizontalLayoutUI* GetReplyRow() const { return m_replyRow; }
  // A comment request is out (the latest, or a page of the anchored window).
  bool IsLoadingComments() const;
  // Forgets the sink's pending locates (the sink is going away).
  void DropPendingLocates(IMessageThreadItemGotNewComments* sink);
  CMessageItemBase* GetFirstCommentItem() const;
  CMessageItemBase* GetLastCommentItem() const;
  bool HasOlderComments();
  bool HasNewerComments();
  int GetDefaultLoadCount() const;

  // ---- unread and seen ----
  int GetUnreadCommentCount() const;
  int GetThreadUnreadMark() const;
  void MarkThreadRead(bool force);
  void RestoreUnreadComments();
  void DropUnreadComments();
  void SetCommentsSeen(int value);
  bool IsLastCommentShown() const;
  void OnSeenTimer();
  void ScrollToFirstUnreadComment();

  // What the panel still asks of a row that shows its thread.
  // Accepts the point when it lies in the row's rectangle.
  bool AcceptsPoint(POINT pt) const;
  // The row's text part is set (its message's body is shown).
  bool HasTextPart() const { return m_hasTextPart; }
  // The width the row lays its content out in (logical units); 0 until its list sets one.
  void SetContentWidth(int width) { m_contentWidth = width; }
  int GetContentWidth() const { return m_contentWidth; }

 protected:
  void SetHasTextPart(bool on) { m_hasTextPart = on; }
  // The subclass re-lays its header rows; here the two thread rows.
  void RelayoutHeaderRows() override;
  DuiLib::CVerticalLayoutUI* GetThreadPart() const { return m_threadPart; }

 private:
  friend class MessageThreadItemTestApi;
  friend class MessageItemWithHeaderAndAvatarTestApi;

  bool IsAnchored() const { return m_anchored != 0; }

  void OnThreadTimer(Vrel::CTimerID* timer);
  void BuildThreadPart(bool create);
  void AttachThreadEvents();
  void DetachThreadEvents();
  bool OnThreadControlNotify(void* param);
  bool OnCommentSelected(void* param);
  bool OnCommentPartResized(void* param);
  void OnRepliesButtonClick();
  void OnOlderCommentsClick();
  void OnNewerCommentsClick();
  void UpdateRepliesAccName();
  void RestoreReplyDraft();
  bool ShowsInputAsLastReplyable() const;
  void ForgetThreadControls();
  void ReplaceComments(const ns_kavo_messager::CommentQueryResult& result);
  void ClearComments();
  void AddCommentsByIds(const std::vector<Vrel::CStringW>& ids);
  void CallPendingLocates();
  // The comment query every load starts from: session, thread and root time.
  ns_kavo_messager::CommentQueryParam BaseQuery(int count) const;
  // Adds the anchor time when the anchor is not held locally.
  void AddAnchorTime(ns_kavo_messager::CommentQueryParam& query, int64_t anchorTime) const;
  // The comment at index as a message item, or null.
  CMessageItemBase* CommentAt(int index) const;
  bool IsThreadUnreadTrackingOn() const;
  // The tracker's key of the thread: its message's server time as the backend keeps it.
  int64_t ThreadKey() const;
  class ThreadUnreadTracker* Tracker() const;
  // Draws one image string into rc, clipped to the paint rectangle; a string that cannot be
  // drawn is emptied so it is not tried again on every paint.
  void DrawThreadImage(HDC hDC, const RECT& rc, const RECT& rcPaint, DuiLib::CDuiString& image);
  void FocusThreadControl(DuiLib::CControlUI* control);

  Vrel::CTimerProcStubTemplate<CMessageThreadItem> m_timerSink;
  bool m_threadActivity = false;
  CAddMessageHandler* m_commentBuilder = nullptr;

 protected:
  // The list's paint manager and builder callback, which the rows of the thread are built with.
  DuiLib::CPaintManagerUI* m_pPaintManager;
  DuiLib::IDialogBuilderCallback* m_pBuilderCallback;

 private:
  DuiLib::CHorizontalLayoutUI* m_replyRow = nullptr;
  DuiLib::CButtonUI* m_repliesButton = nullptr;
  DuiLib::CVerticalLayoutUI* m_threadPart = nullptr;
  DuiLib::CButtonUI* m_olderButton = nullptr;
  CListUIEx* m_commentList = nullptr;
  DuiLib::CButtonUI* m_newerButton = nullptr;
  CChatCommentInputItem* m_replyInput = nullptr;
  CChatSyncCommentRequest m_latestRequest;
  int32_t m_anchored = 0;
  CChatSyncCommentRequest m_olderPageRequest;
  CChatSyncCommentRequest m_newerPageRequest;
  bool m_expanded = false;
  CChatSyncCommentRequest m_stateRequest;
  int32_t m_stateSyncPending = 1;
  int32_t m_stateKnown = 0;
  std::list<PendingLocate> m_pendingLocates;
  bool m_windowIsPartial = false;
  Vrel::CTimerID m_refreshTimer;
  int32_t m_seen = 0;
  int32_t m_showsUnreadDot = 0;
  Vrel::CTimerID m_seenTimer;
  DuiLib::CDuiString m_hintLineImage;
  DuiLib::CDuiString m_unreadHintLineImage;
  bool m_revealUnreadPending = false;
  int32_t m_lastReplyable = 0;
  int32_t m_hidingComments = 0;
  bool m_firstLoadPending = true;

  bool m_hasTextPart = false;
  int m_contentWidth = 0;
  // The thread time SetThreadActivity (false) recorded; -1 while none was.
  int64_t m_recordedThreadTime = -1;
};
