/*
 * Runs the main menu: makes its window, fills its rows and turns what the user picks into actions.
 * The window's events enter at OnUIEvent, which fills the rows on initialisation, answers queue
 * queries and hands commands to RunCommand. Commands that lead away from the menu close it first,
 * and all but the two presence commands then post their work to the UI thread, where it looks up
 * its objects afresh. One window object serves many openings, so the native window, not the
 * pointer, tells whether the menu is open. A timer decides when the account button's tooltip goes
 * away.
 */
#include "mainframe/menus/MainMenuController.h"

#include <functional>
#include <map>
#include <utility>

#include "account/IPTUIAccountManager.h"
#include "controls/NewTooltipWnd.h"
#include "duilib/ControlUI.h"
#include "duilib/PaintManagerUI.h"
#include "host/IAppQueueSettings.h"
#include "host/IProfileMenuOptions.h"
#include "host/IYLPTAppAPI.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameDataModel.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/ListContainerElementUIEx.h"
#include "mainframe/menus/MainMenuWnd.h"
#include "mainframe/menus/PTMenuController.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "win32/Win32.h"

namespace {

// Web pages the menu opens by kind.
constexpr int kMmcPageTellOthers = 4;
constexpr int kMmcPageTopFeatures = 18;
constexpr int kMmcPageAccountTooltip = 19;
// The presence codes of Available and Away.
constexpr int kMmcPresenceAvailable = 3;
constexpr int kMmcPresenceAway = 1;

// A task for the UI thread's task runner. It keeps values only: what it acts on is looked
// up through the accessors when it runs, after the menu window is gone.
class CMmcTask : public IMethodInvoke {
 public:
  explicit CMmcTask(std::function<void()> work) : m_work(std::move(work)) {}
  void Invoke() override { m_work(); }

 private:
  std::function<void()> m_work;
};

// The work may run after the posting method has returned, so lambdas passed here must capture
// values, not references to locals or the controller.
void MmcPost(std::function<void()> work) {
  CMethodInvokeManager::GetInstance()->PostInvoke(new CMmcTask(std::move(work)));
}

void MmcCloseMainMenu() {
  if (CPTMenuController* root = GetPTMenuController()) root->CloseMainMenu();
}

// A closed menu leaves its window object behind, so the pointer, the handle and the handle's
// validity are all tested, in that order.
bool MmcHasNativeWindow(CMainMenuWnd* window) {
  return window && window->GetHWND() && ::IsWindow(window->GetHWND());
}

}  // namespace

CMainMenuController::CMainMenuController(CPTUIControllerBase* owner)
    : CPTUIControllerBase(owner, kControllerId) {
  RegisterNotifications();
  LoadPersonalNote();
}

CMainMenuController::~CMainMenuController() {
  // Leaving the notification centre comes first, so no notification reaches a controller whose
  // window is already gone.
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  // The native window is destroyed while its C++ object still exists, because destruction itself
  // sends messages that the object may have to handle.
  if (MmcHasNativeWindow(m_pWindow.get())) ::DestroyWindow(m_pWindow->GetHWND());
  m_pWindow.reset();
  m_tooltipWatchTimer.Stop();
  m_subMenuHoverTimer.Stop();
}

CPTUIControllerBase* CMainMenuController::GetOrCreateChildController(UINT controllerId) {
  if (CPTUIControllerBase* child = FindChildController(controllerId)) return child;
  // Sub-menu controllers are made on first request and found by FindChildController afterwards; an
  // id other than these two gets null.
  if (controllerId != kDndSubMenuId && controllerId != kHelpSubMenuId) return nullptr;
  CPTUIControllerBase* child = CreateSubMenuController(controllerId);
  if (!child) return nullptr;
  // A controller the base refuses has no parent to own it, so it is deleted here.
  if (!AddChildController(child)) {
    delete child;
    return nullptr;
  }
  return child;
}

