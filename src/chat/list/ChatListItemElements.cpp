// The row's visible elements drawn from its state: which part of the layout shows, the
// background, the name and its sign, the unread number, the red dot, the marks, the hover
// buttons and a header's controls. The texts and the avatar have files of their own.

#include "chat/list/ChatListItem.h"

#include "chat/ResourceIds.h"
#include "chat/IPTUIChatManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/WindowHelpers.h"
#include "controls/UIHelpers.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/LabelUI.h"
#include "skarn/Globals.h"
#include "skarn/NewAvatarUI.h"
#include "host/IKavoMessenger.h"
#include "host/IYLPTAppAPI.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IMessengerSystemNotice.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

namespace {

constexpr int kRowBadgeLimit = 100;

constexpr DWORD kRowBkLight = 0xFFFFFFFF;
constexpr DWORD kRowBkDark = 0xFF2B2B47;
constexpr DWORD kRowBkDeepDark = 0xFF0F0F0F;
constexpr DWORD kRowTextOnCurrent = 0xFFFFFFFF;
constexpr DWORD kRowBadgeTextOnCurrent = 0xFF000000;
constexpr DWORD kRowTextSecondary = 0xFF747487;
constexpr DWORD kRowAlert = 0xFFE02828;
constexpr DWORD kRowAlertDeepDark = 0xFFFF5C5C;
constexpr int kMentionMe = 1;
constexpr int kMentionAll = 2;

RECT RowPadding(int left, int top, int right, int bottom) { return RECT{left, top, right, bottom}; }

// The unread number as the row shows it: the count, or "99+" from 100 on.
Vrel::CStringW RowBadgeText(int count) {
  Vrel::CStringW text;
  if (count < kRowBadgeLimit) text.Format(u"%d", count);
  else text = u"99+";
  return text;
}

Vrel::CStringW RowImageAttr(const WCHAR* name, const WCHAR* rest) {
  Vrel::CStringW text;
  text.Format(u"res='%s' %s", name, rest);
  return text;
}

}  // namespace

void CChatListItem::UpdateLayoutByKind() {
  if (m_pNormalPart) m_pNormalPart->SetVisible(!IsHeader());
  if (m_pCategoryPart) m_pCategoryPart->SetVisible(IsHeader());
  if (!m_pAddNew || !ShouldShowAddButton()) return;
  const bool light = GetTheme() == 1;
  const WCHAR* const normal = light ? u"BTN_ADD_NORMAL_LIGHT.SVG" : u"BTN_ADD_NORMAL_DARK.SVG";
  const WCHAR* const hot = light ? u"BTN_ADD_HOVER_LIGHT.SVG" : u"BTN_ADD_HOVER_DARK.SVG";
  const WCHAR* const pushed = light ? u"BTN_ADD_SELECTED_LIGHT.SVG" : u"BTN_ADD_SELECTED_DARK.SVG";
  const WCHAR* const rest =
      u"restype='TKIMGRES' halign='center' valign='center' highcontrast_coloradaptive='true'";
  m_pAddNew->SetNormalImage(RowImageAttr(normal, rest));
  m_pAddNew->SetHotImage(RowImageAttr(hot, rest));
  m_pAddNew->SetPushedImage(RowImageAttr(pushed, rest));
}

bool CChatListItem::ShouldShowAddButton() const {
  if (m_category == kCategoryOther) return IsHeader();
  if (m_category != kCategoryRobot) return false;
  IYLPTAppAPI* app = GetPTAppAPI();
  std::u16string link;
  if (app) app->GetRobotLink(link);
  return !link.empty();
}

void CChatListItem::UpdateBkColor() {
  switch (GetTheme()) {
    case 2: SetBkColor(kRowBkDark); break;
    case 3: SetBkColor(kRowBkDeepDark); break;
    default: SetBkColor(kRowBkLight); break;
  }
}

