#include "contacts/page/ContactsPagePanel.h"

CContactsPagePanel::CContactsPagePanel() = default;

CContactsPagePanel::~CContactsPagePanel() { FireViewDestroy(); }

LPCTSTR CContactsPagePanel::GetClass() const { return u"ContactsPagePanel"; }

void CContactsPagePanel::DoInit() {
  DuiLib::CContainerUI::DoInit();
  FireViewInit();
}
