#pragma once
// The chat page's controller, controller id 3 below the main frame controller, with its panel
// CChatPagePanel. It keeps the list of open session pages: each entry is a session id with
// the page's host, and one of them is the page shown now. It answers the panel's layout
// (the chat list's area), sets the panel up once it is initialised and runs the shell
// requests the tab's views send.

#include <vector>

#include "chat/list/ChatPagePanel.h"
#include "module/PTUIPageController.h"
#include "vadorar/StringT.h"

class ISessionHost;
class ChatPageControllerTestApi;
namespace DuiLib {
class CDuiString;
}

class CChatPageController : public CPTUIPageController<CChatPagePanel> {
 public:
  static constexpr UINT kControllerId = 3;

  explicit CChatPageController(CPTUIControllerBase* owner);

  // Keeps the first paint manager it is given while its panel lives: the panel and its
  // layout live on it.
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  // "ChatPanelList": the chat list's view inside the panel's list area, an empty container
  // until the chat list has a view of its own; null without a paint manager.
  DuiLib::CControlUI* CreateControlEx(LPCTSTR pstrClass,
                                      DuiLib::CPaintManagerUI* pManager) override;
  // View event 0 binds the panel's controls and gives it the main window's arrangement;
  // view event 1 (the panel goes) forgets it and its pages.
  void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) override;
  // The panel is being destroyed: its page views go with it, and the paint manager is
  // forgotten.
  void OnViewDestroyed();

  // A shell request of the tab's views ("asyncop_shellexecute"): kind 0 opens the text as a
  // file, 1 shows it in its folder, 2 opens it as a web address; any other kind, another
  // type or a missing text opens nothing. The caller keeps the text.
  void OnAsyncShellExecute(const DuiLib::CDuiString& type, const Vrel::CStringW* text, int kind);

  // The chat list's first-use tip and its category tip follow what the tab shows.
  void UpdateFirstUseTip();
  void UpdateCategoryTip();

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
  // Closes the page of the session; false when it had none. The panel's warnings for the
  // session go either way.
  bool CloseSessionPage(const WCHAR* sessionId);
  // Closes every page and empties the panel's warning queue.
  void CloseAllPages();

 protected:
  CChatPagePanel* MakePanel(DuiLib::CPaintManagerUI* pManager) override;

 private:
  friend class ChatPageControllerTestApi;

  DuiLib::CPaintManagerUI* m_pPaintManager = nullptr;

  std::vector<SessionPage> m_pages;
  Vrel::CStringW m_shownSessionId;
};
