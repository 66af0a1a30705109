#include "chat/list/ChatSystemNotificationItem.h"

#include <algorithm>

#include "chat/ResourceIds.h"
#include "chat/list/ChatSystemNotificationEventHandler.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ChatTimeHelpers.h"
#include "controls/DebugLine.h"
#include "controls/UIHelpers.h"
#include "duilib/UIlib.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerSystemNotice.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/AccHelper.h"
#include "skarn/NewAvatarUI.h"
#include "vadorar/Time.h"

namespace {

// A requester whose account is gone shows a grey disc without picture.
constexpr DWORD kNoticeAvatarBkGone = 0xB3909096;

template <class T>
T* NoticeRowControl(DuiLib::CContainerUI* root, const WCHAR* name, const WCHAR* face) {
  DuiLib::CControlUI* control = root->FindSubControl(name);
  return control ? static_cast<T*>(control->GetInterface(face)) : nullptr;
}

Vrel::CStringW NoticeText(const WCHAR* text) { return Vrel::CStringW(text ? text : u""); }

int NoticeVisibleHeight(DuiLib::CControlUI* control) {
  if (!control || !control->IsVisible()) return 0;
  const RECT padding = control->GetPadding();
  return control->GetFixedHeight() + padding.top + padding.bottom;
}

int NoticeButtonWidth(DuiLib::CControlUI* button) {
  return button ? std::max(button->GetMinWidth(), button->GetFixedWidth()) : 0;
}

}  // namespace

CChatSystemNotificationItem::CChatSystemNotificationItem(
    DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback,
    CChatSystemNotificationEventHandler* handler)
    : m_pHandler(handler) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutSystemNotificationItem), u"XML",
                      callback, manager, this))
    WriteDebugLine(u"CChatSystemNotificationItem", u"the row's layout is missing");
}

CChatSystemNotificationItem::~CChatSystemNotificationItem() { SubscribeButtons(false); }

LPCTSTR CChatSystemNotificationItem::GetClass() const { return u"ChatSystemNotificationItem"; }

LPVOID CChatSystemNotificationItem::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CDuiString(name) == u"ChatSystemNotificationItem") return this;
  return DuiLib::CListContainerElementUI::GetInterface(name);
}

void CChatSystemNotificationItem::DoInit() {
  DuiLib::CListContainerElementUI::DoInit();
  BindControls();
  if (m_pAccept) m_pAccept->SetText(module_res::Text(chat_res::kStringNoticeAccept));
  if (m_pDecline) m_pDecline->SetText(module_res::Text(chat_res::kStringNoticeDecline));
  if (m_pOpenChat) m_pOpenChat->SetText(module_res::Text(chat_res::kStringNoticeOpenChat));
  if (m_pExternalMark)
    m_pExternalMark->SetText(module_res::Text(chat_res::kStringExternalIndicator));
  if (m_pDelete) {
    Skarn::CAccHelper::SetAccDisplayName(
        m_pDelete, module_res::Text(chat_res::kStringNoticeDeleteName).GetString());
    m_pDelete->SetToolTip(module_res::Text(chat_res::kStringNoticeDeleteTip));
  }
  SubscribeButtons(true);
  // The row draws its focus frame when the keyboard brings it the focus.
  SetTabStop(true);
  SetFocusBorderColor(0xFF0E72ED);
}

