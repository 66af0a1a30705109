// The window container's message dialogs: the library's message dialog, the simple message
// dialog with the record it may carry, the status dialog, and the three faces their reports
// come through.

#include "account/dialogs/SimpleDlgParams.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "account/dialogs/SimpleModifyDialog.h"
#include "meetings/dialogs/JoinMeetingFailedDlg.h"
#include "module/MethodInvokeManager.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/MessageDlgEx.h"
#include "skarn/Skarn.h"
#include "win32/Win32.h"

using module_res::Text;

namespace {

// Each kind of dialog has its own field, and showing one first destroys the dialog the field
// holds; if the new window cannot be created, the field ends up null. Reports from the dialogs
// meet in ForwardDialogCommand, which counts how many are running. DestroyDialog reads that count
// to choose between deleting an object at once and parking it for a posted DeleteRetiredDialogs. A
// record given to the simple message dialog belongs to the container until a command takes it or
// the dialog is destroyed.
constexpr DWORD kCaptionDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// The simple message dialog's windows, the status dialog's included.
constexpr DWORD kSimpleDialogStyle =
    WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU;
constexpr UINT kTopmostFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW;

HWND WindowOrNone(HWND hwnd) { return hwnd && IsWindow(hwnd) ? hwnd : nullptr; }

}  // namespace

// ---- the three faces --------------------------------------------------------------------

void CYLWndContainer::ForwardDialogCommand(DLG_CMD_CODE code, INT_PTR data,
                                           const Vrel::CStringW& text, int flag) {
  // The handler may show the next dialog of the same kind: the reporting one is then kept
  // until its own handler has returned (see DestroyDialog).
  ++m_reportDepth;
  // The hook stands in for the module's UI and does not run beside it. With neither of them
  // present the report ends here.
  if (m_commandHookForTests) {
    m_commandHookForTests(code, data, text, flag);
  } else if (CYLPTUI* ui = GetYLPTUI()) {
    ui->OnDialogCommand(code, data, text, flag);
  }
  // A count and not a flag, because reports can nest: a second one inside the first takes it to 2
  // and back to 1, and DestroyDialog still parks objects while the outer report runs.
  --m_reportDepth;
}

void CYLWndContainer::OnMessageCmd(DLG_CMD_CODE code, INT_PTR data, LPCWSTR text, int flag) {
  ForwardDialogCommand(code, data, Vrel::CStringW(text), flag);
}

void CYLWndContainer::OnDlgCommand(DLG_CMD_CODE code, INT_PTR data, const Vrel::CStringW& text,
                                   int checked) {
  // Only a report whose data is the record's own address takes it. A report with data 0 or a plain
  // caller value leaves the record here, to be freed by the next DestroySimpleMessageDialog. After
  // the release the container no longer frees it, and the address in data is the handler's only
  // way to it.
  if (data != 0 && m_simpleRecord && data == reinterpret_cast<INT_PTR>(m_simpleRecord.get())) {
    // The command takes the record. The dialog forgets its address, so a report it makes
    // afterwards (the close after OK) hands nothing over a second time.
    (void)m_simpleRecord.release();
    if (m_pSimpleMsgDlg) m_pSimpleMsgDlg->SetCallerData(0, text);
  }
  ForwardDialogCommand(code, data, text, checked);
}

void CYLWndContainer::OnJoinFailedDlgCmd(DLG_CMD_CODE code, INT_PTR data,
                                         const Vrel::CStringW& text) {
  ForwardDialogCommand(code, data, text, 0);
}

// ---- destroying ---------------------------------------------------------------------------

template <class Dialog>
void CYLWndContainer::DestroyDialog(Dialog*& dialog) {
  Dialog* old = dialog;
  // The field is cleared before the window goes, so code that runs during DestroyWindow and looks
  // at the field finds null, and a nested call for the same field returns at once.
  dialog = nullptr;
  if (!old) return;
  if (HWND hwnd = old->GetHWND(); hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);
  // With no report running, none of the dialog's own code is waiting further up the stack for a
  // handler to return, so the object can go now. Otherwise deleting it here would pull it from
  // under the method that made the report.
  if (m_reportDepth == 0) {
    delete old;
    return;
  }
  m_retiredDialogs.emplace_back(old);
  // One posted task clears the whole list, so a second dialog parked before it runs posts nothing
  // more. If the post fails the flag stays false, and the next parked dialog tries again.
  if (!m_retiredDeletePosted)
    m_retiredDeletePosted = PostMethodInvoke(this, &CYLWndContainer::DeleteRetiredDialogs) != FALSE;
}

