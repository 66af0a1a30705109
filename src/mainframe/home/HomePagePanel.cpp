#include "mainframe/home/HomePagePanel.h"

CHomePagePanel::CHomePagePanel() = default;

CHomePagePanel::~CHomePagePanel() { FireViewDestroy(); }

LPCTSTR CHomePagePanel::GetClass() const { return u"HomePagePanel"; }

void CHomePagePanel::DoInit() {
  DuiLib::CContainerUI::DoInit();
  FireViewInit();
}
