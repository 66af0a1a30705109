#include "chat/services/ChatSyncRequests.h"

#include "chat/services/ISessionService.h"
#include "module/ModuleAccessors.h"

#include <algorithm>

CChatSyncMessageRequestBase::~CChatSyncMessageRequestBase() {
  // The timers end with their members; only the hub has to be told.
  if (m_subscribed) Unsubscribe();
}

void CChatSyncMessageRequestBase::Reset() {
  m_idA.Empty();
  m_idB.Empty();
  m_loadedIds.clear();
  m_timeoutTimer.Kill();
  m_retryCount = 0;
  m_newestSyncMark = 0;
  // Every Request starts with a reset: staying on the hub until the next timer turn spares
  // a request asked again at once from leaving the hub and joining it again.
  if (!m_cleanupTimer.IsRunning()) m_cleanupTimer.Start(0, this, false);
}

UINT CChatSyncMessageRequestBase::BackoffDelay(UINT basePeriod, UINT retryCount) {
  const UINT doublings = std::min<UINT>(retryCount, 10);
  // At most ten doublings keep any 32-bit period below 2^42 in 64 bits.
  const unsigned long long delay = static_cast<unsigned long long>(basePeriod) << doublings;
  return static_cast<UINT>(std::min<unsigned long long>(delay, kMaxBackoffMs));
}

void CChatSyncMessageRequestBase::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_timeoutTimer) {
    m_timeoutTimer.Kill();
    if (m_retryEnabled) {
      ++m_retryCount;
      Resend();
    } else {
      OnTimeout();
    }
    return;
  }
  if (timer == &m_cleanupTimer) {
    m_cleanupTimer.Kill();
    if (IsIdle() && m_subscribed) Unsubscribe();
  }
}

void CChatSyncMessageRequestBase::StartTimeout() {
  if (!HasValidPeriod()) return;
  m_timeoutTimer.Start(m_basePeriod, this, false);
  m_retryCount = 0;
}

void CChatSyncMessageRequestBase::StartBackoff() {
  if (!HasValidPeriod()) return;
  m_timeoutTimer.Start(BackoffDelay(m_basePeriod, m_retryCount), this, false);
}

void CChatSyncMessageRequestBase::StopTimeout() {
  m_timeoutTimer.Kill();
  m_retryCount = 0;
}

void CChatSyncMessageRequestBase::Subscribe() {
  if (m_subscribed) return;
  RegisterNotifications();
  m_subscribed = 1;
}

void CChatSyncMessageRequestBase::Unsubscribe() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  m_subscribed = 0;
}

bool CChatSyncMessageRequestBase::Matches(const Vrel::CStringW& boundaryIdA,
                                          const Vrel::CStringW& boundaryIdB) const {
  return (!m_idA.IsEmpty() && m_idA == boundaryIdA) || (!m_idB.IsEmpty() && m_idB == boundaryIdB);
}

void CChatSyncMessageRequestBase::StartWaiting(const Vrel::CStringW& boundaryIdA,
                                               const Vrel::CStringW& boundaryIdB) {
  m_idA = boundaryIdA;
  m_idB = boundaryIdB;
  StartTimeout();
  Subscribe();
}

CChatSyncMessageRequestBase::AnswerUse CChatSyncMessageRequestBase::TakeAnswer(
    UINT flags, const Vrel::CStringW& boundaryIdA, const Vrel::CStringW& boundaryIdB) {
  using ns_kavo_messager::tagMsgLoadResult;
  if (!Matches(boundaryIdA, boundaryIdB)) return AnswerUse::kIgnore;
  if ((flags & tagMsgLoadResult::kFlagSyncFromFirst) && m_idA.IsEmpty()) m_idA = boundaryIdA;
  if ((flags & tagMsgLoadResult::kFlagSyncFromSecond) && m_idB.IsEmpty()) m_idB = boundaryIdB;
  if ((flags & tagMsgLoadResult::kFlagPartial) && m_retryEnabled) {
    // Only the first partial answer asks again at once; later ones wait for the back-off.
    if (m_retryCount == 0) m_timeoutTimer.Start(0, this, false);
    return AnswerUse::kWait;
  }
  if (flags & (tagMsgLoadResult::kFlagSyncFromFirst | tagMsgLoadResult::kFlagSyncFromSecond))
    return AnswerUse::kDeliver;
  StopTimeout();
  return AnswerUse::kComplete;
}

bool CChatSyncMessageRequestBase::TakeResend(bool loaded, bool complete,
                                             const Vrel::CStringW& boundaryIdA,
                                             const Vrel::CStringW& boundaryIdB) {
  if (loaded && complete) {
    StopTimeout();
    return true;
  }
  // A refused resend keeps the sides it waits on: the sync asked before may still answer.
  if (loaded) {
    m_idA = boundaryIdA;
    m_idB = boundaryIdB;
  }
  StartBackoff();
  Subscribe();
  return false;
}

bool CChatSyncMessageRequestBase::AssignWait(const CChatSyncMessageRequestBase& other) {
  if (!IsIdle()) {
    if (m_subscribed) Unsubscribe();
    Cancel();
  }
  m_idA = other.m_idA;
  m_idB = other.m_idB;
  m_loadedIds = other.m_loadedIds;
  m_newestSyncMark = other.m_newestSyncMark;
  m_basePeriod = other.m_basePeriod;
  m_retryCount = other.m_retryCount;
  m_retryEnabled = other.m_retryEnabled;
  return !other.IsIdle();
}

void CChatSyncMessageRequestBase::ResumeWait() {
  StartTimeout();
  Subscribe();
}

ns_kavo_messager::IThreadDataService* CChatSyncMessageRequestBase::ThreadData() {
  ISessionService* service = GetSessionService();
  return service ? service->GetThreadDataMgr() : nullptr;
}
