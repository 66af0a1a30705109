#pragma once
// The share options as the home page and the direct-share window read and write them: the
// share-sound option and the second (optimise-for-video) option, each with the flag that
// the administrator fixed it.

#include "win32/WinTypes.h"

class IPTShareOptionDataModel {
 public:
  virtual ~IPTShareOptionDataModel() = default;
  // The share-sound value; locked (may be null) gets the lock flag. 1 without the app.
  virtual BOOL GetShareSounds(BOOL* locked) = 0;
  // Stores the value; on success the hub hears kNotifyShareSoundsChanged with (value, 1 when not
  // locked). Non-zero when stored, 0 without the app or when refused.
  virtual BOOL SetShareSounds(BOOL value) = 0;
  virtual BOOL GetSecondShareOption(BOOL* locked) = 0;
  // The same for the second option, announced as 319.
  virtual BOOL SetSecondShareOption(BOOL value) = 0;
};