void CChatListItem::UpdateName() {
  const Vrel::CStringW name = GetDisplayName();
  if (IsHeader()) {
    if (m_pCategoryName) {
      m_pCategoryName->SetText(name);
      m_pCategoryName->SetVisible(true);
    }
  } else if (m_pName && m_pPublicSign) {
    m_pName->SetText(name);
    if (name != m_nameLabelText) MarkOrderStale();
    m_nameLabelText = name;
    if (m_kind == kKindSelf)
      m_pPublicSign->SetText(module_res::Text(chat_res::kStringChatListSelfSign));
    const bool sign = m_publicSign || m_kind == kKindSelf;
    m_pName->SetPadding(sign ? RowPadding(8, 0, 0, 0) : RowPadding(8, 0, 8, 0));
    m_pPublicSign->SetPadding(RowPadding(0, 0, 8, 0));
    m_pName->SetVisible(true);
    if (m_publicSign) m_pPublicSign->SetText(module_res::Text(chat_res::kStringChatListPublicSign));
    m_pPublicSign->SetVisible(sign);
  }
  UpdateNameColor();
  UpdateDeactivatedIndicator();
  if (m_pAvatar && m_pAvatar->HasAccObject()) {
    m_pAvatar->GetAccProxyObject()->SetDisplayName(name);
    m_pAvatar->SetCustomizeAccRole(u"pushbutton");
  }
  if (m_pClose && m_pClose->HasAccObject() && HasAccObject()) {
    const Vrel::CStringW prefix(GetAccProxyObject()->GetPrefixName().GetData());
    const Vrel::CStringW target = prefix + u" " + name;
    m_pClose->GetAccProxyObject()->SetDisplayName(
        module_res::Formatted(chat_res::kStringChatListCloseAcc, target.GetString()));
  }
}

void CChatListItem::UpdateBadge() {
  if (m_kind < kKindHeader || m_kind > kKindDirectory) return;
  const int count = m_badgeCount;
  if (count < 1) {
    if (m_pUnreadInAll) m_pUnreadInAll->SetVisible(false);
    if (m_pUnreadMsg) m_pUnreadMsg->SetVisible(false);
    return;
  }
  const Vrel::CStringW text = RowBadgeText(count);
  if (IsHeader()) {
    if (!m_pUnreadInAll) return;
    const bool show = !m_expanded && !m_headerHovered && m_sendFailed == 0;
    if (show) m_pUnreadInAll->SetText(text);
    m_pUnreadInAll->SetVisible(show);
    const int right = m_category == kCategoryStarred ? 8 : 5;
    m_pUnreadInAll->SetPadding(m_landscape ? RowPadding(0, 8, right, 0)
                                           : RowPadding(0, 12, right, 0));
    return;
  }
  if (!m_pUnreadMsg) return;
  if (!HasBadge()) {
    m_pUnreadMsg->SetVisible(false);
    return;
  }
  const WCHAR* const rest = u"source='0,0,20,20' restype='TKIMGRES' corner='6,0,6,0'";
  m_pUnreadMsg->SetText(text);
  m_pUnreadMsg->SetBkImage(RowImageAttr(
      m_current ? chat_res::kImageChatListBadgeWhite : chat_res::kImageChatListBadge, rest));
  m_pUnreadMsg->SetTextColor(m_current ? kRowBadgeTextOnCurrent : kRowTextOnCurrent);
  m_pUnreadMsg->SetPadding(m_landscape ? RowPadding(0, 8, 8, 0) : RowPadding(0, 12, 8, 0));
  m_pUnreadMsg->SetVisible(true);
}

