// The window container's error message window and modify dialog.

#include "account/ResourceIds.h"
#include "account/dialogs/ErrorMessageWnd.h"
#include "account/dialogs/LoginDisclaimerWnd.h"
#include "account/dialogs/SimpleModifyDialog.h"
#include "module/ResourceText.h"
#include "module/WindowStyles.h"
#include "module/YLWndContainer.h"
#include "skarn/Skarn.h"
#include "win32/Win32.h"

namespace {

// Shows three separate windows: an error message, a dialog for changing a text, and a login
// disclaimer. The error window and the modify dialog are built anew for each request, while the
// disclaimer keeps one object and gives it a new window when the old one has gone. The modify
// dialog goes through DestroyDialog, because it reports to the container and may be replaced from
// inside its own report; the other two are destroyed directly.
constexpr WCHAR kEdErrorWindowText[] = u"KavoPTUIShadow";
constexpr DWORD kEdModifyStyle = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU;
constexpr DLG_CMD_CODE kEdRenameCommand = 49;

}  // namespace

void CYLWndContainer::DestroyErrorMessageWnd() { wnd_pattern::DestroyObject(m_pErrorMessageWnd); }

void CYLWndContainer::ShowErrorMessageWnd(int, const Vrel::CStringW& typeText,
                                          const Vrel::CStringW& description) {
  CErrorMessageWnd* window = wnd_pattern::Recreate(
      m_pErrorMessageWnd,
      {nullptr, kEdErrorWindowText, kStyleBorderlessPopup, kExStyleToolTopmost});
  if (!window) return;
  HWND hwnd = window->GetHWND();
  // The texts go in while the window is still to be centred and shown, so it does not appear
  // without them.
  window->SetTexts(typeText, description);
  wnd_pattern::CenterOnOwner(hwnd);
  ::ShowWindow(hwnd, SW_SHOW);
}

void CYLWndContainer::DestroyModifyDialog() { DestroyDialog(m_pModifyDlg); }

void CYLWndContainer::ShowModifyDialog(HWND owner, const Vrel::CStringW& caption,
                                       const Vrel::CStringW& title, const Vrel::CStringW& editLabel,
                                       const Vrel::CStringW& initialText,
                                       const Vrel::CStringW& saveText,
                                       const Vrel::CStringW& cancelText,
                                       const Vrel::CStringW& callerString,
                                       CCheckTextConflictSink* validator) {
  // Replaced inside its own report, the old dialog lives until the report returns.
  DestroyModifyDialog();
  auto* dialog = new CSimpleModifyDialog(this, validator);
  m_pModifyDlg = dialog;
  HWND hwnd = dialog->Create(owner && ::IsWindow(owner) ? owner : nullptr, caption, kEdModifyStyle,
                             WS_EX_WINDOWEDGE, 0, 0, 0, 0);
  if (!hwnd) {
    // Clears the field as well, so no dialog without a window stays behind. Inside a report the
    // object is parked and not deleted at once.
    DestroyModifyDialog();
    return;
  }
  if (!caption.IsEmpty()) ::SetWindowTextW(hwnd, caption);
  dialog->SetTitles(title, editLabel);
  dialog->SetInitialText(initialText);
  // Every modify dialog carries the same command, 49, with data 0, so callerString is what tells
  // the handler which request the answer belongs to.
  dialog->SetCommand(kEdRenameCommand, 0, callerString);
  dialog->SetButtons(saveText, cancelText, true, true);
  // Centred on the main window even when another owner was given; the owner only decides which
  // window the dialog belongs to.
  Skarn::CenterWindowFromParent(hwnd, GetMainFrameHwnd());
  ::ShowWindow(hwnd, SW_SHOW);
  RaiseWindow(hwnd);
}

void CYLWndContainer::DestroyLoginDisclaimerWnd() {
  wnd_pattern::DestroyObject(m_pLoginDisclaimerWnd);
}

void CYLWndContainer::ShowLoginDisclaimerWnd(const Vrel::CStringW& caption,
                                             const Vrel::CStringW& body) {
  RichMsgBoxContent content;
  content.caption = caption;
  content.body = body;
  content.hint = module_res::Text(account_res::kStringDisclaimerHint);
  content.okText = module_res::Text(account_res::kStringDisclaimerAccept);
  content.cancelText = module_res::Text(account_res::kStringDisclaimerDecline);
  content.bodyIsMarkup = true;
  content.hintAsLink = false;
  content.width = 560;
  // One object for every disclaimer: a window still up is only filled again and shown.
  if (HWND open = wnd_pattern::LiveHandle(m_pLoginDisclaimerWnd)) {
    m_pLoginDisclaimerWnd->SetContent(content);
    m_pLoginDisclaimerWnd->ApplyContent();
    ::ShowWindow(open, SW_SHOW);
    // A window still up stays where it is: this path neither centres nor raises it, and its window
    // caption is not set again.
    return;
  }
  // The object can outlive its window, so it is made only the first time. On later calls Reuse
  // below gives the existing object a new window.
  if (!m_pLoginDisclaimerWnd) m_pLoginDisclaimerWnd = new CLoginDisclaimerWnd();
  CLoginDisclaimerWnd* window = m_pLoginDisclaimerWnd;
  // The content is read while the window is built.
  window->SetContent(content);
  HWND hwnd =
      wnd_pattern::Reuse(m_pLoginDisclaimerWnd, {nullptr, u"", kStyleBarePopup, kExStyleTopmost});
  // The object stays in the field when no window could be made, and the next call tries again with
  // it.
  if (!hwnd) return;
  ::SetWindowTextW(hwnd, caption);
  window->ApplyContent();
  wnd_pattern::CenterOnOwner(hwnd);
  ::ShowWindow(hwnd, SW_SHOW);
  Skarn::CenterWindowFromParent(hwnd, GetMainFrameHwnd());
  RaiseWindow(hwnd);
}
