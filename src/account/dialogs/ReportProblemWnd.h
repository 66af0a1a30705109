#pragma once
// The report-a-problem form: the feature and kind of problem, when it happened, a
// description, an optional ticket number and whether diagnostic information may go along.
// It builds a ProblemReportInfo, hands it to the app module and closes; the confirmation goes
// back where the request came from. The source kind, set by the window container before the
// window is created, presets the form.

#include <memory>

#include "host/ProblemReportInfo.h"
#include "mainframe/ShadowImpl.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CButtonUI;
class CCalendarUI;
class CCheckBoxUI;
class CComboUI;
class CControlUI;
class CEditUI;
class CLabelUI;
class CTimeUI;
}  // namespace DuiLib

class CReportProblemWnd : public Skarn::CKUIWindowBaseImpl, public CShadowImpl<CReportProblemWnd> {
 public:
  static constexpr int kPlaceholderTag = -9999;
  static constexpr int kDescriptionLimit = 500;

  CReportProblemWnd();
  ~CReportProblemWnd() override;

  void SetSourceKind(int kind) { m_sourceKind = kind; }
  void SetSourceText(const Vrel::CStringW& text) { m_sourceText = text; }

  // Fills the record from the form; false when the feature, or for features other than 4
  // the problem, is missing or the placeholder.
  bool FillReport(ProblemReportInfo& report) const;

  LPCTSTR GetWindowClassName() const override;
  UINT GetClassStyle() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnDefaultCancel() override;
  void InitWindow() override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;

 private:
  friend class CReportProblemWndTestApi;
  // The source the window was opened for, which only tests read back.
  int GetSourceKind() const { return m_sourceKind; }
  const Vrel::CStringW& GetSourceText() const { return m_sourceText; }

  bool BindControls();
  bool AllBound() const;
  void FillFeatureList();
  void FillProblemList(int feature);
  void ShowTimePanel(bool show);
  void OnInputChanged();
  void OnDateTimeNotify(DuiLib::TNotifyUI& msg);
  void AnswerAccessibleName(DuiLib::TNotifyUI& msg);
  void FitWrappedLabel(DuiLib::CLabelUI* label);
  void UpdateLayout();
  void UpdateIncludeInfoTooltip();
  void Send();
  void OnClose();
  void OpenPolicyLink(int linkIndex);
  LRESULT HitTest(LPARAM lParam);
  int SelectedTag(DuiLib::CComboUI* combo) const;
  bool OnPolicySize(void* param);
  bool OnCalendarNotify(void* param);

  DuiLib::CLabelUI* m_pTitle = nullptr;
  DuiLib::CLabelUI* m_pChooseFeature = nullptr;
  DuiLib::CComboUI* m_pFeature = nullptr;
  DuiLib::CLabelUI* m_pReportType = nullptr;
  DuiLib::CComboUI* m_pProblem = nullptr;
  DuiLib::CControlUI* m_pTimePanel = nullptr;
  DuiLib::CLabelUI* m_pErrorTime = nullptr;
  DuiLib::CCalendarUI* m_pCalendar = nullptr;
  DuiLib::CTimeUI* m_pTime = nullptr;
  DuiLib::CLabelUI* m_pTellMore = nullptr;
  DuiLib::CEditUI* m_pDescription = nullptr;
  DuiLib::CLabelUI* m_pWordTip = nullptr;
  DuiLib::CLabelUI* m_pTopicSize = nullptr;
  DuiLib::CCheckBoxUI* m_pIncludeInfo = nullptr;
  DuiLib::CCheckBoxUI* m_pHaveTicket = nullptr;
  DuiLib::CEditUI* m_pTicket = nullptr;
  DuiLib::CLabelUI* m_pSendError = nullptr;
  DuiLib::CButtonUI* m_pCancel = nullptr;
  DuiLib::CButtonUI* m_pSend = nullptr;
  DuiLib::CLabelUI* m_pPolicy = nullptr;
  // Expires with the object, so a task posted from a click sees that the form went.
  std::shared_ptr<char> m_pAlive = std::make_shared<char>();

  int m_sourceKind = 0;
  int m_presetProblem = -1;
  Vrel::CStringW m_sourceText;
  // The policy address the policy line links to; empty when the app module has none.
  Vrel::CStringW m_policyAddress;
  int m_lastPolicyHeight = 0;
};
