#pragma once
// What happens when the user clicks a toast's body or a button, or dismisses it: the one
// handler both notifiers report to. It reads the toast's launch text and opens a chat,
// joins or starts a meeting, snoozes a reminder, jumps to a meeting, opens the contact
// requests or an SMS conversation, returns to the meeting window, or hands the click to the
// conference process. A failing system notifier makes it switch to the in-app toaster, on
// the UI thread's next turn, never inside the notifier's own callback.

#include <map>

#include "notifications/toasts/ToastLaunchParams.h"
#include "notifications/toasts/ToastTypes.h"

class CToastActionHandler final : public CToastHandler {
 public:
  static CToastActionHandler* GetInstance();

  void OnActivate(const Vrel::CStringW& launchText) override;
  void OnDismiss(const Vrel::CStringW& id, const Vrel::CStringW& group,
                 const Vrel::CStringW& dismissParam, int reason) override;
  void OnFail(const tagToastData& record, HRESULT error, int notifierType) override;
  void OnRemove(const tagToastData& record) override;

  // A new name takes the callback; an existing one only when its callback is empty.
  void RegisterActionCallback(const Vrel::CStringW& action, ToastActionCallback callback);

  // The switch to the in-app toaster after a system toast failed, showing the record there.
  void SwitchToInAppToaster(int type, tagToastData record);

  static void OpenChatFromToast(const Vrel::CStringW& sessionId);
  static void OpenContactRequestsFromToast(bool contactRequest);
  static void StartOrJoinMeetingFromToast(bool start, LONGLONG number,
                                          const Vrel::CStringW& personalLink,
                                          const Vrel::CStringW& password);
  static void JumpToMeeting(const Vrel::CStringW& number, const Vrel::CStringW& originNumber,
                            const Vrel::CStringW& eventId);
  static void ReturnToConference();
  void CloseAvailableAlert(const Vrel::CStringW& sessionId);

 private:
  friend class CToastActionTestApi;

  CToastActionHandler() = default;
  // Whether the activation went on to the second action (the rows that need a missing
  // service end it).
  bool RunAction(const LaunchParamMap& params);
  // Runs posted: the module frame's web navigation of an event meeting's address.
  void OpenEventMeetingAddress(Vrel::CStringW address);

  std::map<Vrel::CStringW, ToastActionCallback> m_callbacks;
};
