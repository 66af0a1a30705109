/*
 * Builds the home page's control tree in the constructor, then binds, labels and subscribes to its
 * controls once InitPanel runs. Clicks pass from OnControlNotify through OnClick to the handler
 * interface, which is taken from the panel's event handler at binding time. State comes back
 * through the setters, which change texts, pictures, visibility and enabled flags and refit
 * whatever depends on a text's width. Size events drive the rest: label, card place and bar row
 * each trigger the placement that depends on them. Lookups may fail one by one, so the helpers and
 * setters accept null controls.
 */
#include "mainframe/home/HomePagePanel.h"

#include <algorithm>
#include <string>

#include "controls/ControlBinding.h"
#include "controls/DebugLine.h"
#include "controls/UIHelpers.h"
#include "duilib/AccProxyObject.h"
#include "duilib/UIlib.h"
#include "mainframe/NotifyBarContainerUI.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/home/HomePageEventHandler.h"
#include "module/PTUIEventHandlerBase.h"
#include "mainframe/home/HomeUpcomingMeetingPanel.h"
#include "module/PTUIEventHandlerBase.h"
#include "module/ResourceText.h"
#include "skarn/ClickGuard.h"
#include "win32/Win32.h"

namespace {

using namespace mainframe_res;

// The big buttons' pictures fill this box of the button.
constexpr WCHAR kHppForeFormat[] = u"res='%s' restype='TKIMGRES' dest='16,8,104,96'";
// The accessibility role of a button that opens a drop-down.
constexpr WCHAR kHppDropDownRole[] = u"56";
// The arrow sits beside its label's top right corner.
constexpr int kHppArrowGap = 2;
constexpr int kHppArrowRise = 2;
// In logical units: PlaceArrow scales it for the pixel rectangle but uses it unscaled in the float
// position.
constexpr int kHppArrowSize = 24;

template <class T>
T* HppFind(CHomePagePanel* panel, DuiLib::CPaintManagerUI* pm, const WCHAR* name) {
  // The panel's controls bind only once its paint manager is there.
  if (!pm) {
    ReportUnboundControl();
    return nullptr;
  }
  // The search starts at the panel itself, and a null result is stored as it is; later code tests
  // each pointer before using it.
  return BindControl<T>(panel, name);
}

void HppSetAccName(DuiLib::CControlUI* control, const Vrel::CStringW& text) {
  if (!control) return;
  if (DuiLib::CAccProxyObject* acc = control->GetAccProxyObject()) acc->SetDisplayName(text);
}

// The prefix is separate from the display name, so a button can keep its own name while the
// meeting's text is put before it.
void HppSetAccPrefix(DuiLib::CControlUI* control, const Vrel::CStringW& text) {
  if (!control) return;
  if (DuiLib::CAccProxyObject* acc = control->GetAccProxyObject()) acc->SetPrefixName(text);
}

void HppEnable(DuiLib::CControlUI* control, bool enabled) {
  if (control) control->SetEnabled(enabled);
}

void HppShow(DuiLib::CControlUI* control, bool shown) {
  // Skips SetVisible when the state already matches, so repeated status updates do not touch the
  // control again.
  if (control && control->IsVisible() != shown) control->SetVisible(shown);
}

// The four pictures of a big button from the stem's name.
void HppSetForeImages(DuiLib::CButtonUI* button, const WCHAR* stem) {
  if (!button) return;
  // The string must outlive the call: the plain stem is passed as a pointer into it, and the state
  // variants are built from it by suffix.
  const std::u16string name(stem);
  SetButtonForeImages(button, name.c_str(), (name + u"?hover").c_str(), (name + u"?press").c_str(),
                      (name + u"?disabled").c_str(), kHppForeFormat);
}

// Labels and the bar's texts come from resources, topics from organizers: never markup.
void HppSetPlainText(DuiLib::CLabelUI* label, const Vrel::CStringW& text) {
  if (!label) return;
  // HTML display is turned off before the text goes in, so a meeting topic containing tags is
  // shown as typed.
  label->SetShowHtml(false);
  label->SetText(text.GetString());
}

int HppHorizontalPadding(const DuiLib::CControlUI* control) {
  const RECT pad = control->GetPadding();
  return pad.left + pad.right;
}

}  // namespace

