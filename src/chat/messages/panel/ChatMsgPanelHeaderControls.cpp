// The header's controls: the centred name with its tooltip, the presence label, the words of
// the header buttons, the call button, the chat info panel that gives way to a narrow
// window, and the keyboard's place in the header bar.

#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "chat/services/WindowHelpers.h"
#include "duilib/AccProxyObject.h"
#include "duilib/HighContrast.h"
#include "duilib/HighDpi.h"
#include "duilib/HorizontalTabBarUI.h"
#include "duilib/LabelUI.h"
#include "duilib/OptionUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/UIDefine.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/PTUIControllerBase.h"
#include "module/ResourceText.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "phone/IPTUIPhoneManager.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "skarn/HorizontalBtnTabBarUI.h"
#include "skarn/PresenceImage.h"
#include "win32/Win32.h"

#include <algorithm>
#include <string>

namespace {

constexpr WCHAR kHeaderPresenceImageFormat[] =
    u"res='%s' restype='TKIMGRES' halign='left' valign='center'";
constexpr WCHAR kHeaderImageResType[] = u"TKIMGRES";
// Text is measured on one line this wide (logical units).
constexpr int kHeaderMeasureWidth = 9999;
constexpr int kHeaderStatusIconGap = 8;
constexpr int kHeaderStatusMinPadding = 16;
// The chat list controller among the chat page's children.
constexpr UINT kHeaderChatListControllerId = 12;
// What must stay beside the chat list and the info panel (logical units).
constexpr int kHeaderRoomForMessages = 280;
constexpr DWORD kExternalIconTextColor = 0xE50B0B4D;
constexpr DWORD kExternalIconTextColorHighContrast = 0xFFF5F5F5;
constexpr WCHAR kExternalIconImage[] =
    u"res='external_indicator.svg' restype='TKIMGRES' corner='3,3,3,3' ";
constexpr WCHAR kExternalIconImageHighContrast[] =
    u"res='external_indicator_hover.svg' restype='TKIMGRES' corner='3,3,3,3' ";

bool HeaderControlsSameJid(const WCHAR* a, const Vrel::CStringW& b) {
  return a && *a && !b.IsEmpty() && b.CompareNoCase(a) == 0;
}

// The base library answers an image description (file='…' or res='…'); the header puts the
// picture's name into its own description.
Vrel::CStringW HeaderPresenceImageName(const Vrel::CStringW& answer) {
  const std::u16string_view text = answer.View();
  const size_t open = text.find(u'\'');
  if (open == std::u16string_view::npos) return answer;
  const size_t close = text.find(u'\'', open + 1);
  if (close == std::u16string_view::npos) return answer;
  return Vrel::CStringW(std::u16string(text.substr(open + 1, close - open - 1)).c_str());
}

bool IsItemOf(DuiLib::CContainerUI* bar, DuiLib::CControlUI* control) {
  return bar && control && bar->GetItemIndex(control) >= 0;
}

}  // namespace

void CChatMsgPanel::UpdateHeaderTooltips() {
  if (m_pBtnGroupMembers)
    m_pBtnGroupMembers->SetToolTip(module_res::Text(chat_res::kStringHeaderMembersTip));
  if (m_pBtnGroupInfo)
    m_pBtnGroupInfo->SetToolTip(module_res::Text(chat_res::kStringHeaderInfoTip));
  if (m_pBtnMeetOption)
    m_pBtnMeetOption->SetToolTip(module_res::Text(chat_res::kStringHeaderMeetOptionTip));
  UpdateStarBoxTexts();
  UpdateMeetTooltip();
  UpdateDockTooltip();
}

void CChatMsgPanel::UpdateStarBoxTexts() {
  ISessionService* service = GetSessionService();
  if (!m_pChkStar || !service) return;
  const WCHAR* id = m_strSessionId.GetString();
  const bool starred = service->IsSessionStarred(id);
  UINT text = 0;
  if (service->IsGroup(id))
    text = starred ? chat_res::kStringHeaderUnstarGroup : chat_res::kStringHeaderStarGroup;
  else if (service->IsBuddyBlocked(id))
    text =
        starred ? chat_res::kStringHeaderUnstarRestricted : chat_res::kStringHeaderStarRestricted;
  else text = starred ? chat_res::kStringHeaderUnstarBuddy : chat_res::kStringHeaderStarBuddy;
  const Vrel::CStringW words = module_res::Text(text);
  m_pChkStar->SetToolTip(words);
  if (DuiLib::CAccProxyObject* acc = m_pChkStar->GetAccProxyObject()) acc->SetDisplayName(words);
}

