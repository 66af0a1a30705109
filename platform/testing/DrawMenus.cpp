#include "testing/DrawMenus.h"

#include <mutex>

#include "skarn/DrawMenuRecorder.h"

namespace pt::testing {

void ScriptDrawMenuAnswer(UINT command) {
  pt::skarn::DrawMenuRecorder& r = pt::skarn::DrawMenus();
  std::lock_guard<std::mutex> guard(r.lock);
  r.answers.push_back(command);
}

bool AnswerShownDrawMenu(UINT command) {
  Skarn::CDrawMenu* menu = ShownDrawMenu();
  return menu && menu->CloseWithCommand(command);
}

bool MovePointerOverShownDrawMenu(bool inside) {
  Skarn::CDrawMenu* menu = ShownDrawMenu();
  return menu && menu->TrackMenuMouse(inside);
}

Skarn::CDrawMenu* ShownDrawMenu() {
  pt::skarn::DrawMenuRecorder& r = pt::skarn::DrawMenus();
  std::lock_guard<std::mutex> guard(r.lock);
  return r.shown;
}

std::vector<DrawMenuShowing> DrawMenuShowings() {
  pt::skarn::DrawMenuRecorder& r = pt::skarn::DrawMenus();
  std::lock_guard<std::mutex> guard(r.lock);
  return r.showings;
}

void ResetDrawMenus() {
  pt::skarn::DrawMenuRecorder& r = pt::skarn::DrawMenus();
  std::lock_guard<std::mutex> guard(r.lock);
  r.showings.clear();
  r.answers.clear();
}

}  // namespace pt::testing
