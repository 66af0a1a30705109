#pragma once
// The process's record of draw-menu showings and the answers queued for them; the test
// hooks (testing/DrawMenus.h) read and script it. Internal to the stand-in.

#include <deque>
#include <mutex>
#include <vector>

#include "skarn/DrawMenu.h"
#include "testing/DrawMenus.h"

namespace pt::skarn {

struct DrawMenuRecorder {
  std::mutex lock;
  std::vector<pt::testing::DrawMenuShowing> showings;
  std::deque<UINT> answers;
  Skarn::CDrawMenu* shown = nullptr;  // the menu that is up (one at a time on a desktop)
  size_t lastNumber = 0;              // never reset, so a menu finds its own showing
  // The record of a showing by its number; null once forgotten.
  pt::testing::DrawMenuShowing* Find(size_t number);
};

DrawMenuRecorder& DrawMenus();

}  // namespace pt::skarn
