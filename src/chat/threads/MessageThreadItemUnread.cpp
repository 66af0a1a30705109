// The thread's unread side: its count and mark in the session's tracker, whether the newest
// comment was seen, and reporting the thread as read. The tracker knows a thread by its
// root's server time as the backend keeps it (µs).

#include <algorithm>
#include <limits>

#include "chat/IPTUIChatManager.h"
#include "chat/messages/ISessionHost.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ThreadSwitches.h"
#include "chat/threads/MessageThreadItem.h"
#include "duilib/PaintManagerUI.h"
#include "host/IMessengerMessage.h"
#include "module/ModuleAccessors.h"

namespace {

int32_t ClampCount(int64_t count) {
  return static_cast<int32_t>(std::clamp<int64_t>(count, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

int64_t CMessageThreadItem::ThreadKey() const {
  ISessionService* service = GetSessionService();
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(sessionId.GetString(), messageId.GetString()) : nullptr;
  return message ? message->GetServerTime() : 0;
}

bool CMessageThreadItem::IsThreadUnreadTrackingOn() const {
  return GetChatDataManager() && IsThreadUnreadTracked();
}

ThreadUnreadTracker* CMessageThreadItem::Tracker() const {
  IPTUIChatManager* chat = GetPTUIChatManager();
  const Vrel::CStringW sessionId = GetSessionId();
  ISessionHost* host =
      chat && !sessionId.IsEmpty() ? chat->GetSessionHost(sessionId.GetString()) : nullptr;
  return host ? host->GetThreadUnreadTracker() : nullptr;
}

int CMessageThreadItem::GetUnreadCommentCount() const {
  ThreadUnreadTracker* tracker = IsComment() ? nullptr : Tracker();
  if (!tracker) return 0;
  auto hint = tracker->commentHints.find(ThreadKey());
  return hint == tracker->commentHints.end() ? 0 : ClampCount(hint->second.unreadCount);
}

int CMessageThreadItem::GetThreadUnreadMark() const {
  ThreadUnreadTracker* tracker = Tracker();
  if (!tracker) return 0;
  auto thread = tracker->unreadThreads.find(ThreadKey());
  return thread == tracker->unreadThreads.end() ? 0 : ClampCount(thread->second.unreadCount);
}

void CMessageThreadItem::MarkThreadRead(bool force) {
  if (IsComment()) return;
  if (!force) {
    IPTUIChatManager* chat = GetPTUIChatManager();
    const Vrel::CStringW sessionId = GetSessionId();
    if (!m_seen || !chat || !chat->IsSessionVisible(sessionId.GetString())) return;
  }
  ThreadUnreadTracker* tracker = Tracker();
  if (!tracker) return;
  tracker->MarkThreadRead(ThreadKey());
  if (force) DropUnreadComments();
}

void CMessageThreadItem::RestoreUnreadComments() {
  if (ThreadUnreadTracker* tracker = Tracker()) tracker->SaveCommentHint(ThreadKey());
}

void CMessageThreadItem::DropUnreadComments() {
  if (ThreadUnreadTracker* tracker = Tracker()) tracker->ClearCommentHint(ThreadKey());
}

void CMessageThreadItem::SetCommentsSeen(int value) {
  if (!IsComment()) m_seen = value;
}

bool CMessageThreadItem::IsLastCommentShown() const {
  if (!IsRowActive() || m_anchored) return false;
  CMessageItemBase* last = GetLastCommentItem();
  return last && last->IsShownEnough();
}

bool CMessageThreadItem::HasUnseenComments() const {
  return !m_seen && GetCommentItemCount() > 0 && !IsLastCommentShown();
}

void CMessageThreadItem::RefreshThreadUnread(bool active) {
  if (IsThreadUnreadTrackingOn() && !active && GetParent()) MarkThreadRead(false);
}

void CMessageThreadItem::OnItemPositioned(int skippedLayout) {
  if (skippedLayout == 0 && GetThreadUnreadMark() != 0)
    m_seenTimer.Start(kSeenDelayMs, &m_timerSink, false);
}

void CMessageThreadItem::OnSeenTimer() {
  const bool lastShown = IsLastCommentShown();
  if (IsThreadUnreadTrackingOn()) {
    if (lastShown) {
      m_seen = 1;
      return;
    }
    if (GetParent()) MarkThreadRead(false);
    return;
  }
  if (!lastShown) return;
  m_seen = 1;
  if (GetParent()) MarkThreadRead(false);
}

void CMessageThreadItem::RevealFirstUnreadComment() {
  LeaveAnchoredMode(0);
  ScrollToThreadTop();
  if (m_pPaintManager && m_pPaintManager->GetPaintWindow())
    ::UpdateWindow(m_pPaintManager->GetPaintWindow());
  if (m_latestRequest.IsIdle()) ScrollToFirstUnreadComment();
  else m_revealUnreadPending = true;
}

void CMessageThreadItem::ScrollToFirstUnreadComment() {
  const int unread = GetUnreadCommentCount();
  const int shown = GetCommentItemCount();
  if (unread <= 0 || unread > shown) return;
  if (CMessageItemBase* comment = CommentAt(shown - unread)) comment->EnsureVisible(6, false, 0);
}
