#pragma once
// The about dialog: the client's version (which the user can copy with Ctrl+C), the two
// copyright lines and a link to the open-source notices page of the UI language.

#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CControlUI;
class CLabelUI;
class CRichEditUI;
}  // namespace DuiLib

class CAboutDlgEx : public Skarn::CKUIWindowBaseImpl {
 public:
  CAboutDlgEx();
  ~CAboutDlgEx() override;

  // The notices page's index of a UI language id; 0 for a language without a page.
  static int NoticesIndexOfLanguage(LCID language);

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnDefalutOK() override;
  void OnDefaultCancel() override;
  void InitWindow() override;

 private:
  void OpenNotices();
  // True when the version text (or its selected part) is on the clipboard.
  bool CopyVersion();

  DuiLib::CRichEditUI* m_pVersion = nullptr;
  DuiLib::CLabelUI* m_pCopyright = nullptr;
  DuiLib::CLabelUI* m_pRightsReserved = nullptr;
  DuiLib::CControlUI* m_pCopyrightGroup = nullptr;
  DuiLib::CLabelUI* m_pOpenSourceLink = nullptr;
  DuiLib::CControlUI* m_pOpenSource = nullptr;
};
