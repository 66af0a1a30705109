#include "mainframe/menus/PMISubMenuWnd.h"

#include <algorithm>

#include "controls/UIHelpers.h"
#include "duilib/LabelUI.h"
#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/PMISubMenuWndEventHandler.h"
#include "module/ResourceText.h"
#include "win32/Win32.h"

using namespace mainframe_res;

namespace {

// The frame's border around the content.
constexpr int kPsmBorder = 2;

}  // namespace

CPMISubMenuWnd::CPMISubMenuWnd() = default;
CPMISubMenuWnd::~CPMISubMenuWnd() = default;

LPCTSTR CPMISubMenuWnd::GetWindowClassName() const { return u"TKPTPMISubMenuWndClass"; }

UINT CPMISubMenuWnd::GetLayoutId() { return kLayoutPMISubMenu; }

void CPMISubMenuWnd::InitWindow() {
  if (!m_pm.GetRoot()) return;
  m_pHandler = dynamic_cast<CPMISubMenuWndEventHandler*>(GetEventHandler());
  auto label = [this](LPCTSTR name) {
    return dynamic_cast<DuiLib::CLabelUI*>(m_pm.FindControl(name));
  };
  m_pLbCopyPMI = label(u"lb_copy_pmi");
  m_pLbEdit = label(u"lb_edit");
  m_pLbCopyInvitation = label(u"lb_copy_invitation");
  m_pEleEdit = m_pm.FindControl(u"ele_edit");
  m_pEleCopyInvitation = m_pm.FindControl(u"ele_copy_invitation");
  m_pEleCopyPMI = m_pm.FindControl(u"ele_copy_pmi");
  m_pList = dynamic_cast<DuiLib::CListUI*>(m_pm.FindControl(u"list_menu"));

  int width = 0;
  bool first = true;
  auto fit = [this, &width, &first](DuiLib::CLabelUI* text, DuiLib::CControlUI* row, UINT id) {
    if (!text) return;
    const Vrel::CStringW value = module_res::Text(id);
    text->SetText(value);
    auto* container = dynamic_cast<DuiLib::CContainerUI*>(row);
    if (!container) return;
    const RECT inset = container->GetInset();
    // The text is measured in the font's pixels; the window sizes in logical units.
    const int measured = m_pm.GetDPIObj()->ToLogic(CalcLabelTextSize(text, value, true));
    const int candidate = inset.left + inset.right + measured;
    if ((first && candidate >= 0) || (!first && candidate >= width)) {
      width = candidate;
      first = false;
    }
  };
  fit(m_pLbCopyPMI, m_pEleCopyPMI, kStringPMICopyId);
  fit(m_pLbEdit, m_pEleEdit, kStringPMISettings);
  fit(m_pLbCopyInvitation, m_pEleCopyInvitation, kStringPMICopyInvitation);
  EnableRows();
  if (m_pList) SetMenuList(m_pList);

  m_nWidth = width + kPsmBorder;
  if (auto* layout = dynamic_cast<DuiLib::CContainerUI*>(m_pm.FindControl(u"menu_layout"))) {
    const RECT inset = layout->GetInset();
    m_nWidth += inset.left + inset.right;
  }
  ResizeClient(m_pm.ToPixel(m_nWidth), m_pm.ToPixel(m_pm.GetInitSize().cy));
}

void CPMISubMenuWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (!m_pHandler) return;
  if (msg.sType == DUI_MSGTYPE_ITEMSELECT) {
    const int index = static_cast<int>(msg.wParam);
    if (index < 0 || index >= kRowCount) return;
    if (index < GetItemCount()) {
      ResetAccItemFocus();
      m_accItems[static_cast<size_t>(index)]->m_bFocused = 1;
    }
    ::NotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, index + 1);
    return;
  }
  if (msg.sType != u"listmenuclick" && msg.sType != DUI_MSGTYPE_ITEMACTIVATE) return;
  int command = 0;
  if (msg.pSender && msg.pSender == m_pEleCopyPMI)
    command = CPMISubMenuWndEventHandler::kCmdCopyPMI;
  else if (msg.pSender && msg.pSender == m_pEleEdit)
    command = CPMISubMenuWndEventHandler::kCmdEditPMI;
  else if (msg.pSender && msg.pSender == m_pEleCopyInvitation)
    command = CPMISubMenuWndEventHandler::kCmdCopyInvitation;
  if (!command) return;
  LRESULT result = 0;
  m_pHandler->OnUIEvent(3, static_cast<WPARAM>(command), 0, &result);
}

void CPMISubMenuWnd::OnMenuDestroy() {
  m_pHandler = nullptr;
  m_pLbCopyPMI = m_pLbEdit = m_pLbCopyInvitation = nullptr;
  m_pEleEdit = m_pEleCopyInvitation = m_pEleCopyPMI = nullptr;
  m_pList = nullptr;
}

void CPMISubMenuWnd::BuildAccItems() {
  if (!m_hWnd || !HasAllControls()) return;
  ClearAccItems();
  const int current = m_pList->GetCurSel();
  DuiLib::CLabelUI* labels[kRowCount] = {m_pLbCopyPMI, m_pLbCopyInvitation, m_pLbEdit};
  for (int i = 0; i < kRowCount; ++i) {
    auto record = std::make_unique<CListMenuItem>();
    record->m_strName = labels[i]->GetText().GetData();
    record->m_bFocused = i == current ? 1 : 0;
    m_accItems.push_back(std::move(record));
  }
}

void CPMISubMenuWnd::EnableRows() {
  if (!m_pHandler) return;
  struct Row {
    DuiLib::CControlUI* row;
    DuiLib::CLabelUI* label;
    int command;
  };
  const Row rows[] = {
      {m_pEleCopyPMI, m_pLbCopyPMI, CPMISubMenuWndEventHandler::kCmdCopyPMI},
      {m_pEleCopyInvitation, m_pLbCopyInvitation, CPMISubMenuWndEventHandler::kCmdCopyInvitation},
      {m_pEleEdit, m_pLbEdit, CPMISubMenuWndEventHandler::kCmdEditPMI},
  };
  for (const Row& r : rows) {
    const bool enabled = m_pHandler->IsCommandAvailable(r.command);
    if (r.row) r.row->SetEnabled(enabled);
    if (r.label) r.label->SetEnabled(enabled);
  }
}

bool CPMISubMenuWnd::HasAllControls() const {
  return m_pList && m_pLbCopyPMI && m_pLbEdit && m_pLbCopyInvitation && m_pEleEdit &&
         m_pEleCopyInvitation && m_pEleCopyPMI;
}
