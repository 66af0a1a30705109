#pragma once
// What the all-files page's controller keeps to itself, for tests: its running search's
// request id, whether a look at the rows is pending and what it last announced to screen
// readers. The product reaches none of these through the controller.

#include "chat/list/ChatAllFilesController.h"
#include "vadorar/StringT.h"

class AllFilesControllerTestApi {
 public:
  static const Vrel::CStringW& RequestId(const CChatAllFilesController& page) {
    return page.m_requestId;
  }
  static bool IsRowRefreshPending(const CChatAllFilesController& page) {
    return page.IsRowRefreshPending();
  }
  static const Vrel::CStringW& GetLastAnnouncement(const CChatAllFilesController& page) {
    return page.GetLastAnnouncement();
  }
};
