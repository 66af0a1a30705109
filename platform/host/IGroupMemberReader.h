#pragma once
// The app module's reader of group members; answers arrive at the registered callback.
// Null unregisters it.

#include "win32/WinTypes.h"

namespace ns_kavo_messager {
class AsynReadGroupMemberUICallback;
}

class IGroupMemberReader {
 public:
  virtual ~IGroupMemberReader() = default;
  virtual void SetUICallback(ns_kavo_messager::AsynReadGroupMemberUICallback* callback) = 0;
  // Whether the group's members can be loaded from the server now, and the load itself: the
  // members arrive later (the callback's OnGroupMembersRead); the request's number, 0 when
  // nothing was asked.
  virtual bool CanReadGroupMembers(const WCHAR* /*groupId*/) { return false; }
  virtual int ReadGroupMembersAsync(const WCHAR* /*groupId*/) { return 0; }
  // Whether the reader keeps the group, and the load of its members from what it keeps
  // (role names): the members arrive later through the same callback; the load's number, 0
  // when nothing was asked.
  virtual bool HasGroup(const WCHAR* /*groupId*/) { return false; }
  virtual int LoadMembers(const WCHAR* /*groupId*/) { return 0; }
};
