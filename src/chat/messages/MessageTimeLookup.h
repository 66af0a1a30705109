#pragma once

// Where a jump by time lands in a message list: the message at that time or, when none has
// it, the first one after it (a pin notice names its message by time only).

#include <cstdint>

namespace DuiLib {
class CListUI;
}
class CMessageItemBase;

// `time` is µs, as message records keep it. The lists keep their rows in server-time order; rows
// that are no message (date lines, the loading and view-more rows) carry no id and are passed over.
// With `bracketed` the row counts only when it is exactly at the time or the list also holds a
// message before the time: otherwise older messages the list has not loaded may lie nearer.
CMessageItemBase* FindMessageItemAtOrAfter(DuiLib::CListUI* list, int64_t time, bool bracketed);

// The thread data service counts its pages in milliseconds while message records keep µs;
// a time inside the first millisecond still anchors (0 would mean "no anchor").
int64_t MessagePageTimeOf(int64_t micros);
