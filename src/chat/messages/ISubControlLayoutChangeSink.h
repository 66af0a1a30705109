#pragma once
// What a message panel tells the view that hosts it: its sub-controls were laid out anew,
// so whatever the host places over them (the chat tab's warning bar) is placed again.

class ISubControlLayoutChangeSink {
 public:
  virtual void OnSubControlLayoutChanged() = 0;

 protected:
  ~ISubControlLayoutChangeSink() = default;
};
