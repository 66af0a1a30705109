// Meeting results the user must see: the result's web page, the update window when the
// result asks for a newer client, otherwise the message or join-failure dialog, or a quit or
// restart of the client.

#include <cwctype>
#include <optional>

#include "host/IYLPTAppAPI.h"
#include "host/MeetingResultRecord.h"
#include "module/JoinMeetingFailedDlgParam.h"
#include "module/MethodInvokeManager.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/MessageDlgEx.h"
#include "skarn/Outlook.h"
#include "vadorar/Policy.h"
#include "vadorar/Version.h"
#include "win32/Utf.h"
#include "notifications/toasts/ToasterMgr.h"

namespace {

using module_res::Formatted;
using module_res::Text;

constexpr int kPolicySkipUpdateForResults = 268;
constexpr int kUpdateSubCode = 104203;
constexpr int kNoLeadingCode = 65;
constexpr int kResultDialogAutoCloseSeconds = 6;
constexpr UINT kStringResultTitle = 2013;

// The ';'-separated part `index` of a result text as a number: its leading integer, 0 when
// the part is missing or starts with no number.
int ResultPart(const Vrel::CStringW& text, int index, int missing = 0) {
  std::u16string_view view = text.View();
  for (int i = 0; i < index; ++i) {
    const size_t semicolon = view.find(u';');
    if (semicolon == std::u16string_view::npos) return missing;
    view.remove_prefix(semicolon + 1);
  }
  size_t at = 0;
  while (at < view.size() && (view[at] == u' ' || view[at] == u'\t')) ++at;
  bool negative = false;
  if (at < view.size() && (view[at] == u'-' || view[at] == u'+')) negative = view[at++] == u'-';
  if (at >= view.size() || view[at] < u'0' || view[at] > u'9') return missing;
  long long value = 0;
  for (; at < view.size() && view[at] >= u'0' && view[at] <= u'9'; ++at) {
    value = value * 10 + (view[at] - u'0');
    if (value > 0x7fffffffLL) return missing;  // a code past 32 bits names no result
  }
  return static_cast<int>(negative ? -value : value);
}

int ResultCode(const tagMeetingResultRecord& record) { return ResultPart(record.resultText, 0); }

bool StartsWithNoCaseWide(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::towlower(text[i]) != std::towlower(prefix[i])) return false;
  return true;
}

void ShowResultMessage(UINT textId, bool autoClose) {
  CYLWndContainer::GetInstance()->ShowMessageDlgEx(nullptr, kStringResultTitle, textId, 0,
                                                   module_res::kStringOk, 0, 11, 11, 0, TRUE,
                                                   autoClose ? kResultDialogAutoCloseSeconds : 0);
}

// The message of code 30, without commands.
void ShowCode30Message() {
  CYLWndContainer::GetInstance()->ShowMessageDlgEx(nullptr, module_res::kStringCaption, 0, 0,
                                                   module_res::kStringOk, 0, -1, -1, 0, FALSE, 0);
}

}  // namespace

std::optional<tagUpdateWndRequest> CYLPTUI::ChooseUpdateWindowForResult(
    const tagMeetingResultRecord& record) const {
  const int code = ResultCode(record);
  std::optional<tagUpdateWndRequest> request = ChooseUpdateWindow(UpdateCause::kMeetingResult, 0);
  if (!request) return std::nullopt;
  request->forced = m_mandatoryUpdate;
  request->kind = 1;
  UINT textId = 0;
  switch (code) {
    case 1:
    case 44: textId = 12115; break;
    case 13:
      // A backend that names no version gets the prompt's words without a number, never
      // "version 0".
      if (record.value != 0) request->message = Formatted(2000, record.value);
      else textId = 12115;
      break;
    case 14:
    case 46:
      if (record.value != 0) request->message = Formatted(12110, record.value);
      else textId = 2038;
      break;
    case 15:
    case 16: textId = 2041; break;
    case 17:
    case 37: textId = 12075; break;
    case 18: textId = 2040; break;
    case 19: textId = 12073; break;
    case 22: textId = 2042; break;
    case 23: textId = 2043; break;
    case 24: textId = 12414; break;
    case 25: textId = 12415; break;
    case 26: textId = 12417; break;
    case 27: textId = 12418; break;
    case 28: textId = 12419; break;
    case 31: textId = 12421; break;
    case 33: textId = 12423; break;
    case 36:
      if (ResultPart(record.resultText, 1) == kUpdateSubCode) {
        textId = 12080;
        request->data = 1;
        request->text = Text(12081);
      } else {
        request->message = Formatted(2039, ResultPart(record.resultText, 1));
      }
      break;
    case 38: textId = 12235; break;
    case 39: textId = 12076; break;
    case 40: textId = 12078; break;
    case 41: textId = 12079; break;
    case 42: textId = 2044; break;
    case 43: textId = 12098; break;
    case 45: textId = 12102; break;
    case 56:
    case 57:
    case 58:
    case 59:
    case 60:
    case 62:
    case 63:
      FormatMeetingErrorText(request->message, code);
      if (request->message.IsEmpty()) return std::nullopt;
      request->forced = 1;
      break;
    default: return std::nullopt;
  }
  if (textId) request->message = Text(textId);
  return request;
}