int CChatMsgPanel::MeasureHeaderText(DuiLib::CControlUI* control, int height) const {
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(control);
  if (!label || !m_pPaintManager) return 0;
  const RECT limit = {0, 0, m_pPaintManager->GetDPIObj()->ToPixel(kHeaderMeasureWidth), height};
  const SIZE size = DuiLib::CRenderEngine::NewGetTextSize(
      m_pPaintManager->GetPaintDC(), m_pPaintManager, label->GetText(), label->GetFont(),
      label->GetTextStyle(), limit);
  return size.cx;
}

void CChatMsgPanel::FitSessionName() {
  auto* name = dynamic_cast<DuiLib::CLabelUI*>(m_pBtnGroupName);
  DuiLib::CPaintManagerUI* manager = name ? name->GetManager() : nullptr;
  if (!manager) return;
  const DuiLib::CHighDpi* dpi = manager->GetDPIObj();
  const RECT padding = name->GetTextPadding();
  const int needed =
      dpi->ToLogic(MeasureHeaderText(name, name->GetHeight())) + padding.left + padding.right;
  name->SetToolTip(needed > dpi->ToLogic(name->GetWidth()) ? name->GetText()
                                                           : DuiLib::CDuiString());
}

int CChatMsgPanel::GetControlOuterWidth(DuiLib::CControlUI* control, bool useFixed) const {
  if (!control || !control->IsNativeVisible()) return 0;
  if (useFixed) return ::GetControlOuterWidth(control);
  DuiLib::CPaintManagerUI* manager = control->GetManager();
  const RECT padding = control->GetPadding();
  const int sides = static_cast<int>(padding.left + padding.right);
  return control->GetWidth() + (manager ? manager->GetDPIObj()->ToPixel(sides) : sides);
}

void CChatMsgPanel::LayoutSessionName() {
  if (m_bLayingOutName) return;
  m_bLayingOutName = true;
  struct ClearOnExit {
    bool& flag;
    ~ClearOnExit() { flag = false; }
  } clear{m_bLayingOutName};
  if (!m_pPaintManager || !m_pGroupHeader || !m_pBtnGroupName || !m_pOptionsBar ||
      !m_pNameLeftPad || !m_pNameRightPad)
    return;
  // Renaming opens the chat's edit window, which the client does not have yet.
  m_pBtnGroupName->SetEnabled(false);
  auto* name = dynamic_cast<DuiLib::CLabelUI*>(m_pBtnGroupName);
  DuiLib::CPaintManagerUI* manager = m_pBtnGroupName->GetManager();
  if (!name || !manager) return;
  const DuiLib::CHighDpi* dpi = manager->GetDPIObj();
  const RECT textPadding = name->GetTextPadding(true);
  int nameWidth =
      MeasureHeaderText(name, name->GetFixedHeight(true)) + textPadding.left + textPadding.right;
  const int idx = m_pOptionsBar->GetItemIndex(m_pBtnGroupName);
  if (idx < 0) return;
  int leftSum = 0;
  int rightSum = 0;
  int shown = 0;
  for (int i = 0; i < m_pOptionsBar->GetCount(); ++i) {
    DuiLib::CControlUI* item = m_pOptionsBar->GetItemAt(i);
    if (item->IsNativeVisible()) ++shown;
    if (item == m_pBtnGroupName || item == m_pNameLeftPad || item == m_pNameRightPad) continue;
    if (i < idx) leftSum += GetControlOuterWidth(item, false);
    else rightSum += GetControlOuterWidth(item, true);
  }
  // The bar's gaps between its shown items are room the name cannot have either: without
  // them a row that fills the bar would run past its end and scroll.
  const RECT inset = dpi->ToPixel(m_pOptionsBar->GetInset());
  const int gaps = shown > 1 ? dpi->ToPixel(m_pOptionsBar->GetChildPadding()) * (shown - 1) : 0;
  const int avail = m_pGroupHeader->GetWidth() - static_cast<int>(inset.left + inset.right) - gaps;
  const int free = avail - rightSum - leftSum;
  int leftPad = 0;
  int rightPad = 0;
  if (free < nameWidth) {
    nameWidth = free;
  } else {
    const int half = avail / 2 - nameWidth / 2;
    rightPad = half - rightSum;
    leftPad = half - leftSum;
    // Centred, the name would run into the items beside it: it follows the left ones.
    if (leftPad < 0 || rightPad < 0) {
      leftPad = 0;
      rightPad = free - nameWidth;
    }
  }
  if (m_pBtnGroupName->GetFixedWidth(true) == nameWidth &&
      m_pNameLeftPad->GetFixedWidth(true) == leftPad &&
      m_pNameRightPad->GetFixedWidth(true) == rightPad)
    return;
  m_pBtnGroupName->SetFixedWidth(nameWidth, true);
  m_pNameLeftPad->SetFixedWidth(leftPad, true);
  m_pNameRightPad->SetFixedWidth(rightPad, true);
}

