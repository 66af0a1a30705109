/*
 * Creates, shows, hides and destroys the top-level windows and tooltips of a desktop module
 * through one shared object. InitWindows asks an edition hook for the sign-in window object and
 * then creates its window. From then on m_mode decides which top-level window leads: the calls
 * that open the main window or show sign-in set it, and ShowMainWindow, ActivateMainWindow and
 * GetActiveMainHwnd read it. Tooltips are built on first use and reused. Teardown walks a table in
 * numbered steps, with one set of steps for the final shutdown and a smaller one for sign-out.
 */
#include "module/YLWndContainer.h"

#include "account/signin/FTEWindowEx.h"
#include "chat/input/snippet/CodeSnippetDownloadWnd.h"
#include "chat/input/snippet/CodeSnippetPreviewWnd.h"
#include "account/dialogs/CaptchaCheckWnd.h"
#include "account/dialogs/CommonConnectingWnd.h"
#include "account/dialogs/ConnectingWnd.h"
#include "account/dialogs/AboutDlgEx.h"
#include "account/dialogs/ReportCrashWnd.h"
#include "account/dialogs/ReportProblemWnd.h"
#include "account/dialogs/ErrorMessageWnd.h"
#include "chat/input/AtListWnd.h"
#include "chat/input/ChatSlashCommandWnd.h"
#include "emoji/reactions/EmojiReactionSelectWindow.h"
#include "chat/input/FontStyleWnd.h"
#include "chat/input/ImagePreviewWnd.h"
#include "chat/services/OutdatedMessagesTipsWnd.h"
#include "controls/NewTooltipWithCloseWnd.h"
#include "controls/NewTooltipWnd.h"
#include "controls/TipXWndMgr.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "host/IYLPTAppAPI.h"
#include "mainframe/MainFrameController.h"
#include "meetings/dialogs/WaitingPromoteWndEx.h"
#include "module/EditionHook.h"
#include "module/ModuleAccessors.h"
#include "module/WindowStyles.h"
#include "module/YLPTUI.h"
#include "emoji/reactions/EmojiReactionBuddyListTooltipWnd.h"
#include "emoji/reactions/EmojiReactionFullBuddyListWnd.h"
#include "emoji/picker/EmojiNotificationWnd.h"
#include "chat/info/ChatManagePostPermissionWnd.h"
#include "notifications/NotifyIconMgr.h"
#include "notifications/presence/AccNotify.h"
#include "notifications/presence/PTAccNotifyWnd.h"
#include "notifications/presence/PTNotificationAppBarWnd.h"
#include "module/WindowStyles.h"
#include "skarn/Skarn.h"
#include "win32/Win32.h"

namespace {

// WM_APP is 0x8000, so this is the application-private message WM_APP + 6. The sign-in window's
// handler must use the same number.
constexpr UINT kSignInRefresh = 0x8006;
// Window kinds are numbered differently from m_mode: the main window is kind 1 and mode 1, but the
// sign-in window is kind 2 and mode 0. Convert between them, as ShowMainWindow does, and never
// pass a mode as a kind.
constexpr int kKindMain = 1;
constexpr int kKindSignIn = 2;
constexpr UINT kIconNormal = 4014;
constexpr UINT kIconNewMessage = 4016;

// One row per window field: the step of DestroyAll that destroys it, and the step of the
// sign-out pass (0: kept at sign-out). Each window's issue adds its row here.
struct DestroyRow {
  const char* field;
  // Steps count from 1, so 0 in either column means that pass skips the row. Rows that share a
  // step run in table order.
  int atUninit;
  int atSignOut;
  // A plain function pointer can hold only a lambda without captures, so the container comes in as
  // an argument.
  void (*destroy)(CYLWndContainer*);
};

// No row uses step 3, so the edition hook runs after the step 1 windows are gone and while those
// of step 4 and later still exist.
constexpr int kEditionStep = 3;
// The loop stops here. A row with a higher step number would never run unless this constant is
// raised too.
constexpr int kLastStep = 11;

}  // namespace

