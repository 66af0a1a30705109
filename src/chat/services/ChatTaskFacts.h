#pragma once
// The chat task queue's idle wait, for a host that moves a manual clock (the demo host):
// the object the host holds answers it. Only virtual calls, so the host needs no symbol of
// the module.

class IChatTaskFacts {
 public:
  // Waits in real time, at most `ms`, until the chat task queue runs nothing and holds
  // nothing (true at once without a queue); false when tasks remain.
  virtual bool WaitForChatTasks(unsigned ms) = 0;

 protected:
  ~IChatTaskFacts() = default;
};
