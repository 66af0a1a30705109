#pragma once
// A page controller below the main frame controller: it makes its page's panel once; the
// control tree that takes the panel owns it, and the controller forgets the panel when the
// panel reports that it goes. Its event-handler and data-source faces are the ones it links
// into the panel. TPanel is a control that is also a CPTUIViewBase.

#include <type_traits>

#include "module/PTUIControllerBase.h"
#include "module/PTUIDataSourceBase.h"
#include "module/PTUIEventHandlerBase.h"

namespace DuiLib {
class CControlUI;
}
class CPTUIPageControllerTestApi;

template <class TPanel>
class CPTUIPageController : public CPTUIControllerBase,
                            public CPTUIEventHandlerBase,
                            public CPTUIDataSourceBase {
 public:
  CPTUIPageController(CPTUIControllerBase* owner, UINT controllerId)
      : CPTUIControllerBase(owner, controllerId) {}
  // A panel still alive (its tree outlives the controller) is unlinked, so it reports to
  // nobody when it goes.
  ~CPTUIPageController() override {
    if (!m_pPanel) return;
    m_pPanel->SetController(nullptr);
    m_pPanel->SetEventHandler(nullptr);
    m_pPanel->SetDataSource(nullptr);
  }

  // The page has no child controllers yet: the child with the id, or null.
  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override {
    return FindChildController(controllerId);
  }
  // Makes the panel when there is none, links this controller, its event-handler face and
  // its data-source face into it and answers its view face; every later call answers the
  // same panel until it goes. The panel needs no paint manager of its own: the tree that
  // takes it gives it one. Null when no panel could be made.
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override {
    if (!m_pPanel) {
      m_pPanel = MakePanel(pManager);
      if (!m_pPanel) return nullptr;
      m_bViewReady = false;
    }
    m_pPanel->SetController(this);
    m_pPanel->SetEventHandler(this);
    m_pPanel->SetDataSource(this);
    return m_pPanel;
  }
  CPTUIViewBase* GetView() override { return m_pPanel; }

 private:
  // CreateView's panel as the control a dialog builder callback answers.
  DuiLib::CControlUI* CreatePanel(DuiLib::CPaintManagerUI* pManager) {
    CreateView(pManager);
    return m_pPanel;
  }

 public:
  TPanel* GetPanel() const { return m_pPanel; }

 private:
  // The panel has reported that its tree initialised it, and has not gone since.
  bool IsViewReady() const { return m_bViewReady; }

 public:
  // View events: 0 the panel is initialised, 1 the panel goes.
  void OnUIEvent(int code, WPARAM, LPARAM, LRESULT*) override {
    if (code == 0) {
      m_bViewReady = m_pPanel != nullptr;
    } else if (code == 1) {
      m_pPanel = nullptr;
      m_bViewReady = false;
    }
  }

 protected:
  // Makes the panel for CreateView; a page whose panel builds its own layout at
  // construction (and so needs the manager and this controller as its builder's callback)
  // makes it here.
  virtual TPanel* MakePanel(DuiLib::CPaintManagerUI* /*pManager*/) {
    if constexpr (std::is_default_constructible_v<TPanel>) return new TPanel();
    else return nullptr;
  }

  TPanel* m_pPanel = nullptr;  // owned by the control tree

 private:
  friend class CPTUIPageControllerTestApi;

  bool m_bViewReady = false;
};
