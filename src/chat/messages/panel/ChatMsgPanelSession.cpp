// Binding the panel to its session and keeping the header and the compose tools in step
// with it: which buttons the session offers, the meet button's look and state, the name and
// its tags, the compose box's prompt, and the requests the controller makes on session
// changes.

#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "controls/ListUIEx.h"
#include "controls/UIHelpers.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "host/IKavoMessenger.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "meetings/MeetingOptionDataModel.h"
#include "meetings/MeetingTypeTests.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

namespace {

constexpr WCHAR kMeetImageFormat[] =
    u"res='%s' restype='TKIMGRES' halign='center' valign='center' "
    u"highcontrast_coloradaptive='true'";
constexpr int kMeetOptionPaddingWithoutPhone = 15;
constexpr int kInputAreaPaddingWithoutTools = 8;
constexpr int kSessionSyncFlag = 1;

bool IsRunningMeetingState(int state) { return state == 1 || state == 2; }

bool SameJid(const Vrel::CStringW& a, const Vrel::CStringW& b) {
  return !a.IsEmpty() && a.CompareNoCase(b) == 0;
}

void ShowControl(DuiLib::CControlUI* control, bool show) {
  if (control) control->SetVisible(show);
}

bool IsShown(const DuiLib::CControlUI* control) { return control->IsNativeVisible(); }

}  // namespace

CChatMsgController* CChatMsgPanel::GetMsgController() const {
  return dynamic_cast<CChatMsgController*>(GetController());
}

bool CChatMsgPanel::IsNewChatMode() const {
  CChatMsgController* controller = GetMsgController();
  return controller && controller->IsNewChatMode();
}

void CChatMsgPanel::SetSession(const Vrel::CStringW& id) {
  if (id.IsEmpty()) return;
  m_strSessionId = id;
  if (m_pInputHandler) m_pInputHandler->SetSessionId(id);
  RemoveNewChatHeader();
  UpdateSessionControls();
  if (ISessionService* service = GetSessionService()) {
    if (service->IsGroup(id)) m_nSessionKind = 1;
    else if (service->IsBuddy(id)) m_nSessionKind = 0;
  }
  if (m_pAddMsgHandler) m_pAddMsgHandler->SetOneToOne(m_nSessionKind == 0);
  m_listHelper.Attach(id, m_pMsgList, g_pMsgMenu);
  m_listHelper.SetListKind(kListHelperModeChat);
  m_listHelper.SetLinkActionSink(this);
  m_listHelper.SetDrawMenuSink(this);
  m_listHelper.SetItemBuilder(m_pAddMsgHandler.get());
  m_inputBoxHelper.SetSessionId(id);
  UpdateInputHandlerOptions(true);
  // The chat exists now: what the new-chat page held back goes out to it.
  SendPendingCompose();
}

// The recipient hint is the recipient picker's: its handler keeps whether people outside the
// organisation may be invited and its box shows the matching hint. The recipient box of this
// layout is a plain container with no picker behind it yet, so there is nothing to set.
void CChatMsgPanel::UpdateNewChatHint() {}

void CChatMsgPanel::UpdateMeetButtonIcon() {
  auto* button = dynamic_cast<DuiLib::CButtonUI*>(m_pBtnMeet);
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  if (!button || !GetPTAppAPI() || !options) return;
  if (options->IsStartWithVideo())
    SetButtonForeImages(button, u"video_on_normal.svg", u"NPT_CHAT_VIDEO.svg",
                        u"video_on_press.svg", u"video_on_disabled.svg", kMeetImageFormat);
  else
    SetButtonForeImages(button, u"video_off_normal.svg", u"NPT_CHAT_VIDEO_OFF.svg",
                        u"NPT_CHAT_VIDEO_OFF_SEL.SVG", u"video_off_disabled.svg", kMeetImageFormat);
  // No meeting: the button starts one. While one runs (state 1, as a start leaves it, or 2)
  // it joins, unless in state 2 the user is in a meeting that a chat may not join again. A
  // value-only update leaves it.
  if (m_nMeetButtonState == 0 || m_nMeetButtonState == 1) m_bMeetStateAllows = true;
  else if (m_nMeetButtonState == 2) m_bMeetStateAllows = !IsInMeetingOfType16();
  // A meeting with a group asks the user first, in a window the client does not have yet:
  // until then a group's meet controls stay disabled.
  ISessionService* service = GetSessionService();
  const bool group = !service || service->IsGroup(m_strSessionId);
  button->SetEnabled(m_bMeetStateAllows && !group);
  RefreshMeetIcons();
  UpdateMeetButtonAccName(m_nMeetButtonState);
  UpdateMeetTooltip();
}