void CYLWndContainer::DeleteRetiredDialogs() {
  m_retiredDeletePosted = false;
  m_retiredDialogs.clear();
}

void CYLWndContainer::DestroySimpleMessageDialog() {
  // A dialog that goes reports nothing more, whatever closes its window on the way.
  if (m_pSimpleMsgDlg) m_pSimpleMsgDlg->SetCommandCodes(-1, -1, -1);
  DestroyDialog(m_pSimpleMsgDlg);
  // The record is freed last because the dialog carries its address as caller data while its
  // window is being destroyed. If a command already took the record, this does nothing.
  m_simpleRecord.reset();
}

void CYLWndContainer::CloseStatusDialog() { DestroyDialog(m_pStatusDlg); }

void CYLWndContainer::DestroyMessageDialog() { DestroyDialog(m_pMessageDlg); }

// ---- placing --------------------------------------------------------------------------------

void CYLWndContainer::RaiseWindow(HWND hwnd) {
  if (hwnd && IsWindow(hwnd)) Skarn::ActiveWindowToTop(hwnd, FALSE);
}

void CYLWndContainer::PostRaise(HWND hwnd) {
  // By handle: the dialog may be gone, or replaced, when the task runs.
  PostMethodInvoke(this, &CYLWndContainer::RaiseWindow, hwnd);
}

void CYLWndContainer::PlaceAndShow(HWND hwnd, HWND centerOn, bool topmost) {
  Skarn::CenterWindowFromParent(hwnd, centerOn);
  // The flags make the call ignore the zero position and size, so the window joins the top-most
  // ones without losing the place it was just centred on.
  if (topmost) SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, kTopmostFlags);
  ::ShowWindow(hwnd, SW_SHOW);
  PostRaise(hwnd);
}

// ---- the library's message dialog --------------------------------------------------------------

void CYLWndContainer::CreateMessageDlg(Skarn::CMessageDlgEx* dialog, HWND owner, HWND centerOn,
                                       bool topmost) {
  // The field is overwritten without a look at its old value, so callers must have destroyed the
  // previous dialog first, as both show methods do. Storing the object before Create lets a failed
  // creation go through DestroyDialog like any other end.
  m_pMessageDlg = dialog;
  HWND hwnd = dialog->Create(owner, Text(module_res::kStringCaption), kCaptionDialogStyle,
                             WS_EX_WINDOWEDGE, 0, 0, 0, 0);
  if (!hwnd) {
    DestroyDialog(m_pMessageDlg);
    return;
  }
  dialog->RefreshUI();
  PlaceAndShow(hwnd, centerOn, topmost);
}

void CYLWndContainer::ShowMessageDlgEx(HWND owner, UINT titleId, UINT textId, int, UINT buttonId,
                                       int, DLG_CMD_CODE command, DLG_CMD_CODE cancelCommand,
                                       INT_PTR data, BOOL topmost, int autoCloseSeconds) {
  DestroyDialog(m_pMessageDlg);
  // Tested after the old dialog went: if the caller named that dialog as owner, its handle is dead
  // by now and the new dialog is made without an owner.
  owner = WindowOrNone(owner);
  auto* dialog = new Skarn::CMessageDlgEx(this);
  dialog->SetTitle(titleId);
  dialog->SetInfo(textId);
  dialog->SetInfoDes(0u);
  dialog->SetOkText(buttonId);
  dialog->SetCancelText(0u);
  dialog->SetCmdCode(command);
  dialog->SetCancelCmdCode(cancelCommand);
  dialog->SetData(data);
  dialog->SetAutoCloseTime(autoCloseSeconds);
  CreateMessageDlg(dialog, owner, GetMainFrameHwnd(), topmost != FALSE);
}

