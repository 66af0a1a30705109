/*
 * Drives the report form from its layout to the submitted record. InitWindow binds the named
 * controls, writes the texts, limits the date and fills two lists, where the selected feature
 * decides which problems are offered. List items carry numeric tags; SelectedTag reads them back,
 * and both the Send button's state and FillReport judge the form by them. Notifications lead to
 * OnInputChanged or the time panel, and changes of visible parts lead to UpdateLayout, which
 * resizes the window. The source kind has to be set before InitWindow runs, because it selects the
 * presets, the locked controls and the way Send confirms.
 */
#include "account/dialogs/ReportProblemWnd.h"

#include <algorithm>
#include <string>

#include "account/ResourceIds.h"
#include "controls/DialogParts.h"
#include "controls/UIHelpers.h"
#include "module/MethodInvokeManager.h"
#include "module/OsVersion.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/presence/AccNotify.h"
#include "duilib/SystemTime.h"
#include "duilib/UIlib.h"
#include "host/IYLPTAppAPI.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "vadorar/Time.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using namespace account_res;

// Logical height of the window with the time panel shown, a one-line policy and no length warning;
// UpdateLayout adds to it or subtracts from it.
constexpr int kRpFullHeight = 611;
// Logical height of a one-line policy, already part of the full height, so only what exceeds it is
// added: a policy of 54 adds 36.
constexpr int kRpPolicyLineHeight = 18;
constexpr int kRpConfirmCode = 20023;
constexpr int kRpTipMs = 3000;
// With this feature no problem has to be chosen, but a description is required.
constexpr int kRpOtherFeature = 4;
// Closes each problem list, and is also the problem id FillReport writes for the feature "other".
constexpr int kRpOtherProblem = 41;
// FitWrappedLabel ignores a measured height above this and keeps the label's old one.
constexpr int kRpWrapHeight = 9999;

// The tag is stored with the list item and ends up in the report as its id, so changing a tag
// changes what is submitted.
struct RpItem {
  int tag;
  UINT textId;
};

// The order is the one on screen and differs from the tags, so a choice has to be read by tag, not
// by list index. Tag 0 is a real feature, which is why "nothing chosen" needs a separate
// placeholder value.
constexpr RpItem kRpFeatures[] = {
    {0, kStringReportFeatureMeetings}, {2, kStringReportFeaturePhone},
    {3, kStringReportFeatureWebinars}, {1, kStringReportFeatureChat},
    {4, kStringReportOther},
};

// Offered for features 0 and 3 alike.
constexpr RpItem kRpMeetingProblems[] = {
    {30, kStringReportProblemAudio},   {31, kStringReportProblemVideo},
    {32, kStringReportProblemSharing}, {33, kStringReportProblemRecording},
    {35, kStringReportProblemHang},    {39, kStringReportProblemCrash},
    {41, kStringReportOther},
};
constexpr RpItem kRpChatProblems[] = {
    {36, kStringReportProblemMessages},
    {37, kStringReportProblemFiles},
    {38, kStringReportProblemNotifications},
    {41, kStringReportOther},
};
// Tag 35 stands beside a different text here than in the meeting list, so a problem id has a
// meaning only together with its feature id.
constexpr RpItem kRpPhoneProblems[] = {
    {30, kStringReportProblemAudio},
    {34, kStringReportProblemCalls},
    {35, kStringReportProblemCallQuality},
    {41, kStringReportOther},
};
// The single entry gets no placeholder before it and is therefore selected at once.
constexpr RpItem kRpOtherProblems[] = {{41, kStringReportOther}};

// A problem of -1 matches no tag in the lists and so leaves the placeholder selected.
struct RpPreset {
  int feature;
  int problem;
};

// Kind 5 gives {0, 30}, a meeting with an audio problem, and kind 6 gives {0, 39}, a meeting with
// a crash. Kind 1 fixes only the feature. Kinds without a case start on the placeholder.
RpPreset RpPresetOf(int kind) {
  switch (kind) {
    case 1: return {2, -1};
    case 5: return {0, 30};
    case 6: return {0, 39};
    default: return {CReportProblemWnd::kPlaceholderTag, -1};
  }
}

