#pragma once
// The chat session service: sessions, buddies and messages over the messenger.

class ISessionService {
 public:
  virtual ~ISessionService() = default;
};
