/*
 * Runs the main menu popup: it binds the controls of the layout by name, fills in their texts, and
 * turns notifications, keys and window messages into commands and queries for the event handler.
 * Calls to the handler are synchronous and may close the window. OnMenuDestroy therefore clears
 * the control pointers, and code that continues after such a call tests m_pList or the pointer it
 * needs again. Beside the list the window keeps accessibility records whose positions are child
 * numbers; ListIndexToChild, BuildAccItems and GetItemRect must agree on that numbering.
 */
#include "mainframe/menus/MainMenuWnd.h"

#include <algorithm>
#include <memory>

#include "duilib/ButtonUI.h"
#include "duilib/CheckBoxUI.h"
#include "duilib/HighDpi.h"
#include "duilib/LabelUI.h"
#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "host/IMessengerBuddy.h"
#include "host/IKavoMessenger.h"
#include "mainframe/IPTMainFrameDataModel.h"
#include "mainframe/MainFrameDataModel.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/CustomizeTabButton.h"
#include "mainframe/menus/ListContainerElementUIEx.h"
#include "mainframe/menus/MainMenuController.h"
#include "mainframe/menus/MainMenuWndEventHandler.h"
#include "module/EditionHook.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "skarn/AccHelper.h"
#include "win32/Win32.h"

namespace {

// ShowAt moves and shows the window without resizing it, so the zero width and height it passes
// are ignored.
constexpr UINT kMmwPositionFlags = SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOOWNERZORDER;
// UpdateHeight resizes in place, so the zero position it passes is ignored.
constexpr UINT kMmwSizeFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER;

// Image pairs for SetHoverImages: the first is used while the item is selected, the second
// otherwise. Both images of a pair share one `dest` rectangle, so the icon does not shift when the
// selection moves.
constexpr const WCHAR* kMmwSettingsHover =
    u"res='ICON_SETTING_MENU_HOVER.SVG' restype='TKIMGRES' dest='0,18,12,32'";
constexpr const WCHAR* kMmwSettingsNormal =
    u"res='ICON_SETTING_MENU.SVG' restype='TKIMGRES' dest='0,18,12,32'";
constexpr const WCHAR* kMmwAwayHover =
    u"res='PRESENCE_AWAY_MIDDLE_SELECTED_DARK.svg' restype='TKIMGRES' dest='0,15,8,23'";
constexpr const WCHAR* kMmwAwayNormal =
    u"res='PRESENCE_AWAY_MIDDLE_NORMAL_LIGHT.svg' restype='TKIMGRES' dest='0,15,8,23'";
// The arrow pair is one picture, with the light variant for the selected item.
constexpr const WCHAR* kMmwArrowHover = u"res='SUB_MENU_ARROW.SVG?light' restype='TKIMGRES'";
constexpr const WCHAR* kMmwArrowNormal = u"res='SUB_MENU_ARROW.SVG' restype='TKIMGRES'";

// The presence states the accessible names mark as the current one.
constexpr int kMmwStateAway = 1;
constexpr int kMmwStateAvailable = 4;
constexpr int kMmwStateDnd = 5;

// Header children and the list item each lies in.
constexpr int kMmwChildAccountButton = 1;
// Children 1 to 3 lie in the user row, list index 0, and children 5 and 6 in the note row, list
// index 1. The rows themselves are children 0 and 4.
constexpr int kMmwChildModeration = 2;
constexpr int kMmwChildEmailButton = 3;
constexpr int kMmwChildNoteRow = 4;
constexpr int kMmwChildNoteEditor = 5;
constexpr int kMmwChildNoteDelete = 6;
// List index 2 is child 7, and from there on the child number is the index plus 5.
constexpr int kMmwFirstItemChild = 7;

// A null control gives an empty text, so names can be put together without testing each part.
Vrel::CStringW MmwText(DuiLib::CControlUI* control) {
  return control ? Vrel::CStringW(control->GetText().GetData()) : Vrel::CStringW();
}

// Puts one text on the visible label and in the item's accessible name, so the two cannot differ.
// Either pointer may be null and is then skipped.
void MmwSetLabel(DuiLib::CLabelUI* label, UINT textId, CListContainerElementUIEx* element) {
  const Vrel::CStringW text = module_res::Text(textId);
  if (label) label->SetText(text);
  if (element) element->SetAccDisplayName(text);
}

// Gives -1 when the presence manager, the messenger or the user's own entry is missing. That
// equals none of the states 1, 4 and 5, so no item is then marked as current.
int MmwOwnPresenceState() {
  IPTUIIMPresenceManager* presence = GetIMPresenceUIManager();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* self = messenger ? messenger->GetMyself() : nullptr;
  return presence && self ? presence->GetBuddyPresenceState(self) : -1;
}

// The label text with the "current" mark in front when the state is the item's.
Vrel::CStringW MmwPresenceName(DuiLib::CControlUI* label, int state, int itemState) {
  Vrel::CStringW name = MmwText(label);
  if (state == itemState) name = module_res::Text(mainframe_res::kStringMenuAccCurrent) + name;
  return name;
}

}  // namespace

CMainMenuWnd::CMainMenuWnd() = default;
CMainMenuWnd::~CMainMenuWnd() = default;

void CMainMenuWnd::InitWindow() {
  // The cast gives null when the handler is of another type; notifications and commands are then
  // dropped.
  m_pEventHandler = dynamic_cast<CMainMenuWndEventHandler*>(GetEventHandler());
  // Registered with the paint manager by address, so OnMenuDestroy has to take it out again.
  m_pm.AddPreMessageFilter(this);
  FireViewInit();
}

