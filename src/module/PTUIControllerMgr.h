#pragma once
// Owns the root controllers: created in the order of the getters and deleted in the same
// order.

#include <memory>

#include "module/IPTUIControllerManager.h"

class CPTUIControllerMgr : public IPTUIControllerManager {
 public:
  CPTUIControllerMgr();
  ~CPTUIControllerMgr() override;

  CMainFrameController* GetMainFrameController() override;
  CPTMenuController* GetPTMenuController() override;
  CSearchWindowController* GetSearchWindowController() override;

  CPTUIControllerMgr(const CPTUIControllerMgr&) = delete;
  CPTUIControllerMgr& operator=(const CPTUIControllerMgr&) = delete;

 private:
  std::unique_ptr<CMainFrameController> m_pMainFrameController;
  std::unique_ptr<CPTMenuController> m_pPTMenuController;
  std::unique_ptr<CSearchWindowController> m_pSearchWindowController;
};
