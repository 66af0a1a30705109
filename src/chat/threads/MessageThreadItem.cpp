#include "chat/threads/MessageThreadItem.h"

#include <utility>

#include "chat/IPTUIChatManager.h"
#include "chat/messages/ISessionHost.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/WindowHelpers.h"
#include "duilib/ContainerUI.h"
#include "duilib/PaintManagerUI.h"
#include "host/IMessengerMessage.h"
#include "module/ModuleAccessors.h"
#include "win32/Win32.h"

CMessageThreadItem::CMessageThreadItem(DuiLib::CPaintManagerUI* pManager,
                                       DuiLib::IDialogBuilderCallback* callback)
    : m_pPaintManager(pManager), m_pBuilderCallback(callback) {}

CMessageThreadItem::~CMessageThreadItem() = default;

// The replacing row takes the replies over; this row is about to go.
void CMessageThreadItem::SaveThreadState(ThreadItemState& state) {
  state.threadActivity = m_repositionPending;
  state.threadTime = m_placedThreadTime;
  state.comments = std::move(m_comments);
  m_comments.clear();
}

void CMessageThreadItem::RestoreThreadState(const ThreadItemState& state) {
  m_repositionPending = state.threadActivity;
  m_placedThreadTime = state.threadTime;
  m_comments = state.comments;
}

int CMessageThreadItem::AddComment(const ChatMessageInfo& record) {
  if (record.messageId.IsEmpty()) return 0;
  auto [at, added] = m_comments.try_emplace(record.messageId, record);
  if (added) return 1;
  at->second = record;
  return 2;
}

bool CMessageThreadItem::RemoveComment(const Vrel::CStringW& messageId) {
  return m_comments.erase(messageId) != 0;
}

void CMessageThreadItem::UpdateComment(const ChatMessageInfo& record) {
  auto found = m_comments.find(record.messageId);
  if (found != m_comments.end()) found->second = record;
}

CMessageItemBase* CMessageThreadItem::FindCommentItem(const Vrel::CStringW&) { return nullptr; }

void CMessageThreadItem::SetAnimationActive(bool active) {
  m_animationActive = active;
  for (const auto& [id, record] : m_comments)
    if (auto* reply = dynamic_cast<CMessageThreadItem*>(FindCommentItem(id)))
      reply->SetAnimationActive(active);
}

void CMessageThreadItem::SetOffscreen(bool offscreen) {
  m_offscreen = offscreen;
  for (const auto& [id, record] : m_comments)
    if (auto* reply = dynamic_cast<CMessageThreadItem*>(FindCommentItem(id)))
      reply->SetOffscreen(offscreen);
}

CMessageItemBase* CMessageThreadItem::FindCommentItemByTime(int64_t) { return nullptr; }

void CMessageThreadItem::ResetComments() {
  m_pGotCommentsSink = nullptr;
  m_strAwaitedCommentId.Empty();
  m_llAwaitedCommentTime = 0;
}

void CMessageThreadItem::SetGotNewCommentsSink(IMessageThreadItemGotNewComments* sink,
                                               const Vrel::CStringW& id, int64_t time) {
  m_pGotCommentsSink = sink;
  m_strAwaitedCommentId = id;
  m_llAwaitedCommentTime = time;
}

void CMessageThreadItem::ClearGotNewCommentsSink(IMessageThreadItemGotNewComments* sink) {
  if (sink && m_pGotCommentsSink == sink) ResetComments();
}

void CMessageThreadItem::MarkThreadRead() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  const Vrel::CStringW sessionId = GetSessionId();
  ISessionHost* host =
      chat && !sessionId.IsEmpty() ? chat->GetSessionHost(sessionId.GetString()) : nullptr;
  ThreadUnreadTracker* tracker = host ? host->GetThreadUnreadTracker() : nullptr;
  // A thread is known to the tracker by its root message's server time.
  if (tracker) tracker->MarkThreadRead(GetServerTime());
}

bool CMessageThreadItem::HasComment(const Vrel::CStringW& id) const {
  return m_comments.count(id) != 0;
}

bool CMessageThreadItem::IsRepositionPending() const {
  if (m_repositionPending) return true;
  // Not placed by an activity time yet: nothing to compare with.
  return m_placedThreadTime >= 0 && GetThreadTime() != m_placedThreadTime;
}

