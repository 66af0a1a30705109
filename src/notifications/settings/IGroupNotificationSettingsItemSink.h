#pragma once
// What a row of the group notification dialog tells its dialog and asks of it: the level
// the user chose for a group, and the level still waiting for Save.

#include "vadorar/StringT.h"

class IGroupNotificationSettingsItemSink {
 public:
  // `changed` is false when the user went back to the group's saved level.
  virtual void OnGroupLevelChanged(const Vrel::CStringW& groupId, int rowLevel, bool changed) = 0;
  virtual bool GetPendingLevel(const Vrel::CStringW& groupId, int& rowLevel) = 0;

 protected:
  ~IGroupNotificationSettingsItemSink() = default;
};
