#include "module/PTUIControllerMgr.h"

#include "mainframe/MainFrameController.h"
#include "mainframe/menus/PTMenuController.h"
#include "search/SearchWindowController.h"

CPTUIControllerMgr::CPTUIControllerMgr()
    : m_pMainFrameController(std::make_unique<CMainFrameController>()),
      m_pPTMenuController(std::make_unique<CPTMenuController>()),
      m_pSearchWindowController(std::make_unique<CSearchWindowController>()) {}

CPTUIControllerMgr::~CPTUIControllerMgr() {
  // Members would go in reverse; the roots go in the order they were made.
  m_pMainFrameController.reset();
  m_pPTMenuController.reset();
  m_pSearchWindowController.reset();
}

CMainFrameController* CPTUIControllerMgr::GetMainFrameController() {
  return m_pMainFrameController.get();
}
CPTMenuController* CPTUIControllerMgr::GetPTMenuController() { return m_pPTMenuController.get(); }
CSearchWindowController* CPTUIControllerMgr::GetSearchWindowController() {
  return m_pSearchWindowController.get();
}