LPCTSTR CMainMenuWnd::GetWindowClassName() const { return u"TKPTMainMenuWndClass"; }

// Windows sends double-click messages only to windows whose class has CS_DBLCLKS.
UINT CMainMenuWnd::GetClassStyle() const { return CMenuWndBase::GetClassStyle() | CS_DBLCLKS; }

// Gives null for a null name and while the paint manager has no window, so ShowItem can be called
// early without effect.
DuiLib::CControlUI* CMainMenuWnd::FindControl(LPCTSTR name) {
  if (!name || !m_pm.GetPaintWindow()) return nullptr;
  return m_pm.FindControl(name);
}

void CMainMenuWnd::ShowItem(LPCTSTR name, bool visible) {
  if (DuiLib::CControlUI* control = FindControl(name)) control->SetVisible(visible);
}

// Needs the paint manager's window and does nothing without it. A control that is missing from the
// layout or has another type stays null, so the steps that follow test each pointer and a reduced
// layout still works. The size and list delegates added here are taken off in OnMenuDestroy; a new
// one needs its counterpart there.
void CMainMenuWnd::BindControls() {
  if (!m_pm.GetPaintWindow()) return;
  auto find = [this](LPCTSTR name) { return m_pm.FindControl(name); };
  auto label = [&find](LPCTSTR name) { return dynamic_cast<DuiLib::CLabelUI*>(find(name)); };
  auto element = [&find](LPCTSTR name) {
    return dynamic_cast<CListContainerElementUIEx*>(find(name));
  };
  m_pList = dynamic_cast<DuiLib::CListUI*>(find(u"list_menu"));
  m_pEditUser = dynamic_cast<DuiLib::CRichEditUI*>(find(u"edit_user"));
  m_pBtnUserType = dynamic_cast<CCustomizeTabButton*>(find(u"btn_user_type"));
  m_pIconChatModeration = find(u"icon_chat_moderation");
  m_pBtnShowMask = dynamic_cast<DuiLib::CButtonUI*>(find(u"btn_show_mask"));
  m_pLbUserMail = label(u"lb_user_mail");
  m_pEditPersonalNote = dynamic_cast<DuiLib::CRichEditUI*>(find(u"edit_personal_note"));
  m_pBtnNoteDelete = dynamic_cast<DuiLib::CButtonUI*>(find(u"personal_edit_delete_btn"));
  m_pLbSettings = label(u"lb_settings");
  m_pLbAvailable = label(u"lb_available");
  m_pLbDnd = label(u"lb_dnd");
  m_pLbAway = label(u"lb_away");
  m_pLbMyProfile = label(u"lb_my_profile");
  m_pLbTryTopFeatures = label(u"lb_try_top_features");
  m_pLbHelp = label(u"lb_help");
  m_pLbCheckUpdate = label(u"lb_check_update");
  m_pLbSwitchView = label(u"lb_switch_view");
  m_pLbCtrlF = label(u"lb_ctrl_f");
  m_pLbSwitchAccount = label(u"lb_switch_account");
  m_pLbSignOut = label(u"lb_sign_out");
  m_pLbDndArrow = label(u"lb_dnd_arrow");
  m_pLbHelpArrow = label(u"lb_help_sub_menu_arrow");
  m_pEleUser = element(u"ele_user");
  m_pEleSettings = element(u"ele_settings");
  m_pEleAvailable = element(u"ele_available");
  m_pEleDnd = element(u"ele_dnd");
  m_pEleAway = element(u"ele_away");
  m_pEleMyProfile = element(u"ele_my_profile");
  m_pEleTryTopFeatures = element(u"ele_try_top_features");
  m_pEleHelp = element(u"ele_help");
  m_pEleCheckUpdate = element(u"ele_check_update");
  m_pEleSwitchView = element(u"ele_switch_view");
  m_pEleSwitchAccount = element(u"ele_switch_account");
  m_pEleSignOut = element(u"ele_sign_out");
  m_pEleNote = element(u"ele_personal_note");
  // Kept as a plain control; the accessible name further down is set through a cast to the list
  // element type.
  m_pEleOptOut = find(u"ele_opt_out");
  m_pLbDndPeriod = label(u"lb_dnd_period");
  m_pLbDndTime = label(u"lb_dnd_time");
  m_pLbTellOthers = label(u"lb_tell_others");
  m_pEleTellOthers = find(u"ele_tell_others");
  m_pChOptOut = dynamic_cast<DuiLib::CCheckBoxUI*>(find(u"ch_opt_out"));
  m_pLbOptOut = label(u"lb_opt_out");

  if (m_pIconChatModeration)
    m_pIconChatModeration->SetToolTip(
        module_res::Text(mainframe_res::kStringMenuChatModerationTip));
  if (m_pBtnNoteDelete) m_pBtnNoteDelete->SetVisible(false);
  // The switch item starts hidden; CMainMenuQueueOptOut::RefreshQueueOptOut shows it when the user
  // is in call queues and the phone parts are available.
  if (m_pEleOptOut) m_pEleOptOut->SetVisible(false);
  // The account-type button, the e-mail button, the note editor and its delete button.
  BindHeaderControls();
  MmwSetLabel(m_pLbSettings, mainframe_res::kStringMenuSettings, m_pEleSettings);
  MmwSetLabel(m_pLbAvailable, mainframe_res::kStringMenuAvailable, m_pEleAvailable);
  // Only the label is set here. The record that BuildAccItems makes for this item also takes in
  // the period and time labels.
  if (m_pLbDnd) m_pLbDnd->SetText(module_res::Text(mainframe_res::kStringMenuDnd));
  if (m_pLbDndArrow)
    m_pLbDndArrow->OnSize += DuiLib::MakeDelegate(this, &CMainMenuWnd::OnDndArrowSize);
  MmwSetLabel(m_pLbAway, mainframe_res::kStringMenuAway, m_pEleAway);
  MmwSetLabel(m_pLbMyProfile, mainframe_res::kStringMenuMyProfile, m_pEleMyProfile);
  MmwSetLabel(m_pLbTryTopFeatures, mainframe_res::kStringMenuTryTopFeatures, m_pEleTryTopFeatures);
  MmwSetLabel(m_pLbHelp, mainframe_res::kStringMenuHelp, m_pEleHelp);
  MmwSetLabel(m_pLbCheckUpdate, mainframe_res::kStringMenuCheckForUpdates, m_pEleCheckUpdate);
  CMainFrameDataModel* model = GetMainFrameDataModel();
  // Without a data model the view counts as landscape, so the item offers the switch to portrait.
  // The label names the view the user would go to, not the present one.
  const bool landscape = !model || model->IsLandscapeMode();
  MmwSetLabel(m_pLbSwitchView,
              landscape ? mainframe_res::kStringMenuSwitchToPortrait
                        : mainframe_res::kStringMenuSwitchToLandscape,
              m_pEleSwitchView);
  if (m_pLbSwitchView)
    m_pLbSwitchView->OnSize += DuiLib::MakeDelegate(this, &CMainMenuWnd::OnSwitchViewSize);
  if (model && m_pLbCtrlF) {
    const Vrel::CStringW shortcut = model->GetViewSwitchText();
    m_pLbCtrlF->SetText(shortcut);
    // With no shortcut text the label is hidden instead of being left as an empty control.
    m_pLbCtrlF->SetVisible(!shortcut.IsEmpty());
  }
  MmwSetLabel(m_pLbSwitchAccount, mainframe_res::kStringMenuSwitchAccount, m_pEleSwitchAccount);
  MmwSetLabel(m_pLbSignOut, mainframe_res::kStringMenuSignOut, m_pEleSignOut);
  if (m_pList) {
    // Key presses on the list arrive through this delegate; OnListEvent handles them.
    m_pList->OnEvent += DuiLib::MakeDelegate(this, &CMainMenuWnd::OnListEvent);
    SetMenuList(m_pList);
  }
  // The element pointer is null because this item is held as a plain control, which MmwSetLabel
  // does not accept; its accessible name is set in the next step.
  MmwSetLabel(m_pLbTellOthers, mainframe_res::kStringMenuTellOthers, nullptr);
  if (auto* tell = dynamic_cast<DuiLib::CListContainerElementUI*>(m_pEleTellOthers))
    tell->SetAccDisplayName(module_res::Text(mainframe_res::kStringMenuTellOthers));
  if (m_pEleUser) m_pEleUser->OnSize += DuiLib::MakeDelegate(this, &CMainMenuWnd::OnUserRowSize);
  if (m_pLbOptOut) m_pLbOptOut->SetText(module_res::Text(mainframe_res::kStringQueueOptOut));
  if (auto* optOut = dynamic_cast<DuiLib::CListContainerElementUI*>(m_pEleOptOut))
    optOut->SetAccDisplayName(module_res::Text(mainframe_res::kStringQueueOptOut));
  // Called last, so the hook receives a window whose controls are bound and whose texts are set.
  InvokeEditionHook(21, 2, 1, static_cast<CMainMenuWnd*>(this));
}

