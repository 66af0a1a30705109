#pragma once
// What a shadowed window keeps to itself, for tests: the shadow frame it made, null while it
// has none.

#include "mainframe/ShadowImpl.h"

class CShadowFrame;

class CShadowImplTestApi {
 public:
  template <class T>
  static CShadowFrame* GetShadowFrame(const CShadowImpl<T>& window) {
    return window.GetShadowFrame();
  }
};
