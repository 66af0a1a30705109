#pragma once
// The file dialog's handler of the chat's file pick: the title counts the selected files and
// the Open button is usable only while no more are selected than one pick may attach.

#include "controls/WinFileDlg.h"

class CChatDialogEventHandler : public WinFileDlg::CDialogEventHandler {
 public:
  // More selected files than this disable the dialog's Open button.
  static constexpr DWORD kMaxSelected = 10;

  HRESULT STDMETHODCALLTYPE OnSelectionChange(IFileDialog* pfd) override;
};
