#include "account/AccountUIManager.h"

#include "account/signin/FTEWindowEx.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IYLPTAppAPI.h"
#include "mainframe/MainFrameController.h"
#include "module/EditionHook.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

// The e-mail sign-in page, on which the sign-in window resumes a sign-in.
constexpr WPARAM kEmailSignInPage = 4;

}  // namespace

CAccountUIManager::CAccountUIManager() = default;
CAccountUIManager::~CAccountUIManager() = default;

// The device-list manager is created here once it exists; until then the device events
// find none and skip their work.
IDeviceListManager* CAccountUIManager::GetDeviceListManager() { return nullptr; }

int CAccountUIManager::SyncMyPresenceToConf() {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return 0;
  // The conference process always hears an answer, -1 when the state can't be read.
  int state = -1;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  IPTUIIMPresenceManager* presence = GetIMPresenceUIManager();
  ns_kavo_messager::IMessengerBuddy* myself = messenger ? messenger->GetMyself() : nullptr;
  if (presence && myself) state = presence->GetBuddyPresenceState(myself->GetJid());
  return app->SendConfMessage(kConfMessagePresence, &state, sizeof(state));
}

int CAccountUIManager::SignOut(const WCHAR* reason) {
  // The quit's id, sent (0, 0) for the plain sign-out: what closes when the module ends
  // closes now too, while the account is still there.
  CNotificationCenter::GetInstance()->SendNotification(kNotifyQuitting, 0, 0);
  bool handled = false;
  InvokeEditionHook(1, 38, 1, &handled);
  if (handled) return 1;
  if (IYLPTAppAPI* app = GetPTAppAPI()) app->SignOut(0, kSignOutReasonUser);
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  container->HideVisiblePrivacyNoticeWnd();
  if (!reason || !reason[0]) container->ShowSignInWindow(0, TRUE);
  else container->ShowSignInWindowWithNotice(0, reason);
  return 1;
}

BOOL CAccountUIManager::IsLoggedIn() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->IsSignedIn() : FALSE;
}

int CAccountUIManager::ShowSignInIfLoggedOut() {
  IYLPTAppAPI* app = GetPTAppAPI();
  CMainFrameController* controller = GetMainFrameController();
  if (!app || !controller || app->IsSignedIn()) return 0;
  controller->HideMainFrame();
  CFTEWindowEx* window = CYLWndContainer::GetInstance()->GetSignInWindow();
  if (window && ::IsWindow(window->GetHWND())) {
    window->ShowWindow(SW_SHOW);
    Skarn::ActiveWindowToTop(window->GetHWND(), TRUE);
    ::PostMessageW(window->GetHWND(), CFTEWindowEx::kMsgRefreshPage, kEmailSignInPage, 0);
  }
  return 1;
}
