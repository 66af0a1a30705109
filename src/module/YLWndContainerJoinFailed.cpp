// The window container's join-failure dialog and its ready-made failure messages.

#include "host/IYLPTAppAPI.h"
#include "meetings/dialogs/JoinMeetingFailedDlg.h"
#include "module/EditionHook.h"
#include "module/JoinMeetingFailedDlgParam.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "win32/Win32.h"

using module_res::Formatted;
using module_res::Text;

namespace {

constexpr DWORD kJoinFailedDialogStyle = 0x86C80000;
constexpr int kReportLineFeature = 1;
constexpr DLG_CMD_CODE kCommandReportProblem = 12;
constexpr DLG_CMD_CODE kCommandQuitIfIdle = 10;
constexpr DLG_CMD_CODE kCommandOpenLinkAndQuit = 38;
constexpr DLG_CMD_CODE kCommandLeaveAndJoin = 39;
constexpr DLG_CMD_CODE kCommandDismissJoin = 45;
constexpr DLG_CMD_CODE kCommandOpenLink = 59;

// The failure codes whose details say nothing the user can act on.
bool IsGenericFailureCode(int code) {
  return code == 5003 || code == 5004 || code == 1006007000 || code == 100006000;
}

// Caption 2033, one OK button without command, and the report line.
JoinMeetingFailedDlgParam Message(UINT titleId, UINT messageId) {
  JoinMeetingFailedDlgParam p;
  p.caption = Text(module_res::kStringCaption);
  if (titleId) p.title = Text(titleId);
  if (messageId) p.message = Text(messageId);
  p.firstButtonText = Text(module_res::kStringOk);
  const Vrel::CStringW report = Text(module_res::kStringReportProblem);
  p.reportLinkText = report;
  p.reportLinkMarkup = Vrel::CStringW(u"{f 2}{u}") + report + u"{/u}{/f}";
  p.reportLinkShown = TRUE;
  p.reportLinkCommand = kCommandReportProblem;
  p.reportLinkFlag = TRUE;
  return p;
}

// "<text 2053 with the code>", as the messages append it.
Vrel::CStringW ErrorCodeText(int code) { return Formatted(module_res::kStringErrorCode, code); }

}  // namespace

void CYLWndContainer::DestroyJoinMeetingFailedDlg() {
  // A dialog that goes reports nothing more, whatever closes its window on the way.
  if (m_pJoinFailedDlg) m_pJoinFailedDlg->SetCodes(-1, -1, -1, 0);
  DestroyDialog(m_pJoinFailedDlg);
}

void CYLWndContainer::ShowJoinMeetingFailedDlg(const JoinMeetingFailedDlgParam& param) {
  DestroyJoinMeetingFailedDlg();
  HWND owner = param.owner && IsWindow(param.owner) ? param.owner : nullptr;
  auto* dialog = new CJoinMeetingFailedDlg(this);
  m_pJoinFailedDlg = dialog;
  HWND hwnd =
      dialog->Create(owner, param.caption, kJoinFailedDialogStyle, WS_EX_WINDOWEDGE, 0, 0, 0, 0);
  if (!hwnd || !IsWindow(hwnd)) {
    DestroyDialog(m_pJoinFailedDlg);
    return;
  }
  if (!param.caption.IsEmpty()) SetWindowTextW(hwnd, param.caption);
  dialog->SetTitle(param.title);
  dialog->SetDescription(param.message);
  dialog->SetDescriptionHtml(param.htmlMessage != FALSE, param.linkAddress);
  dialog->SetCodes(param.firstButtonCommand, param.secondButtonCommand, param.closeCommand,
                   param.dataValue);
  dialog->SetDataText(param.dataText);
  dialog->SetButtons(param.firstButtonText, param.secondButtonText);
  CYLPTUI* ui = GetYLPTUI();
  IYLPTAppAPI* app = ui ? ui->GetAppAPI() : nullptr;
  if (app && app->IsFeatureEnabled(kReportLineFeature)) {
    dialog->SetLink(param.reportLinkMarkup, param.reportLinkText, param.reportLinkShown != FALSE,
                    param.reportLinkCommand, param.reportLinkFlag != FALSE);
  }
  dialog->Relayout();
  PlaceAndShow(hwnd, GetMainFrameHwnd(), param.topmost != FALSE);
}

