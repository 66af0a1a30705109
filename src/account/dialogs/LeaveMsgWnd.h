#pragma once
// The window in which the user leaves a written message about a meeting and, when they want
// to be contacted, an e-mail address. Sending hands both to the app module; the window then
// thanks the user and closes itself two seconds later. The container keeps the object
// between shows.

#include <map>
#include <string>

#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CButtonUI;
class CCheckBoxUI;
class CLabelUI;
class CRichEditUI;
class CVerticalLayoutUI;
}  // namespace DuiLib

class CleaveMsgWnd : public Skarn::CKUIWindowBaseImpl {
 public:
  static constexpr UINT_PTR kCloseTimerId = 103;
  static constexpr UINT kCloseDelayMs = 2000;

  CleaveMsgWnd() = default;
  ~CleaveMsgWnd() override = default;

  // The meeting text that follows the user's words in the feedback text.
  void SetMeetingText(const Vrel::CStringW& text) { m_meetingText = text; }

 private:
  const Vrel::CStringW& GetMeetingText() const { return m_meetingText; }

 public:
  // After each show: the message box takes the keyboard focus and the title is fitted.
  void Start();

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void InitWindow() override;
  void OnDefaultCancel() override;

 private:
  // A title wider than the window's text column takes two lines; the window grows by one.
  void FitTitle();
  void OnContactMeChanged();
  // Judges the address in its box; only done when the box is checked or loses the focus.
  void CheckEmail();
  void UpdateSubmitButton();
  void Submit();
  void ShowThanks();

  DuiLib::CVerticalLayoutUI* m_pMain = nullptr;
  DuiLib::CVerticalLayoutUI* m_pTitleBlock = nullptr;
  DuiLib::CLabelUI* m_pTitle = nullptr;
  DuiLib::CVerticalLayoutUI* m_pContent = nullptr;
  DuiLib::CRichEditUI* m_pComment = nullptr;
  DuiLib::CCheckBoxUI* m_pContactMe = nullptr;
  DuiLib::CVerticalLayoutUI* m_pEmailBlock = nullptr;
  DuiLib::CRichEditUI* m_pEmail = nullptr;
  DuiLib::CLabelUI* m_pVerifyEmail = nullptr;
  DuiLib::CButtonUI* m_pSubmit = nullptr;
  Vrel::CStringW m_meetingText;
  bool m_emailValid = false;
  bool m_titleFitted = false;
};
