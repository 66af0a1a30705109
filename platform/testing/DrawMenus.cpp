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
  Skarn::CDrawMenu* menu = command ? ShownInnermostDrawMenu() : ShownDrawMenu();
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

namespace pt::testing {

bool HighlightShownDrawMenuItem(UINT id) {
  Skarn::CDrawMenu* menu = ShownInnermostDrawMenu();
  return menu && menu->HighlightMenuItem(id);
}

bool OpenShownDrawSubMenu(UINT parentItem) {
  Skarn::CDrawMenu* menu = ShownInnermostDrawMenu();
  if (!menu || !menu->GetSubMenu(parentItem)) return false;
  return menu->HighlightMenuItem(parentItem) && menu->GetOpenSubMenu() != nullptr;
}

Skarn::CDrawMenu* ShownInnermostDrawMenu() {
  Skarn::CDrawMenu* menu = ShownDrawMenu();
  for (size_t depth = 0; menu && menu->GetOpenSubMenu() && depth < 8; ++depth)
    menu = menu->GetOpenSubMenu();
  return menu;
}

}  // namespace pt::testing