// The name the conference process knows the requesting page by.
const char* RpSourceName(int kind) {
  // Kinds 0 and 6 don't get here from Send, which returns before it asks for a name. A kind
  // without a case yields an empty name, and the message then goes out with length 0.
  switch (kind) {
    case 1: return "SettingPanelPhone";
    case 2: return "SettingPanelVideo";
    case 3: return "SettingPanelAudio";
    case 4: return "SettingPanelStatistics";
    case 5: return "AudioLogCompletedWnd";
    default: return "";
  }
}

Vrel::CStringW RpText(UINT id) { return Vrel::CStringW(Skarn::LoadResStringEx(id)); }

// Compares year, month and day only; the time fields of the argument don't matter.
bool RpIsToday(const SYSTEMTIME& date) {
  DuiLib::CSystemTime now;
  now.SetToday();
  return date.wYear == now.wYear && date.wMonth == now.wMonth && date.wDay == now.wDay;
}

}  // namespace

CReportProblemWnd::CReportProblemWnd() = default;

CReportProblemWnd::~CReportProblemWnd() = default;

LPCTSTR CReportProblemWnd::GetWindowClassName() const { return u"TKWndReportProblemClass"; }

UINT CReportProblemWnd::GetClassStyle() const { return CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS; }

UINT CReportProblemWnd::GetSkinRes() { return kLayoutReportProblem; }

// Layout elements called Time, in any letter case, become a CTimeUI here, the control that
// BindControls looks up as startTime. Other names go to the base class.
DuiLib::CControlUI* CReportProblemWnd::CreateControl(LPCTSTR pstrClass) {
  if (DuiLib::CompareNoCase(pt::WideView(pstrClass), u"Time") == 0) return new DuiLib::CTimeUI;
  return CKUIWindowBaseImpl::CreateControl(pstrClass);
}

