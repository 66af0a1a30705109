#include "chat/threads/MessageContextList.h"

#include <utility>

#include "chat/IPTUIChatManager.h"
#include "chat/items/MessageItemBase.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/ResourceIds.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/MessageTimeLookup.h"
#include "chat/messages/MsgLoadingItem.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/messages/panel/PanelMenuCommands.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ChatTimeHelpers.h"
#include "chat/services/ThreadSwitches.h"
#include "chat/threads/MessageThreadItem.h"
#include "duilib/LabelUI.h"
#include "module/ResourceText.h"
#include "vadorar/Time.h"
#include "duilib/NotifyUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/ScrollBarUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IThreadDataService.h"
#include "module/ModuleAccessors.h"

namespace {

constexpr WCHAR kContextListAttributes[] =
    u"inset=\"0,0,0,0\" outline=\"true\" focuspadding=\"1,1,1,1\" itemshowhtml=\"true\" "
    u"header=\"hidden\" vscrollbar=\"true\" hscrollbar=\"false\" itemhotbkcolor=\"#FFFFFFFF\" "
    u"itemselectedbkcolor=\"FFFFFFFF\" menu=\"true\" autovanchor=\"true\" "
    u"ensureselectitemvisible=\"false\" scrollspeed=\"60\" ";
// The pages' directions: towards older and towards newer messages.
constexpr UINT kContextListOlder = 1;
constexpr UINT kContextListNewer = 2;
// The ids of the loading rows' links, posted to the list itself: a row's own notification
// must not remove the row that sends it.
constexpr WCHAR kContextListRetry[] = u"contextlist_retry";
constexpr WPARAM kContextListRetryMiddle = 0;
// The wheel's steps: 0 towards the top, 1 towards the bottom.
constexpr WPARAM kContextListWheelUp = 0;
constexpr WPARAM kContextListWheelDown = 1;
// The day divider's local record.
constexpr UINT kContextListDividerKind = 4;
// The place a reply anchor's thread row is scrolled to (CListUIEx's anchor mode).
constexpr int kContextListThreadRowPosition = 7;

}  // namespace

CMessageContextList::CMessageContextList(const Vrel::CStringW& sessionId, int,
                                         DuiLib::IDialogBuilderCallback* callback)
    : m_pBuilderCallback(callback), m_strSessionId(sessionId) {
  // A page that does not come is reported as failed, not asked again: the list offers its
  // own retry.
  m_olderRequest.SetRetryEnabled(false);
  m_newerRequest.SetRetryEnabled(false);
}

CMessageContextList::~CMessageContextList() {
  HookNotify(false);
  for (LoadingSlot slot : {LoadingSlot::kMiddle, LoadingSlot::kTop, LoadingSlot::kBottom})
    RemoveLoading(slot);
  m_locateTimer.Stop();
  m_olderRequest.Cancel();
  m_newerRequest.Cancel();
  // The items go with the list; the builder's index of them must go first.
  if (m_pBuilder) m_pBuilder->RemoveAll(this);
  m_pBuilder.reset();
}

void CMessageContextList::DoInit() {
  ApplyAttributeList(kContextListAttributes);
  CListUIEx::DoInit();
  if (!GetChatDataManager() || m_pBuilder) return;
  m_pBuilder = std::make_unique<CAddMessageHandler>(GetManager(), m_pBuilderCallback, this);
  // Thread rows follow their unread replies as the main list's do; the rows show dates, as
  // a jump lands anywhere in the chat's history, with a divider before each day.
  m_pBuilder->SetThreadUnreadMode(IsThreadUnreadTracked() ? 1 : 0);
  m_pBuilder->SetFullDateTimes(true);
  m_pBuilder->SetDateLinesEnabled(true);
  m_listHelper.Attach(m_strSessionId, this, g_pMsgMenu);
  m_listHelper.SetListKind(kListHelperKind);
  m_listHelper.SetDrawMenuSink(this);
  m_listHelper.SetItemBuilder(m_pBuilder.get());
  m_listHelper.SetPaintManager(GetManager());
  HookNotify(true);
}