void CChatMsgPanel::UpdateMeetButtonAccName(int state) {
  if (!m_pBtnMeet) return;
  if (DuiLib::CAccProxyObject* acc = m_pBtnMeet->GetAccProxyObject())
    acc->SetDisplayName(module_res::Text(IsRunningMeetingState(state)
                                             ? chat_res::kStringAccJoinMeeting
                                             : chat_res::kStringAccStartMeeting));
  m_pBtnMeet->SetText(u"");
}

void CChatMsgPanel::UpdateMeetTooltip() {
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  if (!m_pBtnMeet || !options) return;
  if (!m_pBtnMeet->IsEnabled()) {
    m_pBtnMeet->SetToolTip(u"");
    return;
  }
  UINT tip = chat_res::kStringJoinMeetingTip;
  if (!IsRunningMeetingState(m_nMeetButtonState))
    tip = options->IsStartWithVideo() ? chat_res::kStringStartMeetingsWithVideo
                                      : chat_res::kStringStartWithoutVideo;
  m_pBtnMeet->SetToolTip(module_res::Text(tip));
}

void CChatMsgPanel::ShowMeetButtons(bool show) {
  if (!m_pBtnMeet || !m_pBtnMeetOption) return;
  m_pBtnMeet->SetVisible(show);
  m_pBtnMeetOption->SetVisible(show);
  UpdateHeaderSeparators();
}

void CChatMsgPanel::ShowPhoneButton(bool show) {
  ShowControl(m_pBtnPhone, show);
  if (m_pBtnMeetOption)
    m_pBtnMeetOption->SetPadding(RECT{0, 0, show ? 0 : kMeetOptionPaddingWithoutPhone, 0});
  UpdateHeaderSeparators();
}

void CChatMsgPanel::ShowStarButton(bool show) {
  ShowControl(m_pChkStar, show);
  UpdateHeaderSeparators();
}

void CChatMsgPanel::UpdateExternalIndicator(bool external) {
  if (!m_pExternalIcon) return;
  m_pExternalIcon->SetVisible(external);
  m_pExternalIcon->SetText(module_res::Text(chat_res::kStringExternalIndicator));
  auto* service = dynamic_cast<CChatSessionService*>(GetSessionService());
  if (!service) return;
  UINT text = 0;
  if (service->IsBuddyDeactivated(m_strSessionId)) text = chat_res::kStringSenderDeactivated;
  else if (service->IsBuddyDisabled(m_strSessionId)) text = chat_res::kStringSenderDisabled;
  else if (service->IsBuddyCrossAccount(m_strSessionId))
    text = chat_res::kStringCrossAccountIndicator;
  if (!text) return;
  m_pExternalIcon->SetVisible(true);
  m_pExternalIcon->SetText(module_res::Text(text));
}

void CChatMsgPanel::HideComposeTools() {
  for (DuiLib::CControlUI* control :
       {m_pBtnScreenShot, m_pBtnScreenShotOption, m_pBtnUpload, m_pBtnRecordVoice,
        m_pBtnCodeSnippet, m_pBtnSendEmoji, static_cast<DuiLib::CControlUI*>(m_pActionBar)})
    ShowControl(control, false);
  if (m_pInputArea) {
    constexpr int p = kInputAreaPaddingWithoutTools;
    m_pInputArea->SetPadding(RECT{p, p, p, p});
  }
}