// The shadow code gets each message before the switch, including those that return early. WM_CLOSE
// and WM_DESTROY continue to the base class after the work done here, while button clicks, link
// clicks and hit tests end here.
LRESULT CReportProblemWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  ProcessShadowMessage(m_hWnd, uMsg, wParam, lParam);
  switch (uMsg) {
    case WM_KUI_BUTTONCLICKED: {
      auto* button = reinterpret_cast<DuiLib::CControlUI*>(wParam);
      // The null test matters after WM_DESTROY has cleared the pointers: a zero wParam would
      // otherwise equal m_pSend.
      if (button && button == m_pSend) Send();
      else if (button && button == m_pCancel) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
      return 0;
    }
    case UIMSG_LINKCLICK:
      if (reinterpret_cast<DuiLib::CControlUI*>(wParam) == m_pPolicy && m_pPolicy) {
        // The label is still inside its click; the form may be gone when the task runs.
        const int link = static_cast<int>(lParam);
        CMethodInvokeManager::GetInstance()->PostInvoke(
            new CAliveTask(m_pAlive, [this, link] { OpenPolicyLink(link); }));
      }
      return 0;
    case WM_NCHITTEST: return HitTest(lParam);
    case WM_CLOSE: OnClose(); break;
    case WM_DESTROY:
      // The delegates have to come off while the control pointers are still set. The null tests
      // cover a form whose binding failed.
      if (m_pPolicy)
        m_pPolicy->OnSize -= DuiLib::MakeDelegate(this, &CReportProblemWnd::OnPolicySize);
      if (m_pCalendar)
        m_pCalendar->OnNotify -= DuiLib::MakeDelegate(this, &CReportProblemWnd::OnCalendarNotify);
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      // From here on AllBound is false, so a late notification, layout update or FillReport call
      // returns early instead of using a control that is going away.
      m_pTitle = m_pChooseFeature = m_pReportType = m_pErrorTime = m_pTellMore = nullptr;
      m_pWordTip = m_pTopicSize = m_pSendError = m_pPolicy = nullptr;
      m_pFeature = m_pProblem = nullptr;
      m_pTimePanel = nullptr;
      m_pCalendar = nullptr;
      m_pTime = nullptr;
      m_pDescription = m_pTicket = nullptr;
      m_pIncludeInfo = m_pHaveTicket = nullptr;
      m_pCancel = m_pSend = nullptr;
      m_lastPolicyHeight = 0;
      m_policyAddress.Empty();
      break;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CReportProblemWnd::InitWindow() {
  SetLayeredWindowWithAlpha(255);
  Skarn::SetMagicWindowProperty(m_hWnd);
  // One missing control leaves the whole form as the layout made it: no texts, no lists and no
  // delegates.
  if (!BindControls()) return;

  m_pTitle->SetText(RpText(kStringReportProblemTitle));
  m_pChooseFeature->SetText(RpText(kStringReportChooseFeature));
  m_pReportType->SetText(RpText(kStringReportProblemLabel));
  if (DuiLib::CAccProxyObject* acc = m_pProblem->GetAccProxyObject())
    acc->SetPrefixName(RpText(kStringReportProblemLabel));
  m_pErrorTime->SetText(RpText(kStringReportWhen));
  InitCalendarTexts(m_pCalendar);
  if (DuiLib::CAccProxyObject* acc = m_pCalendar->GetAccProxyObject())
    acc->SetPrefixName(RpText(kStringReportWhen));
  DuiLib::CSystemTime today;
  today.SetToday();
  // On 5 March the choice runs from 1 January to 5 March of the same year; on 1 January only that
  // day is left.
  m_pCalendar->SetMinDate(today.wYear, 1, 1);
  m_pCalendar->SetMaxDate(today.wYear, today.wMonth, today.wDay);
  m_pCalendar->SetDate(today.wYear, today.wMonth, today.wDay);
  m_pTime->SetAttribute(u"hour_prefix", RpText(kStringReportHourPrefix));
  m_pTime->SetAttribute(u"minute_prefix", RpText(kStringReportMinutePrefix));
  if (DuiLib::CAccProxyObject* acc = m_pTime->GetAccProxyObject())
    acc->SetSuffixName(u" " + RpText(kStringReportTimePickerName));
  m_pTellMore->SetText(RpText(kStringReportTellMore));
  m_pDescription->SetPromptText(RpText(kStringReportDescriptionPrompt));
  // Only a starting value: OnInputChanged, called at the end, replaces it with the limit less the
  // text length.
  m_pWordTip->SetText(u"500");
  m_pTopicSize->SetText(RpText(kStringReportTooLong));
  m_pIncludeInfo->SetText(RpText(kStringReportIncludeInfo));
  m_pIncludeInfo->SetCheck(false, false);
  m_pHaveTicket->SetText(RpText(kStringReportHaveTicket));
  m_pHaveTicket->SetCheck(false, false);
  m_pTicket->SetPromptText(RpText(kStringReportTicketPrompt));
  // The ticket field appears only once its box is checked; OnNotify follows the box.
  m_pTicket->SetVisible(false);
  m_pSendError->SetText(RpText(kStringReportSendNote));
  m_pCancel->SetText(RpText(kStringReportCancel));
  m_pSend->SetText(RpText(kStringReportSend));
  m_pSend->SetEnabled(false);

  Vrel::CStringW policyAddress;
  // The same address goes into the line's markup and into m_policyAddress, with which
  // OpenPolicyLink compares the clicked link. Without a UI object both stay empty.
  if (CYLPTUI* ui = GetYLPTUI()) ui->GetLanguageWebUrl(policyAddress, 1);
  m_policyAddress = policyAddress;
  Vrel::CStringW policy;
  policy.Format(Skarn::LoadResStringEx(kStringReportPolicyLine), policyAddress);
  m_pPolicy->SetShowHtml(true);
  m_pPolicy->SetText(policy);
  if (DuiLib::CAccProxyObject* acc = m_pPolicy->GetAccProxyObject())
    acc->SetDisplayName(RpText(kStringReportPolicyName));
  m_pPolicy->OnSize += DuiLib::MakeDelegate(this, &CReportProblemWnd::OnPolicySize);
  m_pCalendar->OnNotify += DuiLib::MakeDelegate(this, &CReportProblemWnd::OnCalendarNotify);

  // Layout has to run before the labels are fitted, since a label without a fixed width takes its
  // measuring width from the layout.
  m_pm.UpdateLayout();
  FitWrappedLabel(m_pErrorTime);
  FitWrappedLabel(m_pTopicSize);
  FitWrappedLabel(m_pSendError);
  FitWrappedLabel(m_pPolicy);
  UpdateIncludeInfoTooltip();

  // Comes after the policy line was fitted, because filling the lists ends in UpdateLayout, which
  // reads that line's height.
  FillFeatureList();
  // The box is locked in the unchecked state set above, so a report of kind 5 carries 0 for the
  // diagnostic information.
  if (m_sourceKind == 5) m_pIncludeInfo->SetEnabled(false);
  // A crash report starts with the box checked and a description already written, which the user
  // can still change.
  if (m_sourceKind == 6) {
    m_pIncludeInfo->SetCheck(true, true);
    m_pDescription->SetText(RpText(kStringReportCrashDescription));
    m_pDescription->SetFocus();
  }
  // Brings the Send button, the count and the label in line with the presets. For kind 6, feature
  // 0 and problem 39 are both chosen, so Send is enabled at once.
  OnInputChanged();
}

// Each lookup names the control and the class it has to be; one member left null makes the result
// false.
bool CReportProblemWnd::BindControls() {
  const CNamedControlBinder bind(m_pm);
  bind(m_pTitle, u"lb_reporttitle", u"Label");
  bind(m_pChooseFeature, u"lb_choose_feature", u"Label");
  bind(m_pFeature, u"combo_featuretype", u"Combo");
  bind(m_pReportType, u"lb_reporttype", u"Label");
  bind(m_pProblem, u"combo_reporttype", u"Combo");
  bind(m_pTimePanel, u"panel_problem_type_time", u"Control");
  bind(m_pErrorTime, u"lb_errortime", u"Label");
  bind(m_pCalendar, u"calendar_start_date", u"Calendar");
  bind(m_pTime, u"startTime", u"Time");
  bind(m_pTellMore, u"lb_tell_more", u"Label");
  bind(m_pDescription, u"edit_topic", u"Edit");
  bind(m_pWordTip, u"lb_input_word_tip", u"Label");
  bind(m_pTopicSize, u"lb_topicsize", u"Label");
  bind(m_pIncludeInfo, u"chk_include_info", u"CheckBox");
  bind(m_pHaveTicket, u"chk_have_tick_id", u"CheckBox");
  bind(m_pTicket, u"edit_tick_id", u"Edit");
  bind(m_pSendError, u"lb_senderror", u"Label");
  bind(m_pCancel, u"btn_cancel", u"Button");
  bind(m_pSend, u"btn_send", u"Button");
  bind(m_pPolicy, u"tx_policy_and_terms", u"Label");
  return AllBound();
}

// True from a successful binding until WM_DESTROY. Methods that touch several controls test this
// once instead of testing each pointer.
bool CReportProblemWnd::AllBound() const {
  return m_pTitle && m_pChooseFeature && m_pFeature && m_pReportType && m_pProblem &&
         m_pTimePanel && m_pErrorTime && m_pCalendar && m_pTime && m_pTellMore && m_pDescription &&
         m_pWordTip && m_pTopicSize && m_pIncludeInfo && m_pHaveTicket && m_pTicket &&
         m_pSendError && m_pCancel && m_pSend && m_pPolicy;
}

void CReportProblemWnd::FillFeatureList() {
  m_pFeature->RemoveAll();
  m_pFeature->AddItem(RpText(kStringReportChooseFeaturePlaceholder),
                      static_cast<UINT_PTR>(static_cast<INT_PTR>(kPlaceholderTag)));
  // The count before an item is added is the index that item will get. For kind 1, which presets
  // feature 2, the placeholder is at 0 and meetings at 1, so the count is 2 when phone comes up
  // and index 2 is selected. Without a preset, index 0 stays.
  const RpPreset preset = RpPresetOf(m_sourceKind);
  int selection = 0;
  for (const RpItem& item : kRpFeatures) {
    if (item.tag == preset.feature) selection = m_pFeature->GetCount();
    m_pFeature->AddItem(RpText(item.textId), static_cast<UINT_PTR>(item.tag));
  }
  m_pFeature->SelectItem(selection, false, false);
  if (m_sourceKind == 5) m_pFeature->SetEnabled(false);
  // Has to be set before FillProblemList, which reads it to choose the selected entry.
  m_presetProblem = preset.problem;
  FillProblemList(SelectedTag(m_pFeature));
}

// Rebuilds the problem list for a feature tag and shows the time panel if the feature is known.
// The placeholder, or another unknown tag, leaves the list empty and hides the panel.
void CReportProblemWnd::FillProblemList(int feature) {
  m_pProblem->RemoveAll();
  const RpItem* begin = nullptr;
  const RpItem* end = nullptr;
  switch (feature) {
    case 0:
    case 3:
      begin = std::begin(kRpMeetingProblems);
      end = std::end(kRpMeetingProblems);
      break;
    case 1:
      begin = std::begin(kRpChatProblems);
      end = std::end(kRpChatProblems);
      break;
    case 2:
      begin = std::begin(kRpPhoneProblems);
      end = std::end(kRpPhoneProblems);
      break;
    case kRpOtherFeature:
      begin = std::begin(kRpOtherProblems);
      end = std::end(kRpOtherProblems);
      break;
    default: break;
  }
  if (!begin) {
    ShowTimePanel(false);
    return;
  }
  // For the other features index 0 is the placeholder, so Send stays disabled until a problem is
  // picked or preset.
  if (feature != kRpOtherFeature)
    m_pProblem->AddItem(RpText(kStringReportChooseProblemPlaceholder),
                        static_cast<UINT_PTR>(static_cast<INT_PTR>(kPlaceholderTag)));
  int selection = 0;
  for (const RpItem* item = begin; item != end; ++item) {
    // With preset 39 and the meeting list, the placeholder and five problems come first, so index
    // 6 is selected. A preset that is not in the list leaves index 0.
    if (item->tag == m_presetProblem) selection = m_pProblem->GetCount();
    m_pProblem->AddItem(RpText(item->textId), static_cast<UINT_PTR>(item->tag));
  }
  m_pProblem->SelectItem(selection, false, true);
  if (m_sourceKind == 5) m_pProblem->SetEnabled(false);
  ShowTimePanel(true);
}

// The window height depends on whether the panel is visible, so each change is followed by
// UpdateLayout.
void CReportProblemWnd::ShowTimePanel(bool show) {
  m_pTimePanel->SetVisible(show);
  m_pTime->SetVisible(show);
  UpdateLayout();
}

// Turns a missing combo, no selection and a missing item into the placeholder, so callers have one
// value to test. The tag passes through INT_PTR both ways, which keeps -9999 negative.
int CReportProblemWnd::SelectedTag(DuiLib::CComboUI* combo) const {
  const int index = combo ? combo->GetCurSel() : -1;
  DuiLib::CControlUI* item = index >= 0 ? combo->GetItemAt(index) : nullptr;
  return item ? static_cast<int>(static_cast<INT_PTR>(item->GetTag())) : kPlaceholderTag;
}

void CReportProblemWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (!AllBound()) return;
  const DuiLib::CDuiString& type = msg.sType;
  // The problem list follows the feature when the dropdown closes; a mere item selection only
  // re-evaluates the input.
  if (type == u"cmb_dropdown_closed" && msg.pSender == m_pFeature) {
    const int tag = SelectedTag(m_pFeature);
    if (m_pFeature->GetCurSel() >= 0 && tag != kPlaceholderTag) {
      // Once the user has chosen a feature the preset is dropped. Otherwise, returning to meetings
      // in a crash report would select the crash again.
      m_presetProblem = -1;
      FillProblemList(tag);
    } else {
      ShowTimePanel(false);
    }
    OnInputChanged();
  } else if (type == DUI_MSGTYPE_TEXTCHANGED || type == DUI_MSGTYPE_ITEMSELECT) {
    OnInputChanged();
  } else if (type == DUI_MSGTYPE_SELECTCHANGED && msg.pSender == m_pHaveTicket) {
    // Hiding the field keeps its text, but FillReport reads it only while the box is checked.
    m_pTicket->SetVisible(m_pHaveTicket->GetCheck());
  } else if (type == u"calendar_dropdown" || type == u"time_dropdown" ||
             type == u"calendar_closeup" || type == u"time_closeup") {
    OnDateTimeNotify(msg);
  }
}