// The instance is built on the first call. Most of its windows hang on raw pointers, which its own
// destruction at exit does not free, so DestroyAll has to do that while the module is still
// running.
CYLWndContainer* CYLWndContainer::GetInstance() {
  static CYLWndContainer instance;
  return &instance;
}

// The object can exist before its window is created, so a non-null field alone is not enough.
// Callers use this test before they touch m_pSignInWnd.
bool CYLWndContainer::IsSignInWindowAlive() const {
  return m_pSignInWnd && IsWindow(m_pSignInWnd->GetHWND());
}

// Can be called again: a sign-in object already in the field is reused, and a window is created
// only when the present handle is not a window. A failed sign-in window does not stop the emoji
// picker and the two notification windows from being set up.
void CYLWndContainer::InitWindows() {
  (void)Skarn::CScreenInfo::GetMonitorCount();
  // The hook receives the address of the field and is expected to put the new object there. If the
  // field stays null, the creation step below is skipped.
  if (!m_pSignInWnd) InvokeEditionHook(11, 118, 1, &m_pSignInWnd);
  if (m_pSignInWnd && !IsWindow(m_pSignInWnd->GetHWND())) {
    // The local copy is needed because Create can end with the field already cleared. Comparing
    // the two afterwards tells whether the object still exists.
    CFTEWindowEx* window = m_pSignInWnd;
    HWND hwnd = window->Create(nullptr, Skarn::LoadResStringEx(2032, -1), kStyleTopLevelMinimize,
                               kExStyleEdge, 0, 0, 0, 0);
    if (!hwnd) {
      // A window refused while it was being created (its layout did not build) has had its
      // final message: the object deleted itself and cleared the field on the way, so it is
      // neither touched nor deleted here. Only an object that never got a window at all is
      // still in the field, and is still ours to delete.
      if (m_pSignInWnd == window) delete window;
      // With the field null, a later InitWindows call asks the hook for a new object.
      m_pSignInWnd = nullptr;
      OutputDebugStringW(
          u"CYLWndContainer::InitWindows - the sign-in window could not be created\n");
    }
  }
  PrepareEmojiSelectWnd();
  // These two windows are held behind accessor functions, not in fields of the container. The step
  // 7 rows of the destroy table reach them through the same accessors.
  CreateAccNotifyWnd(&AccNotifyWnd());
  CreateNotificationAppBarWnd(&NotificationAppBarWnd());
}

void CYLWndContainer::OnSignInWindowDestroyed(CFTEWindowEx* window) {
  // The comparison keeps the late end of an old window from clearing a field that already holds
  // another object or null.
  if (m_pSignInWnd == window) m_pSignInWnd = nullptr;
}

void CYLWndContainer::DestroySignInWindow() {
  // The object deletes itself with its window; only the window is destroyed here.
  CFTEWindowEx* window = m_pSignInWnd;
  // The field is cleared before the window goes, so code that runs during the destruction already
  // sees no sign-in window, and OnSignInWindowDestroyed finds nothing to clear.
  m_pSignInWnd = nullptr;
  if (window && IsWindow(window->GetHWND())) DestroyWindow(window->GetHWND());
}

