#include "meetings/page/MeetingsPageController.h"

CMeetingsPageController::CMeetingsPageController(CPTUIControllerBase* owner)
    : CPTUIPageController(owner, kControllerId) {}