CHomePagePanel::CHomePagePanel(DuiLib::CPaintManagerUI* pManager,
                               DuiLib::IDialogBuilderCallback* callback)
    : m_pPaintManager(pManager) {
  DuiLib::CDialogBuilder builder;
  // The panel passes itself as the parent for the layout's controls. Nothing is bound here; after
  // a failed build the panel still exists, and the later lookups simply find no controls.
  if (!builder.Create(DuiLib::STRINGorID(kLayoutHomePage), u"XML", callback, pManager, this))
    WriteDebugLine(u"CHomePagePanel", u"the home page's layout is not built; the page stays empty");
}

// Unsubscribes before the base class tears down the tree. The lists hold raw pointers, so a hooked
// control must not be destroyed while the panel lives. Each delegate has to be made from the same
// object and method as in Hook and HookSize, or the removal matches nothing.
CHomePagePanel::~CHomePagePanel() {
  for (DuiLib::CControlUI* control : m_hooked)
    control->OnNotify -= DuiLib::MakeDelegate(this, &CHomePagePanel::OnControlNotify);
  for (DuiLib::CControlUI* control : m_sizeHooked)
    control->OnSize -= DuiLib::MakeDelegate(this, &CHomePagePanel::OnControlSize);
  if (m_pPaintManager && m_notifier) m_pPaintManager->RemoveNotifier(this);
}

LPCTSTR CHomePagePanel::GetClass() const { return u"HomePagePanel"; }

// Needs the event handler to be set already, because binding reads it once. Controls are bound
// before the arrangement is applied, since SetLandscape works through the bound pointers. A
// repeated call keeps the registration and the bindings and just applies the new arrangement.
void CHomePagePanel::InitPanel(bool wide) {
  if (m_pPaintManager && !m_notifier) m_notifier = m_pPaintManager->AddNotifier(this);
  BindControls();
  SetLandscape(wide);
}

// Subscribing and recording go together: the destructor removes delegates from the recorded
// controls alone.
void CHomePagePanel::Hook(DuiLib::CControlUI* control) {
  if (!control) return;
  control->OnNotify += DuiLib::MakeDelegate(this, &CHomePagePanel::OnControlNotify);
  m_hooked.push_back(control);
}

void CHomePagePanel::HookSize(DuiLib::CControlUI* control) {
  if (!control) return;
  control->OnSize += DuiLib::MakeDelegate(this, &CHomePagePanel::OnControlSize);
  m_sizeHooked.push_back(control);
}

