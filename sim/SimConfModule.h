#pragma once
// The simulated conference module "com.kavous.module.ConfApp": the meeting state (also
// served as the app module's meeting face) and the module's registered device face.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/IVrelConfMgrAPI.h"
#include "host/IVrelDeviceUIAPI.h"
#include "host/IVrelModule.h"
#include "host/DirectShareParam.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "sim/CallLog.h"
#include "sim/SinkSlot.h"
#include "vadorar/TimerID.h"

namespace sim {

class SimConfModule : public Vrel::IVrelModule, public IVrelConfMgrAPI, public IYLPTAppMeetingAPI {
 public:
  // The number an instant meeting runs under.
  static constexpr LONGLONG kInstantMeetingNumber = 9876543210;

  // Vrel::IVrelModule
  const char* GetModuleId() override;
  void* QueryClass(const char* classId) override;

  // IVrelConfMgrAPI
  void SetDeviceUI(IVrelDeviceUIAPI* deviceUI) override { deviceUI_.Set(deviceUI); }

  // IYLPTAppMeetingAPI
  int GetMeetingState() override { return meetingState_; }
  int EndMeetingForQuit(const WCHAR* text, const WCHAR* reason) override;
  void RefreshMeetingState() override;
  void LeaveMeeting(const WCHAR* text, const WCHAR* reason) override;
  BOOL IsInConference() override { return meetingState_ != 0; }
  // The type code of the running meeting (row "conf.SetMeetingType"); 0 while none runs.
  int GetMeetingTypeCode() override { return meetingState_ != 0 ? meetingType_ : 0; }
  void ScriptSetMeetingType(int type) { meetingType_ = type; }
  // The buddies in the running meeting ("conf.AddMember jid"); none while no meeting runs.
  BOOL IsBuddyInConf(const WCHAR* jid) override {
    return meetingState_ != 0 && jid && confMembers_.count(jid) != 0 ? TRUE : FALSE;
  }
  void ScriptAddMember(std::u16string jid) { confMembers_.insert(std::move(jid)); }
  const WCHAR* GetCurrentMeetingId() override { return meetingId_.c_str(); }
  LONGLONG GetCurrentMeetingNumber() override { return meetingNumber_; }
  // The running meeting (SetMeeting) is the only one the simulated account runs.
  BOOL IsMeetingRunning(LONGLONG number) override {
    return meetingState_ != 0 && number != 0 && number == meetingNumber_;
  }
  // Menus may open while no meeting is being prepared.
  BOOL IsMeetingMenuAllowed(int kind) override {
    meetingCalls_.Add("IsMeetingMenuAllowed", kind);
    return meetingState_ != 1;
  }
  // Starts answer as the conference process does: a refused start answers the scripted
  // code ("conf.RefuseStart"); an accepted one is being prepared (state 1) from the next
  // pump and runs (state 2) from the one after, each change reported as app event 22 with
  // the state and app event 74. Logged as ("StartMeeting", number) and
  // ("StartInstantMeeting", topic, option).
  int StartMeeting(LONGLONG number) override;
  int StartInstantMeeting(const std::vector<std::u16string>& listA,
                          const std::vector<std::u16string>& textsB, const WCHAR* topic,
                          int videoOption) override;
  // A toast's start and return, logged as ("StartConfByNumber", number) and
  // ("ReturnToConfWindow", text, reason); the start runs as StartMeeting's does.
  int StartConfByNumber(LONGLONG number) override;
  void ReturnToConfWindow(const WCHAR* text, const WCHAR* reason) override {
    meetingCalls_.Add("ReturnToConfWindow", text, reason);
  }
  // Off until the script allows it ("conf.SetCanStartNow").
  BOOL CanStartMeetingNow() override { return canStartNow_ ? TRUE : FALSE; }
  void ScriptSetCanStartNow(bool can) { canStartNow_ = can; }
  void ScriptRefuseStart(int code) { startRefusal_ = code; }
  // Where the state changes are reported (the app module's event poster).
  void SetAppEventPoster(std::function<void(int, LPARAM)> poster) {
    appEvents_ = std::move(poster);
  }
  // An empty request opens the app module's join flow ("JoinFlowOpened" logged), which stays
  // until CloseJoinFlow ends it with app event 22.
  int JoinMeeting(int& result, const tagJoinMeetingParam& param) override {
    meetingCalls_.Add("JoinMeeting", param.joinAddress, param.passcode);
    if (param.joinAddress.empty() && param.passcode.empty() && param.textA.empty() &&
        param.valueA == 0) {
      joinFlowOpen_ = true;
      meetingCalls_.Add("JoinFlowOpened");
    }
    result = 0;
    return 1;
  }
  bool IsJoinFlowOpen() const { return joinFlowOpen_; }
  void CloseJoinFlow() {
    joinFlowOpen_ = false;
    if (appEvents_) appEvents_(22, 0);
  }
  int OpenMeetingLink(const WCHAR* link, int flag) override {
    meetingCalls_.Add("OpenMeetingLink", link, flag);
    return 1;
  }
  void JoinMeetingFromMenu(int kind, LONGLONG number, const WCHAR* passcode,
                           const WCHAR* joinLink) override {
    meetingCalls_.Add("JoinMeetingFromMenu", kind, number, passcode, joinLink);
  }
  void SendConferenceRequest(const WCHAR* text, const WCHAR* command) override;
  // Recorded as ("AnswerConfirmation", data, "accepted,reserved") and ("SendSecondAnswer",
  // data, "").
  void AnswerConfirmation(INT_PTR data, int accepted, int reserved) override;
  void SendSecondAnswer(INT_PTR data) override;
  // The direct share to a room: its state (0 none, set by row "conf.SetShareState"), and the
  // requests, recorded as ("SendDirectShareCommand", command, mode). A stop ends the share.
  int GetMeetingSubState() override { return shareState_; }
  void SendDirectShareCommand(const DirectShareParam& param) override;
  void ScriptSetShareState(int state) { shareState_ = state; }

