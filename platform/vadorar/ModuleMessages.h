#pragma once
// The four module messages the host sends to every client module, and the payload record
// they travel in. Hosts and tests build payloads with MakeYLMBMessageData.

#include "win32/WinTypes.h"

inline constexpr char kYLMBMsg_NotifyClientRegistry[] =
    "com.Kavo.app.mainboard.notifyClientRegistry";
inline constexpr char kYLMBMsg_NotifyClientUnRegistry[] =
    "com.Kavo.app.mainboard.notifyClientUnregistry";
inline constexpr char kYLMBMsg_NotifyAfterInit[] = "com.Kavo.app.mainboard.notifyAfterInit";
inline constexpr char kYLMBMsg_NotifyBeforeTerm[] = "com.Kavo.app.mainboard.notifyBeforeTerm";

// The payload of a module message: its own size first, then the message's name, so a
// receiver can tell a payload of another message (or another layout) apart.
struct tagYLMBMessageData {
  DWORD cbSize = sizeof(tagYLMBMessageData);
  char szName[64] = {};
  // The module id the message concerns (registry messages), else empty.
  char szModuleId[64] = {};
  LPARAM lParam = 0;
};

// A payload for the message `name` (cut to fit; a cut name no longer parses).
tagYLMBMessageData MakeYLMBMessageData(const char* name, const char* moduleId = nullptr,
                                       LPARAM lParam = 0);

class CYLMBMessage {
 public:
  explicit CYLMBMessage(const char* name) : name_(name) {}
  virtual ~CYLMBMessage() = default;

  // True when the payload is a record of this message: not null, of the record's size and
  // carrying exactly this message's name. A failed parse leaves the fields as they were.
  bool ParseMsg(const void* payload);

  const char* GetName() const { return name_; }
  const char* GetModuleId() const { return moduleId_; }
  LPARAM GetParam() const { return lParam_; }

 private:
  const char* name_;
  char moduleId_[64] = {};
  LPARAM lParam_ = 0;
};

class CYLMBMessage_NotifyClientRegistry : public CYLMBMessage {
 public:
  CYLMBMessage_NotifyClientRegistry() : CYLMBMessage(kYLMBMsg_NotifyClientRegistry) {}
};

class CYLMBMessage_NotifyClientUnRegistry : public CYLMBMessage {
 public:
  CYLMBMessage_NotifyClientUnRegistry() : CYLMBMessage(kYLMBMsg_NotifyClientUnRegistry) {}
};

class CYLMBMessage_NotifyAfterInit : public CYLMBMessage {
 public:
  CYLMBMessage_NotifyAfterInit() : CYLMBMessage(kYLMBMsg_NotifyAfterInit) {}
};

class CYLMBMessage_NotifyBeforeTerm : public CYLMBMessage {
 public:
  CYLMBMessage_NotifyBeforeTerm() : CYLMBMessage(kYLMBMsg_NotifyBeforeTerm) {}
};
