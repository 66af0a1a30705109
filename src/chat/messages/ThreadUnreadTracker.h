#pragma once
// The unread replies of the threads of one open session page, kept by the page.

#include <cstdint>

class ThreadUnreadTracker {
 public:
  // While the session is visible, counts a reply that arrived in the thread.
  virtual void AddThreadReply(int64_t threadTime, int64_t replyTime, bool own) = 0;
  // While the session is visible and the settings allow it, marks the thread read.
  virtual void MarkThreadReadIfVisible(int64_t threadTime) = 0;
  // Forgets a deleted reply's thread value.
  virtual void RemoveThreadReply(int64_t threadValue) = 0;
  // Forgets every count (the session's history was cleared).
  virtual void Reset() = 0;

 protected:
  ~ThreadUnreadTracker() = default;
};
