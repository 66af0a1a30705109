/*
 * Holds the meetings the home page shows and the path of its header picture. Reload empties the
 * list, merges the app's meetings with the calendar events in order of start, and keeps those that
 * start first or have start status 2. Each kept one becomes an entry owned by m_meetings, so
 * pointers from FindMeeting last only until the next Clear or Reload. The picture path has its own
 * life: it is read from the client configuration on a notification and written back by
 * SetHeaderImagePath.
 */
#include "mainframe/home/HomeUpcomingMeetingDataModel.h"

#include "chat/input/ChatFileNames.h"
#include "mainframe/home/UpcomingMeetingHeaderFolder.h"
#include "host/IMeetingItem.h"
#include "host/IMeetingItemMgr.h"
#include "host/IYLPTAppAPI.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/IMeetingListUIManager.h"
#include "meetings/Iso8601Time.h"
#include "module/ClientConfig.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "phone/ptui_sipcall_plugin_manager.h"

namespace {

// The result stays -1 unless the parser writes a time, and Reload takes a negative start as
// unparsed.
LONGLONG HuParsed(const std::u16string& text) {
  LONGLONG t = -1;
  ParseIso8601Time(text.c_str(), t);
  return t;
}

Vrel::CStringW HuText(const WCHAR* text) { return Vrel::CStringW(text ? text : u""); }

// Call it only after the event id and both numbers are set. Id "abc" with numbers 123 and 0 gives
// "abc_123_0", the key by which the card's clicks find the entry again.
void HuFormatKey(tagHomeUpcomingMeeting& m) {
  m.key.Format(u"%s_%lld_%lld", static_cast<const WCHAR*>(m.eventId), m.meetingNumber,
               m.secondNumber);
}

}  // namespace

CHomeUpcomingMeetingDataModel::CHomeUpcomingMeetingDataModel() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  hub->AddHandler(kNotifySignedOutState, this);
  hub->AddHandler(kNotifyAppEvent7Before, this);
}

CHomeUpcomingMeetingDataModel::~CHomeUpcomingMeetingDataModel() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
}

void CHomeUpcomingMeetingDataModel::OnNotify(UINT id, WPARAM, LPARAM) {
  if (id == kNotifySignedOutState) {
    Clear();
  } else if (id == kNotifyAppEvent7Before) {
    // The user's data is ready: the header picture may have changed with it.
    m_headerImagePath.Empty();
    ReadClientConfigString(kHeaderImageKey, m_headerImagePath);
  }
}

BOOL CHomeUpcomingMeetingDataModel::GetHeaderImagePath(Vrel::CStringW& path) {
  path = m_headerImagePath;
  // FALSE means that no picture is stored; path is then empty.
  return !path.IsEmpty();
}

void CHomeUpcomingMeetingDataModel::SetHeaderImagePath(const WCHAR* path) {
  const Vrel::CStringW next = HuText(path);
  // An unchanged path must stop here, or the code below would delete the very picture that remains
  // in use.
  if (next.Compare(m_headerImagePath) == 0) return;
  // Only a picture this model stored may go: a path someone wrote into the settings file by
  // hand is forgotten, never deleted.
  if (!m_headerImagePath.IsEmpty()) {
    Vrel::CStringW folder;
    GetUpcomingMeetingHeaderFolder(folder);
    // The old file is deleted only if it lies directly in the picture folder. With folder "C:\p\",
    // "c:\P\x" qualifies, while "C:\p\sub\x" and "C:\p\" itself do not.
    if (!folder.IsEmpty() && m_headerImagePath.GetLength() > folder.GetLength() &&
        m_headerImagePath.Left(folder.GetLength()).CompareNoCase(folder) == 0 &&
        m_headerImagePath.Mid(folder.GetLength()).FindOneOf(u"\\/") < 0)
      SafeDeleteFile(m_headerImagePath);
  }
  m_headerImagePath = next;
  WriteClientConfigString(kHeaderImageKey, m_headerImagePath);
}

void CHomeUpcomingMeetingDataModel::Clear() {
  m_meetings.clear();
  m_totalCount = 0;
}

const HomeUpcomingMeetingList& CHomeUpcomingMeetingDataModel::GetMeetings() { return m_meetings; }
int CHomeUpcomingMeetingDataModel::GetTotalCount() { return m_totalCount; }

