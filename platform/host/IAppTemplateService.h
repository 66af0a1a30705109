#pragma once
// The app module's service of app cards in chats (IYLPTAppAPI::GetAppTemplateService), as
// far as the chat views ask it.

#include "win32/WinTypes.h"

class IAppTemplateService {
 public:
  // The unsupported-card test (role name): true when the card the message of the session
  // carries cannot be shown by this client.
  virtual bool IsCardUnsupported(const WCHAR* sessionId, const WCHAR* messageId) = 0;

 protected:
  ~IAppTemplateService() = default;
};
