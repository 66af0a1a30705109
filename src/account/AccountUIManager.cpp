/*
 * Carries out account actions for the UI: signing out, bringing back the sign-in window, checking
 * for updates, opening web pages and reading account state. The manager's own state here is the
 * device list manager; the rest is fetched through the module accessors on each call, and a null
 * app or messenger gives a fallback such as 0 or false. Both sign-outs announce quitting first,
 * then let an edition hook take over, and only then sign out through the app and show the sign-in
 * window. CheckMessengerSignOut picks between those two on the messenger's word. The free
 * functions at the end announce sign-in and sign-out results as three notifications in a row.
 */
#include "account/AccountUIManager.h"

#include "account/DeviceListManager.h"
#include "account/ResourceIds.h"
#include "account/dialogs/SimpleDlgParams.h"
#include "account/signin/FTEWindowEx.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IYLPTAppAPI.h"
#include "mainframe/MainFrameController.h"
#include "module/EditionHook.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

// The e-mail sign-in page, on which the sign-in window resumes a sign-in.
constexpr WPARAM kEmailSignInPage = 4;
// The app module's web pages: the help page and the main menu's page.
constexpr int kWebPageHelp = 0;
constexpr int kWebPageMainMenu = 1;
// The messenger mode in which chat is only partly available.
constexpr int kMessengerModePartial = 2;
// The full sign-out's kind that the user is told of as an expired session.
constexpr int kFullSignOutSessionExpired = 1;

// Sends the three notifications of one announcement, all with (value, 0).
template <UINT Begin, UINT Middle, UINT End>
void SendFramed(INT_PTR value) {
  // The ids are template arguments, so each triple is fixed at compile time. Keep the order: a
  // listener on Begin runs before those on Middle and End.
  SendHub<Begin>(value, 0);
  SendHub<Middle>(value, 0);
  SendHub<End>(value, 0);
}

}  // namespace

CAccountUIManager::CAccountUIManager()
    : m_pDeviceListManager(std::make_unique<CDeviceListManager>()) {}
// Defined here because the unique_ptr must see the complete CDeviceListManager to delete it.
CAccountUIManager::~CAccountUIManager() = default;

// The manager keeps ownership; callers must not delete the result.
IPTUIDeviceListManager* CAccountUIManager::GetDeviceListManager() {
  return m_pDeviceListManager.get();
}

// Returns 0 without an app, otherwise whatever SendConfMessage answers. The state travels as the
// raw bytes of one int, so its type here is part of the message format.
int CAccountUIManager::SyncMyPresenceToConf() {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return 0;
  // The conference process always hears an answer, -1 when the state can't be read.
  int state = -1;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  IPTUIIMPresenceManager* presence = GetIMPresenceUIManager();
  ns_kavo_messager::IMessengerBuddy* myself = messenger ? messenger->GetMyself() : nullptr;
  if (presence && myself) state = presence->GetBuddyPresenceState(myself);
  return app->SendConfMessage(kConfMessagePresence, &state, sizeof(state));
}

int CAccountUIManager::SignOut(const WCHAR* reason) {
  // The quit's id, sent (0, 0) for the plain sign-out: what closes when the module ends
  // closes now too, while the account is still there.
  SendHub<kNotifyQuitting>(0, 0);
  bool handled = false;
  // A hook that sets handled replaces everything below, the app's sign-out and the sign-in window
  // alike; the quitting notification has already gone out by then.
  InvokeEditionHook(1, 38, 1, &handled);
  if (handled) return 1;
  if (IYLPTAppAPI* app = GetPTAppAPI()) app->SignOut(0, kSignOutReasonUser);
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  container->HideVisiblePrivacyNoticeWnd();
  // A null and an empty reason both lead to the plain sign-in window; any other text is shown with
  // it as a notice.
  if (!reason || !reason[0]) container->ShowSignInWindow(0, TRUE);
  else container->ShowSignInWindowWithNotice(0, reason);
  return 1;
}

BOOL CAccountUIManager::IsLoggedIn() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->IsSignedIn() : FALSE;
}

// Returns 1 once the user is found signed out and the main frame is hidden, even when there is no
// live sign-in window to show. 0 means nothing was touched.
int CAccountUIManager::ShowSignInIfLoggedOut() {
  IYLPTAppAPI* app = GetPTAppAPI();
  CMainFrameController* controller = GetMainFrameController();
  if (!app || !controller || app->IsSignedIn()) return 0;
  controller->HideMainFrame();
  CFTEWindowEx* window = CYLWndContainer::GetInstance()->GetSignInWindow();
  // The object can outlast its native window, hence the IsWindow test. The page refresh is posted
  // rather than sent, so it runs from the message loop after the window is shown and raised.
  if (window && ::IsWindow(window->GetHWND())) {
    window->ShowWindow(SW_SHOW);
    Skarn::ActiveWindowToTop(window->GetHWND(), TRUE);
    ::PostMessageW(window->GetHWND(), CFTEWindowEx::kMsgRefreshPage, kEmailSignInPage, 0);
  }
  return 1;
}