void CChatMsgPanel::GetPersonalStatusParts(ns_kavo_messager::IMessengerBuddy* buddy, DWORD& colour,
                                           Vrel::CStringW& text, Vrel::CStringW& accName,
                                           Vrel::CStringW& image, SIZE& iconSize) {
  IPTUIIMPresenceManager* presence = GetIMPresenceUIManager();
  if (!m_pPaintManager || !presence) return;
  const int state = presence->GetBuddyPresenceState(buddy);
  Vrel::CStringW answer;
  if (Skarn::GetPresenceImageByPresence(state, answer, 0, 0, 0)) {
    const Vrel::CStringW name = HeaderPresenceImageName(answer);
    image.Format(kHeaderPresenceImageFormat, name.GetString());
    if (const DuiLib::TImageInfo* info =
            m_pPaintManager->GetImage(name.GetString(), kHeaderImageResType))
      iconSize = SIZE{info->nX, info->nY};
  }
  presence->GetPresenceText(state, text);
  presence->GetPresenceTipText(state, accName);
  colour = presence->GetPresenceTextColor(state);
}

void CChatMsgPanel::SetPersonalStatusLabel(DWORD colour, const Vrel::CStringW& text,
                                           const Vrel::CStringW& accName,
                                           const Vrel::CStringW& image, SIZE iconSize) {
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(m_pLbPersonalStatus);
  if (!label) return;
  label->SetTextColor(colour);
  label->SetText(text);
  label->SetBkImage(image);
  if (DuiLib::CAccProxyObject* acc = label->GetAccProxyObject()) {
    acc->SetPrefixName(module_res::Text(chat_res::kStringHeaderStatusPrefix));
    acc->SetDisplayName(accName);
  }
  RECT padding = label->GetTextPadding();
  padding.left =
      std::max(static_cast<int>(iconSize.cx) + kHeaderStatusIconGap, kHeaderStatusMinPadding);
  label->SetTextPadding(padding);
  DuiLib::CPaintManagerUI* manager = label->GetManager();
  const DuiLib::CHighDpi* dpi = manager ? manager->GetDPIObj() : nullptr;
  const int iconPx = dpi ? dpi->ToPixel(static_cast<int>(iconSize.cx)) : iconSize.cx;
  if (text.IsEmpty()) {
    label->SetFixedWidth(iconPx, true);
  } else if (m_pPaintManager && dpi) {
    const RECT scaled = label->GetTextPadding(true);
    label->SetFixedWidth(
        scaled.left + MeasureHeaderText(label, label->GetFixedHeight(true)) + scaled.right + iconPx,
        true);
  }
  LayoutSessionName();
}

