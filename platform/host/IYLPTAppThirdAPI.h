#pragma once
// The app module's third interface: work it holds back until the user lets it go on.

class IYLPTAppThirdAPI {
 public:
  virtual ~IYLPTAppThirdAPI() = default;
  // Goes on with what waits for the user's go-ahead.
  virtual void Proceed() = 0;
};