void CYLWndContainer::ShowJoinFailed13(int, int, const Vrel::CStringW& text) {
  if (text.IsEmpty()) {
    ShowJoinMeetingFailedDlg(
        Message(module_res::kStringJoinFailed13Title, module_res::kStringJoinFailed13Message));
    return;
  }
  JoinMeetingFailedDlgParam p =
      Message(module_res::kStringJoinFailed13TextTitle, module_res::kStringJoinFailed13TextMessage);
  p.firstButtonText = Text(module_res::kStringJoinFailed13TextButton);
  p.secondButtonText = Text(module_res::kStringCancelJoin);
  p.firstButtonCommand = kCommandOpenLink;
  p.dataText = text;
  ShowJoinMeetingFailedDlg(p);
}

void CYLWndContainer::ShowJoinFailed14(int, int detail, int) {
  JoinMeetingFailedDlgParam p =
      Message(module_res::kStringJoinFailedTitle, module_res::kStringJoinFailed14Message);
  if (detail != 0) p.message += Vrel::CStringW(u" (") + ErrorCodeText(detail) + u") ";
  ShowJoinMeetingFailedDlg(p);
}

void CYLWndContainer::ShowJoinFailed15(int) {
  ShowJoinMeetingFailedDlg(
      Message(module_res::kStringJoinFailed15Title, module_res::kStringJoinFailed15Message));
}

void CYLWndContainer::ShowJoinFailed16(int) {
  ShowJoinMeetingFailedDlg(
      Message(module_res::kStringJoinFailedTitle, module_res::kStringJoinFailed16Message));
}

void CYLWndContainer::ShowJoinFailed17(int, int, int) {
  ShowJoinMeetingFailedDlg(Message(module_res::kStringJoinFailed17Title, 0));
}

void CYLWndContainer::ShowJoinFailed18(int) {
  ShowJoinMeetingFailedDlg(
      Message(module_res::kStringJoinFailed18Title, module_res::kStringJoinFailed18Message));
}

void CYLWndContainer::ShowJoinFailed19(int) {
  ShowJoinMeetingFailedDlg(
      Message(module_res::kStringJoinFailed19Title, module_res::kStringJoinFailed18Message));
}

void CYLWndContainer::ShowJoinFailed22(int, int) {
  ShowJoinMeetingFailedDlg(
      Message(module_res::kStringJoinFailed22Title, module_res::kStringJoinFailed22Message));
}

void CYLWndContainer::ShowJoinFailed23(int) {
  ShowJoinMeetingFailedDlg(
      Message(module_res::kStringJoinFailedTitle, module_res::kStringJoinFailed23Message));
}

void CYLWndContainer::ShowJoinFailed24(int) {
  ShowJoinMeetingFailedDlg(
      Message(module_res::kStringJoinFailed13TextTitle, module_res::kStringJoinFailed24Message));
}

void CYLWndContainer::ShowJoinFailed25(int, int code) {
  UINT title = module_res::kStringJoinFailed25Title;
  UINT message = module_res::kStringJoinFailed25Message;
  switch (code) {
    case 26:
      title = module_res::kStringJoinFailed26Title;
      message = module_res::kStringJoinFailed26Message;
      break;
    case 27:
      title = module_res::kStringJoinFailed27Title;
      message = module_res::kStringJoinFailed27Message;
      break;
    case 28:
      title = module_res::kStringJoinFailedTitle;
      message = module_res::kStringJoinFailed28Message;
      break;
    case 31:
      title = module_res::kStringJoinFailedTitle;
      message = module_res::kStringJoinFailed31Message;
      break;
    default: break;
  }
  ShowJoinMeetingFailedDlg(Message(title, message));
}

void CYLWndContainer::ShowJoinFailed33(int) {
  JoinMeetingFailedDlgParam p =
      Message(module_res::kStringJoinFailed33Title, module_res::kStringJoinFailed33Message);
  p.firstButtonText = Text(module_res::kStringJoinFailed33Button);
  p.firstButtonCommand = kCommandLeaveAndJoin;
  p.secondButtonText = Text(module_res::kStringCancelJoin);
  p.secondButtonCommand = kCommandDismissJoin;
  ShowJoinMeetingFailedDlg(p);
}

