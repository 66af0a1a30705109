#pragma once
// The app module's notification-settings service: every value of INotificationSettingMgr,
// from the data set's "notificationSettings" and the module's writes. A group has at most
// one level (1 mentions, 2 everything, 3 nothing): writing a level moves it to that level's
// list and gives it a level of its own, level 0 takes it out of both. Every write is logged
// in the app module's requests as "notify.<operation>(arguments)" and accepted unless the
// script asked that the next one fail (FailNextWrite): that write answers false and changes
// nothing. After each accepted write the callback hears of it, posted to the UI thread as
// the real service calls it there. Reads answer false for the global kind, quiet hours,
// snooze, options A and B and the thread-replies switch until one was given.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "host/INotificationSettingMgr.h"
#include "host/SettingUICallBack.h"
#include "sim/CallLog.h"

namespace sim {

// The data set's "notificationSettings".
struct SimNotificationData {
  std::optional<NotifyGlobalKindRecord> globalKind;  // "globalKind": [a, b, c]
  // "quietHours": [enabled, startHour, startMinute, endHour, endMinute, last]
  std::optional<NotifyScheduleRecord> quietHours;
  std::optional<NotifySnoozeState> snooze;        // "snooze": [active, start, end]
  std::optional<int> optionA;                     // "optionA"
  std::optional<int> optionC;                     // "optionC": thread replies
  int settingA = 0;                               // "settingA"
  int settingB = 0;                               // "settingB"
  int channelStartPosition = 0;                   // "channelStartPosition"
  NotifySessionList lists;                        // "lists": {"1": [ids], "2": [...], "3": [...]}
  std::vector<std::u16string> exceptions;         // "exceptions": [ids] with a level
  ns_kavo_messager::IdList contactExceptions;     // "contactExceptions": [jids]
  ns_kavo_messager::IdList keywords;              // "keywords"
  std::map<std::u16string, int> sessionSettings;  // "sessionSettings": {id: value}
  std::vector<std::u16string> muted;              // "muted": [ids]
};

class SimNotificationSettings final : public INotificationSettingMgr {
 public:
  SimNotificationSettings(const SimNotificationData& data, CallLog& log);

  void SetUICallback(ns_im_notification::SettingUICallBack* callback) override {
    callback_ = callback;
  }
  bool ApplyGroupLevels(const NotifySessionList& levels) override;
  bool GetGroupLevels(NotifySessionList& levels) override;
  bool GetSessionEntries(int kind, NotifySessionList& entries) override;
  bool SetGlobalKind(const NotifyGlobalKindRecord& record) override;
  bool GetGlobalKind(NotifyGlobalKindRecord& record) override;
  bool SetQuietHours(const NotifyScheduleRecord& record) override;
  bool GetQuietHours(NotifyScheduleRecord& record) override;
  // The active value and the window are the record's first three values.
  bool SetSnooze(const NotifySnoozeRecord& record) override;
  bool GetSnooze(NotifySnoozeState& state) override;
  bool SetOptionA(int value) override;
  bool GetOptionA(int& value) override;
  bool SetOptionB(int value) override;
  bool GetOptionB(int& value) override;
  bool SetRepliesOnThreadSwitch(int value) override;
  bool GetRepliesOnThreadSwitch(int& value) override;
  bool GetContactExceptions(ns_kavo_messager::IdList& jids) override;
  bool GetKeywords(ns_kavo_messager::IdList& keywords) override;
  bool ApplyContactExceptionChanges(const NotifyListChanges& changes) override;
  bool ApplyKeywordChanges(const NotifyListChanges& changes) override;
  int GetSettingA() override { return settingA_; }
  bool SetSettingA(int value) override;
  int GetSettingB() override { return settingB_; }
  bool ApplySettingValue(int value) override;
  bool SetSessionSetting(const WCHAR* sessionId, int value) override;
  int GetSessionSetting(const WCHAR* sessionId) override;
  bool SetSessionMuted(const WCHAR* sessionId, bool mute) override;
  bool IsSessionMuted(const WCHAR* sessionId) override;
  int GetChannelStartPosition() override { return channelStartPosition_; }
  void SetChannelStartPosition(int position) override;
  bool VisitGroupLevels(const std::function<void(const NotifySessionEntry&)>& visit) override;
  bool VisitContactExceptions(const std::function<void(const std::u16string&)>& visit) override;
  bool VisitKeywords(const std::function<void(const std::u16string&)>& visit) override;
  bool FindSessionEntry(int kind, const WCHAR* sessionId, bool& listed) override;

  // The script: the next write is refused; a session's mute switch as the server sets it
  // (not logged, never refused).
  void FailNextWrite() { failNext_ = true; }
  void SetMutedByServer(const std::u16string& sessionId, bool muted);
  // Each start position the service was told, in order; option B as last written.
  const std::vector<int>& Positions() const { return positions_; }
  std::optional<int> OptionB() const { return optionB_; }
  // Whom the module handed over to hear of the writes (null before).
  ns_im_notification::SettingUICallBack* Callback() const { return callback_; }
  // The kind of a session's entry (0: none).
  int KindOf(const std::u16string& sessionId) const;

 private:
  // Takes up a refusal the script asked for: false when this write is refused.
  bool Accept();
  void PutEntries(const NotifySessionList& entries);
  // Tells the callback, later on the UI thread, through one of its operations.
  template <typename F>
  void Tell(F call);

  CallLog& log_;
  bool failNext_ = false;
  std::vector<int> positions_;
  NotifySessionList lists_[3];
  // The ids of each list, as a server's index finds them: a level asked of every session
  // costs one look-up, not a walk of the list.
  struct IdHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view id) const { return std::hash<std::u16string_view>()(id); }
  };
  std::unordered_set<std::u16string, IdHash, std::equal_to<>> listed_[3];
  NotifySessionList exceptions_;
  std::optional<NotifyGlobalKindRecord> globalKind_;
  std::optional<NotifyScheduleRecord> quietHours_;
  std::optional<NotifySnoozeState> snooze_;
  std::optional<int> optionA_;
  std::optional<int> optionB_;
  std::optional<int> optionC_;
  ns_kavo_messager::IdList contactExceptions_;
  ns_kavo_messager::IdList keywords_;
  int settingA_ = 0;
  int settingB_ = 0;
  std::map<std::u16string, int> sessionSettings_;
  // Found by a view of the id: the badge walk asks for every session.
  std::map<std::u16string, bool, std::less<>> muted_;
  int channelStartPosition_ = 0;
  ns_im_notification::SettingUICallBack* callback_ = nullptr;
};

}  // namespace sim
