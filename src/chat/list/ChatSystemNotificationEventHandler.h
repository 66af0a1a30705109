#pragma once
// What a row of the system-notification page reports: an answer to a request, the removal
// of a request, the wish to chat with its requester. The page's controller is this face.

#include "module/PTUIEventHandlerBase.h"
#include "vadorar/StringT.h"

class CChatSystemNotificationEventHandler : public CPTUIEventHandlerBase {
 public:
  // accept 1 asks the user to confirm the acceptance; 0 declines at once.
  virtual void RespondToContactRequest(Vrel::CStringW requesterId, int accept) = 0;
  // The row at that index of the page's list asks to remove its request.
  virtual void DeleteContactRequest(int rowIndex) = 0;
  virtual void OpenChatWithRequester(const Vrel::CStringW& requesterId) = 0;
};
