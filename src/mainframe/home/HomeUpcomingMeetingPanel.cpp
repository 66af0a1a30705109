#include "mainframe/home/HomeUpcomingMeetingPanel.h"

#include <new>
#include <string>
#include <string_view>

#include "controls/ControlBinding.h"
#include "controls/DebugLine.h"
#include "controls/RoundVerticalLayout.h"
#include "controls/UIHelpers.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/LabelUI.h"
#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/TabLayoutUI.h"
#include "duilib/TextUI.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/home/HomeUpcomingMeetingDataSource.h"
#include "mainframe/home/HomeUpcomingMeetingEventHandler.h"
#include "mainframe/home/MeetingActionText.h"
#include "mainframe/home/UpcomingMeetingItem.h"
#include "mainframe/menus/MeetingMenuHelper.h"
#include "meetings/ResourceIds.h"
#include "module/MethodInvokeManager.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/ConfNumber.h"
#include "skarn/TimeFormat.h"
#include "vadorar/Time.h"
#include "win32/WinBase.h"

namespace {

void CardSetAccName(DuiLib::CControlUI* control, const Vrel::CStringW& text) {
  if (!control) return;
  if (DuiLib::CAccProxyObject* acc = control->GetAccProxyObject()) acc->SetDisplayName(text);
}

// A text the card shows as it is: topics, hosts and organizer names are never markup.
void CardSetPlainText(DuiLib::CLabelUI* label, const Vrel::CStringW& text, bool tooltip) {
  if (!label) return;
  label->SetShowHtml(false);
  label->SetText(text.GetString());
  if (tooltip) label->SetToolTip(text.GetString());
}

bool CardShown(DuiLib::CControlUI* control) { return control && control->IsVisible(); }

}  // namespace

CHomeUpcomingMeetingPanel::CHomeUpcomingMeetingPanel(DuiLib::CPaintManagerUI* pManager,
                                                     DuiLib::IDialogBuilderCallback* callback)
    : m_pManager(pManager) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(mainframe_res::kLayoutHomeUpcomingMeeting), u"XML",
                      callback, pManager, this))
    WriteDebugLine(u"CHomeUpcomingMeetingPanel", u"the card's layout is not built");
  if (m_pManager) m_pManager->AddMessageFilter(this);
}

CHomeUpcomingMeetingPanel::~CHomeUpcomingMeetingPanel() {
  for (DuiLib::CControlUI* control : m_hooked)
    control->OnNotify -= DuiLib::MakeDelegate(this, &CHomeUpcomingMeetingPanel::OnControlNotify);
  if (m_pContainer)
    m_pContainer->OnSize -= DuiLib::MakeDelegate(this, &CHomeUpcomingMeetingPanel::OnContainerSize);
  if (m_pManager) m_pManager->RemoveMessageFilter(this);
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  for (int i = 0; i < 3; ++i)
    if (m_addCalendarHover[i] || m_addCalendarFocus[i]) container->HideNewTooltip();
  FireViewDestroy();
}

void CHomeUpcomingMeetingPanel::DoInit() {
  DuiLib::CContainerUI::DoInit();
  FireViewInit();
}

void CHomeUpcomingMeetingPanel::HookControl(DuiLib::CControlUI* control) {
  if (!control) return;
  control->OnNotify += DuiLib::MakeDelegate(this, &CHomeUpcomingMeetingPanel::OnControlNotify);
  m_hooked.push_back(control);
}