void CYLPTUI::HandleMeetingResult(const tagMeetingResultRecord& record) {
  if (record.valid == 0) return;
  OpenResultLink(record.resultText, record.link);
  if (m_pAppAPI) {
    const WCHAR* version = m_pAppAPI->GetClientVersion();
    bool skip = false;
    QueryBooleanPolicyValueFromMemory(kPolicySkipUpdateForResults, skip);
    if (version && *version && Vrel::IsNewerVersion(version, u"") && !skip &&
        ShowUpdateForResult(record) == 1)
      return;
  }
  ShowResultDialog(record);
}

void CYLPTUI::OpenResultLink(const Vrel::CStringW& resultText, const Vrel::CStringW& link) {
  const int code = ResultPart(resultText, 0, kNoLeadingCode);
  if (code != 1 && code != 2 && code != 3 && code != 37 && code != 38) return;
  // Only a web address is opened: the link comes from outside.
  const std::u16string_view view = link.View();
  if (!StartsWithNoCaseWide(view, u"https://") && !StartsWithNoCaseWide(view, u"http://")) return;
  Vrel::CStringW address = link;
  address += view.find(u'?') == std::u16string_view::npos ? u"?plugin=" : u"&plugin=";
  address += Skarn::GetOutlookInstallationPath().IsEmpty() ? u"0" : u"1";
  if (m_pAppAPI) m_pAppAPI->OpenWebPage(5, address.GetString());
}

int CYLPTUI::ShowUpdateForResult(const tagMeetingResultRecord& record) {
  const int code = ResultCode(record);
  if (code > 63) return 1;
  if (code < 1 || code == 3 || code == 6 || code == 9 || code == 10 || code == 49) return 0;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  switch (code) {
    case 30: ShowCode30Message(); return 1;
    case 51: container->ShowJoinFailed51(0); return 1;
    case 33:
      if (m_pAppAPI) m_pAppAPI->DismissJoinResult();
      break;
    default: break;
  }
  // A code without a prompt of its own is settled here, whether or not the update window
  // took the prompt (a visible one is never replaced, a silenced one stays silent).
  ShowUpdateWindow(ChooseUpdateWindowForResult(record));
  return 1;
}

void CYLPTUI::ShowResultDialog(const tagMeetingResultRecord& record) {
  const int code = ResultCode(record);
  if (code < 1 || code > 63) return;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  switch (code) {
    case 1:
    case 2:
    case 44:
      // The meeting's toast goes with the toaster's meeting toasts.
      CToasterMgr::GetInstance()->RemoveConfWindowToasts(
          static_cast<DWORD>(static_cast<ULONGLONG>(record.meetingNumber) & 0xFFFFFFFFu),
          static_cast<DWORD>(static_cast<ULONGLONG>(record.meetingNumber) >> 32));
      if (m_pAppAPI) QuitIfIdle();
      break;
    case 3: RequestQuit(); break;
    case 6:
    case 49:
      if (m_pAppAPI) m_pAppAPI->RequestRestart(0, u"");
      RequestQuit();
      break;
    case 13: container->ShowJoinFailed13(0, 0, record.textC); break;
    case 14:
    case 46: container->ShowJoinFailed14(0, record.value, 0); break;
    case 15: container->ShowJoinFailed15(0); break;
    case 16: container->ShowJoinFailed16(0); break;
    case 17:
      container->ShowJoinFailed17(0, ResultPart(record.resultText, 1),
                                  ResultPart(record.resultText, 2));
      break;
    case 18: container->ShowJoinFailed18(0); break;
    case 19: container->ShowJoinFailed19(0); break;
    case 22: container->ShowJoinFailed22(0, 0); break;
    case 23: container->ShowJoinFailed23(0); break;
    case 24: container->ShowJoinFailed24(0); break;
    case 25:
    case 26:
    case 27:
    case 28:
    case 31: container->ShowJoinFailed25(0, code); break;
    case 30: ShowCode30Message(); break;
    case 33: container->ShowJoinFailed33(0); break;
    case 34: container->ShowJoinFailed34(0); break;
    case 35: container->ShowJoinFailed35(0); break;
    case 36: {
      const int subCode = ResultPart(record.resultText, 1);
      if (subCode == kUpdateSubCode) {
        container->ShowJoinFailed36(0, record.textB);
      } else {
        JoinFailureDetails details;
        details.title = record.details.title;
        details.reason = record.details.reason;
        details.link = record.details.link;
        container->ShowJoinFailedWithCode(0, subCode, record.textB, details);
      }
      break;
    }
    case 37:
      PostMethodInvoke(container, &CYLWndContainer::ShowFeedbackNotice, HWND(nullptr));
      break;
    case 38: ShowResultMessage(12235, true); break;
    case 39: ShowResultMessage(12076, true); break;
    // The feedback windows ask about the meeting already.
    case 40:
      if (!container->IsFeedbackOrSurveyVisible()) ShowResultMessage(12078, true);
      break;
    case 42: ShowResultMessage(2044, false); break;
    case 43: ShowResultMessage(12098, false); break;
    case 45: ShowResultMessage(12102, false); break;
    case 51: container->ShowJoinFailed51(0); break;
    case 56:
    case 57:
    case 58:
    case 59:
    case 60:
    case 62:
    case 63: {
      Vrel::CStringW text;
      FormatMeetingErrorText(text, code);
      if (!text.IsEmpty())
        container->ShowMessageDlgExText(nullptr, kStringResultTitle, text, Vrel::CStringW(),
                                        module_res::kStringOk, 0, -1, -1, 0, Vrel::CStringW(), TRUE,
                                        Skarn::MSG_ICON_INFO, TRUE, 0);
      break;
    }
    default: break;
  }
}
