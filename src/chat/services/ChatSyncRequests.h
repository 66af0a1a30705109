#pragma once
// Sync requests: one query of a page of a session's messages (CChatSyncThreadRequest) or of
// a thread's comments (CChatSyncCommentRequest) to the thread-data service. The service
// answers at once from its local store when it can; otherwise it fetches from the server and
// reports the answer later on the hub (kNotifyThreadsSynced, kNotifyCommentsSynced). A request
// sends the query, remembers the boundary ids it waits for, listens for the answer, guards the wait
// with a time-out, optionally asks again with a growing delay, and hands every answer to its
// owner's callback. UI thread only.

#include <cstdint>
#include <vector>

#include "host/CommentQueryRecords.h"
#include "host/MsgLoadRecords.h"
#include "module/NotificationCenter.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"
#include "win32/WinTypes.h"

class ISessionService;
namespace ns_kavo_messager {
class IThreadDataService;
}

class CChatSyncThreadRequest;
class CChatSyncCommentRequest;

// `failed` is 0 for an answer and 1 for a time-out (the result is then empty). The records
// are valid only during the call.
class IChatSyncThreadCallback {
 public:
  virtual void OnSyncResult(const ns_kavo_messager::tagMsgLoadParam& query,
                            const ns_kavo_messager::tagMsgLoadResult& result, int failed,
                            CChatSyncThreadRequest* request) = 0;

 protected:
  ~IChatSyncThreadCallback() = default;
};

class IChatSyncCommentCallback {
 public:
  virtual void OnCommentsSynced(const ns_kavo_messager::CommentQueryParam& query,
                                const ns_kavo_messager::CommentQueryResult& result, int failed,
                                CChatSyncCommentRequest* request) = 0;

 protected:
  ~IChatSyncCommentCallback() = default;
};

class CChatSyncMessageRequestBase : public INotifcationHandler, public Vrel::CTimerProc {
 public:
  static constexpr UINT kBasePeriodMs = 15000;
  static constexpr UINT kMaxBackoffMs = 300000;

  // The hub's hook is the request's subscription: each kind adds itself for its own id.
  void RegisterNotifications() override {}
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override = 0;
  virtual ~CChatSyncMessageRequestBase();
  // Forgets what it waits for; an idle request leaves the hub on the next timer turn.
  virtual void Reset();
  virtual BOOL Resend() { return FALSE; }
  virtual BOOL Cancel() {
    Reset();
    return TRUE;
  }
  virtual void OnTimeout() {}

  // Nothing is awaited on either side.
  bool IsIdle() const { return m_idA.IsEmpty() && m_idB.IsEmpty(); }

 private:
  bool IsSubscribed() const { return m_subscribed != 0; }
  UINT GetRetryCount() const { return m_retryCount; }

 public:
  // With retry a time-out asks again instead of reporting a failure.
  void SetRetryEnabled(bool on) { m_retryEnabled = on ? 1 : 0; }
  bool IsRetryEnabled() const { return m_retryEnabled != 0; }
  // The owner's own: the message page keeps the ids of the last answer here.
  std::vector<Vrel::CStringW>& LoadedIds() { return m_loadedIds; }
  void SetNewestSyncMark(int mark) { m_newestSyncMark = mark; }
  int GetNewestSyncMark() const { return m_newestSyncMark; }

  // The delay before the next resend: the base period doubled per retry, the doubling
  // stopping at ten and the delay at kMaxBackoffMs. Unsigned 32-bit throughout.
  static UINT BackoffDelay(UINT basePeriod, UINT retryCount);

 protected:
  CChatSyncMessageRequestBase() = default;
  CChatSyncMessageRequestBase(const CChatSyncMessageRequestBase&) = delete;
  CChatSyncMessageRequestBase& operator=(const CChatSyncMessageRequestBase&) = delete;

  // What an answer from the hub is to the request.
  enum class AnswerUse {
    kIgnore,    // another request's
    kWait,      // partial: the request asks again or waits for the rest
    kDeliver,   // for the owner; more is still owed
    kComplete,  // for the owner, and the wait is over
  };

  void OnTimer(Vrel::CTimerID* timer) override;

  // After the first query went to the server and its answer is owed: waits on the answer's
  // sides under the time-out.
  void StartWaiting(const Vrel::CStringW& boundaryIdA, const Vrel::CStringW& boundaryIdB);
  // Matches the answer and keeps the wait as it says.
  AnswerUse TakeAnswer(UINT flags, const Vrel::CStringW& boundaryIdA,
                       const Vrel::CStringW& boundaryIdB);
  // After a resend: true when the local store answered the whole page, which ends the wait;
  // otherwise the request waits on the fresh sides (the old ones when the service refused)
  // under the back-off.
  bool TakeResend(bool loaded, bool complete, const Vrel::CStringW& boundaryIdA,
                  const Vrel::CStringW& boundaryIdB);
  // Assignment's first half: drops this request's own wait and copies the other's state;
  // true when the other waits, which the caller then takes over with its query and
  // ResumeWait.
  bool AssignWait(const CChatSyncMessageRequestBase& other);
  void ResumeWait();
  void Unsubscribe();
  bool HasValidPeriod() const { return m_basePeriod != 0 && m_basePeriod != 0xFFFFFFFFu; }