void CHomeUpcomingMeetingPanel::BindControls() {
  if (m_bBound) return;
  m_bBound = true;
  m_pHandler = dynamic_cast<CHomeUpcomingMeetingEventHandler*>(GetEventHandler());
  m_pSource = dynamic_cast<CHomeUpcomingMeetingDataSource*>(GetDataSource());
  if (CYLPTUI* ui = GetYLPTUI()) m_locale = ui->GetLanguageId();

  m_pHeader = BindControl<CRoundVerticalLayout>(this, u"upcoming_meeting_header");
  m_pChangeImage = BindControl<DuiLib::CButtonUI>(this, u"btn_change_image");
  m_pTime = BindControl<DuiLib::CLabelUI>(this, u"lb_time");
  m_pDate = BindControl<DuiLib::CLabelUI>(this, u"lb_date");
  m_pTab = BindControl<DuiLib::CTabLayoutUI>(this, u"tab_panel");
  m_pAddCalendar = BindControl<DuiLib::CButtonUI>(this, u"btn_add_calendar");
  m_pTip = BindControl<DuiLib::CLabelUI>(this, u"lb_tip");
  m_pTopic = BindControl<DuiLib::CButtonUI>(this, u"btn_meeting_topic");
  m_pMeetingTime = BindControl<DuiLib::CLabelUI>(this, u"lb_meeting_time");
  m_pVerticalLine = BindControl<DuiLib::CControlUI>(this, u"ctrl_vertical_line");
  m_pCountdown = BindControl<DuiLib::CLabelUI>(this, u"lb_meeting_countdown");
  m_pMeetingId = BindControl<DuiLib::CLabelUI>(this, u"lb_meeting_id");
  m_pHost = BindControl<DuiLib::CLabelUI>(this, u"lb_meeting_host");
  m_pNotClientMeeting = BindControl<DuiLib::CLabelUI>(this, u"lb_not_kavo_meeting");
  m_pAction = BindControl<DuiLib::CButtonUI>(this, u"btn_meeting_action");
  m_pMore = BindControl<DuiLib::CButtonUI>(this, u"btn_meeting_op_more");
  m_pList = BindControl<DuiLib::CListUI>(this, u"list_upcoming_meetings");
  m_pListTime = BindControl<DuiLib::CLabelUI>(this, u"lb_upcoming_meetings_time");
  m_pBottomBar = BindControl<DuiLib::CControlUI>(this, u"hor_bottom_bar");
  m_pViewMore = BindControl<DuiLib::CButtonUI>(this, u"btn_view_more_meetings");
  m_pAddCalendarBottom = BindControl<DuiLib::CButtonUI>(this, u"btn_add_calendar_bottom");
  m_pSeparator = BindControl<DuiLib::CControlUI>(this, u"control_sep");
  m_pAddCalendarRight = BindControl<DuiLib::CButtonUI>(this, u"btn_add_calendar_right_bottom");
  m_pCalendarErr = BindControl<DuiLib::CControlUI>(this, u"vl_calendar_err");
  m_pCalendarErrText = BindControl<DuiLib::CTextUI>(this, u"txt_calendar_err");
  m_pContainer = BindControl<DuiLib::CControlUI>(this, u"container_upcoming_meeting");
  m_pLoading = BindControl<DuiLib::CLabelUI>(this, u"lb_loading");

  using namespace mainframe_res;
  for (DuiLib::CControlUI* control :
       {static_cast<DuiLib::CControlUI*>(m_pHeader),
        static_cast<DuiLib::CControlUI*>(m_pChangeImage),
        static_cast<DuiLib::CControlUI*>(m_pAddCalendar),
        static_cast<DuiLib::CControlUI*>(m_pTopic), static_cast<DuiLib::CControlUI*>(m_pAction),
        static_cast<DuiLib::CControlUI*>(m_pMore), static_cast<DuiLib::CControlUI*>(m_pList),
        static_cast<DuiLib::CControlUI*>(m_pViewMore),
        static_cast<DuiLib::CControlUI*>(m_pAddCalendarBottom),
        static_cast<DuiLib::CControlUI*>(m_pAddCalendarRight),
        static_cast<DuiLib::CControlUI*>(m_pCalendarErrText)})
    HookControl(control);
  if (m_pChangeImage) {
    CardSetAccName(m_pChangeImage, module_res::Text(kStringCardChangeImageAcc));
    SetControlToolTipById(m_pChangeImage, kStringCardChangeImageTip);
  }
  SetControlTextById(m_pAddCalendar, kStringCardAddCalendar);
  CardSetAccName(m_pAddCalendar, module_res::Text(kStringCardAddCalendarAcc));
  SetControlTextById(m_pTip, kStringCardNoMeetingTip);
  SetControlTextById(m_pNotClientMeeting, kStringCardNotClientMeeting);
  CardSetAccName(m_pMore, module_res::Text(kStringCardMoreOptionsAcc));
  CardSetAccName(m_pList, module_res::Text(kStringCardListAcc));
  SetControlTextById(m_pAddCalendarBottom, kStringCardAddCalendar);
  CardSetAccName(m_pAddCalendarBottom, module_res::Text(kStringCardAddCalendarAcc));
  CardSetAccName(m_pAddCalendarRight, module_res::Text(kStringCardAddCalendarAcc));
  SetControlTextById(m_pLoading, kStringCardLoading);
  if (m_pCalendarErrText) {
    const Vrel::CStringW error = module_res::Formatted(kStringCardCalendarError, u"");
    m_pCalendarErrText->SetText(error.GetString());
    Vrel::CStringW name = StripMarkupTags(error);
    name += module_res::Text(kStringCardLinkAccSuffix);
    CardSetAccName(m_pCalendarErrText, name);
  }
  if (m_pContainer) {
    m_pContainer->OnSize += DuiLib::MakeDelegate(this, &CHomeUpcomingMeetingPanel::OnContainerSize);
    OnContainerSize(m_pContainer);
  }
}