void CChatListItem::UpdateRedDot() {
  if (!m_pUnreadDot || !m_pUnreadDotInAll) return;
  const bool dot = IsRedDotOnly();
  if (!IsHeader()) {
    if (dot)
      m_pUnreadDot->SetBkImage(RowImageAttr(
          m_current ? chat_res::kImageChatListRedDotWhite : chat_res::kImageChatListRedDot,
          u"restype='TKIMGRES' "));
    m_pUnreadDot->SetVisible(dot);
    m_announcer.AnnounceRedDot(dot);
    return;
  }
  if (dot) {
    const int right = m_category == kCategoryStarred ? 13 : 5;
    m_pUnreadDotInAll->SetPadding(m_landscape ? RowPadding(0, 13, right, 0)
                                              : RowPadding(0, 17, right, 0));
  }
  m_pUnreadDotInAll->SetVisible(dot);
}

void CChatListItem::UpdateBackground() {
  if (!m_pCategoryBk || !m_pNormalBk) return;
  const int theme = GetTheme();
  const WCHAR* hover = theme == 2   ? chat_res::kImageChatListRowHoverDark
                       : theme == 3 ? chat_res::kImageChatListRowHoverDeepDark
                                    : chat_res::kImageChatListRowHover;
  bool hovered = false;
  const WCHAR* image = nullptr;
  if (IsHeader()) {
    hovered = m_selected;
  } else if (m_current) {
    image = IsDark() ? chat_res::kImageChatListRowCurrentDark : chat_res::kImageChatListRowCurrent;
  } else {
    hovered = m_selected || m_hovered;
  }
  if (hovered) image = hover;
  // The light hover picture is drawn larger than the others.
  const bool large = hovered && theme != 2 && theme != 3;
  const WCHAR* const rest = large ? u"source='0,0,328,100' restype='TKIMGRES' corner='12,12,12,12' "
                                  : u"source='0,0,216,32' restype='TKIMGRES' corner='12,12,12,12' ";
  DuiLib::CControlUI* part = IsHeader() ? m_pCategoryBk : m_pNormalBk;
  part->SetBkImage(image ? RowImageAttr(image, rest).GetString() : u"");
}

void CChatListItem::UpdateNameColor() {
  if (!GetSessionService()) return;
  const int theme = GetTheme();
  if (IsHeader()) {
    if (!m_pCategoryName) return;
    m_pCategoryName->SetTextColor(HeaderNameColor());
    return;
  }
  // Rows: current, selected or hovered, and the rest, by layout and theme.
  DWORD colour = 0xFF39394D;
  if (!m_landscape) {
    if (m_current) colour = kRowTextOnCurrent;
  } else if (theme == 2 || theme == 3) {
    colour = m_current || m_selected || m_hovered ? 0xFFF5F5F5
             : theme == 2                         ? 0xFF9393AE
                                                  : 0xFF858585;
  } else {
    colour = m_current ? kRowTextOnCurrent : 0xFF5F5F68;
  }
  for (DuiLib::CLabelUI* label : {m_pName, m_pPublicSign})
    if (label) label->SetTextColor(colour);
}
void CChatListItem::FitCategoryName() {
  if (!m_pCategoryName) return;
  int width = GetWidth();
  for (DuiLib::CControlUI* control :
       {static_cast<DuiLib::CControlUI*>(m_pCollapseIcon),
        static_cast<DuiLib::CControlUI*>(m_pUnreadInAll),
        static_cast<DuiLib::CControlUI*>(m_pCategoryShowState), m_pUnreadDot, m_pUnreadDotInAll,
        static_cast<DuiLib::CControlUI*>(m_pAddNew)})
    if (control && control->IsVisible()) width -= GetControlOuterWidth(control);
  const RECT padding = m_pCategoryName->GetPadding();
  width -= padding.left + padding.right;
  if (width >= 0) m_pCategoryName->SetMaxWidth(width);
}

void CChatListItem::UpdateDraftLabel() {
  if (!m_pDrafts || !m_pDraftPortrait) return;
  m_pDrafts->SetVisible(false);
  m_pDraftPortrait->SetVisible(false);
  if (m_searchResult) return;
  // In the one-line layout a mention mark takes the draft mark's place.
  if (m_landscape && (HasUnreadAtMe() || HasUnreadAtAllUnmuted())) return;
  Vrel::CStringW draft;
  if (!GetDraftText(draft)) return;
  m_pDrafts->SetTextColor(m_landscape && GetTheme() == 3 ? kRowAlertDeepDark : kRowAlert);
  if (m_landscape) m_pDrafts->SetVisible(!m_current);
  else m_pDraftPortrait->SetVisible(true);
}