// Runs steps 1 to 11 and scans the whole table at each one, so the step numbers set the order and
// a row's position only breaks ties. For example, the outdated-messages tip has 6 and 8: it goes
// in step 6 at shutdown but in step 8 at sign-out. The emoji picker has two rows, (8, 0) and (0,
// 8), so shutdown deletes the object while sign-out destroys only its window.
void CYLWndContainer::RunDestroyTable(bool atUninit) {
  // The table sits inside the member function so that its lambdas may use the container's private
  // fields and methods.
  static const DestroyRow kRows[] = {
      {"waiting-promote window", 1, 0,
       [](CYLWndContainer* c) { DestroyPopup(c->m_pWaitingPromoteWnd); }},
      {"breakout waiting animation", 1, 0,
       [](CYLWndContainer* c) { c->DestroyWaitingBOAnimationWnd(); }},
      {"about dialog", 4, 0, [](CYLWndContainer* c) { DestroyPopup(c->m_pAboutDlg); }},
      {"message dialog", 4, 4, [](CYLWndContainer* c) { c->DestroyMessageDialog(); }},
      {"simple message dialog", 4, 4, [](CYLWndContainer* c) { c->DestroySimpleMessageDialog(); }},
      {"join-failure dialog", 4, 4, [](CYLWndContainer* c) { c->DestroyJoinMeetingFailedDlg(); }},
      {"join option window", 4, 4, [](CYLWndContainer* c) { c->DestroyJoinOptionWnd(); }},
      {"report-problem window", 4, 4,
       [](CYLWndContainer* c) { DestroyPopup(c->m_pReportProblemWnd); }},
      {"report-crash window", 4, 0, [](CYLWndContainer* c) { DestroyPopup(c->m_pReportCrashWnd); }},
      {"status dialog", 4, 0, [](CYLWndContainer* c) { c->CloseStatusDialog(); }},
      {"proxy settings window", 4, 0, [](CYLWndContainer* c) { c->DestroyProxySettingWnd(); }},
      {"update window", 4, 0, [](CYLWndContainer* c) { c->DestroyUpdateWnd(); }},
      {"sign-in window", 5, 0, [](CYLWndContainer* c) { c->DestroySignInWindow(); }},
      {"connecting window", 6, 0, [](CYLWndContainer* c) { DestroyPopup(c->m_pConnectingWnd); }},
      {"required-update window", 6, 0, [](CYLWndContainer* c) { c->DestroyForceUpdateWnd(); }},
      {"modify dialog", 4, 4, [](CYLWndContainer* c) { c->DestroyModifyDialog(); }},
      {"app card edit window", 4, 4,
       [](CYLWndContainer* c) { c->DestroyAppTemplateContentEditWnd(); }},
      {"code snippet edit window", 4, 4,
       [](CYLWndContainer* c) { c->DestroyCodeSnippetEditWnd(); }},
      {"code snippet preview window", 4, 4,
       [](CYLWndContainer* c) { DestroyPopup(c->m_pCodeSnippetPreviewWnd); }},
      {"code snippet download window", 4, 4,
       [](CYLWndContainer* c) { DestroyPopup(c->m_pCodeSnippetDownloadWnd); }},
      {"sign-in window", 5, 0, [](CYLWndContainer* c) { c->DestroySignInWindow(); }},
      {"connecting window", 6, 0, [](CYLWndContainer* c) { DestroyPopup(c->m_pConnectingWnd); }},
      {"feedback window and meeting-quality survey", 6, 0,
       [](CYLWndContainer* c) { c->DestroyFeedbackWindows(); }},
      {"leave-a-message window", 6, 0, [](CYLWndContainer* c) { c->DestroyLeaveMsgWnd(); }},
      {"error message window", 6, 6, [](CYLWndContainer* c) { c->DestroyErrorMessageWnd(); }},
      {"sign-in disclaimer", 6, 0, [](CYLWndContainer* c) { c->DestroyLoginDisclaimerWnd(); }},
      {"outdated-messages tip", 6, 8,
       [](CYLWndContainer* c) { DestroyPopup(c->m_pOutdatedTipsWnd); }},
      {"accessibility announcement window", 7, 0,
       [](CYLWndContainer*) { DestroyPopup(AccNotifyWnd()); }},
      {"privacy notice", 8, 0, [](CYLWndContainer* c) { c->DestroyPrivacyNoticeWnd(); }},
      {"small tooltip", 8, 8, [](CYLWndContainer* c) { DestroyPopup(c->m_pSmallTooltip); }},
      {"tooltip with close button", 8, 8,
       [](CYLWndContainer* c) { DestroyPopup(c->m_pTooltipWithClose); }},
      {"shared tooltip", 8, 8, [](CYLWndContainer* c) { DestroyPopup(c->m_pSharedTooltip); }},
      {"tab tip", 8, 8, [](CYLWndContainer* c) { DestroyPopup(c->m_pTabTip); }},
      {"mention list", 8, 8, [](CYLWndContainer* c) { DestroyPopup(c->m_pAtListWnd); }},
      {"formatting bar", 8, 8, [](CYLWndContainer* c) { DestroyPopup(c->m_pFontStyleWnd); }},
      {"picture preview", 8, 8, [](CYLWndContainer* c) { DestroyPopup(c->m_pImagePreviewWnd); }},
      {"slash-command popup", 8, 8,
       [](CYLWndContainer* c) { DestroyPopup(c->m_pSlashCommandWnd); }},
      {"second tooltip with close button", 8, 8,
       [](CYLWndContainer* c) { DestroyPopup(c->m_pSecondTooltipWithClose); }},
      {"quick reaction picker", 8, 8,
       [](CYLWndContainer* c) { DestroyPopup(c->m_pEmojiReactionSelectWnd); }},
      {"common connecting window", 10, 0,
       [](CYLWndContainer* c) { DestroyPopup(c->m_pCommonConnectingWnd); }},
      {"captcha window", 10, 0, [](CYLWndContainer* c) { DestroyPopup(c->m_pCaptchaWnd); }},
      // At sign-out the picker keeps its object, so the next account's first opening is quick.
      {"emoji picker", 8, 0, [](CYLWndContainer* c) { DestroyPopup(c->m_pEmojiSelectWnd); }},
      {"emoji picker's window", 0, 8,
       [](CYLWndContainer* c) { wnd_pattern::DestroyWindowOnly(c->m_pEmojiSelectWnd); }},
      {"notification settings dialogs", 6, 4,
       [](CYLWndContainer* c) { c->DestroyNotificationSettingsDialogs(); }},
      {"who-reacted tooltip", 8, 8,
       [](CYLWndContainer* c) { DestroyPopup(c->m_pEmojiReactionBuddyListTooltip); }},
      {"full reaction list", 8, 8,
       [](CYLWndContainer* c) { DestroyPopup(c->m_pEmojiReactionFullBuddyListWnd); }},
      {"full-screen watch window", 7, 0,
       [](CYLWndContainer*) { DestroyPopup(NotificationAppBarWnd()); }},
      {"emoji notification tip", 8, 8,
       [](CYLWndContainer* c) { DestroyPopup(c->m_pEmojiNotificationWnd); }},
      {"posting permission window", 6, 4,
       [](CYLWndContainer* c) { DestroyPopup(c->m_pManagePostPermissionWnd); }},
      {"tip manager", kLastStep, kLastStep,
       [](CYLWndContainer*) { CNewTipXWndMgr::GetInstance()->DestroyAll(); }},
  };
  for (int step = 1; step <= kLastStep; ++step) {
    // The hook belongs to the shutdown pass only. It is called before the rows of its step are
    // scanned and gets the container itself.
    if (atUninit && step == kEditionStep) InvokeEditionHook(11, 122, 1, this);
    for (const DestroyRow& row : kRows)
      if ((atUninit ? row.atUninit : row.atSignOut) == step) row.destroy(this);
  }
}

