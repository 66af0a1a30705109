#pragma once
// The unread comments of the threads of one chat session, kept by the session's message
// controller: it tells the panel how many unread comments lie above and below a time and
// which thread to visit next, and tells a thread item its own count and where its new
// comments start. The messenger's session is the source of truth; the tracker acknowledges
// a thread there (SetThreadRead) and persists nothing. A thread's key is the server time of
// its root message. Runs on the UI thread only; kNotifyNewMessagesTipStale and
// kNotifyUnreadCountsChanged are sent synchronously, so their handlers see the tracker already
// changed.

#include <cstdint>
#include <map>

#include "host/ThreadUnreadRecords.h"
#include "vadorar/StringT.h"

using ThreadUnreadInfo = ns_kavo_messager::ThreadUnreadInfo;

// Where a thread's first new comment starts, kept while its item shows it.
struct ThreadCommentHint {
  int64_t readTime = 0;
  uint32_t unreadCount = 0;
};

// Sent with kNotifyNewMessagesTipStale; lives for the duration of the send.
struct ThreadUnreadEvent {
  Vrel::CStringW sessionId;
  int64_t threadKey = 0;
};

class ThreadUnreadTracker {
 public:
  ThreadUnreadTracker() = default;
  ThreadUnreadTracker(const ThreadUnreadTracker&) = delete;
  ThreadUnreadTracker& operator=(const ThreadUnreadTracker&) = delete;

  // The view was activated (force off) or thread data synced (force on): loads the
  // session's unread threads; a forced start after a load refreshes instead.
  void Start(bool force);
  // The view was deactivated: every thread's count reads 0 and the threads are forgotten.
  void Stop();
  // Adds what the messenger reports since the last acknowledgement; without force only
  // when a comment arrived off screen.
  void Refresh(bool force);
  // The session's history was cleared.
  void Clear();
  // A comment arrived in the open session (before it is handed to the page).
  void OnNewComment(int64_t threadKey, int64_t commentTime, bool own);
  // The comment was shown: acknowledged at the messenger when the settings allow it.
  void AcknowledgeNewComment(int64_t threadKey);
  void OnCommentRemoved(int64_t threadKey, int64_t commentTime);
  void MarkThreadRead(int64_t threadKey);
  // Unread comments of the threads sorted up to (or from) the time, saturated at 2^31-1.
  int32_t CountUnreadBefore(int64_t time, bool inclusive) const;
  int32_t CountUnreadAfter(int64_t time, bool inclusive) const;
  // The next unread thread after the key's sort time (the newest when none is later); 0
  // when nothing is unread.
  int64_t FindNextUnreadThread(int64_t threadKey, bool includeSelf) const;
  void SaveCommentHint(int64_t threadKey);
  void ClearCommentHint(int64_t threadKey);
  // The thread-data service's thread time of the root message, else the key.
  int64_t GetThreadSortTime(int64_t threadKey) const;
  void IndexThread(int64_t threadKey);
  void UnindexThread(int64_t threadKey);
  void RebuildTimeIndex();
  // 353 for each unread thread; the flag is 1 for a whole load, 0 for a single change.
  void PostAllThreadEvents(int flag);

  // Open to the owner (sessionId) and, for reading, to the thread items.
  Vrel::CStringW sessionId;
  std::map<int64_t, ThreadUnreadInfo> unreadThreads;

 private:
  friend class ThreadUnreadTrackerTestApi;

  // Sort time to key; a thread may keep entries here after it left unreadThreads.
  std::multimap<int64_t, int64_t> timeIndex;
  // Key to sort time of each key's entry in timeIndex, so unindexing finds it at once.
  std::multimap<int64_t, int64_t> keyIndex;

 public:
  std::map<int64_t, ThreadCommentHint> commentHints;
  int32_t isActive = 0;
  int32_t isLoaded = 0;
  int32_t isRefreshPending = 0;

 private:
  void SendThreadEvent(int64_t threadKey, int flag);
  void SendUnreadChanged();
};
