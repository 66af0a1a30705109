#pragma once
// The chat data manager: chat settings and the chat-wide sets and records several views
// share. Only the operations the module frame calls so far are declared here.

#include "host/AppSinkRecords.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IPTUIChatDataManager {
 public:
  virtual ~IPTUIChatDataManager() = default;
  // Adds the pending-work mark (kind, id); the place that finishes the work acts only while
  // the mark exists.
  virtual void MarkPending(const WCHAR* id, int kind) = 0;
  // Asks the chat views to reload their data the next time they are shown.
  virtual void SetReloadFlag(int reload) = 0;

  // What the module class keeps here for the chat views and its own later steps; each
  // record is stored and loaded as a whole copy.
  virtual void SetLastEntryRecord(const tagEntryResultRecord& record) = 0;
  virtual tagEntryResultRecord GetLastEntryRecord() = 0;
  virtual void SetPendingMeetingRecord(const tagPendingMeetingRecord& record) = 0;
  virtual tagPendingMeetingRecord GetPendingMeetingRecord() = 0;
  // The text of a channel being created; cleared once the creation's result arrived.
  virtual void SetPendingCreationText(const WCHAR* text) = 0;
  virtual Vrel::CStringW GetPendingCreationText() = 0;
  // The public channel a join waits for; non-empty means a join is pending.
  virtual void SetPendingPublicChannelId(const WCHAR* id) = 0;
  virtual Vrel::CStringW GetPendingPublicChannelId() = 0;
  // The channel the join dialog was opened for.
  virtual void SetJoinDialogChannelId(const WCHAR* id) = 0;
  virtual Vrel::CStringW GetJoinDialogChannelId() = 0;
  // The value of policy 271 as the chat views read it.
  virtual void SetPolicy271Value(int value) = 0;
  virtual int GetPolicy271Value() = 0;

  // Whether the user may take screenshots from the chat; the screenshot shortcut follows it.
  virtual bool IsScreenshotEnabled() { return false; }

  // Notification settings the conference process changes: desktop notices blocked for all
  // kinds (the kind), the do-not-disturb parameters (a text), quiet during calls.
  virtual void SetDesktopBlockAllType(int type) = 0;
  virtual void SetDndParam(const WCHAR* param) = 0;
  virtual void SetMuteInCall(bool mute) = 0;
};
