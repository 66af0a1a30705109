#pragma once
// The app module's meeting settings as the chat views ask them.

class IMeetingSettings {
 public:
  // Nonzero when meetings may be started from a chat.
  virtual int IsMeetingFromChatAllowed() = 0;

 protected:
  ~IMeetingSettings() = default;
};
