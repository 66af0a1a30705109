#pragma once
// A message the panel's jump buttons can take the user to: one that mentions the user or
// everyone and was still unread when it arrived.

#include <cstdint>
#include <set>

#include "vadorar/StringT.h"

struct JumpTarget {
  int kind = 0;  // the record's comment flag
  Vrel::CStringW threadId;
  int64_t sortTime = 0;    // the thread time the thread-data service gives the thread
  int64_t recordTime = 0;  // the record's thread key
  Vrel::CStringW messageId;
  int64_t secondTime = 0;  // the message time; breaks ties of the sort time
  int64_t thirdTime = 0;   // the record's server time
};

// Earliest first. Two targets with the same sort and second time are one: the second is
// not kept.
struct JumpTargetOrder {
  bool operator()(const JumpTarget& a, const JumpTarget& b) const {
    if (a.sortTime != b.sortTime) return a.sortTime < b.sortTime;
    return a.secondTime < b.secondTime;
  }
};

using JumpTargetSet = std::set<JumpTarget, JumpTargetOrder>;
