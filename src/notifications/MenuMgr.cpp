/*
 * Shows the tray menu and runs the command picked from it. ShowTrayMenu loads the menu resource,
 * takes one of its two sub-menus by the window mode, has the matching Fit function mark, gray and
 * delete entries, tracks the menu against the hidden handler window and hands the returned id to
 * RunCommand. The resource is loaded anew for each showing, so changes to one menu do not carry
 * over to the next. Both methods do nothing without a live handler window, which GetInstance tries
 * to make whenever it is called.
 */
#include "notifications/MenuMgr.h"

#include <array>
#include <utility>

#include "account/IPTUIAccountManager.h"
#include "host/IAppClientState.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "meetings/IDirectShareUIManager.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/MeetingOptionDataModel.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "module/ShellLaunch.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/NotifyIconMgr.h"
#include "quarn/Quarn.h"
#include "win32/Win32.h"

namespace {

// Zero-based and counted in the menu as loaded, so both Fit functions fetch the language sub-menu
// before they delete anything.
constexpr int kMainLanguagePosition = 7;
constexpr int kSignInLanguagePosition = 6;
constexpr UINT kGrayed = MF_BYCOMMAND | MF_GRAYED | MF_DISABLED;
// TPM_RETURNCMD makes TrackPopupMenu return the picked id, and TPM_NONOTIFY keeps it from also
// messaging the owner.
constexpr UINT kTrackFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON;

constexpr UINT kFirstCommand = 10001;
constexpr UINT kLastCommand = 10080;
// With twelve languages the block runs from 10006 to 10017. RunCommand tests this range before its
// switch, so a thirteenth language would swallow 10018, the update check.
constexpr UINT kFirstLanguageCommand = 10006;

// The language of each language command, from 10006 on; 10006 is also the mark of any
// language without a command of its own.
constexpr std::array<LCID, 12> kLanguages = {1033, 2052, 3076, 1041, 3082, 1036,
                                             1031, 2070, 1049, 1042, 1040, 1066};
// The command that marks a language: not the table's order for French and Spanish.
constexpr std::array<std::pair<LCID, UINT>, 11> kLanguageMarks = {{{2052, 10007},
                                                                   {3076, 10008},
                                                                   {1041, 10009},
                                                                   {1036, 10011},
                                                                   {3082, 10010},
                                                                   {1031, 10012},
                                                                   {2070, 10013},
                                                                   {1049, 10014},
                                                                   {1042, 10015},
                                                                   {1040, 10016},
                                                                   {1066, 10017}}};

// User actions the app module is told of.
constexpr int kActionOpen = 4;
constexpr int kActionSettings = 5;
constexpr int kActionQuit = 9;
constexpr int kActionAccountPage = 10;
constexpr int kActionSignUpPage = 11;
constexpr int kActionWebJoin = 15;
constexpr int kQuitFromMenu = 3;

// A flag of its own, so that Exists can answer without constructing the manager.
bool g_menuMgrCreated = false;

bool InMeeting(IYLPTAppAPI* app) {
  IYLPTAppMeetingAPI* meeting = app ? app->GetMeetingAPI() : nullptr;
  return meeting && meeting->IsInConference();
}

}  // namespace

LRESULT CMenuHandlerWnd::OnDestroy(UINT, WPARAM, LPARAM, BOOL& handled) {
  m_owner.CloseMenu();
  handled = FALSE;
  return 0;
}

// Leaves handled alone, unlike OnDestroy, so the default answer to WM_CLOSE, destroying the
// window, does not follow.
LRESULT CMenuHandlerWnd::OnClose(UINT, WPARAM, LPARAM, BOOL&) {
  m_owner.CloseMenu();
  return 0;
}

CMenuMgr* CMenuMgr::GetInstance() {
  static CMenuMgr manager;
  g_menuMgrCreated = true;
  manager.EnsureHandlerWindow();
  return &manager;
}

bool CMenuMgr::Exists() { return g_menuMgrCreated; }

CMenuMgr::~CMenuMgr() { ReleaseHandlerWnd(); }

// The object can outlast its window. EnsureHandlerWindow looks only at the pointer, so a new
// window is made only after ReleaseHandlerWnd has cleared it.
bool CMenuMgr::HasHandlerWindow() const { return m_handler && m_handler->IsWindow(); }

HWND CMenuMgr::GetHandlerHwnd() const { return HasHandlerWindow() ? m_handler->m_hWnd : nullptr; }

void CMenuMgr::EnsureHandlerWindow() {
  // The window belongs to the module's tray: none before the tray is there or after it went,
  // so a manager that outlives one module start serves the next.
  if (m_handler) return;
  CYLPTUI* module = GetYLPTUI();
  if (!module || !module->GetTrayIcon()) return;
  m_handler = new CMenuHandlerWnd(*this);
  if (!m_handler->Create(nullptr, RECT{0, 0, 0, 0}, u"TKMenuHandlerWnd", WS_POPUP,
                         WS_EX_TOOLWINDOW)) {
    // Back to null after a failure, so the next GetInstance call tries again.
    delete m_handler;
    m_handler = nullptr;
  }
}

