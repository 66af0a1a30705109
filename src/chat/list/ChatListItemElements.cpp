// The row's visible elements: which part of the layout shows, the name, the time, the
// unread number and the red dot, and the row's colour. The elements whose drawing is not
// built yet keep the look the layout gives them.

#include "chat/list/ChatListItem.h"

#include "chat/ResourceIds.h"
#include "chat/services/ChatTimeHelpers.h"
#include "duilib/ButtonUI.h"
#include "duilib/LabelUI.h"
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
}

void CChatListItem::UpdateTime() {
  if (!m_pTime) return;
  LONGLONG seconds = 0;
  if (m_kind == kKindSystemNotification) {
    ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
    ns_kavo_messager::IMessengerSystemNotice* request =
        messenger && messenger->GetRequestCount() != 0 ? messenger->GetRequestAt(0) : nullptr;
    seconds = request ? request->GetTime() / kMicrosecondsPerSecond : 0;
  } else {
    seconds = LastMessageSeconds(GetSession());
  }
  Vrel::CStringW text;
  if (seconds > 0) FormatMessageTimestamp(seconds, text);
  m_timeText = text;
  const bool show = !m_landscape && !text.IsEmpty();
  if (show) {
    m_pTime->SetText(text);
    m_pTime->SetTextColor(m_current ? kRowTextOnCurrent : kRowTextSecondary);
    m_pTime->SetPadding(RowPadding(8, 3, 8, 0));
  }
  m_pTime->SetVisible(show);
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

// The elements below keep the layout's look until their drawing is built.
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
    DWORD colour = kRowTextSecondary;
    if (m_landscape && theme == 2) colour = 0xFF9393AE;
    else if (m_landscape && theme == 3) colour = 0xFF858585;
    m_pCategoryName->SetTextColor(colour);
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
void CChatListItem::UpdateNameToolTip() {}
void CChatListItem::FitCategoryName() {}
void CChatListItem::UpdateLastMessage() {}
void CChatListItem::UpdateDraftLabel() {}
void CChatListItem::UpdateMentionLabel() {}
void CChatListItem::UpdateSendFailIcon() {}
void CChatListItem::UpdateAvailableAlertBell() {}
void CChatListItem::UpdateDeactivatedIndicator() {}
void CChatListItem::UpdateCloseButton() {}
void CChatListItem::UpdateMenuButton() {}
void CChatListItem::UpdateCategoryControls() {}
void CChatListItem::UpdateCategoryShowState() {}
void CChatListItem::UpdateFocusFrameColors() {}
void CChatListItem::UpdateAvatar() {
  if (!m_pAvatar) return;
  // The one-line rows are lower, so their avatar is too. The pictures and marks come later;
  // until then the avatar shows the name's initials.
  const int side = m_landscape ? 28 : 36;
  m_pAvatar->SetFixedWidth(side);
  m_pAvatar->SetFixedHeight(side);
  m_pAvatar->SetPadding(RowPadding(4, 2, 0, 0));
  m_pAvatar->SetUserName(GetDisplayName());
  m_pAvatar->SetVisible(true);
}
void CChatListItem::UpdatePresence() {}
