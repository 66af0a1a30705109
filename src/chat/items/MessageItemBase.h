#pragma once
// The row of one entry of a message list: every message item, the date lines and the
// new-message hint derive from it, so the list code reads their times, ids and merge state
// through one face. Rows are made on the heap by the list's add-message handler and owned by
// the list that holds them.

#include <cstdint>

#include "duilib/ListUI.h"
#include "vadorar/StringT.h"

class CListUIEx;
struct ThreadItemState;

class CMessageItemBase : public DuiLib::CListContainerElementUI {
 public:
  // Row kinds of GetItemType.
  enum ItemType {
    kItemText = 0,
    kItemNotice = 1,
    kItemLinkAction = 2,
    kItemImage = 3,
    kItemVoice = 4,
    kItemFile = 5,
    kItemCall = 6,
    kItemBot = 7,
    kItemGif = 9,
    kItemOutdatedTip = 11,
    kItemCodeSnippet = 12,
    kItemAppCard = 13,
    kItemLinkPreview = 14,
    kItemNewMessageHint = 16,
    kItemNotLoadableThread = 17,
    kItemTextWithFiles = 18,
  };
  // The message type that marks a message whose sending failed.
  static constexpr int kMessageTypeSendFailed = 10;

  CMessageItemBase() = default;
  ~CMessageItemBase() override = default;

  LPCTSTR GetClass() const override { return u"MessageItemBase"; }
  LPVOID GetInterface(LPCTSTR name) override;

  // The list element's operations the row takes over.
  // A row leaving its window (no manager) is inactive, whatever it was.
  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;
  // A row that stays out of its list's view is only placed; see OnLayoutDeferred.
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void SetVisible(bool visible = true) override;
  void SetInternVisible(bool visible = true) override;
  // Pointer moves, presses and releases reach the list once, for hover and drag selection.
  void DoEvent(DuiLib::TEventUI& event) override;
  // The focus frame shows on a row the keyboard selected in a focused list.
  void DoPaint(HDC hDC, const RECT& rcPaint) override;

