#pragma once
// The app module's sign-in flow as far as the module answers it (role name: the sign-in
// flow service); other operations of the flow join as their callers arrive.

class ILoginFlowService {
 public:
  // The user accepted the disclaimer the backend asked for before sign-in.
  virtual void AcceptDisclaimer() = 0;
  // The user declined it; the sign-in does not go on.
  virtual void DeclineDisclaimer() = 0;

 protected:
  ~ILoginFlowService() = default;
};
