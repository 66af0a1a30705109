#pragma once
// What the messenger face keeps to itself, for tests.

#include "module/YLPTUIMessengerSink.h"

class CYLPTUIMessengerSinkTestApi {
 public:
  // Returns when every network check a face started has ended (their answers are taken in
  // by the next call for the same root).
  static void WaitForNetworkChecks() { CYLPTUIMessengerSink::WaitForNetworkChecks(); }
};
