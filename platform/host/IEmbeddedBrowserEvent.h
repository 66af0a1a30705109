#pragma once
// The embedded browser's events to the window that hosts it.

class IEmbeddedBrowserEvent {
 public:
  virtual ~IEmbeddedBrowserEvent() = default;
  virtual void OnBrowserCreated() {}
  virtual void OnBrowserClosed() {}
};
