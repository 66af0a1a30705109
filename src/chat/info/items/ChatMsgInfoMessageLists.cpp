// The starred-message and pin-history rows of the chat info panel.

#include "chat/info/items/ChatMsgInfoMessageLists.h"

#include "chat/ResourceIds.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "controls/DebugLine.h"
#include "controls/ListUIEx.h"
#include "duilib/AccProxyObject.h"
#include "duilib/DialogBuilder.h"
#include "duilib/PaintManagerUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

namespace {

// The builder's choices for a flat list of whole messages in the side panel: full times in
// the header, newest first, no merged runs, every message an item of its own, and no moved
// threads or date lines.
constexpr int kMessageListHeaderMode = 1;
constexpr int kMessageListNewestFirst = 2;
constexpr int kMessageListMaxHeight = 99999;
constexpr WCHAR kMessageListSidePanelStyle[] = u"msg_list_left_panel_style";

}  // namespace

// ---- starred messages ----

CChatMsgInfoStarredMessagesList::CChatMsgInfoStarredMessagesList(
    DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutStarredMessagesList), u"xml", callback,
                      manager, this))
    WriteDebugLine(u"CChatMsgInfoStarredMessagesList", u"the row's layout is missing");
  m_pBuilder = std::make_unique<CAddMessageHandler>(manager, callback, this);
  m_pBuilder->SetSendState(kMessageListHeaderMode);
  m_pBuilder->SetSortMode(kMessageListNewestFirst);
  m_pBuilder->SetGroupingEnabled(false);
  m_pBuilder->SetCommentListMode(true);
  m_pBuilder->SetDropMovedThreads(false);
  m_pBuilder->SetDateLinesEnabled(false);
}

CChatMsgInfoStarredMessagesList::~CChatMsgInfoStarredMessagesList() {
  if (m_pList) {
    m_pList->OnSize -= DuiLib::MakeDelegate(this, &CChatMsgInfoStarredMessagesList::OnListSize);
    m_pList->OnNotify -= DuiLib::MakeDelegate(this, &CChatMsgInfoStarredMessagesList::OnListNotify);
  }
}

void CChatMsgInfoStarredMessagesList::DoInit() {
  CChatMsgInfoItemBase::DoInit();
  if (m_pList) return;
  m_pList = dynamic_cast<CListUIEx*>(FindSubControl(u"starred_messages_list"));
  if (!m_pList) return;
  // Keys and the wheel belong to the panel's list, which scrolls the messages.
  m_pList->SetIgnoreKeys(true);
  if (DuiLib::CListBodyUI* body = m_pList->GetList()) body->SetUserData(kMessageListSidePanelStyle);
  m_pList->SetMaxHeight(kMessageListMaxHeight);
  SetMaxHeight(kMessageListMaxHeight);
  m_pList->OnSize += DuiLib::MakeDelegate(this, &CChatMsgInfoStarredMessagesList::OnListSize);
  m_pList->OnNotify += DuiLib::MakeDelegate(this, &CChatMsgInfoStarredMessagesList::OnListNotify);
}

void CChatMsgInfoStarredMessagesList::DoEvent(DuiLib::TEventUI& event) {
  // Clicks inside the messages are the messages'; they never select the panel's row.
  if (event.Type == DuiLib::UIEVENT_BUTTONDOWN || event.Type == DuiLib::UIEVENT_BUTTONUP ||
      event.Type == DuiLib::UIEVENT_RBUTTONDOWN)
    return;
  CChatMsgInfoItemBase::DoEvent(event);
}

void CChatMsgInfoStarredMessagesList::SetPos(RECT rc, bool needInvalidate) {
  CChatMsgInfoItemBase::SetPos(rc, needInvalidate);
  FitHeight();
}

SIZE CChatMsgInfoStarredMessagesList::EstimateSize(SIZE available) {
  // The panel's list measures each row once a pass, before it places any: the row is as
  // tall as its messages by then, even while it has no height to be laid out with.
  FitHeight();
  return CChatMsgInfoItemBase::EstimateSize(available);
}

bool CChatMsgInfoStarredMessagesList::OnListSize(void*) {
  FitHeight();
  return true;
}

bool CChatMsgInfoStarredMessagesList::OnListNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->pSender != m_pList || msg->sType != u"listupdated") return true;
  for (int i = 0; i < m_pList->GetCount(); ++i)
    if (auto* item = dynamic_cast<CMessageItemBase*>(m_pList->GetItemAt(i)))
      item->UpdateActiveState();
  return true;
}

void CChatMsgInfoStarredMessagesList::FitHeight() {
  if (!m_pList || m_fitting) return;
  m_fitting = true;
  long height = 0;
  for (int i = 0; i < m_pList->GetCount(); ++i) {
    DuiLib::CControlUI* item = m_pList->GetItemAt(i);
    if (!item || !item->IsVisible()) continue;
    const RECT padding = ToPixel(item->GetPadding());
    int own = item->GetFixedHeight(true);
    if (own <= 0) own = item->GetPos().bottom - item->GetPos().top;
    height += own + padding.top + padding.bottom;
  }
  const RECT inset = ToPixel(m_pList->GetInset());
  height += inset.top + inset.bottom;
  const int fitted = static_cast<int>(std::min<long>(height, ToPixel(kMessageListMaxHeight)));
  if (m_pList->GetFixedHeight(true) != fitted) m_pList->SetFixedHeight(fitted, true);
  if (GetFixedHeight(true) != fitted) SetFixedHeight(fitted, true);
  m_fitting = false;
}

