#include "mainframe/menus/SessionMenuHelper.h"

#include "skarn/DrawMenu.h"

void CSessionMenuHelper::RunSingleCommand(int id) { (void)id; }

void CSessionMenuHelper::RunGroupPick(int id) { (void)id; }

void CSessionMenuHelper::RunNumberPick(Skarn::CSafeDrawMenu& menu, int id) {
  (void)menu;
  (void)id;
}