CPTUIViewBase* CMainMenuController::CreateView(DuiLib::CPaintManagerUI*) {
  // The window is made once and wired to this controller in its three roles; later calls return
  // the same object. The paint manager argument is not used.
  if (!m_pWindow) {
    m_pWindow = std::make_unique<CMainMenuWnd>();
    m_pWindow->SetController(this);
    m_pWindow->SetEventHandler(static_cast<CMainMenuWndEventHandler*>(this));
    m_pWindow->SetDataSource(static_cast<CPTUIDataSourceBase*>(this));
  }
  return GetView();
}

CPTUIViewBase* CMainMenuController::GetView() {
  return m_pWindow ? static_cast<CPTUIViewBase*>(m_pWindow.get()) : nullptr;
}

int CMainMenuController::ShowMenu(HWND owner, POINT point, int selectionMode) {
  if (!m_pWindow && !CreateView(nullptr)) return 0;
  // An open menu is left as it is: a second call neither moves it nor changes its selection.
  if (MmcHasNativeWindow(m_pWindow.get())) return 1;
  if (!m_pWindow->CreateMenuWindow(owner, GetMainFrameScaleFactor())) return 1;
  m_pWindow->ShowAt(point);
  if (selectionMode == 0) m_pWindow->MoveSelection(true);
  else if (selectionMode == 1) m_pWindow->MoveSelection(false);
  return 1;
}

void CMainMenuController::CloseMenu() {
  if (MmcHasNativeWindow(m_pWindow.get())) m_pWindow->CloseMenu();
}

void CMainMenuController::OnUIEvent(int code, WPARAM id, LPARAM parameter, LRESULT* result) {
  switch (code) {
    case kEventViewInit: FillWindow(); break;
    case kEventQuery:
      if (id == static_cast<WPARAM>(kQuerySetQueueOptOut)) {
        if (result) *result = SetQueueOptOut(parameter != 0) ? 1 : 0;
      } else if (id == static_cast<WPARAM>(kQuerySetQueueOptOutItem)) {
        // The parameter carries the address of a single record, which is copied into a one-element
        // list. A null address changes nothing and answers 0.
        const auto* record = reinterpret_cast<const tagQueueOptOutItem*>(parameter);
        LRESULT answer = 0;
        if (record) answer = SetQueueOptOutItems({*record}) ? 1 : 0;
        if (result) *result = answer;
      }
      break;
    case kEventCommand: RunCommand(static_cast<int>(id), parameter); break;
    case kEventAccountButtonEnter:
    case kEventAccountButtonLeave:
      // Entering and leaving both restart the 500 ms watch. Entering sets the flag that makes the
      // watch do nothing; leaving clears it, so half a second later the tooltip is hidden unless
      // the pointer has moved onto it.
      m_bPointerOnAccountButton = code == kEventAccountButtonEnter;
      m_tooltipWatchTimer.Start(kTooltipWatchMs, this, false);
      break;
    default: break;
  }
}

