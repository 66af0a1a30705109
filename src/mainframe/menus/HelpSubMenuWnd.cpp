#include "mainframe/menus/HelpSubMenuWnd.h"

#include "duilib/LabelUI.h"
#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "mainframe/ResourceIds.h"
#include "module/EditionHook.h"
#include "module/PTUIEventHandlerBase.h"
#include "module/ResourceText.h"

using namespace mainframe_res;
using module_res::Text;

CHelpSubMenuWnd::CHelpSubMenuWnd() = default;
CHelpSubMenuWnd::~CHelpSubMenuWnd() = default;

LPCTSTR CHelpSubMenuWnd::GetWindowClassName() const { return u"TKPTHelpSubMenuWndClass"; }

UINT CHelpSubMenuWnd::GetLayoutId() { return kLayoutHelpSubMenu; }

void CHelpSubMenuWnd::InitWindow() {
  m_pHandler = GetEventHandler();
  FireViewInit();
  BindControls();
}

void CHelpSubMenuWnd::BindControls() {
  if (!m_pm.GetRoot()) return;
  auto label = [this](LPCTSTR name) {
    return dynamic_cast<DuiLib::CLabelUI*>(m_pm.FindControl(name));
  };
  m_pList = dynamic_cast<DuiLib::CListUI*>(m_pm.FindControl(u"list_menu_help"));
  m_pEleAbout = m_pm.FindControl(u"ele_about_kavo");
  m_pEleHelpCenter = m_pm.FindControl(u"ele_help_center");
  m_pEleReportProblem = m_pm.FindControl(u"ele_report_a_problem");
  m_pLbAbout = label(u"lb_about_kavo");
  m_pLbHelpCenter = label(u"lb_help_center");
  m_pLbReportProblem = label(u"lb_report_a_problem");
  if (m_pLbAbout) m_pLbAbout->SetText(Text(kStringHelpAbout));
  if (m_pLbHelpCenter) m_pLbHelpCenter->SetText(Text(kStringHelpCenter));
  if (m_pLbReportProblem) m_pLbReportProblem->SetText(Text(kStringHelpReportProblem));
  // An edition without the problem report hides its item here.
  InvokeEditionHook(21, 159, 1, this);
  SetMenuList(m_pList);
}

void CHelpSubMenuWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType == DUI_MSGTYPE_ITEMSELECT) {
    OnListItemSelected(kItemCount);
    return;
  }
  if (msg.sType != u"listmenuclick" && msg.sType != DUI_MSGTYPE_ITEMACTIVATE) return;
  if (!m_pHandler || !msg.pSender) return;
  int command = 0;
  if (msg.pSender == m_pEleAbout) command = kCmdAbout;
  else if (msg.pSender == m_pEleHelpCenter) command = kCmdHelpCenter;
  else if (msg.pSender == m_pEleReportProblem) command = kCmdReportProblem;
  if (!command) return;
  LRESULT result = 0;
  m_pHandler->OnUIEvent(3, static_cast<WPARAM>(command), 0, &result);
}

void CHelpSubMenuWnd::OnMenuDestroy() {
  m_pHandler = nullptr;
  m_pList = nullptr;
  m_pEleAbout = m_pEleHelpCenter = m_pEleReportProblem = nullptr;
  m_pLbAbout = m_pLbHelpCenter = m_pLbReportProblem = nullptr;
}

void CHelpSubMenuWnd::BuildAccItems() {
  if (!m_hWnd || !HasAllControls()) return;
  BuildAccItemsFromLabels(nullptr);
  // The records are named by the three labels in item order.
  DuiLib::CLabelUI* labels[kItemCount] = {m_pLbAbout, m_pLbHelpCenter, m_pLbReportProblem};
  for (int i = 0; i < kItemCount && i < GetItemCount(); ++i)
    m_accItems[static_cast<size_t>(i)]->m_strName = labels[i]->GetText().GetData();
}

bool CHelpSubMenuWnd::HasAllControls() const {
  return m_pList && m_pEleAbout && m_pEleHelpCenter && m_pEleReportProblem && m_pLbAbout &&
         m_pLbHelpCenter && m_pLbReportProblem;
}
