#include "chat/list/ChatSystemNotificationItem.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "chat/ResourceIds.h"
#include "chat/list/ChatSystemNotificationEventHandler.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ChatTimeHelpers.h"
#include "controls/ControlBinding.h"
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
#include "win32/Utf.h"

namespace {

// A requester whose account is gone shows a grey disc without picture.
constexpr DWORD kNoticeAvatarBkGone = 0xB3909096;

Vrel::CStringW NoticeText(const WCHAR* text) { return Vrel::CStringW(text ? text : u""); }

bool NoticeRowHasText(const WCHAR* text) { return text && *text; }

// Rows are filled again on every reload, mostly with what they hold already: true when the
// field changed.
bool NoticeAssign(Vrel::CStringW& field, const WCHAR* text) {
  if (field == (text ? text : u"")) return false;
  field = text ? text : u"";
  return true;
}

// Appends a text and its end mark (null counts as empty, as everywhere in the fill).
void NoticeSourceText(std::u16string& source, const WCHAR* text) {
  if (text) source.append(pt::WideView(text));
  source.push_back(u'\0');
}

void NoticeSourceNumber(std::u16string& source, int64_t value) {
  const auto bits = static_cast<uint64_t>(value);
  for (int shift = 0; shift < 64; shift += 16)
    source.push_back(static_cast<char16_t>((bits >> shift) & 0xFFFF));
}

int NoticeVisibleHeight(DuiLib::CControlUI* control) {
  if (!control || !control->IsNativeVisible()) return 0;
  const RECT padding = control->GetPadding();
  return control->GetFixedHeight() + padding.top + padding.bottom;
}

// A size set again unchanged would still ask the list for a new layout.
void NoticeSetWidth(DuiLib::CControlUI* control, int width) {
  if (control->GetFixedWidth() != width) control->SetFixedWidth(width);
}

void NoticeSetHeight(DuiLib::CControlUI* control, int height) {
  if (control->GetFixedHeight() != height) control->SetFixedHeight(height);
}

// A button is as wide as its text with its padding, never narrower than its minimum.
int NoticeButtonWidth(DuiLib::CButtonUI* button) {
  if (!button) return 0;
  return std::max(button->GetMinWidth(),
                  CalcLabelTextSize(button, button->GetText().GetData(), false));
}

}  // namespace

CChatSystemNotificationItem::CChatSystemNotificationItem(
    DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback,
    CChatSystemNotificationEventHandler* handler)
    : m_pHandler(handler) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutSystemNotificationItem), u"XML", callback,
                      manager, this))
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
  SetTextOnce(m_pAccept, chat_res::kStringNoticeAccept, m_acceptTextId);
  if (m_pDecline) m_pDecline->SetText(module_res::Text(chat_res::kStringNoticeDecline));
  if (m_pOpenChat) m_pOpenChat->SetText(module_res::Text(chat_res::kStringNoticeOpenChat));
  SetTextOnce(m_pExternalMark, chat_res::kStringExternalIndicator, m_markTextId);
  if (m_pAvatar) m_pAvatar->SetCustomizeAccRole(u"pushbutton");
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
  // Controls bound now show nothing of an earlier fill.
  m_filledFrom.clear();
  m_pAvatar = FindNamedControl<Skarn::CNewAvatarUI>(this, u"user_avatar", u"NewAvatar");
  m_pUserName = BindControl<DuiLib::CLabelUI>(this, u"lb_user_name", u"Label");
  m_pExternalMark = FindNamedControl<DuiLib::CLabelUI>(this, u"icon_external", u"Label");
  m_pEmail = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_email", u"Label");
  m_pTime = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_time", u"Label");
  m_pRequestInfo = BindControl<DuiLib::CLabelUI>(this, u"lb_request_info", u"Label");
  m_pRequestStatus = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_request_info_status", u"Label");
  m_pAccept = BindControl<DuiLib::CButtonUI>(this, u"btn_acceptrequest", u"Button");
  m_pDecline = BindControl<DuiLib::CButtonUI>(this, u"btn_declinerequest", u"Button");
  m_pOpenChat = BindControl<DuiLib::CButtonUI>(this, u"btn_openchat", u"Button");
  m_pDelete = FindNamedControl<DuiLib::CButtonUI>(this, u"btn_delete_request", u"Button");
  m_pActionRow = FindSubControl(u"hor_request_action");
  m_pRequestBlock = FindSubControl(u"ver_request");
  m_pHeader = FindSubControl(u"hor_request_header");
  m_pActionBox = ControlOfKind<DuiLib::CContainerUI>(m_pActionRow, u"Container");
  m_pBlockBox = ControlOfKind<DuiLib::CContainerUI>(m_pRequestBlock, u"Container");
  m_pContentBox = ControlOfKind<DuiLib::CContainerUI>(m_pHeader ? m_pHeader->GetParent() : nullptr,
                                                      u"Container");
  m_pRootBox =
      ControlOfKind<DuiLib::CContainerUI>(GetCount() > 0 ? GetItemAt(0) : nullptr, u"Container");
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
  if (m_pExternalMark && m_pExternalMark->IsNativeVisible()) {
    CChatSessionService* service = GetChatSessionService();
    UINT mark = chat_res::kStringAccExternal;
    if (!service || service->IsBuddyDeactivated(m_requesterId))
      mark = chat_res::kStringAccDeactivated;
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
  if (m_pRequestStatus && m_pRequestStatus->IsNativeVisible())
    text += m_pRequestStatus->GetText().GetData();
  return DuiLib::CDuiString(text.GetString());
}