void CChatSystemNotificationItem::BindControls() {
  m_pAvatar = NoticeRowControl<Skarn::CNewAvatarUI>(this, u"user_avatar", u"NewAvatar");
  m_pUserName = NoticeRowControl<DuiLib::CLabelUI>(this, u"lb_user_name", u"Label");
  m_pExternalMark = NoticeRowControl<DuiLib::CLabelUI>(this, u"icon_external", u"Label");
  m_pEmail = NoticeRowControl<DuiLib::CLabelUI>(this, u"lb_email", u"Label");
  m_pTime = NoticeRowControl<DuiLib::CLabelUI>(this, u"lb_time", u"Label");
  m_pRequestInfo = NoticeRowControl<DuiLib::CLabelUI>(this, u"lb_request_info", u"Label");
  m_pRequestStatus =
      NoticeRowControl<DuiLib::CLabelUI>(this, u"lb_request_info_status", u"Label");
  m_pAccept = NoticeRowControl<DuiLib::CButtonUI>(this, u"btn_acceptrequest", u"Button");
  m_pDecline = NoticeRowControl<DuiLib::CButtonUI>(this, u"btn_declinerequest", u"Button");
  m_pOpenChat = NoticeRowControl<DuiLib::CButtonUI>(this, u"btn_openchat", u"Button");
  m_pDelete = NoticeRowControl<DuiLib::CButtonUI>(this, u"btn_delete_request", u"Button");
  m_pActionRow = FindSubControl(u"hor_request_action");
  m_pRequestBlock = FindSubControl(u"ver_request");
  m_pHeader = FindSubControl(u"hor_request_header");
  if (!m_pUserName || !m_pRequestInfo || !m_pAccept || !m_pDecline || !m_pOpenChat)
    WriteDebugLine(u"CChatSystemNotificationItem", u"Attach UI fails. Check XML please!!!");
  // Names and e-mail texts come from other people: the plain labels show them as written.
  // The state sentence is markup; what it takes from outside is escaped when it is set.
  if (m_pRequestInfo) m_pRequestInfo->SetShowHtml(true);
}

void CChatSystemNotificationItem::SubscribeButtons(bool subscribe) {
  const auto notify = DuiLib::MakeDelegate(this, &CChatSystemNotificationItem::OnButtonNotify);
  for (DuiLib::CButtonUI* button : {m_pAccept, m_pDecline, m_pOpenChat, m_pDelete}) {
    if (!button) continue;
    if (subscribe) button->OnNotify += notify;
    else button->OnNotify -= notify;
  }
}

bool CChatSystemNotificationItem::OnButtonNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType != DUI_MSGTYPE_CLICK || !m_pHandler) return true;
  if (msg->pSender == m_pAccept) m_pHandler->RespondToContactRequest(m_requesterId, 1);
  else if (msg->pSender == m_pDecline) m_pHandler->RespondToContactRequest(m_requesterId, 0);
  else if (msg->pSender == m_pDelete) m_pHandler->DeleteContactRequest(GetIndex());
  else if (msg->pSender == m_pOpenChat) m_pHandler->OpenChatWithRequester(m_requesterId);
  return true;
}

void CChatSystemNotificationItem::DoEvent(DuiLib::TEventUI& event) {
  DuiLib::CListContainerElementUI::DoEvent(event);
  switch (event.Type) {
    case DuiLib::UIEVENT_MOUSEENTER:
      if (IsEnabled()) ShowDeleteButton(true);
      break;
    case DuiLib::UIEVENT_MOUSELEAVE:
      if (IsEnabled()) ShowDeleteButton(false);
      break;
    case DuiLib::UIEVENT_SETFOCUS:
    case DuiLib::UIEVENT_KILLFOCUS:
      m_focused = event.Type == DuiLib::UIEVENT_SETFOCUS;
      Invalidate();
      break;
    default: break;
  }
}

bool CChatSystemNotificationItem::Select(bool select) {
  const bool result = DuiLib::CListContainerElementUI::Select(select);
  ShowDeleteButton(IsSelected());
  if (m_pAvatar && m_pAvatar->GetShowTipInfoType() == 1) m_pAvatar->SetTabStop(IsSelected());
  return result;
}

void CChatSystemNotificationItem::ShowDeleteButton(bool shown) {
  if (m_pDelete) m_pDelete->SetVisible(shown);
}

