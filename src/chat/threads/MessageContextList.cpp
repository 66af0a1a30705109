#include "chat/threads/MessageContextList.h"

#include <utility>

#include "chat/IPTUIChatManager.h"
#include "chat/items/MessageItemBase.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/MessageTimeLookup.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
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
// The open reason of a jump to a thread: a locate that gives up takes the thread as read.
constexpr int kContextListOpenThread = 1;

}  // namespace

CMessageContextList::CMessageContextList(const Vrel::CStringW& sessionId, int,
                                         DuiLib::IDialogBuilderCallback* callback)
    : m_pBuilderCallback(callback), m_strSessionId(sessionId) {}

CMessageContextList::~CMessageContextList() {
  HookNotify(false);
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
  m_listHelper.Attach(m_strSessionId, this, g_pMsgMenu);
  m_listHelper.SetListKind(kListHelperKind);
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
  if (!msg || !m_pPanel) return true;
  if (msg->sType == u"ExtendedListVisibleRangeChanged") {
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
    if (CMessageItemBase* item = FindAnchorItem(true)) {
      AnchorFound(item);
      return;
    }
  }
  ClearList();
  LoadAroundAnchor();
}

CMessageItemBase* CMessageContextList::FindAnchorItem(bool bracketed) {
  if (!m_pBuilder) return nullptr;
  if (!m_anchor.messageId.IsEmpty())
    return m_pBuilder->FindItem(m_strSessionId, m_anchor.messageId, this);
  if (m_anchor.serverTime == 0) return nullptr;
  return FindMessageItemAtOrAfter(this, m_anchor.serverTime, bracketed);
}

void CMessageContextList::ClearList() {
  if (m_pBuilder) m_pBuilder->RemoveAll(this);
  m_olderRequest.Cancel();
  m_newerRequest.Cancel();
}

void CMessageContextList::LoadAroundAnchor() {
  ISessionService* service = GetSessionService();
  if (!GetKavoMessenger() || !service || !service->GetThreadDataMgr()) return;
  ns_kavo_messager::tagMsgLoadParam query;
  query.SessionId = m_anchor.sessionId;
  query.Count = kPageCount;
  query.AnchorMsgId = m_anchor.threadId;
  // The pages count in ms; the record's times are µs.
  query.AnchorTime = MessagePageTimeOf(m_anchor.threadTime);
  ns_kavo_messager::tagMsgLoadResult older;
  ns_kavo_messager::tagMsgLoadResult newer;
  int olderDone = 0;
  int newerDone = 0;
  query.Direction = kContextListOlder;
  m_olderRequest.Request(query, older, olderDone, this);
  if (olderDone) GatherResult(older);
  query.Direction = kContextListNewer;
  m_newerRequest.Request(query, newer, newerDone, this);
  if (newerDone) GatherResult(newer);
  if (olderDone && newerDone) AfterLoads();
}

void CMessageContextList::GatherResult(const ns_kavo_messager::tagMsgLoadResult& result) {
  for (const ns_kavo_messager::tagMsgLoadEntry& entry : result.Messages)
    m_pendingIds.insert(entry.MessageId);
  if (result.Flags & ns_kavo_messager::tagMsgLoadResult::kFlagPartial) m_bPageTrouble = 1;
}

void CMessageContextList::OnSyncResult(const ns_kavo_messager::tagMsgLoadParam&,
                                       const ns_kavo_messager::tagMsgLoadResult& result, int failed,
                                       CChatSyncThreadRequest* request) {
  if (request != &m_olderRequest && request != &m_newerRequest) return;
  if (failed) {
    m_bPageTrouble = 1;
    if (HasAnchor()) GiveUp();
    return;
  }
  // Not final: the rest of the page follows.
  if (!result.IsComplete()) return;
  request->Reset();
  GatherResult(result);
  if (!HasAnchor()) return;
  if (m_olderRequest.IsIdle() && m_newerRequest.IsIdle()) AfterLoads();
}

void CMessageContextList::AfterLoads() {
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
  if (CMessageItemBase* item = FindAnchorItem(false)) AnchorFound(item);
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
  // A page in trouble leaves the list for a retry, which comes with the loading items.
  if (trouble) return;
  if (reason == kContextListOpenThread && controller) {
    if (ThreadUnreadTracker* tracker = controller->GetThreadUnreadTracker())
      tracker->MarkThreadRead(anchor.threadTime);
  }
  // The panel takes the list out; it goes with the window's next round.
  if (m_pPanel) m_pPanel->CloseMessageContext();
}
