#pragma once

// The group-member reader's answer: a group's members were read. Registered with
// IGroupMemberReader::SetUICallback; the default does nothing and answers 0.

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class AsynReadGroupMemberUICallback {
 public:
  virtual ~AsynReadGroupMemberUICallback() = default;
  virtual int OnGroupMembersRead(INT_PTR /*groupValue*/) { return 0; }
};

}  // namespace ns_kavo_messager
