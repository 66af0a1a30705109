#pragma once
// What the input's state machine keeps to itself, for tests: the state it stands in and
// whether a raised record still waits for its handler. The product reaches neither through
// the machine.

#include <cstdint>

#include "chat/input/InputStateMachine.h"

class StateMachineTestApi {
 public:
  template <class THandler>
  static uint8_t GetCurrentState(const StateMachine<THandler>& machine) {
    return machine.GetCurrentState();
  }
  template <class THandler>
  static bool HasPendingEvent(const StateMachine<THandler>& machine) {
    return machine.HasPendingEvent();
  }
};
