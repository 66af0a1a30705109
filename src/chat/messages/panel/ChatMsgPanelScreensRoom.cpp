// The chat of a room system, which offers no compose box: an empty screen with a meet
// button until the first message, then a meet panel in the compose area's place. Also the
// greeting screen's button, which sends a new one-to-one chat's first message, and the size
// handlers of the two empty screens.

#include "chat/messages/panel/ChatMsgPanel.h"

#include "chat/ResourceIds.h"
#include "chat/messages/panel/OneChatGreeting.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ISessionService.h"
#include "contacts/BuddyButtonStates.h"
#include "controls/ListUIEx.h"
#include "controls/UIHelpers.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/RichEditUI.h"
#include "meetings/MeetingOptionDataModel.h"
#include "meetings/MeetingTypeTests.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

namespace {

constexpr WCHAR kRoomButtonImageFormat[] =
    u"res='%s' restype='TKIMGRES' dest='15,6,27,18' highcontrast_coloradaptive='true'";
// The tint of the room buttons' pictures in every state but disabled.
constexpr WCHAR kRoomButtonImageTint[] = u"|:#FFF5F5F5";

// What a room button says and whether the meeting state lets it start or join a meeting.
struct RoomMeetTexts {
  UINT button;
  UINT description;
  bool allowed;
};

// 0 the button starts a meeting, 1 it may not, 2 it joins the running meeting unless the user
// is in a meeting a chat may not join again; any other state is refused.
RoomMeetTexts RoomMeetTextsForState(int state) {
  switch (state) {
    case 0: return {chat_res::kStringContactPageMeet, chat_res::kStringRoomMeetWith, true};
    case 1: return {chat_res::kStringContactPageMeet, chat_res::kStringRoomMeetWith, false};
    case 2:
      return {chat_res::kStringJoinMeetingTip, chat_res::kStringRoomJoinWith,
              !IsInMeetingOfType16()};
    default: return {chat_res::kStringContactPageMeet, chat_res::kStringRoomMeetWith, false};
  }
}

// The rich text of an empty screen is as tall as its content at the screen's width.
bool FitScreenText(DuiLib::CControlUI* screen, DuiLib::CRichEditUI* text) {
  if (!screen || !text) return true;
  const RECT pos = screen->GetPos();
  const int width = static_cast<int>(pos.right - pos.left);
  const int height = text->GetFitContentSize(width, true).cy;
  if (height != text->GetFixedHeight(true)) text->SetFixedHeight(height, true);
  return true;
}

}  // namespace

void CChatMsgPanel::SetRoomSystemMode(bool on) {
  if (!GetSessionService() || !m_pWholeInput || !m_pFakeInput || !m_pRoomPanel ||
      !m_pRoomMeetWith || !m_pRoomNewChatScreen)
    return;
  m_bRoomSystemMode = on;
  if (on) {
    m_pWholeInput->SetVisible(false);
    m_pFakeInput->SetVisible(false);
  } else {
    // The other reasons decide again what the compose area shows.
    ApplyInputAllowedMask();
    ApplyFakeInputMask();
  }
  const bool hasItems = m_pMsgList && m_pMsgList->GetCount() > 0;
  ShowRoomNewChatScreen(on && !hasItems);
  m_pRoomPanel->SetVisible(on && hasItems);
  RefreshMeetIcons();
}

void CChatMsgPanel::ShowRoomNewChatScreen(bool show) {
  if (!m_pRoomNewChatScreen || !m_pLbRoomNewChatScreen || !m_pBtnRoomNewChatScreen || !m_pRoomPanel)
    return;
  m_pRoomNewChatScreen->SetVisible(show);
  ISessionService* service = GetSessionService();
  if (!service || !service->IsToolbarlessBuddy(m_strSessionId.GetString())) return;
  const bool wasShown = m_pRoomPanel->IsVisible();
  m_pRoomPanel->SetVisible(!show);
  // The panel's own meet button takes the texts and state the empty screen's had: without
  // this the first message would leave it as the layout has it, disabled.
  if (!show && !wasShown) RefreshMeetIcons();
}

bool CChatMsgPanel::IsMeetVideoOn() const {
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  return options && options->IsStartWithVideo() != 0;
}

