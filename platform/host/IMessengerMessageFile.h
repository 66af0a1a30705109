#pragma once
// A file of a message, as the message hands it out. The message owns it.

#include "host/MessengerRecords.h"

namespace ns_kavo_messager {

class IMessengerMessageFile {
 public:
  // Copies the file's description record.
  virtual void GetDescription(ChatFileInfo& file) const = 0;
  // The file's transfer state (2: on disk) and its mark (role name: the file flag).
  virtual int GetState() const { return 0; }
  virtual int GetFlag() const { return 0; }
  // Whether the file can still be had (shown or fetched) at all; false once the server no
  // longer keeps it.
  virtual bool IsAvailable() const { return true; }

 protected:
  ~IMessengerMessageFile() = default;
};

}  // namespace ns_kavo_messager
