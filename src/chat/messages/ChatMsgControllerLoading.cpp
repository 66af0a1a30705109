#include "chat/messages/ChatMsgController.h"

#include "chat/services/ChatDataManager.h"
#include "chat/services/FileMessageActions.h"
#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IThreadDataService.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"

using ns_kavo_messager::tagMsgLoadParam;
using ns_kavo_messager::tagMsgLoadResult;

namespace {

constexpr UINT kChatMsgLoadMinCount = 20;
constexpr UINT kChatMsgLoadMaxCount = 80;
// Pages run from their anchor toward older messages.
constexpr UINT kChatMsgLoadTowardOlder = 1;
// Link-preview updates: the backend keeps them among the messages, the list never shows them.
constexpr int kChatMsgHiddenMessageType = 16;
constexpr UINT kChatMsgSelfNoticeKind = 1;

bool ChatMsgNamesPendingSync(const tagMsgLoadResult& result) {
  return !result.PendingSyncMsgId.IsEmpty() || !result.PendingSyncMsgId2.IsEmpty();
}

std::vector<Vrel::CStringW> ChatMsgIdsOfPage(const tagMsgLoadResult& result) {
  std::vector<Vrel::CStringW> ids;
  ids.reserve(result.Messages.size());
  for (const ns_kavo_messager::tagMsgLoadEntry& entry : result.Messages)
    ids.push_back(entry.MessageId);
  return ids;
}

}  // namespace

UINT CChatMsgController::ClampPageCount(int count) {
  if (count < static_cast<int>(kChatMsgLoadMinCount)) return kChatMsgLoadMinCount;
  if (count > static_cast<int>(kChatMsgLoadMaxCount)) return kChatMsgLoadMaxCount;
  return static_cast<UINT>(count);
}

tagMsgLoadParam CChatMsgController::MakeLoadQuery(UINT count, const Vrel::CStringW& anchor) const {
  tagMsgLoadParam query;
  query.SessionId = m_strSessionId;
  query.Count = count;
  query.AnchorMsgId = anchor;
  query.Direction = kChatMsgLoadTowardOlder;
  return query;
}

// ---- the loaders ----

int CChatMsgController::LoadNewestMessages() {
  ISessionService* service = GetSessionService();
  if (!m_pPanel || !service) return 0;
  ns_kavo_messager::IMessengerSession* session = service->GetSession(m_strSessionId.GetString(), 0);
  if (!session) {
    m_pPanel->UpdateOneChatNewScreen(true);
    m_pPanel->UpdateStartChatIndicator();
    return 0;
  }
  // Twice the unread messages, so the first of them shows with what came before it.
  const tagMsgLoadParam query =
      MakeLoadQuery(ClampPageCount(session->GetUnreadCount() * 2), Vrel::CStringW());
  tagMsgLoadResult result;
  int complete = 0;
  m_syncRequest.Request(query, result, complete, this);
  if (complete && result.Messages.empty() && !service->IsGroup(m_strSessionId.GetString())) {
    m_pPanel->UpdateOneChatNewScreen(true);
    m_pPanel->UpdateStartChatIndicator();
    return 0;
  }
  if (complete || !(result.Flags & tagMsgLoadResult::kFlagSyncFromFirst)) ApplyLoadResult(result);
  if (!HasOlderMessages()) {
    m_pPanel->RemoveLoadRetryLink();
    if (complete) m_pPanel->UpdateOutdatedTip();
  } else if (complete) {
    m_pPanel->ShowLoadRetryLink();
  } else {
    m_pPanel->ShowTopLoading();
  }
  SendHub<kNotifySessionUpdated>(m_strSessionId.GetString(), 0);
  m_pPanel->RefreshNewMessageHint(false);
  m_pPanel->AfterMessagesLoaded(true);
  // A page on screen has been seen: its messages are read.
  if (m_pPanel->IsRootVisible()) MarkSessionRead();
  return 1;
}

