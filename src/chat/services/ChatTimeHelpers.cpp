#include "chat/services/ChatTimeHelpers.h"

#include <ctime>
#include <string>
#include <string_view>

#include "chat/ResourceIds.h"
#include "duilib/RichEditUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "skarn/Skarn.h"
#include "win32/WideCrt.h"

namespace {

constexpr int64_t kChatTimeSecondsPerDay = 86400;
// 1 January 3000 (UTC): a later time is a broken value, not a date to show.
constexpr int64_t kChatTimeLastShown = 32503680000;
// The names a group title shows before "...".
constexpr int kChatTimeMaxJoinedNames = 8;
// The highlight behind found text (COLORREF, blue in the low byte).
constexpr COLORREF kChatTimeHighlightBack = 0x00FFC388;

bool ChatTimeSameDay(const tm& a, const tm& b) {
  return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

// Where a time falls against the common library's now: today, yesterday (the day of now
// minus 86,400 seconds), and whether its year is this year.
struct ChatTimeDay {
  bool today = false;
  bool yesterday = false;
  bool sameYear = false;
};
bool ChatTimePlaceDay(const Vrel::CTime& time, ChatTimeDay& day) {
  const int64_t now = Vrel::Time::ToTimeT(Vrel::Time::MM_Now());
  tm shown{};
  tm today{};
  tm yesterday{};
  if (!time.GetLocalTm(&shown) || !Vrel::CTime(now).GetLocalTm(&today) ||
      !Vrel::CTime(now - kChatTimeSecondsPerDay).GetLocalTm(&yesterday))
    return false;
  day.today = ChatTimeSameDay(shown, today);
  day.yesterday = ChatTimeSameDay(shown, yesterday);
  day.sameYear = shown.tm_year == today.tm_year;
  return true;
}

// A local date and time of day read as standard time (daylight flag 0), in ms since 1970:
// the filters count in whole standard days, so every day is 86,400 seconds long. A day
// before the first of the month carries back into the month before.
int64_t ChatTimeStandardMs(const SYSTEMTIME& date, int daysBack, int hour, int minute, int second) {
  struct tm fields {};
  fields.tm_year = date.wYear - 1900;
  fields.tm_mon = date.wMonth - 1;
  fields.tm_mday = date.wDay - daysBack;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  fields.tm_isdst = 0;
  const __time64_t seconds = _mktime64(&fields);
  return seconds < 0 ? 0 : seconds * 1000;
}
int64_t ChatTimeDayStartMs(const SYSTEMTIME& date, int daysBack) {
  return ChatTimeStandardMs(date, daysBack, 0, 0, 0);
}
int64_t ChatTimeDayEndMs(const SYSTEMTIME& date, int daysBack) {
  return ChatTimeStandardMs(date, daysBack, 23, 59, 59);
}
int64_t ChatTimeNowMs(const SYSTEMTIME& now) {
  return ChatTimeStandardMs(now, 0, now.wHour, now.wMinute, now.wSecond);
}

// A member of the id list as the title builder sees it: the buddy's screen name, looked up
// once (the text stays the messenger's while it keeps the buddy).
struct ChatTimeMember {
  const WCHAR* name = u"";
  size_t length = 0;
  bool known = false;
  bool taken = false;
  std::u16string_view View() const { return std::u16string_view(name, length); }
};

}  // namespace

Vrel::CStringW FormatDayLabel(const Vrel::CTime& time, bool* isToday, bool* isYesterday) {
  ChatTimeDay day;
  if (!ChatTimePlaceDay(time, day)) return Vrel::CStringW();
  if (day.today) {
    if (isToday) *isToday = true;
    return module_res::Text(chat_res::kStringToday);
  }
  if (day.yesterday) {
    if (isYesterday) *isYesterday = true;
    return module_res::Text(chat_res::kStringYesterday);
  }
  return time.Format(u"%x");
}

void FormatMessageTimestamp(int64_t time, Vrel::CStringW& text) {
  const Vrel::CTime when(time);
  const Vrel::CStringW clock = when.Format(Skarn::Is24TimeFormat() ? u"%#H:%M" : u"%#I:%M %p");
  ChatTimeDay day;
  if (!ChatTimePlaceDay(when, day)) {
    text = clock;
    return;
  }
  // Another year wins over yesterday: 31 December seen on 1 January shows its full date.
  const bool otherYear = !day.today && !day.sameYear;
  Vrel::CStringW prefix;
  if (otherYear) prefix = when.Format(u"%m/%d/%Y");
  else if (day.today) prefix.Empty();
  else if (day.yesterday) prefix = module_res::Text(chat_res::kStringYesterday);
  else prefix = when.Format(u"%m/%d");

  if (prefix.IsEmpty()) {
    text = clock;
  } else {
    text = prefix;
    text += u" ";
    text += clock;
  }
}

void FormatChatListTime(int64_t time, Vrel::CStringW& text) {
  text.Empty();
  if (time <= 0 || time >= kChatTimeLastShown) return;
  const Vrel::CTime when(time);
  ChatTimeDay day;
  if (!ChatTimePlaceDay(when, day)) return;
  if (day.today) text = when.Format(Skarn::Is24TimeFormat() ? u"%#H:%M" : u"%#I:%M %p");
  else if (day.yesterday) text = module_res::Text(chat_res::kStringYesterday);
  else text = when.Format(u"%x");
}

void ComputeFilterTimeRange(UINT kind, const FilterTimeRange* custom, int64_t& start,
                            int64_t& end) {
  DuiLib::CSystemTime today;
  today.SetToday();
  switch (kind) {
    case kFilterTimeToday:
      start = ChatTimeDayStartMs(today, 0);
      end = ChatTimeNowMs(today);
      break;
    case kFilterTimeYesterday:
      start = ChatTimeDayStartMs(today, 1);
      end = ChatTimeDayEndMs(today, 1);
      break;
    case kFilterTimeLastWeek:
      start = ChatTimeDayStartMs(today, 7);
      end = ChatTimeNowMs(today);
      break;
    case kFilterTimeLastMonth:
      start = ChatTimeDayStartMs(today, 30);
      end = ChatTimeNowMs(today);
      break;
    case kFilterTimeCustom:
      if (!custom) return;
      start = ChatTimeDayStartMs(custom->start, 0);
      end = ChatTimeDayEndMs(custom->end, 0);
      break;
    default:
      start = 0;
      end = 0;
      break;
  }
}

UINT MapTypeFilterIndex(UINT index) { return index <= 7 ? index + 1 : 0; }

Vrel::CStringW CodePointsToText(const WCHAR* text) {
  std::u16string out;
  const WCHAR* p = text;
  while (p && *p) {
    WCHAR* next = nullptr;
    const ULONG value = wcstoul(p, &next, 16);
    if (!next || next == p) {
      // No hex digit here: step over this character, so the walk always moves on.
      ++p;
      continue;
    }
    p = next;
    if (*p) ++p;  // the separator
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) continue;
    if (value >= 0x10000) {
      out += static_cast<WCHAR>(0xD800 + ((value - 0x10000) >> 10));
      out += static_cast<WCHAR>(0xDC00 + (value & 0x3FF));
    } else {
      out += static_cast<WCHAR>(value);
    }
  }
  return Vrel::CStringW(out);
}

