#include "module/PTUIWinPopupBase.h"

#include "controls/ControlFactory.h"

CPTUIWinPopupBase::CPTUIWinPopupBase() = default;
CPTUIWinPopupBase::~CPTUIWinPopupBase() = default;

DuiLib::CControlUI* CPTUIWinPopupBase::CreateControl(LPCTSTR pstrClass) {
  return CreateCommonControl(pstrClass);
}
