#include "mainframe/menus/MainMenuController.h"

void CMainMenuController::RefreshDoNotDisturbRow() {}
