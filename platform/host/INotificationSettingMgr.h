#pragma once
// The app module's notification-settings service, as far as the module frame tells it what
// the conference process changed.

class INotificationSettingMgr {
 public:
  virtual ~INotificationSettingMgr() = default;
  // Where a channel opens when the user enters it, as the conference's setting chose it
  // (1 when the setting is on, 2 when it is off).
  virtual void SetChannelStartPosition(int position) = 0;
};
