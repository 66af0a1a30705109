#include "sim/SimMeetingItemMgr.h"

#include <algorithm>
#include <utility>

#include "sim/UiPoster.h"

namespace sim {

BOOL SimMeetingItemMgr::DeleteMeetingItem(LONGLONG number, const WCHAR* reason) {
  calls_.Add("DeleteMeetingItem", number, reason);
  auto it = std::find_if(meetings_.begin(), meetings_.end(),
                         [number](const SimMeetingData& m) { return m.number == number; });
  if (it == meetings_.end()) return FALSE;
  meetings_.erase(it);
  return TRUE;
}

bool SimMeetingItemMgr::ScriptAddMeeting(SimMeetingData meeting) {
  if (meeting.number <= 0 || Find(meeting.number)) return false;
  meetings_.push_back(std::move(meeting));
  return true;
}

bool SimMeetingItemMgr::ScriptRemoveMeeting(long long number) {
  auto it = std::find_if(meetings_.begin(), meetings_.end(),
                         [number](const SimMeetingData& m) { return m.number == number; });
  if (it == meetings_.end()) return false;
  meetings_.erase(it);
  return true;
}

IMeetingItem* SimMeetingItemMgr::GetMeetingItem(LONGLONG number) {
  for (SimMeetingData& m : meetings_)
    if (m.number == number) return &m;
  return nullptr;
}

int SimMeetingItemMgr::RequestMeetingList(int flag) {
  calls_.Add("RequestMeetingList", flag);
  // The answer is the data set's list as it stands; it arrives with the next pump.
  loading_ = true;
  PostToUiThread([this] { loading_ = false; });
  return 1;
}

int SimMeetingItemMgr::RequestMeetingDetail(const WCHAR* number, const WCHAR* type) {
  calls_.Add("RequestMeetingDetail", number, type);
  return 1;
}

int SimMeetingItemMgr::RequestMeetingInvitation(const WCHAR* number, const WCHAR* type) {
  calls_.Add("RequestMeetingInvitation", number, type);
  return 1;
}

void SimMeetingItemMgr::SetHostFilter(const WCHAR* userId) {
  calls_.Add("SetHostFilter", userId);
  hostFilter_ = userId ? userId : u"";
}

SimMeetingData* SimMeetingItemMgr::PersonalMeeting() {
  for (SimMeetingData& m : meetings_)
    if (m.pmi) return &m;
  return nullptr;
}

LONGLONG SimMeetingItemMgr::GetPersonalMeetingNumber() {
  const SimMeetingData* pmi = PersonalMeeting();
  return pmi ? pmi->number : 0;
}

BOOL SimMeetingItemMgr::GetMeetingItemText(LONGLONG number, std::u16string& text) {
  const SimMeetingData* meeting = Find(number);
  if (!meeting) return FALSE;
  text = meeting->invitation;
  return TRUE;
}

void SimMeetingItemMgr::SetPMIOptionFlag(BOOL use) {
  calls_.Add("SetPMIOptionFlag", use ? 1 : 0);
  pmiOption_ = use != FALSE;
}

bool SimMeetingItemMgr::ScriptSetPMIInvitation(const std::u16string& text) {
  SimMeetingData* pmi = PersonalMeeting();
  if (!pmi) return false;
  pmi->invitation = text;
  return true;
}

bool SimMeetingItemMgr::ScriptSetPMIHostVideoOff(bool off) {
  SimMeetingData* pmi = PersonalMeeting();
  if (!pmi) return false;
  pmi->hostVideoOff = off;
  return true;
}

const SimMeetingData* SimMeetingItemMgr::Find(long long number) const {
  for (const SimMeetingData& m : meetings_)
    if (m.number == number) return &m;
  return nullptr;
}

}  // namespace sim
