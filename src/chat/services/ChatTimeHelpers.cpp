#include "chat/services/ChatTimeHelpers.h"

#include <ctime>

#include "chat/ResourceIds.h"
#include "module/ResourceText.h"
#include "skarn/Skarn.h"
#include "vadorar/Time.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;

bool SameDay(const tm& a, const tm& b) {
  return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

}  // namespace

void FormatMessageTimestamp(int64_t time, Vrel::CStringW& text) {
  const Vrel::CTime when(time);
  const Vrel::CStringW clock = when.Format(Skarn::Is24TimeFormat() ? u"%#H:%M" : u"%#I:%M %p");

  const int64_t now = Vrel::Time::ToTimeT(Vrel::Time::MM_Now());
  tm shown{};
  tm today{};
  tm yesterday{};
  if (!when.GetLocalTm(&shown) || !Vrel::CTime(now).GetLocalTm(&today) ||
      !Vrel::CTime(now - kSecondsPerDay).GetLocalTm(&yesterday)) {
    text = clock;
    return;
  }
  const bool isToday = SameDay(shown, today);
  const bool otherYear = !isToday && shown.tm_year != today.tm_year;
  const bool isYesterday = SameDay(shown, yesterday);

  Vrel::CStringW prefix;
  if (otherYear) prefix = when.Format(u"%m/%d/%Y");
  else if (isToday) prefix.Empty();
  else if (isYesterday) prefix = module_res::Text(chat_res::kStringYesterday);
  else prefix = when.Format(u"%m/%d");

  if (prefix.IsEmpty()) {
    text = clock;
  } else {
    text = prefix;
    text += u" ";
    text += clock;
  }
}