void CChatListItem::UpdateMentionLabel() {
  if (IsHeader() || !m_pMentioned) return;
  SetMentionMark(HasUnreadAtMe() ? kMentionMe : HasUnreadAtAllUnmuted() ? kMentionAll : 0);
  if (m_mentionMark.IsEmpty()) {
    m_pMentioned->SetText(u"");
    m_pMentioned->SetVisible(false);
    return;
  }
  m_pMentioned->SetText(m_mentionMark);
  // The mark is as wide as its text, so the line follows it without a gap.
  if (const int width = CalcLabelTextSize(m_pMentioned, m_mentionMark.GetString(), false))
    m_pMentioned->SetFixedWidth(width);
  m_pMentioned->SetTextColor(m_current                        ? kRowTextOnCurrent
                             : m_landscape && GetTheme() == 3 ? kRowAlertDeepDark
                                                              : kRowAlert);
  m_pMentioned->SetVisible(true);
}

void CChatListItem::SetMentionMark(int mark) {
  if (mark == kMentionMe) m_mentionMark = module_res::Text(chat_res::kStringChatListMentionMe);
  else if (mark == kMentionAll) m_mentionMark = Skarn::g_strAtAll.c_str();
  else m_mentionMark.Empty();
}

void CChatListItem::UpdateSendFailIcon() {
  const bool counts = (m_kind >= kKindHeader && m_kind <= kKindChannel) || m_kind == kKindSelf;
  if (!counts || m_searchResult) return;
  const bool header = IsHeader();
  if (header && !InCategory()) return;
  DuiLib::CControlUI* mark = header ? m_pSendFailInAll : m_pSendFail;
  if (!mark) return;
  if (m_sendFailed == 0) {
    mark->SetVisible(false);
    return;
  }
  const bool dark = m_landscape && IsDark();
  const WCHAR* image = dark ? (m_current ? chat_res::kImageChatListSendFailDarkCurrent
                                         : chat_res::kImageChatListSendFailDark)
                            : (m_current ? chat_res::kImageChatListSendFailCurrent
                                         : chat_res::kImageChatListSendFail);
  mark->SetBkImage(RowImageAttr(image, u"restype='TKIMGRES' "));
  const int right = header && m_category != kCategoryStarred ? 5 : 8;
  mark->SetPadding(m_landscape ? RowPadding(0, 8, right, 0) : RowPadding(0, 12, right, 0));
  mark->SetVisible(true);
}

void CChatListItem::UpdateAvailableAlertBell() {
  if (!m_pAlertBell || !GetPTUIChatManager()) return;
  CChatSessionService* service = GetChatSessionService();
  const bool on = service && !m_sessionId.IsEmpty() && service->IsBuddyAlertOn(m_sessionId);
  if (on)
    m_pAlertBell->SetPadding(m_landscape ? RowPadding(0, 12, 11, 0) : RowPadding(0, 16, 11, 0));
  m_pAlertBell->SetVisible(on);
}

