#pragma once
// The presence manager: which presence a person shows and in which words, the signed-in
// user's own presence, and the do-not-disturb features (snooze, quiet hours).
//
// Presence states run from -1 to 14: -1 not shown, 0 offline, 1 away, 2 in a meeting, 3 do
// not disturb, 4 available, 5 the messenger's code 4, 6 available on a mobile client only,
// 7 and 8 available and away of client kind 4, 10 blocked, 11 deactivated, 12 disabled,
// 13 on a phone call, 14 busy detail 4. 9 is never derived.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {
class IMessengerBuddy;
}

class IPTUIIMPresenceManager {
 public:
  virtual ~IPTUIIMPresenceManager() = default;
  // Ends a snooze in force and, when the quiet hours are in force now, switches them off
  // and sends the changed settings on; nonzero when the quiet hours were switched off.
  virtual int TurnOffDoNotDisturb(int /*flag*/) { return 0; }
  // Snoozes notifications from now for the minutes; the backend's result.
  virtual int SnoozeNotifications(int /*minutes*/) { return 0; }
  // The quiet hours as "hh:mm AM - hh:mm PM"; empty when the backend can't be reached.
  virtual Vrel::CStringW GetDoNotDisturbScheduleText() { return Vrel::CStringW(); }
  // The time left of a running snooze in words; empty when none runs.
  virtual Vrel::CStringW GetSnoozeRemainingText() { return Vrel::CStringW(); }
  // The length of the snooze in force in whole hours; -1 when none is in force or the
  // backend can't be reached.
  virtual int GetSnoozeHours() { return -1; }
  // Sets the user's own presence code (3 available, 1 away); nonzero when accepted, and
  // then kNotifyMyPresenceChanged is posted.
  virtual int SetMyPresence(int /*code*/) { return 0; }
  // The presence state of the buddy (the user's own buddy included); 0 for null.
  virtual int GetBuddyPresenceState(ns_kavo_messager::IMessengerBuddy* buddy) = 0;
  // The state the user's own presence code and busy detail map to.
  virtual int MapPresenceCodes(int code, int busyDetail) = 0;
  // The text of a state into `text`; unknown states (9, out of range) leave it as it was.
  // True when `text` is not empty afterwards.
  virtual bool GetPresenceText(int state, Vrel::CStringW& text) = 0;
  // The text a screen reader says for a state; the state's text but for 4 and 6.
  virtual bool GetPresenceTipText(int state, Vrel::CStringW& text) {
    return GetPresenceText(state, text);
  }
  // The colour (opaque ARGB) a state's text is drawn in: red for the busy states, brown for
  // deactivated and disabled, grey for every other state, also outside 1 to 14.
  virtual DWORD GetPresenceTextColor(int state) {
    switch (state) {
      case 2:
      case 3:
      case 5:
      case 10:
      case 13:
      case 14: return 0xFFE02828;
      case 11:
      case 12: return 0xFF877474;
      default: return 0xFF747487;
    }
  }
  // The display text of the keyboard shortcut with the id, for tooltips; empty when no
  // shortcut has it.
  virtual Vrel::CStringW GetShortcutText(int /*id*/) { return Vrel::CStringW(); }

  // Stops the presence manager's own idle tracking (the main window took over the presence).
  virtual void StopIdleTracking() {}
};