void CChatMsgPanel::UpdatePhoneButton() {
  auto* service = dynamic_cast<CChatSessionService*>(GetSessionService());
  if (!m_pBtnPhone || !service) return;
  const WCHAR* id = m_strSessionId.GetString();
  if (service->IsGroup(id) || IsPostingRestricted()) {
    ShowPhoneButton(false);
    return;
  }
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* me = messenger ? messenger->GetMyself() : nullptr;
  if (!me) return;
  if (HeaderControlsSameJid(me->GetJid(), m_strSessionId) || messenger->IsBuddyBarred(id) ||
      service->IsBuddyDisabled(id) || service->IsBuddyDeactivated(id) ||
      !service->IsBuddyChatEnabled(id)) {
    ShowPhoneButton(false);
    return;
  }
  ns_kavo_messager::IMessengerBuddy* buddy =
      m_strSessionId.IsEmpty() ? nullptr : messenger->GetBuddyWithJid(id, 0, 0);
  IPTUIPhoneManager* phone = GetPTUIPhoneManager();
  if (!buddy || !phone) return;
  int flag = 0;
  std::u16string number;
  phone->GetBuddyPhoneNumber(number, buddy->GetJid(), flag);
  m_strPhoneNumber = number.c_str();
  ShowPhoneButton(!number.empty() && (flag != 0 || phone->CanCall()));
}

void CChatMsgPanel::StartPhoneCall() {
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  if (m_strPhoneNumber.IsEmpty() || !sip) return;
  const Vrel::CStringW name =
      m_pBtnGroupName ? Vrel::CStringW(m_pBtnGroupName->GetText().GetData()) : Vrel::CStringW();
  sip->CallNumber(m_strPhoneNumber, name);
}

void CChatMsgPanel::ShowMembersButton(bool show) {
  if (!m_pBtnGroupMembers) return;
  m_pBtnGroupMembers->SetVisible(show);
  UpdateHeaderSeparators();
}

bool CChatMsgPanel::IsWideForInfoPanel() const {
  CChatPageController* page = GetChatPageController();
  CPTUIControllerBase* list =
      page ? page->FindChildController(kHeaderChatListControllerId) : nullptr;
  DuiLib::CControlUI* info = GetInfoPanelView();
  if (!list || !info || !m_pPaintManager) return false;
  RECT client = {0, 0, 0, 0};
  ::GetClientRect(m_pPaintManager->GetPaintWindow(), &client);
  const int width =
      m_pPaintManager->GetDPIObj()->ToLogic(static_cast<int>(client.right - client.left));
  auto* listView = dynamic_cast<DuiLib::CControlUI*>(list->GetView());
  const int listWidth = listView ? listView->GetFixedWidth() : 0;
  return width - listWidth - info->GetFixedWidth() > kHeaderRoomForMessages;
}

void CChatMsgPanel::FollowInfoPanelWidth() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (chat && chat->IsSessionDockedOut(m_strSessionId)) return;
  DuiLib::CControlUI* view = GetInfoPanelView();
  if (!view || !m_pBtnGroupInfo) return;
  if (!IsWideForInfoPanel()) {
    if (view->IsVisible()) {
      view->SetVisible(false);
      m_pBtnGroupInfo->SetVisible(true);
    }
    return;
  }
  if (view->IsVisible()) return;
  auto* service = dynamic_cast<CChatSessionService*>(GetSessionService());
  if (m_bInfoPanelHidden && (!service || service->IsInfoPanelHidden(m_strSessionId))) return;
  // The click's handling opens the panel with the request not the user's, which never asks
  // for a wider window.
  if (DuiLib::CPaintManagerUI* manager = m_pBtnGroupInfo->GetManager())
    manager->SendNotify(m_pBtnGroupInfo, DUI_MSGTYPE_CLICK, 1, 0);
}

void CChatMsgPanel::SyncInfoButton() {
  DuiLib::CControlUI* view = GetInfoPanelView();
  if (!view) return;
  if (m_pBtnGroupInfo) m_pBtnGroupInfo->SetVisible(!view->IsVisible());
  const bool hidden = !view->IsNativeVisible();
  if (auto* service = dynamic_cast<CChatSessionService*>(GetSessionService()))
    service->SetInfoPanelHidden(m_strSessionId, hidden);
  m_bInfoPanelHidden = hidden;
}

void CChatMsgPanel::NotifyInfoPanelOpened() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (IsWideForInfoPanel() || (chat && chat->IsSessionDockedOut(m_strSessionId))) return;
  PostHub<kNotifyEnsureWideMinimumWidth>(0, 0);
}