void CReportProblemWnd::OnInputChanged() {
  if (!AllBound()) return;
  const int length = m_pDescription->GetText().GetLength();
  // The limit itself already counts as too long: 499 characters show 1 and no warning, 500 show 0
  // with the warning, 520 show -20.
  const bool tooLong = length >= kDescriptionLimit;
  // Resizes only when the warning appears or disappears, not on each keystroke.
  if (m_pTopicSize->IsVisible() != tooLong) {
    m_pTopicSize->SetVisible(tooLong);
    UpdateLayout();
  }
  // Past the limit the count goes negative; the limit never blocks sending.
  m_pWordTip->SetText(pt::Utf8ToUtf16(std::to_string(kDescriptionLimit - length)).c_str());
  const int feature = SelectedTag(m_pFeature);
  const int problem = SelectedTag(m_pProblem);
  const bool valid =
      feature != kPlaceholderTag &&
      (feature == kRpOtherFeature || (m_pProblem->GetCurSel() >= 0 && problem != kPlaceholderTag));
  // Either "other" tag makes the description mandatory: feature 0 with problem 41 keeps Send
  // disabled while the text is empty, and one character enables it. The label switches to its
  // required wording by the same test.
  const bool required = feature == kRpOtherFeature || problem == kRpOtherProblem;
  m_pSend->SetEnabled(valid && !(required && length == 0));
  m_pTellMore->SetText(RpText(required ? kStringReportTellMoreRequired : kStringReportTellMore));
}