// ---- pages ----

void CHomeUpcomingMeetingPanel::SelectPage(int page) {
  if (m_pTab) m_pTab->SelectItem(page);
}

int CHomeUpcomingMeetingPanel::GetPage() const { return m_pTab ? m_pTab->GetCurSel() : -1; }

void CHomeUpcomingMeetingPanel::ShowNoMeeting(bool offer) {
  SelectPage(kPageNoMeeting);
  SetControlVisible(m_pAddCalendar, offer);
  SetControlVisible(m_pTip, !offer);
}

void CHomeUpcomingMeetingPanel::ShowSingleMeeting(const tagHomeUpcomingMeeting& meeting) {
  using namespace mainframe_res;
  m_strKey = meeting.key;
  m_meetingNumber = meeting.meetingNumber;
  m_secondNumber = meeting.secondNumber;
  m_strJoinLink = meeting.joinLink;
  m_linkFlag = meeting.linkFlag;
  m_strPassword = meeting.password;
  m_webMeetingFlag = meeting.webMeetingFlag;
  m_idLineFlag = meeting.idLineFlag;
  m_strWebMeetingDetails = meeting.webMeetingDetails;
  m_strWebAddress = meeting.webAddress;

  CardSetPlainText(m_pTopic, meeting.topic, true);
  CardSetPlainText(m_pMeetingTime, meeting.timeText, false);

  if (m_pMeetingId) {
    if (meeting.meetingNumber == 0 && meeting.joinLink.IsEmpty()) {
      m_pMeetingId->SetVisible(false);
    } else {
      m_pMeetingId->SetVisible(meeting.idLineFlag != 0 || meeting.mineFlag != 0);
      Vrel::CStringW line;
      if (meeting.inProgressFlag) {
        line = module_res::Text(kStringCardIdLineInProgress);
      } else if (meeting.meetingNumber != 0) {
        const Vrel::CStringW number = Skarn::ConfNumberToString(meeting.meetingNumber, u" ");
        line = module_res::Formatted(
            meeting.idLabelFlag ? kStringCardPersonalIdLine : kStringCardMeetingIdLine,
            number.GetString());
      } else {
        line = module_res::Formatted(kStringCardLinkLine, meeting.joinLink.GetString());
      }
      CardSetPlainText(m_pMeetingId, line, false);
    }
  }

  CardSetPlainText(m_pHost, module_res::Formatted(kStringCardHostLine, meeting.host.GetString()),
                   true);

  const bool canMenu = meeting.linkFlag == 0 || (m_pSource && m_pSource->CanShowMeetingMenu() != 0);
  SetControlVisible(m_pMore, (meeting.kind != 2 && canMenu) || meeting.webMeetingFlag != 0);

  if (m_pAction) {
    const Vrel::CStringW action = GetMeetingActionText(meeting.kind);
    m_pAction->SetVisible(!action.IsEmpty());
    if (!action.IsEmpty()) {
      m_pAction->SetText(action.GetString());
      m_pAction->SetToolTip(action.GetString());
    }
  }
  SetControlVisible(m_pNotClientMeeting, meeting.meetingNumber == 0 && meeting.joinLink.IsEmpty() &&
                                             meeting.webMeetingFlag == 0);
  UpdateSingleAccName();
}