void CYLWndContainer::ShowJoinFailed34(int) {
  JoinMeetingFailedDlgParam p =
      Message(module_res::kStringJoinFailedTitle, module_res::kStringJoinFailed34Message);
  p.owner = GetActiveMainHwnd();
  ShowJoinMeetingFailedDlg(p);
}

void CYLWndContainer::ShowJoinFailed35(int) {
  JoinMeetingFailedDlgParam p =
      Message(module_res::kStringJoinFailedTitle, module_res::kStringJoinFailed35Message);
  p.owner = GetActiveMainHwnd();
  ShowJoinMeetingFailedDlg(p);
}

void CYLWndContainer::ShowJoinFailed36(int, const Vrel::CStringW& dataText) {
  JoinMeetingFailedDlgParam p = Message(module_res::kStringJoinFailed36Title, 0);
  p.message = Vrel::CStringW(u"{f 2}") + Text(module_res::kStringJoinFailed36Message) + u" {a}" +
              Text(module_res::kStringLearnMore) + u"{/a}{/f}";
  p.htmlMessage = TRUE;
  p.linkAddress = Text(module_res::kStringJoinFailed36Link);
  if (dataText.IsEmpty()) {
    p.firstButtonCommand = kCommandQuitIfIdle;
  } else {
    p.firstButtonText = Text(module_res::kStringJoinFailed36Button);
    p.firstButtonCommand = kCommandOpenLinkAndQuit;
    p.secondButtonText = Text(module_res::kStringCancelJoin);
  }
  p.dataText = dataText;
  ShowJoinMeetingFailedDlg(p);
}

void CYLWndContainer::ShowJoinFailedWithCode(int first, int detailCode,
                                             const Vrel::CStringW& dataText,
                                             const JoinFailureDetails& details) {
  JoinMeetingFailedDlgParam p = Message(0, 0);
  if (IsGenericFailureCode(detailCode)) {
    p.title = Text(module_res::kStringJoinFailedCodeTitle);
    p.message =
        Text(module_res::kStringJoinFailedCodeMessage) + u" ( " + ErrorCodeText(detailCode) + u" )";
  } else {
    // The title label shows plain text, so the outside title needs no escaping; the reason
    // becomes part of markup when there is a link, and is escaped there.
    if (!details.title.IsEmpty()) p.title = details.title;
    else if (!details.reason.IsEmpty()) p.title = Text(module_res::kStringJoinFailedTitle);
    else p.title = Text(module_res::kStringJoinFailedUnknownTitle);
    const Vrel::CStringW code = ErrorCodeText(detailCode);
    const bool link = !details.link.IsEmpty();
    const Vrel::CStringW reason = link ? module_res::MarkupEscaped(details.reason) : details.reason;
    p.message = details.reason.IsEmpty() ? code + u" " : reason + u" (" + code + u") ";
    if (link) {
      p.message = Vrel::CStringW(u"{f 2}") + p.message + u"{a}" +
                  Text(module_res::kStringLearnMore) + u"{/a}{/f}";
      p.htmlMessage = TRUE;
      p.linkAddress = details.link;
    }
  }
  p.firstButtonCommand = kCommandQuitIfIdle;
  p.dataText = dataText;
  InvokeEditionHook(11, 123, 3, first, detailCode, &p);
  ShowJoinMeetingFailedDlg(p);
}

void CYLWndContainer::ShowJoinFailedNotice(HWND owner, int flag, const Vrel::CStringW&) {
  JoinMeetingFailedDlgParam p =
      Message(module_res::kStringAccountTitle, flag ? module_res::kStringJoinFailedNoticeMessageAlt
                                                    : module_res::kStringJoinFailedNoticeMessage);
  p.owner = owner;
  p.firstButtonCommand = kCommandQuitIfIdle;
  ShowJoinMeetingFailedDlg(p);
}

void CYLWndContainer::ShowJoinFailed51(int) {
  ShowJoinMeetingFailedDlg(
      Message(module_res::kStringJoinFailed51Title, module_res::kStringJoinFailed51Message));
}
