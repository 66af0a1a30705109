#include "meetings/MeetingListUIManager.h"

#include <algorithm>

#include "host/IMeetingItem.h"
#include "host/IMeetingItemMgr.h"
#include "host/IUserProfile.h"
#include "host/IYLPTAppAPI.h"
#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "meetings/Iso8601Time.h"
#include "meetings/ResourceIds.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "skarn/TimeFormat.h"
#include "vadorar/Time.h"

namespace {

LONGLONG MlNow() { return Vrel::CTime::GetCurrentTime().GetTime(); }

// Local broken-down fields of a time in seconds, compared field by field.
bool MlLocalBefore(LONGLONG a, LONGLONG b, bool& equal) {
  struct tm ta {
  }, tb{};
  Vrel::CTime(a).GetLocalTm(&ta);
  Vrel::CTime(b).GetLocalTm(&tb);
  const int fa[] = {ta.tm_year, ta.tm_mon, ta.tm_mday, ta.tm_hour, ta.tm_min, ta.tm_sec};
  const int fb[] = {tb.tm_year, tb.tm_mon, tb.tm_mday, tb.tm_hour, tb.tm_min, tb.tm_sec};
  for (int i = 0; i < 6; ++i) {
    if (fa[i] != fb[i]) {
      equal = false;
      return fa[i] < fb[i];
    }
  }
  equal = true;
  return false;
}

int MlCompareText(const WCHAR* a, const WCHAR* b) {
  return Vrel::CStringW(a ? a : u"").Compare(b ? b : u"");
}

bool CompareMeetingItems(IMeetingItem* a, IMeetingItem* b) {
  const bool na = a->HasNoFixedTime(), nb = b->HasNoFixedTime();
  if (na && nb) return MlCompareText(a->GetTopic(), b->GetTopic()) < 0;
  if (na != nb) return na;
  bool equal = false;
  const bool before = MlLocalBefore(a->GetStartTime(), b->GetStartTime(), equal);
  if (!equal) return before;
  return MlCompareText(a->GetTopic(), b->GetTopic()) < 0;
}

LONGLONG MlStartOrZero(const CalendarMeetingItem& e) {
  LONGLONG t = 0;
  ParseIso8601Time(e.startTime.c_str(), t);
  return t;
}

bool CompareCalendarEvents(const CalendarMeetingItem& a, const CalendarMeetingItem& b) {
  const bool wa = a.isAllDay != 0, wb = b.isAllDay != 0;
  if (wa != wb) return wa;
  if (!wa) {
    bool equal = false;
    const bool before = MlLocalBefore(MlStartOrZero(a), MlStartOrZero(b), equal);
    if (!equal) return before;
  }
  return a.topic < b.topic;
}

}  // namespace

CMeetingListUIManager::CMeetingListUIManager() = default;
CMeetingListUIManager::~CMeetingListUIManager() { m_syncTimer.Stop(); }

// The meetings page's own events arrive with that page.
void CMeetingListUIManager::OnMeetingListEvent(int, LPARAM, void*) {}
void CMeetingListUIManager::RefreshUpcomingMeetings() { NotifyUpcomingMeetingModel(); }
void CMeetingListUIManager::RefreshMeetingList() {}

int CMeetingListUIManager::GetUpcomingMeetings(std::vector<IMeetingItem*>& out) {
  out.clear();
  IMeetingItemMgr* mgr = GetPTAppAPI() ? GetMeetingItemMgr() : nullptr;
  if (!mgr) return 0;
  const LONGLONG now = MlNow();
  const int count = mgr->GetMeetingCount();
  for (int i = 0; i < count; ++i) {
    IMeetingItem* item = mgr->GetMeetingAt(i);
    if (!item || item->IsPMI() || !item->IsListed() || item->HasNoFixedTime()) continue;
    if (item->GetStartTime() + 60LL * item->GetDurationMinutes() < now) continue;
    out.push_back(item);
  }
  std::sort(out.begin(), out.end(), CompareMeetingItems);
  return 1;
}

BOOL CMeetingListUIManager::GetCalendarEvents(CalendarMeetingList& out) {
  IUserProfile* profile = GetPTUserProfile();
  if (!profile) return FALSE;
  const bool on = (profile->HasCalendarIntegration() && profile->IsCalendarConnected()) ||
                  profile->IsAccountSwitchSet();
  if (!on) return FALSE;
  out = m_eventCache;
  std::stable_sort(out.begin(), out.end(), CompareCalendarEvents);
  return !out.empty();
}

// The calendar client arrives with the calendar helpers; until then the cache fills only
// through the deliveries.
void CMeetingListUIManager::ReloadCalendar() {
  if (!GetPTAppAPI() || !GetPTUserProfile()) return;
  m_eventCache.clear();
}

int CMeetingListUIManager::OpenCalendarPortal() {
  IUserProfile* profile = GetPTAppAPI() ? GetPTUserProfile() : nullptr;
  CYLPTUI* ui = GetYLPTUI();
  if (!profile || !ui) return 0;
  ui->ShellOpenAsync(1, nullptr, u"open", profile->GetCalendarPortalUrl(), nullptr, nullptr, 1);
  return 1;
}

int CMeetingListUIManager::RequestMeetingList(int flag) {
  IMeetingItemMgr* mgr = GetPTAppAPI() ? GetMeetingItemMgr() : nullptr;
  if (!mgr) return 0;
  if (mgr->IsMeetingListLoading()) return 1;
  return mgr->RequestMeetingList(flag);
}