// The comparison ignores case and the first match wins. The list keeps ownership; callers must not
// hold the pointer across a Clear or Reload.
tagHomeUpcomingMeeting* CHomeUpcomingMeetingDataModel::FindMeeting(const WCHAR* key) {
  const Vrel::CStringW wanted = HuText(key);
  for (const auto& m : m_meetings)
    if (m->key.CompareNoCase(wanted) == 0) return m.get();
  return nullptr;
}

void CHomeUpcomingMeetingDataModel::Reload() {
  Clear();
  IMeetingListUIManager* list = GetMeetingListUIManager();
  if (!list) return;
  std::vector<IMeetingItem*> apps;
  CalendarMeetingList events;
  list->GetUpcomingMeetings(apps);
  list->GetCalendarEvents(events);
  // Counts everything, including events dropped below for an unreadable start, so the total can
  // exceed what the merge considers.
  m_totalCount = static_cast<int>(apps.size() + events.size());
  if (m_totalCount == 0) return;

  // An event whose start does not parse takes no part: at -1 it would come first and take
  // the card from every real meeting.
  std::vector<std::pair<const CalendarMeetingItem*, LONGLONG>> timed;
  // timed points into events, which therefore has to stay unchanged until the merge is done.
  for (const CalendarMeetingItem& e : events) {
    const LONGLONG start = HuParsed(e.startTime);
    if (start >= 0) timed.emplace_back(&e, start);
  }

  if (apps.empty() && timed.empty()) return;
  // Taking the front of each list as its earliest relies on both being sorted by start, as does
  // the merge. m_firstStart must be set before the merge because Keeps compares against it.
  if (timed.empty()) m_firstStart = apps.front()->GetStartTime();
  else if (apps.empty()) m_firstStart = timed.front().second;
  else m_firstStart = std::min(apps.front()->GetStartTime(), timed.front().second);

  size_t a = 0, b = 0;
  // Takes the earlier head each time: apps at 100 and 300 with an event at 200 come out as 100,
  // 200, 300.
  while (a < apps.size() && b < timed.size()) {
    const LONGLONG sa = apps[a]->GetStartTime(), sb = timed[b].second;
    bool appFirst = sa < sb;
    // At equal starts the topics decide: app "Alpha" goes before event "Beta", app "Beta" after
    // event "Alpha", and equal topics put the app first. An app meeting without a topic goes
    // first; otherwise an event without one does.
    if (sa == sb) {
      const Vrel::CStringW appTopic = HuText(apps[a]->GetTopic());
      const std::u16string& eventTopic = timed[b].first->topic;
      if (appTopic.IsEmpty()) appFirst = true;
      else appFirst = !(eventTopic.empty() || appTopic.Compare(eventTopic.c_str()) > 0);
    }
    if (appFirst) ConsiderAppMeeting(apps[a++]);
    else ConsiderCalendarEvent(*timed[b++].first);
  }
  while (a < apps.size()) ConsiderAppMeeting(apps[a++]);
  while (b < timed.size()) ConsiderCalendarEvent(*timed[b++].first);
  // The SIP call plug-in shows the same meetings and refreshes its own view of them.
  if (ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager()) sip->RefreshPlugin();
}

bool CHomeUpcomingMeetingDataModel::Keeps(LONGLONG start, LONGLONG end) {
  IMeetingListUIManager* list = GetMeetingListUIManager();
  if (!list) return false;
  Vrel::CStringW text;
  int flag = 0;
  const int status =
      list->GetStartStatusText(start, end, static_cast<int>(m_meetings.size()), text, flag);
  // With m_firstStart 1000, every meeting starting at 1000 is kept, while one at 1600 needs status
  // 2. The text and flag from the call above are not used.
  return start == m_firstStart || status == 2;
}

void CHomeUpcomingMeetingDataModel::ConsiderAppMeeting(IMeetingItem* item) {
  const LONGLONG start = item->GetStartTime();
  // Times are in seconds and the duration in minutes: a start of 1000 with 30 minutes ends at
  // 2800.
  if (Keeps(start, start + 60LL * item->GetDurationMinutes())) AddAppMeeting(item);
}

void CHomeUpcomingMeetingDataModel::ConsiderCalendarEvent(const CalendarMeetingItem& event) {
  if (Keeps(HuParsed(event.startTime), HuParsed(event.endTime))) AddCalendarEvent(event);
}

