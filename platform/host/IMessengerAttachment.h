#pragma once

// One attachment of a message (a picture or file inside a text message), chosen by its
// 64-bit key. Texts stay valid while the session keeps the message.

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IMessengerAttachment {
 public:
  // Empty while the attachment is not on disk.
  virtual const WCHAR* GetLocalPath() const = 0;
  virtual const WCHAR* GetFileName() const = 0;
  virtual bool IsDownloaded() const = 0;

 protected:
  ~IMessengerAttachment() = default;
};

}  // namespace ns_kavo_messager