void CChatMsgPanel::SelectBarButton(DuiLib::CControlUI* control) {
  if (!control) return;
  for (DuiLib::CContainerUI* bar : {m_pOptionsBar, m_pActionBar}) {
    if (!IsItemOf(bar, control)) continue;
    bar->SetFocus();
    if (auto* buttons = dynamic_cast<Skarn::CHorizontalBtnTabBarUI*>(bar))
      buttons->SelectBarItem(control);
    else if (auto* tabs = dynamic_cast<DuiLib::CHorizontalTabBarUI*>(bar);
             tabs && tabs->GetTabIndex(control) >= 0 && tabs->GetSelectedItem() != control)
      tabs->SelectItem(control);
    return;
  }
}

void CChatMsgPanel::OnBarSelectChanged(DuiLib::CControlUI* control) {
  if (!m_pOptionsBar || !m_pBtnDockInOut || !m_pBtnMeetOption || !m_pBtnGroupInfo || !m_pBtnPhone ||
      !m_pBtnGroupName || !m_pChkStar || !IsItemOf(m_pOptionsBar, control))
    return;
  const bool nameDisabled = !m_pBtnGroupName->IsEnabled();
  bool show = false;
  if (control == m_pBtnGroupInfo || control == m_pBtnDockInOut || control == m_pBtnGroupName)
    show = true;
  else if (control == m_pBtnPhone) show = nameDisabled;
  else if (control == m_pBtnMeetOption) show = !m_pBtnPhone->IsVisible() && nameDisabled;
  else if (control == m_pBtnMeet)
    show = !m_pBtnMeetOption->IsVisible() && !m_pBtnPhone->IsVisible() && nameDisabled;
  else if (control == m_pChkStar) show = !m_pBtnGroupInfo->IsVisible();
  ShowDockButton(show);
}

// The button takes room in the bar while it shows: the name is centred again.
void CChatMsgPanel::ShowDockButton(bool show) {
  if (!m_pBtnDockInOut || m_pBtnDockInOut->IsNativeVisible() == show) return;
  m_pBtnDockInOut->SetVisible(show);
  LayoutSessionName();
}

void CChatMsgPanel::UpdateExternalIconLook() {
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(m_pExternalIcon);
  if (!label) return;
  const bool contrast = DuiLib::HighContrastSupportAndModeON();
  label->SetTextColor(contrast ? kExternalIconTextColorHighContrast : kExternalIconTextColor);
  label->SetBkImage(contrast ? kExternalIconImageHighContrast : kExternalIconImage);
}

// ---- the header's notifications ----

bool CChatMsgPanel::RouteHeaderNotify(DuiLib::TNotifyUI& msg) {
  const std::u16string_view type = msg.sType.View();
  if (type == DUI_MSGTYPE_SELECTCHANGED) {
    OnBarSelectChanged(msg.pSender);
    return true;
  }
  if (type == DUI_MSGTYPE_SETFOCUS && msg.pSender == m_pOptionsBar) {
    if (auto* bar = dynamic_cast<Skarn::CHorizontalBtnTabBarUI*>(m_pOptionsBar))
      OnBarSelectChanged(bar->GetSelectedBarItem());
    return true;
  }
  return type == DUI_MSGTYPE_CLICK && RouteHeaderClick(msg);
}

// Every header and tool click makes its button the bar's selected item first; the header's
// own buttons are handled here, the others go on to the panel's click routing.
bool CChatMsgPanel::RouteHeaderClick(DuiLib::TNotifyUI& msg) {
  DuiLib::CControlUI* sender = msg.pSender;
  for (DuiLib::CControlUI* tool :
       {m_pBtnUpload, m_pBtnMeet, m_pBtnPhone, m_pBtnMeetOption, m_pBtnScreenShotOption,
        m_pBtnScreenShot, m_pBtnGroupMembers, m_pBtnGroupInfo, m_pBtnDockInOut, m_pBtnSendEmoji,
        m_pChkStar, m_pBtnGroupName})
    if (tool && sender == tool) SelectBarButton(sender);
  if (sender == m_pBtnCodeSnippet && CheckNewChatRecipient()) SelectBarButton(sender);
  if (sender == m_pBtnPhone) {
    StartPhoneCall();
  } else if (sender == m_pBtnGroupMembers) {
    OnMembersClick();
  } else if (sender == m_pBtnGroupInfo) {
    ToggleInfoPanel(msg.wParam != 1);
  } else if (sender == m_pChkStar) {
    ToggleSessionStar();
  } else {
    // The name's click opens the chat's edit window, which the client does not have yet.
    return sender == m_pBtnGroupName;
  }
  return true;
}