void CChatListItem::UpdateDeactivatedIndicator() {
  CChatSessionService* service = GetChatSessionService();
  if (!m_pDeactivated || !service) return;
  const bool deactivated = service->IsBuddyDeactivated(m_sessionId);
  const bool disabled = !deactivated && service->IsBuddyDisabled(m_sessionId);
  if (!deactivated && !disabled) {
    m_pDeactivated->SetVisible(false);
    return;
  }
  if (m_landscape) m_pDeactivated->SetPadding(RowPadding(4, 9, 4, 9));
  else if (HasLastMessageText()) m_pDeactivated->SetPadding(RowPadding(4, 3, 4, 0));
  else m_pDeactivated->SetPadding(RowPadding(4, 13, 4, 13));
  m_pDeactivated->SetText(module_res::Text(deactivated ? chat_res::kStringSenderDeactivated
                                                       : chat_res::kStringSenderDisabled));
  if (m_current) {
    m_pDeactivated->SetBkImage(RowImageAttr(chat_res::kImageChatListAccountMarkCurrent,
                                            u"restype='TKIMGRES' corner='3,3,3,3'"));
    m_pDeactivated->SetTextColor(0xFFF5F5F5);
  } else if (IsDark()) {
    m_pDeactivated->SetBkImage(RowImageAttr(chat_res::kImageChatListAccountMarkDark,
                                            u"restype='TKIMGRES' corner='3,3,3,3' "));
    m_pDeactivated->SetTextColor(0xFFB5ADC8);
  } else {
    m_pDeactivated->SetBkImage(
        RowImageAttr(chat_res::kImageChatListAccountMark, u"restype='TKIMGRES' corner='3,3,3,3' "));
    m_pDeactivated->SetTextColor(0xE50B0B4D);
  }
  m_pDeactivated->SetVisible(true);
}

bool CChatListItem::ShouldShowCloseButton() const {
  return m_hovered && m_category == kCategoryOther && !IsRedDotOnly() && !HasBadge() &&
         m_kind == kKindNewChat;
}

void CChatListItem::UpdateCloseButton() {
  if (!m_pClose) return;
  const bool show = ShouldShowCloseButton();
  if (show) {
    const WCHAR* const rest = u"restype='TKIMGRES' highcontrast_coloradaptive='true'";
    if (m_selected && m_current) {
      m_pClose->SetNormalImage(RowImageAttr(chat_res::kImageChatListClosePushed, rest));
      m_pClose->SetHotImage(RowImageAttr(chat_res::kImageChatListClosePushedHover, rest));
    } else if (m_hovered || m_selected) {
      m_pClose->SetNormalImage(RowImageAttr(chat_res::kImageChatListCloseNormal, rest));
      m_pClose->SetHotImage(RowImageAttr(chat_res::kImageChatListCloseNormalHover, rest));
    }
    m_pClose->SetPadding(m_landscape ? RowPadding(0, 8, 8, 0) : RowPadding(0, 12, 8, 0));
  }
  m_pClose->SetVisible(show);
}

bool CChatListItem::ShouldShowMenuButton() const {
  if (!m_hovered || m_searchResult || m_totalUnread >= 1 || m_sendFailed != 0) return false;
  return m_kind != kKindNewChat && m_kind != kKindStarred && m_kind != kKindAllFiles && !IsHeader();
}

namespace {

// The menu button's pictures of one look: the arrow (normal, hot, pushed) and the
// round background behind it.
struct RowMenuImages {
  const WCHAR* fore[3];
  const WCHAR* back[3];
};
constexpr RowMenuImages kRowMenuSelect = {
    {u"menu_dropdown_select_normal.svg", u"menu_dropdown_select_hover.svg",
     u"menu_dropdown_select_pressed.svg"},
    {u"menu_dropdown_select_normal_badge.svg", u"menu_dropdown_select_hover_badge.svg",
     u"menu_dropdown_select_press_badge.svg"}};
constexpr RowMenuImages kRowMenuDark = {
    {u"menu_dropdown_dark_normal.svg", u"menu_dropdown_dark_hover.svg",
     u"menu_dropdown_dark_press.svg"},
    {u"menu_dropdown_dark_normal_badge.svg", u"menu_dropdown_dark_hover_badge.svg",
     u"menu_dropdown_dark_press_badge.svg"}};
constexpr RowMenuImages kRowMenuLight = {
    {u"menu_dropdown_light_normal.svg", u"menu_dropdown_light_hover.svg",
     u"menu_dropdown_light_pressed.svg"},
    {u"menu_dropdown_light_normal_badge.svg", u"menu_dropdown_light_hover_badge.svg",
     u"menu_dropdown_light_press_badge.svg"}};

}  // namespace

