#pragma once
// The app module's service for messages this client cannot show yet: it tries to resolve a
// message the module hands it and tells the result through the sink set on it.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace ns_unsupport_message {

// The module's sink of the service. The callback carries a result code and three texts, in
// the order the service passes them (the module reads them as session id and message id
// after a further text).
class UnsupportMessageUICallBack {
 public:
  virtual ~UnsupportMessageUICallBack() = default;
  virtual void OnUnsupportedMessages(int code, const WCHAR* first, const WCHAR* second,
                                     const WCHAR* third) = 0;
};

class IUnsupportMessageService {
 public:
  // Sets the sink; null removes it.
  virtual void SetSink(UnsupportMessageUICallBack* sink) = 0;
  // Asks the service to resolve the message of the session sent at the server time (decimal
  // text); nonzero when the request was accepted; `result` gets the service's text.
  virtual int RequestResolve(const WCHAR* sessionId, const WCHAR* serverTime,
                             Vrel::CStringW& result) = 0;
  // Tells the service the server time (decimal text) of a message that waited while the
  // client was offline; nonzero when taken.
  virtual int ReportMessageTime(const WCHAR* messageId, const WCHAR* serverTime,
                                Vrel::CStringW& result) = 0;

 protected:
  ~IUnsupportMessageService() = default;
};

}  // namespace ns_unsupport_message