void CYLWndContainer::ShowMessageDlgExText(HWND owner, UINT titleId, const Vrel::CStringW& text,
                                           const Vrel::CStringW& secondText, UINT buttonId,
                                           UINT cancelButtonId, DLG_CMD_CODE command,
                                           DLG_CMD_CODE cancelCommand, INT_PTR data,
                                           const Vrel::CStringW& dataText, BOOL topmost,
                                           Skarn::MsgIconType icon, BOOL centerOnOwner,
                                           int autoCloseSeconds) {
  DestroyDialog(m_pMessageDlg);
  owner = WindowOrNone(owner);
  auto* dialog = new Skarn::CMessageDlgEx(this);
  dialog->SetTitle(titleId);
  dialog->SetMsgIcon(icon);
  dialog->SetInfo(text);
  dialog->SetInfoDes(secondText);
  dialog->SetOkText(buttonId);
  dialog->SetCancelText(cancelButtonId);
  dialog->SetCmdCode(command);
  dialog->SetCancelCmdCode(cancelCommand);
  dialog->SetData(data);
  dialog->SetData(dataText);
  dialog->SetAutoCloseTime(autoCloseSeconds);
  // Centring on the owner needs both the request and a live owner; a dead handle became null
  // above, so the dialog then falls back to the main window.
  CreateMessageDlg(dialog, owner, centerOnOwner && owner ? owner : GetMainFrameHwnd(),
                   topmost != FALSE);
}

void CYLWndContainer::ShowDefaultMessageDlg(HWND owner) {
  ShowMessageDlgEx(owner, module_res::kStringCaption, module_res::kStringDefaultMessage, 0,
                   module_res::kStringOk, 0, -1, -1, 0, FALSE, 0);
}

void CYLWndContainer::ShowMessageDlgExWithData(HWND owner, UINT textId, INT_PTR data) {
  ShowMessageDlgEx(owner, module_res::kStringCaption, textId, 0, module_res::kStringOk, 0, -1, -1,
                   data, TRUE, 0);
}

// ---- the simple message dialog ---------------------------------------------------------------

CSimpleMessageDialog* CYLWndContainer::ShowSimpleMessageDialog(
    const tagSimpleDlgParams& params, std::unique_ptr<tagDialogRecord> record) {
  DestroySimpleMessageDialog();
  HWND owner = WindowOrNone(params.owner);
  auto* dialog = new CSimpleMessageDialog(this);
  m_pSimpleMsgDlg = dialog;
  HWND hwnd =
      dialog->Create(owner, params.caption, kSimpleDialogStyle, WS_EX_WINDOWEDGE, 0, 0, 0, 0);
  if (!hwnd) {
    // The record goes with the dialog that would have carried it.
    DestroySimpleMessageDialog();
    return nullptr;
  }
  // The record is taken over only once the window exists. The one before it was already freed by
  // the destroy call at the top.
  m_simpleRecord = std::move(record);
  // A record wins over params.callerData: its address becomes the dialog's data, and OnDlgCommand
  // knows it again by that address. Without a record the caller's plain value travels instead.
  INT_PTR data =
      m_simpleRecord ? reinterpret_cast<INT_PTR>(m_simpleRecord.get()) : params.callerData;

  dialog->SetCaption(params.caption);
  dialog->SetTitle(params.title);
  dialog->SetTitleMultiLine(params.titleMultiLine);
  dialog->SetDescription(params.description);
  dialog->SetDescriptionHtml(params.descriptionIsMarkup, params.linkAddress);
  dialog->SetDescriptionEndEllipsis(params.descriptionEndEllipsis);
  dialog->SetCommandCodes(params.okCode, params.cancelCode, params.closeCode);
  dialog->SetOkStyle(params.okStyle);
  dialog->SetCallerData(data, params.callerString);
  dialog->SetButtonTexts(params.okText, params.cancelText);
  dialog->SetIconImage(params.iconImage);
  dialog->SetCheckBoxText(params.checkBoxText);
  dialog->SetLeftButton(params.leftMarkupText, params.leftText, params.leftIsMarkup,
                        params.leftCode, params.leftCloses);
  // The layout runs after every text and button is set and before the window is placed, because
  // centring depends on the window's final size.
  dialog->UpdateLayout();
  PlaceAndShow(hwnd, GetMainFrameHwnd(), params.topmost);
  // The container keeps the ownership. The pointer is good only until the next simple message
  // dialog is shown or this one is destroyed, so callers should not hold on to it.
  return dialog;
}

