#include "chat/threads/HoverMoreMenu.h"

#include "chat/ResourceIds.h"
#include "controls/ResourceIds.h"
#include "duilib/ControlUI.h"
#include "module/ResourceText.h"
#include "win32/Win32.h"

namespace {

Skarn::tagPicResData HoverMenuPicture(const WCHAR* name, RECT corner) {
  Skarn::tagPicResData picture;
  picture.strImageName = name;
  picture.nDrawMode = 1;
  picture.rcCorner = corner;
  return picture;
}

// Where the menu stands against its button, in pixels of the owner.
constexpr int kHoverMenuLeftShift = 9;
constexpr int kHoverMenuUpShift = 5;
constexpr int kHoverMenuLeftMargin = 18;
constexpr int kHoverMenuRightMargin = 8;

}  // namespace

bool CHoverMoreMenu::Begin(HWND owner) {
  if (m_menu.IsMenuShown()) return false;
  if (!m_built) {
    m_built = true;
    m_menu.InitDrawMenu(
        owner, m_pSink, HoverMenuPicture(controls_res::kImageMenuBkDefault, {14, 14, 14, 14}),
        Skarn::tagPicResData(),
        HoverMenuPicture(controls_res::kImageMenuItemSelected, {0, 4, 0, 4}),
        HoverMenuPicture(controls_res::kImageMenuSeparatorBkDefault, {0, 0, 0, 0}),
        HoverMenuPicture(chat_res::kImageMenuItemChecked, {0, 0, 0, 0}), 9, 13, 9, 13, TRUE);
    m_menu.AppendIconResource(chat_res::kImageMenuExtend, 1);
    m_menu.SetMenuTextColor(0x000000, 0xFFFFFF);
    m_menu.SetLeftInnerMargin(kHoverMenuLeftMargin);
    m_menu.SetRightInnerMargin(kHoverMenuRightMargin);
    m_menu.SetRightIconMargin(kHoverMenuRightMargin);
  }
  m_menu.RemoveAllMenus();
  return true;
}

void CHoverMoreMenu::Add(UINT id, UINT stringId) {
  if (!m_menu.AddMenuItem(id, module_res::Text(stringId).GetString(), u"", 0, 0, FALSE,
                          kEntryHeight, 0))
    return;
  m_menu.SetMenuBoldFont(id, FALSE);
  m_menu.SetMenuIconVisible(id, FALSE);
}

void CHoverMoreMenu::Show(DuiLib::CControlUI* button, HWND owner, const Vrel::CStringW& messageId) {
  if (!button) return;
  const RECT& rc = button->GetPos();
  POINT pt{rc.left - kHoverMenuLeftShift, rc.bottom - kHoverMenuUpShift};
  if (owner) ::ClientToScreen(owner, &pt);
  m_menu.ChangeParentWnd(owner);
  m_menu.SetSink(m_pSink);
  m_messageId = messageId;
  m_menu.ShowMenu(owner, pt, 0, TRUE, 0, 0, 0, nullptr);
}
