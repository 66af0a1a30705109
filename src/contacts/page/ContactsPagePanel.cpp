#include "contacts/page/ContactsPagePanel.h"

LPCTSTR CContactsPagePanel::GetClass() const { return u"ContactsPagePanel"; }
