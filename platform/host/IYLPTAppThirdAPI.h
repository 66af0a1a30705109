#pragma once
// The app module's third interface: work it holds back until the user lets it go on.

class IYLPTAppThirdAPI {
 public:
  virtual ~IYLPTAppThirdAPI() = default;
  // Goes on with what waits for the user's go-ahead.
  virtual void Proceed() = 0;

  // The home page's buttons
  // Whether the account may call a room system from the home page (role name: the
  // room-system switch).
  virtual BOOL IsRoomSystemCallEnabled() { return FALSE; }
};
