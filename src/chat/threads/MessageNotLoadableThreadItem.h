#pragma once
// The row of a thread whose first message was deleted or could not be loaded: a placeholder
// avatar, a one-line notice and the thread's time, and under them the thread's replies row
// and comments, so the replies stay reachable. The add-message handler makes it for a record
// flagged as a deleted or unloadable thread root.

#include <cstdint>

#include "chat/threads/MessageThreadItem.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

namespace DuiLib {
class CButtonUI;
class CContainerUI;
class CLabelUI;
}  // namespace DuiLib
class IMessageContextMenuSink;
class MessageNotLoadableThreadItemTestApi;

class CMessageNotLoadableThreadItem : public CMessageThreadItem, public Vrel::CTimerProc {
 public:
  // A highlighted row returns to its normal bubble after this long.
  static constexpr UINT kHighlightMs = 3000;
  // The hover bar's place beside the notice.
  static constexpr int kHoverPlaceholderWidth = 80;
  static constexpr RECT kItemPadding{0, 12, 0, 2};
  // What the row answers for its menus.
  static constexpr int kMenuKind = kItemNotLoadableThread;

  CMessageNotLoadableThreadItem(DuiLib::CPaintManagerUI* pManager,
                                DuiLib::IDialogBuilderCallback* callback);
  ~CMessageNotLoadableThreadItem() override;

  LPCTSTR GetClass() const override { return u"MessageNotLoadableThreadItem"; }
  void DoInit() override;
  int GetItemType() const override { return kItemNotLoadableThread; }
  // The times of the base item; the time label follows them.
  void SetTimes(int64_t sentTime, int64_t serverTime) override;
  // The notice's text (empty without the layout).
  Vrel::CStringW GetDisplayText() const override;
  Vrel::CStringW GetMessageId() const override { return m_messageId; }
  Vrel::CStringW GetSessionId() const override { return m_sessionId; }
  void SetSessionId(const Vrel::CStringW& id) override { m_sessionId = id; }
  // The notice's block takes the notice and the replies row; the row takes the comments too.
  void RelayoutHeaderRows() override;
  // The row's menu, built and shown or only counted by the list's menu sink.
  void RunContentCommand(int trigger) override;
  int QueryContentCommand(int trigger) override;
  DuiLib::CControlUI* GetMenuContainer() override;
  // A highlight shows the pinned bubble for kHighlightMs.
  void SetHighlighted(bool on) override;
  // The notice's bubble: the highlighted look (true) or the normal one (false).
  bool UpdateBubble() override;
  bool IsFocusInside() const override;
  void SetThreadKeyboardEnabled(bool enabled) override;
  bool IsAvatarFocused() const override;
  void AttachThreadPart() override;
  void DetachThreadPart(bool destroy) override;
  DuiLib::CControlUI* GetHeadControl() override;
  void HoverItem(bool hover) override;
  // Screen readers hear the notice.
  DuiLib::CDuiString GetAccDisplayName() const override;
  // The highlight's end.
  void OnTimer(Vrel::CTimerID* timer) override;

  void SetMessageId(const Vrel::CStringW& id) { m_messageId = id; }
  void SetContextMenuSink(IMessageContextMenuSink* sink) { m_pMenuSink = sink; }
  IMessageContextMenuSink* GetContextMenuSink() const { return m_pMenuSink; }
  // true: the deleted look (its picture and text 13384); false: the error look (13385).
  void SetDeletedLook(bool deleted);
  bool IsDeletedLook() const { return m_deleted == 1; }
  // The time of day of the sent time, or with fullDate the message timestamp (a date for
  // other days).
  void UpdateTimeLabel(bool fullDate);
  void SetFullDateTimes(bool on) { m_fullDateTimes = on ? 1 : 0; }
  bool IsFullDateTimes() const { return m_fullDateTimes != 0; }
  bool IsHighlightTimerRunning() const { return m_highlightTimer.IsRunning(); }
  // The send state the handler passes to every row it builds.
  void SetSendState(int state) { m_sendState = state; }
  int GetSendState() const { return m_sendState; }

 private:
  friend class MessageNotLoadableThreadItemTestApi;

  DuiLib::CLabelUI* GetNoticeLabel() const { return m_pLbMsg; }
  DuiLib::CLabelUI* GetTimeLabel() const { return m_pLbMsgTime; }
  DuiLib::CButtonUI* GetFakeAvatar() const { return m_pFakeAvatar; }

  void BindControls();

  Vrel::CStringW m_sessionId;
  Vrel::CStringW m_messageId;
  IMessageContextMenuSink* m_pMenuSink = nullptr;
  Vrel::CTimerID m_highlightTimer;
  DuiLib::CButtonUI* m_pFakeAvatar = nullptr;
  DuiLib::CContainerUI* m_pWinAll = nullptr;
  DuiLib::CContainerUI* m_pWinMsg = nullptr;
  DuiLib::CContainerUI* m_pWinMain = nullptr;
  DuiLib::CLabelUI* m_pLbMsg = nullptr;
  int32_t m_deleted = 0;
  DuiLib::CLabelUI* m_pLbMsgTime = nullptr;
  int32_t m_timeFlags = 0;
  int32_t m_fullDateTimes = 0;
  mutable DuiLib::CDuiString m_accName;
  int m_sendState = 0;
};