BOOL CMeetingListUIManager::IsMeetingListLoading() {
  IMeetingItemMgr* mgr = GetPTAppAPI() ? GetMeetingItemMgr() : nullptr;
  return mgr && mgr->IsMeetingListLoading();
}

// The meetings page's selection arrives with that page; the steps that switch to it are
// left to it as well.
int CMeetingListUIManager::ShowMeetingOnMeetingsPage(LONGLONG, LONGLONG, const WCHAR*) { return 0; }
int CMeetingListUIManager::ShowMeetingsPage() { return 0; }

const CalendarMeetingList* CMeetingListUIManager::GetCalendarEventCache() { return &m_eventCache; }

IMeetingItem* CMeetingListUIManager::FindMeetingItem(LONGLONG number, LONGLONG targetNumber) {
  IMeetingItemMgr* mgr = GetPTAppAPI() ? GetMeetingItemMgr() : nullptr;
  if (!mgr) return nullptr;
  const int count = mgr->GetMeetingCount();
  for (int i = 0; i < count; ++i) {
    IMeetingItem* item = mgr->GetMeetingAt(i);
    if (item && !item->IsPMI() && item->GetMeetingNumber() == number &&
        item->GetTargetMeetingNumber() == targetNumber)
      return item;
  }
  return nullptr;
}

int CMeetingListUIManager::NotifyUpcomingMeetingModel() {
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  if (!model) return 0;
  model->Reload();
  return 1;
}

int CMeetingListUIManager::SyncCalendarEvents(int calls) {
  m_syncRepeatsLeft = calls;
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app || !GetPTUserProfile()) return 0;
  const int result = app->SyncCalendarEvents();
  --m_syncRepeatsLeft;
  if (m_syncRepeatsLeft >= 1 && !m_syncTimer.IsRunning()) m_syncTimer.Start(kSyncPeriodMs, this);
  return result;
}

void CMeetingListUIManager::OnTimer(Vrel::CTimerID* timer) {
  if (timer != &m_syncTimer) return;
  if (m_syncRepeatsLeft > 0) {
    if (IYLPTAppAPI* app = GetPTAppAPI()) app->SyncCalendarEvents();
    --m_syncRepeatsLeft;
  } else {
    m_syncTimer.Stop();
  }
}

int CMeetingListUIManager::FormatTimeRange(LONGLONG start, LONGLONG end, Vrel::CStringW& out) {
  const WCHAR* format = Skarn::Is24TimeFormat() ? u"%#H:%M" : u"%#I:%M %p";
  out = Vrel::CTime(start).Format(format);
  out += u" - ";
  out += Vrel::CTime(end).Format(format);
  return 1;
}

int CMeetingListUIManager::GetStartStatusText(LONGLONG start, LONGLONG end, int count,
                                              Vrel::CStringW& out, int& flag) {
  using namespace meetings_res;
  flag = 0;
  const LONGLONG nowMinutes = MlNow() / 60;
  const LONGLONG d = start / 60 - nowMinutes;
  const LONGLONG e = end / 60 - nowMinutes;
  if (d > 30) {
    if (count > 1) out = module_res::Formatted(kStringMeetingCount, count);
    return 0;
  }
  if (d >= 1) {
    flag = 1;
    const int minutes = static_cast<int>(d);
    if (count == 1) {
      out = d == 1 ? module_res::Text(kStringStartsInOneMinute)
                   : module_res::Formatted(kStringStartsInMinutes, minutes);
    } else if (d == 1) {
      out = module_res::Formatted(kStringMeetingsStartInOneMinute, count);
    } else {
      Vrel::CStringW text = module_res::Text(kStringMeetingsStartInMinutes);
      Vrel::CStringW n, m;
      n.Format(u"%d", count);
      m.Format(u"%d", minutes);
      text.Replace(u"%1", n);
      text.Replace(u"%2", m);
      out = text;
    }
    return 1;
  }
  if (e >= 0) {
    flag = 1;
    if (count == 1) {
      out = module_res::Text(kStringMeetingInProgress);
    } else {
      out = module_res::Formatted(kStringMeetingCount, count);
      out += u" ";
      out += module_res::Text(kStringMeetingInProgress);
    }
    return 2;
  }
  if (count > 1) out = module_res::Formatted(kStringMeetingCount, count);
  return 3;
}

BOOL CMeetingListUIManager::IsMyEmail(const WCHAR* text) {
  IUserProfile* profile = GetPTAppAPI() ? GetPTUserProfile() : nullptr;
  if (!profile) return FALSE;
  return Vrel::CStringW(text ? text : u"").CompareNoCase(profile->GetEmail()) == 0;
}

BOOL CMeetingListUIManager::HasMeetingItem(LONGLONG number) {
  IMeetingItemMgr* mgr = GetPTAppAPI() ? GetMeetingItemMgr() : nullptr;
  return mgr && mgr->GetMeetingItem(number) != nullptr;
}

BOOL CMeetingListUIManager::IsCalendarNotConnected() {
  IUserProfile* profile = GetPTUserProfile();
  if (!profile || profile->IsAccountSwitchSet() || !profile->HasCalendarIntegration()) return FALSE;
  return !profile->IsCalendarConnected();
}

void CMeetingListUIManager::OnCalendarEventsResult(int result, const CalendarMeetingList& events) {
  // The cache first: the model reloads from it at once, and the hub's receivers read the
  // model, so both see the delivered events rather than the ones before.
  if (&events != &m_eventCache) m_eventCache = events;
  NotifyUpcomingMeetingModel();
  CNotificationCenter::GetInstance()->SendNotification(
      kNotifyCalendarEventsChanged, static_cast<WPARAM>(result), reinterpret_cast<LPARAM>(&events));
}