void CHomeUpcomingMeetingPanel::UpdateSingleActionState(const Vrel::CStringW& status, int flag,
                                                        bool actionEnabled, bool optionsEnabled) {
  const bool showStatus = flag != 0 && !status.IsEmpty();
  SetControlVisible(m_pVerticalLine, showStatus);
  if (m_pCountdown) {
    m_pCountdown->SetVisible(showStatus);
    m_pCountdown->SetText(status.GetString());
    const bool inProgress = status == module_res::Text(meetings_res::kStringMeetingInProgress);
    m_pCountdown->SetTextColor(inProgress ? kColorInProgress : kColorStartsSoon);
  }
  if (m_pAction) {
    SetCardButtonStyle(flag != 0, m_pAction);
    m_pAction->SetEnabled(actionEnabled);
  }
  if (m_pMore) m_pMore->SetEnabled(optionsEnabled || m_webMeetingFlag != 0);
}

void CHomeUpcomingMeetingPanel::UpdateSingleAccName() {
  if (!m_pTab || m_pTab->GetCount() < 4) return;
  Vrel::CStringW name;
  auto text = [](DuiLib::CControlUI* c) {
    return Vrel::CStringW(c ? c->GetText().GetData() : u"");
  };
  name += text(m_pTopic);
  name += u",";
  name += text(m_pMeetingTime);
  name += u",";
  if (CardShown(m_pCountdown)) {
    name += text(m_pCountdown);
    name += u",";
  }
  if (CardShown(m_pMeetingId)) {
    name += text(m_pMeetingId);
    name += u",";
  }
  name += text(m_pHost);
  name += u",";
  if (CardShown(m_pNotClientMeeting)) name += text(m_pNotClientMeeting);
  CardSetAccName(m_pTab->GetItemAt(kPageSingle), name);
}

void CHomeUpcomingMeetingPanel::ShowMeetingList(const HomeUpcomingMeetingList& meetings) {
  if (!m_pList) return;
  m_pList->RemoveAll();
  for (const auto& meeting : meetings) {
    if (!meeting) continue;
    auto* row = new (std::nothrow) CUpcomingMeetingItem(m_pManager, m_pHandler, m_pSource);
    if (!row) continue;
    if (!m_pList->Add(row)) {
      delete row;
      continue;
    }
    row->SetFixedHeight(CUpcomingMeetingItem::kRowHeight);
    row->SetMeeting(*meeting);
  }
  UpdateListTabStops();
}

void CHomeUpcomingMeetingPanel::UpdateListTabStops() {
  CUpcomingMeetingItem::UpdateSelectionLook(m_pList);
}

void CHomeUpcomingMeetingPanel::UpdateListActionState(const Vrel::CStringW& status, int flag,
                                                      bool idle) {
  CMeetingMenuHelper* helper = CMeetingMenuHelper::GetInstance();
  if (!helper) return;
  CardSetPlainText(m_pListTime, status, true);
  if (m_pList) {
    Vrel::CStringW name = module_res::Text(mainframe_res::kStringCardListAcc);
    name += status;
    CardSetAccName(m_pList, name);
  }
  if (!m_pList) return;
  for (int i = 0; i < m_pList->GetCount(); ++i) {
    auto* row = dynamic_cast<CUpcomingMeetingItem*>(m_pList->GetItemAt(i));
    if (!row) continue;
    row->SetButtonStates(
        flag != 0, idle && !row->IsInProgress(),
        helper->HasMenuItems(row->GetMeetingNumber(), row->GetSecondNumber(), row->GetLinkFlag()));
  }
}

// ---- the bottom bar and the calendar error ----

void CHomeUpcomingMeetingPanel::ShowBottomBar(bool show) { SetControlVisible(m_pBottomBar, show); }

void CHomeUpcomingMeetingPanel::ShowBottomAddCalendar(bool show) {
  SetControlVisible(m_pAddCalendarBottom, show);
  SetControlVisible(m_pSeparator, show);
}

void CHomeUpcomingMeetingPanel::UpdateViewMoreButton(bool offer, int others) {
  if (!m_pViewMore || !m_pAddCalendarBottom || !m_pAddCalendarRight || !m_pSeparator) return;
  if (!offer && others < 1) return;
  const bool viewMore = others >= 1;
  m_pViewMore->SetVisible(viewMore);
  m_pAddCalendarRight->SetVisible(offer && viewMore);
  ShowBottomAddCalendar(offer && !viewMore);
  if (!viewMore) return;
  const Vrel::CStringW text = module_res::Formatted(mainframe_res::kStringCardViewMore, others);
  m_pViewMore->SetText(text.GetString());
  const int maxWidth = m_pViewMore->GetMaxWidth();
  if (CalcLabelTextSize(m_pViewMore, text.GetString(), false) > maxWidth)
    m_pViewMore->SetToolTip(text.GetString());
}

