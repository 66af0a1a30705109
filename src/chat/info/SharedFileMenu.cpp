#include "chat/info/SharedFileMenu.h"

#include "controls/ResourceIds.h"
#include "skarn/DrawMenu.h"

namespace {

struct SharedFileMenuState {
  Skarn::CSafeDrawMenu* menu = nullptr;
  int refs = 0;
};

SharedFileMenuState& State() {
  static SharedFileMenuState state;
  return state;
}

Skarn::tagPicResData SfmPicture(const WCHAR* name, RECT corners) {
  Skarn::tagPicResData picture;
  picture.strImageName = name;
  picture.nDrawMode = 1;
  picture.rcCorner = corners;
  return picture;
}

}  // namespace

CSharedFileMenuRef::CSharedFileMenuRef(Skarn::IDrawMenuSink* owner) : m_owner(owner) {
  SharedFileMenuState& state = State();
  if (state.refs++ > 0 && state.menu) return;
  auto* menu = new Skarn::CSafeDrawMenu();
  menu->InitDrawMenu(
      nullptr, nullptr, SfmPicture(controls_res::kImageMenuBkDefault, {14, 14, 14, 14}),
      Skarn::tagPicResData(), SfmPicture(controls_res::kImageMenuItemSelected, {0, 4, 0, 4}),
      SfmPicture(controls_res::kImageMenuSeparatorBkDefault, {0, 0, 0, 0}), Skarn::tagPicResData(),
      9, 13, 9, 13, TRUE);
  menu->SetMenuTextColor(0x000000, 0xFFFFFF);
  menu->SetLeftInnerMargin(24);
  menu->SetRightInnerMargin(24);
  state.menu = menu;
}

CSharedFileMenuRef::~CSharedFileMenuRef() {
  SharedFileMenuState& state = State();
  Skarn::CSafeDrawMenu* menu = state.menu;
  if (menu && menu->GetSink() == m_owner) {
    // The row hears nothing more: the menu closes without it.
    menu->SetSink(nullptr);
    if (menu->IsMenuShown()) menu->HideMenu();
  }
  if (--state.refs > 0) return;
  state.refs = 0;
  state.menu = nullptr;
  if (menu) menu->Release();
}

Skarn::CSafeDrawMenu* CSharedFileMenuRef::Get() const { return State().menu; }
