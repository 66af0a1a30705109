#pragma once
// The top-level window of the signed-in client, built from layout 11019: the tab bar with
// five tab buttons over the tab layout of the five pages (1 home, 2 chat, 3 phone, 4
// meetings, 5 contacts), the avatar, the search box with the search detail view, the image
// viewer, the popup mask, the call top bar, the top notification area and two notification
// bars. It places itself for the wide or the narrow layout, switches pages and tabs when the
// controller asks, and signals counts on the tab buttons and the taskbar. Every message
// passes the controller's event handler first.

#include <memory>
#include <vector>

#include "controls/NavigationMaps.h"
#include "mainframe/TMenuWindowOwner.h"
#include "module/PTUIViewBase.h"
#include "module/PTUIWinPopupBase.h"
#include "search/widgets/IFakePopupViewHost.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

namespace DuiLib {
class CBubbleOptionUI;
class CButtonUI;
class CContainerUI;
class CControlUI;
class CHorizontalTabBarUI;
class CLabelUI;
class COptionUI;
class CTabLayoutUI;
class CVerticalLayoutUI;
}  // namespace DuiLib
namespace Skarn {
class CClickableRichEdit;
class CNewAvatarUI;
}  // namespace Skarn

class CMainFrameController;
class CMainFrameDataSource;
class CMainFrameEventHandler;
class CMainFrameWindowTestApi;
class CNotifyBarContainerUI;
class CPopupWindowMaskView;
class CSearchDetailPanel;
struct ITaskbarList3;