void CHomePagePanel::BindControls() {
  // Binding again would subscribe the same controls twice. The flag is set before the lookups, so
  // a control missing now is not searched for later.
  if (m_bound) return;
  m_bound = true;
  // A cast across to a second interface of the handler object. If the handler does not implement
  // it, the pointer stays null and OnClick ignores clicks.
  m_pHandler = dynamic_cast<CHomePageEventHandler*>(GetEventHandler());
  DuiLib::CPaintManagerUI* pm = m_pPaintManager;

  m_pSetting = HppFind<DuiLib::CButtonUI>(this, pm, u"btn_home_setting");
  HppSetAccName(m_pSetting, module_res::Text(kStringHomeSettingAcc));
  SetControlToolTipById(m_pSetting, kStringHomeSettingTip);
  Hook(m_pSetting);

  // The accessible name is not set here, because it depends on the video choice and the conference
  // state; SetStartButton supplies it.
  m_pStart = HppFind<DuiLib::CButtonUI>(this, pm, u"btn_startmeeting");
  Hook(m_pStart);
  m_pStartLabel = HppFind<DuiLib::CLabelUI>(this, pm, u"lb_startmeeting");
  HppSetPlainText(m_pStartLabel, module_res::Text(kStringHomeNewMeeting));
  // The arrow is positioned from this label's rectangle, so a change in the label's size has to
  // move the arrow too.
  HookSize(m_pStartLabel);
  m_pNewMeetingArrow = HppFind<DuiLib::CButtonUI>(this, pm, u"btn_dropdown_new_meeting");
  if (m_pNewMeetingArrow) m_pNewMeetingArrow->SetCustomizeAccRole(kHppDropDownRole);
  HppSetAccName(m_pNewMeetingArrow, module_res::Text(kStringHomeNewMeetingArrowAcc));
  Hook(m_pNewMeetingArrow);

  m_pJoin = HppFind<DuiLib::CButtonUI>(this, pm, u"btn_joinmeeting");
  m_pJoinLabel = HppFind<DuiLib::CLabelUI>(this, pm, u"lb_joinmeeting");
  // The visible caption is a separate label control, so the button itself is given the same text
  // for screen readers.
  HppSetAccName(m_pJoin, module_res::Text(kStringHomeJoin));
  HppSetPlainText(m_pJoinLabel, module_res::Text(kStringHomeJoin));
  Hook(m_pJoin);

  m_pSchedule = HppFind<DuiLib::CButtonUI>(this, pm, u"btn_schedule");
  m_pScheduleLabel = HppFind<DuiLib::CLabelUI>(this, pm, u"lb_schedule");
  HppSetAccName(m_pSchedule, module_res::Text(kStringHomeSchedule));
  HppSetPlainText(m_pScheduleLabel, module_res::Text(kStringHomeSchedule));
  Hook(m_pSchedule);

  m_pShare = HppFind<DuiLib::CButtonUI>(this, pm, u"btn_direct_share");
  m_pShareLabel = HppFind<DuiLib::CLabelUI>(this, pm, u"lb_direct_share");
  HppSetAccName(m_pShare, module_res::Text(kStringHomeShare));
  HppSetPlainText(m_pShareLabel, module_res::Text(kStringHomeShare));
  Hook(m_pShare);
  HookSize(m_pShareLabel);
  m_pShareArrow = HppFind<DuiLib::CButtonUI>(this, pm, u"btn_dropdown_share");
  if (m_pShareArrow) {
    // Starts hidden. SetShareButton changes this arrow's enabled state but not its visibility.
    m_pShareArrow->SetVisible(false);
    m_pShareArrow->SetCustomizeAccRole(kHppDropDownRole);
  }
  HppSetAccName(m_pShareArrow, module_res::Text(kStringHomeShareArrowAcc));
  Hook(m_pShareArrow);

  m_pRoomSystem = HppFind<DuiLib::CButtonUI>(this, pm, u"btn_call_room_system");
  m_pRoomSystemLabel = HppFind<DuiLib::CLabelUI>(this, pm, u"lb_call_room_system");
  HppSetAccName(m_pRoomSystem, module_res::Text(kStringHomeRoomSystem));
  HppSetPlainText(m_pRoomSystemLabel, module_res::Text(kStringHomeRoomSystem));
  Hook(m_pRoomSystem);
  m_pRoomSystemLayout = HppFind<DuiLib::CControlUI>(this, pm, u"layout_call_room_system");

  m_pActionPanel = HppFind<DuiLib::CControlUI>(this, pm, u"ver_meeting_action_panel");
  m_pCardContainer = HppFind<DuiLib::CControlUI>(this, pm, u"container_upcoming_meeting");
  m_pCardPlace = HppFind<DuiLib::CControlUI>(this, pm, u"upcoming_meeting_panel");
  HookSize(m_pCardPlace);
  m_pSymmetryPadding = HppFind<DuiLib::CControlUI>(this, pm, u"symmetry_left_padding");
  m_pButtonArea = HppFind<DuiLib::CControlUI>(this, pm, u"button_area");

  m_pBar = HppFind<CNotifyBarContainerUI>(this, pm, u"notify_bar_upcoming_meeting");
  // Priority and masks are set at binding, ahead of the first SetWantShown from UpdateUpcomingBar,
  // which carries no page or layout information itself.
  if (m_pBar) {
    m_pBar->SetPriority(kBarPriority);
    m_pBar->SetPageMask(kBarPageMask);
    m_pBar->SetLayoutMask(kBarLayoutMask);
  }
  m_pBarRow = HppFind<DuiLib::CControlUI>(this, pm, u"upcoming_meeting_bar");
  HookSize(m_pBarRow);
  m_pBarInfo = HppFind<DuiLib::CLabelUI>(this, pm, u"lb_upcoming_meeting_info");
  m_pBarJoin = HppFind<DuiLib::CButtonUI>(this, pm, u"btn_bar_join");
  HppSetPlainText(m_pBarJoin, module_res::Text(kStringHomeBarJoin));
  Hook(m_pBarJoin);
  m_pBarViewMore = HppFind<DuiLib::CButtonUI>(this, pm, u"btn_bar_view_more");
  HppSetPlainText(m_pBarViewMore, module_res::Text(kStringHomeBarViewMore));
  // A starting name; UpdateUpcomingBar replaces it with one that describes the meeting or the
  // number of meetings.
  HppSetAccName(m_pBarViewMore, module_res::Text(kStringHomeBarViewMore));
  Hook(m_pBarViewMore);
  m_pBarMoreOption = HppFind<DuiLib::CButtonUI>(this, pm, u"btn_bar_more_option");
  HppSetAccName(m_pBarMoreOption, module_res::Text(kStringHomeBarMoreOptionsAcc));
  Hook(m_pBarMoreOption);
}

