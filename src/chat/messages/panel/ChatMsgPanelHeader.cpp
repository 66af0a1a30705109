// The header row's refresh when the session or its state changes (the name with the peer's
// presence, the star box, the member count, which buttons the session offers) and the
// star, members and info actions. The members and info buttons open the chat info panel
// beside the messages, and stay disabled on a page without one (GetInfoPanelView null).

#include "chat/ResourceIds.h"
#include "chat/info/ChatMsgInfoController.h"
#include "chat/info/ChatMsgInfoPanel.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "duilib/AccProxyObject.h"
#include "duilib/CheckBoxUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIDefine.h"
#include "host/IGroupMemberReader.h"
#include "host/IKavoMessenger.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kHeaderStarImageFormat[] =
    u"res='%s' restype='TKIMGRES' halign='center' valign='center' "
    u"highcontrast_coloradaptive='true'";
constexpr WCHAR kHeaderConferenceMark[] = u"@conference";
// The presence state whose text the header shows beside the name.
constexpr int kHeaderTextPresenceState = 14;

bool HeaderSameJid(const Vrel::CStringW& a, const Vrel::CStringW& b) {
  return !a.IsEmpty() && a.CompareNoCase(b) == 0;
}

Vrel::CStringW HeaderStarImage(const WCHAR* name) {
  Vrel::CStringW image;
  image.Format(kHeaderStarImageFormat, name);
  return image;
}

}  // namespace

void CChatMsgPanel::UpdateHeader() {
  ISessionService* service = GetSessionService();
  if (!m_pGroupHeader || !m_pBtnGroupMembers || !m_pBtnGroupInfo || !service) return;
  if (m_strSessionId.IsEmpty()) {
    m_pGroupHeader->SetVisible(false);
    return;
  }
  UpdateSessionName();
  UpdateStarBox();
  UpdatePhoneButton();
  const WCHAR* id = m_strSessionId.GetString();
  const bool group = service->IsGroup(id) || m_strSessionId.Find(kHeaderConferenceMark) >= 0;
  if (group && !IsPostingRestricted()) {
    UpdateMembersButton();
    ShowMembersButton(true);
  } else {
    ShowMembersButton(false);
    if (service->IsBotSession(id)) m_pBtnGroupInfo->SetVisible(false);
  }
  // Both open the chat info panel.
  const bool infoPanel = GetInfoPanelView() != nullptr;
  m_pBtnGroupMembers->SetEnabled(infoPanel);
  m_pBtnGroupInfo->SetEnabled(infoPanel);
  m_pGroupHeader->SetVisible(true);
  // A group's info panel opens by itself unless the user hid it.
  auto* chat = dynamic_cast<CChatSessionService*>(service);
  DuiLib::CPaintManagerUI* manager = m_pBtnGroupInfo->GetManager();
  if (chat && !chat->IsInfoPanelHidden(id) && manager)
    manager->SendNotify(m_pBtnGroupInfo, DUI_MSGTYPE_CLICK, 1, 0);
}

void CChatMsgPanel::UpdateSessionName() {
  ISessionService* service = GetSessionService();
  if (!m_pBtnGroupName || !service) return;
  Vrel::CStringW name;
  service->GetSessionDisplayName(m_strSessionId, name, 0);
  if (HeaderSameJid(m_strSessionId, service->GetMyJid()))
    name += u" (" + module_res::Text(chat_res::kStringChatListSelfSign) + u")";
  m_pBtnGroupName->SetText(name);
  UpdateHeaderAccName(name);

  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* buddy = messenger && !m_strSessionId.IsEmpty()
                                                 ? messenger->GetBuddyWithJid(m_strSessionId, 0, 0)
                                                 : nullptr;
  if (buddy && m_pLbPersonalStatus) {
    IPTUIIMPresenceManager* presence = GetIMPresenceUIManager();
    if (!presence) {
      m_pLbPersonalStatus->SetVisible(false);
    } else {
      DWORD colour = 0;
      Vrel::CStringW text, accName, image;
      SIZE icon = {0, 0};
      GetPersonalStatusParts(buddy, colour, text, accName, image, icon);
      // Only the one state shows its words; the others show their dot alone.
      const bool withText = presence->GetBuddyPresenceState(buddy) == kHeaderTextPresenceState;
      if (!withText) text.Empty();
      SetPersonalStatusLabel(colour, text, accName, image, icon);
      m_pLbPersonalStatus->SetVisible(withText || !image.IsEmpty());
    }
  }
  LayoutSessionName();
  FitSessionName();
}

void CChatMsgPanel::UpdateStarBox() {
  ISessionService* service = GetSessionService();
  auto* box = dynamic_cast<DuiLib::CCheckBoxUI*>(m_pChkStar);
  if (!box || !service) return;
  const bool starred = service->IsSessionStarred(m_strSessionId);
  box->SetCheck(starred, false);
  if (starred) {
    const Vrel::CStringW image = HeaderStarImage(chat_res::kImageHeaderStarred);
    box->SetForeImage(image);
    box->SetHotImage(image);
    box->SetPushedImage(image);
  } else {
    box->SetForeImage(HeaderStarImage(chat_res::kImageHeaderStarNormal));
    box->SetHotImage(HeaderStarImage(chat_res::kImageHeaderStarPressed));
    box->SetPushedImage(HeaderStarImage(chat_res::kImageHeaderStarPressBlue));
  }
  UpdateStarBoxTexts();
  box->NotifyAccStatusChange();
}

