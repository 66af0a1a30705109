#include "phone/ptui_sipcall_plugin_manager.h"

#include "mainframe/menus/MainMenuQueueOptOut.h"
#include "module/ModuleAccessors.h"

// Until the main menu controller takes the results itself, they reach the menu's rows
// through its queue opt-out; without a controller nothing happens.
void ptui_sipcall_plugin_manager::OnQueueOptOutResult(int kind,
                                                      const std::vector<tagQueueOptOutItem>* items,
                                                      int error) {
  if (!GetMainMenuController()) return;
  CMainMenuQueueOptOut::OnQueueOptOutResult(nullptr, kind, items, error);
}
