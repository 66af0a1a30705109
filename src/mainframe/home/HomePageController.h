#pragma once
// The home page's controller, controller id 2 below the main frame controller, with its panel
// CHomePagePanel. Its child 7 drives the upcoming-meeting card, which the page's layout
// places for "UpcomingMeetingPanel"; until the page has a layout of its own, the panel holds
// the card as its only child.

#include "mainframe/home/HomePagePanel.h"
#include "module/PTUIPageController.h"

class CHomePageController : public CPTUIPageController<CHomePagePanel> {
 public:
  static constexpr UINT kControllerId = 2;
  static constexpr UINT kUpcomingMeetingId = 7;

  explicit CHomePageController(CPTUIControllerBase* owner);

  // Child 7, the upcoming-meeting card's controller, made on first request.
  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  // "UpcomingMeetingPanel": the card (names compared without case); other names null.
  DuiLib::CControlUI* CreateControlEx(LPCTSTR pstrClass,
                                      DuiLib::CPaintManagerUI* pManager) override;
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
};
