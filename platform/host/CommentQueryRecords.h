#pragma once

// The query of one page of a thread's comments and the page the thread-data service answers
// (IThreadDataService::LoadComments). Both own their texts and containers. Times are the
// service's milliseconds since 1970.

#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {

struct CommentQueryParam {
  // How many comments are asked.
  UINT count = 0;
  // The thread: the id of the message the comments answer.
  Vrel::CStringW threadId;
  // The comment the page is counted from; empty: from the time, or the newest comments.
  Vrel::CStringW commentAnchorId;
  // The time the page is counted from when there is no anchor comment.
  LONGLONG anchorTime = 0;
  // A text the service keeps with a page it is still syncing; empty for a first query.
  Vrel::CStringW syncText;
  // The other bound of the page: direction 1 keeps nothing older, 2 nothing newer.
  LONGLONG anchorTimeEx = 0;
  // 1: the page ends at the anchor and runs toward older comments; 2: it starts at the
  // anchor and runs toward newer ones.
  UINT direction = 0;
  UINT option = 1;  // passed through
  UINT reservedA = 0;
  // A state query sets it to whether the thread's message counts comments.
  UINT reservedB = 0;
  // The session of the thread and the server time (ms) of the thread's message.
  Vrel::CStringW sessionId;
  LONGLONG threadTime = 0;
};

struct CommentQueryResult {
  // Flags: the page has a gap, comments between it and its anchor are missing (2); more
  // comments wait on the server beyond boundaryIdA (4) or beyond boundaryIdB
  // (8); the answer is partial and more follows (16).
  static constexpr UINT kFlagGap = 2;
  static constexpr UINT kFlagSyncSideA = 4;
  static constexpr UINT kFlagSyncSideB = 8;
  static constexpr UINT kFlagPartial = 16;

  UINT header = 0;  // passed through
  // The page, oldest first.
  std::vector<Vrel::CStringW> commentIds;
  UINT flags = 0;
  UINT extra = 0;  // passed through
  Vrel::CStringW boundaryIdB;
  Vrel::CStringW boundaryIdA;

  // Neither server sync is owed.
  bool IsComplete() const { return (flags & (kFlagSyncSideA | kFlagSyncSideB)) == 0; }
};

}  // namespace ns_kavo_messager
