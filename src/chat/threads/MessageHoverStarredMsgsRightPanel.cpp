/*
 * Turns the starred bar into a compact one that sits inside the row it serves. DoInit lets the
 * base class bind its controls, then restyles the jump button and swaps its click handler. From
 * then on a click on that button leads to ShowMoreMenu, which builds a menu for the currently
 * hovered message. Showing the bar moves it into the given row and rereads the star.
 */
#include "chat/threads/MessageHoverStarredMsgsRightPanel.h"

#include "chat/ResourceIds.h"
#include "chat/items/MessageItemBase.h"
#include "duilib/ButtonUI.h"
#include "duilib/PaintManagerUI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

namespace {

constexpr RECT kRightPanelBarPos = {-16, 4, -16, 4};
constexpr int kRightPanelMoreSize = 23;
constexpr DWORD kRightPanelMoreBack = 0xFFFFFFFF;

}  // namespace

CMessageHoverStarredMsgsRightPanel::CMessageHoverStarredMsgsRightPanel(
    DuiLib::CPaintManagerUI* manager)
    : CMessageHoverStarredMsgs(manager) {}

CMessageHoverStarredMsgsRightPanel::~CMessageHoverStarredMsgsRightPanel() = default;

void CMessageHoverStarredMsgsRightPanel::DoInit() {
  // The starred bar binds and measures first; a later DoInit (the bar joined another tree)
  // finds the more button styled already.
  const bool first = GetJumpButton() == nullptr;
  // The base call can fill in the jump button, so "first" has to be read before it. Read
  // afterwards, it would be false whenever the button was found, and the restyling would never
  // run.
  CMessageHoverStarredMsgs::DoInit();
  DuiLib::CButtonUI* more = GetJumpButton();
  if (!first || !more) return;
  SetFloatPos(kRightPanelBarPos);
  more->SetText(u"");
  more->SetToolTip(module_res::Text(chat_res::kStringHoverMoreOptions).GetString());
  more->SetBkColor(kRightPanelMoreBack);
  more->SetFixedWidth(kRightPanelMoreSize);
  more->SetFixedHeight(kRightPanelMoreSize);
  more->SetBkImage(u"res='msg_hover_opt_rect.svg' restype='TKIMGRES' corner='5,5,5,5' ");
  const WCHAR* image =
      u"res='msg_act_more.svg' restype='TKIMGRES' halign='center' valign='center' "
      u"highcontrast_coloradaptive='true'";
  more->SetNormalImage(image);
  more->SetHotImage(image);
  more->SetFocusedImage(image);
  // The base handler is protected, so its address is named through this class, while the object
  // stays the base part. If it stayed attached, a click would run it as well as the menu.
  more->OnNotify -= DuiLib::MakeDelegate(static_cast<CMessageHoverStarredMsgs*>(this),
                                         &CMessageHoverStarredMsgsRightPanel::OnStarredNotify);
  more->OnNotify += DuiLib::MakeDelegate(this, &CMessageHoverStarredMsgsRightPanel::OnMoreNotify);
}

void CMessageHoverStarredMsgsRightPanel::ShowOnItem(CMessageItemBase* item) {
  if (!item) return;
  MoveInto(item, item);
  ShowBar();
  RefreshStarState();
}

// A late leave from row A, after the bar has moved to row B, changes nothing.
void CMessageHoverStarredMsgsRightPanel::HideFromItem(CMessageItemBase* item) {
  if (item && item == GetHoveredItem()) SetVisible(false);
}

bool CMessageHoverStarredMsgsRightPanel::OnMoreNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (msg && msg->sType == DUI_MSGTYPE_CLICK) ShowMoreMenu();
  return true;
}

void CMessageHoverStarredMsgsRightPanel::ShowMoreMenu() {
  CMessageItemBase* item = GetHoveredItem();
  DuiLib::CButtonUI* more = GetJumpButton();
  // A click while the menu is already open is ignored.
  if (!item || !more || m_moreMenu.GetMenu().IsMenuShown()) return;
  const HWND owner = GetManager() ? GetManager()->GetPaintWindow() : nullptr;
  if (!m_moreMenu.Begin(owner) || !GetSessionService()) return;
  m_moreMenu.Add(kMenuJump, chat_res::kStringHoverMenuJump);
  m_moreMenu.Add(kMenuUnstar, chat_res::kStringHoverMenuUnstar);
  m_moreMenu.Show(more, owner, item->GetMessageId());
}