// The recent part of the list again, as the server has it now; the answer comes through
// OnGetThreadData.
void CChatMsgController::LoadIdleMessages(bool force) {
  if (force) m_syncRequest.Cancel();
  else if (IsLoadBusy()) return;
  CChatDataManager* data = GetChatDataManager();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!data || !data->HasThreadData() || !m_pPanel || !messenger) return;
  ns_kavo_messager::IMessengerSession* session =
      messenger->GetSessionById(m_strSessionId.GetString());
  if (!session) return;
  if (session->IsGroup()) messenger->OpenGroupSession(m_strSessionId.GetString());
  const tagMsgLoadParam query =
      MakeLoadQuery(ClampPageCount(m_pPanel->GetItemCount()), Vrel::CStringW());
  tagMsgLoadResult result;
  int complete = 0;
  m_syncRequest.Request(query, result, complete, this);
  if (!ChatMsgNamesPendingSync(result)) return;
  m_syncRequest.SetNewestSyncMark(1);
  if (!complete) {
    m_pPanel->RemoveOutdatedTip();
    m_pPanel->ShowTopLoading();
  }
}

int CChatMsgController::LocalFastReloadRecentMessages() {
  if (m_syncRequest.IsNewestSyncPending() || !m_pPanel) return 0;
  tagMsgLoadParam query = MakeLoadQuery(ClampPageCount(m_pPanel->GetItemCount()), Vrel::CStringW());
  query.LocalOnly = 1;
  query.FastReload = 1;
  tagMsgLoadResult result;
  int complete = 0;
  m_syncRequest.Request(query, result, complete, nullptr);
  AddMessagePage(result, 0);
  m_pPanel->RefreshNewMessageHint(true);
  return 1;
}

int CChatMsgController::LoadMoreMessages() {
  ISessionService* service = GetSessionService();
  if (!m_pPanel || !service || !service->GetSession(m_strSessionId.GetString(), 0)) return 0;
  Vrel::CStringW anchor = GetOldestLoadedMsgId();
  if ((m_pPanel->GetItemCount() == 0 || anchor.IsEmpty()) && m_strOlderAnchorId.IsEmpty())
    return LoadNewestMessages();
  bool anchorWasEmpty = false;
  if (anchor.IsEmpty()) {
    anchor = m_strOlderAnchorId;
    anchorWasEmpty = true;
  }
  m_strOlderAnchorId.Empty();
  tagMsgLoadResult collected;
  // Pages of hidden messages alone are skipped; a run of them longer than this gives up.
  for (int pass = 0; pass < kMaxOlderPasses; ++pass) {
    // The anchor comes back as the newest entry of its page.
    const UINT count = anchor.IsEmpty() ? kOlderPageSize : kOlderPageSize + 1;
    const tagMsgLoadParam query = MakeLoadQuery(count, anchor);
    tagMsgLoadResult result;
    int complete = 0;
    m_syncRequest.Request(query, result, complete, this);
    if (!complete) {
      if (!collected.Messages.empty()) ApplyLoadResult(collected);
      if (ChatMsgNamesPendingSync(result)) {
        m_pPanel->ShowTopLoading();
        m_syncRequest.LoadedIds() = ChatMsgIdsOfPage(result);
      }
      return 1;
    }
    const UINT limit = anchorWasEmpty ? kOlderPageSize : kOlderPageSize + 1;
    const int skipped = MergeLoadResult(result, collected, limit);
    if (skipped == 0 || collected.Messages.size() >= limit) {
      m_pPanel->RemoveLoadRetryLink();
      ApplyLoadResult(collected);
      if (HasOlderMessages()) {
        m_pPanel->ShowLoadRetryLink();
      } else {
        m_pPanel->RemoveLoadRetryLink();
        m_pPanel->UpdateOutdatedTip();
      }
      return 1;
    }
    if (!result.Messages.empty()) {
      anchor = result.Messages.front().MessageId;
      if (!collected.Messages.empty())
        m_strOlderAnchorId = collected.Messages.front().MessageId.CompareNoCase(anchor) == 0
                                 ? Vrel::CStringW()
                                 : anchor;
    }
  }
  return 1;
}