class CMainFrameWindow : public CPTUIWinPopupBase,
                         public CPTUIViewBase,
                         public TMenuWindowOwner,
                         public IFakePopupViewHost,
                         public CConfTabTopContainerNavigateMap,
                         public Vrel::CTimerProc,
                         public CConfPopupWndNavigateMap<CMainFrameWindow> {
 public:
  static constexpr int kPageCount = 5;
  // Top notification kinds with a meaning of their own; others show a close button.
  static constexpr int kTopNoticeNoClose = 1;
  static constexpr int kTopNoticeDiskSpace = 2;
  static constexpr int kTopNoticeChatData = 3;

  CMainFrameWindow();
  ~CMainFrameWindow() override;

  // The controller that created the window, with its two faces.
  void SetOwnerController(CMainFrameController* controller) { m_pOwner = controller; }
  void SetFaces(CMainFrameEventHandler* handler, CMainFrameDataSource* source);

  // Pages and tabs.
  // Selects the page's panel; any value outside 1-5 selects the home page.
  void ShowPage(int page);
  // Selects the page's tab button unless it is selected already.
  void SelectTab(int page);
  // The page of the selected tab button; 0 when none is.
  int GetSelectedTabPage() const;
  void SetTabVisible(int page, bool visible);
  void SetSearchBoxVisible(bool visible);
  // Ctrl+Tab: moves the selection to the next (or previous) usable tab, wrapping at the
  // ends, and activates it so that its page is shown.
  void SwitchPage(bool forward);

  // Placement and layout modes (1 wide, 0 narrow).
  void PlaceWindow(int mode, const RECT& saved);
  bool IsPlaced() const { return m_bPlaced; }
  void ApplyModeStyle(int mode);
  void MoveTabBar(int mode);
  void RelayoutSearchBox();
  void RelayoutForMode(int mode);
  void RelayoutTopBar();
  // 1 and the normal-position rectangle when it is not empty and suits the mode.
  int GetNormalRect(RECT& rc, int mode);
  // Whether a window rectangle suits a mode on the monitor under it.
  static bool RectSuitsMode(const RECT& rc, int mode);
  // The default rectangle of a mode on the monitor's work area, in pixels.
  static RECT GetDefaultRect(HMONITOR monitor, int mode, DWORD style, DWORD exStyle);

  // Focus keeping of the chat input: joins with the chat page.
  void RememberChatFocus(int flag);
  void RestoreChatFocus();

  // Search box and search detail view.
  void ShowSearchDetail(bool show, bool usable, int tab, const WCHAR* keyword);
  bool IsSearchDetailVisible() const;
  void ClearSearchBox();
  void SetSearchBoxText(const WCHAR* text);
  void RestoreSearchPrompt();
  void FocusSearchBox();
  // The keys of the search shortcut, shown as the empty search box's hint "(CTRL+F)".
  void SetSearchShortcutText(const Vrel::CStringW& text);
  CSearchDetailPanel* GetSearchDetailPanel() const { return m_pSearchDetail; }
  // The popup mask over the window's content; the listener hears Escape and clicks.
  void ShowPopupMask(bool show, IMaskControlListener* listener);
  void ApplyChatScale();

  // IFakePopupViewHost: the search detail view asks to close.
  void OnFakePopupViewClose(CMaskControl* view) override;
  void CloseFakePopup() { OnFakePopupViewClose(nullptr); }

  // Badges, notices and taskbar.
  void SetChatTabBubble(const WCHAR* text, bool dot);
  void SetPhoneTabBubble(const WCHAR* text, const WCHAR* accSuffix, bool dot);
  void SetContactsTabBubble(const WCHAR* text);
  void SetTabBubbleText(const WCHAR* controlName, const WCHAR* text);
  void UpdateChatTabTip(bool show);
  // Shows the tab tip again at the chat tab after the window moved.
  void UpdateChatTabTipPosition();
  void SetOverlayBadge(int count, int dotCount);
  void ShowTopNotification(int kind, bool show, const WCHAR* text);
  void ClearTopNotifications();
  void ShowCallTopBar(const WCHAR* text, const WCHAR* accName, bool show, int kind);
  void CheckDiskSpace();
  void SetDiskCheckPending(bool pending) { m_diskCheckPending = pending; }

  // The screenshot shortcut; the screen capture and the chat pages' capture come later.
  void StartScreenshot() {}

  // Bound controls (null when the layout lacks them or the window is gone).
  DuiLib::COptionUI* GetTabButton(int page) const;
  // Whether the layout placed the page's panel.
  bool HasPagePanel(int page) const {
    return page >= 1 && page <= kPageCount && m_pPagePanels[page - 1] != nullptr;
  }
  Skarn::CNewAvatarUI* GetAvatar() const { return m_pAvatar; }
  Skarn::CClickableRichEdit* GetSearchBox() const { return m_pSearchBox; }

  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  DuiLib::CControlUI* CreateControlEx(LPCTSTR pstrClass,
                                      DuiLib::CPaintManagerUI* pManager) override;
  void QelInitModuleEx(DuiLib::CControlUI* pControl, UINT uLayoutId,
                       DuiLib::CPaintManagerUI* pManager) override;

  // CConfTabTopContainerNavigateMap: only while the phone page's child window is shown.
  bool EnterFrom(bool forward) override;
  bool CanLeave(bool forward) override;
  HWND GetNextChild(bool forward, HWND from) override;
  HWND GetNavigateWindow() override { return m_hWnd; }

  void OnTimer(Vrel::CTimerID* timer) override;

 protected:
  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void InitWindow() override;
  // Return and Escape belong to the controls of the page; the main window never closes.
  void OnDefalutOK() override {}
  void OnDefaultCancel() override {}

 private:
  friend class CMainFrameWindowTestApi;
  // The taskbar's interface and the tab bar and page layout the window binds, which only
  // tests read back; the window itself goes through its own fields.
  bool IsTaskbarReady() const { return m_pTaskbarList != nullptr; }
  DuiLib::CContainerUI* GetTabBar() const;
  DuiLib::CTabLayoutUI* GetPageLayout() const { return m_pPageLayout; }

  struct TopNotice {
    int kind;
    Vrel::CStringW text;
  };

  template <class T>
  T* Bind(LPCTSTR name);
  void BindControls();
  void AttachDelegates(bool attach);
  void ForgetControls();
  // The index of a tab button in the tab bar; -1 for any other control.
  int TabIndexOf(DuiLib::CControlUI* control) const;
  int VisibleTabCount() const;
  HWND GetPhoneChildWindow() const;

  bool OnTopBarEvent(void* param);
  bool OnRightAreaEvent(void* param);
  bool OnTabButtonEvent(void* param);
  bool OnCallTopBarEvent(void* param);
  bool OnAvatarEvent(void* param);
  bool OnSearchBoxEvent(void* param);
  bool OnTopNoticeEvent(void* param);
  bool OnMaskEvent(void* param);

  void OnActivate(WPARAM wParam, LPARAM lParam);
  bool OnSysCommand(WPARAM wParam);
  void OnKeyDown(WPARAM wParam, LPARAM lParam, bool& handled);
  void OnTaskbarButtonCreated();
  void PlaceTabBadge(DuiLib::CBubbleOptionUI* tab);
  bool AnnounceChatCount();
  bool AnnounceContactsCount();
  bool AnnounceTabCount(DuiLib::CBubbleOptionUI* tab, bool& pending, UINT many, UINT one);
  void RefreshTopNotification();
  void LayoutTopNotification();
  void OnTopNotificationLink(DuiLib::TNotifyUI& msg);
  void RunPendingLaunch(WPARAM address, LPARAM show);
  void StartClipboardListener();
  void ReleaseTaskbar();

  CMainFrameController* m_pOwner = nullptr;
  CMainFrameEventHandler* m_pHandler = nullptr;
  CMainFrameDataSource* m_pSource = nullptr;

  DuiLib::CTabLayoutUI* m_pPageLayout = nullptr;
  DuiLib::CControlUI* m_pPagePanels[kPageCount] = {};
  DuiLib::CHorizontalTabBarUI* m_pTabBar = nullptr;
  DuiLib::CBubbleOptionUI* m_pTabButtons[kPageCount] = {};
  Skarn::CNewAvatarUI* m_pAvatar = nullptr;
  DuiLib::CContainerUI* m_pCtrlTop = nullptr;
  DuiLib::CContainerUI* m_pTabBarTop = nullptr;
  DuiLib::CContainerUI* m_pTopBar = nullptr;
  DuiLib::CContainerUI* m_pTopBarRight = nullptr;
  DuiLib::CContainerUI* m_pTabBarBottom = nullptr;
  Skarn::CClickableRichEdit* m_pSearchBox = nullptr;
  DuiLib::CLabelUI* m_pCtrlF = nullptr;
  DuiLib::CButtonUI* m_pSearchCancel = nullptr;
  DuiLib::CContainerUI* m_pImageViewer = nullptr;
  CSearchDetailPanel* m_pSearchDetail = nullptr;
  DuiLib::CControlUI* m_pMainContent = nullptr;
  DuiLib::CButtonUI* m_pCallTopBar = nullptr;
  DuiLib::CContainerUI* m_pTopNotice = nullptr;
  DuiLib::CContainerUI* m_pTopNoticeInfo = nullptr;
  DuiLib::CControlUI* m_pTopNoticeIcon = nullptr;
  DuiLib::CLabelUI* m_pTopNoticeLabel = nullptr;
  DuiLib::CButtonUI* m_pTopNoticeClose = nullptr;
  CNotifyBarContainerUI* m_pBarCommon = nullptr;
  CNotifyBarContainerUI* m_pBarPbx = nullptr;
  CPopupWindowMaskView* m_pMask = nullptr;

  Vrel::CStringW m_searchHint = u"(CTRL+F)";
  bool m_bPlaced = false;
  bool m_bTopBarLaidOut = false;
  UINT m_taskbarButtonCreated = 0;
  bool m_diskCheckPending = true;
  bool m_bClipboardListening = false;
  bool m_delegatesAttached = false;

  ITaskbarList3* m_pTaskbarList = nullptr;
  HICON m_overlayIcon = nullptr;
  std::vector<TopNotice> m_topNotices;
  // Addresses waiting for their asynchronous launch; the notification carries the pointer.
  std::vector<std::unique_ptr<Vrel::CStringW>> m_pendingLaunches;
  bool m_chatAnnouncePending = false;
  bool m_contactsAnnouncePending = false;
  Vrel::CTimerID m_chatAnnounceTimer;
  Vrel::CTimerID m_contactsAnnounceTimer;
};
