#pragma once
// What a row of the contact notification dialog keeps to itself, for tests: its mode and
// whether its check box is checked.

#include "notifications/settings/ContactNotificationSettingsItem.h"

class CContactNotificationSettingsItemTestApi {
 public:
  static int GetMode(const CContactNotificationSettingsItem& row) { return row.GetMode(); }
  static bool IsChecked(const CContactNotificationSettingsItem& row) { return row.IsChecked(); }
};
