#pragma once
// The chat page's controller, controller id 3 below the main frame controller, with its panel
// CChatPagePanel. It keeps the list of open session pages: each entry is a session id with
// the page's host, and one of them is the page shown now.

#include <vector>

#include "chat/list/ChatPagePanel.h"
#include "module/PTUIPageController.h"
#include "vadorar/StringT.h"

class ISessionHost;
class ChatPageControllerTestApi;

class CChatPageController : public CPTUIPageController<CChatPagePanel> {
 public:
  static constexpr UINT kControllerId = 3;

  explicit CChatPageController(CPTUIControllerBase* owner);

  struct SessionPage {
    Vrel::CStringW sessionId;
    ISessionHost* host = nullptr;
  };

  // The host of the open page of the session; null when none is open.
  ISessionHost* GetSessionHost(const WCHAR* sessionId);
  // The host of the page shown now; null when none is shown.
  ISessionHost* GetCurrentSessionHost();
  // The ids of the open pages, in the order they were opened; empty ids left out.
  void GetOpenSessionIds(std::vector<Vrel::CStringW>& ids);
  // The open page of the session; null when absent.
  SessionPage* FindSessionPage(const WCHAR* sessionId);
  // Shows the open page of the session and answers its host; null (and nothing shown
  // changes) when the session has no open page.
  ISessionHost* ShowSessionPage(const WCHAR* sessionId);
  // Closes the page of the session; false when it had none.
  bool CloseSessionPage(const WCHAR* sessionId);
  // Closes every page.
  void CloseAllPages();

 private:
  friend class ChatPageControllerTestApi;

  std::vector<SessionPage> m_pages;
  Vrel::CStringW m_shownSessionId;
};
