/*
 * Forwards each call to the sign-in window and hands back what it finds, adding no logic and
 * storing nothing, so a test sees the state the window itself works from. Every call that takes a
 * window dereferences it unchecked, so the pointer has to be a live one. The window comes in as
 * const, yet the controls come back as plain pointers that a test can press or fill.
 */
#pragma once
// Test access to what the sign-in window keeps to itself: the page it stands on, state that no
// control shows, the controls the edition acts on and its web sign-in host.

#include <vector>

#include "account/signin/FTEWindowEx.h"

class CFTEWindowExTestApi {
 public:
  static int GetCurrentPage(const CFTEWindowEx* window) { return window->GetCurrentPage(); }
  // Hands out the member itself, not a copy: the reference is good only while the window lives and
  // shows later changes to the message.
  static const Vrel::CStringW& InactiveLogoutMessage(const CFTEWindowEx* window) {
    return window->m_strInactiveLogoutMsg;
  }
  static bool IsUpdateRequested(const CFTEWindowEx* window) { return window->m_bUpdateRequested; }
  static bool IsPasswordTyped(const CFTEWindowEx* window) { return window->IsPasswordTyped(); }
  static bool IsSsoDomainKnown(const CFTEWindowEx* window) { return window->IsSsoDomainKnown(); }

  static DuiLib::CEditUI* GetSsoEdit(const CFTEWindowEx* window) { return window->GetSsoEdit(); }
  static DuiLib::CLabelUI* GetCompanyDomainLink(const CFTEWindowEx* window) {
    return window->GetCompanyDomainLink();
  }
  static DuiLib::CControlUI* GetSsoDomainCombo(const CFTEWindowEx* window) {
    return window->GetSsoDomainCombo();
  }
  static DuiLib::CControlUI* GetPrivacyDiv(const CFTEWindowEx* window) {
    return window->GetPrivacyDiv();
  }
  static DuiLib::CLabelUI* GetPhoneSignInLink(const CFTEWindowEx* window) {
    return window->GetPhoneSignInLink();
  }
  static DuiLib::CLabelUI* GetInactiveLogoutLabel(const CFTEWindowEx* window) {
    return window->GetInactiveLogoutLabel();
  }
  static DuiLib::CControlUI* GetPanel(const CFTEWindowEx* window, int panel) {
    return window->GetPanel(panel);
  }

  static CLoginFBDlg* GetWebHost(const CFTEWindowEx* window) { return window->GetWebHost(); }
  static const tagMfaRecord& GetMfaRecord(const CFTEWindowEx* window) {
    return window->GetMfaRecord();
  }
  // Takes no window because the counter is read from the class.
  static int GetMfaCountdownCounter() { return CFTEWindowEx::GetMfaCountdownCounter(); }
  static const std::vector<tagLoginMethodEntry>& GetLoginMethods(const CFTEWindowEx* window) {
    return window->GetLoginMethods();
  }
};