void CChatMsgPanel::RequestSessionSyncOnce(const Vrel::CStringW& sessionId) {
  if (sessionId.IsEmpty() || m_setSyncedSessions.count(sessionId)) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return;
  messenger->RequestSessionSync(ns_kavo_messager::IdList{sessionId.GetString()}, kSessionSyncFlag);
  m_setSyncedSessions.insert(sessionId);
}

void CChatMsgPanel::RefreshGroupSession() {
  if (m_nSessionKind != 1 || m_strSessionId.IsEmpty()) return;
  IPTUIChatManager* chat = GetPTUIChatManager();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!chat || !messenger) return;
  if (!chat->IsCurrentSession(m_strSessionId) && !chat->IsSessionDockedOut(m_strSessionId)) return;
  messenger->RefreshGroupMembers(m_strSessionId);
  messenger->RefreshGroupSession(m_strSessionId);
}

void CChatMsgPanel::ShowInputState(bool show) {
  if (!m_pLbInputState || !m_pLbInputState2) return;
  m_pLbInputState->SetVisible(show);
  m_pLbInputState2->SetVisible(show);
}

void CChatMsgPanel::SetInputState(const Vrel::CStringW& text) {
  if (!m_pLbInputState || !m_pLbInputState2) return;
  m_pLbInputState->SetText(text);
  m_pLbInputState2->SetText(module_res::Formatted(chat_res::kStringInputStateSecond, u""));
}

void CChatMsgPanel::UpdateSessionControls() {
  CChatDataManager* data = GetChatDataManager();
  auto* service = dynamic_cast<CChatSessionService*>(GetSessionService());
  if (!m_pBtnScreenShot || !m_pBtnScreenShotOption || !m_pBtnUpload || !m_pBtnRecordVoice ||
      !m_pBtnCodeSnippet || !m_pBtnSendEmoji || !data || !service)
    return;
  const Vrel::CStringW& id = m_strSessionId;
  if (service->IsBotSession(id)) {
    HideComposeTools();
    ShowMeetButtons(false);
    ShowStarButton(true);
    return;
  }

  const Vrel::CStringW myJid = service->GetMyJid();
  bool offered = !id.IsEmpty() && !SameJid(id, myJid);
  if (offered && service->IsBuddy(id)) {
    ns_kavo_messager::IKavoMessenger* messenger = service->GetMessenger();
    offered = !(messenger && messenger->IsBuddyBarred(id)) && service->IsBuddyChatEnabled(id);
  }
  offered = offered && !service->IsBuddyDeactivated(id) && !service->IsBuddyDisabled(id) &&
            !IsPostingRestricted() && service->IsActionPermitted(id, myJid);
  if (offered) {
    ShowMeetButtons(true);
    IYLPTAppAPI* app = GetPTAppAPI();
    IYLPTAppMeetingAPI* meeting = app ? app->GetMeetingAPI() : nullptr;
    const int state = meeting ? meeting->GetMeetingState() : 0;
    SetMeetingState(IsRunningMeetingState(state) ? state : 0, 0);
  } else {
    ShowMeetButtons(false);
  }

  ShowStarButton(!IsSelfSession() && !service->IsBuddyDisabled(id));
  const bool screenshots = data->IsScreenshotEnabled();
  m_pBtnScreenShot->SetVisible(screenshots);
  m_pBtnScreenShotOption->SetVisible(screenshots);
  m_pBtnUpload->SetVisible(!data->IsFileTransferDisabled());
  m_pBtnCodeSnippet->SetVisible(data->IsCodeSnippetPolicyOn() && data->IsCodeSnippetEnabled());
  if (service->IsToolbarlessBuddy(id)) HideComposeTools();
  m_pBtnRecordVoice->SetVisible(data->IsVoiceMessagePolicyOn() && data->IsVoiceMessageEnabled());
  // A tool is enabled once its click has work to do: the voice recording, the upload menu,
  // the capture options and the emoji picker have; the screen capture comes with its own
  // handling. Until then it shows as the layout has it, disabled.
  m_pBtnUpload->SetEnabled(true);
  // A snippet of the new-chat page would wait for that page's send, which takes none yet.
  m_pBtnCodeSnippet->SetEnabled(!IsNewChatMode());
  m_pBtnScreenShotOption->SetEnabled(true);
  m_pBtnSendEmoji->SetEnabled(true);
}