void CHomeUpcomingMeetingDataModel::AddAppMeeting(IMeetingItem* item) {
  auto m = std::make_unique<tagHomeUpcomingMeeting>();
  m->kind = 0;
  m->mineFlag = 1;
  m->topic = HuText(item->GetTopic());
  m->meetingNumber = item->GetMeetingNumber();
  m->secondNumber = item->GetTargetMeetingNumber();
  m->host = HuText(item->GetHostName());
  m->passwordText = HuText(item->GetPasswordText());
  m->idLabelFlag = item->GetIdLabelFlag() ? 1 : 0;
  m->webMeetingFlag = item->IsWebMeeting() ? 1 : 0;
  m->idLineFlag = item->GetIdLineFlag() ? 1 : 0;
  m->webMeetingDetails = HuText(item->GetWebMeetingDetails());
  m->start = item->GetStartTime();
  m->end = m->start + 60LL * item->GetDurationMinutes();
  if (IMeetingListUIManager* list = GetMeetingListUIManager())
    list->FormatTimeRange(m->start, m->end, m->timeText);
  HuFormatKey(*m);
  m->linkFlag = 0;
  // The second number takes precedence when it is not zero; otherwise the meeting's own number is
  // checked.
  if (IMeetingControlUIManager* control = GetMeetingControlUIManager())
    m->inProgressFlag =
        control->IsMeetingInProgress(m->secondNumber ? m->secondNumber : m->meetingNumber) ? 1 : 0;
  m_meetings.push_back(std::move(m));
}

void CHomeUpcomingMeetingDataModel::AddCalendarEvent(const CalendarMeetingItem& event) {
  auto m = std::make_unique<tagHomeUpcomingMeeting>();
  IMeetingListUIManager* list = GetMeetingListUIManager();
  // Kind 2 marks an event with neither number nor join text. Others get kind 1, or kind 0 with
  // mineFlag when the app's own list has that number. UpdateActionState in the controller relies
  // on kind 2.
  if (event.meetingNumber == 0 && event.joinText.empty()) {
    m->kind = 2;
    m->meetingNumber = 0;
    m->eventText = event.blockBText4.c_str();
    m->mineFlag = 0;
  } else {
    m->kind = 1;
    m->mineFlag = 0;
    if (list && list->HasMeetingItem(event.meetingNumber)) {
      m->kind = 0;
      m->mineFlag = 1;
    }
    m->meetingNumber = event.meetingNumber;
    if (IMeetingControlUIManager* control = GetMeetingControlUIManager())
      m->inProgressFlag = control->IsMeetingInProgress(event.meetingNumber) ? 1 : 0;
  }
  m->password = event.text11.c_str();
  m->passwordText = event.text11.c_str();
  m->topic = event.topic.c_str();
  m->eventId = event.eventId.c_str();
  m->joinLink = event.joinText.c_str();
  // The start has already parsed in Reload, but the end may still be -1.
  m->start = HuParsed(event.startTime);
  m->end = HuParsed(event.endTime);
  if (list) list->FormatTimeRange(m->start, m->end, m->timeText);
  // The address stands in when the contact has no name, so host can hold either.
  m->host = event.contactName.empty() ? event.contactAddress.c_str() : event.contactName.c_str();
  HuFormatKey(*m);
  m->idLabelFlag = 0;
  m->linkFlag = (m->meetingNumber != 0 || !m->joinLink.IsEmpty()) ? 1 : 0;
  IYLPTAppAPI* app = GetPTAppAPI();
  IMeetingItemMgr* mgr = app ? app->GetMeetingItemMgr() : nullptr;
  // This follows the kind choice above because a web meeting overrides it: even a kind 2 event
  // becomes kind 1 and receives its details and address. Without the manager the earlier kind
  // stands.
  if (mgr) {
    m->webMeetingFlag = mgr->IsWebMeetingEvent(event) ? 1 : 0;
    m->idLineFlag = m->webMeetingFlag ? 0 : 1;
    if (m->webMeetingFlag) {
      m->kind = 1;
      m->webMeetingDetails = event.text30.c_str();
      m->webAddress = event.text29.c_str();
    }
  }
  m_meetings.push_back(std::move(m));
}
