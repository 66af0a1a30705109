#pragma once
// The answer of the window that asks before a meeting starts with a whole group.

class IGroupMeetingConfirmSink {
 public:
  virtual ~IGroupMeetingConfirmSink() = default;
  // The user accepted, with or without video.
  virtual void OnGroupMeetingConfirmed(bool withVideo) = 0;
  virtual void OnGroupMeetingCancelled() = 0;
};
