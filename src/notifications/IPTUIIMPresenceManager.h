#pragma once
// The presence manager: the signed-in user's presence and the presence of buddies.

class IPTUIIMPresenceManager {
 public:
  virtual ~IPTUIIMPresenceManager() = default;
};