void CHomeUpcomingMeetingPanel::ShowCalendarError(bool show) {
  SetControlVisible(m_pCalendarErr, show);
}

// ---- the header ----

void CHomeUpcomingMeetingPanel::UpdateClock() {
  WCHAR date[128] = {};
  // Before a language is chosen the date follows the UI's own.
  const LCID locale = m_locale ? m_locale : LOCALE_USER_DEFAULT;
  if (::GetDateFormatW(locale, DATE_LONGDATE, nullptr, nullptr, date, 128) <= 0) return;
  const Vrel::CTime now = Vrel::CTime::GetCurrentTime();
  const Vrel::CStringW time = now.Format(Skarn::Is24TimeFormat() ? u"%#H:%M" : u"%I:%M %p");
  if (m_pDate) m_pDate->SetText(date);
  if (m_pTime) m_pTime->SetText(time.GetString());
  if (m_pHeader) {
    Vrel::CStringW text(date);
    text += u" ";
    text += time;
    m_pHeader->SetText(text.GetString());
  }
}

void CHomeUpcomingMeetingPanel::SetHeaderImage(const Vrel::CStringW& path) {
  if (m_pTime && m_pDate && m_pHeader) m_pHeader->SetImage(path, 0);
}

void CHomeUpcomingMeetingPanel::SetDefaultHeaderImage() {
  if (m_pHeader) m_pHeader->SetImage(Vrel::CStringW(mainframe_res::kImageCardHeader), 1);
}

// ---- the card's size ----

void CHomeUpcomingMeetingPanel::FitCardWidth(const RECT& area) {
  const DuiLib::CHighDpi dpi(m_pManager ? m_pManager->GetDPIObj()->GetDPI() : 96);
  const int margin = dpi.ToPixel(kCardMargin);
  const int minWidth = dpi.ToPixel(kCardMinWidth);
  const int maxWidth = dpi.ToPixel(kCardMaxWidth);
  const RECT card = GetPos();
  const int insetRight = m_pContainer ? GetContainerInsetRight() : 0;
  const int gap = area.right - card.right + insetRight;
  const int width = card.right - card.left;
  if (gap == margin || (width >= maxWidth && gap > margin)) return;
  if (width <= minWidth && gap < margin) {
    // At its narrowest the card moves left instead.
    const int shortfall = margin - gap;
    RECT moved = card;
    ::OffsetRect(&moved, -shortfall, 0);
    SetPos(moved);
    return;
  }
  int next = width + (gap - margin);
  if (next < minWidth) next = minWidth;
  if (next > maxWidth) next = maxWidth;
  SetFixedWidth(next, true);
  if (m_pContainer && m_pContainer != this) m_pContainer->SetFixedWidth(next, true);
}

int CHomeUpcomingMeetingPanel::GetContainerInsetRight() const {
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(m_pContainer);
  return container ? container->GetInset().right : 0;
}

// ---- styles and clicks ----

void CHomeUpcomingMeetingPanel::SetCardButtonStyle(bool primary, DuiLib::CButtonUI* button) {
  if (!button) return;
  if (primary) {
    button->SetNormalImage(u"res='BTN_BLUE_24.SVG' restype='TKIMGRES' corner='8,8,8,8'");
    button->SetHotImage(u"res='BTN_BLUE_HOVER_24.SVG' restype='TKIMGRES' corner='8,8,8,8'");
    button->SetPushedImage(u"res='BTN_PRESSED_24.SVG' restype='TKIMGRES' corner='8,8,8,8'");
    button->SetTextColor(0xFFFFFFFF);
    button->SetHotTextColor(0xFFFFFFFF);
    button->SetPushedTextColor(0xFFFFFFFF);
    button->SetFont(0);
  } else {
    button->SetNormalImage(u"res='BTN_GRAY_OUTLINE_24.SVG' restype='TKIMGRES' corner='8,8,8,8'");
    button->SetHotImage(u"res='BTN_GRAY_OUTLINE_HOVER_24.SVG' restype='TKIMGRES' corner='8,8,8,8'");
    button->SetPushedImage(
        u"res='BTN_GRAY_OUTLINE_PRESSED_24.SVG' restype='TKIMGRES' corner='8,8,8,8'");
    button->SetTextColor(0xFF232333);
    button->SetHotTextColor(0xFF0E71EB);
    button->SetPushedTextColor(0xFF295EBD);
    button->SetFont(2);
  }
  button->SetDisabledTextColor(0xFFBABACC);
}

