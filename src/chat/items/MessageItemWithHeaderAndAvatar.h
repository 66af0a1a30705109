#pragma once
// A message row with the sender's header (avatar, name and time) above its content. Until the
// header's own look is built the row shows one line: the sender's name (none while merged
// into the row before), the time and the one-line summary of its message.

#include <memory>

#include "chat/services/ChatMessageInfo.h"
#include "chat/threads/MessageThreadItem.h"

class CEmojiReactionManager;
class CMessageEmojiReactionLayoutUI;
class IMessageContextMenuSink;

class CMessageItemWithHeaderAndAvatar : public CMessageThreadItem {
 public:
  CMessageItemWithHeaderAndAvatar(DuiLib::CPaintManagerUI* pManager,
                                  DuiLib::IDialogBuilderCallback* callback);
  ~CMessageItemWithHeaderAndAvatar() override;

  void DoInit() override;

  Vrel::CStringW GetMessageId() const override { return m_record.messageId; }
  Vrel::CStringW GetSessionId() const override { return m_sessionId; }
  void SetSessionId(const Vrel::CStringW& id) override { m_sessionId = id; }
  void SetSenderJid(const Vrel::CStringW& jid) override { m_senderJid = jid; }
  Vrel::CStringW GetSenderJid() const override { return m_senderJid; }
  void SetAvatar(Vrel::CStringW path, Vrel::CStringW name) override;
  void SetSenderName(Vrel::CStringW name) override;
  Vrel::CStringW GetSenderName() const { return m_senderName; }
  Vrel::CStringW GetAvatarPath() const { return m_avatarPath; }
  void SetTimes(int64_t sentTime, int64_t serverTime) override;
  void SetMergedWithPrevious(bool merged) override;
  bool CanMergeWithPrevious() const override;
  bool CanReply() const override;
  Vrel::CStringW GetMessageText() const override { return m_record.bodyText; }
  Vrel::CStringW GetDisplayText() const override;

  // The whole record the row shows; a failed send marks the row failed.
  virtual void SetMessageRecord(const ChatMessageInfo& record);
  const ChatMessageInfo& GetMessageRecord() const { return m_record; }
  void SetSendState(int state) { m_sendState = state; }
  int GetSendState() const { return m_sendState; }
  void RefreshHeader();
  void ShowHeaderBadge(bool on) override { m_headerBadge = on; }
  bool IsHeaderBadgeShown() const { return m_headerBadge; }
  void SetTabNavigation(bool on) override { m_tabNavigation = on; }
  void SetContextMenuSink(IMessageContextMenuSink* sink) { m_pMenuSink = sink; }
  IMessageContextMenuSink* GetContextMenuSink() const { return m_pMenuSink; }
  // The row's look for lists drawn in the left-panel style.
  void SetLeftPanelStyle(bool on) { m_leftPanelStyle = on; }
  bool IsLeftPanelStyle() const { return m_leftPanelStyle; }

 protected:
  // Renews the row's one line from its name, time and record.
  void RefreshLine();
  // The summary part of the row's line: the record's one-line summary, else its body text.
  virtual Vrel::CStringW GetLineSummary() const { return m_lineSummary; }

  ChatMessageInfo m_record;

 private:
  Vrel::CStringW m_sessionId;
  Vrel::CStringW m_senderJid;
  Vrel::CStringW m_senderName;
  Vrel::CStringW m_avatarPath;
  Vrel::CStringW m_lineSummary;
  int m_sendState = 1;
  bool m_headerBadge = false;
  bool m_tabNavigation = true;
  bool m_leftPanelStyle = false;
  IMessageContextMenuSink* m_pMenuSink = nullptr;

  // ---- the failed-send row ----
 public:
  // Shows the row under a failed message (resend and cancel) or takes it away.
  void ShowFailedSendRow(bool failed);
  bool OnFailedRowNotify(void* param);
  // The resend button: the backend's content check of a text first.
  void ResendWithContentCheck();
  virtual void ResendMessage();
  virtual void DeleteMessage();
  void NotifySessionMessagesChanged();
  // The kept content check's id; the list empties it once the user answered the dialog.
  const Vrel::CStringW& GetContentCheckId() const { return m_contentCheckId; }
  void ClearContentCheckId() { m_contentCheckId.Empty(); }
  bool IsResending() const { return m_resending; }

 private:
  DuiLib::CContainerUI* m_pFailedSendRow = nullptr;  // a child of the row while failed
  DuiLib::CControlUI* m_pLbFailToSend = nullptr;
  DuiLib::CControlUI* m_pBtnResendMsg = nullptr;
  DuiLib::CControlUI* m_pBtnCancelMsg = nullptr;
  Vrel::CStringW m_contentCheckId;
  bool m_resending = false;

  // ---- pin area, reply count, reactions ----
 public:
  // Follows the chat's pinned message: who pinned it, and the reply count beside it in the
  // side-panel layout; then the row's height.
  virtual void UpdatePinArea();
  void HoverItem(bool hovered) override;
  bool OnPinAreaEvent(void* param);
  // The label under the message that counts its replies; only while there are any or the
  // message is a reply itself.
  void UpdateReplyCountLabel();
  // How a jump from the pin area asks the page to show the message.
  void SetJumpMode(int mode) { m_jumpMode = mode; }
  void SetSidePanelLayout(bool on) { m_sidePanelLayout = on; }
  // The reaction row, made on first need and kept for the row's life.
  void EnsureReactionRow();
  void ToggleReaction(const Vrel::CStringW& emoji);
  void RefreshReactions(bool force);
  CMessageEmojiReactionLayoutUI* GetReactionRow() const { return m_pReactionRow; }
  // The thread's reply bar at the end of the reaction row (inside) or on its own line.
  void SetThreadPartAttached(bool inside);
  bool IsReplyBarInReactionRow() const { return m_replyBarInReactionRow; }
  void AttachThreadPart();
  void DetachThreadPart(bool destroy);
  DuiLib::CControlUI* GetHeadControl() { return FindSubControl(u"win_msg"); }

 private:
  // The pin area's controls, bound once they are there.
  void BindPinAreaControls();
  bool OnReactionRowSize(void* param);
  DuiLib::CControlUI* m_pMsgPinArea = nullptr;
  DuiLib::CControlUI* m_pLbPinOwner = nullptr;
  DuiLib::CControlUI* m_pLbViewpinhistory = nullptr;
  DuiLib::CControlUI* m_pLayoutJumpToMsg = nullptr;
  DuiLib::CControlUI* m_pReplyCountLabel = nullptr;  // owned by its container
  Vrel::CStringW m_accNameSuffix;
  int m_jumpMode = 0;
  bool m_sidePanelLayout = false;
  bool m_hovered = false;
  friend class MessageItemWithHeaderAndAvatarTestApi;
  std::unique_ptr<CEmojiReactionManager> m_pReactionManager;
  CMessageEmojiReactionLayoutUI* m_pReactionRow = nullptr;  // owned by "win_main"
  // The thread part's reply bar and comment area, null until the thread part makes them.
  DuiLib::CControlUI* m_pThreadReplyBar = nullptr;
  DuiLib::CControlUI* m_pThreadCommentArea = nullptr;
  bool m_replyBarInReactionRow = false;
};

// The tip that says why a text's file blocks its resend (reasons 1 to 6; others show none).
void ShowSendFailureTip(const Vrel::CStringW& fileName, int reason);
