#pragma once
// The presence manager: the signed-in user's presence and the presence of buddies.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IPTUIIMPresenceManager {
 public:
  virtual ~IPTUIIMPresenceManager() = default;
  // The presence state of the buddy with this id, 0 to 14 (4 available, 1 away, 5 do not
  // disturb).
  virtual int GetBuddyPresenceState(const WCHAR* buddyId) = 0;
  // The display text of a state; `flag` picks the form the caller shows.
  virtual Vrel::CStringW GetPresenceText(int state, int flag) = 0;
  // The text a screen reader says for a state, as a row of a list reads it out.
  virtual void GetPresenceTipText(int state, Vrel::CStringW& text) {
    text = GetPresenceText(state, 0);
  }

  // The presence state (as above) of a status and sub-status the messenger reports.
  virtual int GetPresenceState(int status, int subStatus) = 0;

  // Sets the user's own presence through the messenger (3 available, 1 away); non-zero when
  // accepted. 0 while there is no presence manager behind this face.
  virtual int SetMyPresence(int /*code*/) { return 0; }
  // Stops the presence manager's own idle tracking (the main window took over the presence).
  virtual void StopIdleTracking() {}
};
