#pragma once
// Turns off leaving covered backgrounds out, so a test can compare a paint that skips them
// with one that paints every background.

#include "duilib/BackgroundCover.h"

namespace DuiLib {

class CBackgroundCoverTestApi {
 public:
  static void SetEnabled(bool on) { CBackgroundCover::s_bEnabled = on; }
  static bool IsEnabled() { return CBackgroundCover::s_bEnabled; }
};

// Every background is painted, hidden or not, while this lives.
class CPaintEveryBackground {
 public:
  CPaintEveryBackground() : m_bWas(CBackgroundCoverTestApi::IsEnabled()) {
    CBackgroundCoverTestApi::SetEnabled(false);
  }
  ~CPaintEveryBackground() { CBackgroundCoverTestApi::SetEnabled(m_bWas); }
  CPaintEveryBackground(const CPaintEveryBackground&) = delete;
  CPaintEveryBackground& operator=(const CPaintEveryBackground&) = delete;

 private:
  bool m_bWas;
};

}  // namespace DuiLib