// ---- filling ----

CChatSystemNotificationItem::RequestContent CChatSystemNotificationItem::ReadRequestContent(
    int direction, int state, int type, ns_kavo_messager::IMessengerSystemNotice* notice) {
  RequestContent content;
  const bool hasEmail = notice && notice->GetEmailText() && *notice->GetEmailText();
  if (direction == 0 && state == 0) {
    content.infoId =
        type == 1 ? chat_res::kStringNoticeChatRequest : chat_res::kStringNoticeContactRequest;
    content.named = type == 1;
    content.answers = true;
  } else if (direction == 0 && state == 1) {
    content.infoId = chat_res::kStringChatListRequestReceivedAccepted;
    content.openChat = true;
  } else if (direction == 0 && state == 2) {
    content.infoId = chat_res::kStringChatListRequestReceivedDeclined;
  } else if (direction == 1 && state == 0) {
    content.infoId =
        type == 1 ? chat_res::kStringNoticeChatRequestSent : chat_res::kStringChatListRequestSent;
    content.emailName = hasEmail;
  } else if (direction == 1 && state == 1) {
    content.infoId = chat_res::kStringChatListRequestSentAccepted;
    content.openChat = true;
  } else if (direction == 1 && state == 2) {
    content.infoId = chat_res::kStringChatListRequestSentDeclined;
    content.emailName = hasEmail;
  }
  return content;
}

// A reload fills every row again: a sentence is read from the resources only when it
// changed.
void CChatSystemNotificationItem::SetRequestInfo(UINT id, bool named, const Vrel::CStringW& name) {
  if (id == m_infoId && (!named || name == m_infoName)) return;
  m_infoId = id;
  m_infoName = named ? name : Vrel::CStringW();
  m_infoWidth = -1;
  if (id == 0) {
    m_requestInfoPlain.Empty();
    if (m_pRequestInfo) m_pRequestInfo->SetText(u"");
    return;
  }
  // The name comes from another user: the markup label gets it escaped.
  m_requestInfoPlain = named ? module_res::Formatted(id, name) : module_res::Text(id);
  const Vrel::CStringW markup = named ? module_res::Formatted(id, module_res::MarkupEscaped(name))
                                      : module_res::MarkupEscaped(m_requestInfoPlain);
  if (m_pRequestInfo) m_pRequestInfo->SetText(markup);
}

void CChatSystemNotificationItem::SetTextOnce(DuiLib::CControlUI* control, UINT id, UINT& shown) {
  if (!control || shown == id) return;
  shown = id;
  control->SetText(module_res::Text(id));
}

void CChatSystemNotificationItem::ReadSource(ns_kavo_messager::IMessengerBuddy* buddy,
                                             ns_kavo_messager::IMessengerSystemNotice* notice,
                                             std::u16string& source) {
  source.clear();
  NoticeSourceText(source, notice->GetId());
  NoticeSourceText(source, notice->GetRequesterId());
  NoticeSourceText(source, notice->GetSecondRequesterId());
  NoticeSourceText(source, notice->GetEmailText());
  NoticeSourceNumber(source, notice->GetTime());
  NoticeSourceNumber(source, notice->GetState());
  NoticeSourceNumber(source, notice->GetDirection());
  NoticeSourceNumber(source, notice->GetRequestType());
  CChatSessionService* service = GetChatSessionService();
  source.push_back(
      static_cast<char16_t>((GetKavoMessenger() ? 1 : 0) | (service ? 2 : 0) | (buddy ? 4 : 0)));
  if (service) NoticeSourceNumber(source, service->GetRequestStatusMode());
  if (!buddy) return;
  NoticeSourceText(source, buddy->GetJid());
  NoticeSourceText(source, buddy->GetScreenName());
  NoticeSourceText(source, buddy->GetSecondName());
  NoticeSourceText(source, buddy->GetLocalPicturePath());
  NoticeSourceNumber(source, buddy->GetAccountStatus());
  NoticeSourceNumber(source, buddy->GetContactFlag());
  source.push_back(buddy->IsExternal() ? u'1' : u'0');
}

