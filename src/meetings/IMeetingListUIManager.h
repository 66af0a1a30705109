#pragma once
// The meeting-list manager: the upcoming meetings and their list.

class IMeetingListUIManager {
 public:
  virtual ~IMeetingListUIManager() = default;
};
