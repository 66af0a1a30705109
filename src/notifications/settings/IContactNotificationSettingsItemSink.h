#pragma once
// What a row of the contact notification dialog tells its dialog and asks of it: the check
// the user changed, and the check still waiting for Save.

#include "vadorar/StringT.h"

class IContactNotificationSettingsItemSink {
 public:
  virtual void OnContactCheckChanged(const Vrel::CStringW& jid, bool checked) = 0;
  virtual bool GetPendingCheck(const Vrel::CStringW& jid, int& checked) = 0;

 protected:
  ~IContactNotificationSettingsItemSink() = default;
};