void CChatSystemNotificationItem::Fill(ns_kavo_messager::IMessengerBuddy* buddy,
                                       ns_kavo_messager::IMessengerSystemNotice* notice) {
  if (!notice) return;
  // A reload fills every row again, mostly from what it shows already: such a row is left as
  // it is.
  std::u16string source;
  source.reserve(m_filledFrom.size());
  ReadSource(buddy, notice, source);
  if (source == m_filledFrom) return;
  m_filledFrom.swap(source);
  NoticeAssign(m_requesterId, buddy ? buddy->GetJid() : notice->GetRequesterId());
  const WCHAR* email = notice->GetEmailText();
  if (!NoticeRowHasText(email) && buddy) email = buddy->GetSecondName();
  if (m_pEmail) m_pEmail->SetText(email ? email : u"");
  NoticeAssign(m_noticeId, notice->GetId());
  const int64_t seconds = Vrel::Time::ToTimeT(notice->GetTime());
  if (m_pTime && seconds != m_timeShown) {
    m_timeShown = seconds;
    Vrel::CStringW time;
    FormatMessageTimestamp(seconds, time);
    m_pTime->SetText(time);
  }

  const int direction = notice->GetDirection();
  const int type = notice->GetRequestType();
  const RequestContent content = ReadRequestContent(direction, notice->GetState(), type, notice);
  SetTextOnce(m_pAccept,
              direction == 0 && type == 1 ? chat_res::kStringNoticeAcceptChat
                                          : chat_res::kStringNoticeAccept,
              m_acceptTextId);
  SetRequestInfo(content.infoId, content.named,
                 NoticeText(buddy && content.named ? buddy->GetScreenName() : nullptr));
  m_actionRowShown = content.answers || content.openChat;
  m_acceptShown = m_declineShown = content.answers;
  m_openChatShown = content.openChat;
  ShowPart(m_pActionRow, m_actionRowShown);
  ShowPart(m_pAccept, m_acceptShown);
  ShowPart(m_pDecline, m_declineShown);
  ShowPart(m_pOpenChat, m_openChatShown);

  CChatSessionService* service = GetChatSessionService();
  if (!GetKavoMessenger() || !service) {
    UpdateLayout();
    return;
  }
  // The account's state is read once for the mark and the avatar, from the requester the
  // page looked up: the session service's look-up of the same id would find that buddy
  // again, or nobody when the page found nobody.
  const int status = buddy ? buddy->GetAccountStatus() : 0;
  m_accountGone = status == ns_kavo_messager::BuddyAccount_Deactivated ? kAccountDeactivated
                  : status == ns_kavo_messager::BuddyAccount_Disabled  ? kAccountDisabled
                                                                       : 0;
  const WCHAR* noticeEmail = notice->GetEmailText() ? notice->GetEmailText() : u"";
  if (!buddy) {
    m_openChatEnabled = false;
    if (m_pAvatar) m_pAvatar->SetShowTipInfoType(0);
    SetAvatar(notice->GetSecondRequesterId(), u"", noticeEmail);
    if (m_pUserName) m_pUserName->SetText(noticeEmail);
    ShowExternalMark(true);
    ShowStatusLine(false);
  } else {
    const int contact = buddy->GetContactFlag();
    m_openChatEnabled = contact != 0;
    if (m_pAvatar) m_pAvatar->SetShowTipInfoType(contact != 0 ? 1 : 0);
    const WCHAR* screenName = buddy->GetScreenName() ? buddy->GetScreenName() : u"";
    SetAvatar(buddy->GetJid(), contact != 0 ? buddy->GetLocalPicturePath() : u"", screenName);
    const WCHAR* name = screenName;
    if (contact == 0 && content.emailName && NoticeRowHasText(buddy->GetSecondName()))
      name = buddy->GetSecondName();
    if (m_pUserName) m_pUserName->SetText(name);
    const bool external = buddy->IsExternal();
    ShowExternalMark(external);
    ShowStatusLine(m_openChatShown && external && contact != 0);
  }
  if (m_pOpenChat) m_pOpenChat->SetEnabled(m_openChatEnabled);
  UpdateLayout();
}

void CChatSystemNotificationItem::ShowPart(DuiLib::CControlUI* control, bool shown) {
  if (!control || control->IsNativeVisible() == shown) return;
  control->SetVisible(shown);
  m_layoutPending = true;
}