void CYLWndContainer::ShowSimpleMessageDialogModal(const tagSimpleDlgParams& params, int,
                                                   std::unique_ptr<tagDialogRecord> record) {
  CSimpleMessageDialog* dialog = ShowSimpleMessageDialog(params, std::move(record));
  // The modal run is queued with the handle, so the caller gets control back before it begins.
  // When no dialog was made, nothing is posted.
  if (dialog) PostMethodInvoke(this, &CYLWndContainer::RunModal, dialog->GetHWND());
}

void CYLWndContainer::RunModal(HWND hwnd) {
  // By handle: a dialog shown after this one replaced it is not run for it.
  if (!hwnd || !IsWindow(hwnd) || !m_pSimpleMsgDlg || m_pSimpleMsgDlg->GetHWND() != hwnd) return;
  m_pSimpleMsgDlg->ShowModal();
}

void CYLWndContainer::ShowPlainMessage(HWND owner, const Vrel::CStringW& text, int) {
  tagSimpleDlgParams params;
  params.owner = owner;
  params.caption = Text(module_res::kStringCaption);
  params.description = text;
  params.okText = Text(module_res::kStringOk);
  params.topmost = true;
  ShowSimpleMessageDialog(params);
}

// ---- the status dialog -------------------------------------------------------------------------

void CYLWndContainer::ShowStatusDialog(int, int kind) {
  CloseStatusDialog();
  // Made with a null sink, where the simple message dialog gets the container, so OnDlgCommand
  // hears nothing from it. It also has its own field, so it can stand beside a simple message
  // dialog without either replacing the other.
  auto* dialog = new CSimpleMessageDialog(nullptr);
  m_pStatusDlg = dialog;
  HWND hwnd = dialog->Create(nullptr, Text(module_res::kStringCaption), kSimpleDialogStyle,
                             WS_EX_WINDOWEDGE, 0, 0, 0, 0);
  if (!hwnd) {
    CloseStatusDialog();
    return;
  }
  // The order is part of the meaning: kind is used directly as the index, so 0 is signed out and 2
  // is session expired.
  static const UINT kDescriptions[] = {
      module_res::kStringStatusSignedOut, module_res::kStringStatusSignedElsewhere,
      module_res::kStringStatusSessionExpired, module_res::kStringStatusAccountChanged};
  dialog->SetCaption(Text(module_res::kStringCaption));
  dialog->SetTitle(
      Text(kind == 3 ? module_res::kStringStatusTitleKind3 : module_res::kStringStatusTitle));
  // The range test keeps the index inside the four entries. A kind of 4 or -1 gets an empty
  // description under the general title; only kind 3 has a title of its own.
  dialog->SetDescription(kind >= 0 && kind <= 3 ? Text(kDescriptions[kind]) : Vrel::CStringW());
  dialog->SetButtonTexts(Text(module_res::kStringOk), Vrel::CStringW());
  dialog->UpdateLayout();
  Skarn::CenterWindowFromParent(hwnd, GetMainFrameHwnd());
  ::ShowWindow(hwnd, SW_SHOW);
  SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, kTopmostFlags);
  RaiseWindow(hwnd);
}

// The join-failure dialog goes the way of the other dialogs (YLWndContainerJoinFailed.cpp).
template void CYLWndContainer::DestroyDialog<CJoinMeetingFailedDlg>(CJoinMeetingFailedDlg*&);
// The body of DestroyDialog is in this source file, so a dialog type destroyed from another one
// needs its instantiation here. Without this line DestroyModifyDialog would not link.
template void CYLWndContainer::DestroyDialog<CSimpleModifyDialog>(CSimpleModifyDialog*&);
