#include "host/IAppQueueSettings.h"
#include "mainframe/menus/MainMenuController.h"
#include "module/ModuleAccessors.h"
#include "phone/ptui_sipcall_plugin_manager.h"

void ptui_sipcall_plugin_manager::OnQueueOptOutResult(int kind,
                                                      const std::vector<tagQueueOptOutItem>* items,
                                                      int error) {
  if (CMainMenuController* menu = GetMainMenuController())
    menu->OnQueueOptOutResult(kind, items, error);
}
