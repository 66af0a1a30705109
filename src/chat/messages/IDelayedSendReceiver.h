#pragma once
// What takes a code snippet's package in place of a send: the chat page of a new chat that
// has no session yet ("delay_send_session_id"), which sends it once the chat exists.

#include "vadorar/StringT.h"

class IDelayedSendReceiver {
 public:
  virtual ~IDelayedSendReceiver() = default;
  virtual void AddCodeSnippet(Vrel::CStringW packagePath) = 0;
};
