/*
 * Builds a list row from its XML layout, copies a meeting into it and forwards button clicks to
 * the event handler. SetMeeting must run before SetButtonStates, which reads the kind and the
 * web-meeting flag stored there. Clicks are answered from the row's own copy, so the row keeps no
 * pointer into the model's list, which a reload rebuilds.
 */
#include "mainframe/home/UpcomingMeetingItem.h"

#include "controls/DebugLine.h"
#include "controls/UIHelpers.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/LabelUI.h"
#include "duilib/NotifyUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/home/HomeUpcomingMeetingDataSource.h"
#include "mainframe/home/HomeUpcomingMeetingEventHandler.h"
#include "mainframe/home/HomeUpcomingMeetingPanel.h"
#include "mainframe/home/MeetingActionText.h"
#include "module/ResourceText.h"

// The row borrows the handler and the source, so both must outlive it; with a null handler clicks
// do nothing.
CUpcomingMeetingItem::CUpcomingMeetingItem(DuiLib::CPaintManagerUI* pManager,
                                           CHomeUpcomingMeetingEventHandler* handler,
                                           CHomeUpcomingMeetingDataSource* source)
    : m_pHandler(handler), m_pSource(source) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(mainframe_res::kLayoutUpcomingMeetingItem), u"XML",
                      nullptr, pManager, this))
    WriteDebugLine(u"CUpcomingMeetingItem", u"the row's layout is not built");
  // A part that is absent from the layout or of another class becomes null, and later code skips
  // it.
  m_pName = dynamic_cast<DuiLib::CButtonUI*>(FindSubControl(u"btn_upcoming_meeting_name"));
  m_pTime = dynamic_cast<DuiLib::CLabelUI*>(FindSubControl(u"lb_upcoming_meeting_time"));
  m_pMore = dynamic_cast<DuiLib::CButtonUI*>(FindSubControl(u"btn_upcoming_meeting_op_more"));
  m_pAction = dynamic_cast<DuiLib::CButtonUI*>(FindSubControl(u"btn_upcoming_meeting_action"));
  for (DuiLib::CControlUI* part :
       {static_cast<DuiLib::CControlUI*>(m_pName), static_cast<DuiLib::CControlUI*>(m_pMore),
        static_cast<DuiLib::CControlUI*>(m_pAction)})
    if (part) part->OnNotify += DuiLib::MakeDelegate(this, &CUpcomingMeetingItem::OnPartNotify);
  if (m_pMore)
    if (DuiLib::CAccProxyObject* acc = m_pMore->GetAccProxyObject())
      acc->SetDisplayName(module_res::Text(mainframe_res::kStringCardMoreOptionsAcc));
}

CUpcomingMeetingItem::~CUpcomingMeetingItem() {
  // Takes back the constructor's delegates while the row is still whole, so no part can call into
  // a row being destroyed.
  for (DuiLib::CControlUI* part :
       {static_cast<DuiLib::CControlUI*>(m_pName), static_cast<DuiLib::CControlUI*>(m_pMore),
        static_cast<DuiLib::CControlUI*>(m_pAction)})
    if (part) part->OnNotify -= DuiLib::MakeDelegate(this, &CUpcomingMeetingItem::OnPartNotify);
}

void CUpcomingMeetingItem::SetMeeting(const tagHomeUpcomingMeeting& meeting) {
  m_strKey = meeting.key;
  m_kind = meeting.kind;
  m_meetingNumber = meeting.meetingNumber;
  m_secondNumber = meeting.secondNumber;
  m_strJoinLink = meeting.joinLink;
  m_linkFlag = meeting.linkFlag;
  m_strPassword = meeting.password;
  m_inProgressFlag = meeting.inProgressFlag;
  m_webMeetingFlag = meeting.webMeetingFlag;
  m_idLineFlag = meeting.idLineFlag;
  m_strWebMeetingDetails = meeting.webMeetingDetails;
  m_strWebAddress = meeting.webAddress;
  // Topics are plain text, never markup.
  if (m_pName) {
    m_pName->SetShowHtml(false);
    m_pName->SetText(meeting.topic.GetString());
    m_pName->SetToolTip(meeting.topic.GetString());
  }
  if (m_pTime) {
    m_pTime->SetShowHtml(false);
    m_pTime->SetText(meeting.timeText.GetString());
  }
  if (m_pAction) {
    const Vrel::CStringW action = GetMeetingActionText(meeting.kind);
    // Set in both directions, so a row given another kind gets its button back.
    m_pAction->SetVisible(!action.IsEmpty());
    if (!action.IsEmpty()) {
      m_pAction->SetText(action.GetString());
      if (CalcLabelTextSize(m_pAction, action.GetString(), false) > m_pAction->GetFixedWidth())
        m_pAction->SetToolTip(action.GetString());
    }
  }
  if (m_pMore) {
    // A link-flagged meeting depends on the source's answer, and a missing source counts as no.
    // The drop-down's controller answers 0, so there a kind 1 row with linkFlag 1 loses the button
    // unless webMeetingFlag is set, while one with linkFlag 0 keeps it.
    const bool limited =
        meeting.kind == 2 ||
        (meeting.linkFlag != 0 && (!m_pSource || m_pSource->CanShowMeetingMenu() == 0));
    m_pMore->SetVisible(!limited || meeting.webMeetingFlag != 0);
  }
}