void CMessageContextList::SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                                     bool init) {
  CListUIEx::SetManager(manager, parent, init);
  if (m_pBuilder) m_pBuilder->SetPaintManager(manager);
  // The rows open their pictures through the window the list is placed in.
  if (m_pBuilder && manager) m_listHelper.SetPaintManager(manager);
}

IAddMessageHandler* CMessageContextList::GetItemBuilder() const { return m_pBuilder.get(); }

void CMessageContextList::HandleArrowKey(UINT key, bool& handled) {
  if (!m_listHelper.IsFocusOnListPart()) return;
  m_listHelper.OnArrowKey(key);
  handled = true;
}

void CMessageContextList::HookNotify(bool hook) {
  if (hook == m_bNotifyHooked) return;
  auto handler = DuiLib::MakeDelegate(this, &CMessageContextList::OnListNotify);
  DuiLib::CScrollBarUI* bar = GetVerticalScrollBar();
  if (hook) {
    OnNotify += handler;
    if (bar) bar->OnNotify += handler;
  } else {
    OnNotify -= handler;
    if (bar) bar->OnNotify -= handler;
  }
  m_bNotifyHooked = hook;
}

bool CMessageContextList::OnListNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg) return true;
  if (msg->sType == DUI_MSGTYPE_LINK) {
    // The row that sends the link goes away with the retry: the retry runs after it.
    WPARAM which = 0;
    if (m_pMiddleLoading && msg->pSender == m_pMiddleLoading->GetTextControl())
      which = kContextListRetryMiddle;
    else if (m_pTopLoading && msg->pSender == m_pTopLoading->GetTextControl())
      which = kContextListOlder;
    else if (m_pBottomLoading && msg->pSender == m_pBottomLoading->GetTextControl())
      which = kContextListNewer;
    else return true;
    if (m_pManager) m_pManager->SendNotify(this, kContextListRetry, which, 0, true);
    return true;
  }
  if (msg->sType == kContextListRetry && msg->pSender == this) {
    if (msg->wParam == kContextListRetryMiddle) OpenAt(m_anchor);
    else LoadPage(static_cast<UINT>(msg->wParam));
    return true;
  }
  if (msg->sType == u"ExtendedListScrollWheel" && msg->pSender == this) {
    const SIZE position = GetScrollPos();
    const SIZE range = GetScrollRange();
    if (msg->wParam == kContextListWheelDown && position.cy == range.cy) {
      // At the chat's newest message the main list takes over again.
      if (m_pPanel) {
        const std::vector<std::u16string> newest = m_pPanel->GetNewestMessageIds(1);
        CMessageItemBase* last = nullptr;
        for (int i = GetCount() - 1; i >= 0 && !last; --i) {
          auto* item = dynamic_cast<CMessageItemBase*>(GetItemAt(i));
          if (item && !item->GetMessageId().IsEmpty()) last = item;
        }
        if (!newest.empty() && !newest.back().empty() && last &&
            last->GetMessageId().CompareNoCase(newest.back().c_str()) == 0) {
          m_pPanel->RequestScrollToLatest(true);
          return false;
        }
      }
      LoadPage(kContextListNewer);
    } else if (msg->wParam == kContextListWheelUp && position.cy == 0) {
      LoadPage(kContextListOlder);
    }
    return true;
  }
  if (msg->sType == u"ExtendedListVisibleRangeChanged" && m_pPanel) {
    m_pPanel->UpdateVisibleMessageTip(this);
    m_pPanel->RefreshUnreadMarks(this);
    m_pPanel->OfferEmojiPackForVisibleItems(this);
    m_pPanel->RefreshVisibleSenders(this);
    m_pPanel->UpdateNewMessagesTip(true);
  }
  return true;
}

// ---- opening at a message ----

void CMessageContextList::OpenAt(const ChatMessageInfo& record) {
  m_anchor = record;
  // A jump by time alone (a pin notice's link) anchors at that time.
  if (m_anchor.messageId.IsEmpty() && m_anchor.serverTime == 0) {
    m_anchor.serverTime = m_anchor.jumpTime;
    m_anchor.threadReply = 0;
  }
  if (!m_anchor.threadReply) {
    m_anchor.threadId = m_anchor.messageId;
    m_anchor.threadTime = m_anchor.serverTime;
  }
  if (m_pBuilder && GetCount() > 0) {
    if (m_anchor.threadReply) {
      if (FindAnchorThread()) {
        LocateReplyInThread();
        return;
      }
    } else if (CMessageItemBase* item = FindAnchorItem(true)) {
      AnchorFound(item);
      return;
    }
  }
  ClearList();
  ISessionService* service = GetSessionService();
  if (service && service->IsConnected()) LoadAroundAnchor();
  else ShowLoading(LoadingSlot::kMiddle, true);
}

