#pragma once
// The app module's meeting face (its second interface): the state of the meeting of the
// conference process and the requests the module frame makes about it.

#include <string>

#include <vector>

#include "win32/WinTypes.h"

struct DirectShareParam;

// The join request of IYLPTAppMeetingAPI::JoinMeeting; an empty request opens the join
// dialog. Fields without a known meaning carry role names.
struct tagJoinMeetingParam {
  std::u16string textA;
  LONGLONG valueA = 0;
  std::u16string textB;
  std::u16string passcode;
  LONGLONG valueB = 0;
  std::u16string joinAddress;
  int valueC = 0;
  std::u16string textC[6];
  LONGLONG valueD = 0;
};

// The meeting that runs, as the meeting face reports it.
struct tagCurrentMeetingRecord {
  std::u16string meetingId;
  LONGLONG meetingNumber = 0;
};

class IYLPTAppMeetingAPI {
 public:
  virtual ~IYLPTAppMeetingAPI() = default;
  // 0 when no meeting runs; 1 while one starts, 2 while one runs.
  virtual int GetMeetingState() = 0;
  // Asks the conference to end the meeting so the client can quit; non-zero when the
  // client may quit now, 0 when the answer comes later through the app sink.
  virtual int EndMeetingForQuit(const WCHAR* text, const WCHAR* reason) = 0;
  virtual void RefreshMeetingState() = 0;
  virtual void LeaveMeeting(const WCHAR* text, const WCHAR* reason) = 0;
  virtual BOOL IsInConference() = 0;
  virtual const WCHAR* GetCurrentMeetingId() = 0;  // empty when none
  virtual LONGLONG GetCurrentMeetingNumber() = 0;  // 0 when none
  // A request to the conference process by text (e.g. raising its tool bar).
  virtual void SendConferenceRequest(const WCHAR* text, const WCHAR* command) = 0;
  // The running meeting's type code (role name: meeting type); 0 when none runs.
  virtual int GetMeetingTypeCode() { return 0; }
  // The user's answer to the conference's confirmation `data`: accepted 1 or 0.
  virtual void AnswerConfirmation(INT_PTR data, int accepted, int reserved) = 0;
  // The user's answer to the conference's second question, as the dialog's data value.
  virtual void SendSecondAnswer(INT_PTR data) = 0;

  // Direct share
  // The state of the direct share to a room; 0 and 50 mean none runs.
  virtual int GetMeetingSubState() { return 0; }
  // Hands the app module a direct-share request (start or stop); it copies what it keeps.
  virtual void SendDirectShareCommand(const DirectShareParam& /*param*/) {}

  // Chat meetings and the current meeting
  // The second availability test: a chat meeting may start even though the signed-in test
  // would refuse it (the app module holds a meeting account of its own).
  virtual BOOL CanStartMeetingAnyway() { return FALSE; }
  // Fills `record` with the current meeting; answers 0 when none runs.
  virtual int GetCurrentMeetingRecord(tagCurrentMeetingRecord& /*record*/) { return 0; }

  // The sign-in window
  // The computer is going to sleep.
  virtual void OnSystemSuspend() {}

  // Meetings from chat (the conference face's calls of the chat services)
  // Brings the running conference to the front; `reason` says who asked.
  virtual void ReturnToConf(const WCHAR* /*text*/, const WCHAR* /*reason*/) {}
  // The conference's state as it comes (1 preparing, 2 in a conference; all ones when it
  // cannot say) and its 64-bit time.
  virtual void QueryConfState(UINT& state, LONGLONG& time) {
    state = 0;
    time = 0;
  }
  // A command by text (role name: conference command A); the face's answer.
  virtual int RunConfCommand(const WCHAR* /*text*/) { return 0; }
  // A query by text and a flag (role name: conference query B).
  virtual BOOL QueryConfText(const WCHAR* /*text*/, int /*flag*/) { return FALSE; }
  // Starts a meeting in a chat session with the members (empty: the session's own), the
  // start text and a flag; the face's answer.
  virtual int StartSessionMeeting(const WCHAR* /*sessionId*/,
                                  const std::vector<std::u16string>& /*members*/,
                                  const WCHAR* /*text*/, int /*a*/, int /*b*/,
                                  const WCHAR* /*startText*/, const WCHAR* /*text2*/,
                                  int /*flag*/) {
    return 0;
  }

  // Joins the meeting that runs for these ids (role name: running-meeting join).
  virtual void JoinRunningMeeting(const std::vector<std::u16string>& /*ids*/) {}

  // The home page's meetings
  // Whether meeting menus may open now (asked with 0).
  virtual BOOL IsMeetingMenuAllowed(int /*kind*/) { return FALSE; }
  // Starts the meeting of that number; the face's result code (0 when started).
  virtual int StartMeeting(LONGLONG /*number*/) { return 0; }
  // Joins as the request says (an empty one opens the join dialog); `result` gets the
  // face's detail code. Non-zero when the face took the request.
  virtual int JoinMeeting(int& result, const tagJoinMeetingParam& /*param*/) {
    result = 0;
    return 0;
  }
  // Opens a meeting's join link (flag as the caller passes it); non-zero when opened.
  virtual int OpenMeetingLink(const WCHAR* /*link*/, int /*flag*/) { return 0; }
  // The join command of the meeting menus (kind, number, passcode, join link).
  virtual void JoinMeetingFromMenu(int /*kind*/, LONGLONG /*number*/, const WCHAR* /*passcode*/,
                                   const WCHAR* /*joinLink*/) {}
  // Whether the meeting of that number runs now: in the list of running meetings, or as
  // the running personal meeting.
  virtual BOOL IsMeetingRunning(LONGLONG /*number*/) { return FALSE; }

  // Share options (role names: share option A, sharing the computer's sound with the
  // screen; share option B, optimising the share for video). Each has a value and a lock
  // flag, set when the administrator fixed the option.
  // The value of option A; `locked` (may be null) gets the lock flag.
  virtual BOOL GetShareOptionA(BOOL* locked) {
    if (locked) *locked = FALSE;
    return FALSE;
  }
  // Stores option A; TRUE when stored, FALSE when refused (a locked option is refused).
  virtual BOOL SetShareOptionA(BOOL /*value*/) { return FALSE; }
  virtual BOOL GetShareOptionB(BOOL* locked) {
    if (locked) *locked = FALSE;
    return FALSE;
  }
  virtual BOOL SetShareOptionB(BOOL /*value*/) { return FALSE; }
  // The home page's new meetings
  // Whether the conference face lets a meeting start now whatever the sign-in says.
  virtual BOOL CanStartMeetingNow() { return FALSE; }
  // Starts an instant meeting with the invitees (role names: list A, list of texts B), the
  // topic and the video option (3 with video, 4 without); the face's result code (0 when
  // started).
  virtual int StartInstantMeeting(const std::vector<std::u16string>& /*listA*/,
                                  const std::vector<std::u16string>& /*textsB*/,
                                  const WCHAR* /*topic*/, int /*videoOption*/) {
    return 0;
  }

  // The session menus: the buddy takes part in the running meeting.
  virtual BOOL IsBuddyInConf(const WCHAR* /*jid*/) { return FALSE; }
  // The toasts' meeting actions
  // Brings the running meeting's window back (text and reason as the caller says why).
  virtual void ReturnToConfWindow(const WCHAR* /*text*/, const WCHAR* /*reason*/) {}
  // Starts the meeting of that number as a toast's start action asks; the face's result code
  // (0 when started).
  virtual int StartConfByNumber(LONGLONG /*number*/) { return 0; }
};
