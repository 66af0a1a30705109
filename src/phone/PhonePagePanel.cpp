#include "phone/PhonePagePanel.h"

CPhonePagePanel::CPhonePagePanel() = default;

CPhonePagePanel::~CPhonePagePanel() { FireViewDestroy(); }

LPCTSTR CPhonePagePanel::GetClass() const { return u"PhonePagePanel"; }

void CPhonePagePanel::DoInit() {
  DuiLib::CContainerUI::DoInit();
  FireViewInit();
}