// A gone account shows its mark whatever the flag says.
void CChatSystemNotificationItem::ShowExternalMark(bool shown) {
  if (!m_pExternalMark) return;
  UINT mark = chat_res::kStringExternalIndicator;
  if (m_accountGone == kAccountDeactivated) mark = chat_res::kStringSenderDeactivated;
  else if (m_accountGone == kAccountDisabled) mark = chat_res::kStringSenderDisabled;
  m_pExternalMark->SetVisible(shown || m_accountGone != 0);
  SetTextOnce(m_pExternalMark, mark, m_markTextId);
}

void CChatSystemNotificationItem::SetAvatar(const WCHAR* sessionId, const WCHAR* path,
                                            const WCHAR* name) {
  if (!m_pAvatar) return;
  const bool normal = GetChatSessionService() && m_accountGone == 0;
  const bool idChanged = NoticeAssign(m_avatarId, sessionId);
  const bool nameChanged = NoticeAssign(m_avatarName, name);
  const bool pathChanged = NoticeAssign(m_avatarPath, normal ? path : u"");
  if (!idChanged && !nameChanged && !pathChanged && normal == m_avatarNormal && m_avatarSet) return;
  m_avatarSet = true;
  m_avatarNormal = normal;
  m_pAvatar->SetSesssionID(m_avatarId);
  m_pAvatar->SetAvatarBkColor(normal ? Skarn::GetAvatarBkColor(m_requesterId)
                                     : kNoticeAvatarBkGone);
  m_pAvatar->SetAvatarImage(m_avatarPath);
  m_pAvatar->SetUserName(m_avatarName);
  m_pAvatar->SetAccDisplayName(m_avatarName);
}

// A reused row shows no status line of the request it showed before.
void CChatSystemNotificationItem::ShowStatusLine(bool shown) {
  if (!m_pRequestStatus) return;
  CChatSessionService* service = GetChatSessionService();
  if (m_requesterId.IsEmpty() || !service) {
    ShowPart(m_pRequestStatus, false);
    return;
  }
  SetTextOnce(m_pRequestStatus,
              service->GetRequestStatusMode() != 0 ? chat_res::kStringNoticeStatusOther
                                                   : chat_res::kStringNoticeStatusPlain,
              m_statusTextId);
  ShowPart(m_pRequestStatus, shown);
}

// The request block is as wide as its sentence or its buttons and as high as its visible
// lines; the row is as high as its header and block.
void CChatSystemNotificationItem::UpdateLayout() {
  if (!m_pHeader || !m_pRequestBlock || !m_pRequestInfo || !m_pRequestStatus || !m_pActionRow ||
      !m_pOpenChat || !m_pAccept || !m_pDecline)
    return;
  if (!m_layoutPending && m_infoWidth >= 0) return;
  m_layoutPending = false;
  if (m_infoWidth < 0)
    m_infoWidth = CalcLabelTextSize(m_pRequestInfo, m_requestInfoPlain.GetString(), false);
  const int gap = m_pActionBox ? m_pActionBox->GetChildPadding() : 0;
  int actionsWidth = 0;
  int shownButtons = 0;
  for (DuiLib::CButtonUI* button : {m_pAccept, m_pDecline, m_pOpenChat}) {
    if (!button->IsNativeVisible()) continue;
    const int width = NoticeButtonWidth(button);
    NoticeSetWidth(button, width);
    actionsWidth += width;
    ++shownButtons;
  }
  if (shownButtons > 1) actionsWidth += gap * (shownButtons - 1);
  const int blockWidth = std::max(m_infoWidth, m_actionRowShown ? actionsWidth : 0);
  NoticeSetWidth(m_pRequestBlock, blockWidth);
  // The header line takes the row's width: the name, the mark, the e-mail text and the time
  // need more room than the request block.

  const int blockGap = m_pBlockBox ? m_pBlockBox->GetChildPadding() : 0;
  int blockHeight = 0;
  int lines = 0;
  for (DuiLib::CControlUI* part :
       {static_cast<DuiLib::CControlUI*>(m_pRequestInfo),
        static_cast<DuiLib::CControlUI*>(m_pRequestStatus), m_pActionRow}) {
    const int height = NoticeVisibleHeight(part);
    if (height == 0) continue;
    blockHeight += height;
    ++lines;
  }
  if (lines > 1) blockHeight += blockGap * (lines - 1);
  NoticeSetHeight(m_pRequestBlock, blockHeight);

  const RECT inset = m_pRootBox ? m_pRootBox->GetInset() : RECT{0, 0, 0, 0};
  const int contentGap = m_pContentBox ? m_pContentBox->GetChildPadding() : 0;
  const int contentHeight = NoticeVisibleHeight(m_pHeader) + contentGap + blockHeight;
  const int avatarHeight = NoticeVisibleHeight(m_pAvatar);
  NoticeSetHeight(this, std::max(contentHeight, avatarHeight) + inset.top + inset.bottom);
}