DuiLib::CDuiString CChatSystemNotificationItem::GetAccText() const {
  Vrel::CStringW text = m_pUserName ? Vrel::CStringW(m_pUserName->GetText()) : Vrel::CStringW();
  if (m_pExternalMark && m_pExternalMark->IsVisible()) {
    CChatSessionService* service = GetChatSessionService();
    UINT mark = chat_res::kStringAccExternal;
    if (!service || service->IsBuddyDeactivated(m_requesterId)) mark = chat_res::kStringAccDeactivated;
    else if (service->IsBuddyDisabled(m_requesterId)) mark = chat_res::kStringAccDisabled;
    text += u"\r\n";
    text += module_res::Text(mark);
  }
  text += u"\r\n";
  if (m_pEmail) text += m_pEmail->GetText().GetData();
  text += u"\r\n";
  if (m_pTime) text += m_pTime->GetText().GetData();
  text += u"\r\n";
  text += m_requestInfoPlain;
  if (m_pRequestStatus && m_pRequestStatus->IsVisible()) text += m_pRequestStatus->GetText().GetData();
  return DuiLib::CDuiString(text.GetString());
}

// ---- filling ----

CChatSystemNotificationItem::RequestContent CChatSystemNotificationItem::ReadRequestContent(
    int direction, int state, int type, ns_kavo_messager::IMessengerBuddy* buddy,
    ns_kavo_messager::IMessengerSystemNotice* notice) {
  RequestContent content;
  const bool hasEmail = notice && notice->GetEmailText() && *notice->GetEmailText();
  if (direction == 0 && state == 0) {
    if (type == 1) {
      const Vrel::CStringW name = NoticeText(buddy ? buddy->GetScreenName() : nullptr);
      content.info = module_res::Formatted(chat_res::kStringNoticeChatRequest, name);
      content.markup = module_res::Formatted(chat_res::kStringNoticeChatRequest,
                                             module_res::MarkupEscaped(name));
    } else {
      content.info = module_res::Text(chat_res::kStringNoticeContactRequest);
    }
    content.answers = true;
  } else if (direction == 0 && state == 1) {
    content.info = module_res::Text(chat_res::kStringChatListRequestReceivedAccepted);
    content.openChat = true;
  } else if (direction == 0 && state == 2) {
    content.info = module_res::Text(chat_res::kStringChatListRequestReceivedDeclined);
  } else if (direction == 1 && state == 0) {
    content.info = module_res::Text(type == 1 ? chat_res::kStringNoticeChatRequestSent
                                              : chat_res::kStringChatListRequestSent);
    content.emailName = hasEmail;
  } else if (direction == 1 && state == 1) {
    content.info = module_res::Text(chat_res::kStringChatListRequestSentAccepted);
    content.openChat = true;
  } else if (direction == 1 && state == 2) {
    content.info = module_res::Text(chat_res::kStringChatListRequestSentDeclined);
    content.emailName = hasEmail;
  }
  if (content.markup.IsEmpty()) content.markup = module_res::MarkupEscaped(content.info);
  return content;
}