// A new width of the user row changes the room for its parts, so the button, the name and the
// e-mail line are fitted again.
bool CMainMenuWnd::OnUserRowSize(void*) {
  FitAccountButton();
  FitUserName();
  FitEmailLine();
  return false;
}

// Whether the text fits depends on the label's size, so the tooltip is worked out again on a size
// change.
bool CMainMenuWnd::OnSwitchViewSize(void*) {
  if (m_pLbSwitchView) Skarn::CAccHelper::AutoToolTipLabel(m_pLbSwitchView);
  return false;
}

// The delegate sits on the arrow label, but the tooltips refreshed are those of the period and
// time labels.
bool CMainMenuWnd::OnDndArrowSize(void*) {
  if (m_pLbDndPeriod) Skarn::CAccHelper::AutoToolTipLabel(m_pLbDndPeriod);
  if (m_pLbDndTime) Skarn::CAccHelper::AutoToolTipLabel(m_pLbDndTime);
  return false;
}

// `pt` is the window's top right corner: with pt.x 900 and a width of 300, the left edge goes to
// 600. The size is read from the window itself, so it should be final before this call; a later
// UpdateHeight keeps the top left corner.
void CMainMenuWnd::ShowAt(POINT pt) {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  RECT rc = {0, 0, 0, 0};
  DuiLib::CHighDpi::GetWindowRectHdpi(m_hWnd, &rc);
  ::SetWindowPos(m_hWnd, nullptr, pt.x - (rc.right - rc.left), pt.y, 0, 0, kMmwPositionFlags);
  // The list needs the focus for arrow keys and Return to reach OnListEvent.
  if (m_pList) m_pList->SetFocus();
  m_pm.SetNeedFocusIndicator(true);
}