void CReportProblemWnd::OnDateTimeNotify(DuiLib::TNotifyUI& msg) {
  const DuiLib::CDuiString& type = msg.sType;
  if (type == u"calendar_dropdown" || type == u"time_dropdown") {
    // Older systems draw the week row with the calendar's own font, which lacks the Chinese
    // day names; font 7 has them.
    if (!IsWindowsVersionOrLater(6, 0)) {
      // The low ten bits are the primary language, so 0x0804 and 0x0404 both give 0x04, Chinese,
      // whatever the region.
      const bool chinese = (GetUserDefaultUILanguage() & 0x3FF) == 0x04;
      m_pCalendar->SetAttribute(u"week_font", chinese ? u"7" : u"0");
    }
    if (type == u"calendar_dropdown") {
      Vrel::CStringW spoken = RpText(kStringReportDateName);
      spoken += u", ";
      spoken += Vrel::CStringW(m_pCalendar->GetDateText());
      spoken += u" ";
      spoken += RpText(kStringReportSelectedSuffix);
      // The text is captured by value, since the local string is gone when the posted task runs.
      CMethodInvokeManager::GetInstance()->PostInvoke(
          new CAliveTask(m_pAlive, [spoken] { NotifyAccText(spoken); }));
    }
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The window stays topmost while a dropdown is open; the closeup branch below takes that back.
    return;
  }
  ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // A closed date picker resets the time to the current hour and minute whatever day was picked,
  // so an earlier choice of time is lost. For today this also keeps the time within the new "now"
  // limit; other days have none.
  if (msg.pSender == m_pCalendar) {
    m_pTime->SetUpperLimit(RpIsToday(m_pCalendar->GetDate()) ? u"now" : u"");
    DuiLib::CSystemTime now;
    now.SetToday();
    m_pTime->SetTime(now.wHour, now.wMinute);
  }
}