// ---- notifications ----

void CHomePagePanel::Notify(DuiLib::TNotifyUI& msg) {
  // These two labels have widths fixed from measured text, so a new scale makes the old
  // measurement stale.
  if (msg.sType != u"dpi_changed") return;
  FitBigButtonLabel(m_pStartLabel);
  FitBigButtonLabel(m_pShareLabel);
}

// Returns true on each path, which in DuiLib lets the event's other subscribers run as well.
bool CHomePagePanel::OnControlNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !msg->pSender) return true;
  if (msg->sType == u"click") {
    // A second press in quick succession is the same click.
    if (!Skarn::ButtonJustClicked()) OnClick(msg->pSender);
  } else if (msg->sType == u"mouseenter" || msg->sType == u"mouseleave") {
    // The label is a control of its own, so entering or leaving the button repaints it explicitly.
    DuiLib::CControlUI* label = nullptr;
    if (msg->pSender == m_pStart) label = m_pStartLabel;
    else if (msg->pSender == m_pJoin) label = m_pJoinLabel;
    else if (msg->pSender == m_pSchedule) label = m_pScheduleLabel;
    else if (msg->pSender == m_pShare) label = m_pShareLabel;
    if (label) label->Invalidate();
  }
  return true;
}

void CHomePagePanel::OnClick(DuiLib::CControlUI* sender) {
  CHomePageEventHandler* h = m_pHandler;
  if (!h) return;
  if (sender == m_pSetting) h->OnOpenSettings();
  else if (sender == m_pStart) h->OnStartMeeting();
  else if (sender == m_pNewMeetingArrow) h->OnNewMeetingDropdown();
  else if (sender == m_pJoin) h->OnJoinMeeting();
  else if (sender == m_pSchedule) h->OnScheduleMeeting();
  else if (sender == m_pShare) h->OnDirectShare();
  else if (sender == m_pShareArrow) h->OnShareDropdown();
  else if (sender == m_pRoomSystem) h->OnCallRoomSystem();
  else if (sender == m_pBarJoin) {
    // The handler receives a raw pointer. The local string keeps it valid even if the handler
    // causes SetBarKey or ClearBarKey to change the member during the call.
    const Vrel::CStringW key = m_barKey;
    h->OnJoinBarMeeting(key.GetString());
  } else if (sender == m_pBarViewMore) {
    h->OnViewMoreBarMeetings();
  } else if (sender == m_pBarMoreOption) {
    // The menu point lies at the button's bottom edge, 9 to the left of it: a button with left 400
    // and bottom 60 gives (391, 60).
    const RECT rc = m_pBarMoreOption->GetPos();
    const Vrel::CStringW key = m_barKey;
    h->OnBarMeetingOptions(key.GetString(), POINT{rc.left - 9, rc.bottom});
  }
}