// Starts from the height with everything shown and takes off the fixed height of each hidden item:
// with two hidden items of 36 and 40 units, 76 comes off. The sum is in unscaled units and is
// converted to pixels once, in the final call.
void CMainMenuWnd::UpdateHeight() {
  if (!m_pList || !m_hWnd || !::IsWindow(m_hWnd)) return;
  int height = m_pLbDndPeriod && m_pLbDndPeriod->IsVisible() ? kHeightWithDndPeriod : kHeight;
  for (int i = 0; i < m_pList->GetCount(); ++i) {
    DuiLib::CControlUI* item = m_pList->GetItemAt(i);
    // Items with kQueueRowUserData are left out of the sum. They are added at run time and are not
    // part of the base height, so subtracting a hidden one would make the window too short.
    if (!item || item->IsVisible() || item->GetUserData() == kQueueRowUserData) continue;
    height -= item->GetFixedHeight();
  }
  // Many hidden items could bring the sum below zero, which is no valid window height.
  height = std::max(height, 0);
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_pm.ToPixel(kWidth), m_pm.ToPixel(height), kMmwSizeFlags);
}

int CMainMenuWnd::GetCurrentIndex() { return m_pList ? m_pList->GetCurSel() : -1; }

// The point is the top right corner of the current item, raised by 2, in screen coordinates. An
// item with right edge 280 and top 120 gives {280, 118} before the conversion. Without a list, a
// window or a current item the result is {0, 0}, which a caller cannot tell from a real point.
POINT CMainMenuWnd::GetSubMenuAnchor() {
  POINT anchor = {0, 0};
  if (!m_pList || !m_pm.GetPaintWindow()) return anchor;
  DuiLib::CControlUI* item = m_pList->GetItemAt(m_pList->GetCurSel());
  if (!item) return anchor;
  const RECT rc = item->GetPos();
  anchor = {rc.right, rc.top - 2};
  DuiLib::CHighDpi::ClientToScreenHdpi(m_hWnd, &anchor, m_pm.GetScale());
  return anchor;
}

// Item clicks are told apart by the item's name and leave early; the other notifications are told
// apart by comparing the sender with the bound pointers. A notification without a sender, or one
// that arrives when there is no handler, is dropped.
void CMainMenuWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (!m_pEventHandler) return;
  const DuiLib::CDuiString& type = msg.sType;
  DuiLib::CControlUI* sender = msg.pSender;
  if (!sender) return;
  // A mouse click and an activation share this branch. Names not in the chain, such as "ele_dnd"
  // and "ele_help", run no command.
  if (type == u"listmenuclick" || type == DUI_MSGTYPE_ITEMACTIVATE) {
    if (!dynamic_cast<DuiLib::CListContainerElementUI*>(sender)) return;
    const DuiLib::CDuiString& name = sender->GetName();
    if (name == u"ele_settings") {
      Command(CMainMenuController::kCmdSettings, 0);
    } else if (name == u"ele_switch_view") {
      Command(CMainMenuController::kCmdSwitchView, 0);
    } else if (name == u"ele_my_profile") {
      if (m_pLbMyProfile) {
        // The command carries a pointer to this local copy of the label text. The copy lives until
        // Command returns, so the handler has to copy the text if it needs it longer.
        const Vrel::CStringW text = MmwText(m_pLbMyProfile);
        Command(CMainMenuController::kCmdMyProfile, reinterpret_cast<LPARAM>(text.GetString()));
      }
    } else if (name == u"ele_try_top_features") {
      Command(CMainMenuController::kCmdTryTopFeatures, 0);
    } else if (name == u"ele_check_update") {
      if (m_pLbCheckUpdate) {
        // As with the profile text, the pointer is good only during the call.
        const Vrel::CStringW text = MmwText(m_pLbCheckUpdate);
        Command(CMainMenuController::kCmdCheckForUpdates,
                reinterpret_cast<LPARAM>(text.GetString()));
      }
    } else if (name == u"ele_sign_out") {
      Command(CMainMenuController::kCmdSignOut, 0);
    } else if (name == u"ele_available") {
      Command(CMainMenuController::kCmdAvailable, 0);
    } else if (name == u"ele_away") {
      Command(CMainMenuController::kCmdAway, 0);
    } else if (name == u"ele_switch_account") {
      Command(CMainMenuController::kCmdSwitchAccount, 0);
    } else if (name == u"ele_tell_others") {
      Command(CMainMenuController::kCmdTellOthers, 0);
    }
    // Nothing after a command in this branch touches the window, so a command may close the menu.
    return;
  }
  if (type == DUI_MSGTYPE_KILLFOCUS || type == DUI_MSGTYPE_SETFOCUS) {
    // The parameter is 1 when the note editor gains the focus and 0 when it loses it.
    if (sender == m_pEditPersonalNote)
      Command(CMainMenuController::kCmdNoteFocus, type == DUI_MSGTYPE_SETFOCUS ? 1 : 0);
  } else if (type == DUI_MSGTYPE_ITEMSELECT) {
    if (sender == m_pList) OnItemSelect(msg);
  } else if (type == DUI_MSGTYPE_RETURN) {
    if (sender == m_pEditPersonalNote) OnNoteReturn();
  } else if (type == DUI_MSGTYPE_CLICK) {
    if (sender == m_pBtnUserType) {
      Command(CMainMenuController::kCmdAccountButton, 0);
      sender->Invalidate();
    } else if (sender == m_pBtnShowMask) {
      // The button's tag holds the present state: tag 0 asks to show the address (1), any other
      // tag asks to hide it (0). The focus is then announced again, because the button's name may
      // have changed with it.
      Command(CMainMenuController::kCmdShowEmail, m_pBtnShowMask->GetTag() == 0 ? 1 : 0);
      NotifyAccFocus();
    } else if (sender == m_pBtnNoteDelete && m_pEditPersonalNote) {
      Command(CMainMenuController::kCmdDeleteNote, 0);
      // Tested again because the command may have closed the window, and OnMenuDestroy clears this
      // pointer.
      if (m_pEditPersonalNote) m_pEditPersonalNote->SetFocus();
    }
  } else if (type == DUI_MSGTYPE_TEXTCHANGED) {
    if (sender == m_pEditPersonalNote && m_pEleNote) OnNoteTextChanged();
  } else if (type == DUI_MSGTYPE_SELECTCHANGED) {
    // Check boxes that belong to neither the switch nor a queue row are ignored by
    // OnSelectChanged, so no test of the sender is needed here.
    CMainMenuQueueRows::OnSelectChanged(GetQueueParts(), msg);
  } else if (type == DUI_MSGTYPE_MOUSEENTER || type == DUI_MSGTYPE_MOUSELEAVE) {
    if (sender == m_pBtnUserType) {
      LRESULT result = 0;
      m_pEventHandler->OnUIEvent(
          type == DUI_MSGTYPE_MOUSEENTER ? CMainMenuWndEventHandler::kEventAccountButtonEnter
                                         : CMainMenuWndEventHandler::kEventAccountButtonLeave,
          static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(sender), &result);
    }
  }
}

