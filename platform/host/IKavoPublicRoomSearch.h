#pragma once

// The public channel search object of the messenger (IKavoMessenger::GetPublicRoomSearch).

#include "win32/WinTypes.h"

#include <string>

namespace ns_kavo_messager {

class IKavoPublicRoomSearchSink;

// One channel found.
struct tagBuddySearchResult {
  std::u16string id;
  std::u16string name;
  int memberCount = 0;
};

class IKavoPublicRoomSearch {
 public:
  // Null clears the sink.
  virtual void SetSink(IKavoPublicRoomSearchSink* sink) = 0;
  // keyword is UTF-8; the answer arrives at the sink's OnSearchResult. False when refused.
  virtual bool Search(const char* keyword, int limit) = 0;
  virtual bool FetchNextPage() = 0;
  virtual void Cancel() = 0;
  virtual int GetCount() const = 0;
  // Null outside [0, GetCount()).
  virtual const tagBuddySearchResult* GetResultAt(int index) const = 0;
  // The keyword of the current search, UTF-8.
  virtual const char* GetKeyword() const = 0;
  virtual bool HasMore() const = 0;
  virtual bool IsSearching() const = 0;
  // The answer arrives at the sink's OnJoinChannelResult.
  virtual bool JoinChannel(const WCHAR* channelId) = 0;

 protected:
  ~IKavoPublicRoomSearch() = default;
};

}  // namespace ns_kavo_messager
