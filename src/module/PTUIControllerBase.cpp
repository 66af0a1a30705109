#include "module/PTUIControllerBase.h"

#include <algorithm>

CPTUIControllerBase::CPTUIControllerBase(CPTUIControllerBase* owner, UINT controllerId)
    : m_pOwner(owner), m_controllerId(controllerId) {}

CPTUIControllerBase::~CPTUIControllerBase() {
  for (CPTUIControllerBase* child : m_children) delete child;
  m_children.clear();
  m_childrenById.clear();
}

DuiLib::CControlUI* CPTUIControllerBase::CreateControl(LPCTSTR) { return nullptr; }

DuiLib::CControlUI* CPTUIControllerBase::CreateControlEx(LPCTSTR, DuiLib::CPaintManagerUI*) {
  return nullptr;
}

CPTUIControllerBase* CPTUIControllerBase::FindChildController(UINT controllerId) const {
  auto it = m_childrenById.find(controllerId);
  return it == m_childrenById.end() ? nullptr : it->second;
}

int CPTUIControllerBase::AddChildController(CPTUIControllerBase* child) {
  if (!child || FindChildController(child->m_controllerId)) return 0;
  m_children.push_back(child);
  m_childrenById[child->m_controllerId] = child;
  return 1;
}

CPTUIControllerBase* CPTUIControllerBase::RemoveChildController(UINT controllerId) {
  auto it = m_childrenById.find(controllerId);
  if (it == m_childrenById.end()) return nullptr;
  CPTUIControllerBase* child = it->second;
  m_childrenById.erase(it);
  m_children.erase(std::find(m_children.begin(), m_children.end(), child));
  return child;
}