// The handler's result is dropped; a caller that needs an answer goes through the query callback
// of GetQueueParts. The call is synchronous, so pointers passed in `parameter` stay valid while it
// runs.
void CMainMenuWnd::Command(int id, LPARAM parameter) {
  if (!m_pEventHandler) return;
  LRESULT result = 0;
  m_pEventHandler->OnUIEvent(CMainMenuWndEventHandler::kEventCommand, static_cast<WPARAM>(id),
                             parameter, &result);
}

// Uses m_pEventHandler without a test, relying on the one at the top of OnNotify.
void CMainMenuWnd::OnItemSelect(DuiLib::TNotifyUI& msg) {
  m_pEventHandler->HideAllSubMenus();
  // Hiding a sub-menu may have closed this window: check before going on.
  if (!m_pList) return;
  const int current = m_pList->GetCurSel();
  // Only a selection made with the mouse arms the timer, so moving through the list with the arrow
  // keys does not open a sub-menu on the way.
  if (current >= 0 && !m_pList->IsLatestSelectByKeyboard()) {
    DuiLib::CControlUI* item = m_pList->GetItemAt(current);
    if (item && (item == m_pEleDnd || item == m_pEleHelp))
      m_pEventHandler->ArmSubMenuHoverTimer(true);
  }
  NotifyAccFocus();
  // wParam is the newly selected index and lParam the one before it.
  SetHoverImages(static_cast<int>(msg.wParam), static_cast<int>(msg.lParam));
}

// Only items at the new or the old index get an image; the others already have the right one.
// Which image it is depends on the list's current selection: in a move from index 2 to 3, the item
// at 2 is touched but no longer selected, so it goes back to its normal picture.
void CMainMenuWnd::SetHoverImages(int newIndex, int oldIndex) {
  if (!m_pList) return;
  auto touches = [&](DuiLib::CControlUI* item) {
    if (!item) return false;
    const int index = m_pList->GetItemIndex(item);
    // An item outside the list has index -1, and so may the old or new selection. Without the
    // first test the two would match.
    return index >= 0 && (index == newIndex || index == oldIndex);
  };
  auto selected = [&](DuiLib::CControlUI* item) {
    return m_pList->GetItemIndex(item) == m_pList->GetCurSel();
  };
  if (touches(m_pEleSettings) && m_pLbSettings)
    m_pLbSettings->SetBkImage(selected(m_pEleSettings) ? kMmwSettingsHover : kMmwSettingsNormal);
  if (touches(m_pEleAway) && m_pLbAway)
    m_pLbAway->SetBkImage(selected(m_pEleAway) ? kMmwAwayHover : kMmwAwayNormal);
  if (touches(m_pEleDnd) && m_pLbDndArrow)
    m_pLbDndArrow->SetBkImage(selected(m_pEleDnd) ? kMmwArrowHover : kMmwArrowNormal);
  if (touches(m_pEleHelp) && m_pLbHelpArrow)
    m_pLbHelpArrow->SetBkImage(selected(m_pEleHelp) ? kMmwArrowHover : kMmwArrowNormal);
}