void CAccountUIManager::ShowUpdateWindow() {
  if (CYLPTUI* module = GetYLPTUI()) module->ShowMandatoryUpdate();
}

void CAccountUIManager::CheckForUpdates() {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return;
  // This branch returns even when the module is null, so the web-update dialog appears only for an
  // app that updates through the web.
  if (!app->IsWebUpdateOnly()) {
    if (CYLPTUI* module = GetYLPTUI())
      module->ShowUpdateWindow(module->ChooseUpdateWindow(UpdateCause::kUserCheck, 0));
    return;
  }
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  tagSimpleDlgParams params;
  params.owner = container->GetMainFrameHwnd();
  params.caption = Skarn::LoadResStringEx(account_res::kStringWebUpdateCaption);
  params.title = Skarn::LoadResStringEx(account_res::kStringWebUpdateTitle);
  params.description = Skarn::LoadResStringEx(account_res::kStringWebUpdateDescription);
  params.cancelText = Skarn::LoadResStringEx(account_res::kStringWebUpdateButton);
  container->ShowSimpleMessageDialog(params);
}

int CAccountUIManager::BringSignInWindowForward() {
  IYLPTAppAPI* app = GetPTAppAPI();
  CFTEWindowEx* window = CYLWndContainer::GetInstance()->GetSignInWindow();
  if (!app || !window) return 0;
  const HWND hwnd = window->GetHWND();
  // A window already on screen is just raised. A hidden one is shown only if the app says it needs
  // signing in, but the main frame is hidden in either case.
  if (::IsWindow(hwnd) && ::IsWindowVisible(hwnd)) Skarn::ActiveWindowToTop(hwnd, TRUE);
  if (app->NeedsSignInWindow()) {
    window->ShowWindow(SW_SHOW);
    Skarn::ActiveWindowToTop(hwnd, TRUE);
  }
  if (CMainFrameController* controller = GetMainFrameController()) controller->HideMainFrame();
  return 1;
}

// Unlike SignOut, this gives up before announcing anything when there is no app. It passes 1 where
// SignOut passes 0, both in the notification and to the app, and also cancels a login after
// showing the sign-in window.
bool CAccountUIManager::SignOutCompletely() {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return false;
  SendHub<kNotifyQuitting>(1, 0);
  bool handled = false;
  InvokeEditionHook(22, 177, 1, &handled);
  if (handled) return true;
  app->SignOut(1, kSignOutReasonUser);
  CYLWndContainer::GetInstance()->ShowSignInWindow(0, TRUE);
  app->CancelLogin();
  return true;
}

int CAccountUIManager::CheckMessengerSignOut() {
  IYLPTAppAPI* app = GetPTAppAPI();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!app || !messenger) return 0;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  // The full sign-out is tested first, so it wins when both are asked for. The status dialog comes
  // after the sign-out call, and appears even if a hook handled that call.
  if (messenger->NeedsFullSignOut()) {
    SignOutCompletely();
    container->ShowStatusDialog(0, messenger->GetFullSignOutKind() == kFullSignOutSessionExpired
                                       ? kNoticeSessionExpired
                                       : kNoticeFullSignOut);
  } else if (messenger->NeedsSignOut()) {
    // The empty reason keeps SignOut to the plain sign-in window; the status dialog below tells
    // the user instead.
    SignOut(u"");
    container->ShowStatusDialog(0, kNoticeSignOut);
  }
  // 1 means the check was made, not that a sign-out was needed.
  return 1;
}

bool CAccountUIManager::OpenMainMenuWebPage() {
  IYLPTAppAPI* app = GetPTAppAPI();
  // OpenWebPage answers 0 on success, which becomes true here.
  return app && app->OpenWebPage(kWebPageMainMenu, u"") == 0;
}

bool CAccountUIManager::OpenHelpWebPage() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app && app->OpenWebPage(kWebPageHelp, u"") == 0;
}

// 0 also stands for no app, so callers can't tell that case from a level of 0.
int CAccountUIManager::GetAccountLevel() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetAccountLevel(0) : 0;
}

int CAccountUIManager::GetAccountSubLevel() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetAccountSubLevel() : 0;
}

bool CAccountUIManager::IsFullMessengerMode() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  // Any mode other than 2 counts as full, so mode 0 gives true; without a messenger the answer is
  // false.
  return messenger && messenger->GetMessengerMode() != kMessengerModePartial;
}

bool CAccountUIManager::UseAlternateProductTitle() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app && app->IsAlternateProductTitle();
}

int CAccountUIManager::GetAccountBadgeFlag() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetAccountBadgeFlag() : 0;
}

// The int widens to INT_PTR with its sign, so -1 reaches listeners as -1.
void NotifyLoginResult(int value) {
  SendFramed<kNotifySignInResultBegin, kNotifySignInResult, kNotifySignInResultEnd>(value);
}

void NotifyLogout(LPARAM value) {
  SendFramed<kNotifySignedOutBegin, kNotifySignedOutState, kNotifySignedOutEnd>(value);
}
