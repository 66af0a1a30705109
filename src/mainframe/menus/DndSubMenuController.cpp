#include "mainframe/menus/DndSubMenuController.h"

#include "chat/services/ISessionService.h"
#include "host/IYLPTAppAPI.h"
#include "mainframe/menus/DndSubMenuWnd.h"
#include "mainframe/menus/PTMenuController.h"
#include "module/ModuleAccessors.h"
#include "module/YLPTUI.h"
#include "notifications/IPTUIIMPresenceManager.h"

CDndSubMenuController::CDndSubMenuController(CPTUIControllerBase* owner)
    : CSubMenuController(owner, kControllerId) {}

CDndSubMenuController::~CDndSubMenuController() = default;

CDndSubMenuWnd* CDndSubMenuController::GetDndWnd() const {
  return static_cast<CDndSubMenuWnd*>(m_pWnd.get());
}

CSubMenuWnd* CDndSubMenuController::NewMenuWnd() {
  auto* window = new CDndSubMenuWnd();
  window->SetController(this);
  window->SetEventHandler(this);
  window->SetDataSource(this);
  return window;
}

void CDndSubMenuController::OnUIEvent(int code, WPARAM id, LPARAM parameter, LRESULT*) {
  switch (code) {
    case 0:
      if (CDndSubMenuWnd* window = GetDndWnd()) {
        window->BindControls();
        RefreshState();
        window->FitHeight();
      }
      break;
    case 3: RunCommand(static_cast<int>(id), parameter); break;
    default: break;
  }
}

void CDndSubMenuController::RunCommand(int command, LPARAM parameter) {
  CPTMenuController* menus = GetPTMenuController();
  if (!menus) return;
  // The main menu takes the sub-menu with it; the action runs at once.
  menus->CloseMainMenu();
  switch (command) {
    case kCmdTurnOff:
      if (IPTUIIMPresenceManager* presence = GetIMPresenceUIManager())
        presence->TurnOffDoNotDisturb(1);
      break;
    case kCmdSnooze: SnoozeFor(static_cast<int>(parameter)); break;
    case kCmdSchedule: OpenScheduleSettings(); break;
    default: break;
  }
}

int CDndSubMenuController::SnoozeMinutes(int periodIndex) {
  static constexpr int kMinutes[] = {20, 60, 120, 240, 480, 1440};
  if (periodIndex < 1 || periodIndex > 6) return 0;
  return kMinutes[periodIndex - 1];
}

void CDndSubMenuController::SnoozeFor(int periodIndex) {
  const int minutes = SnoozeMinutes(periodIndex);
  if (!minutes) return;
  if (IPTUIIMPresenceManager* presence = GetIMPresenceUIManager())
    presence->SnoozeNotifications(minutes);
}

void CDndSubMenuController::OpenScheduleSettings() {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return;
  app->PrepareSettings();
  CYLPTUI* module = GetYLPTUI();
  app->ShowOwnedDialog(module ? module->GetTrayIconHwnd() : nullptr, kSchedulePage, 0);
}

void CDndSubMenuController::RefreshState() {
  CDndSubMenuWnd* window = GetDndWnd();
  ISessionService* service = GetSessionService();
  if (!window || !GetIMPresenceUIManager() || !service) return;
  window->SetDoNotDisturbOn(service->IsNotifySnoozed() || service->IsInDoNotDisturbPeriod());
}