bool CHomePagePanel::OnControlSize(void* param) {
  auto* sender = static_cast<DuiLib::CControlUI*>(param);
  if (!sender) return true;
  if (sender == m_pStartLabel) {
    PlaceArrow(m_pNewMeetingArrow, m_pStartLabel);
  } else if (sender == m_pShareLabel) {
    PlaceArrow(m_pShareArrow, m_pShareLabel);
  } else if (sender == m_pCardPlace) {
    // Looked up on each size change instead of being kept, so a card that is not there yet, or is
    // no longer there, is handled by the null test.
    auto* card = dynamic_cast<CHomeUpcomingMeetingPanel*>(
        m_pPaintManager ? m_pPaintManager->FindSubControlByName(this, u"home_upcoming_meeting_card")
                        : nullptr);
    if (card) card->FitCardWidth(m_pCardPlace->GetPos());
  } else if (sender == m_pBarRow) {
    LayoutUpcomingBar();
  }
  return true;
}

// Works in window pixels first, then in logical units relative to the parent. At 100 percent
// scale, a label with right 200 and top 100 gives the arrow (202, 98, 226, 122); with the parent
// at (50, 40) the float position is (152, 58, 176, 82).
void CHomePagePanel::PlaceArrow(DuiLib::CControlUI* arrow, DuiLib::CControlUI* label) {
  if (!arrow || !label || !m_pPaintManager) return;
  const DuiLib::CHighDpi* dpi = m_pPaintManager->GetDPIObj();
  const RECT lb = label->GetPos();
  const RECT rc{lb.right + dpi->ToPixel(kHppArrowGap), lb.top - dpi->ToPixel(kHppArrowRise),
                lb.right + dpi->ToPixel(kHppArrowGap + kHppArrowSize),
                lb.top - dpi->ToPixel(kHppArrowRise) + dpi->ToPixel(kHppArrowSize)};
  // Floats are placed after the other children, from their float position: the arrow keeps
  // its place beside the label only when that position says so too.
  if (arrow->IsFloat() && arrow->GetParent()) {
    const RECT parent = arrow->GetParent()->GetPos();
    // Float positions are logical and relative to the parent. If either offset is negative the
    // stored float position is left alone, and just the direct placement below applies.
    const int left = dpi->ToLogic(rc.left - parent.left);
    const int top = dpi->ToLogic(rc.top - parent.top);
    const RECT floatPos{left, top, left + kHppArrowSize, top + kHppArrowSize};
    const RECT now = arrow->GetFloatPos();
    // Only a change asks for another layout pass.
    if (left >= 0 && top >= 0 &&
        (now.left != floatPos.left || now.top != floatPos.top || now.right != floatPos.right ||
         now.bottom != floatPos.bottom))
      arrow->SetFloatPos(floatPos);
  }
  // Places the arrow at once, without waiting for the layout pass that a changed float position
  // asks for.
  arrow->SetPos(rc);
}

// ---- the big buttons ----

void CHomePagePanel::SetStartButton(bool normal, bool withVideo, bool enabled) {
  Vrel::CStringW text;
  Vrel::CStringW acc;
  if (normal) {
    HppSetForeImages(m_pStart, withVideo ? kImageHomeMeeting : kImageHomeMeetingWithoutVideo);
    text = module_res::Text(kStringHomeNewMeeting);
    acc = module_res::Text(withVideo ? kStringHomeStartWithVideoAcc
                                     : kStringHomeStartWithoutVideoAcc);
  } else {
    HppSetForeImages(m_pStart, kImageHomeReturn);
    text = module_res::Text(kStringHomeReturnToMeeting);
    // Returning to a meeting has no video variant, so the visible text also serves as the
    // accessible name.
    acc = text;
  }
  HppSetPlainText(m_pStartLabel, text);
  HppSetAccName(m_pStart, acc);
  HppEnable(m_pStart, enabled);
  HppEnable(m_pStartLabel, enabled);
  HppEnable(m_pNewMeetingArrow, enabled);
  HppShow(m_pNewMeetingArrow, normal);
  // Must follow the new text, which it measures. The parent is then asked for a new layout because
  // the label's fixed width may have changed, and the label's size event brings the arrow along.
  FitBigButtonLabel(m_pStartLabel);
  if (m_pStartLabel && m_pStartLabel->GetParent()) m_pStartLabel->GetParent()->NeedUpdate();
}