bool CHomeUpcomingMeetingPanel::OnControlNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !msg->pSender) return true;
  if (msg->sType == u"click") OnClick(msg->pSender);
  else if (msg->sType == DUI_MSGTYPE_SETFOCUS || msg->sType == DUI_MSGTYPE_KILLFOCUS)
    OnFocusNotify(*msg);
  else if (msg->sType == u"itemselect" && msg->pSender == m_pList) UpdateListTabStops();
  else if (msg->sType == u"link" && msg->pSender == m_pCalendarErrText && m_pHandler)
    m_pHandler->OnAddCalendar();
  return true;
}

void CHomeUpcomingMeetingPanel::OnClick(DuiLib::CControlUI* sender) {
  if (!m_pHandler) return;
  if (sender == m_pChangeImage) {
    PostMethodInvoke(m_pHandler, &CHomeUpcomingMeetingEventHandler::OnChangeHeaderImage);
  } else if (sender == m_pAddCalendar || sender == m_pAddCalendarBottom ||
             sender == m_pAddCalendarRight) {
    m_pHandler->OnAddCalendar();
  } else if (sender == m_pAction) {
    m_pHandler->OnMeetingAction(m_strKey.GetString());
  } else if (sender == m_pMore) {
    const RECT& rc = m_pMore->GetPos();
    m_pHandler->OnMeetingOptions(m_meetingNumber, m_secondNumber, m_strJoinLink.GetString(),
                                 m_strPassword.GetString(), m_linkFlag,
                                 POINT{rc.left - 9, rc.bottom}, m_webMeetingFlag,
                                 m_strWebMeetingDetails.GetString());
  } else if (sender == m_pViewMore) {
    m_pHandler->OnViewMoreMeetings();
  } else if (sender == m_pTopic) {
    m_pHandler->OnOpenMeetingDetail(m_strKey.GetString());
  }
}

LRESULT CHomeUpcomingMeetingPanel::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM,
                                                  bool& bHandled) {
  if (uMsg != WM_KEYDOWN || (wParam != VK_UP && wParam != VK_DOWN) || !m_pList || !m_pManager)
    return 0;
  DuiLib::CControlUI* focus = m_pManager->GetFocus();
  auto* selected = dynamic_cast<CUpcomingMeetingItem*>(m_pList->GetItemAt(m_pList->GetCurSel()));
  if (!focus || (focus != m_pList && (!selected || focus != selected->GetActionButton()))) return 0;
  MoveListSelection(wParam == VK_DOWN);
  bHandled = true;
  return 0;
}

// ---- hover and focus ----

void CHomeUpcomingMeetingPanel::DoEvent(DuiLib::TEventUI& event) {
  if (event.Type == DuiLib::UIEVENT_MOUSEENTER) {
    if (m_pHeader && m_pChangeImage && ::PtInRect(&m_pHeader->GetPos(), event.ptMouse))
      m_pChangeImage->SetVisible(true);
    if (m_pTab && ::PtInRect(&m_pTab->GetPos(), event.ptMouse)) SetAddCalendarHoverLook(true);
    const int index = AddCalendarIndex(event.pSender);
    if (index >= 0) OnAddCalendarAttention(index, true, true);
  } else if (event.Type == DuiLib::UIEVENT_MOUSELEAVE) {
    if (m_pChangeImage && !m_changeShownByFocus) m_pChangeImage->SetVisible(false);
    SetAddCalendarHoverLook(false);
    const int index = AddCalendarIndex(event.pSender);
    if (index >= 0) OnAddCalendarAttention(index, true, false);
  }
}

void CHomeUpcomingMeetingPanel::OnFocusNotify(const DuiLib::TNotifyUI& msg) {
  const bool gained = msg.sType == DUI_MSGTYPE_SETFOCUS;
  if (msg.pSender == m_pHeader || msg.pSender == m_pChangeImage) {
    if (gained) {
      SetControlVisible(m_pChangeImage, true);
      m_changeShownByFocus = true;
    } else {
      auto* next = reinterpret_cast<DuiLib::CControlUI*>(msg.wParam);
      if (next != m_pHeader && next != m_pChangeImage) {
        SetControlVisible(m_pChangeImage, false);
        m_changeShownByFocus = false;
      }
    }
  }
  const int index = AddCalendarIndex(msg.pSender);
  if (index >= 0) OnAddCalendarAttention(index, false, gained);
}

