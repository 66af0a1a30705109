#pragma once
// The toast record every notifier shows, the kinds the toaster turns requests into, and the
// two interfaces between the toaster and its notifiers: the notifier that puts records on
// the screen and the handler it reports clicks, dismissals, failures and removals to.

#include <functional>
#include <memory>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// What a toast request is about; it picks the record's fields, its group name and its
// launch parameter. Every kind past the last named one is a conference event.
namespace toast_kind {
constexpr int kOffline = 0;
constexpr int kMessage = 1;
constexpr int kSms = 2;
constexpr int kAvailableAlert = 3;
constexpr int kGroupMessage = 4;
constexpr int kSystemNotification = 5;
constexpr int kDeclineCall = 6;
constexpr int kUpcomingMeetingReminder = 7;
constexpr int kRequestResponded = 8;
constexpr int kFileDownloadResult = 9;
constexpr int kCloudPbx = 10;
constexpr int kConferenceEvent = 11;
}  // namespace toast_kind

enum NotifierType : int {
  kNotifierNone = 0,
  kNotifierSystemToast = 1,
  kNotifierInApp = 2,
};

// Scenarios of a toast: how insistently the notifier shows it.
enum ToastScenario : int {
  kToastScenarioDefault = 0,
  kToastScenarioAlarm = 1,
  kToastScenarioReminder = 2,
  kToastScenarioIncomingCall = 3,
};

// One toast as the notifiers show it; id and group together identify it.
struct tagToastData {
  Vrel::CStringW id;
  Vrel::CStringW group;
  bool onlyUpdate = false;  // update a toast already shown, never create one
  int scenario = kToastScenarioDefault;
  Vrel::CStringW title;
  Vrel::CStringW firstLine;
  Vrel::CStringW secondLine;
  Vrel::CStringW logoPath;
  bool cropCircle = false;
  Vrel::CStringW launchParam;   // acted on when the body is clicked
  Vrel::CStringW dismissParam;  // acted on when the toast is dismissed
  UINT expiration = 0;          // 0: none
  Vrel::CStringW button1Text;   // empty: no button
  Vrel::CStringW button1Param;
  Vrel::CStringW button2Text;
  Vrel::CStringW button2Param;
  bool sound = false;
  Vrel::CStringW accText;  // empty: the lines are announced
};

// An action a toast's owner registers for its launch parameter: (toast id, launch parameter).
using ToastActionCallback =
    std::function<void(const Vrel::CStringW& toastId, const Vrel::CStringW& launchParam)>;

// Where the notifiers report what became of their toasts.
class CToastHandler {
 public:
  virtual void OnActivate(const Vrel::CStringW& launchText) = 0;
  // reason 1: the user closed the toast.
  virtual void OnDismiss(const Vrel::CStringW& id, const Vrel::CStringW& group,
                         const Vrel::CStringW& dismissParam, int reason) = 0;
  virtual void OnFail(const tagToastData& record, HRESULT error, int notifierType) = 0;
  virtual void OnRemove(const tagToastData& record) = 0;

 protected:
  ~CToastHandler() = default;
};

// A notifier puts toast records on the screen; the toaster owns exactly one at a time.
class CToastNotifier {
 public:
  explicit CToastNotifier(NotifierType type) : m_type(type) {}
  virtual ~CToastNotifier() = default;
  CToastNotifier(const CToastNotifier&) = delete;
  CToastNotifier& operator=(const CToastNotifier&) = delete;

  virtual void SetHandler(CToastHandler* handler) { m_handler = handler; }
  virtual bool Init() = 0;
  virtual void Uninit() = 0;
  virtual bool ShowToast(const tagToastData& record) = 0;
  virtual void RemoveToast(const Vrel::CStringW& id, const Vrel::CStringW& group) = 0;
  virtual void RemoveToastGroup(const Vrel::CStringW& group) = 0;
  virtual void RemoveAllToast() = 0;
  virtual NotifierType GetType() const { return m_type; }
  // The record of a toast shown or waiting; null when there is none or the notifier cannot
  // tell.
  virtual const tagToastData* Query(const Vrel::CStringW& /*id*/, const Vrel::CStringW& /*group*/) {
    return nullptr;
  }
  virtual void Refresh() {}

  CToastHandler* GetHandler() const { return m_handler; }

 protected:
  NotifierType m_type;
  CToastHandler* m_handler = nullptr;  // not owned
};

// The in-app toaster's anchor: the bottom-right corner its stack grows up from, kept by the
// main window across sign-ins.
class IKavoToasterLayoutSink {
 public:
  virtual void GetPoint(POINT& point) = 0;
  // Kept only when the point lies inside a monitor.
  virtual void SetPoint(POINT point) = 0;

 protected:
  ~IKavoToasterLayoutSink() = default;
};

// The in-app toaster, made by its own file; null until it is built.
std::unique_ptr<CToastNotifier> CreateInAppToastNotifier();