void CChatMsgInfoStarredMessagesList::RequestHeight() {
  if (m_pList) m_pList->NeedUpdate();
  NeedParentUpdate();
}

void CChatMsgInfoStarredMessagesList::PrepareItem(CMessageItemBase* item, UINT accSuffix) {
  if (auto* header = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(item)) {
    header->SetOuterList(GetOwner() ? dynamic_cast<DuiLib::CControlUI*>(GetOwner()) : nullptr);
    if (DuiLib::CControlUI* menu = header->GetMenuContainer()) menu->SetVisible(false);
    header->UpdateReplyCountLabel();
  }
  if (item->HasAccObject())
    item->GetAccProxyObject()->SetSuffixName(module_res::Text(accSuffix).GetString());
}

bool CChatMsgInfoStarredMessagesList::AddMessage(const ChatMessageInfo& record) {
  if (!m_pBuilder || !m_pList || record.withdrawnMark != 0 || record.unavailableMark != 0)
    return false;
  CMessageItemBase* item = m_pBuilder->AddMessage(record, m_pList, false);
  if (!item) return false;
  PrepareItem(item, chat_res::kStringStarredMessageAcc);
  RequestHeight();
  return true;
}

bool CChatMsgInfoStarredMessagesList::RemoveMessage(int64_t serverTime) {
  if (!m_pBuilder || !m_pList) return false;
  for (int i = 0; i < m_pList->GetCount(); ++i) {
    auto* item = dynamic_cast<CMessageItemBase*>(m_pList->GetItemAt(i));
    if (!item || item->GetServerTime() != serverTime) continue;
    m_pBuilder->RemoveItem(m_pList, item);
    RequestHeight();
    return true;
  }
  return false;
}

int CChatMsgInfoStarredMessagesList::GetMessageCount() const {
  return m_pList ? m_pList->GetCount() : 0;
}

CMessageItemBase* CChatMsgInfoStarredMessagesList::GetMessageItem(int index) const {
  if (!m_pList || index < 0 || index >= m_pList->GetCount()) return nullptr;
  return dynamic_cast<CMessageItemBase*>(m_pList->GetItemAt(index));
}

bool CChatMsgInfoStarredMessagesList::IsInnerListFocused() const {
  return m_pList && m_pList->IsFocused();
}

// ---- pin history ----

CChatMsgInfoPinHistoryList::CChatMsgInfoPinHistoryList(DuiLib::CPaintManagerUI* manager,
                                                       DuiLib::IDialogBuilderCallback* callback)
    : CChatMsgInfoStarredMessagesList(manager, callback) {}

bool CChatMsgInfoPinHistoryList::AddPinnedMessage(const ChatMessageInfo& record) {
  if (!Builder() || !m_pList || record.withdrawnMark != 0 || record.unavailableMark != 0)
    return false;
  CMessageItemBase* item = Builder()->AddMessage(record, m_pList, false);
  if (!item) return false;
  PrepareItem(item, chat_res::kStringPinnedMessageAcc);
  if (auto* header = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(item))
    header->SetDisplayMode(4);
  RequestHeight();
  return true;
}

bool CChatMsgInfoPinHistoryList::RemovePinnedMessage(const Vrel::CStringW& messageId) {
  if (!Builder() || !m_pList) return false;
  bool removed = false;
  for (int i = 0; i < m_pList->GetCount(); ++i) {
    auto* item = dynamic_cast<CMessageItemBase*>(m_pList->GetItemAt(i));
    if (!item || item->GetMessageId() != messageId) continue;
    removed = Builder()->RemoveItem(m_pList, item);
    break;
  }
  RequestHeight();
  return removed;
}

bool CChatMsgInfoPinHistoryList::LoadPinnedMessages(bool fetch) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  CChatSessionService* sessions = GetChatSessionService();
  ns_kavo_messager::IMessengerSession* session =
      messenger && !GetSessionId().IsEmpty() ? messenger->GetSessionById(GetSessionId().GetString())
                                             : nullptr;
  if (!session || !sessions) return false;
  const bool more = sessions->HasPinHistory(GetSessionId());
  SessionIdList ids;
  sessions->GetPinHistoryMessageIds(GetSessionId(), 0, 0, m_pageSize, ids, fetch);
  for (const auto& id : ids) {
    ns_kavo_messager::IMessengerMessage* message = session->GetMessageById(id.GetString());
    if (!message) continue;
    ChatMessageInfo record;
    sessions->FillMessageRecord(record, message);
    AddPinnedMessage(record);
  }
  RequestHeight();
  return more;
}
