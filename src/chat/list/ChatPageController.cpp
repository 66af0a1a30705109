#include "chat/list/ChatPageController.h"

CChatPageController::CChatPageController(CPTUIControllerBase* owner)
    : CPTUIPageController(owner, kControllerId) {}
