#include "module/PTUIPagePanel.h"

CPTUIPagePanel::CPTUIPagePanel() = default;

CPTUIPagePanel::~CPTUIPagePanel() { FireViewDestroy(); }

void CPTUIPagePanel::DoInit() {
  DuiLib::CContainerUI::DoInit();
  FireViewInit();
}
