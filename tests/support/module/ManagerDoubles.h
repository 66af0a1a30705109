#pragma once
// Doubles of the managers whose subsystems are not built yet, recording what the module
// class asks of them, and scopes that put them in the started module's registry.

#include <memory>
#include <string>
#include <vector>

#include "chat/services/ChatDataManager.h"
#include "meetings/IDirectShareUIManager.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/IMeetingListUIManager.h"
#include "meetings/IMeetingScheduleUIManager.h"
#include "meetings/IPTUIMeetingManager.h"
#include "meetings/IRecordControlUIManager.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIManager.h"
#include "support/module/PTUIManagerTestApi.h"
#include "support/module/SessionServiceDouble.h"
#include "win32/Utf.h"

namespace pt::test {

// Every call as one line ("prepare", "start 1", ...), in order.
class DirectShareDouble : public IDirectShareUIManager {
 public:
  bool disabled = false;
  std::vector<std::string> calls;
  std::vector<std::string>* events = nullptr;  // when set, calls also go here

  void PrepareDirectShare() override { Note("prepare"); }
  void StartDirectShare(int start) override { Note("start " + std::to_string(start)); }
  bool IsDirectShareDisabled() override { return disabled; }

 private:
  void Note(std::string call) {
    if (events) events->push_back("share: " + call);
    calls.push_back(std::move(call));
  }
};

// A scheduler that counts its openings.
class ScheduleDouble : public IMeetingScheduleUIManager {
 public:
  int shown = 0;
  int ShowScheduler() override { return ++shown, 1; }
};

class MeetingListDouble : public IMeetingListUIManager {
 public:
  struct Event {
    int code;
    LPARAM value;
    void* data;
  };
  std::vector<Event> events;
  int upcomingRefreshes = 0;
  int listRefreshes = 0;

  void OnMeetingListEvent(int code, LPARAM value, void* data) override {
    events.push_back({code, value, data});
  }
  void RefreshUpcomingMeetings() override { ++upcomingRefreshes; }
  void RefreshMeetingList() override { ++listRefreshes; }
};

// A meeting manager handing out the doubles it is given (null: that sub-manager is absent).
class MeetingManagerWithDoubles : public IPTUIMeetingManager {
 public:
  MeetingManagerWithDoubles(IDirectShareUIManager* share, IMeetingListUIManager* list,
                            IRecordControlUIManager* recording,
                            IMeetingControlUIManager* control = nullptr,
                            IMeetingScheduleUIManager* schedule = nullptr)
      : m_share(share),
        m_list(list),
        m_recording(recording),
        m_control(control),
        m_schedule(schedule) {}
  IDirectShareUIManager* GetDirectShareUIManager() override { return m_share; }
  IMeetingControlUIManager* GetMeetingControlUIManager() override { return m_control; }
  IMeetingListUIManager* GetMeetingListUIManager() override { return m_list; }
  IMeetingScheduleUIManager* GetMeetingScheduleUIManager() override { return m_schedule; }
  IRecordControlUIManager* GetRecordControlUIManager() override { return m_recording; }

 private:
  IDirectShareUIManager* m_share;
  IMeetingListUIManager* m_list;
  IRecordControlUIManager* m_recording;
  IMeetingControlUIManager* m_control;
  IMeetingScheduleUIManager* m_schedule;
};

// Puts a meeting manager with the given sub-managers in the started module's registry for
// the scope's life; reach them through the module's accessors, never a cached pointer.
class MeetingManagersInstall {
 public:
  MeetingManagersInstall(IDirectShareUIManager* share, IMeetingListUIManager* list,
                         IRecordControlUIManager* recording = nullptr,
                         IMeetingControlUIManager* control = nullptr,
                         IMeetingScheduleUIManager* schedule = nullptr)
      : m_registry(static_cast<CPTUIManager*>(GetPTUIManager())) {
    if (m_registry)
      m_original = PTUIManagerTestApi::ReplaceMeetingManager(
          m_registry,
          std::make_unique<MeetingManagerWithDoubles>(share, list, recording, control, schedule));
  }
  ~MeetingManagersInstall() {
    if (m_registry && GetPTUIManager() == m_registry)
      PTUIManagerTestApi::ReplaceMeetingManager(m_registry, std::move(m_original));
  }
  bool installed() const { return m_registry != nullptr; }

  MeetingManagersInstall(const MeetingManagersInstall&) = delete;
  MeetingManagersInstall& operator=(const MeetingManagersInstall&) = delete;

 private:
  CPTUIManager* m_registry;
  std::unique_ptr<IPTUIMeetingManager> m_original;
};

}  // namespace pt::test
