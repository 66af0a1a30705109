/*
 * Routes two notifications from the hub to the toaster: an incoming call opens or refreshes a call
 * window, and a sign-out clears the toaster. The object subscribes itself when it is built, so the
 * first GetInstance call is what starts the listening.
 */
#include "phone/InComingCallMgr.h"

#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "host/IncomingCallRecords.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "notifications/toasts/ToasterMgr.h"

InComingCallMgr* InComingCallMgr::s_instance = nullptr;

InComingCallMgr* InComingCallMgr::GetInstance() {
  if (!s_instance) s_instance = new InComingCallMgr();
  return s_instance;
}

void InComingCallMgr::DestroyInstance() {
  // Deleting null does nothing, so this may run even if no instance was ever made.
  delete s_instance;
  s_instance = nullptr;
}

InComingCallMgr::InComingCallMgr() { RegisterNotifications(); }

// The hub was given this object's pointer, so it must be taken out before the object is gone.
InComingCallMgr::~InComingCallMgr() { CNotificationCenter::GetInstance()->RemoveHandler(this); }

void InComingCallMgr::RegisterNotifications() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  hub->AddHandler(kNotifyAppData9, this);
  hub->AddHandler(kNotifySignedOutState, this);
}

void InComingCallMgr::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  switch (id) {
    case kNotifyAppData9: {
      const auto [call, unused] = HubRead<kNotifyAppData9>(value1, value2);
      (void)unused;
      OnIncomingCall(call);
      break;
    }
    case kNotifySignedOutState: CToasterMgr::GetInstance()->DestroyToasters(); break;
    default: break;
  }
}

void InComingCallMgr::OnIncomingCall(const IncomingCallInfo* call) {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!call || !app) return;
  // The invitation to the meeting the user is in needs no answer.
  IYLPTAppMeetingAPI* meeting = app->GetMeetingAPI();
  // Without the meeting interface the current number is 0, which matches only a call whose key is
  // 0. In meeting 123 a call with key 123 is dropped, and one with key 456 gets a window.
  const ULONGLONG current =
      meeting ? static_cast<ULONGLONG>(meeting->GetCurrentMeetingNumber()) : 0;
  if (call->callKey == current) return;
  CToasterMgr::GetInstance()->ShowCallingWindow(call);
}