// The DPI handling sees each message first and may consume it. Cases that return here keep the
// message from the base class; cases that break pass it on.
LRESULT CMainMenuWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (DuiLib::CHighDpiWnd::ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, result))
    return result;
  BOOL handled = FALSE;
  switch (uMsg) {
    // Returning 0 lets the creation of the window go on; -1 would destroy it.
    case WM_CREATE: DoCreate(GetLayoutId()); return 0;
    case WM_MOUSEMOVE:
      result = OnMenuMouseMove(uMsg, wParam, lParam, handled);
      if (handled) return result;
      break;
    // Goes straight to the plain window class, past the handling in the menu and dialog bases.
    case WM_ACTIVATE: return DuiLib::CWindowWnd::HandleMessage(uMsg, wParam, lParam);
    // wParam is the window that receives the focus and can be null.
    case WM_KILLFOCUS: OnKillFocus(reinterpret_cast<HWND>(wParam)); return 0;
    // Breaks instead of returning, so the base class also sees the destruction.
    case WM_DESTROY: OnMenuWindowDestroy(uMsg, wParam, lParam, handled); break;
    case WM_GETOBJECT: return OnGetObject(uMsg, wParam, lParam, handled);
    case WM_MOUSEACTIVATE: return OnMouseActivate(uMsg, wParam, lParam, handled);
    case WM_KEYDOWN:
      // Header controls get the key first; what they use does not reach the list.
      if (OnHeaderKey(wParam)) return 0;
      // Return is the list's key here, not the window base's default button: the paint
      // manager hands it to the focused control.
      if (wParam == VK_RETURN) {
        if (m_pm.MessageHandler(uMsg, wParam, lParam, result)) return result;
        return DuiLib::CWindowWnd::HandleMessage(uMsg, wParam, lParam);
      }
      break;
    case WM_CHAR:
      // The tab character is swallowed while the note editor has the focus, so that Tab does not
      // also type a tab into the note.
      if (wParam == VK_TAB && m_pEditPersonalNote && m_pm.GetFocus() == m_pEditPersonalNote)
        return 0;
      break;
    default: break;
  }
  // The window base turns Esc into OnDefaultCancel, then the paint manager and the default.
  return Skarn::CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

// The menu closes when the focus leaves it, except for moves to itself, to its two sub-menus or to
// a menu tooltip, which all belong to the open menu. A null target, or having no handler, counts
// as leaving.
void CMainMenuWnd::OnKillFocus(HWND newFocus) {
  if (newFocus && m_pEventHandler) {
    if (newFocus == m_hWnd) return;
    if (newFocus == m_pEventHandler->GetSubMenuHwnd(CMainMenuController::kDndSubMenuId)) return;
    if (newFocus == m_pEventHandler->GetSubMenuHwnd(CMainMenuController::kHelpSubMenuId)) return;
    if (m_pEventHandler->IsMenuTooltipWindow(newFocus)) return;
  }
  // The records go first; the end of the popup is announced to accessibility clients while the
  // window still exists. WM_CLOSE is posted, not sent, so the window is not torn down in the
  // middle of the focus change.
  ClearAccItems();
  ::NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPEND, m_hWnd, OBJID_CLIENT, CHILDID_SELF);
  ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

// Esc closes one level at a time: with a sub-menu visible it hides that one and returns, and only
// with none visible does it reach the base class.
void CMainMenuWnd::OnDefaultCancel() {
  if (m_pEventHandler) {
    for (UINT id : {CMainMenuController::kDndSubMenuId, CMainMenuController::kHelpSubMenuId}) {
      if (m_pEventHandler->IsSubMenuVisible(id)) {
        m_pEventHandler->HideSubMenu(id);
        return;
      }
    }
  }
  CMenuWndBase::OnDefaultCancel();
}

// Undoes InitWindow and BindControls. The delegates have to come off first, because that needs the
// pointers cleared further down.
void CMainMenuWnd::OnMenuDestroy() {
  m_pm.RemovePreMessageFilter(this);
  if (m_pList) m_pList->OnEvent -= DuiLib::MakeDelegate(this, &CMainMenuWnd::OnListEvent);
  if (m_pLbDndArrow)
    m_pLbDndArrow->OnSize -= DuiLib::MakeDelegate(this, &CMainMenuWnd::OnDndArrowSize);
  if (m_pLbSwitchView)
    m_pLbSwitchView->OnSize -= DuiLib::MakeDelegate(this, &CMainMenuWnd::OnSwitchViewSize);
  if (m_pEleUser) m_pEleUser->OnSize -= DuiLib::MakeDelegate(this, &CMainMenuWnd::OnUserRowSize);
  UnbindHeaderControls();
  // From here on null pointers mean that the window is gone; OnItemSelect, OnListEvent and
  // OnNotify test for this after calls that may close the menu. A control bound in BindControls
  // must be cleared here too, or it would keep pointing to a destroyed control.
  m_pList = nullptr;
  m_pEditUser = nullptr;
  m_pBtnUserType = nullptr;
  m_pIconChatModeration = nullptr;
  m_pBtnShowMask = nullptr;
  m_pLbUserMail = nullptr;
  m_pEditPersonalNote = nullptr;
  m_pBtnNoteDelete = nullptr;
  m_pLbSettings = m_pLbAvailable = m_pLbDnd = m_pLbAway = m_pLbMyProfile = nullptr;
  m_pLbTryTopFeatures = m_pLbHelp = m_pLbCheckUpdate = m_pLbSwitchView = m_pLbCtrlF = nullptr;
  m_pLbSwitchAccount = m_pLbSignOut = m_pLbDndArrow = m_pLbHelpArrow = nullptr;
  m_pEleUser = m_pEleSettings = m_pEleAvailable = m_pEleDnd = m_pEleAway = nullptr;
  m_pEleMyProfile = m_pEleTryTopFeatures = m_pEleHelp = m_pEleCheckUpdate = nullptr;
  m_pEleSwitchView = m_pEleSwitchAccount = m_pEleSignOut = m_pEleNote = nullptr;
  m_pEleOptOut = nullptr;
  m_pLbDndPeriod = m_pLbDndTime = m_pLbTellOthers = nullptr;
  m_pEleTellOthers = nullptr;
  m_pChOptOut = nullptr;
  m_pLbOptOut = nullptr;
  // With the handler cleared, late notifications and commands do nothing.
  m_pEventHandler = nullptr;
  m_nBadgeFlag = 0;
}

