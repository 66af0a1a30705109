#pragma once
// The direct-share manager: for now only whether the administrator switched sharing to a
// room off. Owned by the meeting manager.

#include "meetings/IDirectShareUIManager.h"

class CDirectShareUIManager : public IDirectShareUIManager {
 public:
  // The administrator's boolean policy that turns sharing to a room off.
  static constexpr int kPolicyDirectShareDisabled = 51;

  CDirectShareUIManager();
  ~CDirectShareUIManager() override;

  void PrepareDirectShare() override;
  void StartDirectShare(int start) override;
  bool IsDirectShareDisabled() override;
  // The share windows are not built yet: nothing may be left for a share.
  bool IsDirectShareAvailable() override { return false; }

  CDirectShareUIManager(const CDirectShareUIManager&) = delete;
  CDirectShareUIManager& operator=(const CDirectShareUIManager&) = delete;
};
