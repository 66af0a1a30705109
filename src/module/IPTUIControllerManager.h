#pragma once
// The owner of the three root controllers.

class CMainFrameController;
class CPTMenuController;
class CSearchWindowController;

class IPTUIControllerManager {
 public:
  virtual ~IPTUIControllerManager() = default;
  virtual CMainFrameController* GetMainFrameController() = 0;
  virtual CPTMenuController* GetPTMenuController() = 0;
  virtual CSearchWindowController* GetSearchWindowController() = 0;
};