// Takes the field by reference, so the field itself becomes null. A repeated call then does
// nothing, and the next showing can build a new popup.
template <class Popup>
void CYLWndContainer::DestroyPopup(Popup*& popup) {
  if (!popup) return;
  // DestroyWindow sends the window's last messages before it returns, so the object must still be
  // alive here and is deleted only afterwards. Windows lets only the thread that created a window
  // destroy it, so teardown belongs on that thread.
  if (HWND hwnd = popup->GetHWND(); hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);
  delete popup;
  popup = nullptr;
}

// While a dialog's report is still running, m_reportDepth is above 0 and the retired dialogs are
// left alone, because one of them may still be executing further up the call stack.
void CYLWndContainer::DestroyAll() {
  RunDestroyTable(true);
  // Dialogs kept for a report in progress go too, whether or not their task has run.
  if (m_reportDepth == 0) DeleteRetiredDialogs();
}

// The owner and scale are read at each call, so the tip follows the main window's present state.
// Without a main window the tip manager receives a null owner.
void CYLWndContainer::ShowTipOnMainFrame(const Vrel::CString& text, int kind, int timeoutMs,
                                         const Vrel::CString& linkText, int actionKind,
                                         INewTipXWndActionSink* actionSink,
                                         const Vrel::CString& key, bool persistent, int sinkKind,
                                         bool forceCloseButton) {
  CNewTipXWndMgr::GetInstance()->ShowTip(
      text, GetMainFrameHwnd(), static_cast<UINT>(GetMainFrameScaleFactor()), kind, timeoutMs,
      linkText, actionKind, actionSink, key, persistent, sinkKind, forceCloseButton);
}