void CHomePagePanel::SetShareButton(bool normal, bool enabled) {
  const Vrel::CStringW text = module_res::Text(normal ? kStringHomeShare : kStringHomeStopShare);
  HppSetForeImages(m_pShare, normal ? kImageHomeShare : kImageHomeStopShare);
  HppSetPlainText(m_pShareLabel, text);
  HppSetAccName(m_pShare, text);
  HppEnable(m_pShare, enabled);
  HppEnable(m_pShareLabel, enabled);
  HppEnable(m_pShareArrow, enabled);
  // Measured after the text is replaced, since the share and stop-sharing captions can differ in
  // width.
  FitBigButtonLabel(m_pShareLabel);
}

void CHomePagePanel::EnableJoinButton(bool enabled) {
  HppEnable(m_pJoin, enabled);
  HppEnable(m_pJoinLabel, enabled);
}

void CHomePagePanel::EnableScheduleButton(bool enabled) {
  HppEnable(m_pSchedule, enabled);
  HppEnable(m_pScheduleLabel, enabled);
}

void CHomePagePanel::EnableRoomSystemButton(bool enabled) {
  HppEnable(m_pRoomSystem, enabled);
  HppEnable(m_pRoomSystemLabel, enabled);
}

// Hides the surrounding layout, so button and label disappear together.
void CHomePagePanel::ShowRoomSystemEntry(bool shown) { HppShow(m_pRoomSystemLayout, shown); }

void CHomePagePanel::SetShareToolTip(const Vrel::CStringW& text) {
  if (m_pShare) m_pShare->SetToolTip(text.GetString());
}

// Example with 4 + 4 padding: a measure of 98 leaves 90 of text, so the label becomes 98 wide on
// one line. A measure of 158 leaves 150, so it becomes 120 wide and wraps. Text of exactly 120
// wraps too.
void CHomePagePanel::FitBigButtonLabel(DuiLib::CLabelUI* label) {
  if (!label) return;
  const RECT pad = label->GetTextPadding();
  const int padding = pad.left + pad.right;
  // The measure includes the padding; the threshold is for the text alone.
  const int measured = CalcLabelTextSize(label, label->GetText().GetData(), false);
  const int text = std::max(0, measured - padding);
  if (text < kBigButtonLabelWidth) {
    label->SetFixedWidth(text + padding);
    label->SetAttribute(u"align", u"center singleline");
  } else {
    label->SetFixedWidth(kBigButtonLabelWidth);
    label->SetAttribute(u"align", u"center multiline");
  }
}

// ---- arrangement ----

void CHomePagePanel::SetPos(RECT rc, bool needInvalidate) {
  // The base class goes first, because LayoutActionPanel reads the panel's new position.
  CPTUIPagePanel::SetPos(rc, needInvalidate);
  LayoutActionPanel();
}

void CHomePagePanel::LayoutActionPanel() {
  if (!m_pCardPlace || !m_pCardPlace->IsVisible() || !m_pButtonArea || !m_pPaintManager) return;
  const DuiLib::CHighDpi* dpi = m_pPaintManager->GetDPIObj();
  const RECT pos = GetPos();
  // Converted to logical units to match the paddings and fixed widths subtracted below.
  const int width = dpi->ToLogic(pos.right - pos.left);
  const RECT cardPad = m_pCardPlace->GetPadding();
  const int free =
      width - cardPad.right - m_pCardPlace->GetFixedWidth() - m_pButtonArea->GetFixedWidth();
  // With card right padding 20, card width 340 and button area 400, a panel 800 wide leaves 40 and
  // the padding is 40. At 1000 wide, 240 is free and the padding stops at 51. When there is too
  // little room it is 0.
  const int left = std::clamp(free, 0, kCardLeftPaddingMax);
  // The card's current left padding is not part of the free width, so a second pass at the same
  // size computes the same value and ends here instead of requesting layout again.
  if (left == cardPad.left) return;
  RECT next = cardPad;
  next.left = left;
  m_pCardPlace->SetPadding(next);
  ++m_actionLayouts;
}

