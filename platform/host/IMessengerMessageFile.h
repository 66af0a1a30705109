#pragma once
// A file of a message, as the message hands it out. The message owns it.

#include "host/MessengerRecords.h"

namespace ns_kavo_messager {

class IMessengerMessageFile {
 public:
  // Copies the file's description record.
  virtual void GetDescription(ChatFileInfo& file) const = 0;

 protected:
  ~IMessengerMessageFile() = default;
};

}  // namespace ns_kavo_messager