  // Script calls for tests: a meeting starts (state 1) or runs (2) with an id and number;
  // state 0 ends it.
  void ScriptSetMeeting(int state, std::u16string id = u"", LONGLONG number = 0);

  IVrelDeviceUIAPI* DeviceUI() const { return deviceUI_.Get(); }
  // Requests the module made: (request, text, second text) in order.
  struct Request {
    std::string name;
    std::u16string text;
    std::u16string text2;
  };
  const std::vector<Request>& Requests() const { return requests_; }

  // The device reports, on the next pump, to the device face registered now (rows
  // "conf.DeviceStatus" and "conf.DeviceNotice"); the face's answers are kept in order as
  // "OnDeviceStatus(answer)" and "OnDeviceNotice(answer)".
  void PostDeviceStatus(WPARAM a, WPARAM b, LPARAM c);
  void PostDeviceNotice(WPARAM a, WPARAM b, LPARAM c);
  const CallLog& DeviceAnswers() const { return deviceAnswers_; }
  // Starts, joins, opened links and menu checks of the meeting face.
  const CallLog& MeetingCalls() const { return meetingCalls_; }

 private:
  template <class F>
  void PostToDeviceUI(const char* op, F call);
  CallLog deviceAnswers_;
  CallLog meetingCalls_;
  SinkSlot<IVrelDeviceUIAPI> deviceUI_;
  int meetingState_ = 0;
  int meetingType_ = 0;
  std::u16string meetingId_;
  LONGLONG meetingNumber_ = 0;
  std::vector<Request> requests_;
  int shareState_ = 0;
  bool joinFlowOpen_ = false;
  bool canStartNow_ = false;
  int startRefusal_ = 0;
  std::function<void(int, LPARAM)> appEvents_;
  // The accepted start's two steps; the number of an instant meeting is the sim's own.
  void RunStart(LONGLONG number);
  void ReportMeetingState(int state);

  // The conference module's two services, which exist unless a test takes them away; the
  // meeting face's second availability test (row "conf.SetCanStartAnyway") and the current
  // meeting record, whose requests are counted.
 public:
  // The audio service plays and records voice clips (files). A clip plays for its scripted
  // length (ScriptSetClipLength by leaf name; 2,000 ms unless set), then the device face
  // hears (0, 1, handle); handles count up from 1. One recorder: StartRecord writes a small
  // recording at the path, refused while it records or for a path outside the messenger's
  // voice folders ("<data root>/voice/..."). The level cycles through kLevels, one step per
  // question. Every call is logged in Calls(), with the file's leaf name for a path.
  class AudioDeviceService final : public IVrelAudioDeviceService, public Vrel::CTimerProc {
   public:
    static constexpr unsigned kDefaultClipMs = 2000;
    static constexpr int kLevels[] = {5, 30, 60, 90, 60, 30};
    explicit AudioDeviceService(SimConfModule& owner) : owner_(owner) {}
    bool StartPlay(const WCHAR* path, UINT& handle) override;
    bool StopPlay(UINT handle) override;
    bool StartRecord(const WCHAR* path) override;
    bool StopRecord() override;
    void ReleaseDevice() override;
    void SetRecordOption(int value, int reserved) override;
    int GetRecordLevel() override;
    void OnTimer(Vrel::CTimerID* timer) override;

    void ScriptSetClipLength(const std::u16string& leafName, unsigned ms) {
      clipLengths_[leafName] = ms;
    }
    // Row "conf.VoicePlaybackFailed": the clip playing now fails; the device face hears
    // (1, 1, handle), and the silent clip stays known until StopPlay. False while no clip
    // plays.
    bool ScriptFailPlayback();
    const CallLog& Calls() const { return calls_; }
    bool IsRecording() const { return recording_; }
    const std::u16string& RecordingPath() const { return recordingPath_; }
    int RecordOption() const { return recordOption_; }
    size_t PlayingCount() const { return clips_.size(); }
    // The voice folders' root, as a Windows path ending in a backslash.
    static std::u16string VoiceRoot();

