#pragma once
// A thread item tells who asked for comments around one of them that those comments are in.

#include <cstdint>

#include "vadorar/StringT.h"

class CMessageThreadItem;

class IMessageThreadItemGotNewComments {
 public:
  virtual void OnGotNewComments(CMessageThreadItem* item, const Vrel::CStringW& commentId,
                                int64_t commentTime) = 0;

 protected:
  virtual ~IMessageThreadItemGotNewComments() = default;
};
