/*
 * Ties the phone page to its owner under its fixed controller id.
 */
#include "phone/PhonePageController.h"

CPhonePageController::CPhonePageController(CPTUIControllerBase* owner)
    : CPTUIPageController(owner, kControllerId) {}
