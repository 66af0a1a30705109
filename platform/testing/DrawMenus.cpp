/*
 * Lets a test stand in for the user of an owner-drawn menu. Queued answers and recorded showings
 * live in one shared recorder and are touched only under its lock. Hooks that act on a menu start
 * from the recorder's shown pointer and follow GetOpenSubMenu down to the level they need.
 * Painting follows the same chain outermost first, so a sub-menu lands on top of its parent.
 */
#include "testing/DrawMenus.h"

#include <cstdint>
#include <mutex>
#include <vector>

#include "skarn/DrawMenuRecorder.h"
#include "win32/WinGdi.h"
#include "win32/WinUser.h"

namespace pt::testing {

void ScriptDrawMenuAnswer(UINT command) {
  pt::skarn::DrawMenuRecorder& r = pt::skarn::DrawMenus();
  std::lock_guard<std::mutex> guard(r.lock);
  r.answers.push_back(command);
}

bool AnswerShownDrawMenu(UINT command) {
  // Zero goes to the outermost menu, so the dismissal starts at the top of the chain; a real
  // command goes to the innermost one.
  Skarn::CDrawMenu* menu = command ? ShownInnermostDrawMenu() : ShownDrawMenu();
  return menu && menu->CloseWithCommand(command);
}

bool PickShownDrawMenuCommand(UINT command) {
  Skarn::CDrawMenu* menu = ShownInnermostDrawMenu();
  return menu && menu->PickCommand(command);
}

bool MovePointerOverShownDrawMenu(bool inside) {
  Skarn::CDrawMenu* menu = ShownDrawMenu();
  return menu && menu->TrackMenuMouse(inside);
}

// The lock covers only the read of the pointer and is released before a caller uses the menu.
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

// The shown pointer is left alone, so a menu that is still up stays reachable afterwards.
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
  // Checking for the sub-menu first means an item without one is refused before the highlight
  // moves.
  if (!menu || !menu->GetSubMenu(parentItem)) return false;
  return menu->HighlightMenuItem(parentItem) && menu->GetOpenSubMenu() != nullptr;
}

Skarn::CDrawMenu* ShownInnermostDrawMenu() {
  Skarn::CDrawMenu* menu = ShownDrawMenu();
  // The depth limit ends the walk after eight steps even if the menus were linked in a circle.
  for (size_t depth = 0; menu && menu->GetOpenSubMenu() && depth < 8; ++depth)
    menu = menu->GetOpenSubMenu();
  return menu;
}

}  // namespace pt::testing

namespace pt::testing {

namespace {

// The menu that is up and the sub-menus open from it, outermost first.
std::vector<Skarn::CDrawMenu*> ShownDrawMenuChain() {
  std::vector<Skarn::CDrawMenu*> chain;
  for (Skarn::CDrawMenu* menu = ShownDrawMenu(); menu && chain.size() < 8;
       menu = menu->GetOpenSubMenu())
    chain.push_back(menu);
  return chain;
}

// The menu painted into a bitmap of its shown size, copied opaque into the part of the
// picture (covering `rect`) that it lies over.
void PaintMenuOver(Skarn::CDrawMenu& menu, Image& picture, const RECT& rect) {
  const RECT place = menu.GetShownRect();
  RECT area{};
  if (!IntersectRect(&area, &place, &rect)) return;
  const int width = place.right - place.left, height = place.bottom - place.top;
  HBITMAP bitmap = BitmapFromImage(Image(width, height));
  if (!bitmap) return;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  menu.PaintMenu(dc);
  // The pixels are copied while the bitmap is still selected; the old object then goes back first,
  // because a bitmap selected into a DC cannot be deleted.
  const Image painted = ImageFromDc(dc);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
  // The loops below index by the menu's shown size, so a smaller picture would be read past its
  // end.
  if (painted.Width() < width || painted.Height() < height) return;
  for (int y = area.top; y < area.bottom; ++y) {
    // Rows and columns are counted from each picture's own corner: with rect.left 40 and
    // place.left 100, screen column 110 is read from column 10 and written to column 70.
    uint32_t* row = picture.Pixels() + static_cast<size_t>(y - rect.top) * picture.Width();
    for (int x = area.left; x < area.right; ++x)
      row[x - rect.left] = 0xFF000000u | (painted.Pixel(x - place.left, y - place.top) & 0xFFFFFF);
  }
}

}  // namespace

std::vector<RECT> ShownDrawMenuRects() {
  std::vector<RECT> rects;
  for (Skarn::CDrawMenu* menu : ShownDrawMenuChain()) rects.push_back(menu->GetShownRect());
  return rects;
}

void PaintShownDrawMenus(Image& picture, const RECT& rect, HWND root) {
  // The copy clips to rect and not to the picture, so only equal sizes keep its writes inside the
  // pixels.
  if (picture.Width() != rect.right - rect.left || picture.Height() != rect.bottom - rect.top)
    return;
  for (Skarn::CDrawMenu* menu : ShownDrawMenuChain()) {
    const HWND owner = menu->GetParentWnd();
    // With a root given, a menu without an owner window is skipped too.
    if (root && (!owner || GetAncestor(owner, GA_ROOT) != root)) continue;
    PaintMenuOver(*menu, picture, rect);
  }
}

}  // namespace pt::testing
