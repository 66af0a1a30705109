#pragma once
// The desktop toaster: the one place through which the module shows and withdraws toasts.
// For now it holds the reminder gate and the base point: while the gate is clear,
// upcoming-meeting reminder toasts (kind 7) are dropped, so that reminders the backend
// replays around a reconnect do not pop up all at once; the base point is the screen point
// the in-app toasters stack from, kept by the main window across sign-ins.
// Toasts reach the screen through a desktop notifier; while none exists every request is
// taken and nothing is shown.

#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CToastNotifier;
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

class CToasterMgr {
 public:
  static constexpr int kReminderToastKind = 7;

  static CToasterMgr* GetInstance();

  void SetReminderGate() { m_reminderGate = 1; }
  void ClearReminderGate() { m_reminderGate = 0; }
  bool IsReminderGateSet() const { return m_reminderGate != 0; }
  // Whether a toast of this kind may be shown as far as the gate is concerned.
  bool PassesReminderGate(int kind) const {
    return kind != kReminderToastKind || IsReminderGateSet();
  }

  void SetBasePoint(POINT pt) { m_basePoint = pt; }
  POINT GetBasePoint() const { return m_basePoint; }

  // The state its current desktop notifier reports; 0 while it has none, and no desktop
  // notifier is made yet.
  int GetNotifierState() const { return 0; }

  // The active desktop notifier; null while there is none (callers that show or withdraw
  // toasts test it first).
  CToastNotifier* GetNotifier() const { return nullptr; }

  // A toast of a kind (1 one-to-one message, 3 availability alert, 4 group message, 9 file
  // event, ...); extra, reserved and the text's ranges are taken and not used.
  void ShowToast(const Vrel::CStringW& id, const Vrel::CStringW& title, const Vrel::CStringW& extra,
                 const Vrel::CStringW& text, const Vrel::CStringW& session,
                 const Vrel::CStringW& messageId, int kind, int reserved = 0,
                 const std::vector<MessageSpanInfo>* ranges = nullptr);
  // The toast of a notice record the backend hands over, and its withdrawal.
  void ShowToastRecord(const tagNoticeToastRecord& record);
  void WithdrawToastRecord(const tagNoticeToastRecord& record);

 private:
  CToasterMgr() = default;
  CToasterMgr(const CToasterMgr&) = delete;
  CToasterMgr& operator=(const CToasterMgr&) = delete;

  static void Watch(const ToastRequest& request);

  // Clear until the first successful connection has settled.
  unsigned char m_reminderGate = 0;
  POINT m_basePoint = {0, 0};
};
