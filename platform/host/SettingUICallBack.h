#pragma once
// What the notification-settings service tells the module after a setting changed. The
// service calls these on the UI thread. The defaults do nothing, except that the two
// operations that name the sessions concerned fall back to their plain counterparts.

#include <vector>

#include "vadorar/StringT.h"

namespace ns_im_notification {

class SettingUICallBack {
 public:
  virtual ~SettingUICallBack() = default;

  virtual void OnSettingChangedA() {}
  virtual void OnSettingChangedB() {}
  virtual void OnSettingNoticeC() {}
  virtual void OnSettingChangedD() {}
  virtual void OnSettingNoticeE() {}
  // The levels of one or more groups changed.
  virtual void OnGroupSettingsChanged() {}
  virtual void OnGroupSettingsChangedForSessions(const std::vector<Vrel::CStringW>& /*ids*/) {
    OnGroupSettingsChanged();
  }
  virtual void OnSettingChangedH() {}
  virtual void OnSettingChangedI() {}
  virtual void OnKeepUnreadOnTopChanged() {}
  virtual void OnUnreadBadgeSettingChanged() {}
  virtual void OnChannelUnreadBadgeChanged() {}
  virtual void OnChannelUnreadBadgeChangedForSessions(const std::vector<Vrel::CStringW>& /*ids*/) {
    OnChannelUnreadBadgeChanged();
  }
  virtual void OnChannelStartPositionChanged() {}
  virtual void OnSettingChangedO() {}
};

}  // namespace ns_im_notification
