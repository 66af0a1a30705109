#pragma once
// The sink of the common library's timers. OnTimer runs on the thread that started the
// timer, from its message loop; it may stop, restart or destroy the timer it is told of.

namespace Vrel {

class CTimerID;

class CTimerProc {
 public:
  virtual void OnTimer(CTimerID* timer) = 0;

 protected:
  ~CTimerProc() = default;
};

// Forwards a timer to a member function, for classes with more than one timer sink.
template <class T>
class CTimerProcStubTemplate : public CTimerProc {
 public:
  using Handler = void (T::*)(CTimerID*);
  CTimerProcStubTemplate(T* owner, Handler handler) : m_owner(owner), m_handler(handler) {}
  void OnTimer(CTimerID* timer) override { (m_owner->*m_handler)(timer); }

 private:
  T* m_owner;
  Handler m_handler;
};

}  // namespace Vrel