// Can be called repeatedly without refilling the row. With enable false, the action button of kind
// 0 or 1 is disabled, while that of kind 2 stays usable because it only opens details.
void CUpcomingMeetingItem::SetButtonStates(bool primary, bool enable, bool optionsEnabled) {
  if (m_pAction) {
    CHomeUpcomingMeetingPanel::SetCardButtonStyle(primary, m_pAction);
    m_pAction->SetEnabled(m_kind == 2 || enable);
  }
  if (m_pMore) m_pMore->SetEnabled(optionsEnabled || m_webMeetingFlag != 0);
}

// Topic "Sync" at "9:00 - 9:30" gives "Sync\r\n9:00 - 9:30\r\n"; a hidden or missing part adds
// nothing, not even its line break.
DuiLib::CDuiString CUpcomingMeetingItem::GetAccText() const {
  DuiLib::CDuiString text;
  for (const DuiLib::CControlUI* part : {static_cast<const DuiLib::CControlUI*>(m_pName),
                                         static_cast<const DuiLib::CControlUI*>(m_pTime)}) {
    if (!part || !part->IsVisible()) continue;
    text += part->GetText();
    text += u"\r\n";
  }
  return text;
}

bool CUpcomingMeetingItem::OnPartNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !m_pHandler || msg->sType != u"click") return true;
  if (msg->pSender == m_pAction) {
    m_pHandler->OnMeetingAction(m_strKey.GetString());
  } else if (msg->pSender == m_pName) {
    m_pHandler->OnOpenMeetingDetail(m_strKey.GetString());
  } else if (msg->pSender == m_pMore) {
    // Anchors the menu 9 to the left of the button's lower left corner: left 300 and bottom 40
    // give the point (291, 40).
    const RECT& rc = m_pMore->GetPos();
    m_pHandler->OnMeetingOptions(m_meetingNumber, m_secondNumber, m_strJoinLink.GetString(),
                                 m_strPassword.GetString(), m_linkFlag,
                                 POINT{rc.left - 9, rc.bottom}, m_webMeetingFlag,
                                 m_strWebMeetingDetails.GetString());
  }
  return true;
}

void CUpcomingMeetingItem::SetSelectedLook(bool selected) {
  if (m_pAction) m_pAction->SetKeyboardEnabled(selected);
  if (m_pMore) m_pMore->SetKeyboardEnabled(selected);
}

void CUpcomingMeetingItem::UpdateSelectionLook(DuiLib::CListUI* list) {
  if (!list) return;
  // Without a selection this is -1, which matches no row, so all rows drop the look.
  const int selected = list->GetCurSel();
  for (int i = 0; i < list->GetCount(); ++i)
    if (auto* row = dynamic_cast<CUpcomingMeetingItem*>(list->GetItemAt(i)))
      row->SetSelectedLook(i == selected);
}

void CUpcomingMeetingItem::PaintFocusFrame(HDC hDC) {
  DuiLib::CListContainerElementUI::PaintFocusFrame(hDC);
  // A row that has the focus itself is left to the base call above.
  if (IsFocused() || !IsSelected() || !m_pManager || !m_pManager->IsFocusIndicatorOn()) return;
  auto* list = dynamic_cast<DuiLib::CControlUI*>(GetOwner());
  // The top byte of the color is its alpha: 0x00FF0000 shifts to 0 and draws no frame.
  if (!list || !list->IsFocused() || (GetFocusColor() >> 24) == 0) return;
  const RECT padding = ToPixel(GetFocusPadding());
  const RECT frame = {m_rcItem.left + padding.left, m_rcItem.top + padding.top,
                      m_rcItem.right - padding.right, m_rcItem.bottom - padding.bottom};
  // Padding can use up a small row: one from 0 to 20 with 12 on both sides gives left 12 and right
  // 8.
  if (frame.right <= frame.left || frame.bottom <= frame.top) return;
  DuiLib::CRenderEngine::DrawFocusIndicator(hDC, frame, GetFocusColor());
}
