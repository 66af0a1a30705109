#pragma once
// The search detail page's controller, controller id 10833 below the main frame controller. It
// makes the page's panel (CSearchDetailPanel) once; the control tree that takes the panel owns it,
// and the controller forgets the panel when the panel reports that it goes. Its event-handler and
// data-source faces are the ones it links into the panel.

#include "module/PTUIControllerBase.h"
#include "module/PTUIDataSourceBase.h"
#include "module/PTUIEventHandlerBase.h"

class CSearchDetailPanel;
namespace DuiLib {
class CControlUI;
}

class CSearchDetailController : public CPTUIControllerBase,
                                public CPTUIEventHandlerBase,
                                public CPTUIDataSourceBase {
 public:
  static constexpr UINT kControllerId = 10833;

  explicit CSearchDetailController(CPTUIControllerBase* owner);
  // A panel still alive (its tree outlives the controller) is unlinked, so it reports to
  // nobody when it goes.
  ~CSearchDetailController() override;

  // The page has no child controllers yet: the child with the id, or null.
  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  // Makes the panel when there is none, links this controller, its event-handler face and
  // its data-source face into it and answers its view face; every later call answers the
  // same panel until it goes. The panel needs no paint manager of its own: the tree that
  // takes it gives it one.
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  CPTUIViewBase* GetView() override;
  // CreateView's panel as the control a dialog builder callback answers.
  DuiLib::CControlUI* CreatePanel(DuiLib::CPaintManagerUI* pManager);
  CSearchDetailPanel* GetPanel() const { return m_pPanel; }
  // The panel has reported that its tree initialised it, and has not gone since.
  bool IsViewReady() const { return m_bViewReady; }

  // The main window's search banner was cleared: the panel forgets its keyword.
  void ResetKeyword();
  // Before the main window shows all results: the panel starts from its empty state.
  void PrepareView();

  // View events: 0 the panel is initialised, 1 the panel goes.
  void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) override;

 private:
  CSearchDetailPanel* m_pPanel = nullptr;  // owned by the control tree
  bool m_bViewReady = false;
};
