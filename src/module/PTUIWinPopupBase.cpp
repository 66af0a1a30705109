#include "module/PTUIWinPopupBase.h"

CPTUIWinPopupBase::CPTUIWinPopupBase() = default;
CPTUIWinPopupBase::~CPTUIWinPopupBase() = default;
