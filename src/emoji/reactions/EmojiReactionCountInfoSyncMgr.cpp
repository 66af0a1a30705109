/*
 * Collects message ids per session and hands them to the thread-data service when a short timer
 * fires. Queue starts the timer, Flush stops it, sends one request per session and empties the
 * batch. A flush that finds no service keeps the batch, and the next Queue call starts the timer
 * again.
 */
#include "emoji/reactions/EmojiReactionCountInfoSyncMgr.h"

#include <string>

#include "chat/services/ISessionService.h"
#include "host/IThreadDataService.h"
#include "module/ModuleAccessors.h"

CEmojiReactionCountInfoSyncMgr& CEmojiReactionCountInfoSyncMgr::Instance() {
  static CEmojiReactionCountInfoSyncMgr instance;
  return instance;
}

void CEmojiReactionCountInfoSyncMgr::Queue(const Vrel::CStringW& sessionId,
                                           const Vrel::CStringW& messageId) {
  // A running timer is not restarted, so a steady stream of messages cannot put the flush off.
  if (!m_timer.IsRunning()) m_timer.Start(1, this, false);
  // Ids are not compared: one queued twice stands twice in the request.
  m_pending[sessionId].push_back(messageId);
}

void CEmojiReactionCountInfoSyncMgr::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_timer) Flush();
}

void CEmojiReactionCountInfoSyncMgr::Flush() {
  // Stopped ahead of the early returns, since Queue starts the timer only when it is not running.
  m_timer.Stop();
  if (m_pending.empty()) return;
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  // Without the service the batch waits for the next queued message.
  if (!threads) return;
  for (const auto& [sessionId, messageIds] : m_pending) {
    ns_kavo_messager::IdList ids;
    ids.reserve(messageIds.size());
    for (const Vrel::CStringW& id : messageIds) ids.emplace_back(id.View());
    std::u16string request;
    threads->SyncEmojiCountInfo(sessionId.GetString(), ids, request);
  }
  m_pending.clear();
}

void CEmojiReactionCountInfoSyncMgr::Clear() {
  m_timer.Stop();
  m_pending.clear();
}
