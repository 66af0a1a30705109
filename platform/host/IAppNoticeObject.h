#pragma once
// The app module's notice object: whether a new chat message may flash the tray icon.

#include "win32/WinTypes.h"

class IAppNoticeObject {
 public:
  virtual ~IAppNoticeObject() = default;
  virtual BOOL IsNewMessageNoticeEnabled() = 0;
};
