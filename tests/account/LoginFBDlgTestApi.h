#pragma once
// What the web sign-in host keeps to itself, for tests: the child that holds the browser.

#include "account/signin/LoginFBDlg.h"

class CLoginFBDlgTestApi {
 public:
  static const CWebBrowseDlg* GetChild(const CLoginFBDlg& host) { return host.GetChild(); }
};
