#pragma once
// The controller of the message page of one chat session: the chat page controller makes one
// for every ordinary session it opens (controller ids 13 to 10013) and one for the new-chat
// page, whose session id stays empty. The chat manager and the chat page reach it as the
// page's ISessionHost. Its view is the page's panel, owned by the control tree that takes it.

#include "chat/messages/ISessionHost.h"
#include "module/PTUIPageController.h"
#include "module/PTUIPagePanel.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

namespace DuiLib {
class CPaintManagerUI;
}

class CChatMsgController : public CPTUIPageController<CPTUIPagePanel>,
                           public ISessionHost,
                           public Vrel::CTimerProc {
 public:
  static constexpr UINT kFirstControllerId = 13;
  static constexpr UINT kLastControllerId = 10013;
  // The first page of messages loads this long after the first activation, once the page
  // has been laid out.
  static constexpr UINT kFirstLoadDelayMs = 100;

  CChatMsgController(CPTUIControllerBase* owner, UINT controllerId);
  ~CChatMsgController() override;

  // Keeps the first paint manager it is given: the page's window.
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;

  // The new-chat page: set by the chat page controller for the empty session id.
  void SetNewChatMode(bool on) { m_bNewChatMode = on; }
  bool IsNewChatMode() const { return m_bNewChatMode; }
  bool IsFirstLoadTimerArmed() const { return m_firstLoadTimer.IsRunning(); }
  // Re-arming a running timer restarts it.
  void ArmFirstLoadTimer(UINT ms);

  // ISessionHost
  void SetSessionId(const WCHAR* sessionId) override;
  Vrel::CStringW GetSessionId() override { return m_strSessionId; }
  void OnActivate() override;
  void OnDeactivate() override;
  LONGLONG GetActivateTime() override { return m_activateTime; }
  LONGLONG GetLastViewTime() override;
  void OnDockStateChanged() override;
  HWND GetHostWindow() override;
  int AddMessage(const ChatMessageInfo& record) override;
  int RemoveMessage(const WCHAR* messageId) override;
  int SetJumpTarget(const ChatMessageInfo& record, int flag) override;
  int ClearMessages() override;
  void RequestRelayout(int restoreList) override;
  int IsScrolledToBottom() override;
  void ArmListTimer() override;
  bool IsInputFocused() override;
  void SetInputText(const WCHAR* text) override;
  void SetPanelMode(int mode) override;
  int MarkAllRead() override;
  int SetTypingState(int state) override;
  int SetMeetingState(int state, LONGLONG stamp) override;
  LONGLONG GetMeetingStateStamp() override;
  int OnSessionChanged(int reason) override;
  void SendTextMessage(const WCHAR* text, const std::vector<UINT>& objectIds) override;
  void UpdateEncryptionIcon() override;
  void OnHostNotifyPair(WPARAM value1, LPARAM value2) override;
  void UpdateAtList(const WCHAR* text, IAtListWndSink* owner) override;
  void ShowAtListFor(const WCHAR* key, IAtListWndSink* owner) override;
  void ScrollToLatest() override;

  // Vrel::CTimerProc
  void OnTimer(Vrel::CTimerID* timer) override;

 private:
  bool IsChatManagersCurrentSession();

  DuiLib::CPaintManagerUI* m_pPaintManager = nullptr;
  Vrel::CStringW m_strSessionId;
  bool m_bNewChatMode = false;
  bool m_bFirstActivationPending = true;
  Vrel::CTimerID m_firstLoadTimer;
  LONGLONG m_activateTime = -1;    // seconds since 1970
  LONGLONG m_deactivateTime = -1;  // seconds since 1970
};
