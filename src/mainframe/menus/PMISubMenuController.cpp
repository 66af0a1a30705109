/*
 * Carries out the commands of the personal meeting sub-menu: copying the number, editing the
 * meeting and copying the invitation. A chosen command first closes the new-meeting menu and then
 * runs. Work that can't finish at once is either posted as a task or left as a pending action on
 * the meeting control manager. The controller is also its window's event handler and data source.
 */
#include "mainframe/menus/PMISubMenuController.h"

#include "host/IMeetingItem.h"
#include "host/IMeetingItemMgr.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/NewMeetingMenuController.h"
#include "mainframe/menus/PMISubMenuWnd.h"
#include "mainframe/menus/PTMenuController.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/IMeetingScheduleUIManager.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "notifications/presence/AccNotify.h"

namespace {

// Runs after the menus are gone; finds its manager through the accessors then.
class CPsmEditTask : public IMethodInvoke {
 public:
  void Invoke() override {
    IMeetingControlUIManager* control = GetMeetingControlUIManager();
    // The manager may be gone by the time the task runs; the edit is then dropped.
    if (!control) return;
    control->RequestPMIForEdit();
    control->SetPendingAction(CPMISubMenuController::kPendingEdit);
  }
};

}  // namespace

CPMISubMenuController::CPMISubMenuController(CPTUIControllerBase* owner)
    : CSubMenuController(owner, kControllerId) {}

CPMISubMenuController::~CPMISubMenuController() = default;

CSubMenuWnd* CPMISubMenuController::NewMenuWnd() {
  auto* window = new CPMISubMenuWnd();
  window->SetController(this);
  window->SetEventHandler(this);
  window->SetDataSource(this);
  return window;
}

CPMISubMenuWnd* CPMISubMenuController::EnsureWindow() {
  if (!m_pWnd) CreateView(nullptr);
  return GetPMIWnd();
}

CPMISubMenuWnd* CPMISubMenuController::GetPMIWnd() const {
  // The static_cast holds because NewMenuWnd creates no other kind of window.
  return static_cast<CPMISubMenuWnd*>(m_pWnd.get());
}

int CPMISubMenuController::ShowSubMenu(HWND owner, POINT screenPoint, ISubMenuMsgHandler* handler) {
  return ShowMenu(owner, screenPoint, handler) ? 1 : 0;
}

void CPMISubMenuController::OnUIEvent(int code, WPARAM command, LPARAM, LRESULT*) {
  if (code != 3) return;
  // The new-meeting menu takes this sub-menu with it.
  if (CPTMenuController* menus = GetPTMenuController()) {
    // The menu is looked up, not created: without its controller there is nothing to close.
    auto* menu = dynamic_cast<CNewMeetingMenuController*>(
        menus->FindChildController(CNewMeetingMenuController::kControllerId));
    // This closes windows only. The commands below use the managers and no window, so they can run
    // afterwards.
    if (menu) menu->CloseMenu();
  }
  switch (static_cast<int>(command)) {
    case kCmdCopyPMI: CopyPMI(); break;
    case kCmdEditPMI: EditPMI(); break;
    case kCmdCopyInvitation: CopyPMIInvitation(); break;
    default: break;
  }
}

bool CPMISubMenuController::IsCommandAvailable(int command) {
  switch (command) {
    case kCmdCopyPMI: return true;
    case kCmdEditPMI: return GetMeetingScheduleUIManager() != nullptr;
    case kCmdCopyInvitation: {
      // The item manager is asked for only when the application interface exists. Each later step
      // passes null on, so any gap makes the command unavailable.
      IMeetingItemMgr* items = GetPTAppAPI() ? GetMeetingItemMgr() : nullptr;
      IMeetingItem* item =
          items ? items->GetMeetingItem(items->GetPersonalMeetingNumber()) : nullptr;
      const WCHAR* invitation = item ? item->GetInvitationText() : nullptr;
      // A null text and an empty one both count as no invitation.
      return invitation && *invitation;
    }
    default: return false;
  }
}

void CPMISubMenuController::CopyPMI() {
  IMeetingControlUIManager* control = GetMeetingControlUIManager();
  // The confirmation is spoken only after the copy has succeeded.
  if (control && control->CopyPMIToClipboard())
    NotifyAccText(module_res::Text(mainframe_res::kStringPMIIdCopied));
}

void CPMISubMenuController::EditPMI() {
  // Posting lets this event return before the edit request is made.
  CMethodInvokeManager::GetInstance()->PostInvoke(new CPsmEditTask());
}

void CPMISubMenuController::CopyPMIInvitation() {
  IMeetingControlUIManager* control = GetMeetingControlUIManager();
  IMeetingItemMgr* items = GetPTAppAPI() ? GetMeetingItemMgr() : nullptr;
  if (!control || !items) return;
  const LONGLONG number = items->GetPersonalMeetingNumber();
  IMeetingItem* item = items->GetMeetingItem(number);
  // Without a meeting item the command ends silently; nothing is requested.
  if (!item) return;
  const WCHAR* invitation = item->GetInvitationText();
  if (invitation && *invitation) {
    if (control->CopyMeetingInvitation(number))
      NotifyAccText(module_res::Text(mainframe_res::kStringPMIInvitationCopied));
    // A known invitation ends the command here even when the copy fails, so the request below is
    // made only for a missing text.
    return;
  }
  // The invitation is not known yet: its answer completes the copy.
  control->RequestPMIInfo();
  // The pending value tells this request apart from the edit task, which leaves kPendingEdit
  // instead.
  control->SetPendingAction(kPendingInvitation);
}