// The parameter is the notification itself. All controls have to be bound, because the answer also
// reads the time picker and the time label.
bool CReportProblemWnd::OnCalendarNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (msg && msg->sType == u"query_acc_name" && AllBound()) AnswerAccessibleName(*msg);
  return true;
}

// Writes the spoken name into the caller's buffer: wParam is its size in characters, the ending
// zero included, and lParam its address.
void CReportProblemWnd::AnswerAccessibleName(DuiLib::TNotifyUI& msg) {
  const int capacity = static_cast<int>(msg.wParam);
  auto* buffer = reinterpret_cast<WCHAR*>(msg.lParam);
  if (!buffer || capacity <= 0) return;
  SYSTEMTIME when = m_pCalendar->GetDate();
  // The calendar supplies the day and the time picker the hour and minute, so one structure serves
  // both format calls.
  when.wHour = static_cast<WORD>(m_pTime->GetHour());
  when.wMinute = static_cast<WORD>(m_pTime->GetMinute());
  const LCID language = GetUserDefaultUILanguage();
  // Zeroed so that a format call that fails without writing leaves its part of the name empty.
  WCHAR date[128] = {};
  WCHAR time[64] = {};
  ::GetDateFormatW(language, DATE_LONGDATE, &when, nullptr, date, 128);
  ::GetTimeFormatW(language, TIME_NOSECONDS, &when, nullptr, time, 64);
  std::u16string name(m_pErrorTime->GetText().View());
  name += date;
  name += u",";
  name += time;
  name += u" ";
  name += Skarn::LoadResStringEx(kStringReportDatePickerName);
  // One place is kept for the ending zero: with a capacity of 10, a name of 25 characters is cut
  // to 9 and the zero goes to index 9.
  const size_t count = std::min(name.size(), static_cast<size_t>(capacity - 1));
  std::copy(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(count), buffer);
  buffer[count] = 0;
}