void CHomePagePanel::SetLandscape(bool wide) {
  m_wide = wide;
  // Visibility changes come before LayoutActionPanel, which returns early while the card's place
  // is hidden.
  HppShow(m_pCardContainer, wide);
  HppShow(m_pCardPlace, wide);
  HppShow(m_pSymmetryPadding, !wide);
  LayoutActionPanel();
}

// ---- the upcoming-meeting bar ----

void CHomePagePanel::UpdateUpcomingBar(bool show, bool hideJoin, bool showMoreOptions,
                                       const Vrel::CStringW& info, const Vrel::CStringW& joinText,
                                       bool firstInProgress, int count) {
  // When the bar is not wanted, just its flag changes; texts and buttons keep their last state
  // until the next call that shows it.
  if (m_pBar) m_pBar->SetWantShown(show);
  if (!show) return;
  if (m_pBarJoin) {
    HppSetPlainText(m_pBarJoin, joinText);
    HppSetAccPrefix(m_pBarJoin, info);
  }
  // Join and view-more take turns: hideJoin hides the one and shows the other.
  HppShow(m_pBarJoin, !hideJoin);
  HppShow(m_pBarMoreOption, showMoreOptions);
  HppShow(m_pBarViewMore, hideJoin);
  if (m_pBarViewMore) {
    Vrel::CStringW acc;
    // With fewer than two meetings the name is the info text followed directly by the button's
    // caption. From two on, a resource text is used as the format; it has to take exactly one
    // integer, the count.
    if (count < 2) {
      acc = info;
      acc += m_pBarViewMore->GetText().GetData();
    } else {
      acc.Format(module_res::Text(firstInProgress ? kStringHomeBarCountInProgressAcc
                                                  : kStringHomeBarCountAcc)
                     .GetString(),
                 count);
    }
    HppSetAccName(m_pBarViewMore, acc);
  }
  if (m_pBarInfo) {
    HppSetPlainText(m_pBarInfo, info);
    m_pBarInfo->SetToolTip(info.GetString());
  }
  // Comes last because the space for the info text depends on which buttons were just shown or
  // hidden.
  LayoutUpcomingBar();
}

void CHomePagePanel::EnableBarJoinButton(bool enabled) { HppEnable(m_pBarJoin, enabled); }

// Example: a row 600 wide, info padding 10 + 10 and row inset 12 + 12 leave 556. A visible join
// button of 70 with padding 8 leaves 478, and an options button of 24 with padding 4 leaves 450 as
// the text's maximum width.
void CHomePagePanel::LayoutUpcomingBar() {
  if (!m_pBarRow || !m_pBarInfo || !m_pPaintManager) return;
  const DuiLib::CHighDpi* dpi = m_pPaintManager->GetDPIObj();
  const RECT row = m_pBarRow->GetPos();
  int width = dpi->ToLogic(row.right - row.left) - HppHorizontalPadding(m_pBarInfo);
  if (auto* container = dynamic_cast<DuiLib::CContainerUI*>(m_pBarRow)) {
    const RECT inset = container->GetInset();
    width -= inset.left + inset.right;
  }
  for (DuiLib::CControlUI* button : {static_cast<DuiLib::CControlUI*>(m_pBarJoin),
                                     static_cast<DuiLib::CControlUI*>(m_pBarViewMore),
                                     static_cast<DuiLib::CControlUI*>(m_pBarMoreOption)}) {
    // Hidden buttons take no space, so their widths are not subtracted.
    if (button && button->IsVisible())
      width -= button->GetFixedWidth() + HppHorizontalPadding(button);
  }
  width = std::max(width, 0);
  // This also runs from the row's own size event; setting an unchanged width could start another
  // layout pass for nothing.
  if (m_pBarInfo->GetMaxWidth() != width) m_pBarInfo->SetMaxWidth(width);
}