// Rows whose sign-out step is 0 survive, among them the sign-in and connecting windows. Neither
// the edition hook nor the deletion of retired dialogs is part of this pass.
void CYLWndContainer::DestroyAllExcept() { RunDestroyTable(false); }

HWND CYLWndContainer::GetMainFrameHwnd() {
  CMainFrameController* controller = GetMainFrameController();
  HWND hwnd = controller ? controller->GetMainFrameHwnd() : nullptr;
  // A handle the controller still remembers after its window has gone is turned into null, so
  // callers need only a null check.
  return IsWindow(hwnd) ? hwnd : nullptr;
}

// Answers null for an unknown kind as well as for a window that does not exist at the moment.
HWND CYLWndContainer::GetWindowHandleByKind(int kind) {
  if (kind == kKindMain) return GetMainFrameHwnd();
  if (kind == kKindSignIn && IsSignInWindowAlive()) return m_pSignInWnd->GetHWND();
  return nullptr;
}

BOOL CYLWndContainer::IsWindowOfKindVisible(int kind) {
  HWND hwnd = GetWindowHandleByKind(kind);
  return hwnd && IsWindow(hwnd) && IsWindowVisible(hwnd);
}

// Goes by the mode and not by visibility, so the window returned may be hidden.
HWND CYLWndContainer::GetActiveMainHwnd() {
  if (m_mode == 0) return IsSignInWindowAlive() ? m_pSignInWnd->GetHWND() : nullptr;
  if (m_mode == 1) return GetMainFrameHwnd();
  return nullptr;
}