void CReportProblemWnd::FitWrappedLabel(DuiLib::CLabelUI* label) {
  if (!label) return;
  // Wrapping has to be on before the height is measured, or the text would be measured as a single
  // line.
  label->SetAttribute(u"align", u"left,wordbreak");
  label->SetAttribute(u"endellipsis", u"true");
  const int width = label->GetFixedWidth(true) > 0 ? label->GetFixedWidth(true) : label->GetWidth();
  // A label that has no width yet can't be measured and keeps its height.
  if (width <= 0) return;
  const int height = GetControlFitHeight(label, width);
  if (height > 0 && height <= kRpWrapHeight) label->SetFixedHeight(height);
}

void CReportProblemWnd::UpdateIncludeInfoTooltip() {
  // The tooltip repeats the text only when the box is wider than its maximum; otherwise an empty
  // one replaces it.
  const bool cut = m_pIncludeInfo->GetFixedWidth() > m_pIncludeInfo->GetMaxWidth();
  m_pIncludeInfo->SetToolTip(cut ? m_pIncludeInfo->GetText().GetData() : u"");
}

bool CReportProblemWnd::OnPolicySize(void*) {
  if (!m_pPolicy) return true;
  const int height = m_pPolicy->GetHeight();
  // Resizing the window can raise OnSize again; comparing with the last height ends that chain
  // once the height is stable.
  if (height != m_lastPolicyHeight) {
    m_lastPolicyHeight = height;
    UpdateLayout();
  }
  return true;
}

// Recomputes the window height in logical units from the visible parts and converts it to pixels
// at the end. The width and position stay as they are.
void CReportProblemWnd::UpdateLayout() {
  if (!AllBound() || !m_hWnd || !::IsWindow(m_hWnd)) return;
  const int policyHeight = m_pm.ToLogic(m_pPolicy->GetHeight());
  // A policy line that fits its one line keeps the window as the layout made it.
  if (policyHeight <= kRpPolicyLineHeight) return;
  // Example: with the time panel hidden, its height and padding being 70 together, and a policy of
  // 36, the result is 611 - 70 + 18 = 559.
  int height = kRpFullHeight;
  if (!m_pTimePanel->IsVisible()) {
    const RECT pad = m_pTimePanel->GetPadding();
    height -= m_pTimePanel->GetFixedHeight() + pad.top + pad.bottom;
  }
  height += policyHeight - kRpPolicyLineHeight;
  if (m_pTopicSize->IsVisible()) {
    const RECT pad = m_pTopicSize->GetPadding();
    height += m_pTopicSize->GetFixedHeight() + pad.top + pad.bottom;
  }
  RECT rc = {};
  if (!::GetWindowRect(m_hWnd, &rc)) return;
  const int pixels = m_pm.ToPixel(height);
  if (rc.bottom - rc.top == pixels) return;
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, rc.right - rc.left, pixels,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE);
}

// The record is left untouched when the result is false, since the checks come before the first
// write.
bool CReportProblemWnd::FillReport(ProblemReportInfo& report) const {
  if (!AllBound()) return false;
  const int feature = SelectedTag(m_pFeature);
  if (m_pFeature->GetCurSel() < 0 || feature == kPlaceholderTag) return false;
  int problem = kRpOtherProblem;
  if (feature != kRpOtherFeature) {
    problem = SelectedTag(m_pProblem);
    if (m_pProblem->GetCurSel() < 0 || problem == kPlaceholderTag) return false;
  }
  // Starts from an empty record, so one that is reused keeps no ticket number from before.
  report = ProblemReportInfo();
  report.featureId = feature;
  report.problemId = problem;
  const SYSTEMTIME date = m_pCalendar->GetDate();
  Vrel::Time::LocalFields fields;
  fields.year = date.wYear;
  fields.month = date.wMonth;
  fields.day = date.wDay;
  fields.hour = m_pTime->GetHour();
  fields.minute = m_pTime->GetMinute();
  const int64_t when = Vrel::Time::FromLocalFields(fields);
  // A time that could not be converted is sent as 0 rather than as the internal unset value.
  report.problemTime = when == Vrel::Time::kUnset ? 0 : when;
  report.description = Vrel::CStringW(m_pDescription->GetText());
  if (m_pHaveTicket->GetCheck()) report.ticketNumber = Vrel::CStringW(m_pTicket->GetText());
  report.sourceText = m_sourceText;
  report.includeInformation = m_pIncludeInfo->GetCheck() ? 1 : 0;
  return true;
}