Vrel::CStringW JoinBuddyNames(const std::vector<Vrel::CStringW>& preferred,
                              ns_kavo_messager::IdList& ids) {
  CYLPTUI* module = GetYLPTUI();
  ns_kavo_messager::IKavoMessenger* messenger = module ? module->GetMessenger() : nullptr;
  if (!messenger) return Vrel::CStringW();

  // Each buddy is looked up once; the walks below only compare names.
  std::vector<ChatTimeMember> members(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) {
    ns_kavo_messager::IMessengerBuddy* buddy =
        ids[i].empty() ? nullptr : messenger->GetBuddyWithJid(ids[i].c_str(), 0, 0);
    if (!buddy) continue;
    const WCHAR* name = buddy->GetScreenName();
    members[i].known = true;
    if (name) members[i].name = name;
    members[i].length = std::char_traits<WCHAR>::length(members[i].name);
  }

  Vrel::CStringW text;
  int count = 0;
  size_t left = members.size();
  auto take = [&](ChatTimeMember& member) {
    member.taken = true;
    --left;
    if (!member.known) return;
    if (!text.IsEmpty()) text += u", ";
    text += member.View();
    ++count;
  };

  // A nameless member matches no preferred name: an empty name is inside every text.
  for (const Vrel::CStringW& wanted : preferred) {
    if (count >= kChatTimeMaxJoinedNames) break;
    const std::u16string_view whole = wanted.View();
    ChatTimeMember* match = nullptr;
    for (ChatTimeMember& m : members) {
      if (!m.taken && m.known && m.length == whole.size() && m.length > 0 &&
          wanted.CompareNoCase(m.name) == 0) {
        match = &m;
        break;
      }
    }
    if (!match) {
      for (ChatTimeMember& m : members) {
        if (!m.taken && m.known && m.length > 0 && m.length <= whole.size() &&
            whole.find(m.View()) != std::u16string_view::npos) {
          match = &m;
          break;
        }
      }
    }
    if (match) take(*match);
  }

  size_t front = 0;
  while (left > 0 && count < kChatTimeMaxJoinedNames) {
    while (members[front].taken) ++front;
    ChatTimeMember* chosen = &members[front];
    // An unknown member at the front is never passed over; it is dropped without a name.
    if (chosen->known) {
      for (size_t i = front + 1; i < members.size(); ++i) {
        ChatTimeMember& m = members[i];
        if (!m.taken && m.known && m.View() < chosen->View()) chosen = &m;
      }
    }
    take(*chosen);
  }
  if (count >= kChatTimeMaxJoinedNames && left > 0) text += u"...";

  ns_kavo_messager::IdList remaining;
  remaining.reserve(left);
  for (size_t i = 0; i < members.size(); ++i)
    if (!members[i].taken) remaining.push_back(std::move(ids[i]));
  ids = std::move(remaining);
  return text;
}

