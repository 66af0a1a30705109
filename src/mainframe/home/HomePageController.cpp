#include "mainframe/home/HomePageController.h"

CHomePageController::CHomePageController(CPTUIControllerBase* owner)
    : CPTUIPageController(owner, kControllerId) {}