void CChatSystemNotificationItem::Fill(ns_kavo_messager::IMessengerBuddy* buddy,
                                       ns_kavo_messager::IMessengerSystemNotice* notice) {
  if (!notice) return;
  m_requesterId = buddy ? NoticeText(buddy->GetJid()) : NoticeText(notice->GetRequesterId());
  Vrel::CStringW email = NoticeText(notice->GetEmailText());
  if (email.IsEmpty() && buddy) email = NoticeText(buddy->GetSecondName());
  if (m_pEmail) m_pEmail->SetText(email);
  m_noticeId = NoticeText(notice->GetId());
  Vrel::CStringW time;
  FormatMessageTimestamp(Vrel::Time::ToTimeT(notice->GetTime()), time);
  if (m_pTime) m_pTime->SetText(time);

  const int direction = notice->GetDirection();
  const int type = notice->GetRequestType();
  const RequestContent content =
      ReadRequestContent(direction, notice->GetState(), type, buddy, notice);
  if (m_pAccept)
    m_pAccept->SetText(module_res::Text(direction == 0 && type == 1
                                            ? chat_res::kStringNoticeAcceptChat
                                            : chat_res::kStringNoticeAccept));
  m_requestInfoPlain = content.info;
  if (m_pRequestInfo) m_pRequestInfo->SetText(content.markup);
  m_actionRowShown = content.answers || content.openChat;
  m_acceptShown = m_declineShown = content.answers;
  m_openChatShown = content.openChat;
  if (m_pActionRow) m_pActionRow->SetVisible(m_actionRowShown);
  if (m_pAccept) m_pAccept->SetVisible(m_acceptShown);
  if (m_pDecline) m_pDecline->SetVisible(m_declineShown);
  if (m_pOpenChat) m_pOpenChat->SetVisible(m_openChatShown);

  CChatSessionService* service = GetChatSessionService();
  if (!GetKavoMessenger() || !service) {
    UpdateLayout();
    return;
  }
  const Vrel::CStringW noticeEmail = NoticeText(notice->GetEmailText());
  if (!buddy) {
    m_openChatEnabled = false;
    if (m_pAvatar) m_pAvatar->SetShowTipInfoType(0);
    SetAvatar(NoticeText(notice->GetSecondRequesterId()), Vrel::CStringW(), noticeEmail);
    if (m_pUserName) m_pUserName->SetText(noticeEmail);
    ShowExternalMark(true);
    ShowStatusLine(false);
  } else {
    const int contact = buddy->GetContactFlag();
    m_openChatEnabled = contact != 0;
    if (m_pAvatar) m_pAvatar->SetShowTipInfoType(contact != 0 ? 1 : 0);
    const Vrel::CStringW screenName = NoticeText(buddy->GetScreenName());
    SetAvatar(NoticeText(buddy->GetJid()),
              contact != 0 ? NoticeText(buddy->GetLocalPicturePath()) : Vrel::CStringW(),
              screenName);
    Vrel::CStringW name = screenName;
    if (contact == 0 && content.emailName) {
      name = NoticeText(buddy->GetSecondName());
      if (name.IsEmpty()) name = screenName;
    }
    if (m_pUserName) m_pUserName->SetText(name);
    const bool external = service->IsBuddyExternal(buddy->GetJid());
    ShowExternalMark(external);
    ShowStatusLine(m_openChatShown && external && contact != 0);
  }
  if (m_pOpenChat) m_pOpenChat->SetEnabled(m_openChatEnabled);
  UpdateLayout();
}

void CChatSystemNotificationItem::ShowExternalMark(bool shown) {
  if (!m_pExternalMark) return;
  m_pExternalMark->SetVisible(shown);
  m_pExternalMark->SetText(module_res::Text(chat_res::kStringExternalIndicator));
  CChatSessionService* service = GetChatSessionService();
  if (!service) return;
  if (service->IsBuddyDeactivated(m_requesterId)) {
    m_pExternalMark->SetVisible(true);
    m_pExternalMark->SetText(module_res::Text(chat_res::kStringSenderDeactivated));
  } else if (service->IsBuddyDisabled(m_requesterId)) {
    m_pExternalMark->SetVisible(true);
    m_pExternalMark->SetText(module_res::Text(chat_res::kStringSenderDisabled));
  }
}

void CChatSystemNotificationItem::SetAvatar(const Vrel::CStringW& sessionId,
                                            const Vrel::CStringW& path,
                                            const Vrel::CStringW& name) {
  if (!m_pAvatar) return;
  CChatSessionService* service = GetChatSessionService();
  const bool normal = service && !service->IsBuddyDeactivated(m_requesterId) &&
                      !service->IsBuddyDisabled(m_requesterId);
  m_pAvatar->SetSesssionID(sessionId);
  m_pAvatar->SetAvatarBkColor(normal ? Skarn::GetAvatarBkColor(m_requesterId)
                                     : kNoticeAvatarBkGone);
  m_pAvatar->SetAvatarImage(normal ? path.GetString() : u"");
  m_pAvatar->SetUserName(name);
  m_pAvatar->SetAccDisplayName(name);
  m_pAvatar->SetCustomizeAccRole(u"pushbutton");
}