void CMessageThreadItem::SetRepositionPending(bool pending) {
  m_repositionPending = pending;
  if (!pending) m_placedThreadTime = GetThreadTime();
}

bool CMessageThreadItem::AcceptsPoint(POINT pt) const {
  const RECT& rc = GetPos();
  return IsVisible() && ::PtInRect(&rc, pt) != FALSE;
}

bool CMessageThreadItem::CanReply() const {
  CChatSessionService* service = GetChatSessionService();
  if (!service || IsComment()) return false;
  const Vrel::CStringW sessionId = GetSessionId();
  return !service->IsBuddyFlagA(sessionId.GetString()) &&
         !service->IsPostingRestricted(sessionId.GetString());
}

void CMessageThreadItem::SetThreadChanged(bool changed) {
  m_threadChanged = changed;
  if (!changed) SetTimes(GetTime(), GetThreadTime());
}

bool CMessageThreadItem::IsFocusInside() const {
  // Only the thread part takes the focus inside a thread row.
  if (!m_pThreadPart && !m_pReplyRow) return false;
  DuiLib::CPaintManagerUI* manager = GetManager();
  DuiLib::CControlUI* focus = manager ? manager->GetFocus() : nullptr;
  for (DuiLib::CControlUI* at = focus; at; at = at->GetParent())
    if (at == m_pThreadPart || at == m_pReplyRow) return true;
  return false;
}

int CMessageThreadItem::GetCommentCount() const {
  ISessionService* service = GetSessionService();
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  if (!service || sessionId.IsEmpty() || messageId.IsEmpty()) return 0;
  ns_kavo_messager::IMessengerMessage* message =
      service->GetMessage(sessionId.GetString(), messageId.GetString());
  return message ? message->GetCommentCount() : 0;
}

int CMessageThreadItem::IsCommentListActive() const {
  // The comment list lives in the thread part; none is shown before the thread part is.
  return 0;
}

void CMessageThreadItem::RefreshReplyBarSize() {
  if (!m_pReplyRow) return;
  int width = 0;
  bool shown = false;
  for (int i = 0; i < m_pReplyRow->GetCount(); ++i) {
    DuiLib::CControlUI* child = m_pReplyRow->GetItemAt(i);
    if (!child || !child->IsVisible()) continue;
    shown = true;
    width += GetControlOuterWidth(child);
  }
  m_pReplyRow->SetVisible(shown);
  m_pReplyRow->SetFixedWidth(width, true);
}

void CMessageThreadItem::RefreshCommentAreaSize() {
  if (!m_pThreadPart) return;
  int height = 0;
  bool shown = false;
  for (int i = 0; i < m_pThreadPart->GetCount(); ++i) {
    DuiLib::CControlUI* child = m_pThreadPart->GetItemAt(i);
    if (!child || !child->IsVisible()) continue;
    shown = true;
    height += GetControlOuterHeight(child);
  }
  m_pThreadPart->SetVisible(shown);
  m_pThreadPart->SetFixedHeight(height, true);
}

void CMessageThreadItem::RefreshLastReplyableMark() {
  // The hover options follow the reply row; without one they stay as they are.
  if (m_lastReplyable && m_pReplyRow) NeedUpdate();
}

Vrel::CStringW CMessageThreadItem::GetRepliesSummaryText() const {
  DuiLib::CControlUI* summary =
      m_pReplyRow ? m_pReplyRow->FindSubControl(u"btn_x_replies") : nullptr;
  if (!summary || !summary->IsVisible()) return Vrel::CStringW();
  return Vrel::CStringW(summary->GetText().GetData()) + u". ";
}

bool CMessageThreadItem::OpenReplyInput(bool takeFocus) {
  // The reply input is the thread part's; the part is built with the thread view.
  if (!m_pThreadPart) return false;
  DuiLib::CControlUI* input = m_pThreadPart->FindSubControl(u"thread_reply_input");
  if (!input) return false;
  input->SetVisible(CanReply());
  if (takeFocus && input->IsVisible()) input->SetFocus();
  RefreshCommentAreaSize();
  return input->IsVisible();
}
