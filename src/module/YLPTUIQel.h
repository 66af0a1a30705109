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
  void OnUpdateText(WPARAM reserved, const WCHAR* text) override;
  void OnEditionNotice(WPARAM a, LPARAM b) override;
  void OnEditionNoticeA(LPARAM a) override;
  void OnEditionNoticeB(LPARAM a) override;

  // The invitation record that notification 72 shows.
  struct InvitationRecord {
    std::u16string text;
    int value1 = 0;
    int value2 = 0;
    int code = 0;
  };
  const InvitationRecord& GetInvitationRecord() const { return m_invitation; }
  const std::u16string& GetUpdateText() const { return m_updateText; }

 private:
  InvitationRecord m_invitation;
  std::u16string m_updateText;
};