  // What every kind of row answers.
  virtual int GetItemType() const = 0;
  // The sent time in seconds and the server time in milliseconds (0 when none).
  virtual void SetTimes(int64_t sentTime, int64_t serverTime);
  virtual const int64_t& GetTimeRef() const { return m_sentTime; }
  // Milliseconds: the server time, else the sent time × 1000.
  virtual int64_t GetSortTime() const;
  virtual Vrel::CStringW GetMessageText() const { return Vrel::CStringW(); }
  virtual int GetMessageType() const { return m_messageType; }
  virtual void SetMessageType(int type) { m_messageType = type; }
  virtual void SetSecondaryMessageId(const Vrel::CStringW& id) { m_secondaryId = id; }
  virtual Vrel::CStringW GetSecondaryMessageId() const { return m_secondaryId; }
  // The id the session's unread-mark operations take: the message's second id.
  Vrel::CStringW GetItemId() const { return m_secondaryId; }
  virtual Vrel::CStringW GetMessageId() const { return Vrel::CStringW(); }
  virtual Vrel::CStringW GetSessionId() const { return Vrel::CStringW(); }
  virtual void SetSessionId(const Vrel::CStringW&) {}
  virtual bool IsMergedWithPrevious() const { return m_merged; }
  // A row that continues the previous one shows no header; setting the flag re-lays it out.
  virtual void SetMergedWithPrevious(bool merged);
  virtual void ResetMergedWithPrevious() { SetMergedWithPrevious(false); }
  virtual bool CanMergeWithPrevious() const { return false; }
  // Whether the item can take thread replies.
  virtual bool IsReplyable() const { return false; }
  // The row offers no actions now (a picture the server no longer holds): the viewer and
  // the menus leave it out.
  virtual bool IsActionLocked() const { return false; }
  // The row carries a file that may be shared with other chats.
  virtual bool CanShareFile() const { return false; }
  virtual bool CanAddReaction() const { return false; }
  // The row's message is on its way to the server: no hover bar shows on it then.
  virtual bool IsSending() const;
  // Whether the message's reaction row may show (the second reaction test).
  virtual bool IsReactionRowAllowed() const { return false; }
  virtual bool CanShowThreadOptions() const { return false; }
  virtual bool IsContentUnavailable() const { return false; }
  virtual void UpdateLayout() {}
  // The row entered (true) or left (false) the visible part of its list.
  virtual void OnActiveChanged(bool) {}
  virtual void SetSenderJid(const Vrel::CStringW&) {}
  virtual Vrel::CStringW GetSenderJid() const { return Vrel::CStringW(); }
  virtual void SetAvatar(Vrel::CStringW /*path*/, Vrel::CStringW /*name*/) {}
  virtual void SetSenderName(Vrel::CStringW /*name*/) {}
  virtual void SetRestrictionCode(int code) { m_restrictionCode = code; }
  virtual int GetRestrictionCode() const { return m_restrictionCode; }
  virtual void RunContentCommand(int) {}
  virtual int QueryContentCommand(int) { return 0; }
  virtual bool HasReactions() const { return false; }
  // The row shows an emoji that only the emoji pack draws (so the pack is offered for it).
  virtual bool NeedsEmojiPack() const { return false; }
  // Told by SetPos whether the row was only placed (true) or laid out (false); a row finishes
  // the work it put off when it is laid out.
  virtual void OnLayoutDeferred(bool) {}
  virtual bool IsSendFailedMessage() const { return GetMessageType() == kMessageTypeSendFailed; }
  virtual void SetEnsureVisibleAfterLayout(bool armed) { m_ensureVisibleArmed = armed ? 1 : 0; }
  // After the next SetPos the list brings the row into view, when it is taller than height.
  virtual void EnsureVisibleAfterLayout(int height);
  // The thread changed since it was seen (a thread item's local mark).
  virtual void SetThreadActivity(bool) {}
  virtual bool HasThreadActivity() { return false; }
  virtual bool IsComment() const { return false; }
  // The thread item the row belongs to: the row itself for a top-level message, its thread's
  // item for a comment (set by the thread item that adds it).
  virtual CMessageItemBase* GetThreadItem() { return m_threadItem ? m_threadItem : this; }
  virtual void SetThreadItem(CMessageItemBase* item) { m_threadItem = item; }
  // The message's content flags (bit 1: a reply input shows under the list's last replyable
  // message of another sender).
  virtual int GetContentFlags() const { return m_contentFlags; }
  virtual void SetContentFlags(int flags) { m_contentFlags = flags; }
  // Re-lays the item's header and reply rows.
  virtual void RelayoutHeaderRows() {}
  // Told when the row's active state changed (false: it left its list's view).
  virtual void RefreshThreadUnread(bool /*active*/) {}
  // Told by SetPos: 0 after a full layout of the row, 1 when it was only placed.
  virtual void OnItemPositioned(int /*skippedLayout*/) {}
  // The control the hover bar sits in ("menu_container"); null for rows without one.
  virtual DuiLib::CControlUI* GetMenuContainer() { return nullptr; }
  virtual bool CanOpenContent() const { return false; }
  virtual void ExportThreadState(ThreadItemState&) {}
  virtual void ImportThreadState(ThreadItemState&) {}
  virtual bool IsThreadItem() const { return false; }
  virtual int GetCarriedValue() const { return 0; }
  virtual void SetCarriedValue(int) {}
  virtual void SetLastReplyable(bool) {}
  virtual void RefreshParts(bool /*reactions*/, bool /*commentLook*/, int /*suppression*/) {}
  virtual void SetBubbleEnabled(int) {}
  virtual void UpdatePinArea() {}
  virtual void SetHighlighted(bool on) { m_highlighted = on ? 1 : 0; }
  virtual bool UpdateBubble() { return false; }
  virtual void SetMarkedUnread(bool /*marked*/, int /*value*/, bool /*delayed*/) {}
  virtual bool IsMarkedUnread() const { return m_markedUnread != 0; }
  virtual void SetMarkedUnreadTime(int64_t time) { m_markedUnreadTime = time; }
  virtual int64_t GetMarkedUnreadTime() const { return m_markedUnreadTime; }
  virtual void UpdateSendingIndicator() {}
  virtual void SetSentFromRoomSystem(bool) {}

  // What the message page's handler drives besides.
  // What the row shows as its one line of text.
  virtual Vrel::CStringW GetDisplayText() const { return Vrel::CStringW(); }
  // The pinned mark; the header rows refresh their pin area.
  virtual void SetPinned(bool pinned, bool relayout, bool delay);
  // The list's three item options: the reaction bar refresh, the avatar refresh and a value
  // the row keeps.
  virtual void ApplyItemOptions(int reactionRefresh, int avatarRefresh, int kept);
  virtual void OnAddedToList() {}
  virtual void UpdateView() {}
  virtual void ShowHeaderBadge(bool) {}
  virtual void SetTabNavigation(bool) {}
  // An edit started from the message menu asks the session's send permission first.
  bool NeedsEditCheck() const { return m_needsEditCheck; }
  void SetNeedsEditCheck(bool needed) { m_needsEditCheck = needed; }
  virtual bool IsThreadDataCurrent() const { return true; }
  // The mark a jump leaves on the row it landed on: set it, then apply it to show the row's
  // highlighted look for a while.
  void SetJumpMark(int mark) { m_jumpMark = mark; }
  int GetJumpMark() const { return m_jumpMark; }
  virtual void ApplyJumpMark();
  // The main list must load its recent messages again once the context list that held this
  // row closes.
  virtual bool NeedsReloadAfterContext() const { return false; }
  // A row built again for a message that failed or finished carries the mark; the row it
  // replaced is gone.
  virtual void SetRebuildMark(bool mark) { m_rebuildMark = mark; }

 private:
  bool HasRebuildMark() const { return m_rebuildMark; }

 public:
  // The backend changed the message's send or file state: rows that show a state of their
  // own take it up.
  virtual void OnStateRefresh() {}
  // The message's text was edited: rows with parts besides the text refresh them.
  virtual void OnEdited() {}