   private:
    struct Clip {
      std::u16string path;
      std::unique_ptr<Vrel::CTimerID> timer;
    };
    SimConfModule& owner_;
    CallLog calls_;
    std::map<UINT, Clip> clips_;
    // Clips that played to their end and were not stopped yet: StopPlay answers true once.
    std::set<UINT> ended_;
    std::map<std::u16string, unsigned> clipLengths_;
    UINT nextHandle_ = 1;
    bool recording_ = false;
    std::u16string recordingPath_;
    int recordOption_ = -1;  // never set
    size_t levelStep_ = 0;
  };
  class RecordingService final : public IVrelRecordingService {};
  IVrelAudioDeviceService* GetAudioDeviceService() override {
    return hasServices_ ? &audioDevices_ : nullptr;
  }
  AudioDeviceService& Audio() { return audioDevices_; }
  IVrelRecordingService* GetRecordingService() override {
    return hasServices_ ? &recording_ : nullptr;
  }
  void SetHasServices(bool has) { hasServices_ = has; }
  BOOL CanStartMeetingAnyway() override { return canStartAnyway_ ? TRUE : FALSE; }
  void ScriptSetCanStartAnyway(bool can) { canStartAnyway_ = can; }
  int GetCurrentMeetingRecord(tagCurrentMeetingRecord& record) override {
    ++meetingRecordRequests_;
    if (meetingState_ == 0) return 0;
    record.meetingId = meetingId_;
    record.meetingNumber = meetingNumber_;
    return 1;
  }
  int MeetingRecordRequests() const { return meetingRecordRequests_; }

  // The sign-in window's report that the computer goes to sleep, counted.
  void OnSystemSuspend() override { ++suspends_; }
  int Suspends() const { return suspends_; }

 private:
  int suspends_ = 0;
  AudioDeviceService audioDevices_{*this};
  RecordingService recording_;
  bool hasServices_ = true;
  bool canStartAnyway_ = false;
  int meetingRecordRequests_ = 0;

  // Meetings from chat: the conference's state and time as QueryConfState reports them
  // (the meeting state and time 0 until a test sets them), and its requests, recorded in
  // Requests(): ("ReturnToConf", text, reason), ("RunConfCommand", text, ""),
  // ("QueryConfText", text, flag), ("StartSessionMeeting", session id, "members|text|a|b|
  // start text|text2|flag"), ("JoinRunningMeeting", "id,id,...", ""). A command and a query
  // answer 1 for a non-empty text.
 public:
  void ReturnToConf(const WCHAR* text, const WCHAR* reason) override;
  void QueryConfState(UINT& state, LONGLONG& time) override;
  int RunConfCommand(const WCHAR* text) override;
  BOOL QueryConfText(const WCHAR* text, int flag) override;
  int StartSessionMeeting(const WCHAR* sessionId, const std::vector<std::u16string>& members,
                          const WCHAR* text, int a, int b, const WCHAR* startText,
                          const WCHAR* text2, int flag) override;
  void JoinRunningMeeting(const std::vector<std::u16string>& ids) override;
  // Overrides the state QueryConfState reports (unset: the meeting state) and its time.
  void ScriptSetConfState(UINT state, LONGLONG time) {
    confState_ = state;
    hasConfState_ = true;
    confTime_ = time;
  }

 private:
  bool hasConfState_ = false;
  UINT confState_ = 0;
  LONGLONG confTime_ = 0;

  // The two share options, each with its lock flag (rows "conf.SetShareOptions A B" and
  // "conf.SetShareOptionLocks A B"). A locked option refuses a store; every store is
  // recorded as ("SetShareOptionA", value) or ("SetShareOptionB", value), refused or not.
 public:
  BOOL GetShareOptionA(BOOL* locked) override { return shareOptions_[0].Get(locked); }
  BOOL SetShareOptionA(BOOL value) override {
    meetingCalls_.Add("SetShareOptionA", static_cast<int>(value));
    return shareOptions_[0].Set(value);
  }
  BOOL GetShareOptionB(BOOL* locked) override { return shareOptions_[1].Get(locked); }
  BOOL SetShareOptionB(BOOL value) override {
    meetingCalls_.Add("SetShareOptionB", static_cast<int>(value));
    return shareOptions_[1].Set(value);
  }
  void ScriptSetShareOptions(bool a, bool b) {
    shareOptions_[0].value = a;
    shareOptions_[1].value = b;
  }
  void ScriptSetShareOptionLocks(bool a, bool b) {
    shareOptions_[0].locked = a;
    shareOptions_[1].locked = b;
  }

 private:
  struct ShareOption {
    bool value = false;
    bool locked = false;
    BOOL Get(BOOL* lockedOut) const {
      if (lockedOut) *lockedOut = locked ? TRUE : FALSE;
      return value ? TRUE : FALSE;
    }
    BOOL Set(BOOL newValue) {
      if (locked) return FALSE;
      value = newValue != FALSE;
      return TRUE;
    }
  };
  ShareOption shareOptions_[2];

 private:
  std::set<std::u16string, std::less<>> confMembers_;
};

}  // namespace sim