// ---- merging and the server's answers ----

int CChatMsgController::MergeLoadResult(const tagMsgLoadResult& source, tagMsgLoadResult& target,
                                        UINT limit) {
  target.Header = source.Header;
  target.MessageIdSet = source.MessageIdSet;
  target.Flags = source.Flags;
  target.Extra = source.Extra;
  target.PendingSyncMsgId = source.PendingSyncMsgId;
  target.PendingSyncMsgId2 = source.PendingSyncMsgId2;
  target.Extra2 = source.Extra2;
  target.Extra3 = source.Extra3;
  ISessionService* service = GetSessionService();
  int skipped = 0;
  for (const ns_kavo_messager::tagMsgLoadEntry& entry : source.Messages) {
    bool known = false;
    for (const ns_kavo_messager::tagMsgLoadEntry& held : target.Messages)
      known = known || held.MessageId.CompareNoCase(entry.MessageId) == 0;
    if (known) continue;
    ns_kavo_messager::IMessengerMessage* message =
        service ? service->GetMessage(m_strSessionId.GetString(), entry.MessageId.GetString())
                : nullptr;
    if (message && message->GetMessageType() == kChatMsgHiddenMessageType) {
      ++skipped;
      continue;
    }
    if (target.Messages.size() >= limit) break;
    target.Messages.push_back(entry);
  }
  return skipped;
}

void CChatMsgController::OnGetThreadData(const tagMsgLoadParam& query,
                                         const tagMsgLoadResult& result, int cancelled,
                                         CChatSyncThreadRequest* request) {
  if (request != &m_syncRequest) return;
  if (cancelled) {
    // What the page had from the local store still shows; the cancel forgets it.
    const std::vector<Vrel::CStringW> loaded = m_syncRequest.LoadedIds();
    m_syncRequest.Cancel();
    m_syncRequest.LoadedIds().clear();
    AddMessagesById(loaded, true);
    if (m_pPanel && HasOlderMessages()) m_pPanel->ShowLoadRetryLink();
    return;
  }
  if (m_pPanel) m_pPanel->UpdateSessionControls();
  const int gap = m_syncRequest.GetNewestSyncMark();
  const bool newest = m_syncRequest.IsNewestSyncPending() && gap == 0;
  const bool complete = result.IsComplete();
  m_syncRequest.LoadedIds() = ChatMsgIdsOfPage(result);
  if (!complete && !newest) return;

  ISessionService* service = GetSessionService();
  if (m_pPanel && service && service->GetSession(m_strSessionId.GetString(), 0)) {
    tagMsgLoadResult collected;
    MergeLoadResult(result, collected, query.Count);
    if (!result.Messages.empty()) {
      const Vrel::CStringW& first = result.Messages.front().MessageId;
      m_strOlderAnchorId = !collected.Messages.empty() &&
                                   collected.Messages.front().MessageId.CompareNoCase(first) == 0
                               ? Vrel::CStringW()
                               : first;
    }
    if (!complete) {
      AddMessagePage(result, 0);
      m_pPanel->RefreshNewMessageHint(false);
      m_pPanel->AfterMessagesLoaded(false);
      if (m_pPanel->IsRootVisible()) MarkSessionRead();
    } else {
      m_pPanel->RemoveTopLoading();
      m_syncRequest.Reset();
      if (result.Messages.empty()) {
        m_pPanel->RemoveTopLoading();
        if (newest || gap) ClearMessages();
        if (!HasOlderMessages()) {
          if (newest && !service->IsGroup(m_strSessionId.GetString())) {
            m_pPanel->UpdateOneChatNewScreen(true);
          } else {
            m_pPanel->UpdateStartChatIndicator();
            m_pPanel->RemoveLoadRetryLink();
            m_pPanel->UpdateOutdatedTip();
          }
        } else {
          m_pPanel->ShowLoadRetryLink();
        }
        m_pPanel->UpdateMyNoteView();
      } else {
        if (!newest) {
          if (gap == 0) {
            ApplyLoadResult(result);
          } else {
            const bool atBottom = m_pPanel->IsAtBottom();
            AddMessagePage(result, 1);
            if (atBottom) {
              m_pPanel->RefreshNewMessageHint(false);
              m_pPanel->AfterMessagesLoaded(false);
            }
          }
        } else {
          AddMessagePage(result, 1);
          m_pPanel->ResortMessages();
          m_pPanel->RefreshNewMessageHint(false);
          m_pPanel->AfterMessagesLoaded(true);
          if (m_pPanel->IsRootVisible()) MarkSessionRead();
          SendHub<kNotifySessionUpdated>(m_strSessionId.GetString(), 0);
        }
        if (HasOlderMessages()) {
          m_pPanel->ShowLoadRetryLink();
        } else {
          m_pPanel->RemoveTopLoading();
          m_pPanel->RemoveLoadRetryLink();
          m_pPanel->UpdateOutdatedTip();
        }
        m_pPanel->UpdateNewMessagesTip(false);
      }
      // The page now holds what the server has: the pinned message may be among it.
      m_pPanel->UpdatePinnedMessage(true);
    }
  }
  RefreshBuddyPeer();
  JumpToPendingMessage();
}