// Events other than key presses, and keys without a current item, give true. For the rest the
// result is the handler's answer, kept in `answer` so that it can be returned even if the menu
// closes meanwhile.
bool CMainMenuWnd::OnListEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!event || event->Type != DuiLib::UIEVENT_KEYDOWN || !m_pList || !m_pEventHandler) return true;
  // Remembered before the handler runs: if the key moved the selection, Return must not activate
  // the item that is current afterwards.
  const int current = m_pList->GetCurSel();
  if (current < 0) return true;
  const UINT key = static_cast<UINT>(event->chKey);
  const bool answer = m_pEventHandler->OnMenuKey(key, current);
  // The key may have closed the menu.
  if (m_pList) CMainMenuQueueRows::OnKey(GetQueueParts(), key);
  // Return runs the current item as a click would; the items with a sub-menu and the note
  // row have done their part above and run nothing.
  if (key == VK_RETURN && m_pList && m_pList->GetCurSel() == current)
    if (DuiLib::CControlUI* item = m_pList->GetItemAt(current)) item->Activate();
  return answer;
}

// Built anew for each call, so the pointers are those of the moment. The callbacks hold `this`, so
// the result must not outlive the window.
CMainMenuQueueRows::Parts CMainMenuWnd::GetQueueParts() {
  CMainMenuQueueRows::Parts parts;
  parts.list = m_pList;
  parts.switchItem = m_pEleOptOut;
  parts.switchBox = m_pChOptOut;
  // The records are rebuilt only if there were some before; a window whose records were not built
  // yet gets them from a later BuildAccItems. The rebuild is needed because added or removed rows
  // shift the child numbers of the items below.
  parts.rowsChanged = [this] {
    UpdateHeight();
    if (!m_accItems.empty()) BuildAccItems();
  };
  // Without a handler the answer is 0, which OnSelectChanged takes as a refusal and undoes the
  // switch.
  parts.query = [this](UINT id, LPARAM param) -> LRESULT {
    LRESULT result = 0;
    if (m_pEventHandler)
      m_pEventHandler->OnUIEvent(CMainMenuWndEventHandler::kEventQuery, id, param, &result);
    return result;
  };
  // The list may hold items that have no record, for instance before the first BuildAccItems, so
  // the child number is checked before it is used as an index.
  parts.accFocus = [this](const DuiLib::CDuiString& name, bool checked) {
    const int child = ListIndexToChild(GetCurrentIndex());
    if (child < 0 || child >= GetItemCount()) return;
    m_accItems[static_cast<size_t>(child)]->m_strName = name.GetData();
    MarkAccItemFocused(child, checked ? 1 : 0);
  };
  return parts;
}

bool CMainMenuWnd::IsShownAndFocused(DuiLib::CControlUI* control) {
  return control && control->IsVisible() && control->IsFocused();
}

// Index 0 gives child 0, index 1 gives 4, index 2 gives 7 and index 3 gives 8. The gaps are the
// children inside the user row and the note row. A negative index, meaning no selection, gives -1.
int CMainMenuWnd::ListIndexToChild(int index) {
  if (index < 0) return -1;
  if (index == 0) return 0;
  if (index == 1) return kMmwChildNoteRow;
  return index + 5;
}

