#pragma once
// What went wrong in a meeting: six check boxes and a comment. Submit is enabled once a box
// is checked or the comment holds more than spaces, and sends the codes of the checked boxes
// with the comment.

#include <array>
#include <map>
#include <string>

#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CButtonUI;
class CCheckBoxUI;
class CContainerUI;
class CControlUI;
class CLabelUI;
class CRichEditUI;
}  // namespace DuiLib

class CBadExperienceWnd : public Skarn::CKUIWindowBaseImpl {
 public:
  CBadExperienceWnd();
  ~CBadExperienceWnd() override;

  // The meeting text that ends the feedback text; set before the window is created.
  void SetMeetingText(const Vrel::CStringW& text) { m_meetingText = text; }

 private:
  const Vrel::CStringW& GetMeetingText() const { return m_meetingText; }

 public:
  // Whether a left press at the client point moves the window: anywhere but its buttons,
  // check boxes and comment.
  bool StartsDrag(POINT pt) const;
  // What the answer would send now: the "quality" value, and the map and text built from it
  // and the trimmed comment. False when there is nothing to send.
  bool BuildAnswer(Vrel::CStringW& text, std::map<std::string, Vrel::CStringW>& fields) const;

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnDefaultCancel() override;

 private:
  void OnButtonClicked(DuiLib::CControlUI* control);
  void UpdateSubmit();
  void Send();
  bool AllBound() const;
  Vrel::CStringW TrimmedComment() const;

  DuiLib::CButtonUI* m_pClose = nullptr;
  DuiLib::CButtonUI* m_pSubmit = nullptr;
  DuiLib::CLabelUI* m_pTitle = nullptr;
  DuiLib::CRichEditUI* m_pComment = nullptr;
  DuiLib::CContainerUI* m_pFeedbacks = nullptr;
  // In the order their codes are sent.
  std::array<DuiLib::CCheckBoxUI*, 6> m_boxes{};
  Vrel::CStringW m_meetingText;
};
