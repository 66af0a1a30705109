#pragma once
// The direct-share manager: sharing the screen to a room.

class IDirectShareUIManager {
 public:
  virtual ~IDirectShareUIManager() = default;
};
