#include "module/PTUIViewBase.h"

#include "module/PTUIEventHandlerBase.h"

void CPTUIViewBase::FireViewInit() {
  if (!m_pEventHandler) return;
  LRESULT result = 0;
  m_pEventHandler->OnUIEvent(0, 0, 0, &result);
}

void CPTUIViewBase::FireViewDestroy() {
  if (!m_pEventHandler) return;
  LRESULT result = 0;
  m_pEventHandler->OnUIEvent(1, 0, 0, &result);
}
