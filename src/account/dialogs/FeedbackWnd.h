#pragma once
// The quick question after a meeting: did it go well? Good sends the answer at once, bad
// opens the window that asks what went wrong in this one's place, and without an answer the
// window closes itself after 30 seconds.

#include <map>
#include <string>

#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CButtonUI;
class CControlUI;
class CLabelUI;
}  // namespace DuiLib

class CFeedbackWnd : public Skarn::CKUIWindowBaseImpl {
 public:
  CFeedbackWnd();
  ~CFeedbackWnd() override;

  // The meeting text that ends the feedback text; set before the window is created.
  void SetMeetingText(const Vrel::CStringW& text) { m_meetingText = text; }

 private:
  const Vrel::CStringW& GetMeetingText() const { return m_meetingText; }

 public:
  // Gives the question a second line, and the window its height, when one line is too
  // narrow for it.
  void FitQuestion();
  // Whether a left press at the client point moves the window: anywhere but its buttons.
  bool StartsDrag(POINT pt) const;
  // Both answers carry the user's e-mail when there is a user profile.
  static void AddProfileEmail(std::map<std::string, Vrel::CStringW>& fields);

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;
  void OnDefalutOK() override;
  void OnDefaultCancel() override;

  static constexpr UINT_PTR kAutoCloseTimer = 102;
  static constexpr UINT kAutoCloseMs = 30000;

 private:
  friend class CFeedbackWndTestApi;

  void OnButtonClicked(DuiLib::CControlUI* control);
  void SendGoodAnswer();
  void OpenBadExperience();

  DuiLib::CControlUI* m_pMain = nullptr;
  DuiLib::CButtonUI* m_pClose = nullptr;
  DuiLib::CLabelUI* m_pTitle = nullptr;
  DuiLib::CControlUI* m_pButtons = nullptr;
  DuiLib::CButtonUI* m_pGood = nullptr;
  DuiLib::CButtonUI* m_pBad = nullptr;
  Vrel::CStringW m_meetingText;
};