// Works in two stages. Note, email and account-button commands are served with the menu open and
// return early; any other id, even an unknown one, closes the menu before the second switch looks
// at it.
void CMainMenuController::RunCommand(int command, LPARAM parameter) {
  switch (command) {
    case kCmdNoteFocus: SavePersonalNote(parameter != 0); return;
    case kCmdDeleteNote: DeletePersonalNote(); return;
    // Cancels the pending check, so it can't hide the tooltip after the button is clicked.
    case kCmdAccountButton: m_tooltipWatchTimer.Stop(); return;
    case kCmdShowEmail: SetEmailShown(parameter != 0); return;
    default: break;
  }
  CloseMenu();
  switch (command) {
    case kCmdSettings:
      MmcPost([] {
        IYLPTAppAPI* app = GetPTAppAPI();
        if (!app) return;
        app->PrepareSettings();
        CYLPTUI* module = GetYLPTUI();
        app->ShowOwnedDialog(module ? module->GetTrayIconHwnd() : nullptr, 0, 0);
      });
      break;
    case kCmdSwitchView:
      MmcPost([] {
        CMainFrameDataModel* model = GetMainFrameDataModel();
        if (!GetMainFrameController() || !model) return;
        // Flips the mode: a model reporting 0 asks for 1, and any other value asks for 0.
        SetMainFrameLandscapeMode(model->IsLandscapeMode() == 0 ? 1 : 0);
      });
      break;
    case kCmdMyProfile:
      MmcPost([] {
        if (IPTUIAccountManager* account = GetPTUIAccountManager()) account->OpenMainMenuWebPage();
      });
      break;
    case kCmdTryTopFeatures:
      MmcPost([] {
        IYLPTAppAPI* app = GetPTAppAPI();
        if (!app) return;
        app->OpenWebPage(kMmcPageTopFeatures, u"");
        SendWebServiceRequest(1, 8, 4, 62, std::map<int, Vrel::CStringW>());
      });
      break;
    case kCmdCheckForUpdates:
      MmcPost([] {
        if (IPTUIAccountManager* account = GetPTUIAccountManager()) account->CheckForUpdates();
      });
      break;
    case kCmdSignOut:
      MmcPost([] {
        if (IPTUIAccountManager* account = GetPTUIAccountManager()) account->SignOut(u"");
      });
      break;
    case kCmdAvailable:
    case kCmdAway:
      // Do not disturb is turned off before the new presence is set. This runs at once instead of
      // being posted, as it needs nothing from the closed window.
      if (IPTUIIMPresenceManager* presence = GetIMPresenceUIManager()) {
        presence->TurnOffDoNotDisturb(0);
        presence->SetMyPresence(command == kCmdAvailable ? kMmcPresenceAvailable
                                                         : kMmcPresenceAway);
      }
      break;
    case kCmdSwitchAccount:
      MmcPost([] {
        if (IPTUIAccountManager* account = GetPTUIAccountManager()) account->SignOutCompletely();
      });
      break;
    case kCmdTellOthers:
      MmcPost([] {
        if (IYLPTAppAPI* app = GetPTAppAPI()) app->OpenWebPage(kMmcPageTellOthers, u"");
      });
      break;
    default: break;
  }
}

void CMainMenuController::FillWindow() {
  // Asked again before each step, so if an earlier step led to the menu closing, the rest leave
  // its controls alone.
  auto open = [this] { return MmcHasNativeWindow(m_pWindow.get()); };
  if (!open()) return;
  m_pWindow->BindControls();
  if (open()) RefreshUserInfo();
  if (open()) RefreshDoNotDisturbRow();
  if (open()) RefreshQueueOptOut();
  IYLPTAppAPI* app = GetPTAppAPI();
  IProfileMenuOptions* options = app ? app->GetProfileOptions() : nullptr;
  // Just the answer 1 hides the help and profile rows. Without an options object both rows keep
  // the state they already have.
  const bool hidesProfile = options && options->HidesHelpAndProfile() == 1;
  if (open() && options) m_pWindow->ShowItem(u"ele_help", !hidesProfile);
  CMainFrameController* frame = GetMainFrameController();
  if (open() && options && frame) {
    if (hidesProfile) {
      m_pWindow->ShowItem(u"ele_my_profile", false);
    } else {
      m_pWindow->ShowItem(u"ele_my_profile", true);
      const Vrel::CStringW text =
          module_res::Text(frame->HasCustomAvatar() ? mainframe_res::kStringMenuMyProfile
                                                    : mainframe_res::kStringMenuAddProfilePicture);
      if (DuiLib::CControlUI* label = m_pWindow->FindControl(u"lb_my_profile"))
        label->SetText(text);
      // The accessible name is set to the same text as the label, so a screen reader says what the
      // row shows.
      if (auto* item =
              dynamic_cast<CListContainerElementUIEx*>(m_pWindow->FindControl(u"ele_my_profile")))
        item->SetAccDisplayName(text);
    }
  }
  if (open() && app) m_pWindow->ShowItem(u"ele_tell_others", app->GetSignInState() == 0);
  // Comes last because the height depends on which rows the steps above have shown or hidden.
  if (open()) m_pWindow->UpdateHeight();
}

void CMainMenuController::RegisterNotifications() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  hub->AddHandler(kNotifyPersonalNoteResult, this);
  hub->AddHandler(kNotifyAppStatePost, this);
  hub->AddHandler(kNotifyMyPresenceChanged, this);
  hub->AddHandler(kNotifyConnectionStateChanged, this);
}