std::vector<Vrel::CStringW> SplitByComma(const WCHAR* text) {
  std::vector<Vrel::CStringW> pieces;
  if (!text) return pieces;
  const std::u16string_view all(text);
  size_t begin = 0;
  while (begin <= all.size()) {
    size_t comma = all.find(u',', begin);
    if (comma == std::u16string_view::npos) comma = all.size();
    Vrel::CStringW piece(std::u16string(all.substr(begin, comma - begin)));
    piece.Trim();
    if (!piece.IsEmpty()) pieces.push_back(std::move(piece));
    begin = comma + 1;
  }
  return pieces;
}

void HighlightTextRanges(DuiLib::CRichEditUI* edit,
                         const std::vector<std::pair<long, long>>& ranges) {
  if (!edit || ranges.empty()) return;
  const long length = edit->GetTextLength();
  if (length <= 0) return;
  CHARFORMAT2W highlight{};
  highlight.cbSize = sizeof(highlight);
  highlight.dwMask = CFM_BACKCOLOR;
  highlight.dwEffects = 0;
  highlight.crBackColor = kChatTimeHighlightBack;
  for (const auto& [from, to] : ranges) {
    if (from < 0 || from > to || to > length) continue;
    edit->SetSel(from, to);
    edit->SetSelectionCharFormat(highlight);
  }
  edit->SetSelNone();
  CHARFORMAT2W plain{};
  plain.cbSize = sizeof(plain);
  plain.dwMask = CFM_BACKCOLOR;
  plain.dwEffects = CFE_AUTOBACKCOLOR;
  edit->SetSelectionCharFormat(plain);
}
