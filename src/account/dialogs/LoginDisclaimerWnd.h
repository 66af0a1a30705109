#pragma once
// The disclaimer the backend may require before sign-in: a rich message box with a shadow
// that tells the backend the user's answer.

#include "account/dialogs/RichMsgBox.h"
#include "mainframe/ShadowImpl.h"

class CLoginDisclaimerWnd : public RichMsgBox, public CShadowImpl<CLoginDisclaimerWnd> {
 public:
  CLoginDisclaimerWnd();
  ~CLoginDisclaimerWnd() override;

  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnCancelAction() override;
  void OnOkAction() override;
};
