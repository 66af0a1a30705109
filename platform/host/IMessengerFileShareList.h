#pragma once
// Where a file of the file-content store was shared: one record per share, each naming the
// session it went to and when (ms since 1970). The list and its records belong to the file
// and stay valid while the file is lent.

#include "win32/WinTypes.h"

class IMessengerFileShare {
 public:
  // The session the file was shared into; for a file a peer sent in a one-to-one chat the
  // backend records the receiving user's own JID.
  virtual const WCHAR* GetSessionId() const = 0;
  virtual LONGLONG GetTime() const = 0;

 protected:
  ~IMessengerFileShare() = default;
};

class IMessengerFileShareList {
 public:
  virtual LONGLONG GetCount() const = 0;
  // Null for an index outside [0, GetCount()).
  virtual const IMessengerFileShare* GetAt(LONGLONG index) const = 0;

 protected:
  ~IMessengerFileShareList() = default;
};
