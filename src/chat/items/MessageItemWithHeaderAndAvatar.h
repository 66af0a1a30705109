#pragma once
// The row of every ordinary chat message: the avatar column beside the header line (sender
// name, marks, time), the posted-in line of lists that mix chats, the pin area, the body the
// derived row builds, and what stands under the body. The row lays the whole of itself out
// and keeps its own height; the derived rows build only their body control.

#include <cstdint>
#include <memory>
#include <utility>

#include "chat/services/ChatMessageInfo.h"
#include "chat/threads/MessageThreadItem.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CEmojiReactionManager;
class CMessageEmojiReactionLayoutUI;
class IMessageContextMenuSink;
namespace DuiLib {
class CButtonUI;
class CGifImageUI;
class CLabelUI;
}  // namespace DuiLib
namespace Skarn {
class CNewAvatarUI;
}  // namespace Skarn

class CMessageItemWithHeaderAndAvatar : public CMessageThreadItem, public Vrel::CTimerProc {
 public:
  // What the time labels and tooltips need of the header flags.
  static constexpr UINT kHeaderFlagFullTime = 0x1;
  static constexpr UINT kUnreadHideMs = 6000;
  static constexpr UINT kHighlightMs = 3000;

  CMessageItemWithHeaderAndAvatar(DuiLib::CPaintManagerUI* pManager,
                                  DuiLib::IDialogBuilderCallback* callback);
  ~CMessageItemWithHeaderAndAvatar() override;

  void DoInit() override;
  void OnSysColorChanged() override;

  void SetTimes(int64_t sentTime, int64_t serverTime) override;
  const int64_t& GetTimeRef() const override;
  bool IsReplyable() const override;
  bool CanAddReaction() const override;
  bool IsReactionRowAllowed() const override;
  DuiLib::CControlUI* GetMenuContainer() override;
  bool CanShowThreadOptions() const override;
  void UpdateLayout() override;
  void SetAvatar(Vrel::CStringW path, Vrel::CStringW name) override;
  void SetSenderName(Vrel::CStringW name) override;
  bool HasReactions() const override;
  void OnLayoutDeferred(bool placedOnly) override;
  bool IsComment() const override;
  void RefreshParts(bool reactions, bool commentLook, int suppression) override;
  void SetHighlighted(bool on) override;
  void SetMarkedUnread(bool marked, int, bool delayedHide) override;
  void UpdateSendingIndicator() override;
  void SetSentFromRoomSystem(bool on) override;

  void RefreshRendering() override;
  bool IsFocusInside() const override;
  void SetThreadKeyboardEnabled(bool enabled) override;
  bool IsAvatarFocused() const override;
  // The avatar column shows (the first row of a sender's run): it can take the focus.
  bool IsAvatarShown() const;
  void RelayoutHeaderRows() override { UpdateLayout(); }
  // The header's name or picture changed: the row lays its header out again.
  void UpdateHeaderLayout() { RelayoutHeaderRows(); }

  // The body's size (width, height); content rows report their body, the row itself the
  // line that stands in for it.
  virtual void GetContentSize(std::pair<int, int>& size) const;
  // Told after the row computed its height; the text row re-measures its body.
  virtual void OnLayoutDone() {}
  // Fills the time labels: the time of day, or with full the day and time.
  virtual void UpdateHeaderTime(bool full);

  void OnTimer(Vrel::CTimerID* timer) override;

  // 0 inside its own chat, 1 with full times, 2 in a list that mixes chats (the posted-in
  // line), 3 without header; a row without the posted-in labels keeps its mode.
  void SetHeaderMode(int mode);
  int GetHeaderMode() const { return m_headerMode; }
  // The builders hand the list's header mode under this name.
  void SetSendState(int mode) { SetHeaderMode(mode); }
  int GetSendState() const { return m_headerMode; }
  // Runs UpdateHeaderTime again with the stored full-time flag.
  void RefreshHeader();
  // Builds the row again from the side-panel layout when on.
  void UseSidePanelLayout(bool on);
  bool IsSidePanelLayout() const { return m_sidePanel != 0; }
  void SetLeftPanelStyle(bool on) { UseSidePanelLayout(on); }
  bool IsLeftPanelStyle() const { return IsSidePanelLayout(); }
  void UpdateExternalIndicator();
  void UpdateExternalIndicatorLook();
  // Seconds since 1970; 0 or -1 mean not edited.
  void SetEditedTime(int64_t time) { m_editedTime = time; }
  int64_t GetEditedTime() const { return m_editedTime; }

  Vrel::CStringW GetMessageId() const override { return m_record.messageId; }
  Vrel::CStringW GetSessionId() const override { return m_sessionId; }
  void SetSessionId(const Vrel::CStringW& id) override { m_sessionId = id; }
  void SetSenderJid(const Vrel::CStringW& jid) override;
  Vrel::CStringW GetSenderJid() const override { return m_senderJid; }
  Vrel::CStringW GetSenderName() const { return m_senderName; }
  void SetMergedWithPrevious(bool merged) override;
  bool CanMergeWithPrevious() const override;
  Vrel::CStringW GetMessageText() const override { return m_record.bodyText; }
  Vrel::CStringW GetDisplayText() const override;

