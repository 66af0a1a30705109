#pragma once
// The messenger's collector of a message's style spans; a send request refers to it.

#include "host/MessengerRecords.h"

namespace ns_kavo_messager {

class IRichTextBuilder {
 public:
  virtual void AddStyleSpan(const StyleSpan& span) = 0;

 protected:
  ~IRichTextBuilder() = default;
};

}  // namespace ns_kavo_messager
