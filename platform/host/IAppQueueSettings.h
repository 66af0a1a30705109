#pragma once
// The phone system's call queues of the user, as the app module keeps them: the settings
// object (the user's queue flags and the opt-out changes) and the queue list.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

// One call queue and whether the user opted out of its calls.
struct tagQueueOptOutItem {
  std::u16string id;
  std::u16string name;
  // A text the backend carries with the queue (role name); the menu passes it on unused.
  std::u16string extra;
  // Nonzero: the queue's switch is on.
  int opted = 0;
};

// The request that switches every queue at once: `what` is 1 (all queues), `on` the new
// state of the switch.
struct tagQueueOptOutAll {
  ULONGLONG what = 1;
  BYTE on = 0;
};

class IAppQueueSettings {
 public:
  virtual ~IAppQueueSettings() = default;
  // Bit 1: the user is a member of call queues; bit 0: the switch for all queues is on.
  virtual ULONGLONG GetQueueFlags() = 0;
  // Switches every queue; `reserved` is 0. Answers 0 when the change was taken.
  virtual int SetQueueOptOutAll(const tagQueueOptOutAll& request, int reserved) = 0;
  // Switches the queues of the list (by id, to each record's state); nonzero when taken.
  virtual int SetQueueOptOutItems(const std::vector<tagQueueOptOutItem>* items) = 0;
};

class IAppQueueList {
 public:
  virtual ~IAppQueueList() = default;
  // The user's queues as the backend knows them now.
  virtual std::vector<tagQueueOptOutItem> GetQueueItems() = 0;
};