CMessageItemBase* CMessageContextList::FindAnchorItem(bool bracketed) {
  if (!m_pBuilder) return nullptr;
  if (!m_anchor.messageId.IsEmpty())
    return m_pBuilder->FindItem(m_strSessionId, m_anchor.messageId, this);
  if (m_anchor.serverTime == 0) return nullptr;
  return FindMessageItemAtOrAfter(this, m_anchor.serverTime, bracketed);
}

CMessageThreadItem* CMessageContextList::FindAnchorThread() const {
  if (!m_pBuilder || m_anchor.threadId.IsEmpty()) return nullptr;
  return dynamic_cast<CMessageThreadItem*>(m_pBuilder->FindItem(
      m_strSessionId, m_anchor.threadId, const_cast<CMessageContextList*>(this)));
}

CMessageItemBase* CMessageContextList::FindReplyInThread(CMessageThreadItem* thread) const {
  if (!thread) return nullptr;
  return m_anchor.messageId.IsEmpty() ? thread->FindCommentItemByTime(m_anchor.serverTime)
                                      : thread->FindCommentItem(m_anchor.messageId);
}

void CMessageContextList::ClearList() {
  if (m_pBuilder) m_pBuilder->RemoveAll(this);
  // The loading rows went with the list's rows.
  m_pMiddleLoading = nullptr;
  m_pTopLoading = nullptr;
  m_pBottomLoading = nullptr;
  m_olderRequest.Cancel();
  m_newerRequest.Cancel();
}

void CMessageContextList::LoadAroundAnchor() {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  if (!GetKavoMessenger() || !threads) return;
  ns_kavo_messager::tagMsgLoadParam query;
  query.SessionId = m_anchor.sessionId;
  query.Count = kPageCount;
  query.AnchorMsgId = m_anchor.threadId;
  // A message the client holds anchors the pages by itself; else its time does (the pages
  // count in ms, the record keeps µs).
  ns_kavo_messager::IMessengerMessage* local =
      m_anchor.messageId.IsEmpty() ? nullptr
                                   : threads->HasLocalMessage(m_anchor.sessionId.GetString(),
                                                              m_anchor.messageId.GetString());
  if (!local || !threads->CanAnchorOnMessage(local))
    query.AnchorTime = MessagePageTimeOf(m_anchor.threadTime);
  ns_kavo_messager::tagMsgLoadResult older;
  ns_kavo_messager::tagMsgLoadResult newer;
  int olderDone = 0;
  int newerDone = 0;
  query.Direction = kContextListOlder;
  m_olderRequest.Request(query, older, olderDone, this);
  if (olderDone) GatherResult(older, query.Count);
  query.Direction = kContextListNewer;
  m_newerRequest.Request(query, newer, newerDone, this);
  if (newerDone) GatherResult(newer, query.Count);
  if (olderDone && newerDone) AfterLoads();
  else ShowLoading(LoadingSlot::kMiddle, false);
}

void CMessageContextList::GatherResult(const ns_kavo_messager::tagMsgLoadResult& result,
                                       UINT limit) {
  UINT taken = 0;
  for (const ns_kavo_messager::tagMsgLoadEntry& entry : result.Messages) {
    if (taken == limit) break;
    if (m_pendingIds.insert(entry.MessageId).second) ++taken;
  }
  if (result.Flags & ns_kavo_messager::tagMsgLoadResult::kFlagPartial) m_bPageTrouble = 1;
}