// Without the app module or with an incomplete form nothing is sent and the window stays open.
void CReportProblemWnd::Send() {
  CYLPTUI* ui = GetYLPTUI();
  IYLPTAppAPI* app = ui ? ui->GetAppAPI() : nullptr;
  ProblemReportInfo report;
  if (!app || !FillReport(report)) return;
  Vrel::CStringW answer;
  app->SubmitProblemReport(report, answer);
  ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
  // The close was only posted, so the window still exists here. Kinds 0 and 6 confirm with a tip,
  // and only if the main window is visible; the others send their page's name, for kind 3
  // "SettingPanelAudio" with length 17, without an ending zero.
  if (m_sourceKind == 0 || m_sourceKind == 6) {
    CYLWndContainer* windows = CYLWndContainer::GetInstance();
    HWND main = windows->GetMainFrameHwnd();
    if (main && ::IsWindowVisible(main))
      windows->ShowTipOnMainFrame(Vrel::CString(Skarn::LoadResStringEx(kStringReportSent)), 0,
                                  kRpTipMs, Vrel::CString(), 0, nullptr, Vrel::CString(), false, 0,
                                  false);
    return;
  }
  const std::string name = RpSourceName(m_sourceKind);
  app->SendConfMessage(kRpConfirmCode, name.c_str(), static_cast<int>(name.size()));
}

void CReportProblemWnd::OnDefaultCancel() { ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0); }

// Runs on WM_CLOSE, so a crash report leads to QuitIfIdle whether it was sent or cancelled.
void CReportProblemWnd::OnClose() {
  if (m_sourceKind != 6) return;
  CYLPTUI* ui = GetYLPTUI();
  if (ui && ui->GetAppAPI()) ui->QuitIfIdle();
}

void CReportProblemWnd::OpenPolicyLink(int linkIndex) {
  // The object can outlive its window, and WM_DESTROY clears the label, so the posted task may
  // find none.
  if (!m_pPolicy || linkIndex < 0) return;
  // Only the address the line was made with is opened: a line without an address has a
  // link whose content is its own words, which are no address.
  const DuiLib::CDuiString address = m_pPolicy->GetLinkContent(linkIndex);
  if (m_policyAddress.IsEmpty() || address.View() != m_policyAddress.View()) return;
  if (CYLPTUI* ui = GetYLPTUI())
    ui->ShellOpenAsync(1, m_hWnd, u"open", address.GetData(), nullptr, nullptr, SW_SHOWNORMAL);
}

LRESULT CReportProblemWnd::HitTest(LPARAM lParam) {
  // The casts to short keep the sign: on a monitor left of the primary one, 0xFF9C means -100, not
  // 65436.
  POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  ::ScreenToClient(m_hWnd, &pt);
  DuiLib::CControlUI* hit = m_pm.FindControl(pt);
  DuiLib::CControlUI* const clickable[] = {
      m_pCalendar, m_pTime,        m_pFeature, m_pProblem, m_pIncludeInfo, m_pHaveTicket,
      m_pTicket,   m_pDescription, m_pCancel,  m_pSend,    m_pPolicy};
  // The control under the pointer may be a child of a listed one, so its parents are tried too.
  // Whatever is not inside a visible listed control drags the window.
  for (DuiLib::CControlUI* c = hit; c; c = c->GetParent()) {
    for (DuiLib::CControlUI* control : clickable)
      if (control && control == c && control->IsVisible()) return HTCLIENT;
  }
  return HTCAPTION;
}