  // The sent time in seconds.
  int64_t GetTime() const { return m_sentTime; }
  // The backend's times of the row's message, in milliseconds: the server time, else the sent
  // time × 1000; the thread time, else the sent time × 1000; the sort time as the thread-data
  // service gives it. 0 without the services.
  int64_t GetServerTime() const;
  int64_t GetThreadTime() const;
  int64_t GetMessageSortTime() const;

  bool IsPinned() const { return m_pinned != 0; }
  // The list shows the row without its pinned look, pinned or not.
  void SetPinnedLookSuppressed(bool on) { m_suppressPinnedLook = on ? 1 : 0; }
  // Pinned, and shown with the pinned look (ChatMessageListHelper.cpp).
  bool IsShownAsPinned() const;
  bool IsHighlighted() const { return m_highlighted != 0; }
  void SetPinTime(int64_t time) { m_pinTime = time; }
  int64_t GetPinTime() const { return m_pinTime; }
  void SetPlaceholderFlag(UINT flag) { m_placeholderFlag = flag; }
  // While set, every SetPos lays the children out (batch changes of thread rows).
  void SetKeepFullLayout(bool on) { m_keepFullLayout = on; }
  // The next SetPos lays the children out even out of view.
  void SetForceFullLayout(bool on) { m_forceFullLayout = on; }

 private:
  // The placeholder flag, the forced layout and the armed scroll-into-view as the row keeps
  // them: only the row's own steps read them.
  UINT GetPlaceholderFlag() const { return m_placeholderFlag; }
  bool IsForceFullLayout() const { return m_forceFullLayout; }
  bool IsEnsureVisibleArmed() const { return m_ensureVisibleArmed != 0; }
  int GetEnsureVisibleHeight() const { return m_ensureVisibleHeight; }

 public:
  // Set while a resend hides the failed-send row and tells of it.
  void SetResendGuard(bool on) { m_guard = on ? 1 : 0; }
  bool IsResendGuardSet() const { return m_guard != 0; }
  // Whether the row lies in the visible part of its list, as last worked out.
  bool IsRowActive() const { return m_active != 0; }

  // Plain values the row classes read.
  void SetByteFlag(bool flag) { m_byteFlag = flag; }
  bool GetByteFlag() const { return m_byteFlag; }
  void SetIntValue(int value) { m_intValue = value; }
  int GetIntValue() const { return m_intValue; }
  // Setting the second value also sets the first to 1.
  void SetSecondValue(int value);
  int GetSecondValue() const { return m_secondValue; }
  void SetThirdValue(int value) { m_thirdValue = value; }
  int GetThirdValue() const { return m_thirdValue; }

  // The row meets its list's rectangle and is visible.
  bool IsInListViewport() const;
  void UpdateActiveState();
  // The row lies inside its list's view far enough to count as seen.
  bool IsShownEnough() const;
  // The extended list that holds the row's host, or null.
  CListUIEx* GetOwnerList() const;
  // Asks the list to bring the row into view (CListUIEx anchor modes).
  void EnsureVisible(int mode, bool update, int offset);
  // The row after this one in its list recomputes whether it merges with this one.
  void RefreshNextItem();
  // The row's content changed in place: it lays its children out again at the next pass,
  // even out of view, and its list places the rows anew.
  virtual void RelayoutItem();
  // The row, and each host above it, become the whole content selection of their list.
  void SetListSelectionToItem(bool flag);

 protected:
  // The marked-unread flag the rows that show the mark keep.
  void SetMarkedUnreadFlag(bool on) { m_markedUnread = on ? 1 : 0; }

  // The one label a row shows until its own look is built; made on first use, first among
  // the row's children.
  void ShowLine(const Vrel::CStringW& text);
  DuiLib::CControlUI* GetLineControl() const { return m_pLine; }

 private:
  friend class MessageItemBaseTestApi;

  int64_t m_sentTime = 0;
  int64_t m_serverTime = 0;
  bool m_merged = false;
  UINT m_pinned = 0;
  UINT m_suppressPinnedLook = 0;
  UINT m_highlighted = 0;
  int m_messageType = 0;
  Vrel::CStringW m_secondaryId;
  UINT m_active = 0;
  int m_restrictionCode = 0;
  bool m_keepFullLayout = false;
  bool m_forceFullLayout = false;
  UINT m_ensureVisibleArmed = 0;
  int m_ensureVisibleHeight = 0;
  int64_t m_markedUnreadTime = 0;
  UINT m_markedUnread = 0;
  UINT m_guard = 0;
  // Kept for the message page's handler.
  UINT m_placeholderFlag = 0;
  int64_t m_pinTime = 0;
  bool m_byteFlag = false;
  int m_intValue = 0;
  int m_secondValue = 0;
  int m_thirdValue = 0;
  int m_keptOption = 0;
  DuiLib::CControlUI* m_pLine = nullptr;  // owned by the row's children
  CMessageItemBase* m_threadItem = nullptr;
  int m_contentFlags = 0;
  int m_jumpMark = 0;
  bool m_rebuildMark = false;
  bool m_needsEditCheck = false;
};