// Shows or hides the window that leads in the current mode, without changing the mode. Returns 0,
// with nothing touched, when that window does not exist, and 1 in every other case, even when the
// outcome is a hidden window.
int CYLWndContainer::ShowMainWindow(int action, int hostMode) {
  // The target is fixed before anything is hidden. Any mode other than 1 counts as sign-in here.
  HWND target = GetWindowHandleByKind(m_mode == 1 ? kKindMain : kKindSignIn);
  if (!IsWindow(target)) return 0;

  // Both top-level windows are hidden first, so at most the target is visible at the end,
  // whichever was shown before.
  if (IsSignInWindowAlive()) m_pSignInWnd->ShowWindow(SW_HIDE);
  CMainFrameController* controller = GetMainFrameController();
  if (controller) controller->HideMainFrame();

  IYLPTAppAPI* app = GetYLPTUIAppAPI();
  CYLPTUI* ui = GetYLPTUI();
  if (app && (app->IsUIHidden() || app->IsTrayIconHidden()))
    if (CNotifyIconMgr* tray = ui ? ui->GetTrayIcon() : nullptr) tray->RemoveIcon();

  // The message is posted, not sent, so the sign-in window handles it after this call has moved
  // on. Without an app object nothing forbids the refresh and it is still posted.
  auto refreshSignIn = [&] {
    if (IsSignInWindowAlive() && (!app || app->CanShowSignInWindow()))
      PostMessageW(m_pSignInWnd->GetHWND(), kSignInRefresh, 0, 0);
  };
  // Hiding is the default, so an action not handled below leaves the target hidden. For example,
  // action 1 with hostMode 0 matches no branch and ends in kHide, while action 0 gives kShow in
  // any host mode.
  enum { kShow, kHiddenByHost, kHide } decision = kHide;
  // The one case where the app decides: both of its answers must be yes, and a missing app object
  // counts as no.
  if (hostMode == 2 && action == 1) {
    decision = app && app->CanShowSignInWindow() && app->CanShowOnActivate() ? kShow : kHide;
  } else if (action == 0) {
    decision = kShow;
  } else if (action == 3) {
    decision = kHiddenByHost;
  } else if (action == 4) {
    ::ShowWindow(target, SW_SHOW);
    // Action 4 returns here, so unlike kShow it posts no refresh to the sign-in window.
    Skarn::ActiveWindowToTop(target, FALSE);
    return 1;
  }

  switch (decision) {
    case kShow:
      ::ShowWindow(target, SW_SHOWNORMAL);
      refreshSignIn();
      Skarn::ActiveWindowToTop(target, FALSE);
      return 1;
    case kHiddenByHost:
      ::ShowWindow(target, SW_HIDE);
      // Tells the controller that the host asked for the hiding, which the plain kHide case does
      // not do.
      if (controller) controller->SetHiddenByHost(1);
      refreshSignIn();
      return 1;
    case kHide: ::ShowWindow(target, SW_HIDE); return 1;
  }
  return 1;
}

// The mode changes first, so code that asks for the leading window while the main frame opens
// already gets the main window.
void CYLWndContainer::OpenMainFrame() {
  m_mode = 1;
  if (IsSignInWindowAlive()) m_pSignInWnd->ShowWindow(SW_HIDE);
  if (CMainFrameController* controller = GetMainFrameController()) controller->OpenMainFrame();
}

// The mode switches and the main frame is hidden even when there is no sign-in window to show. The
// window is restored and centred before it becomes visible, so it does not jump on the screen.
void CYLWndContainer::ShowSignInWindow(WPARAM, BOOL raise) {
  m_mode = 0;
  if (CMainFrameController* controller = GetMainFrameController()) controller->HideMainFrame();
  if (!IsSignInWindowAlive()) return;
  m_pSignInWnd->RestoreAndCenterWindow();
  m_pSignInWnd->ShowWindow(SW_SHOW);
  m_pSignInWnd->ShowPage(4, 1);
  Skarn::ActiveWindowToTop(m_pSignInWnd->GetHWND(), raise);
}

void CYLWndContainer::ShowSignInWindowWithNotice(WPARAM, const WCHAR* notice) {
  m_mode = 0;
  if (CMainFrameController* controller = GetMainFrameController()) controller->HideMainFrame();
  if (!IsSignInWindowAlive()) return;
  m_pSignInWnd->RestoreAndCenterWindow();
  m_pSignInWnd->ShowWindow(SW_SHOW);
  m_pSignInWnd->ShowPage(4, 1);
  // The text is set before the notice is switched on, so the notice does not appear with an
  // earlier message.
  m_pSignInWnd->SetInactiveLogoutMessage(notice);
  m_pSignInWnd->ShowInactiveLogoutNotice(true);
  Skarn::ActiveWindowToTop(m_pSignInWnd->GetHWND(), FALSE);
}