void CHomeUpcomingMeetingPanel::SetAddCalendarHoverLook(bool hover) {
  if (!m_pAddCalendar) return;
  m_pAddCalendar->SetBkImage(hover ? u"res='ADD_CALENDAR.SVG?hover' restype='TKIMGRES' "
                                     u"dest='0,2,16,18' highcontrast_coloradaptive='true'"
                                   : u"res='ADD_CALENDAR.SVG' restype='TKIMGRES' "
                                     u"dest='0,2,16,18' highcontrast_coloradaptive='true'");
  m_pAddCalendar->SetTextColor(hover ? 0xFF0E71EB : 0xFF232333);
}

int CHomeUpcomingMeetingPanel::AddCalendarIndex(DuiLib::CControlUI* control) const {
  if (!control) return -1;
  if (control == m_pAddCalendar) return 0;
  if (control == m_pAddCalendarBottom) return 1;
  if (control == m_pAddCalendarRight) return 2;
  return -1;
}

void CHomeUpcomingMeetingPanel::OnAddCalendarAttention(int index, bool hover, bool gained) {
  DuiLib::CControlUI* buttons[3] = {m_pAddCalendar, m_pAddCalendarBottom, m_pAddCalendarRight};
  bool& mine = hover ? m_addCalendarHover[index] : m_addCalendarFocus[index];
  const bool other = hover ? m_addCalendarFocus[index] : m_addCalendarHover[index];
  if (mine == gained) return;
  mine = gained;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  if (gained) {
    // One tooltip and one announcement, whichever of hover and focus came first.
    if (other) return;
    const Vrel::CStringW tip = module_res::Text(mainframe_res::kStringCardCalendarTip);
    container->ShowNewTooltip(buttons[index], tip, kCalendarTipWidth, 0, false, Vrel::CStringW(),
                              nullptr, false);
    NotifyAccText(tip.GetString());
  } else if (!other) {
    container->HideNewTooltip();
  }
}

// "{a}Connect{/a}" reads "Connect": every brace pair with text and no brace inside goes.
Vrel::CStringW CHomeUpcomingMeetingPanel::StripMarkupTags(const Vrel::CStringW& text) {
  std::u16string_view in(text.GetString(), static_cast<size_t>(text.GetLength()));
  std::u16string out;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == u'{') {
      const size_t end = in.find_first_of(u"{}", i + 1);
      if (end != std::u16string_view::npos && in[end] == u'}' && end > i + 1) {
        i = end;
        continue;
      }
    }
    out.push_back(in[i]);
  }
  return Vrel::CStringW(out.c_str());
}

// ---- the card's background ----

bool CHomeUpcomingMeetingPanel::OnContainerSize(void*) {
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(m_pContainer);
  if (!container) return true;
  const RECT& pos = container->GetPos();
  const RECT inset = container->GetInset();
  Vrel::CStringW image;
  image.Format(u"res='%s' restype='TKIMGRES' dest='%d,%d,%d,%d' corner='12,12,12,12'",
               mainframe_res::kImageCardBackground, static_cast<int>(inset.left),
               static_cast<int>(inset.top), static_cast<int>(pos.right - pos.left - inset.right),
               static_cast<int>(pos.bottom - pos.top - inset.bottom));
  container->SetBkImage(image.GetString());
  return true;
}

void CHomeUpcomingMeetingPanel::MoveListSelection(bool down) {
  const int count = m_pList ? m_pList->GetCount() : 0;
  if (count == 0) return;
  const bool wrap = m_pList->IsWrapAround();
  int next = m_pList->GetCurSel() + (down ? 1 : -1);
  if (wrap) {
    if (next >= count) next = 0;
    if (next < 0) next = count - 1;
  }
  if (next < 0 || next >= count) return;
  next = m_pList->FindSelectable(next, down);
  if (next < 0) return;
  if (DuiLib::CControlUI* row = m_pList->GetItemAt(next)) row->SetFocus();
  m_pList->SelectItem(next);
}
