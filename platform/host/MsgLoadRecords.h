#pragma once

// The query of one page of a session's messages and the page the thread-data service answers
// (IThreadDataService::LoadMessages). Both own their texts and containers. Times are the
// service's milliseconds since 1970.

#include <set>
#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {

struct tagMsgLoadParam {
  Vrel::CStringW SessionId;
  // How many messages are asked; a query left as built asks for none.
  UINT Count = 0;
  // The message the page is counted from; empty for the newest messages.
  Vrel::CStringW AnchorMsgId;
  // The time the page is counted from when there is no anchor message.
  LONGLONG AnchorTime = 0;
  // The other bound of the page; while it is set the anchor message is not turned into a
  // time.
  LONGLONG AnchorTimeEx = 0;
  // 1: the page ends at the anchor and runs toward older messages; 2: it starts at the
  // anchor and runs toward newer ones.
  UINT Direction = 0;
  UINT Flag84 = 0;  // passed through
  UINT LocalOnly = 0;
  UINT FastReload = 0;
  UINT Option = 1;  // passed through
};

// One message of a page with the two times the service sorts it by.
struct tagMsgLoadEntry {
  Vrel::CStringW MessageId;
  LONGLONG SortTime = 0;
  LONGLONG SortTimeEx = 0;
};

struct tagMsgLoadResult {
  // Flags: the page is not complete and a server sync goes on from PendingSyncMsgId (4) or
  // from PendingSyncMsgId2 (8); the answer is partial and more follows (16).
  static constexpr UINT kFlagSyncFromFirst = 4;
  static constexpr UINT kFlagSyncFromSecond = 8;
  static constexpr UINT kFlagPartial = 16;

  UINT Header = 0;  // passed through
  // The page in the service's order.
  std::vector<tagMsgLoadEntry> Messages;
  std::set<Vrel::CStringW> MessageIdSet;
  UINT Flags = 0;
  UINT Extra = 0;  // passed through
  Vrel::CStringW PendingSyncMsgId;
  Vrel::CStringW PendingSyncMsgId2;
  UINT Extra2 = 0;        // passed through
  Vrel::CStringW Extra3;  // passed through
  // The anchor message is a reply inside a thread: 1, with the thread's root message id.
  UINT ThreadFlag = 0;
  Vrel::CStringW ThreadId;

  // Neither server sync is owed.
  bool IsComplete() const { return (Flags & (kFlagSyncFromFirst | kFlagSyncFromSecond)) == 0; }
};

}  // namespace ns_kavo_messager