void CChatListItem::UpdateMenuButton() {
  if (!m_pMenu) return;
  const bool show = ShouldShowMenuButton();
  if (show) {
    const RowMenuImages& images = m_current  ? kRowMenuSelect
                                  : IsDark() ? kRowMenuDark
                                             : kRowMenuLight;
    const WCHAR* const rest = u"restype='TKIMGRES' halign='center' valign='center'";
    m_pMenu->SetForeImage(RowImageAttr(images.fore[0], rest));
    m_pMenu->SetHotForeImage(RowImageAttr(images.fore[1], rest));
    m_pMenu->SetPushedForeImage(RowImageAttr(images.fore[2], rest));
    m_pMenu->SetNormalImage(RowImageAttr(images.back[0], rest));
    m_pMenu->SetHotImage(RowImageAttr(images.back[1], rest));
    m_pMenu->SetPushedImage(RowImageAttr(images.back[2], rest));
    m_pMenu->SetPadding(m_landscape ? RowPadding(0, 8, 8, 0) : RowPadding(0, 12, 8, 0));
  }
  m_pMenu->SetVisible(show);
}

void CChatListItem::UpdateCategoryControls() {
  if (!IsHeader() || !m_pCollapseIcon || !m_pUnreadInAll || !m_pSendFailInAll || !m_pAddNew) return;
  const bool dark = m_landscape && IsDark();
  const int top = m_landscape ? 9 : 14;
  m_pUnreadInAll->SetPadding(RowPadding(0, top, 8, 0));
  m_pSendFailInAll->SetPadding(RowPadding(0, top, 8, 0));
  m_pCollapseIcon->SetPadding(RowPadding(10, m_landscape ? 9 : 12, 0, 0));
  m_pCollapseIcon->SetHotImage(RowImageAttr(
      dark ? chat_res::kImageChatListArrowHoverGray : chat_res::kImageChatListArrowHoverLight,
      u"restype='TKIMGRES' highcontrast_coloradaptive='true'"));
  m_pCollapseIcon->SetPushedImage(
      RowImageAttr(dark ? chat_res::kImageChatListArrowHover : chat_res::kImageChatListArrowPress,
                   u"restype='TKIMGRES' source='2,2,18,18' highcontrast_coloradaptive='true'"));
  m_pCollapseIcon->SetVisible(m_category == kCategoryOther);
  m_pAddNew->SetVisible(ShouldShowAddButton());
}

DWORD CChatListItem::HeaderNameColor() const {
  const int theme = GetTheme();
  if (m_landscape && theme == 2) return 0xFF9393AE;
  if (m_landscape && theme == 3) return 0xFF858585;
  return kRowTextSecondary;
}

void CChatListItem::UpdateCategoryShowState() {
  if (!IsHeader() || !m_pCategoryShowState) return;
  m_pCategoryShowState->SetText(
      module_res::Text(m_expanded ? chat_res::kStringChatListHide : chat_res::kStringChatListShow));
  m_pCategoryShowState->SetTextColor(HeaderNameColor());
  m_pCategoryShowState->SetVisible(m_headerHovered || m_selected);
}

void CChatListItem::UpdateFocusFrameColors() {
  const DWORD colour = IsDark() ? 0xFFFFFFFF : 0xFF333333;
  for (DuiLib::CControlUI* control :
       {static_cast<DuiLib::CControlUI*>(m_pCollapseIcon),
        static_cast<DuiLib::CControlUI*>(m_pAddNew), static_cast<DuiLib::CControlUI*>(m_pAvatar),
        static_cast<DuiLib::CControlUI*>(m_pClose), static_cast<DuiLib::CControlUI*>(m_pMenu)})
    if (control) control->SetFocusColor(colour);
}
