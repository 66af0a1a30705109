#pragma once
// The edition block of the app module's sink (the second base of IYLPTAppSink): three
// edition notices after four reserved operations. Defaults do nothing and answer 0.

#include "win32/WinTypes.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

class IYLPTAppSinkExt {
 public:
  virtual ~IYLPTAppSinkExt() = default;
  /* 1 */ virtual LRESULT ExtReservedOp1(WPARAM, LPARAM) { return 0; }
  /* 2 */ virtual LRESULT ExtReservedOp2(WPARAM, LPARAM) { return 0; }
  /* 3 */ virtual LRESULT ExtReservedOp3(WPARAM, LPARAM) { return 0; }
  /* 4 */ virtual LRESULT ExtReservedOp4(WPARAM, LPARAM) { return 0; }
  /* 5 */ virtual void OnEditionNotice(WPARAM a, LPARAM b) {}
  /* 6 */ virtual void OnEditionNoticeA(LPARAM a) {}
  /* 7 */ virtual void OnEditionNoticeB(LPARAM a) {}
};

#pragma GCC diagnostic pop
