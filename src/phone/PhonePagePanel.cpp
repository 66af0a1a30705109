/*
 * Supplies the class name by which this panel identifies itself.
 */
#include "phone/PhonePagePanel.h"

LPCTSTR CPhonePagePanel::GetClass() const { return u"PhonePagePanel"; }