  // The whole record the row shows; a failed send marks the row failed.
  virtual void SetMessageRecord(const ChatMessageInfo& record);
  const ChatMessageInfo& GetMessageRecord() const { return m_record; }
  void ShowHeaderBadge(bool on) override { m_headerBadge = on; }
  bool IsHeaderBadgeShown() const { return m_headerBadge; }
  void SetTabNavigation(bool on) override { m_tabNavigation = on; }
  void SetContextMenuSink(IMessageContextMenuSink* sink) { m_pMenuSink = sink; }
  IMessageContextMenuSink* GetContextMenuSink() const { return m_pMenuSink; }

 private:
  UINT GetHeaderFlags() const { return m_headerFlags; }
  Vrel::CStringW GetAvatarPath() const { return m_avatarPath; }

 public:
  // ---- the failed-send row ----
  // Shows the row under a failed message (resend and cancel) or takes it away.
  void ShowFailedSendRow(bool failed);
  bool OnFailedRowNotify(void* param);
  // The resend button: the backend's content check of a text first.
  void ResendWithContentCheck();
  virtual void ResendMessage();
  virtual void DeleteMessage();
  // Whether every file of the message can be sent again; else the first that can't, with why
  // (the reasons of ShowSendFailureTip). A row without files has nothing to check.
  virtual bool CheckResendFiles(Vrel::CStringW& /*fileName*/, int& /*reason*/) { return true; }
  void NotifySessionMessagesChanged();
  void ClearContentCheckId() { m_contentCheckId.Empty(); }

 private:
  // The kept content check's id; the list empties it once the user answered the dialog.
  const Vrel::CStringW& GetContentCheckId() const { return m_contentCheckId; }

 public:
  // ---- pin area, reply count, reactions ----
  // Follows the chat's pinned message: who pinned it, and the reply count beside it in the
  // side-panel layout; then the row's height.
  void UpdatePinArea() override;
  void HoverItem(bool hovered) override;
  bool OnPinAreaEvent(void* param);
  // The label under the message that counts its replies; only while there are any or the
  // message is a reply itself.
  void UpdateReplyCountLabel();
  // The reaction row, made on first need and kept for the row's life.
  void EnsureReactionRow();
  // Adds the user's reaction with the emoji, or takes it away when the user has it; the
  // reaction row comes into view when it shows.
  void AddReaction(const Vrel::CStringW& emoji);
  void RefreshReactions(bool force);
  // The server's counts came back: no count refresh waits any more, and the row reads again.
  void ReloadReactions();
  // The reactors of one emoji arrived: its chip stops waiting and shows them.
  void RefreshReaction(const Vrel::CStringW& emoji);
  CEmojiReactionManager* GetReactionManager() const { return m_pReactionManager.get(); }
  // The list's item options: a set first one refreshes the reaction bar, a set second one
  // the avatar; the third is kept.
  void ApplyItemOptions(int reactionRefresh, int avatarRefresh, int kept) override;
  // Reads the sender's picture again and shows it with the avatar's name.
  void RefreshAvatar();
  // The thread's reply bar at the end of the reaction row (inside) or on its own line.
  void SetThreadPartAttached(bool inside) override;
  void AttachThreadPart() override;
  void DetachThreadPart(bool destroy) override;
  DuiLib::CControlUI* GetHeadControl() override { return FindSubControl(u"win_msg"); }

 private:
  // How a jump from the pin area asks the page to show the message.
  void SetJumpMode(int mode) { m_jumpMode = mode; }
  CMessageEmojiReactionLayoutUI* GetReactionRow() const { return m_pReactionRow; }
  bool IsReplyBarInReactionRow() const { return m_replyBarInReactionRow; }

 protected:
  // The derived row's body; set before DoInit, which puts it into "win_msgbody".
  void SetBodyControl(DuiLib::CControlUI* body) { m_pBodyControl = body; }
  // Each content row sets it at the end of its first DoInit; DoInit then does nothing.
  void SetInitialised() { m_initialised = true; }
  bool IsInitialised() const { return m_initialised; }
  // Renews the row's one line from its name, time and record.
  void RefreshLine();
  // The summary part of the row's line: the record's one-line summary, else its body text.
  virtual Vrel::CStringW GetLineSummary() const { return m_lineSummary; }
  // What a screen reader hears of the external tag while it shows (the sender's account
  // state when it is deactivated or disabled); empty while the tag is hidden.
  Vrel::CStringW GetExternalTagAccText() const;

  ChatMessageInfo m_record;

