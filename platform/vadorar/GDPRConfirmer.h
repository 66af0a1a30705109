#pragma once
// The host's consent face behind the privacy notice: the notice tells it the user's answer,
// and the host records it (and may sign out on a decline). It belongs to the host.

class IVrelGDPRConfirmer {
 public:
  // The user accepted (true) or declined (false) the notice of the given message type.
  virtual void OnGDPRConfirmed(int msgType, bool accepted) = 0;

 protected:
  ~IVrelGDPRConfirmer() = default;
};