void CMessageContextList::OnSyncResult(const ns_kavo_messager::tagMsgLoadParam& query,
                                       const ns_kavo_messager::tagMsgLoadResult& result, int failed,
                                       CChatSyncThreadRequest* request) {
  if (request != &m_olderRequest && request != &m_newerRequest) return;
  const LoadingSlot side = request == &m_olderRequest ? LoadingSlot::kTop : LoadingSlot::kBottom;
  if (failed) {
    m_bPageTrouble = 1;
    if (HasAnchor()) GiveUp();
    else ShowLoading(side, true);
    return;
  }
  // Not final: the rest of the page follows.
  if (!result.IsComplete()) return;
  request->Reset();
  GatherResult(result, query.Count ? query.Count : kPageCount);
  if (!HasAnchor()) {
    RemoveLoading(side);
    AddPendingIds();
    return;
  }
  const bool bothIdle = m_olderRequest.IsIdle() && m_newerRequest.IsIdle();
  if (result.ThreadFlag && !result.ThreadId.IsEmpty()) {
    // The anchor is a reply: the pages are its thread's, around the thread's root.
    m_anchor.threadReply = 1;
    m_anchor.threadId = result.ThreadId;
    ISessionService* service = GetSessionService();
    CChatSessionService* records = GetChatSessionService();
    ns_kavo_messager::IMessengerMessage* root =
        service ? service->GetMessage(m_anchor.sessionId.GetString(), result.ThreadId.GetString())
                : nullptr;
    if (root && records) {
      ChatMessageInfo rootRecord;
      records->FillMessageRecord(rootRecord, root);
      m_anchor.threadTime = rootRecord.serverTime;
    }
    if (bothIdle && m_pendingIds.empty()) {
      LoadAroundAnchor();
      return;
    }
  }
  if (bothIdle) AfterLoads();
}

void CMessageContextList::AfterLoads() {
  RemoveLoading(LoadingSlot::kMiddle);
  if (m_pendingIds.empty()) {
    GiveUp();
    return;
  }
  CMessageItemBase* anchorItem = AddPendingIds();
  // No message is exactly at a jump's time: the pages around it hold the next one.
  if (!anchorItem && m_anchor.messageId.IsEmpty()) anchorItem = FindAnchorItem(false);
  if (!anchorItem && !m_anchor.threadReply && !m_anchor.sessionId.IsEmpty() &&
      m_anchor.threadTime != 0) {
    ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
    ns_kavo_messager::IMessengerSession* session =
        messenger ? messenger->FindSession(m_anchor.sessionId.GetString()) : nullptr;
    if (session) anchorItem = AddMessageRecord(session->GetMessageByTime(m_anchor.threadTime));
  }
  if (!anchorItem) {
    GiveUp();
    return;
  }
  m_locateTimer.Start(kLocateDelayMs, this, false);
  if (m_anchor.threadReply) LocateReplyInThread();
}

CMessageItemBase* CMessageContextList::AddPendingIds() {
  ISessionService* service = GetSessionService();
  CMessageItemBase* anchorItem = nullptr;
  std::set<Vrel::CStringW> ids = std::move(m_pendingIds);
  m_pendingIds.clear();
  if (!service) return nullptr;
  for (const Vrel::CStringW& id : ids) {
    CMessageItemBase* item =
        AddMessageRecord(service->GetMessage(m_strSessionId.GetString(), id.GetString()));
    if (item && !anchorItem && IsAnchorItem(item)) anchorItem = item;
  }
  return anchorItem;
}

CMessageItemBase* CMessageContextList::AddMessageRecord(
    ns_kavo_messager::IMessengerMessage* message) {
  CChatSessionService* service = GetChatSessionService();
  if (!message || !service || !m_pBuilder) return nullptr;
  ChatMessageInfo record;
  service->FillMessageRecord(record, message);
  // Local entries (date lines, local notices) are the list's own to make.
  if (record.localNoticeA != 0) return nullptr;
  return m_pBuilder->AddMessage(record, this, false);
}

bool CMessageContextList::IsAnchorItem(const CMessageItemBase* item) const {
  if (item->GetMessageId().CompareNoCase(m_anchor.threadId.GetString()) == 0) return true;
  // The rows answer ms, the record keeps µs.
  return m_anchor.threadTime != 0 && item->GetServerTime() == m_anchor.threadTime / 1000;
}

// ---- locating ----

