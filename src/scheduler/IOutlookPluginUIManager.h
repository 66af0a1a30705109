#pragma once
// The calendar bridge of the meeting scheduler.

class IOutlookPluginUIManager {
 public:
  virtual ~IOutlookPluginUIManager() = default;
};