bool CChatMsgPanel::SetMeetingState(int state, int64_t value) {
  if (!GetSessionService()) return false;
  if (value == m_nMeetingValue && state == -1 && m_nMeetButtonState != 0) return false;
  m_nMeetingValue = value;
  m_nMeetButtonState = state;
  UpdateMeetButtonIcon();
  UpdateMeetOptionButton(state);
  return true;
}

void CChatMsgPanel::UpdateMeetOptionButton(int state) {
  if (!m_pBtnMeet || !m_pBtnMeetOption || !m_pBtnMeet->IsNativeVisible()) return;
  m_pBtnMeetOption->SetVisible(!IsRunningMeetingState(state));
}

void CChatMsgPanel::UpdateHeaderSeparators() {
  if (!m_pStarSeparator || !m_pMembersSeparator || !m_pMeetOptionSeparator || !m_pChkStar ||
      !m_pBtnGroupMembers || !m_pBtnPhone || !m_pBtnMeet || !m_pBtnMeetOption)
    return;
  const bool phone = IsShown(m_pBtnPhone);
  const bool meet = IsShown(m_pBtnMeet);
  const bool members = IsShown(m_pBtnGroupMembers);
  m_pStarSeparator->SetVisible(IsShown(m_pChkStar) && (members || phone || meet));
  m_pMembersSeparator->SetVisible(members && (phone || meet));
  m_pMeetOptionSeparator->SetVisible(IsShown(m_pBtnMeetOption) && phone);
}

void CChatMsgPanel::UpdateHeaderAccName(const Vrel::CStringW& text) {
  if (!m_pOptionsBar) return;
  if (DuiLib::CAccProxyObject* acc = m_pOptionsBar->GetAccProxyObject())
    acc->SetDisplayName(text + u" " + module_res::Text(chat_res::kStringAccHeaderBar));
}

void CChatMsgPanel::UpdateInputPrompt() {
  if (!m_pInput) return;
  if (m_pAddToChatBox) {
    m_pInput->SetPromptText(module_res::Text(chat_res::kStringPromptNewChat) + u"...");
    return;
  }
  if (IsPostingRestricted()) {
    m_pInput->SetPromptText(module_res::Text(chat_res::kStringPromptRestricted));
    return;
  }
  ISessionService* service = GetSessionService();
  if (!service) return;
  if (SameJid(m_strSessionId, service->GetMyJid())) {
    m_pInput->SetPromptText(module_res::Text(chat_res::kStringPromptSelf));
    return;
  }
  Vrel::CStringW name;
  service->GetSessionDisplayName(m_strSessionId, name, 0);
  m_pInput->SetPromptText(module_res::Formatted(chat_res::kStringPromptSession, name.GetString()));
}

void CChatMsgPanel::RemoveNewChatHeader() {
  auto* whole = dynamic_cast<DuiLib::CContainerUI*>(FindSubControl(u"chat_msg_panel_whole"));
  if (!whole || !m_pNewChatUI) return;
  // The header's controls go with it: their delegates must not be removed again later.
  DropDelegatesInside(m_pNewChatUI);
  whole->Remove(m_pNewChatUI);
  m_pNewChatUI = nullptr;
  m_pLbNewChatTo = nullptr;
  m_pAddToChatBox = nullptr;
  m_pCancelAddToChat = nullptr;
  m_pNewChatLine = nullptr;
  UpdateInputPrompt();
}