void CMessageContextList::OnTimer(Vrel::CTimerID* timer) {
  if (timer != &m_locateTimer) return;
  m_locateTimer.Stop();
  if (!m_pBuilder || !HasAnchor()) return;
  CMessageItemBase* item = nullptr;
  if (m_anchor.threadReply) {
    CMessageThreadItem* thread = FindAnchorThread();
    if (!thread) return;
    thread->EnsureVisible(kContextListThreadRowPosition, false, 0);
    item = FindReplyInThread(thread);
  } else {
    item = FindAnchorItem(false);
  }
  if (item) AnchorFound(item);
}

void CMessageContextList::LocateReplyInThread() {
  auto* thread = dynamic_cast<CMessageThreadItem*>(m_listHelper.FindMessageItem(m_anchor.threadId));
  if (!thread) return;
  thread->EnterAnchoredMode();
  thread->LoadCommentsAround(m_anchor.messageId, m_anchor.serverTime, kThreadOlderReplies,
                             kThreadNewerReplies);
  thread->AddPendingLocate(this, m_anchor.messageId, static_cast<uint64_t>(m_anchor.serverTime));
  if (FindReplyInThread(thread)) m_locateTimer.Start(kLocateDelayMs, this, false);
}

void CMessageContextList::OnGotNewComments(CMessageThreadItem* item, const Vrel::CStringW&,
                                           int64_t) {
  if (!HasAnchor() || !m_anchor.threadReply || !m_pBuilder) return;
  CMessageThreadItem* thread = FindAnchorThread();
  if (!thread) thread = item;
  if (FindReplyInThread(thread)) m_locateTimer.Start(kLocateDelayMs, this, false);
  else GiveUp();
}

void CMessageContextList::AnchorFound(CMessageItemBase* item) {
  const ChatMessageInfo anchor = m_anchor;
  m_anchor.messageId.Empty();
  m_anchor.serverTime = 0;
  if (!m_pPanel) return;
  m_pPanel->SetJumpRecord(anchor);
  m_pPanel->HighlightFoundItem(item);
}

void CMessageContextList::GiveUp() {
  ISessionService* service = GetSessionService();
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!service || !chat) return;
  const bool trouble = m_bPageTrouble != 0;
  CChatMsgController* controller = m_pPanel ? m_pPanel->GetMsgController() : nullptr;
  const int reason = controller ? controller->GetJumpFlag() : 0;
  ClearList();
  m_pendingIds.clear();
  m_bPageTrouble = 0;
  const ChatMessageInfo anchor = m_anchor;
  m_anchor.messageId.Empty();
  m_anchor.serverTime = 0;
  // A page in trouble keeps the list, with the retry in its middle.
  if (trouble) {
    ShowLoading(LoadingSlot::kMiddle, true);
    return;
  }
  if (reason == kOpenReasonThread && controller) {
    if (ThreadUnreadTracker* tracker = controller->GetThreadUnreadTracker())
      tracker->MarkThreadRead(anchor.threadTime);
  }
  // The panel takes the list out; it goes with the window's next round.
  if (m_pPanel) m_pPanel->CloseMessageContext();
}

// ---- paging after the locate ----

void CMessageContextList::LoadPage(UINT direction) {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  CChatSyncThreadRequest& request =
      direction == kContextListOlder ? m_olderRequest : m_newerRequest;
  const LoadingSlot side =
      direction == kContextListOlder ? LoadingSlot::kTop : LoadingSlot::kBottom;
  if (!service || !service->IsConnected() || !threads || GetCount() == 0 || HasAnchor() ||
      !request.IsIdle())
    return;
  RemoveLoading(side);
  CMessageItemBase* edge = nullptr;
  const int count = GetCount();
  for (int n = 0; n < count && !edge; ++n) {
    auto* item = dynamic_cast<CMessageItemBase*>(
        GetItemAt(direction == kContextListOlder ? n : count - 1 - n));
    if (item && !item->GetMessageId().IsEmpty()) edge = item;
  }
  if (!edge) return;
  ns_kavo_messager::tagMsgLoadParam query;
  query.SessionId = edge->GetSessionId();
  query.Count = kPageCount;
  query.AnchorMsgId = edge->GetMessageId();
  query.Direction = direction;
  ns_kavo_messager::IMessengerMessage* local =
      threads->HasLocalMessage(query.SessionId.GetString(), query.AnchorMsgId.GetString());
  if (!local || !threads->CanAnchorOnMessage(local)) query.AnchorTime = edge->GetServerTime();
  ns_kavo_messager::tagMsgLoadResult result;
  int done = 0;
  request.Request(query, result, done, this);
  if (!done) {
    ShowLoading(side, false);
    return;
  }
  GatherResult(result, query.Count);
  AddPendingIds();
}

