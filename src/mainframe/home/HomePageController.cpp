#include "mainframe/home/HomePageController.h"

#include <new>

#include "duilib/DuiString.h"
#include "mainframe/home/HomeUpcomingMeetingController.h"
#include "mainframe/home/HomeUpcomingMeetingPanel.h"

CHomePageController::CHomePageController(CPTUIControllerBase* owner)
    : CPTUIPageController(owner, kControllerId) {}

CPTUIControllerBase* CHomePageController::GetOrCreateChildController(UINT controllerId) {
  if (CPTUIControllerBase* child = FindChildController(controllerId)) return child;
  if (controllerId != kUpcomingMeetingId) return nullptr;
  auto* child = new (std::nothrow) CHomeUpcomingMeetingController(this);
  if (!child) return nullptr;
  if (!AddChildController(child)) {
    delete child;
    return nullptr;
  }
  return child;
}

DuiLib::CControlUI* CHomePageController::CreateControlEx(LPCTSTR pstrClass,
                                                         DuiLib::CPaintManagerUI* pManager) {
  if (!pstrClass || DuiLib::CompareNoCase(pstrClass, u"UpcomingMeetingPanel") != 0) return nullptr;
  CPTUIControllerBase* card = GetOrCreateChildController(kUpcomingMeetingId);
  return card ? dynamic_cast<DuiLib::CControlUI*>(card->CreateView(pManager)) : nullptr;
}

CPTUIViewBase* CHomePageController::CreateView(DuiLib::CPaintManagerUI* pManager) {
  CPTUIViewBase* view = CPTUIPageController::CreateView(pManager);
  // The page has no layout yet: the card is its one child.
  if (m_pPanel && m_pPanel->GetCount() == 0) {
    if (DuiLib::CControlUI* card = CreateControlEx(u"UpcomingMeetingPanel", pManager))
      m_pPanel->Add(card);
  }
  return view;
}
