#pragma once
// The message shown when joining a meeting fails: a title, a description that may carry a
// link, an optional link line, OK and Cancel. Each choice is reported to the sink as a result
// code with the dialog's data value and text.

#include <string>
#include <string_view>

#include "controls/DialogParts.h"
#include "module/JoinMeetingFailedDlgNotify.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CControlUI;
class CLabelUI;
class CButtonUI;
class CContainerUI;
}  // namespace DuiLib

class CJoinMeetingFailedDlg : public Skarn::CKUIWindowBaseImpl {
 public:
  // A null sink is allowed: the dialog then reports nothing.
  explicit CJoinMeetingFailedDlg(IJoinMeetingFailedDlgNotify* sink);
  ~CJoinMeetingFailedDlg() override;

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;

  void SetTitle(const Vrel::CStringW& text);
  void SetDescription(const Vrel::CStringW& text);
  // Markup on makes the description's link open `address` (when not empty).
  void SetDescriptionHtml(bool markup, const Vrel::CStringW& address);
  void SetCodes(DLG_CMD_CODE ok, DLG_CMD_CODE cancel, DLG_CMD_CODE close, INT_PTR data) {
    m_okCode = ok;
    m_cancelCode = cancel;
    m_closeCode = close;
    m_dataValue = data;
  }
  void SetDataText(const Vrel::CStringW& text) { m_dataText = text; }
  void SetButtons(const Vrel::CStringW& okText, const Vrel::CStringW& cancelText);
  void SetLink(const Vrel::CStringW& htmlText, const Vrel::CStringW& plainText, bool isHtml,
               DLG_CMD_CODE code, bool closeOnLink);
  // Fits the title and the description into the content; a description that does not fit
  // is cut and keeps its whole text as its tooltip.
  void Relayout();

  // The first `keep` units of `text` followed by "...". In markup the cut moves back out of
  // a tag, and every element still open at the cut is closed after the dots; in any text it
  // moves back out of a surrogate pair.
  static std::u16string EllipsizedText(std::u16string_view text, size_t keep, bool markup);

 private:
  friend class CJoinMeetingFailedDlgTestApi;

  void BindControls();
  void UpdateAccTitle();
  // Returns the size of the text it settled on.
  SIZE EllipsizeDescription(SIZE size, int availableHeight);
  SIZE EstimateDescription(int width);
  void OnButtonClicked(DuiLib::CControlUI* button);
  void OpenLink(DuiLib::CControlUI* control);
  // Hands the code to the sink; false when the dialog object went during the report.
  bool Report(DLG_CMD_CODE code);

  DuiLib::CContainerUI* m_pContent = nullptr;
  DuiLib::CLabelUI* m_pTitle = nullptr;
  DuiLib::CLabelUI* m_pDesc = nullptr;
  DuiLib::CButtonUI* m_pLink = nullptr;
  DuiLib::CControlUI* m_pButtons = nullptr;
  DuiLib::CButtonUI* m_pOk = nullptr;
  DuiLib::CButtonUI* m_pCancel = nullptr;
  DLG_CMD_CODE m_okCode = -1;
  DLG_CMD_CODE m_cancelCode = -1;
  DLG_CMD_CODE m_closeCode = -1;
  DLG_CMD_CODE m_linkCode = -1;
  INT_PTR m_dataValue = 0;
  Vrel::CStringW m_dataText;
  Vrel::CStringW m_linkAddress;
  // The description as set; what the label shows may be a cut of it.
  std::u16string m_fullDescription;
  bool m_closeOnLink = false;
  IJoinMeetingFailedDlgNotify* m_sink = nullptr;
  CDialogAliveToken m_alive;
};