  // The session service's thread-data service, or null with either missing.
  static ns_kavo_messager::IThreadDataService* ThreadData();

 private:
  friend class ChatSyncMessageRequestBaseTestApi;

  void StartTimeout();
  void StartBackoff();
  void StopTimeout();
  void Subscribe();
  // An answer is this request's when a side it waits on names the same boundary id.
  bool Matches(const Vrel::CStringW& boundaryIdA, const Vrel::CStringW& boundaryIdB) const;

  Vrel::CStringW m_idB;
  Vrel::CStringW m_idA;
  std::vector<Vrel::CStringW> m_loadedIds;
  int32_t m_newestSyncMark = 0;
  Vrel::CTimerID m_timeoutTimer;
  uint32_t m_basePeriod = kBasePeriodMs;
  uint32_t m_retryCount = 0;
  int32_t m_retryEnabled = 0;
  Vrel::CTimerID m_cleanupTimer;
  int32_t m_subscribed = 0;
};

// A page of a session's messages (the message page controller's, the context list's).
class CChatSyncThreadRequest final : public CChatSyncMessageRequestBase {
 public:
  CChatSyncThreadRequest() = default;
  ~CChatSyncThreadRequest() override = default;
  // Takes over the other request's wait; the callback stays this request's own.
  CChatSyncThreadRequest& operator=(const CChatSyncThreadRequest& other);

  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  void Reset() override;
  BOOL Resend() override;
  void OnTimeout() override;

  // Asks the page. `done` is 1 when the result holds the whole page now; otherwise the page
  // comes through the callback (or a time-out does). The query is taken as it is; the
  // request asks with its own copy. Answers the service's result; FALSE without the session
  // service or its thread-data service.
  BOOL Request(const ns_kavo_messager::tagMsgLoadParam& query,
               ns_kavo_messager::tagMsgLoadResult& result, int& done,
               IChatSyncThreadCallback* callback);
  // Waiting for the newest page: no anchor message and neither time.
  bool IsNewestSyncPending() const;

 private:
  friend class ChatSyncThreadRequestTestApi;

  const ns_kavo_messager::tagMsgLoadParam& PendingQuery() const { return m_query; }

  void OnThreadData(const ns_kavo_messager::tagMsgLoadParam* query,
                    const ns_kavo_messager::tagMsgLoadResult* result);
  // Asks the thread information of the page's messages that the service does not hold.
  static void RequestMissingThreadInfo(const ns_kavo_messager::tagMsgLoadParam& query,
                                       const ns_kavo_messager::tagMsgLoadResult& result);

  ns_kavo_messager::tagMsgLoadParam m_query;
  IChatSyncThreadCallback* m_callback = nullptr;
  int32_t m_pending = 0;
};

// A page of a thread's comments (the thread items' and the thread list's).
class CChatSyncCommentRequest final : public CChatSyncMessageRequestBase {
 public:
  CChatSyncCommentRequest() = default;
  ~CChatSyncCommentRequest() override = default;
  // Takes over the other request's wait; the callback stays this request's own.
  CChatSyncCommentRequest& operator=(const CChatSyncCommentRequest& other);

  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  void Reset() override;
  BOOL Resend() override;
  void OnTimeout() override;

  // As the thread request's. The service is asked for one comment more than the query's
  // count, and the page handed on holds at most the count.
  BOOL Request(const ns_kavo_messager::CommentQueryParam& query,
               ns_kavo_messager::CommentQueryResult& result, int& done,
               IChatSyncCommentCallback* callback);
  // Waiting for the newest comments: no anchor comment and no anchor time.
  bool IsNewestSyncPending() const;

 private:
  const ns_kavo_messager::CommentQueryParam& PendingQuery() const { return m_query; }

 public:
  // Who hears a waiting request's answer: an owner that took the request over from another
  // names itself.
  void SetCallback(IChatSyncCommentCallback* callback) { m_callback = callback; }

 private:
  friend class ChatSyncCommentRequestTestApi;

  void OnCommentData(const ns_kavo_messager::CommentQueryParam* query,
                     const ns_kavo_messager::CommentQueryResult* result);
  // Cuts the page to one less than the asked count: direction 1 from the front, 2 from the
  // back.
  void Trim(const ns_kavo_messager::CommentQueryParam& query,
            ns_kavo_messager::CommentQueryResult& result) const;

  ns_kavo_messager::CommentQueryParam m_query;
  IChatSyncCommentCallback* m_callback = nullptr;
  int32_t m_trim = 0;
};
