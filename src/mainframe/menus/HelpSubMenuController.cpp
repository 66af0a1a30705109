#include "mainframe/menus/HelpSubMenuController.h"

#include "account/IPTUIAccountManager.h"
#include "mainframe/menus/HelpSubMenuWnd.h"
#include "mainframe/menus/PTMenuController.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"

namespace {

// A task that finds its target through the accessors when it runs: by then the menus are
// gone, and the managers may be too.
class CHsmTask : public IMethodInvoke {
 public:
  explicit CHsmTask(void (*work)()) : m_work(work) {}
  void Invoke() override { m_work(); }

 private:
  void (*m_work)();
};

void HsmOpenHelpCenter() {
  if (IPTUIAccountManager* account = GetPTUIAccountManager()) account->OpenHelpWebPage();
}

}  // namespace

CHelpSubMenuController::CHelpSubMenuController(CPTUIControllerBase* owner)
    : CSubMenuController(owner, kControllerId) {}

CHelpSubMenuController::~CHelpSubMenuController() = default;

CHelpSubMenuWnd* CHelpSubMenuController::GetHelpWnd() const {
  return static_cast<CHelpSubMenuWnd*>(m_pWnd.get());
}

CSubMenuWnd* CHelpSubMenuController::NewMenuWnd() {
  auto* window = new CHelpSubMenuWnd();
  window->SetController(this);
  window->SetEventHandler(this);
  window->SetDataSource(this);
  return window;
}

void CHelpSubMenuController::OnUIEvent(int code, WPARAM id, LPARAM, LRESULT*) {
  switch (code) {
    case 0:
      if (CHelpSubMenuWnd* window = GetHelpWnd()) {
        window->BindControls();
        window->FitHeight();
      }
      break;
    case 3: RunCommand(static_cast<int>(id)); break;
    default: break;
  }
}

void CHelpSubMenuController::RunCommand(int command) {
  CPTMenuController* menus = GetPTMenuController();
  if (!menus) return;
  // The main menu takes the sub-menu with it.
  menus->CloseMainMenu();
  switch (command) {
    case CHelpSubMenuWnd::kCmdHelpCenter:
      CMethodInvokeManager::GetInstance()->PostInvoke(new CHsmTask(&HsmOpenHelpCenter));
      break;
    case CHelpSubMenuWnd::kCmdReportProblem:
      PostMethodInvoke(CYLWndContainer::GetInstance(), &CYLWndContainer::ShowReportProblemWnd, 0,
                       Vrel::CStringW());
      break;
    case CHelpSubMenuWnd::kCmdAbout:
      PostMethodInvoke(CYLWndContainer::GetInstance(), &CYLWndContainer::ShowAboutDlg,
                       CYLWndContainer::GetInstance()->GetMainFrameHwnd());
      break;
    default: break;
  }
}