// Hides only with the app's consent, and a missing app object counts as refusal.
// HideVisibleSignInWindow does the same without asking.
void CYLWndContainer::HideSignInWindow() {
  IYLPTAppAPI* app = GetYLPTUIAppAPI();
  if (!app || !app->CanHideSignInWindow() || !IsSignInWindowAlive()) return;
  // Tries again while the window still reports itself visible, but at most three times, so a
  // window that stays visible cannot hold up the caller.
  for (int i = 0; i < 3 && IsWindowVisible(m_pSignInWnd->GetHWND()); ++i)
    m_pSignInWnd->ShowWindow(SW_HIDE);
}

void CYLWndContainer::HideVisibleSignInWindow() {
  if (IsSignInWindowAlive() && IsWindowVisible(m_pSignInWnd->GetHWND()))
    m_pSignInWnd->ShowWindow(SW_HIDE);
}

// Needs a live sign-in window in both modes, because its handle is read before the mode is looked
// at.
void CYLWndContainer::ActivateMainWindow() {
  if (!IsSignInWindowAlive()) return;
  CMainFrameController* controller = GetMainFrameController();
  HWND signIn = m_pSignInWnd->GetHWND();
  if (m_mode == 0) {
    if (controller) controller->HideMainFrame();
    m_pSignInWnd->ShowWindow(SW_SHOW);
    // Recentres only a window that lies off the screen, so a position the user chose is kept.
    if (Skarn::IsWndOutScreen(signIn)) m_pSignInWnd->RestoreAndCenterWindow();
    Skarn::ActiveWindowToTop(signIn, TRUE);
  } else if (m_mode == 1) {
    if (IsWindowVisible(signIn)) m_pSignInWnd->ShowWindow(SW_HIDE);
    if (controller) controller->ShowMainFrame();
    CYLPTUI* ui = GetYLPTUI();
    CNotifyIconMgr* tray = ui ? ui->GetTrayIcon() : nullptr;
    // Only the new-message icon is replaced when the main window comes up. Any other tray icon
    // stays as it is.
    if (tray && tray->GetCurrentIcon() == kIconNewMessage) tray->SetIcon(kIconNormal);
  }
}

void CYLWndContainer::MinimizeAll() {
  if (CMainFrameController* controller = GetMainFrameController()) controller->MinimizeMainFrame();
  // Minimizing a hidden window would make it appear in the taskbar, so a hidden sign-in window is
  // left alone.
  if (IsSignInWindowAlive() && IsWindowVisible(m_pSignInWnd->GetHWND()))
    m_pSignInWnd->ShowWindow(SW_MINIMIZE);
}

void CYLWndContainer::RestoreAll() {
  if (CMainFrameController* controller = GetMainFrameController())
    controller->BringMainFrameToTop();
  if (!IsSignInWindowAlive()) return;
  HWND signIn = m_pSignInWnd->GetHWND();
  // A minimized window still counts as visible to IsWindowVisible, so this pair picks a sign-in
  // window that is minimized but not hidden. One that is already open is neither moved nor raised.
  if (IsWindowVisible(signIn) && IsIconic(signIn)) {
    m_pSignInWnd->ShowWindow(SW_RESTORE);
    if (Skarn::IsWndOutScreen(signIn)) m_pSignInWnd->RestoreAndCenterWindow();
    Skarn::ActiveWindowToTop(signIn, TRUE);
  }
}

// ---- tooltips ---------------------------------------------------------------------------

namespace {

constexpr int kSmallTooltipMaxWidth = 180;
constexpr int kSmallTooltipGap = 3;

}  // namespace

// The look passed to the constructor is fixed at the first showing. Later calls reuse the object
// and change only the anchor and the text.
void CYLWndContainer::ShowSmallTooltip(DuiLib::CControlUI* control, const Vrel::CStringW& text) {
  if (!control) return;
  if (!m_pSmallTooltip)
    m_pSmallTooltip = new CNewTooltipWnd(RECT{8, 6, 8, 6}, 10, 0xFF39394D, 0xFFFFFFFF);
  m_pSmallTooltip->ShowTip(control, text, kSmallTooltipMaxWidth, kSmallTooltipGap, false,
                           Vrel::CStringW(), nullptr, false);
}

