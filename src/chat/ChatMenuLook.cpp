/*
 * Makes a chat menu with its pictures, insets and text colours already set, leaving the caller to
 * add items and show it.
 */
#include "chat/ChatMenuLook.h"

#include "chat/ResourceIds.h"
#include "controls/ResourceIds.h"
#include "skarn/DrawMenu.h"

namespace {

Skarn::tagPicResData ChatMenuPicture(const WCHAR* name, RECT corner) {
  Skarn::tagPicResData picture;
  picture.strImageName = name;
  picture.nDrawMode = 1;
  picture.rcCorner = corner;
  return picture;
}

}  // namespace

Skarn::CSafeDrawMenu* NewChatDrawMenu(HWND owner, Skarn::IDrawMenuSink* sink, bool withCheck) {
  auto* menu = new Skarn::CSafeDrawMenu();
  // Stays a default picture without check marks, since InitDrawMenu takes an argument in that
  // place either way.
  Skarn::tagPicResData check;
  if (withCheck) check.strImageName = chat_res::kImageMenuItemChecked;
  menu->InitDrawMenu(
      owner, sink, ChatMenuPicture(controls_res::kImageMenuBkDefault, {14, 14, 14, 14}),
      Skarn::tagPicResData(), ChatMenuPicture(controls_res::kImageMenuItemSelected, {0, 4, 0, 4}),
      ChatMenuPicture(controls_res::kImageMenuSeparatorBkDefault, {0, 0, 0, 0}), check, 9, 13, 9,
      13, TRUE);
  menu->SetMenuTextColor(0x000000, 0xFFFFFF);
  return menu;
}