  // The row's controls, found by name after its layout is built (null when it has none).
  DuiLib::CContainerUI* m_pWinAll = nullptr;
  DuiLib::CContainerUI* m_pWinMsg = nullptr;
  Skarn::CNewAvatarUI* m_pAvatar = nullptr;
  DuiLib::CContainerUI* m_pWinMain = nullptr;
  DuiLib::CContainerUI* m_pWinMsgheader = nullptr;
  DuiLib::CLabelUI* m_pLbSendername = nullptr;
  DuiLib::CLabelUI* m_pLbSentFromVq = nullptr;
  DuiLib::CLabelUI* m_pIconExternal = nullptr;
  DuiLib::CControlUI* m_pIconApp = nullptr;
  DuiLib::CLabelUI* m_pLbAppVisibility = nullptr;
  DuiLib::CLabelUI* m_pLbPostedIn = nullptr;
  DuiLib::CLabelUI* m_pLbSessionname = nullptr;
  DuiLib::CLabelUI* m_pLbMsgtime = nullptr;
  DuiLib::CLabelUI* m_pLbMarkUnread = nullptr;
  DuiLib::CLabelUI* m_pLbMsgtimeMerged = nullptr;
  DuiLib::CContainerUI* m_pMsgPinArea = nullptr;
  DuiLib::CLabelUI* m_pLbPinOwner = nullptr;
  DuiLib::CLabelUI* m_pLbViewpinhistory = nullptr;
  DuiLib::CContainerUI* m_pLayoutJumpToMsg = nullptr;
  int m_jumpMode = 0;  // passed on with a jump
  DuiLib::CContainerUI* m_pPinAndCommentArea = nullptr;
  int m_sidePanel = 0;
  DuiLib::CContainerUI* m_pWinMsgbody = nullptr;
  DuiLib::CControlUI* m_pBodyControl = nullptr;
  DuiLib::CContainerUI* m_pFailedSendRow = nullptr;
  DuiLib::CLabelUI* m_pLbFailToSend = nullptr;
  DuiLib::CButtonUI* m_pBtnResendMsg = nullptr;
  DuiLib::CButtonUI* m_pBtnCancelMsg = nullptr;
  DuiLib::CControlUI* m_pControlMask = nullptr;
  DuiLib::CGifImageUI* m_pGifSending = nullptr;
  CMessageEmojiReactionLayoutUI* m_pReactionRow = nullptr;

  // The reactions under this message; made by the reactions code, null until it exists.
  std::unique_ptr<CEmojiReactionManager> m_pReactionManager;
  bool m_replyBarInReactionRow = false;
  DuiLib::CLabelUI* m_pReplyCountLabel = nullptr;  // made on demand
  int64_t m_editedTime = -1;
  Vrel::CTimerID m_highlightTimer;
  int m_headerMode = 0;
  UINT m_headerFlags = 0;
  int m_externalSuppressed = 0;
  bool m_initialised = false;
  Vrel::CTimerID m_unreadLabelTimer;
  Vrel::CStringW m_contentCheckId;

 private:
  friend class MessageItemHeaderTestApi;
  friend class MessageItemWithHeaderAndAvatarTestApi;

  // The pin area's controls, bound once they are there.
  void BindPinAreaControls();
  // The pin-and-comment line is as tall as the parts it shows, so that the row's height,
  // a sum of its parts' fixed heights, holds it.
  void FitPinAndCommentArea();
  bool OnReactionRowSize(void* param);

  void BuildFromLayout(UINT layoutId);
  void BindControls();
  void UpdateAppIcon();
  void ApplyCommentLook();
  bool OnSenderNameNotify(void* param);
  // The sender's account can no longer be reached: deactivated or disabled.
  bool IsSenderBlocked() const;

  Vrel::CStringW m_sessionId;
  Vrel::CStringW m_senderJid;
  Vrel::CStringW m_senderName;
  Vrel::CStringW m_avatarPath;
  Vrel::CStringW m_lineSummary;
  DuiLib::CLabelUI* m_pLbItemLine = nullptr;
  bool m_headerBadge = false;
  bool m_tabNavigation = true;
  IMessageContextMenuSink* m_pMenuSink = nullptr;
  Vrel::CStringW m_accNameSuffix;
  bool m_hovered = false;
  bool m_pinEventsBound = false;

 public:
  // What a list inside another list sets: the outer list (the chat info panel's, which
  // scrolls the item) and the item's display mode there (4 in the pin history).
  void SetOuterList(DuiLib::CControlUI* list) { m_pOuterList = list; }
  void SetDisplayMode(int mode) { m_displayMode = mode; }

 private:
  DuiLib::CControlUI* GetOuterList() const { return m_pOuterList; }
  int GetDisplayMode() const { return m_displayMode; }
  DuiLib::CControlUI* m_pOuterList = nullptr;
  int m_displayMode = 0;
};

// The tip that says why a text's file blocks its resend (reasons 1 to 6; others show none).
void ShowSendFailureTip(const Vrel::CStringW& fileName, int reason);
// What a screen reader hears first of a row whose send failed: "<error> <not sent>.".
Vrel::CStringW SendFailedAccPrefix();

// The row's sender is the signed-in user (ids compared without case); false without a
// messenger, a signed-in user or a row.
bool IsItemSentByMyself(const CMessageItemBase* item);
