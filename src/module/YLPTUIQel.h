#pragma once
// The module class in this edition's form: an invitation request may close the invitation
// window, and the edition notices of the app module reach the hub.

#include <string>

#include "module/YLPTUI.h"

class CYLPTUIQel : public CYLPTUI {
 public:
  CYLPTUIQel() = default;
  ~CYLPTUIQel() override = default;

  void OnAppRequest(int code, LPARAM param, void* data) override;
  void OnEditionNotice(WPARAM a, LPARAM b) override;
  void OnEditionNoticeA(LPARAM a) override;
  void OnEditionNoticeB(LPARAM a) override;

 private:
};
