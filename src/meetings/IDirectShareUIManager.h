#pragma once
// The direct-share manager: sharing the screen to a room.

class IDirectShareUIManager {
 public:
  virtual ~IDirectShareUIManager() = default;
  // Gets a direct share ready before the running meeting is left.
  virtual void PrepareDirectShare() = 0;
  // Starts sharing to a room (1: the user asked for it).
  virtual void StartDirectShare(int start) = 0;
  // The boolean policy that turns direct sharing off; false without the app module.
  virtual bool IsDirectShareDisabled() = 0;
  // Whether this client can share to a room at all (its share windows exist); a caller
  // asks before it ends anything for a share.
  virtual bool IsDirectShareAvailable() { return true; }
};
