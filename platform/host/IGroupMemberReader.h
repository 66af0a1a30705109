#pragma once
// The app module's reader of group members; answers arrive at the registered callback.
// Null unregisters it.

namespace ns_kavo_messager {
class AsynReadGroupMemberUICallback;
}

class IGroupMemberReader {
 public:
  virtual ~IGroupMemberReader() = default;
  virtual void SetUICallback(ns_kavo_messager::AsynReadGroupMemberUICallback* callback) = 0;
};
