#pragma once
// One registered sink of the simulated backend. Every call the sim makes on a module sink
// goes through Invoke: the call is logged (SimHost::SinkCalls) and, when the sink it aims
// at is no longer the registered one, it is not made and is reported as a violation
// (SimHost::ViolationCount; tests assert it stays 0).
//
// Answers that were posted before an unregistration must be dropped by their poster:
// capture Generation() with the sink and test IsCurrent() at delivery.

#include <cstdint>

namespace sim {

void ReportSinkViolation(const char* op);
void RecordSinkCall(const char* op);
// True on this thread while a sink call the sim makes runs: what the module does inside
// it was done in the backend's call, not posted for later.
bool InsideSinkCall();

// Marks a sink call for InsideSinkCall while it lives.
class SinkCallScope {
 public:
  SinkCallScope();
  ~SinkCallScope();
  SinkCallScope(const SinkCallScope&) = delete;
  SinkCallScope& operator=(const SinkCallScope&) = delete;
};

template <class T>
class SinkSlot {
 public:
  void Set(T* sink) {
    if (sink == sink_) return;
    sink_ = sink;
    ++generation_;
  }
  T* Get() const { return sink_; }
  uint64_t Generation() const { return generation_; }
  bool IsCurrent(T* sink, uint64_t generation) const {
    return sink && sink == sink_ && generation == generation_;
  }

  // Calls fn(sink) when `sink` is the registered sink. A null sink is no call at all.
  template <class F>
  bool Invoke(T* sink, const char* op, F&& fn) {
    if (!sink) return false;
    if (sink != sink_) {
      ReportSinkViolation(op);
      return false;
    }
    RecordSinkCall(op);
    SinkCallScope inside;
    fn(sink);
    return true;
  }

 private:
  T* sink_ = nullptr;
  uint64_t generation_ = 0;
};

}  // namespace sim
