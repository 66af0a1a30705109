#pragma once
// The page of a directory contact (controller ids 10420 to 10820 of the chat page): someone
// who can be called but not chatted with. The chat page reaches it as the session's host;
// messages change nothing on it.

#include "chat/list/ChatGlobalDirectoryPanel.h"
#include "chat/messages/ISessionHost.h"
#include "module/PTUIPageController.h"
#include "vadorar/StringT.h"

class CChatGlobalDirectoryController : public CPTUIPageController<CChatGlobalDirectoryPanel>,
                                       public ISessionHost {
 public:
  CChatGlobalDirectoryController(CPTUIControllerBase* owner, UINT controllerId);
  ~CChatGlobalDirectoryController() override;

  // "ListEx" and "NewAvatarUI" (names compared with case); anything else null.
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  // Keeps the first paint manager it is given: the page's window.
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  // 0 binds the view's list and call button; 1 forgets the view.
  void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) override;

  // ---- ISessionHost ----
  void SetSessionId(const WCHAR* sessionId) override;
  Vrel::CStringW GetSessionId() override { return m_strSessionId; }
  // With a session: the time, and whether the call button works now.
  void OnActivate() override;
  void OnDeactivate() override;
  LONGLONG GetActivateTime() override { return m_activateTime; }
  LONGLONG GetLastViewTime() override;
  HWND GetHostWindow() override;
  int AddMessage(const ChatMessageInfo& /*record*/) override { return 0; }
  int RemoveMessage(const WCHAR* /*messageId*/) override { return 0; }
  int SetJumpTarget(const ChatMessageInfo& /*record*/, int /*flag*/) override { return 0; }
  int ClearMessages() override { return 0; }
  void RequestRelayout(int /*restoreList*/) override {}
  int IsScrolledToBottom() override { return 0; }
  void ArmListTimer() override {}
  bool IsInputFocused() override { return false; }
  void SetInputText(const WCHAR* /*text*/) override {}
  void SetPanelMode(int /*mode*/) override {}
  int MarkAllRead() override { return 1; }
  int SetTypingState(int /*state*/) override { return 1; }
  int SetMeetingState(int /*state*/, LONGLONG /*stamp*/) override { return 1; }
  LONGLONG GetMeetingStateStamp() override { return 0; }
  int OnSessionChanged(int /*reason*/) override { return 1; }
  void SendTextMessage(const WCHAR* /*text*/, const std::vector<UINT>& /*objectIds*/) override {}
  void UpdateEncryptionIcon() override {}
  void OnHostNotifyPair(WPARAM /*value1*/, LPARAM /*value2*/) override {}
  void UpdateAtList(const WCHAR* /*text*/, IAtListWndSink* /*owner*/) override {}
  void ShowAtListFor(const WCHAR* /*key*/, IAtListWndSink* /*owner*/) override {}
  void ScrollToLatest() override {}

 protected:
  CChatGlobalDirectoryPanel* MakePanel(DuiLib::CPaintManagerUI* pManager) override;

 private:
  DuiLib::CPaintManagerUI* m_pPaintManager = nullptr;
  Vrel::CStringW m_strSessionId;
  LONGLONG m_activateTime = -1;
  LONGLONG m_deactivateTime = -1;
};