// ---- pages and ids into the list ----

void CChatMsgController::ApplyLoadResult(const tagMsgLoadResult& result) {
  std::vector<Vrel::CStringW> ids = ChatMsgIdsOfPage(result);
  FilterSelfNotices(ids);
  AddMessagesById(ids, true);
}

void CChatMsgController::AddMessagePage(const tagMsgLoadResult& result, int mode) {
  std::vector<Vrel::CStringW> ids = ChatMsgIdsOfPage(result);
  FilterSelfNotices(ids);
  if (m_pPanel) m_pPanel->AddMessagesFromHandler(ids, mode);
}

void CChatMsgController::AddMessagesById(const std::vector<Vrel::CStringW>& ids, bool skipFailed) {
  ISessionService* service = GetSessionService();
  if (!service) return;
  for (const Vrel::CStringW& id : ids) {
    ChatMessageInfo record;
    if (!service->GetMessageRecord(m_strSessionId.GetString(), id.GetString(), record)) continue;
    if (skipFailed && IsMessageFailed(record)) continue;
    AddMessage(record);
  }
}

// In the user's own session the backend's notices are kept out of the list; the first one
// marks where paging may go on from.
void CChatMsgController::FilterSelfNotices(std::vector<Vrel::CStringW>& ids) {
  if (!IsSelfSession()) return;
  ISessionService* service = GetSessionService();
  m_strHeldNoticeId.Empty();
  std::vector<Vrel::CStringW> kept;
  kept.reserve(ids.size());
  for (const Vrel::CStringW& id : ids) {
    ChatMessageInfo record;
    if (service && service->GetMessageRecord(m_strSessionId.GetString(), id.GetString(), record) &&
        record.isSpecialKind && record.noticeKind == kChatMsgSelfNoticeKind) {
      if (m_strHeldNoticeId.IsEmpty()) m_strHeldNoticeId = id;
      continue;
    }
    kept.push_back(id);
  }
  ids.swap(kept);
}

int CChatMsgController::AddMessage(const ChatMessageInfo& record) {
  if (record.isSpecialKind && record.noticeKind == kChatMsgSelfNoticeKind && IsSelfSession()) {
    if (m_strHeldNoticeId.IsEmpty()) m_strHeldNoticeId = record.messageId;
    return 0;
  }
  if (!m_pPanel) return 0;
  return m_pPanel->OnNewMessage(record) ? 1 : 0;
}