// Sent, not posted, so the cancel has been handled on return. TrackPopupMenu then yields 0 and
// ShowTrayMenu runs no command.
void CMenuMgr::CloseMenu() {
  if (HasHandlerWindow()) m_handler->SendMessage(WM_CANCELMODE);
}

void CMenuMgr::ReleaseHandlerWnd() {
  if (!m_handler) return;
  CloseMenu();
  // The window must go before its object, because WM_DESTROY is still delivered to m_handler.
  if (m_handler->IsWindow()) m_handler->DestroyWindow();
  delete m_handler;
  m_handler = nullptr;
}

void CMenuMgr::MarkLanguage(HMENU languageMenu) {
  if (!languageMenu) return;
  for (UINT command = kFirstLanguageCommand; command < kFirstLanguageCommand + kLanguages.size();
       ++command)
    CheckMenuItem(languageMenu, command, MF_BYCOMMAND | MF_UNCHECKED);
  const LCID language = GetYLPTUI() ? GetYLPTUI()->GetLanguageId() : 1033;
  // Stays at 10006 when the table has no entry: 1033 marks 10006, while 3082 marks 10010.
  UINT mark = kFirstLanguageCommand;
  for (const auto& [id, command] : kLanguageMarks)
    if (id == language) mark = command;
  CheckMenuItem(languageMenu, mark, MF_BYCOMMAND | MF_CHECKED);
}

void CMenuMgr::GrayUnavailableCommands(HMENU menu) {
  // Starting or sharing needs the meeting that runs to end first; the policy can turn
  // sharing off, and sharing waits for its windows.
  IYLPTAppAPI* app = GetPTAppAPI();
  // RunCommand tests for a meeting again, since one may start while the menu is open.
  const bool inMeeting = InMeeting(app);
  IDirectShareUIManager* share = GetDirectShareUIManager();
  if (inMeeting || !GetMeetingControlUIManager()) EnableMenuItem(menu, 10001, kGrayed);
  if (inMeeting || !share || share->IsDirectShareDisabled() || !share->IsDirectShareAvailable())
    EnableMenuItem(menu, 10002, kGrayed);
}

void CMenuMgr::FitToMainWindow(HMENU menu) {
  MarkLanguage(GetSubMenu(menu, kMainLanguagePosition));
  GrayUnavailableCommands(menu);
  // Each position counts the items left by the deletions before it.
  DeleteMenu(menu, 10023, MF_BYCOMMAND);
  // The higher position goes first. If 14 went first, the old 15 would slide into its place and
  // the second call would take the old 16.
  DeleteMenu(menu, 15, MF_BYPOSITION);
  DeleteMenu(menu, 14, MF_BYPOSITION);
  DeleteMenu(menu, 10003, MF_BYCOMMAND);
  DeleteMenu(menu, 2, MF_BYPOSITION);
  for (UINT command : {10020u, 10021u, 10022u}) DeleteMenu(menu, command, MF_BYCOMMAND);
}

void CMenuMgr::FitToSignInWindow(HMENU menu) {
  MarkLanguage(GetSubMenu(menu, kSignInLanguagePosition));
  // Goes before the deletion by position, so that 11 is counted without this item.
  DeleteMenu(menu, 10031, MF_BYCOMMAND);
  DeleteMenu(menu, 11, MF_BYPOSITION);
  IAppClientState* state = GetPTAppAPI() ? GetPTAppAPI()->GetClientState() : nullptr;
  if (state && state->IsSignInBusy()) EnableMenuItem(menu, 10026, kGrayed);
  GrayUnavailableCommands(menu);
  DeleteMenu(menu, 10030, MF_BYCOMMAND);
}

POINT CMenuMgr::MenuPosition() {
  POINT at = {0, 0};
  GetCursorPos(&at);
  // A pointer off every screen would open the menu where no one sees it.
  if (!MonitorFromPoint(at, MONITOR_DEFAULTTONULL)) {
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &info)) {
      if (at.x < info.rcWork.left) at.x = info.rcWork.left;
      // The right edge is the first column outside the work area: with right at 1920, an x of 2500
      // becomes 1919.
      if (at.x >= info.rcWork.right) at.x = info.rcWork.right - 1;
    }
  }
  return at;
}

