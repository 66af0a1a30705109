// Where the unread arrows, the mark-as-unread button and the jump buttons take the user, with
// the mouse and from the keyboard, and how the messages that come into view are reported read.

#include "chat/messages/panel/ChatMsgPanel.h"

#include <vector>

#include "chat/items/MessageItemBase.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "chat/services/ThreadDataAvailable.h"
#include "controls/ListUIEx.h"
#include "duilib/HighDpi.h"
#include "duilib/PaintManagerUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "win32/WinUser.h"

namespace {

// The controller's jump reason for the earliest marked message.
constexpr int kJumpsMarkedUnreadReason = 5;
// How far below the list's top the newest message comes to rest (layout units).
constexpr int kJumpsLatestOffset = 10;

}  // namespace

// ---- the arrows ----

void CChatMsgPanel::OnUnreadUpClick() {
  ResetListMarks();
  // A mention waiting comes first, whichever way the arrow points.
  if (!m_pendingJumpTargets.empty()) {
    JumpToFirstJumpTarget();
    return;
  }
  JumpToUnreadThread(true);
}

void CChatMsgPanel::OnUnreadDownClick() {
  ResetListMarks();
  if (!m_pendingJumpTargets.empty()) {
    JumpToFirstJumpTarget();
    return;
  }
  int above = 0;
  int below = 0;
  CountUnreadThreadComments(above, below);
  if (below > 0) {
    JumpToUnreadThread(false);
    return;
  }
  // Nothing of the unread threads lies below: the newest message is what is left to read.
  JumpToLatest();
  MarkReadIfShown();
}

void CChatMsgPanel::ResetListMarks() { ResortMessages(); }

// ---- the keyboard on the arrows and jump buttons ----

bool CChatMsgPanel::OnJumpButtonEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!event || event->Type != DuiLib::UIEVENT_KEYDOWN) return true;
  if (event->chKey != VK_SPACE && event->chKey != VK_RETURN) return true;
  return OnJumpButtonKey(*event);
}

bool CChatMsgPanel::OnJumpButtonKey(DuiLib::TEventUI& event) {
  DuiLib::CControlUI* sender = event.pSender;
  if (!sender) return true;
  m_bJumpByKeyboard = true;
  if (sender == m_pBtnUnreadMsgUp) {
    OnUnreadUpClick();
  } else if (sender == m_pBtnUnreadMsgDown) {
    OnUnreadDownClick();
    return false;
  } else if (sender == m_pBtnJumpToRecentMsgs) {
    RequestScrollToLatest(true);
    SelectLastItemAfterJump();
  } else if (sender == m_pBtnJumpToFirstUnread) {
    m_bHintInserted = 0;
    RequestScrollToHint(false);
    UpdateNewMessagesTip(true);
  } else if (sender == m_pBtnJumpToLatest) {
    m_bHintInserted = 0;
    JumpToLatest();
    UpdateNewMessagesTip(true);
    SelectLastItemAfterJump();
  }
  return true;
}

void CChatMsgPanel::SelectLastItemAfterJump() {
  m_bJumpByKeyboard = false;
  if (!m_pMsgList || !m_pPaintManager || m_pMsgList->GetCount() == 0) return;
  if (m_pPaintManager->GetFocus() == m_pMsgList)
    m_pMsgList->SelectItemEx(m_pMsgList->GetCount() - 1, true, true, false);
}

// ---- the jumps ----

void CChatMsgPanel::JumpToMarkedUnread() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  CChatSessionService* service = GetChatSessionService();
  if (!m_pMsgList || !service || !messenger) return;
  ns_kavo_messager::IMessengerSession* session = messenger->FindSession(m_strSessionId.GetString());
  if (!session) return;
  std::vector<ns_kavo_messager::MarkedUnreadRecord> records;
  if (!session->GetMarkedUnreadRecords(records)) return;
  // The earliest mark whose message the session still holds; a mark of a message gone since
  // has nothing to show.
  ns_kavo_messager::IMessengerMessage* earliest = nullptr;
  int64_t earliestTime = 0;
  for (const ns_kavo_messager::MarkedUnreadRecord& record : records) {
    if (earliest && record.messageTime >= earliestTime) continue;
    ns_kavo_messager::IMessengerMessage* message = session->GetMessageByTime(record.messageTime);
    if (!message) message = session->GetMessageById(record.messageId.c_str());
    if (!message) continue;
    earliest = message;
    earliestTime = record.messageTime;
  }
  if (!earliest) return;
  ChatMessageInfo target;
  service->FillMessageRecord(target, earliest);
  if (m_pBtnUnreadMsgUp) m_pBtnUnreadMsgUp->SetVisible(false);
  if (m_pBtnUnreadMsgDown) m_pBtnUnreadMsgDown->SetVisible(false);
  if (CChatMsgController* controller = GetMsgController())
    controller->SetJumpTarget(target, kJumpsMarkedUnreadReason);
}

void CChatMsgPanel::LoadPendingJumpTargets() {
  ISessionService* service = GetSessionService();
  if (!GetChatDataManager() || !service || !service->GetThreadDataMgr()) return;
  ns_kavo_messager::IMessengerSession* session = service->GetSession(m_strSessionId.GetString(), 0);
  ns_kavo_messager::IdList ids;
  if (!session || !session->GetJumpMessageIds(ids)) return;
  for (const std::u16string& id : ids) {
    ChatMessageInfo record;
    // An id the session no longer holds has no message to jump to.
    if (service->GetMessageRecord(m_strSessionId.GetString(), id.c_str(), record))
      m_pendingJumpTargets.insert(MakeJumpTarget(record));
  }
}

void CChatMsgPanel::JumpToLatest() {
  CloseMessageContext();
  if (!m_pMsgList || !Handler()) return;
  const int index = Handler()->GetLastSentItemIndex(m_pMsgList);
  if (index < 0 || index >= m_pMsgList->GetCount()) return;
  auto* item = dynamic_cast<CMessageItemBase*>(m_pMsgList->GetItemAt(index));
  if (!item) return;
  const int offset = m_pPaintManager ? m_pPaintManager->GetDPIObj()->ToPixel(kJumpsLatestOffset)
                                     : kJumpsLatestOffset;
  item->EnsureVisible(CListUIEx::kAnchorBottomFromBottom, true, offset);
}

// ---- reporting what the user sees ----

void CChatMsgPanel::MarkVisibleMessagesSeen(CListUIEx* list) {
  if (!list || !list->IsVisible() || !IsSessionOnScreen()) return;
  CChatMsgController* controller = GetMsgController();
  ThreadUnreadTracker* tracker = controller ? controller->GetThreadUnreadTracker() : nullptr;
  if (tracker && tracker->isRefreshPending) tracker->Refresh(false);
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session =
      messenger ? messenger->GetSessionById(m_strSessionId.GetString()) : nullptr;
  if (!session || !GetChatDataManager()) return;
  // A comment counts as seen through its thread while the thread data is there.
  const bool threadData = IsThreadDataAvailable();
  for (CMessageItemBase* item : VisibleItemsOf(list)) {
    ns_kavo_messager::IMessengerMessage* message =
        session->GetMessageById(item->GetMessageId().GetString());
    if (!message || (message->IsThreadReply() && threadData)) continue;
    if (!message->HasUnreadState()) continue;
    message->SetRead();
    // The badges learn of the read once the seen timer fires.
    m_bSeenPending = 1;
  }
}
