#pragma once
// The incoming-call manager: it hears the app module's incoming calls (kNotifyAppData9) and shows
// each in the toaster's call windows, leaving out the invitations to the meeting the user is in. At
// sign-out (kNotifySignedOutState) every toast and call window goes.

#include "module/NotificationCenter.h"

struct IncomingCallInfo;

class InComingCallMgr final : public INotifcationHandler {
 public:
  // The single manager, made on first use.
  static InComingCallMgr* GetInstance();
  // The module's end: the manager is deleted and the next GetInstance makes a new one.
  static void DestroyInstance();

  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

 private:
  InComingCallMgr();
  ~InComingCallMgr();
  InComingCallMgr(const InComingCallMgr&) = delete;
  InComingCallMgr& operator=(const InComingCallMgr&) = delete;

  void OnIncomingCall(const IncomingCallInfo* call);

  static InComingCallMgr* s_instance;
};
