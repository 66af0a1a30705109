#pragma once
// The app module's check of the meeting cards in chats (IYLPTAppAPI::GetMeetingCardService).

#include "win32/WinTypes.h"

class IMeetingCardService {
 public:
  // Whether the user may join the meeting of the card that the message with this key
  // (the message's linked id) carries.
  virtual BOOL CanJoin(const WCHAR* messageKey) = 0;

 protected:
  ~IMeetingCardService() = default;
};
