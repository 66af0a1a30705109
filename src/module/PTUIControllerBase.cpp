#include "module/PTUIControllerBase.h"

CPTUIControllerBase::CPTUIControllerBase(CPTUIControllerBase* owner, UINT controllerId)
    : m_pOwner(owner), m_controllerId(controllerId) {}

CPTUIControllerBase::~CPTUIControllerBase() {
  for (CPTUIControllerBase* child : m_children) delete child;
  m_children.clear();
}

DuiLib::CControlUI* CPTUIControllerBase::CreateControl(LPCTSTR) { return nullptr; }

DuiLib::CControlUI* CPTUIControllerBase::CreateControlEx(LPCTSTR, DuiLib::CPaintManagerUI*) {
  return nullptr;
}

CPTUIControllerBase* CPTUIControllerBase::FindChildController(UINT controllerId) const {
  for (CPTUIControllerBase* child : m_children)
    if (child && child->m_controllerId == controllerId) return child;
  return nullptr;
}

int CPTUIControllerBase::AddChildController(CPTUIControllerBase* child) {
  if (!child || FindChildController(child->m_controllerId)) return 0;
  m_children.push_back(child);
  return 1;
}