// The position of a record is its child number, so the order of the add calls has to follow the
// constants above and then the order of the items in the list. A new list item needs its record at
// the matching place, or the names after it belong to the wrong items.
void CMainMenuWnd::BuildAccItems() {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  DuiLib::CControlUI* required[] = {m_pList,
                                    m_pEditUser,
                                    m_pBtnUserType,
                                    m_pIconChatModeration,
                                    m_pBtnShowMask,
                                    m_pLbUserMail,
                                    m_pEditPersonalNote,
                                    m_pBtnNoteDelete,
                                    m_pLbSettings,
                                    m_pLbAvailable,
                                    m_pLbDnd,
                                    m_pLbAway,
                                    m_pLbMyProfile,
                                    m_pLbHelp,
                                    m_pLbTryTopFeatures,
                                    m_pLbCheckUpdate,
                                    m_pLbSwitchView,
                                    m_pLbSwitchAccount,
                                    m_pLbSignOut,
                                    m_pLbDndPeriod,
                                    m_pLbDndTime,
                                    m_pLbTellOthers,
                                    m_pEleOptOut,
                                    m_pChOptOut};
  // One missing control ends the method before the old records are cleared, so a partly bound
  // window keeps what it had. It also lets the code below use the pointers without tests.
  for (DuiLib::CControlUI* control : required)
    if (!control) return;
  ClearAccItems();
  auto add = [this](const Vrel::CStringW& name) {
    auto record = std::make_unique<CListMenuItem>();
    record->m_strName = name;
    m_accItems.push_back(std::move(record));
  };
  const Vrel::CStringW mail = MmwText(m_pLbUserMail);
  const Vrel::CStringW accountText = MmwText(m_pBtnUserType);
  // Both branches add two records, for the user row and the account button, so the children after
  // them keep their numbers.
  if (m_nBadgeFlag) {
    add(m_strUserName + u" " + mail + u" " +
        module_res::Text(mainframe_res::kStringMenuAccVerified));
    add(module_res::Text(mainframe_res::kStringMenuAccVerified));
  } else {
    add(m_strUserName + u" " + accountText + u" " + mail);
    Vrel::CStringW account;
    account.Format(module_res::Text(mainframe_res::kStringMenuAccAccountType).GetString(),
                   accountText);
    add(account);
  }
  add(Vrel::CStringW(m_pIconChatModeration->GetToolTip().GetData()));
  add(Vrel::CStringW(m_pBtnShowMask->GetToolTip().GetData()) + u" " + mail);
  add(module_res::Text(mainframe_res::kStringMenuAccNote) + u" " + MmwText(m_pEditPersonalNote));
  add(module_res::Text(mainframe_res::kStringMenuAccNoteEditor));
  add(module_res::Text(mainframe_res::kStringMenuAccNoteDelete));
  // Read once, so the three presence items are compared with the same state.
  const int state = MmwOwnPresenceState();
  add(MmwText(m_pLbSettings));
  add(MmwPresenceName(m_pLbAvailable, state, kMmwStateAvailable));
  add(MmwPresenceName(m_pLbAway, state, kMmwStateAway));
  // Label, period and time are joined without a separator; a comma stands only before the sub-menu
  // text.
  add(MmwPresenceName(m_pLbDnd, state, kMmwStateDnd) + MmwText(m_pLbDndPeriod) +
      MmwText(m_pLbDndTime) + u", " + module_res::Text(mainframe_res::kStringMenuAccSubMenu));
  const CMainMenuQueueRows::Parts parts = GetQueueParts();
  // The switch is child 11 and its rows follow it. With no rows the profile item is child 12, with
  // three rows it is 15. Hidden rows get a record as well, because child numbers follow list
  // positions, not visibility.
  add(Vrel::CStringW(CMainMenuQueueRows::GetSwitchAccName(parts).GetData()));
  for (DuiLib::CControlUI* row : CMainMenuQueueRows::GetQueueRows(m_pList))
    add(Vrel::CStringW(CMainMenuQueueRows::GetRowAccName(row).GetData()));
  add(MmwText(m_pLbMyProfile));
  add(MmwText(m_pLbTryTopFeatures));
  add(MmwText(m_pLbHelp) + u", " + module_res::Text(mainframe_res::kStringMenuAccSubMenu));
  add(MmwText(m_pLbCheckUpdate));
  add(MmwText(m_pLbTellOthers));
  add(MmwText(m_pLbSwitchView));
  add(MmwText(m_pLbSwitchAccount));
  add(MmwText(m_pLbSignOut));
}

// Needs a current list item even when a header control has the focus. That control then takes
// precedence over the item: with index 0 selected and the e-mail button focused, the child is 3.
void CMainMenuWnd::NotifyAccFocus() {
  if (!m_pList) return;
  const int index = m_pList->GetCurSel();
  if (index < 0 || index >= m_pList->GetCount()) return;
  int child = ListIndexToChild(index);
  if (IsShownAndFocused(m_pBtnUserType)) child = kMmwChildAccountButton;
  else if (IsShownAndFocused(m_pIconChatModeration)) child = kMmwChildModeration;
  else if (IsShownAndFocused(m_pBtnShowMask)) child = kMmwChildEmailButton;
  else if (IsShownAndFocused(m_pEditPersonalNote)) child = kMmwChildNoteEditor;
  else if (IsShownAndFocused(m_pBtnNoteDelete)) child = kMmwChildNoteDelete;
  if (child < 0 || child >= GetItemCount()) return;
  // The old mark is cleared first, so that a single record is marked as focused.
  ResetAccItemFocus();
  m_accItems[static_cast<size_t>(child)]->m_bFocused = 1;
  ::NotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, child + 1);
}

// The reverse of ListIndexToChild, giving the rectangle in screen coordinates. Children 0 to 3
// fall to list index 0, 4 to 6 to index 1, and from 7 on the index is the child minus 5, so child
// 9 is index 4. An unknown child or a missing window gives an empty rectangle.
RECT CMainMenuWnd::GetItemRect(int child) {
  RECT rc = {0, 0, 0, 0};
  if (child < 0 || !m_hWnd || !::IsWindow(m_hWnd) || !m_pList) return rc;
  int index = 0;
  if (child >= kMmwFirstItemChild) index = child - 5;
  else if (child >= kMmwChildNoteRow) index = 1;
  if (index >= m_pList->GetCount()) return rc;
  DuiLib::CControlUI* control = nullptr;
  switch (child) {
    case kMmwChildAccountButton: control = m_pBtnUserType; break;
    case kMmwChildModeration: control = m_pIconChatModeration; break;
    case kMmwChildEmailButton: control = m_pBtnShowMask; break;
    case kMmwChildNoteEditor: control = m_pEditPersonalNote; break;
    case kMmwChildNoteDelete: control = m_pBtnNoteDelete; break;
    // Children 0 and 4 and the list items have no control of their own here and use the whole row.
    default: break;
  }
  // A header control that is hidden falls back to the rectangle of the row it lies in.
  if (control && control->IsVisible()) {
    rc = control->GetPos();
  } else if (DuiLib::CControlUI* item = m_pList->GetItemAt(index)) {
    rc = item->GetPos();
  } else {
    return rc;
  }
  // The conversion works on points, so the two corners are converted one by one, with the same
  // scale.
  POINT topLeft = {rc.left, rc.top};
  POINT bottomRight = {rc.right, rc.bottom};
  DuiLib::CHighDpi::ClientToScreenHdpi(m_hWnd, &topLeft, m_pm.GetScale());
  DuiLib::CHighDpi::ClientToScreenHdpi(m_hWnd, &bottomRight, m_pm.GetScale());
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}