// ---- the list's state ----

bool CChatMsgController::IsLoadBusy() const {
  return !m_syncRequest.IsIdle() || m_firstLoadTimer.IsRunning();
}

bool CChatMsgController::HasOlderMessages() {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  if (!threads) return false;
  const Vrel::CStringW oldest = GetOldestLoadedMsgId();
  return threads->HasMessagesBefore(m_strSessionId.GetString(), oldest.GetString());
}

Vrel::CStringW CChatMsgController::GetOldestLoadedMsgId() {
  if (!m_strOlderAnchorId.IsEmpty()) return m_strOlderAnchorId;
  Vrel::CStringW oldest = m_pPanel ? m_pPanel->GetOldestMessageId() : Vrel::CStringW();
  if (m_strHeldNoticeId.IsEmpty() || !IsSelfSession()) return oldest;
  ISessionService* service = GetSessionService();
  ChatMessageInfo held;
  if (!service ||
      !service->GetMessageRecord(m_strSessionId.GetString(), m_strHeldNoticeId.GetString(), held))
    return oldest;
  ChatMessageInfo first;
  if (oldest.IsEmpty() ||
      !service->GetMessageRecord(m_strSessionId.GetString(), oldest.GetString(), first))
    return m_strHeldNoticeId;
  const bool later = held.serverTime > first.serverTime ||
                     (held.serverTime == first.serverTime && held.sendTime > first.sendTime);
  return later ? m_strHeldNoticeId : oldest;
}

// ---- jump target, trimming, reload, clearing ----

int CChatMsgController::SetJumpTarget(const ChatMessageInfo& record, int flag) {
  m_jumpTarget = record;
  m_jumpFlag = flag;
  JumpToPendingMessage();
  return 1;
}

int CChatMsgController::JumpToPendingMessage() {
  if (m_jumpTarget.messageId.IsEmpty() && m_jumpTarget.jumpTime == 0) return 0;
  if (!m_pPanel) {
    m_jumpTarget = ChatMessageInfo();
    return 0;
  }
  m_pPanel->CloseMessageContext();
  // A target by time alone (a pin notice's link) is looked for in the loaded list too.
  if (m_pPanel->LocateMessage(m_jumpTarget)) {
    // A page still coming may move the message; the jump runs again with it.
    if (!IsLoadBusy()) m_jumpTarget = ChatMessageInfo();
    return 1;
  }
  if (m_firstLoadTimer.IsRunning()) return 1;
  m_pPanel->ShowMessageContext(m_jumpTarget);
  m_jumpTarget = ChatMessageInfo();
  return 1;
}

int CChatMsgController::TrimMessages(int force) {
  if (IsLoadBusy()) return 1;
  ISessionService* service = GetSessionService();
  if (!service || !service->GetSession(m_strSessionId.GetString(), 0) || !m_pPanel) return 0;
  if (!m_pPanel->IsAtBottom() && force == 0) return 1;
  if (m_pPanel->GetItemCount() > kTrimKeep) {
    // The link is no message: what stays is counted without it.
    m_pPanel->RemoveLoadRetryLink();
    m_pPanel->TrimOldestItems(m_pPanel->GetItemCount() - kTrimKeep);
    m_pPanel->RefreshNewMessageHint(true);
    if (HasOlderMessages()) m_pPanel->ShowLoadRetryLink();
  }
  return 1;
}

void CChatMsgController::Reload() {
  m_syncRequest.Cancel();
  ClearMessages();
  SetSortModeFromSettings();
  if (!IsFirstLoadTimerArmed()) ArmFirstLoadTimer(kFirstLoadDelayMs);
}

int CChatMsgController::ClearMessages() {
  if (IsSelfSession()) m_strHeldNoticeId.Empty();
  if (m_pPanel) m_pPanel->ResetMessageList();
  return 1;
}
