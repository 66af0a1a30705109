#pragma once

// Answers of the public channel search. Set with IKavoPublicRoomSearch::SetSink for each
// search or join and cleared with SetSink(nullptr); the defaults do nothing and answer 0.

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IKavoPublicRoomSearchSink {
 public:
  virtual int OnSearchResult(int /*result*/, INT_PTR /*valueA*/, INT_PTR /*valueB*/) { return 0; }
  virtual int OnJoinChannelResult(const WCHAR* /*channelId*/, int /*result*/) { return 0; }
  virtual int OnSearchEvent(INT_PTR /*value*/, INT_PTR /*detail*/) { return 0; }

 protected:
  ~IKavoPublicRoomSearchSink() = default;
};

}  // namespace ns_kavo_messager
