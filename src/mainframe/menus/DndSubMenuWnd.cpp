#include "mainframe/menus/DndSubMenuWnd.h"

#include "duilib/LabelUI.h"
#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/DndSubMenuWndEventHandler.h"
#include "module/ResourceText.h"
#include "skarn/AccHelper.h"

using namespace mainframe_res;
using module_res::Text;

namespace {

struct DsmItem {
  const char16_t* item;
  const char16_t* label;
  UINT text;
  int command;
  int parameter;
};

// The items in list order. The 24-hour label takes text 2344, the schedule title 2343.
constexpr DsmItem kDsmItems[CDndSubMenuWnd::kItemCount] = {
    {u"ele_turn_off", u"lb_turn_off", kStringDndTurnOff, CDndSubMenuWndEventHandler::kCmdTurnOff,
     0},
    {u"ele_20_minutes", u"lb_20_minute", kStringDnd20Minutes,
     CDndSubMenuWndEventHandler::kCmdSnooze, 1},
    {u"ele_1_hour", u"lb_1_hour", kStringDnd1Hour, CDndSubMenuWndEventHandler::kCmdSnooze, 2},
    {u"ele_2_hours", u"lb_2_hour", kStringDnd2Hours, CDndSubMenuWndEventHandler::kCmdSnooze, 3},
    {u"ele_4_hours", u"lb_4_hour", kStringDnd4Hours, CDndSubMenuWndEventHandler::kCmdSnooze, 4},
    {u"ele_8_hours", u"lb_8_hour", kStringDnd8Hours, CDndSubMenuWndEventHandler::kCmdSnooze, 5},
    {u"ele_24_hours", u"lb_24_hour", kStringDnd24Hours, CDndSubMenuWndEventHandler::kCmdSnooze, 6},
    {u"ele_dnd_period", u"lb_dnd_period_title", kStringDndSchedule,
     CDndSubMenuWndEventHandler::kCmdSchedule, 0},
};
constexpr int kDsmScheduleIndex = CDndSubMenuWnd::kItemCount - 1;

}  // namespace

CDndSubMenuWnd::CDndSubMenuWnd() = default;
CDndSubMenuWnd::~CDndSubMenuWnd() = default;

LPCTSTR CDndSubMenuWnd::GetWindowClassName() const { return u"TKPTDndSubMenuWndClass"; }

UINT CDndSubMenuWnd::GetLayoutId() { return kLayoutDndSubMenu; }

void CDndSubMenuWnd::InitWindow() {
  m_pHandler = dynamic_cast<CDndSubMenuWndEventHandler*>(GetEventHandler());
  FireViewInit();
}

void CDndSubMenuWnd::BindControls() {
  if (!m_pm.GetRoot()) return;
  m_pList = dynamic_cast<DuiLib::CListUI*>(m_pm.FindControl(u"list_menu"));
  for (int i = 0; i < kItemCount; ++i) {
    m_pItems[i] = m_pm.FindControl(kDsmItems[i].item);
    m_pLabels[i] = dynamic_cast<DuiLib::CLabelUI*>(m_pm.FindControl(kDsmItems[i].label));
    if (m_pLabels[i]) m_pLabels[i]->SetText(Text(kDsmItems[i].text));
  }
  if (DuiLib::CLabelUI* title = m_pLabels[kDsmScheduleIndex]) {
    // Bound again on every filling: one delegate at a time.
    title->OnSize -= DuiLib::MakeDelegate(this, &CDndSubMenuWnd::OnScheduleTitleSize);
    title->OnSize += DuiLib::MakeDelegate(this, &CDndSubMenuWnd::OnScheduleTitleSize);
  }
  SetMenuList(m_pList);
}

void CDndSubMenuWnd::SetDoNotDisturbOn(bool on) {
  if (m_pItems[0]) m_pItems[0]->SetVisible(on);
  if (m_pItems[1]) m_pItems[1]->SetBorderSize(RECT{0, on ? 1 : 0, 0, 0});
}

bool CDndSubMenuWnd::OnScheduleTitleSize(void* param) {
  Skarn::CAccHelper::AutoToolTipLabel(static_cast<DuiLib::CLabelUI*>(param));
  return false;
}

void CDndSubMenuWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (!m_pHandler) return;
  if (msg.sType == DUI_MSGTYPE_ITEMSELECT) {
    OnListItemSelected(kItemCount);
    return;
  }
  if (msg.sType != u"listmenuclick" && msg.sType != DUI_MSGTYPE_ITEMACTIVATE) return;
  for (int i = 0; i < kItemCount; ++i) {
    if (!msg.pSender || msg.pSender != m_pItems[i]) continue;
    LRESULT result = 0;
    m_pHandler->OnUIEvent(3, static_cast<WPARAM>(kDsmItems[i].command),
                          static_cast<LPARAM>(kDsmItems[i].parameter), &result);
    return;
  }
}

void CDndSubMenuWnd::OnMenuDestroy() {
  if (DuiLib::CLabelUI* title = m_pLabels[kDsmScheduleIndex])
    title->OnSize -= DuiLib::MakeDelegate(this, &CDndSubMenuWnd::OnScheduleTitleSize);
  m_pList = nullptr;
  for (int i = 0; i < kItemCount; ++i) m_pItems[i] = nullptr, m_pLabels[i] = nullptr;
}

void CDndSubMenuWnd::BuildAccItems() {
  if (!m_hWnd || !HasAllControls()) return;
  BuildAccItemsFromLabels(nullptr);
  for (int i = 0; i < kItemCount && i < GetItemCount(); ++i)
    m_accItems[static_cast<size_t>(i)]->m_strName = m_pLabels[i]->GetText().GetData();
}

bool CDndSubMenuWnd::HasAllControls() const {
  if (!m_pList) return false;
  for (int i = 0; i < kItemCount; ++i)
    if (!m_pItems[i] || !m_pLabels[i]) return false;
  return true;
}