// A reused row shows no status line of the request it showed before.
void CChatSystemNotificationItem::ShowStatusLine(bool shown) {
  if (!m_pRequestStatus) return;
  CChatSessionService* service = GetChatSessionService();
  if (m_requesterId.IsEmpty() || !service) {
    m_pRequestStatus->SetVisible(false);
    return;
  }
  m_pRequestStatus->SetText(module_res::Text(service->GetRequestStatusMode() != 0
                                                 ? chat_res::kStringNoticeStatusOther
                                                 : chat_res::kStringNoticeStatusPlain));
  m_pRequestStatus->SetVisible(shown);
}

// The request block is as wide as its sentence or its buttons and as high as its visible
// lines; the row is as high as its header and block.
void CChatSystemNotificationItem::UpdateLayout() {
  if (!m_pHeader || !m_pRequestBlock || !m_pRequestInfo || !m_pRequestStatus || !m_pActionRow ||
      !m_pOpenChat || !m_pAccept || !m_pDecline)
    return;
  const int infoWidth = CalcLabelTextSize(m_pRequestInfo, m_requestInfoPlain.GetString(), false);
  auto* actions = static_cast<DuiLib::CContainerUI*>(m_pActionRow->GetInterface(u"Container"));
  const int gap = actions ? actions->GetChildPadding() : 0;
  int actionsWidth = 0;
  int shownButtons = 0;
  for (DuiLib::CButtonUI* button : {m_pAccept, m_pDecline, m_pOpenChat}) {
    if (!button->IsVisible()) continue;
    const int width = NoticeButtonWidth(button);
    button->SetFixedWidth(width);
    actionsWidth += width;
    ++shownButtons;
  }
  if (shownButtons > 1) actionsWidth += gap * (shownButtons - 1);
  const int blockWidth = std::max(infoWidth, m_actionRowShown ? actionsWidth : 0);
  m_pRequestBlock->SetFixedWidth(blockWidth);
  m_pHeader->SetFixedWidth(std::max(blockWidth, m_pHeader->GetFixedWidth()));

  auto* block = static_cast<DuiLib::CContainerUI*>(m_pRequestBlock->GetInterface(u"Container"));
  const int blockGap = block ? block->GetChildPadding() : 0;
  int blockHeight = 0;
  int lines = 0;
  for (DuiLib::CControlUI* part : {static_cast<DuiLib::CControlUI*>(m_pRequestInfo),
                                   static_cast<DuiLib::CControlUI*>(m_pRequestStatus),
                                   m_pActionRow}) {
    const int height = NoticeVisibleHeight(part);
    if (height == 0) continue;
    blockHeight += height;
    ++lines;
  }
  if (lines > 1) blockHeight += blockGap * (lines - 1);
  m_pRequestBlock->SetFixedHeight(blockHeight);

  DuiLib::CControlUI* root = GetCount() > 0 ? GetItemAt(0) : nullptr;
  auto* rootBox = root ? static_cast<DuiLib::CContainerUI*>(root->GetInterface(u"Container"))
                       : nullptr;
  const RECT inset = rootBox ? rootBox->GetInset() : RECT{0, 0, 0, 0};
  DuiLib::CControlUI* content = m_pHeader->GetParent();
  auto* contentBox =
      content ? static_cast<DuiLib::CContainerUI*>(content->GetInterface(u"Container")) : nullptr;
  const int contentGap = contentBox ? contentBox->GetChildPadding() : 0;
  const int contentHeight = NoticeVisibleHeight(m_pHeader) + contentGap + blockHeight;
  const int avatarHeight = NoticeVisibleHeight(m_pAvatar);
  SetFixedHeight(std::max(contentHeight, avatarHeight) + inset.top + inset.bottom);
}
