#pragma once
// The module's presence manager, made by the chat manager: every answer is computed afresh
// from the backend, so it keeps no state of its own.

#include "notifications/IPTUIIMPresenceManager.h"

class CIMPresenceUIManager : public IPTUIIMPresenceManager {
 public:
  CIMPresenceUIManager();
  ~CIMPresenceUIManager() override;

  int TurnOffDoNotDisturb(int flag) override;
  int SnoozeNotifications(int minutes) override;
  Vrel::CStringW GetDoNotDisturbScheduleText() override;
  Vrel::CStringW GetSnoozeRemainingText() override;
  int GetSnoozeHours() override;
  int SetMyPresence(int code) override;
  int GetBuddyPresenceState(ns_kavo_messager::IMessengerBuddy* buddy) override;
  int MapPresenceCodes(int code, int busyDetail) override;
  bool GetPresenceText(int state, Vrel::CStringW& text) override;
  bool GetPresenceTipText(int state, Vrel::CStringW& text) override;
  Vrel::CStringW GetShortcutText(int id) override;
};
