#pragma once
// Times, date ranges and short texts of the chat views: the day label and the message time
// stamp, the bounds of the files and search pages' "when" filter, the type-filter code,
// emoji code points from hex text, a group title made of member names, a comma split and
// the highlight of text ranges in a rich edit.

#include <cstdint>
#include <utility>
#include <vector>

#include "duilib/SystemTime.h"
#include "host/MessengerRecords.h"
#include "vadorar/StringT.h"
#include "vadorar/Time.h"
#include "win32/WinTypes.h"

namespace DuiLib {
class CRichEditUI;
}

// "Today", "Yesterday", or the date in the locale's short form. A flag given is set when
// its label is chosen and left alone otherwise.
Vrel::CStringW FormatDayLabel(const Vrel::CTime& time, bool* isToday = nullptr,
                              bool* isYesterday = nullptr);

// The time text of a message (`time` in whole seconds since 1970): its time of day in the
// user's clock, after "yesterday", the month and day, or the full date when it is from
// another day, another year.
void FormatMessageTimestamp(int64_t time, Vrel::CStringW& text);

// The time a chat list row shows (`time` in whole seconds since 1970): the time of day
// in the user's clock for today, "Yesterday", else the date in the locale's short form.
// Empty for a time at or before 1970 or from year 3000 on.
void FormatChatListTime(int64_t time, Vrel::CStringW& text);

// The custom range of a time filter: its label and its first and last day (only the
// dates count).
struct FilterTimeRange {
  Vrel::CStringW text;
  DuiLib::CSystemTime start;
  DuiLib::CSystemTime end;
};

// The time filter's kinds, in the filter's order.
enum FilterTimeKind : UINT {
  kFilterTimeAny = 0,
  kFilterTimeToday = 1,
  kFilterTimeYesterday = 2,
  kFilterTimeLastWeek = 3,
  kFilterTimeLastMonth = 4,
  kFilterTimeCustom = 5,
};
// The bounds of a time filter in ms since 1970, local days read as standard time. 0 and 0
// for no bound; the custom kind without a range leaves start and end as they were.
void ComputeFilterTimeRange(UINT kind, const FilterTimeRange* custom, int64_t& start, int64_t& end);

// The file-type code of a files query for the type filter's index: 1 to 8, 0 for all.
UINT MapTypeFilterIndex(UINT index);

// Hex code points separated by one character each ("1f600-1f3fb") as text. Values that are
// no character (0, surrogates, past U+10FFFF) are dropped, and a character that starts no
// number is stepped over.
Vrel::CStringW CodePointsToText(const WCHAR* text);

// A group's title from its members: the members named in the preferred names first, in
// their order, then the rest by name, at most eight names and "..." when more remain. The
// ids named are taken out of `ids`.
Vrel::CStringW JoinBuddyNames(const std::vector<Vrel::CStringW>& preferred,
                              ns_kavo_messager::IdList& ids);

// The trimmed, non-empty pieces of the text between commas.
std::vector<Vrel::CStringW> SplitByComma(const WCHAR* text);

// Gives the characters of each valid (start, end) range the highlight background; leaves
// no selection and a caret that types without it.
void HighlightTextRanges(DuiLib::CRichEditUI* edit,
                         const std::vector<std::pair<long, long>>& ranges);
