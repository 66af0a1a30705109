#pragma once
// What a row of the group notification dialog keeps to itself, for tests: the level it last
// read as stored.

#include "notifications/settings/GroupNotificationSettingsItem.h"

class CGroupNotificationSettingsItemTestApi {
 public:
  static int GetSavedLevel(const CGroupNotificationSettingsItem& row) {
    return row.GetSavedLevel();
  }
};
