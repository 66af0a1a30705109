// The day dividers of the panel's list: the add-message handler asks for one before the first
// message of each day, and the panel remembers the ones labelled today and yesterday so a new
// day can label them again.

#include "chat/items/SystemMsgItemUI.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatTimeHelpers.h"
#include "controls/ListUIEx.h"
#include "vadorar/Time.h"

namespace {

// The notice kind the handler makes a date line of.
constexpr UINT kDayDividerNoticeKind = 4;

}  // namespace

bool CChatMsgPanel::InsertDateLine(int64_t day, DuiLib::CControlUI* list) {
  return AddDayDivider(day, list) != 0;
}

int CChatMsgPanel::AddDayDivider(int64_t time, DuiLib::CControlUI*) {
  bool isToday = false;
  bool isYesterday = false;
  ChatMessageInfo divider;
  divider.bodyText = FormatDayLabel(Vrel::CTime(time), &isToday, &isYesterday);
  divider.isSpecialKind = 1;
  divider.noticeKind = kDayDividerNoticeKind;
  divider.sendTime = time;
  if (!Handler() || !m_pMsgList) return 1;
  auto* item = dynamic_cast<CSystemMsgItemUI*>(Handler()->AddMessage(divider, m_pMsgList, true));
  if (!item) return 1;
  if (isToday) {
    // The divider that was today's until now may belong to another day by now.
    RefreshDayDividers();
    Handler()->RefreshRecentHeaders(m_pMsgList);
    m_pTodayDivider = item;
  } else if (isYesterday) {
    m_pYesterdayDivider = item;
  }
  return 1;
}

void CChatMsgPanel::OnItemRemoved(CMessageItemBase* item, DuiLib::CControlUI* list) {
  if (list != m_pMsgList) return;
  if (item == m_pYesterdayDivider) m_pYesterdayDivider = nullptr;
  else if (item == m_pTodayDivider) m_pTodayDivider = nullptr;
}

void CChatMsgPanel::RefreshDayDividers() {
  CSystemMsgItemUI* remembered[] = {m_pYesterdayDivider, m_pTodayDivider};
  m_pYesterdayDivider = nullptr;
  m_pTodayDivider = nullptr;
  for (CSystemMsgItemUI* divider : remembered) {
    if (!divider) continue;
    bool isToday = false;
    bool isYesterday = false;
    const Vrel::CStringW label =
        FormatDayLabel(Vrel::CTime(divider->GetTimeRef()), &isToday, &isYesterday);
    divider->SetText(label.GetString());
    divider->RelayoutItem();
    // A divider older than yesterday keeps its date and is no longer remembered.
    if (isToday) m_pTodayDivider = divider;
    else if (isYesterday) m_pYesterdayDivider = divider;
  }
}