void CMenuMgr::ShowTrayMenu() {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!HasHandlerWindow() || !app || !app->GetClientState()) return;
  HMENU resource = LoadMenuW(GetResourceInstance(), MAKEINTRESOURCEW(kMenuResource));
  if (!resource) return;
  const bool mainWindowMode =
      CYLWndContainer::GetInstance()->GetMode() == CYLWndContainer::kMainWindowMode;
  // The sub-menu belongs to the loaded resource, so destroying the resource frees both.
  HMENU menu = GetSubMenu(resource, mainWindowMode ? 0 : 1);
  if (!menu) {
    DestroyMenu(resource);
    return;
  }
  if (mainWindowMode) FitToMainWindow(menu);
  else FitToSignInWindow(menu);

  const POINT at = MenuPosition();
  // Kept in a local because TrackPopupMenu runs its own message loop, in which ReleaseHandlerWnd
  // may delete m_handler. The later IsWindow test then needs only the handle.
  HWND owner = m_handler->m_hWnd;
  // A menu whose owner is not in front would not close when the user clicks elsewhere.
  SetForegroundWindow(owner);
  const UINT command =
      static_cast<UINT>(TrackPopupMenu(menu, kTrackFlags, at.x, at.y, 0, owner, nullptr));
  // Lets the menu close properly before anything else runs on the owner.
  if (::IsWindow(owner)) PostMessageW(owner, WM_NULL, 0, 0);
  DestroyMenu(resource);
  // 0 means the menu was dismissed or could not be shown.
  if (command != 0) RunCommand(command);
}

// Runs as a posted task, so it asks for the app interface again. A null or empty path opens
// nothing.
void CMenuMgr::OpenTrayFolder() {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return;
  const WCHAR* folder = app->GetTrayFolderPath();
  if (folder && folder[0] != 0)
    OpenWithShell(kShellOpenFolder, nullptr, u"open", folder, nullptr, nullptr, SW_SHOWNORMAL);
}

void CMenuMgr::RunCommand(UINT command) {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!HasHandlerWindow() || !app) return;
  if (command < kFirstCommand || command > kLastCommand) return;
  // The offset into the block is the table index: 10009 gives index 3, language 1041.
  if (command >= kFirstLanguageCommand && command < kFirstLanguageCommand + kLanguages.size()) {
    if (CYLPTUI* module = GetYLPTUI())
      module->SetLanguage(kLanguages[command - kFirstLanguageCommand]);
    return;
  }
  // Some actions have an id for each menu: FitToMainWindow deletes 10023 and FitToSignInWindow
  // deletes 10031, yet both open the folder.
  switch (command) {
    case 10001:
      if (IMeetingControlUIManager* control = GetMeetingControlUIManager();
          control && !InMeeting(app)) {
        CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
        // Without an options model the meeting starts without video.
        control->StartInstantMeeting(options && options->IsStartWithVideo() != 0);
      }
      break;
    case 10002:
      if (IDirectShareUIManager* share = GetDirectShareUIManager();
          share && !share->IsDirectShareDisabled() && !InMeeting(app))
        share->StartDirectShare(1);
      break;
    case 10003:
      app->ReportUserAction(kActionWebJoin, u"");
      app->OpenWebPage(4, u"");
      break;
    case 10004:
      app->ReportUserAction(kActionOpen, u"");
      CYLWndContainer::GetInstance()->ActivateMainWindow();
      break;
    case 10005:
    case 10027: {
      app->ReportUserAction(kActionSettings, u"");
      CYLPTUI* module = GetYLPTUI();
      CNotifyIconMgr* tray = module ? module->GetTrayIcon() : nullptr;
      // The tray window owns the dialog, so without it no dialog opens, though the action has
      // already been reported.
      if (tray && ::IsWindow(tray->GetTrayHwnd())) app->ShowOwnedDialog(tray->GetTrayHwnd(), 0, 0);
      break;
    }
    case 10018:
    case 10028:
      if (IPTUIAccountManager* account = GetPTUIAccountManager()) account->CheckForUpdates();
      break;
    case 10020:
      app->ReportUserAction(kActionAccountPage, u"");
      app->OpenWebPage(1, app->GetAccountPageAddress());
      break;
    case 10021:
      app->ReportUserAction(kActionSignUpPage, u"");
      app->OpenWebPage(2, u"");
      break;
    case 10022:
    case 10030:
      if (IPTUIAccountManager* account = GetPTUIAccountManager()) account->OpenHelpWebPage();
      break;
    // The task runner does not check that its target still lives. The manager is a static that
    // lasts until process exit, so a queued call still finds it.
    case 10023:
    case 10031:
      // The shell may show a window: not while the menu's pick is still being handled.
      PostMethodInvoke(this, &CMenuMgr::OpenTrayFolder);
      break;
    case 10024:
    case 10080:
      if (IPTUIAccountManager* account = GetPTUIAccountManager()) account->SignOut(u"");
      break;
    case 10025:
    case 10032:
      app->ReportUserAction(kActionQuit, u"");
      if (CYLPTUI* module = GetYLPTUI()) module->QuitClient(0, kQuitFromMenu);
      break;
    case 10019:
    case 10029:
      // The main window owns the dialog; in sign-in mode there is none, and it has no owner.
      CYLWndContainer::GetInstance()->ShowAboutDlg(
          CYLWndContainer::GetInstance()->GetMainFrameHwnd());
      break;
    case 10026:
      if (IPTUIAccountManager* account = GetPTUIAccountManager())
        account->BringSignInWindowForward();
      break;
    // Ids within the accepted range but without a case, such as 10033, do nothing.
    default: break;
  }
}
