#pragma once
// The chat page's controller, controller id 3 below the main frame controller, with its panel
// CChatPagePanel. It makes every child of the chat tab from its controller id (the chat list,
// one message controller per open session page, the special pages), keeps the open session
// pages in the order they were opened, and offers the page operations of the chat manager.

#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chat/list/ChatPagePanel.h"
#include "module/NotificationCenter.h"
#include "module/PTUIPageController.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class ISessionHost;
class CChatAllFilesController;
class CChatListController;
class CChatMsgController;
class CChatStarredMsgController;
class CChatSystemNotificationController;
class ChatPageControllerTestApi;
namespace DuiLib {
class CContainerUI;
class CDuiString;
}  // namespace DuiLib

class CChatPageController : public CPTUIPageController<CChatPagePanel>,
                            public INotifcationHandler,
                            public Vrel::CTimerProc {
 public:
  static constexpr UINT kControllerId = 3;
  static constexpr UINT kChatListId = 12;
  static constexpr UINT kFirstMessagePageId = 13;
  static constexpr UINT kLastMessagePageId = 10013;
  static constexpr UINT kStarredPageId = 10014;
  static constexpr UINT kSystemNotificationPageId = 10015;
  static constexpr UINT kAllFilesPageId = 10016;
  static constexpr UINT kFirstRoomPageId = 10019;
  static constexpr UINT kLastRoomPageId = 10419;
  static constexpr UINT kFirstDirectoryPageId = 10420;
  static constexpr UINT kLastDirectoryPageId = 10820;
  static constexpr UINT kFirstUseTipMs = 3000;

  explicit CChatPageController(CPTUIControllerBase* owner);
  ~CChatPageController() override;

  // One open session page; the new-chat page is stored under the empty session id.
  struct PageEntry {
    Vrel::CStringW sessionId;
    DuiLib::CContainerUI* view = nullptr;
    CPTUIControllerBase* controller = nullptr;
    // The controller's session host face, taken once.
    ISessionHost* host = nullptr;
  };

  // The child with the id, made by the factory when there is none; null for an id outside
  // every range (and, until their pages exist, for the special pages).
  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  CChatListController* GetChatList();

  // Keeps the first paint manager it is given while its panel lives: the panel and its
  // layout live on it.
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  // "ChatPanelList": the chat list's view inside the panel's list area (child 12, made when
  // missing); null without a paint manager.
  DuiLib::CControlUI* CreateControlEx(LPCTSTR pstrClass,
                                      DuiLib::CPaintManagerUI* pManager) override;
  // View event 0 binds the panel's controls, gives it the main window's arrangement and
  // starts the first-use tip's timer; view event 1 (the panel goes) forgets it and its pages.
  void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) override;
  // The panel is being destroyed: its page views go with it, the paint manager is forgotten
  // and the tip's closed flag is stored.
  void OnViewDestroyed();
  // A shell request of the tab's views ("asyncop_shellexecute"): kind 0 opens the text as a
  // file, 1 shows it in its folder, 2 opens it as a web address; any other kind, another
  // type or a missing text opens nothing. The caller keeps the text.
  void OnAsyncShellExecute(const DuiLib::CDuiString& type, const Vrel::CStringW* text, int kind);
  // The shell request of a chat view's window, by the kinds above; the docked-out chat
  // windows run theirs here too.
  static void RunShellRequest(HWND owner, const Vrel::CStringW& text, int kind);

  // ---- session pages ----
  // The page id the session's page has; 0 when none.
  UINT FindPageId(const WCHAR* sessionId) const;
  PageEntry* FindSessionPage(const WCHAR* sessionId);
  PageEntry* GetSessionPage(const WCHAR* sessionId, bool create);
  PageEntry* CreateSessionPage(const WCHAR* sessionId);
  PageEntry* ShowSessionPage(const WCHAR* sessionId);
  ISessionHost* GetSessionHost(const WCHAR* sessionId);
  // The page of the chat manager's current session (the new-chat page under its special id).
  ISessionHost* GetCurrentSessionHost();
  // Lists, selects and shows the session's page; answers its host.
  ISessionHost* OpenSession(const WCHAR* sessionId);
  void CloseSessionPage(const WCHAR* sessionId);
  int DestroyChildController(UINT controllerId);
  void GetOpenSessionIds(std::vector<Vrel::CStringW>& ids) const;
  int AddSessionToList(const WCHAR* sessionId, int show);
  int RefreshSessionRow(const WCHAR* sessionId, int reason);
  int IsSubstituteRowCurrent(const WCHAR* sessionId);

  // ---- the new-chat page ----
  void OpenNewChatPage();
  void CloseNewChatPage();
  ISessionHost* BindNewChatToSession(const WCHAR* sessionId);

  // ---- the special pages ----
  void OpenStarredMessagesPage();
  int OpenAllFilesPage();
  // The all-files page's controller while the page is open; null otherwise.
  CChatAllFilesController* GetAllFilesController() const;
  int OpenSystemNotificationPage();
  void ShowSystemNotificationPage();
  void CloseStarredMessagesPage();
  void CloseAllFilesPage();
  void CloseSystemNotificationPage();
  void LeaveStarredMessagesPage();
  // The starred-messages page's controller; null while the page is not made.
  CChatStarredMsgController* GetStarredController() const;
  // Every page closes and the chat list empties.
  void CloseAllPages();

  // ---- docking out and in ----
  // Takes the session's page out of the tab, keeping its controller (id 13 while it is out).
  CChatMsgController* DetachSessionPage(const WCHAR* sessionId, bool selectNext);
  // A page coming back from its own window; 0 when its session has a page already.
  int AttachSessionPage(CPTUIControllerBase* controller);

  // ---- the first-use tip ----
  void UpdateFirstUseTip();
  void UpdateCategoryTip();
  bool IsTipClosed() const { return m_tipClosed != 0; }
  bool IsTipShown() const { return m_tipShown != 0; }
  // The chat list closes the tip when its first chat row comes, and marks it closed when the
  // user used a header's add button.
  void SetTipShown(bool shown) { m_tipShown = shown ? 1 : 0; }
  void SetTipClosed(bool closed) { m_tipClosed = closed ? 1 : 0; }

  void OnMainPageChanged(int page);
  void OnStarredMessagesChanged();

  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  void OnTimer(Vrel::CTimerID* timer) override;

 protected:
  CChatPagePanel* MakePanel(DuiLib::CPaintManagerUI* pManager) override;

 private:
  friend class ChatPageControllerTestApi;

  UINT AllocatePageId(const WCHAR* sessionId) const;
  void MapPageId(UINT pageId, const Vrel::CStringW& sessionId);
  void UnmapPageId(UINT pageId);
  void AddEntry(std::unique_ptr<PageEntry> entry);
  void EraseEntry(PageEntry* entry);
  // The special page's controller and view, made when missing.
  CPTUIViewBase* ShowSpecialPage(UINT controllerId, bool updateTip,
                                 void (*refresh)(CPTUIControllerBase*) = nullptr);
  void CloseSpecialPage(UINT controllerId);
  void ReloadSystemNotificationsWhenDirty(CChatSystemNotificationController* page);
  void AcceptDroppedFiles();
  void OnFirstUseTipTimer();

  DuiLib::CPaintManagerUI* m_pPaintManager = nullptr;
  // Looked up by a view of the id, so a look-up copies no string.
  struct SessionIdHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view id) const { return std::hash<std::u16string_view>()(id); }
    size_t operator()(const Vrel::CStringW& id) const { return (*this)(id.View()); }
  };
  struct SessionIdEqual {
    using is_transparent = void;
    bool operator()(std::u16string_view a, std::u16string_view b) const { return a == b; }
    bool operator()(const Vrel::CStringW& a, const Vrel::CStringW& b) const {
      return a.View() == b.View();
    }
    bool operator()(std::u16string_view a, const Vrel::CStringW& b) const { return a == b.View(); }
    bool operator()(const Vrel::CStringW& a, std::u16string_view b) const { return a.View() == b; }
  };
  // page id -> session id, and the reverse, hashed: every change told to the open pages looks
  // each of them up by its id.
  std::map<UINT, Vrel::CStringW> m_pageIds;
  std::unordered_map<Vrel::CStringW, UINT, SessionIdHash, SessionIdEqual> m_pageIdBySession;
  std::vector<std::unique_ptr<PageEntry>> m_pages;
  std::unordered_map<Vrel::CStringW, PageEntry*, SessionIdHash, SessionIdEqual> m_pageBySession;
  int m_tipClosed = 1;
  int m_tipShown = 0;
  Vrel::CTimerID m_tipTimer;
  int m_started = 0;
};
