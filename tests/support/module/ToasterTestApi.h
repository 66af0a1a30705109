#pragma once
// Records every request that reaches the toaster while it lives; a record request keeps a
// copy of its record's fields.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "host/AppEventRecords.h"
#include "notifications/toasts/CallingWindowEx.h"
#include "notifications/toasts/ToastRunnerMgr.h"
#include "notifications/toasts/ToasterMgr.h"

struct ToasterCall {
  ToastRequest request;
  tagNoticeToastRecord record;  // the record requests' record, copied
};

class CToasterTestApi {
 public:
  CToasterTestApi() {
    CToasterWatch::s_context = this;
    CToasterWatch::s_watcher = &CToasterTestApi::Record;
  }
  ~CToasterTestApi() {
    CToasterWatch::s_watcher = nullptr;
    CToasterWatch::s_context = nullptr;
  }
  CToasterTestApi(const CToasterTestApi&) = delete;
  CToasterTestApi& operator=(const CToasterTestApi&) = delete;

  const std::vector<ToasterCall>& Calls() const { return m_calls; }
  void Clear() { m_calls.clear(); }

  // Replaces the toaster's notifier (the old one is uninitialised and deleted); null leaves
  // it without one.
  static void InstallNotifier(std::unique_ptr<CToastNotifier> notifier) {
    CToasterMgr* toaster = CToasterMgr::GetInstance();
    toaster->ReleaseNotifier();
    toaster->m_notifier = std::move(notifier);
  }

  // The toaster's stack of calling windows and its runners, and the runners by key.
  static const std::vector<CCallingWindowEx*>& GetCallingWindows(const CToasterMgr& toaster) {
    return toaster.GetCallingWindows();
  }
  static ToastRunnerMgr* GetRunnerMgr(const CToasterMgr& toaster) { return toaster.GetRunnerMgr(); }
  static AvailableAlertRunner* FindAvailableAlertRunner(const ToastRunnerMgr& runners,
                                                        const Vrel::CStringW& key) {
    return runners.FindAvailableAlertRunner(key);
  }
  static MeetingReminderDataRunner* FindMeetingReminderRunner(const ToastRunnerMgr& runners,
                                                              const Vrel::CStringW& key) {
    return runners.FindMeetingReminderRunner(key);
  }
  static size_t AvailableAlertRunnerCount(const ToastRunnerMgr& runners) {
    return runners.AvailableAlertRunnerCount();
  }
  static size_t MeetingReminderRunnerCount(const ToastRunnerMgr& runners) {
    return runners.MeetingReminderRunnerCount();
  }
  // What a calling window's labels and accept button show.
  static Vrel::CStringW GetNamesText(const CCallingWindowEx& window) {
    return window.GetNamesText();
  }
  static Vrel::CStringW GetInfoText(const CCallingWindowEx& window) { return window.GetInfoText(); }
  static Vrel::CStringW GetAcceptText(const CCallingWindowEx& window) {
    return window.GetAcceptText();
  }

 private:
  static void Record(void* context, const ToastRequest& request) {
    ToasterCall call{request, {}};
    if (request.record) call.record = *request.record;
    call.request.record = nullptr;
    static_cast<CToasterTestApi*>(context)->m_calls.push_back(call);
  }
  std::vector<ToasterCall> m_calls;
};

// A notifier that shows nothing and records what reached it: each shown record, and each
// removal as "toast <id> <group>", "group <group>" or "all".
class RecordingToastNotifier final : public CToastNotifier {
 public:
  explicit RecordingToastNotifier(NotifierType type = kNotifierInApp) : CToastNotifier(type) {}
  bool Init() override { return true; }
  void Uninit() override { ++uninits; }
  bool ShowToast(const tagToastData& record) override {
    shown.push_back(record);
    return true;
  }
  void RemoveToast(const Vrel::CStringW& id, const Vrel::CStringW& group) override {
    removed.push_back(u"toast " + std::u16string(id.GetString()) + u" " + group.GetString());
  }
  void RemoveToastGroup(const Vrel::CStringW& group) override {
    removed.push_back(u"group " + std::u16string(group.GetString()));
  }
  void RemoveAllToast() override { removed.push_back(u"all"); }

  std::vector<tagToastData> shown;
  std::vector<std::u16string> removed;
  int uninits = 0;
};
