#pragma once
// The app module's store of scheduled meetings: the data set's "meetings". A deleted
// meeting is gone from then on.

#include <string>
#include <vector>

#include "host/IMeetingItem.h"
#include "host/IMeetingItemMgr.h"
#include "sim/CallLog.h"

namespace sim {

// One meeting of the data set; its own item as the module reads it.
struct SimMeetingData final : public IMeetingItem {
  long long number = 0;
  long long targetNumber = 0;
  std::u16string topic;
  long long start = 0;  // seconds since 1970, from the data set's "start" (ISO 8601, UTC)
  int duration = 60;    // minutes
  int typeCode = 0;
  bool pmi = false;
  bool listed = true;
  bool noFixedTime = false;
  std::u16string hostId;
  std::u16string host;
  std::u16string password;
  bool idLabel = false;
  bool webMeeting = false;
  bool idLine = true;
  std::u16string webDetails;
  bool f1 = false;
  bool f2 = false;
  std::u16string joinUrl;
  bool recurring = false;
  // The personal meeting's settings: its host video, and the invitation text the backend
  // sent ("hostVideoOff", "invitation"; empty until sent).
  bool hostVideoOff = false;
  std::u16string invitation;

  const WCHAR* GetTopic() override { return topic.c_str(); }
  LONGLONG GetMeetingNumber() override { return number; }
  LONGLONG GetTargetMeetingNumber() override { return targetNumber; }
  LONGLONG GetStartTime() override { return start; }
  int GetDurationMinutes() override { return duration; }
  int GetMeetingTypeCode() override { return typeCode; }
  BOOL IsPMI() override { return pmi; }
  BOOL IsListed() override { return listed; }
  BOOL HasNoFixedTime() override { return noFixedTime; }
  const WCHAR* GetHostId() override { return hostId.c_str(); }
  const WCHAR* GetHostName() override { return host.c_str(); }
  const WCHAR* GetPasswordText() override { return password.c_str(); }
  BOOL GetIdLabelFlag() override { return idLabel; }
  BOOL IsWebMeeting() override { return webMeeting; }
  BOOL GetIdLineFlag() override { return idLine; }
  const WCHAR* GetWebMeetingDetails() override { return webDetails.c_str(); }
  BOOL GetFlagF1() override { return f1; }
  BOOL GetFlagF2() override { return f2; }
  const WCHAR* GetJoinUrl() override { return joinUrl.c_str(); }
  BOOL IsHostVideoOff() override { return hostVideoOff; }
  const WCHAR* GetInvitationText() override { return invitation.c_str(); }
};

class SimMeetingItemMgr final : public IMeetingItemMgr {
 public:
  explicit SimMeetingItemMgr(std::vector<SimMeetingData> meetings)
      : meetings_(std::move(meetings)) {}

  BOOL DeleteMeetingItem(LONGLONG number, const WCHAR* reason) override;
  // Logged as ("SnoozeReminder", id), and in the app module's request log as
  // "meeting.SnoozeReminder(id)"; every id is taken, as the simulated account keeps no
  // reminders of its own.
  BOOL SnoozeReminder(const WCHAR* reminderId) override {
    calls_.Add("SnoozeReminder", reminderId);
    if (requests_) requests_->Add("meeting.SnoozeReminder", reminderId);
    return reminderId && *reminderId ? TRUE : FALSE;
  }

  int GetMeetingCount() override { return static_cast<int>(meetings_.size()); }
  IMeetingItem* GetMeetingAt(int index) override {
    return index >= 0 && index < GetMeetingCount() ? &meetings_[index] : nullptr;
  }
  IMeetingItem* GetMeetingItem(LONGLONG number) override;
  BOOL IsRecurringMeeting(LONGLONG number) override {
    const SimMeetingData* meeting = Find(number);
    return meeting && meeting->recurring;
  }
  // Loading from a list request until the next pump (MarkListLoaded), or as a script sets.
  BOOL IsMeetingListLoading() override { return loading_; }
  int RequestMeetingList(int flag) override;
  int RequestMeetingDetail(const WCHAR* number, const WCHAR* type) override;
  int RequestMeetingInvitation(const WCHAR* number, const WCHAR* type) override;
  void SetHostFilter(const WCHAR* userId) override;
  const WCHAR* GetHostFilter() override { return hostFilter_.c_str(); }
  void SetLoading(bool loading) { loading_ = loading; }

  // The personal meeting: the first meeting marked "pmi" (0 without one), its invitation as
  // the item's text, and the use-PMI option (off until set; setting it is logged as
  // ("SetPMIOptionFlag", value)).
  LONGLONG GetPersonalMeetingNumber() override;
  BOOL GetMeetingItemText(LONGLONG number, std::u16string& text) override;
  BOOL GetPMIOptionFlag() override { return pmiOption_; }
  void SetPMIOptionFlag(BOOL use) override;
  // Script rows "app.SetPMIOption", "app.SetPMIInvitation", "app.SetPMIHostVideoOff".
  void ScriptSetPMIOption(bool use) { pmiOption_ = use; }
  bool ScriptSetPMIInvitation(const std::u16string& text);
  bool ScriptSetPMIHostVideoOff(bool off);

  // Script rows "app.ScheduleMeeting", "app.RemoveMeeting": a meeting scheduled or removed
  // elsewhere joins or leaves the list (false for a number that is not positive or is taken,
  // or that no meeting has). The caller raises the backend's list-changed notice.
  bool ScriptAddMeeting(SimMeetingData meeting);
  bool ScriptRemoveMeeting(long long number);

  // The meeting of that number; null when there is none.
  const SimMeetingData* Find(long long number) const;
  const std::vector<SimMeetingData>& Meetings() const { return meetings_; }
  const CallLog& Calls() const { return calls_; }
  // The app module's log, where the requests a user's action makes are listed too.
  void SetRequestLog(CallLog* requests) { requests_ = requests; }

  // The default texts the sign-in window hands over, kept apart from the meeting calls.
  void SetDefaultTexts(const WCHAR* t1, const WCHAR* t2, const WCHAR* t3, const WCHAR* t4,
                       const WCHAR* t5, const WCHAR* t6, const WCHAR* t7) override {
    defaultTexts_.clear();
    for (const WCHAR* t : {t1, t2, t3, t4, t5, t6, t7}) defaultTexts_.push_back(CallLog::Arg(t));
  }
  const std::vector<std::string>& DefaultTexts() const { return defaultTexts_; }

 private:
  std::vector<std::string> defaultTexts_;
  std::vector<SimMeetingData> meetings_;
  CallLog calls_;
  bool loading_ = false;
  std::u16string hostFilter_;
  bool pmiOption_ = false;
  CallLog* requests_ = nullptr;  // not owned
  SimMeetingData* PersonalMeeting();
};

}  // namespace sim
