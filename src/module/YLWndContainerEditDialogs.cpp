// The window container's error message window and modify dialog.

#include "account/ResourceIds.h"
#include "account/dialogs/ErrorMessageWnd.h"
#include "account/dialogs/LoginDisclaimerWnd.h"
#include "account/dialogs/SimpleModifyDialog.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "skarn/Skarn.h"
#include "win32/Win32.h"

namespace {

constexpr DWORD kEdErrorStyle = 0x86000000;  // popup, clip siblings, clip children
constexpr DWORD kEdErrorExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
constexpr WCHAR kEdErrorWindowText[] = u"KavoPTUIShadow";
constexpr DWORD kEdModifyStyle = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU;
constexpr DLG_CMD_CODE kEdRenameCommand = 49;
constexpr DWORD kEdDisclaimerStyle = WS_POPUP;
constexpr DWORD kEdDisclaimerExStyle = WS_EX_TOPMOST;

}  // namespace

void CYLWndContainer::DestroyErrorMessageWnd() {
  CErrorMessageWnd* window = m_pErrorMessageWnd;
  m_pErrorMessageWnd = nullptr;
  if (!window) return;
  if (HWND hwnd = window->GetHWND(); hwnd && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
  delete window;
}

void CYLWndContainer::ShowErrorMessageWnd(int, const Vrel::CStringW& typeText,
                                          const Vrel::CStringW& description) {
  DestroyErrorMessageWnd();
  auto* window = new CErrorMessageWnd();
  m_pErrorMessageWnd = window;
  HWND hwnd =
      window->Create(nullptr, kEdErrorWindowText, kEdErrorStyle, kEdErrorExStyle, 0, 0, 0, 0);
  if (!hwnd) {
    DestroyErrorMessageWnd();
    return;
  }
  window->SetTexts(typeText, description);
  Skarn::CenterWindowFromParent(hwnd, nullptr);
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
    DestroyModifyDialog();
    return;
  }
  if (!caption.IsEmpty()) ::SetWindowTextW(hwnd, caption);
  dialog->SetTitles(title, editLabel);
  dialog->SetInitialText(initialText);
  dialog->SetCommand(kEdRenameCommand, 0, callerString);
  dialog->SetButtons(saveText, cancelText, true, true);
  Skarn::CenterWindowFromParent(hwnd, GetMainFrameHwnd());
  ::ShowWindow(hwnd, SW_SHOW);
  RaiseWindow(hwnd);
}

void CYLWndContainer::DestroyLoginDisclaimerWnd() {
  CLoginDisclaimerWnd* window = m_pLoginDisclaimerWnd;
  m_pLoginDisclaimerWnd = nullptr;
  if (!window) return;
  if (HWND hwnd = window->GetHWND(); hwnd && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
  delete window;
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
  if (m_pLoginDisclaimerWnd && ::IsWindow(m_pLoginDisclaimerWnd->GetHWND())) {
    m_pLoginDisclaimerWnd->SetContent(content);
    m_pLoginDisclaimerWnd->ApplyContent();
    ::ShowWindow(m_pLoginDisclaimerWnd->GetHWND(), SW_SHOW);
    return;
  }
  // The object of a closed disclaimer is kept until the next one: it goes now.
  DestroyLoginDisclaimerWnd();
  auto* window = new CLoginDisclaimerWnd();
  m_pLoginDisclaimerWnd = window;
  window->SetContent(content);
  HWND hwnd = window->Create(nullptr, u"", kEdDisclaimerStyle, kEdDisclaimerExStyle, 0, 0, 0, 0);
  if (!hwnd) {
    DestroyLoginDisclaimerWnd();
    return;
  }
  ::SetWindowTextW(hwnd, caption);
  window->ApplyContent();
  Skarn::CenterWindowFromParent(hwnd, nullptr);
  ::ShowWindow(hwnd, SW_SHOW);
  Skarn::CenterWindowFromParent(hwnd, GetMainFrameHwnd());
  RaiseWindow(hwnd);
}
