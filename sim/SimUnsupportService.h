#pragma once

// The simulated app module's unsupported-message service. A resolve request names a session
// and a server time; the service finds the message by them (through the lookup the app module
// gives it) and, on the next pump, tells its sink the result: code 0 (resolved) unless the
// script set another, then an empty text, the session id and the message id ("unsupported."
// rows of sim/SinkTable.h). It records RequestResolve and ReportMessageTime calls.

#include <functional>
#include <memory>
#include <string>

#include "host/IUnsupportMessageService.h"
#include "sim/CallLog.h"
#include "sim/SinkSlot.h"

namespace sim {

class SimUnsupportService final : public ns_unsupport_message::IUnsupportMessageService {
 public:
  // The message id of the session's message sent at the server time; empty when none.
  using Lookup = std::function<std::u16string(const std::u16string& sessionId, LONGLONG time)>;

  explicit SimUnsupportService(Lookup lookup);
  ~SimUnsupportService();
  SimUnsupportService(const SimUnsupportService&) = delete;
  SimUnsupportService& operator=(const SimUnsupportService&) = delete;

  void SetSink(ns_unsupport_message::UnsupportMessageUICallBack* sink) override { sink_.Set(sink); }
  int RequestResolve(const WCHAR* sessionId, const WCHAR* serverTime,
                     Vrel::CStringW& result) override;
  int ReportMessageTime(const WCHAR* messageId, const WCHAR* serverTime,
                        Vrel::CStringW& result) override;

  // Script controls: whether requests are accepted, and the code the next results carry.
  void SetAccepting(bool accepting) { accepting_ = accepting; }
  void SetResultCode(int code) { resultCode_ = code; }
  ns_unsupport_message::UnsupportMessageUICallBack* Sink() const { return sink_.Get(); }
  const CallLog& Calls() const { return calls_; }

 private:
  Lookup lookup_;
  SinkSlot<ns_unsupport_message::UnsupportMessageUICallBack> sink_;
  CallLog calls_;
  bool accepting_ = true;
  int resultCode_ = 0;
  std::shared_ptr<bool> alive_;
};

}  // namespace sim