void CChatMsgPanel::RefreshMeetIcons() {
  ISessionService* service = GetSessionService();
  if (!service || !service->IsToolbarlessBuddy(m_strSessionId.GetString())) return;
  bool visible = false;
  bool enabled = false;
  if (GetBuddyMeetButtonState(m_strSessionId.GetString(), visible, enabled))
    UpdateRoomMeetControls(visible, enabled, IsMeetVideoOn());
}

void CChatMsgPanel::UpdateRoomMeetControls(bool visible, bool enabled, bool videoOn) {
  ISessionService* service = GetSessionService();
  if (!m_pLbRoomNewChatScreen || !m_pBtnRoomNewChatScreen || !m_pBtnRoomMeet || !m_pRoomMeetWith ||
      !m_pMsgList || !service || !service->IsToolbarlessBuddy(m_strSessionId.GetString()) ||
      !GetPTAppAPI())
    return;
  Vrel::CStringW name;
  service->GetSessionDisplayName(m_strSessionId.GetString(), name, 0);
  const RoomMeetTexts texts = RoomMeetTextsForState(m_nMeetButtonState);
  Vrel::CStringW description;
  description.Format(module_res::Text(texts.description).GetString(), name.GetString());

  const bool onPanel = m_pMsgList->GetCount() > 0;
  DuiLib::CControlUI* button = onPanel ? m_pBtnRoomMeet : m_pBtnRoomNewChatScreen;
  DuiLib::CControlUI* text = onPanel ? m_pRoomMeetWith : m_pLbRoomNewChatScreen;
  button->SetVisible(visible);
  button->SetEnabled(enabled && texts.allowed);
  button->SetText(module_res::Text(texts.button));
  if (DuiLib::CAccProxyObject* acc = button->GetAccProxyObject()) acc->SetDisplayName(description);
  text->SetText(description);

  auto* images = dynamic_cast<DuiLib::CButtonUI*>(button);
  if (!images) return;
  const Vrel::CStringW shown =
      Vrel::CStringW(videoOn ? chat_res::kImageRoomMeetVideo : chat_res::kImageRoomMeetNoVideo) +
      kRoomButtonImageTint;
  SetButtonForeImages(
      images, shown, shown, shown,
      videoOn ? chat_res::kImageRoomMeetVideoDisabled : chat_res::kImageRoomMeetNoVideoDisabled,
      kRoomButtonImageFormat);
}

void CChatMsgPanel::OnOneChatNewScreenClick() {
  const Vrel::CStringW greeting =
      MakeGreeting(module_res::Text(chat_res::kStringGreeting), IsEmojiCatalogueLoaded());
  ISessionService* service = GetSessionService();
  if (!service) return;
  const WCHAR* id = m_strSessionId.GetString();
  ChatMessageInfo record =
      MakeOutgoingTextRecord(*service, greeting, service->IsEncryptedSession(id));
  record.sentByPanel = 1;
  if (!service->CheckSendAllowedOrAlert(id)) return;
  if (service->IsBuddy(id) && service->IsBotSession(id)) {
    Vrel::CStringW command;
    service->GetBotCommand(command, id);
    if (!command.IsEmpty()) {
      Vrel::CStringW trimmed = greeting;
      trimmed.Trim();
      Vrel::CStringW answer;
      service->SendSlashCommand(id, command + u" " + trimmed, answer, m_strSessionId);
    }
  }
  if (!service->SendMessage(id, record.bodyText, record.messageId, record.linkedId, record.mentions,
                            record.styleRanges, record.styles, record.isEncrypted, 0, 0,
                            Vrel::CStringW()))
    return;
  AddMessageToList(record);
  RequestScrollToLatest(true);
  if (m_pInput) m_pInput->SetFocus();
}

bool CChatMsgPanel::OnOneChatNewScreenSize(void*) {
  return FitScreenText(m_pOneChatNewScreen, m_pLbOneChatNewScreen);
}

bool CChatMsgPanel::OnRoomNewChatScreenSize(void*) {
  return FitScreenText(m_pRoomNewChatScreen, m_pLbRoomNewChatScreen);
}