void CYLWndContainer::CloseSmallTooltip() { CPopupWindow::ClosePopup(m_pSmallTooltip); }

// The flag pointer is handed on to the tooltip, which writes to it on closing, so the integer must
// stay valid for as long as the tooltip can be closed.
void CYLWndContainer::ShowTooltipWithClose(DuiLib::CControlUI* control, const Vrel::CStringW& text,
                                           int* closedFlag) {
  if (!control) return;
  if (!m_pTooltipWithClose)
    m_pTooltipWithClose = new CNewTooltipWithCloseWnd(RECT{12, 12, 12, 12}, 0, 0, 0, 220);
  m_pTooltipWithClose->ShowTip(control, text, 0, closedFlag);
}

// Only asks and never creates: before the first showing there is no object, and the answer is
// FALSE.
BOOL CYLWndContainer::IsTooltipWithCloseVisible() {
  HWND hwnd = m_pTooltipWithClose ? m_pTooltipWithClose->GetHWND() : nullptr;
  return hwnd && IsWindow(hwnd) && IsWindowVisible(hwnd);
}

void CYLWndContainer::CloseTooltipWithClose() {
  if (m_pTooltipWithClose) m_pTooltipWithClose->CloseTooltipWithClose();
}

void CYLWndContainer::DestroySecondTooltipWithClose() { DestroyPopup(m_pSecondTooltipWithClose); }

BOOL CYLWndContainer::IsSecondTooltipWithCloseVisible() {
  HWND hwnd = m_pSecondTooltipWithClose ? m_pSecondTooltipWithClose->GetHWND() : nullptr;
  return hwnd && IsWindow(hwnd) && IsWindowVisible(hwnd);
}

// One object serves all callers, so a new showing takes over the tooltip from the previous one.
// Margins and colours come from the first creation, while width, gap, link and handler come with
// each call.
void CYLWndContainer::ShowNewTooltip(DuiLib::CControlUI* control, const Vrel::CStringW& text,
                                     int maxWidth, int gap, bool linkMode,
                                     const Vrel::CStringW& linkText,
                                     INewTooltipWndActionHandler* handler, bool closeOnTextClick) {
  if (!control) return;
  if (!m_pSharedTooltip)
    m_pSharedTooltip = new CNewTooltipWnd(RECT{12, 12, 12, 12}, 16, 0xFFFFFFFF, 0xFF232333);
  m_pSharedTooltip->ShowTip(control, text, maxWidth, gap, linkMode, linkText, handler,
                            closeOnTextClick);
}

void CYLWndContainer::HideNewTooltip() {
  if (m_pSharedTooltip) m_pSharedTooltip->HidePopup();
}

void CYLWndContainer::ShowTabTip(DuiLib::CControlUI* anchor, const Vrel::CStringW& text) {
  if (!anchor) return;
  if (!m_pTabTip) m_pTabTip = new CNewTooltipWnd(RECT{15, 15, 15, 15}, 16, 0xFFFFFFFF, 0xFF232333);
  // Kept for GetTabTipText. Hiding the tip does not clear it, so check IsTabTipVisible before
  // taking it as the text on screen.
  m_tabTipText = text;
  m_pTabTip->ShowTip(anchor, text, 220, 0, false, Vrel::CStringW(), nullptr, false);
}

void CYLWndContainer::HideTabTip() {
  // The visibility test also covers the null pointer, since a tip that was never made is not
  // visible.
  if (IsTabTipVisible()) m_pTabTip->HidePopup();
}

BOOL CYLWndContainer::IsTabTipVisible() {
  HWND hwnd = m_pTabTip ? m_pTabTip->GetHWND() : nullptr;
  return hwnd && IsWindow(hwnd) && IsWindowVisible(hwnd);
}
