#pragma once
// One of the messenger's contact requests as its system-notice list holds it (a request the
// user sent or received). Texts stay valid while the messenger keeps the notice.

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IMessengerSystemNotice {
 public:
  virtual const WCHAR* GetId() const = 0;
  // The one who asked, and the second id the request names (empty when none).
  virtual const WCHAR* GetRequesterId() const = 0;
  virtual const WCHAR* GetSecondRequesterId() const = 0;
  // The address the request went to when the requester is known by e-mail only.
  virtual const WCHAR* GetEmailText() const = 0;
  // Server time in µs.
  virtual LONGLONG GetTime() const = 0;
  // The request's state, its direction (who sent it) and its type, in the backend's codes.
  virtual int GetState() const = 0;
  virtual int GetDirection() const = 0;
  virtual int GetRequestType() const = 0;

 protected:
  ~IMessengerSystemNotice() = default;
};

}  // namespace ns_kavo_messager
