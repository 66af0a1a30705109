#include "contacts/page/ContactsPageController.h"

CContactsPageController::CContactsPageController(CPTUIControllerBase* owner)
    : CPTUIPageController(owner, kControllerId) {}