// The box's look follows once the service reports the change (kNotifySessionStarChanged).
void CChatMsgPanel::ToggleSessionStar() {
  ISessionService* service = GetSessionService();
  if (!service || m_strSessionId.IsEmpty()) return;
  if (service->IsSessionStarred(m_strSessionId)) service->UnstarSession(m_strSessionId, 0);
  else service->StarSession(m_strSessionId);
}

void CChatMsgPanel::UpdateMembersButton() { RefreshMembersCount(true); }

void CChatMsgPanel::OnGroupMembersLoaded() {
  if (m_membersAsked.erase(m_strSessionId) == 0) return;
  // The answer's own refresh never asks again: a group that still counts none waits for the
  // next refresh of the header.
  RefreshMembersCount(false);
}

// A count not loaded yet is asked for once per group until the backend answers
// (kNotifyGroupMembersRead),
// however often the header is refreshed meanwhile.
void CChatMsgPanel::RefreshMembersCount(bool mayAsk) {
  ISessionService* service = GetSessionService();
  if (!m_pBtnGroupMembers || !service) return;
  const WCHAR* id = m_strSessionId.GetString();
  const int count = service->GetMemberCount(id);
  if (count > 0) {
    Vrel::CStringW text;
    text.Format(u"%d", count);
    m_pBtnGroupMembers->SetText(text);
    if (DuiLib::CAccProxyObject* acc = m_pBtnGroupMembers->GetAccProxyObject())
      acc->SetDisplayName(count > 1
                              ? module_res::Formatted(chat_res::kStringHeaderMembersAcc, count)
                              : module_res::Text(chat_res::kStringHeaderOneMemberAcc));
    return;
  }
  m_pBtnGroupMembers->SetText(u"");
  if (!mayAsk || m_strSessionId.IsEmpty() || m_membersAsked.count(m_strSessionId)) return;
  IYLPTAppAPI* app = GetPTAppAPI();
  IGroupMemberReader* reader = app ? app->GetGroupMemberReader() : nullptr;
  if (!reader) return;
  int request = 0;
  if (reader->HasGroup(id)) {
    ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
    if (messenger && messenger->IsConnected()) request = reader->LoadMembers(id);
  } else if (reader->CanReadGroupMembers(id)) {
    request = reader->ReadGroupMembersAsync(id);
  }
  if (request) m_membersAsked.insert(m_strSessionId);
}

void CChatMsgPanel::OnMembersClick() {
  auto* info = dynamic_cast<CChatMsgInfoPanel*>(GetInfoPanelView());
  if (!info) return;
  if (info->IsVisible()) {
    // A second click on the button closes the panel unless its members are open.
    CChatMsgInfoController* controller = info->GetController();
    if (controller && controller->IsSectionExpanded(CChatMsgInfoController::kSectionMembers)) {
      info->ShowMembersSection();
    } else {
      info->SetVisible(false);
    }
  } else {
    info->ShowMembersSection();
    if (info->IsVisible()) NotifyInfoPanelOpened();
  }
  SyncInfoButton();
}

void CChatMsgPanel::ShowMsgInfoPanel() {
  auto* info = dynamic_cast<CChatMsgInfoPanel*>(GetInfoPanelView());
  if (!info) return;
  if (!info->IsVisible()) {
    info->ShowPinHistorySection();
    if (info->IsVisible()) NotifyInfoPanelOpened();
  } else if (info->FindSectionHeader(CChatMsgInfoController::kSectionPinned)) {
    info->ShowPinHistorySection();
  }
  SyncInfoButton();
}

void CChatMsgPanel::ToggleInfoPanel(bool byUser) {
  DuiLib::CControlUI* view = GetInfoPanelView();
  if (!view) return;
  if (view->IsVisible()) {
    view->SetVisible(false);
    SelectBarButton(m_pBtnGroupInfo);
  } else {
    if (!byUser && !IsWideForInfoPanel()) return;
    auto* page = dynamic_cast<CChatMsgController*>(GetController());
    if (page && !page->IsInfoPanelFilled()) page->RefreshMsgInfoPanel();
    view->SetVisible(true);
    if (m_pPaintManager && ::GetForegroundWindow() == m_pPaintManager->GetPaintWindow())
      view->SetFocus();
    if (byUser) NotifyInfoPanelOpened();
  }
  if (m_pBtnGroupInfo) m_pBtnGroupInfo->SetVisible(!view->IsVisible());
  const bool hidden = !view->IsNativeVisible();
  if (auto* service = dynamic_cast<CChatSessionService*>(GetSessionService()))
    service->SetInfoPanelHidden(m_strSessionId, hidden);
  m_bInfoPanelHidden = hidden;
  SyncInfoButton();
}