void CMainMenuController::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  switch (id) {
    case kNotifyPersonalNoteResult: OnPersonalNoteResult(value1, value2); break;
    case kNotifyAppStatePost:
    case kNotifyMyPresenceChanged: LoadPersonalNote(); break;
    case kNotifyConnectionStateChanged: RefreshQueueOptOut(); break;
    default: break;
  }
}

void CMainMenuController::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_tooltipWatchTimer) {
    // Stopped before the handler runs, since OnTooltipWatch may start the same timer again;
    // stopping afterwards would cancel that restart.
    m_tooltipWatchTimer.Stop();
    OnTooltipWatch();
  } else if (timer == &m_subMenuHoverTimer) {
    m_subMenuHoverTimer.Stop();
    OnSubMenuHover();
  }
}

// The tooltip window is shared through the container, so being visible isn't enough: its parent
// must also be the window that paints the account button.
bool CMainMenuController::IsTooltipOverMenu() {
  CNewTooltipWnd* tip = CYLWndContainer::GetInstance()->GetSharedTooltip();
  const HWND tipHwnd = tip ? tip->GetHWND() : nullptr;
  if (!tipHwnd || !::IsWindow(tipHwnd) || !::IsWindowVisible(tipHwnd)) return false;
  if (!MmcHasNativeWindow(m_pWindow.get())) return false;
  DuiLib::CControlUI* button = m_pWindow->FindControl(u"btn_user_type");
  DuiLib::CPaintManagerUI* manager = button ? button->GetManager() : nullptr;
  return manager && ::GetParent(tipHwnd) == manager->GetPaintWindow();
}

bool CMainMenuController::IsMenuTooltipWindow(HWND hWnd) {
  if (!hWnd || !IsTooltipOverMenu()) return false;
  // The tooltip pointer needs no null test here, because IsTooltipOverMenu has just returned true,
  // which it does only for an existing tooltip window.
  return hWnd == CYLWndContainer::GetInstance()->GetSharedTooltip()->GetHWND();
}

void CMainMenuController::OnTooltipWatch() {
  if (m_bPointerOnAccountButton || !IsTooltipOverMenu()) return;
  const HWND tipHwnd = CYLWndContainer::GetInstance()->GetSharedTooltip()->GetHWND();
  POINT cursor = {0, 0};
  RECT rc = {0, 0, 0, 0};
  ::GetCursorPos(&cursor);
  ::GetWindowRect(tipHwnd, &rc);
  // While the cursor is on the tooltip, for instance to click its link, the check repeats every
  // 500 ms instead of hiding it.
  if (::PtInRect(&rc, cursor)) {
    m_tooltipWatchTimer.Start(kTooltipWatchMs, this, false);
    return;
  }
  // If the tooltip holds the focus, the menu takes it back before the tooltip is hidden, so the
  // focus isn't left to land elsewhere.
  if (::GetFocus() == tipHwnd && MmcHasNativeWindow(m_pWindow.get()))
    ::SetFocus(m_pWindow->GetHWND());
  CYLWndContainer::GetInstance()->HideNewTooltip();
}

void CMainMenuController::OnLinkClicked() {
  // Posted, so the tooltip's click handling can finish before the menu it belongs to is closed.
  MmcPost([] {
    MmcCloseMainMenu();
    if (IYLPTAppAPI* app = GetPTAppAPI()) app->OpenWebPage(kMmcPageAccountTooltip, u"");
  });
}

// Keeps the menu open when the focus went to the menu window or one of its two sub-menus, and
// closes it for any other window or for null. The controller is looked up when the task runs, not
// captured, because it may be gone by then.
void CMainMenuController::OnFocusLost(HWND newFocus) {
  MmcPost([newFocus] {
    CMainMenuController* menu = GetMainMenuController();
    if (menu && newFocus) {
      CMainMenuWnd* window = menu->GetMenuWnd();
      if (window && newFocus == window->GetHWND()) return;
      if (newFocus == menu->GetSubMenuHwnd(kDndSubMenuId)) return;
      if (newFocus == menu->GetSubMenuHwnd(kHelpSubMenuId)) return;
    }
    MmcCloseMainMenu();
  });
}
