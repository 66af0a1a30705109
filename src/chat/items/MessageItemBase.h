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

  virtual int GetItemType() const = 0;
  // The sent time in seconds and the server time in milliseconds (0 when none).
  virtual void SetTimes(int64_t sentTime, int64_t serverTime);
  int64_t GetTime() const { return m_sentTime; }
  // The time the list compares when it decides a merge; a row that must never merge answers
  // a value no other row has.
  virtual const int64_t& GetTimeRef() const { return m_sentTime; }
  int64_t GetServerTime() const { return m_serverTime; }
  // Milliseconds: the server time, else the sent time × 1000.
  virtual int64_t GetSortTime() const;
  // The list's sort time of the row's message; the message list orders by it.
  int64_t GetMessageSortTime() const { return GetSortTime(); }
  // The thread-data service's activity time of the message, else the sent time × 1000.
  int64_t GetThreadTime() const;
  virtual Vrel::CStringW GetMessageText() const { return Vrel::CStringW(); }
  // What the row shows as its one line of text.
  virtual Vrel::CStringW GetDisplayText() const { return Vrel::CStringW(); }

  int GetMessageType() const { return m_messageType; }
  void SetMessageType(int type) { m_messageType = type; }
  void SetSecondaryMessageId(const Vrel::CStringW& id) { m_secondaryId = id; }
  Vrel::CStringW GetSecondaryMessageId() const { return m_secondaryId; }

  virtual Vrel::CStringW GetMessageId() const { return Vrel::CStringW(); }
  virtual Vrel::CStringW GetSessionId() const { return Vrel::CStringW(); }
  virtual void SetSessionId(const Vrel::CStringW&) {}
  virtual void SetSenderJid(const Vrel::CStringW&) {}
  virtual Vrel::CStringW GetSenderJid() const { return Vrel::CStringW(); }
  virtual void SetAvatar(Vrel::CStringW /*path*/, Vrel::CStringW /*name*/) {}
  virtual void SetSenderName(Vrel::CStringW /*name*/) {}

  bool IsMergedWithPrevious() const { return m_merged; }
  // A row that continues the previous one shows no header; setting the flag re-lays it out.
  virtual void SetMergedWithPrevious(bool merged);
  void ResetMergedWithPrevious() { SetMergedWithPrevious(false); }
  virtual bool CanMergeWithPrevious() const { return false; }
  virtual bool CanReply() const { return false; }
  virtual bool CanAddReaction() const { return false; }
  virtual bool CanShowThreadOptions() const { return false; }
  // Computes the row's own height from its visible parts.
  virtual void UpdateLayout() {}
  virtual bool HasReactions() const { return false; }
  // Told by the row's placement whether it was only placed (true) or laid out fully (false).
  virtual void OnLayoutDeferred(bool /*placedOnly*/) {}
  virtual void SetThreadChanged(bool) {}
  virtual bool IsThreadChanged() const { return false; }
  // The message is itself a reply inside a thread.
  virtual bool IsComment() const { return false; }
  // The row that stands for this one in its list: a reply shown inside a thread row answers
  // that thread row.
  virtual CMessageItemBase* GetHostItem() { return this; }
  virtual void SetHostItem(CMessageItemBase*) {}
  virtual DuiLib::CControlUI* GetMenuContainer() { return nullptr; }
  virtual void RefreshParts(bool /*reactions*/, bool /*commentLook*/, int /*replyCount*/) {}
  virtual void UpdatePinArea() {}
  virtual void SetHighlighted(bool on) { m_highlighted = on; }
  bool IsHighlighted() const { return m_highlighted; }
  virtual void SetMarkedUnread(bool /*marked*/, int, bool /*delayed*/) {}
  bool IsMarkedUnread() const { return m_markedUnread; }
  virtual void UpdateSendingIndicator() {}
  virtual void SetSentFromRoomSystem(bool) {}
  bool IsSendFailedMessage() const { return m_messageType == kMessageTypeSendFailed; }

  // The pinned mark; the header rows refresh their pin area.
  virtual void SetPinned(bool pinned, bool relayout, bool delay);
  bool IsPinned() const { return m_pinned != 0; }
  void SetPinTime(int64_t time) { m_pinTime = time; }
  int64_t GetPinTime() const { return m_pinTime; }
  void SetPlaceholderFlag(UINT flag) { m_placeholderFlag = flag; }
  UINT GetPlaceholderFlag() const { return m_placeholderFlag; }

  // The list's three item options: the reaction bar refresh, the avatar refresh and a value
  // the row keeps.
  virtual void ApplyItemOptions(int reactionRefresh, int avatarRefresh, int kept);
  virtual void OnAddedToList() {}
  virtual void UpdateView() {}
  virtual void ShowHeaderBadge(bool) {}
  virtual void SetTabNavigation(bool) {}
  virtual bool UpdateBubble() { return false; }
  virtual bool IsThreadDataCurrent() const { return true; }

  virtual void SaveThreadState(ThreadItemState&) {}
  virtual void RestoreThreadState(const ThreadItemState&) {}
  virtual bool IsThreadItem() const { return false; }
  virtual void SetLastReplyableMark(bool) {}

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

  // The row lies inside its list's view far enough to count as seen.
  bool IsShownEnough() const;
  // The row after this one in its list recomputes whether it merges with this one.
  void RefreshNextItem();
  // The extended list that holds the row, or null.
  CListUIEx* GetOwnerList() const;

 protected:
  // The one label a row shows until its own look is built; made on first use, first among
  // the row's children.
  void ShowLine(const Vrel::CStringW& text);
  DuiLib::CControlUI* GetLineControl() const { return m_pLine; }
  void StoreMarkedUnread(bool marked) { m_markedUnread = marked; }
  // The next placement lays the children out even when the row is off screen.
  void SetForceFullLayout(bool on) { m_forceFullLayout = on; }
  bool IsForceFullLayout() const { return m_forceFullLayout; }

 private:
  int64_t m_sentTime = 0;
  int64_t m_serverTime = 0;
  bool m_merged = false;
  UINT m_pinned = 0;
  bool m_highlighted = false;
  bool m_markedUnread = false;
  bool m_forceFullLayout = false;
  int m_messageType = 0;
  Vrel::CStringW m_secondaryId;
  UINT m_placeholderFlag = 0;
  int64_t m_pinTime = 0;
  bool m_byteFlag = false;
  int m_intValue = 0;
  int m_secondValue = 0;
  int m_thirdValue = 0;
  int m_keptOption = 0;
  DuiLib::CControlUI* m_pLine = nullptr;  // owned by the row's children
};
