#pragma once
// The page of a directory contact (controller ids 10420 to 10820 of the chat page): someone
// who can be called but not chatted with. The chat page reaches it as the session's host;
// messages change nothing on it.

#include "chat/list/ChatGlobalDirectoryPanel.h"
#include "chat/list/NoComposeSessionHost.h"
#include "module/PTUIPageController.h"

class CChatGlobalDirectoryController : public CPTUIPageController<CChatGlobalDirectoryPanel>,
                                       public CNoComposeSessionHost {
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
  // With a session: the time, and whether the call button works now.
  void OnActivate() override;
  void OnDeactivate() override;
  int AddMessage(const ChatMessageInfo& /*record*/) override { return 0; }
  int RemoveMessage(const WCHAR* /*messageId*/) override { return 0; }
  int SetJumpTarget(const ChatMessageInfo& /*record*/, int /*flag*/) override { return 0; }
  int ClearMessages() override { return 0; }
  void RequestRelayout(int /*restoreList*/) override {}
  int IsScrolledToBottom() override { return 0; }
  int OnSessionChanged(int /*reason*/) override { return 1; }

 protected:
  CChatGlobalDirectoryPanel* MakePanel(DuiLib::CPaintManagerUI* pManager) override;
};
