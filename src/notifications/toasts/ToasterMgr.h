#pragma once
// The desktop toaster: the one place through which the module shows and withdraws toasts.
// Callers hand it a kind and a few strings; it turns them into a toast record, a group and
// a launch parameter and passes the record to the active notifier (the system toast
// library's or the module's own in-app toaster). It also answers the hub notifications
// after which some toasts are obsolete, and relays the toasts the conference process asks
// for.
// It holds the reminder gate too: while the gate is clear, upcoming-meeting reminder toasts
// (kind 7) are dropped, so that reminders the backend replays around a reconnect do not pop
// up all at once.

#include <initializer_list>
#include <memory>
#include <vector>

#include "module/NotificationCenter.h"
#include "notifications/toasts/ToastTypes.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {
struct ConferenceEventRecord;
}  // namespace ns_kavo_messager

class CCallingWindowEx;
struct IncomingCallInfo;
class CTextMsgEmojiParser;
class ToastRunnerMgr;
struct MessageSpanInfo;
struct tagNoticeToastRecord;

// One request of the toaster as its callers made it.
struct ToastRequest {
  enum Kind { kShowToast, kShowRecord, kWithdrawRecord };
  Kind request = kShowToast;
  Vrel::CStringW id;
  Vrel::CStringW title;
  Vrel::CStringW extra;
  Vrel::CStringW text;
  Vrel::CStringW session;
  Vrel::CStringW messageId;
  int kind = 0;
  const tagNoticeToastRecord* record = nullptr;  // the record requests' record
};

// What reaches the toaster, for a watcher a test installs (CToasterTestApi): the watcher
// sees each request before the toaster looks for its notifier.
class CToasterWatch {
  friend class CToasterTestApi;
  friend class CToasterMgr;
  using Watcher = void (*)(void* context, const ToastRequest& request);
  static inline Watcher s_watcher = nullptr;
  static inline void* s_context = nullptr;
};

class CToasterMgr final : public INotifcationHandler {
 public:
  static constexpr int kReminderToastKind = toast_kind::kUpcomingMeetingReminder;

  static CToasterMgr* GetInstance();

  // Type 1 tries the system toast library (Windows 10 and later), falling back to the
  // in-app toaster; any other non-zero type makes the in-app toaster. Nothing happens while
  // a notifier exists.
  void Init(int type);
  // The module's end: every toast and calling window goes, and the notifier with them, so
  // no window outlives the module.
  void Shutdown();
  // Uninitialises and deletes the notifier, for a switch to another one.
  void ReleaseNotifier();

  void SetReminderGate() { m_reminderGate = 1; }
  void ClearReminderGate() { m_reminderGate = 0; }
  bool IsReminderGateSet() const { return m_reminderGate != 0; }
  // Whether a toast of this kind may be shown as far as the gate is concerned.
  bool PassesReminderGate(int kind) const {
    return kind != kReminderToastKind || IsReminderGateSet();
  }

  // A toast of a kind (1 one-to-one message, 3 availability alert, 4 group message, 9 file
  // event, ...); extra, reserved and the text's ranges are taken and not used.
  void ShowToast(const Vrel::CStringW& id, const Vrel::CStringW& title, const Vrel::CStringW& extra,
                 const Vrel::CStringW& text, const Vrel::CStringW& session,
                 const Vrel::CStringW& messageId, int kind, int reserved = 0,
                 const std::vector<MessageSpanInfo>* ranges = nullptr);
  // The same, with the action a kind 10 toast's click runs.
  void ShowToastCore(const Vrel::CStringW& id, const Vrel::CStringW& title,
                     const Vrel::CStringW& extra, const Vrel::CStringW& text,
                     const Vrel::CStringW& session, const Vrel::CStringW& messageId, int kind,
                     const ToastActionCallback& action);
  // A meeting reminder's toast: shown or updated in place (false when nothing was shown: no
  // notifier, the gate clear, or no id), withdrawn by its id, or every one withdrawn (the two
  // values are not read).
  bool ShowMeetingReminder(const tagNoticeToastRecord& reminder);
  void RemoveMeetingReminder(const tagNoticeToastRecord& reminder);
  void RemoveAllMeetingReminders(int, int);

  // The notifier's toasts and the calling windows go; the stack of calling windows empties.
  void DestroyToasters();

