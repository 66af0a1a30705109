#pragma once
// The page of a room system's chat (controller ids 10019 to 10419 of the chat page): the
// room's messages and its meet and call buttons, without a compose box. The chat page reaches
// it as the session's host like any message page; new messages do not come to it that way.

#include "chat/list/ChatKavoRoomPanel.h"
#include "chat/list/NoComposeSessionHost.h"
#include "module/PTUIPageController.h"

class ChatKavoRoomControllerTestApi;

class CChatKavoRoomController : public CPTUIPageController<CChatKavoRoomPanel>,
                                public CNoComposeSessionHost {
 public:
  CChatKavoRoomController(CPTUIControllerBase* owner, UINT controllerId);
  ~CChatKavoRoomController() override;

  // "ListEx", "NewAvatarUI", "SystemMsgItem" and "IncomingCallMsgItem" (names compared with
  // case); anything else null.
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  // Keeps the first paint manager it is given: the page's window.
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  // 0 the view is ready (its controls are bound), 5 a link line's click (answered 1 for the
  // load-more line); 1 the view goes.
  void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) override;

  // ---- ISessionHost ----
  void SetSessionId(const WCHAR* sessionId) override;
  // The first activation only updates the buttons; a later one also labels the date lines
  // again (a day may have passed) and returns to the bottom when the page was left there.
  void OnActivate() override;
  void OnDeactivate() override;
  // New messages do not reach this page through its host: answered 1, nothing added.
  int AddMessage(const ChatMessageInfo& record) override;
  int RemoveMessage(const WCHAR* messageId) override;
  int SetJumpTarget(const ChatMessageInfo& record, int flag) override;
  int ClearMessages() override;
  // The list goes to its end at its next update.
  void RequestRelayout(int restoreList) override;
  int IsScrolledToBottom() override;
  // 1 for reasons 1 and 2; any other reason 1 only without the session service.
  int OnSessionChanged(int reason) override;

 protected:
  CChatKavoRoomPanel* MakePanel(DuiLib::CPaintManagerUI* pManager) override;

 private:
  friend class ChatKavoRoomControllerTestApi;

  DuiLib::CPaintManagerUI* GetPaintManager() const { return m_pPaintManager; }
  bool IsFirstActivation() const { return m_bFirstActivation; }

  bool m_bFirstActivation = true;
  bool m_bLeftAtBottom = false;
};