// ---- loading rows ----

CMsgLoadingItem*& CMessageContextList::LoadingSlotRef(LoadingSlot slot) {
  switch (slot) {
    case LoadingSlot::kTop: return m_pTopLoading;
    case LoadingSlot::kBottom: return m_pBottomLoading;
    default: return m_pMiddleLoading;
  }
}

void CMessageContextList::ShowLoading(LoadingSlot slot, bool retry) {
  CMsgLoadingItem*& item = LoadingSlotRef(slot);
  if (!item) {
    item = new CMsgLoadingItem(m_pManager, m_pBuilderCallback);
    const bool placed = slot == LoadingSlot::kTop ? AddAt(item, 0) : Add(item);
    if (!placed) {
      delete item;
      item = nullptr;
      return;
    }
  }
  const int height = slot == LoadingSlot::kMiddle ? kMiddleLoadingHeight : kEdgeLoadingHeight;
  if (!retry) {
    item->SetLoadingState(false, true, height);
    return;
  }
  if (DuiLib::CLabelUI* text = item->GetTextControl()) {
    // Its link is the retry.
    text->SetShowHtml(true);
    text->SetMouseEnabled(true);
    // Hooked once however often the row turns to its retry look.
    text->OnNotify -= DuiLib::MakeDelegate(this, &CMessageContextList::OnListNotify);
    text->OnNotify += DuiLib::MakeDelegate(this, &CMessageContextList::OnListNotify);
  }
  item->SetLoadingState(true, false, height);
  item->SetLoadingText(module_res::Text(chat_res::kStringContextListRetry));
}

void CMessageContextList::RemoveLoading(LoadingSlot slot) {
  CMsgLoadingItem*& item = LoadingSlotRef(slot);
  if (!item) return;
  CMsgLoadingItem* row = item;
  item = nullptr;
  Remove(row);
}

// ---- what the rows and the helper ask of the list ----

bool CMessageContextList::InsertDateLine(int64_t day, DuiLib::CControlUI* list) {
  if (!m_pBuilder) return true;
  ChatMessageInfo divider;
  divider.bodyText = FormatDayLabel(Vrel::CTime(day));
  divider.sendTime = day;
  divider.isSpecialKind = 1;
  divider.localNoticeA = 1;
  divider.noticeKind = kContextListDividerKind;
  m_pBuilder->AddMessage(divider, list ? list : this, true);
  return true;
}

void CMessageContextList::OnMenuCommand(int id) {
  ISessionService* service = GetSessionService();
  const Vrel::CStringW& messageId = m_listHelper.GetMenuTargetMessageId();
  switch (id) {
    case static_cast<int>(panel_menu::kPinMessage):
      if (service) service->PinMessage(m_strSessionId.GetString(), messageId.GetString(), true);
      break;
    case static_cast<int>(panel_menu::kUnpinMessage):
      if (service) service->UnpinMessage(m_strSessionId.GetString(), Vrel::CStringW(), true);
      break;
    case static_cast<int>(panel_menu::kMarkUnread):
      if (CMessageItemBase* item = m_listHelper.FindMessageItem(messageId))
        if (m_pPanel) m_pPanel->ToggleMarkUnread(this, item, false);
      break;
    default: break;
  }
}

CMessageItemBase* CMessageContextList::AddThreadReply(const ChatMessageInfo& record) {
  if (!record.threadReply || !m_pBuilder) return nullptr;
  auto* thread = dynamic_cast<CMessageThreadItem*>(
      m_pBuilder->FindItem(record.sessionId, record.threadId, this));
  return thread ? thread->AddComment(record) : nullptr;
}

bool CMessageContextList::HasThreadActivity() {
  for (int i = 0; i < GetCount(); ++i)
    if (auto* item = dynamic_cast<CMessageItemBase*>(GetItemAt(i)))
      if (item->HasThreadActivity()) return true;
  return false;
}
