#pragma once
// The face that marks a window as a popup that drops down under an owner control; it holds
// no operation of its own.

class IMenuWindow {
 protected:
  IMenuWindow() = default;
  ~IMenuWindow() = default;
};
