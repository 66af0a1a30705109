#pragma once
// The main window's controller (controller id 1), a root of the controller tree owned by
// the controller manager. It creates, shows, hides, minimises and destroys the main window,
// answers the window layout's custom classes (creating the page controllers on first use),
// runs the page switch (pages 1 home, 2 chat, 3 phone, 4 meetings, 5 contacts) and the
// switch between the wide and the narrow layout, sees every message of the window first,
// and keeps the window in step with the signed-in user: tabs, title, avatar and presence,
// badges and taskbar flashing, the inactivity sign-out, the copy hot key and the search
// banner. UI thread only.

#include <memory>

#include "mainframe/MainFrameEventHandler.h"
#include "module/NotificationCenter.h"
#include "module/PTUIControllerBase.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CMainFrameWindow;
class CMainFrameControllerTestApi;

class CMainFrameController : public CPTUIControllerBase,
                             public CMainFrameEventHandler,
                             public CMainFrameDataSource,
                             public INotifcationHandler,
                             public Vrel::CTimerProc {
 public:
  static constexpr UINT kControllerId = 1;
  // Page controllers and their ids.
  static constexpr UINT kHomePageId = 2;
  static constexpr UINT kChatPageId = 3;
  static constexpr UINT kPhonePageId = 4;
  static constexpr UINT kMeetingsPageId = 5;
  static constexpr UINT kContactsPageId = 6;
  static constexpr UINT kSearchDetailId = 10833;

  CMainFrameController();
  ~CMainFrameController() override;

  // The builder callback of the main window's layout: the page classes answer their page
  // controllers' panels, then the module's own controls; anything else is the library's.
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  DuiLib::CControlUI* CreateControlEx(LPCTSTR pstrClass,
                                      DuiLib::CPaintManagerUI* pManager) override;
  // The child of that id, created and added on first use; null for other ids.
  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  CPTUIControllerBase* CreateChildController(UINT controllerId) {
    return GetOrCreateChildController(controllerId);
  }
  // Creates the window object on first use and links this controller and its two faces in.
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  CPTUIViewBase* GetView() override;
  // The main window's layout is built: hands the window's handle and the builder's three
  // values to the plug-in manager, which starts the phone plug-in's controller with them.
  void QelInitModuleEx(DuiLib::CControlUI* pControl, UINT uLayoutId,
                       DuiLib::CPaintManagerUI* pManager) override;

  // INotifcationHandler
  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

  // Vrel::CTimerProc
  void OnTimer(Vrel::CTimerID* timer) override;

  // CMainFrameEventHandler
  LRESULT OnWindowMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
  void OnTabSelected(int index) override;
  void OnAvatarClicked(int focusHint) override;
  void OnSearchTextChanged(const WCHAR* text) override;
  void OnMeetingsMessage(WPARAM wParam, LPARAM lParam) override;
  void ShowSearchWindow() override;
  void RefreshBadges() override;
  void OnDpiChanged() override;
  BOOL IsInSizeMove() override { return m_inSizeMove ? TRUE : FALSE; }
  void OnWindowMoved() override;

  // CMainFrameDataSource
  int IsLandscapeMode() override;
  int GetSavedFramePosition(int mode, RECT& rc) override;

  // Each answers 0 and changes nothing while there is no main window.
  // Creates the window when needed and shows it; 1 when shown (0 without the app module).
  int OpenMainFrame();
  int ShowMainFrame();
  int HideMainFrame();
  int MinimizeMainFrame();
  int BringMainFrameToTop();
  int ShowMinimizedNoActivate();
  // Forgets the badge total last drawn, so the next refresh draws whatever it counts.
  void ResetLastBadgeTotal() { m_lastBadgeTotal = -1; }
  // The main window's handle; null while there is no main window.
  HWND GetMainFrameHwnd() const;
  // Whether the main window exists and is shown (minimised counts as shown).
  bool IsMainFrameShown() const;
  CMainFrameWindow* GetMainFrameWindow() const { return m_pWindow.get(); }

  // Set to 1 by the window container when the host asks to hide the main window.
  void SetHiddenByHost(int hidden) { m_hiddenByHost = hidden; }

  // Ctrl+Tab (forward) and Ctrl+Shift+Tab in the main window.
  void SwitchPage(bool forward);
  // kNotifyMainFramePageChanged: shows the page's panel and selects its tab.
  void OnPageChanged(int page);
  int GetCurrentPage() const;
  // kNotifyMainFrameWideLayout.
  void OnLayoutModeChanged(int mode);
  // kNotifyModuleUninit1: the window goes; a later opening builds a new one.
  void DestroyMainFrame();

  // Search detail view and search box.
  bool IsSearchDetailVisible() const;
  void ShowSearchDetail(int show, int tab, const WCHAR* keyword);
  void OpenSearchDetail();
  void ClearSearchBox();
  void SetSearchBanner(const WCHAR* keyword);
  // The name the search subsystem uses for SetSearchBanner.
  void KeepSearchKeyword(const WCHAR* keyword) { SetSearchBanner(keyword); }
  void ClearSearchBanner();
  // The banner keyword a "textchanged" of the search box compares with.
  const Vrel::CStringW& GetBannerKeyword() const { return m_bannerKeyword; }
  // Clears the banner state without touching the search detail controller.
  void DropSearchBanner();

  // The global copy hot key and the clipboard update it waits for.
  void CopyForegroundSelection();
  void OnClipboardUpdate();
  bool HasCustomAvatar() const;

  // The shortcut command that switches between the wide and the narrow layout.
  void ToggleViewMode();

  // kNotifyEnsureWideMinimumWidth and the search detail: widen a narrow wide-mode window, then keep
  // it on screen. Answers whether the window was resized.
  bool EnsureWideMinimumWidth();
  void KeepInsideScreen();

 private:
  friend class CMainFrameControllerTestApi;
  // The host's hiding mark, which only tests read back.
  int IsHiddenByHost() const { return m_hiddenByHost; }

  bool IsWindowAlive() const;
  // 1 when the window exists and is a window afterwards.
  int CreateMainFrame();
  void ApplyLayeredStyle();
  int GetConferenceState() const;
  void OnCloseRequest();
  void AutoSwitchLayoutMode();
  void ClampSizing(WPARAM edge, RECT* rc);
  void OnMinimizeRequest(WPARAM value);
  void OnShowOnPage(int page);
  void OnMainFrameEvent(WPARAM value);
  void OnConferenceStateChanged();
  void OnUserDataReloaded();
  // The edition may keep the main window in the narrow layout.
  static bool IsWideLayoutAllowed();
  // Tabs, user name, avatar, presence and title, after the account's data changed.
  void RefreshAccountView();

  // Status services.
  void OnSignedIn(WPARAM result);
  // Session notifications, the chat bubble, the search view and the disk check of a sign-in.
  void PrepareWindowForSignIn();
  // The window's whole share of a sign-in: tabs, user, the steps above and the title.
  void ApplySignInToWindow();
  void OnSignedOut();
  void OnSigningOut();
  void UpdateTabVisibility();
  void UpdateTitle();
  void UpdateUserInfo();
  void UpdateAvatar();
  void UpdatePresence();
  void UpdatePhoneTab();
  void OnSessionChange();
  bool IsSessionLocked() const;
  void CheckInactivity();
  void ArmIdleMonitor();
  void ArmBadgeTimer();
  void DoRefreshBadges();
  void OnConnectionLost();
  void OnConnectionResult(WPARAM result);
  void OnPhoneAvailabilityChanged(WPARAM value);
  void CheckPendingRecording();
  void ShowPendingRecordingNotice(Vrel::CStringW id);
  void OnCopyTimer();
  void OnBannerTimer();
  void RegisterSessionNotification(bool on);

  std::unique_ptr<CMainFrameWindow> m_pWindow;
  int m_connectionLost = 0;
  int m_messengerUnavailable = 0;
  int m_wasRestored = 0;
  int m_skipNextLayoutNotify = 1;
  int m_rememberLayoutRect = 1;
  int m_lastBadgeTotal = -1;
  bool m_presenceAwayByLock = false;
  // A sign-in arrived before the main window existed; the window takes it when it is made, so
  // it looks the same whichever of the two the backend reports first.
  bool m_signInAwaitsWindow = false;
  Vrel::CTimerID m_idleTimer;
  Vrel::CTimerID m_hideSignInTimer;
  Vrel::CTimerID m_badgeTimer;
  Vrel::CTimerID m_copyTimer;
  Vrel::CTimerID m_bannerTimer;
  Vrel::CTimerID m_promptTimer;
  int m_inSizeMove = 0;
  int m_copyPending = 0;
  LONGLONG m_idleReference = 0;
  int m_bannerShown = 0;
  Vrel::CStringW m_bannerKeyword;
  int m_hiddenByHost = 0;
};