  // The incoming-call windows. An invitation of a call whose window is open merges into that
  // window; another gets a new window, stacked with the others in the middle of the work
  // area and raised. A record without a call key shows nothing.
  void ShowCallingWindow(const IncomingCallInfo* call);
  // Closes the first window of the call with the code (1, 3, 4 or 6 from the call services)
  // and stacks the rest again.
  void CloseToaster(ULONGLONG callKey, int code);
  // The window leaves the stack (it does so itself when it closes or is destroyed), and the
  // rest are stacked again.
  void RemoveCallingWindow(CCallingWindowEx* window);
  // The windows one above the other, together in the middle of the work area of the monitor
  // nearest the process's front window; each keeps its size.
  void LayoutCallingWindows();

  // The conference process's toasts: show (20025), remove (20026), and the report of a click
  // sent back (20027). The parsers refuse what is not a bounded JSON object.
  void ShowConfToast(tagToastData record);
  static bool ParseShowToastJson(const char* data, size_t length, tagToastData& record);
  static bool ParseRemoveToastJson(const char* data, size_t length,
                                   std::vector<Vrel::CStringW>& ids, Vrel::CStringW& group);
  void SendToastActivation(const Vrel::CStringW& toastId, const Vrel::CStringW& launchParam,
                           const Vrel::CStringW& buttonParam);
  // Applies a 20026 message: the named toasts of the group, or the whole group.
  void RemoveConfToasts(const std::vector<Vrel::CStringW>& ids, const Vrel::CStringW& group);

  void RemoveToastGroupOfKind(int kind, const Vrel::CStringW& suffix);
  void RemoveToastGroup(const Vrel::CStringW& group);
  // The toasts of a meeting's conference events; both halves 0: the current meeting's.
  void RemoveConfWindowToasts(DWORD numberLow, DWORD numberHigh);
  // Hands a finished record to the notifier.
  void ShowPreparedToast(const tagToastData& record);

  // The notifier's type; 0 while there is none.
  int GetNotifierType() const;
  // The active notifier; null while there is none (callers that show or withdraw toasts
  // test it first).
  CToastNotifier* GetNotifier() const { return m_notifier.get(); }
  const tagToastData* QueryNotifier(const Vrel::CStringW& id, const Vrel::CStringW& group) const;

  // The in-app toaster's anchor; (0, 0) and ignored with any other notifier.
  void GetToasterPoint(POINT& point) const;
  void SetToasterPoint(POINT point);

  // A toast left its notifier.
  void OnToastRemoved(const Vrel::CStringW& id, const Vrel::CStringW& group);

  // The kind's name followed by the suffix.
  static Vrel::CStringW GetToastGroupName(int kind, const Vrel::CStringW& suffix = {});
  // The line a chat message's toast shows (kinds 1 and 4), and an SMS's.
  Vrel::CStringW GetMessageToastText(const Vrel::CStringW& text, const Vrel::CStringW& session,
                                     const Vrel::CStringW& messageId, bool group);
  Vrel::CStringW GetSmsToastText(const Vrel::CStringW& text);

  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

 private:
  friend class CToasterTestApi;
  // The stack of calling windows and the runners, which only tests read back.
  const std::vector<CCallingWindowEx*>& GetCallingWindows() const { return m_callingWindows; }
  // The runners of the toasts that change while shown; null unless the in-app toaster is the
  // notifier.
  ToastRunnerMgr* GetRunnerMgr() const { return m_runners.get(); }

  CToasterMgr();
  ~CToasterMgr();
  CToasterMgr(const CToasterMgr&) = delete;
  CToasterMgr& operator=(const CToasterMgr&) = delete;

  static void Watch(const ToastRequest& request);
  void Register();
  void RemoveFromKinds(const Vrel::CStringW& id, std::initializer_list<int> kinds);
  void ShowConferenceEventToast(const ns_kavo_messager::ConferenceEventRecord& record);

  // In stacking order; the windows belong to the window system.
  std::vector<CCallingWindowEx*> m_callingWindows;
  std::unique_ptr<CToastNotifier> m_notifier;
  std::unique_ptr<CTextMsgEmojiParser> m_emojiParser;
  bool m_registered = false;
  // Clear until the first successful connection has settled.
  unsigned char m_reminderGate = 0;
  // Exactly as long as an in-app notifier; its runners rewrite that notifier's toasts.
  std::unique_ptr<ToastRunnerMgr> m_runners;
};
