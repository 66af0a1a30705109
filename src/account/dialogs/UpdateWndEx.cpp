#include "account/dialogs/UpdateWndEx.h"

#include "account/ResourceIds.h"
#include "controls/DialogParts.h"
#include "duilib/UIlib.h"
#include "host/IYLPTAppAPI.h"
#include "module/MethodInvokeManager.h"
#include "module/NotificationIds.h"
#include "module/ShellLaunch.h"
#include "module/WindowStyles.h"
#include "module/YLPTUI.h"
#include "skarn/LoadResString.h"
#include "vadorar/Policy.h"
#include "vadorar/Version.h"
#include "win32/Win32.h"
#include "module/ClientHeight.h"

#include <functional>
#include <utility>

namespace {

constexpr UINT kUwHubIds[] = {kNotifyUpdateDownloaded, kNotifyUpdateDownloadFailed,
                              kNotifyAppEvent31, kNotifyAppEvent32};
constexpr int kUwWidth = 560;
constexpr int kUwHeightUpToDate = 190;
constexpr int kUwHeightTall = 446;
constexpr int kUwHeightShort = 215;
constexpr int kUwErrorMinHeight = 30;
constexpr int kUwErrorGrowFrom = 50;
constexpr int kUwSettingNoRemind = 268;
constexpr int kUwPageManualUpdate = 3;
constexpr DLG_CMD_CODE kUwInstall = 4;
constexpr DLG_CMD_CODE kUwPostponed = 5;
constexpr DLG_CMD_CODE kUwInstallImportant = 6;
constexpr WPARAM kUwInstallResult = 1;

enum UwState {
  kUwReady = 0,
  kUwUpToDate = 1,
  kUwChecking = 2,
  kUwDownloading = 3,
  kUwAvailable = 4,
  kUwFailed = 5,
  kUwInstalling = 6,
};

// A task of the UI-thread runner that runs whatever it was given.
class CUwTask : public IMethodInvoke {
 public:
  explicit CUwTask(std::function<void()> work) : m_work(std::move(work)) {}
  void Invoke() override { m_work(); }

 private:
  std::function<void()> m_work;
};

Vrel::CStringW UwText(UINT id) { return Skarn::LoadResStringEx(id); }

void UwShow(DuiLib::CControlUI* control, bool visible) {
  if (control) control->SetVisible(visible);
}

}  // namespace

CUpdateWndEx::CUpdateWndEx() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : kUwHubIds) hub->AddHandler(id, this);
}

// Leaving the hub is the handler base's own work.
CUpdateWndEx::~CUpdateWndEx() = default;

LPCTSTR CUpdateWndEx::GetWindowClassName() const { return u"CTKUpdateWndCls"; }

UINT CUpdateWndEx::GetSkinRes() { return account_res::kLayoutUpdateWnd; }

bool CUpdateWndEx::HasWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }

bool CUpdateWndEx::IsVisible() { return HasWindow() && ::IsWindowVisible(m_hWnd); }

void CUpdateWndEx::InitWindow() {
  const CNamedControlBinder bind(m_pm);
  bind(m_pCheckingPanel, u"update_checking_status", u"Control");
  bind(m_pWaiting, u"gif_waiting", u"GifImage");
  bind(m_pChecking, u"lb_checking", u"Label");
  bind(m_pContent, u"update_content", u"Control");
  bind(m_pInfo, u"lb_info", u"Label");
  bind(m_pDesc, u"lb_desc", u"Label");
  bind(m_pReleaseNotePanel, u"panel_releasenote", u"Control");
  bind(m_pReleaseNote, u"edit_releasenote", u"RichEdit");
  bind(m_pError, u"text_error", u"Label");
  bind(m_pRemind, u"chk_remind_flag", u"CheckBox");
  bind(m_pButtonRow, u"hl_update_btn_operae", u"Control");
  bind(m_pManually, u"btn_manually_update", u"Button");
  bind(m_pUpdateNow, u"btn_updatenow", u"Button");
  bind(m_pLater, u"btn_later", u"Button");
  bind(m_pProgressRow, u"hl_download_progress_operae", u"Control");
  bind(m_pProgress, u"download_progress", u"Progress");
  bind(m_pPaused, u"lb_update_pause", u"Label");
  bind(m_pCancelDownload, u"btn_cancel_download", u"Button");
  bind(m_pUpToDate, u"update_no_available", u"Control");
  bind(m_pUpToDateTitle, u"lb_nua_title", u"Label");
  bind(m_pLastVersion, u"text_last_version", u"Label");
  bind(m_pClose, u"btn_close", u"Button");
  if (m_pInfo) m_pInfo->SetTabStop(true);
  if (m_pError) m_pError->SetVisible(false);
  if (m_pProgress) {
    m_pProgress->SetMinValue(0);
    m_pProgress->SetMaxValue(100);
  }
  if (m_pPaused) m_pPaused->SetVisible(false);
  if (m_pRemind) {
    bool noRemind = false;
    QueryBooleanPolicyValueFromMemory(kUwSettingNoRemind, noRemind);
    m_pRemind->SetCheck(noRemind, false);
    m_pRemind->SetVisible(false);
  }
}

void CUpdateWndEx::Show(const tagUpdateWndRequest& request) {
  const bool important = request.forced != 0;
  if (!HasWindow()) {
    const UINT title = request.kind == 1 ? account_res::kStringUpdateWndTitleMeeting
                                         : account_res::kStringUpdateWndTitle;
    const DWORD exStyle = request.kind == 1 ? kExStyleEdgeTopmost : kExStyleEdge;
    if (!wnd_pattern::Create(*this, {nullptr, UwText(title), kStyleDialogMinimize, exStyle}))
      return;
  }
  SetUpdateInfo(request.kind, important, request.notes);
  EvaluateState();
  if (request.kind == 1) {
    SetErrorText(request.message, request.data != 0);
    m_linkAddress = request.text;
  }
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  Skarn::CenterWindowFromParent(m_hWnd, container->GetMainFrameHwnd());
  ::ShowWindow(m_hWnd, SW_SHOW);
  Skarn::ActiveWindowToTop(m_hWnd, FALSE);
}

void CUpdateWndEx::SetProgress(int kind, int value) {
  // The app module's events: (0, 0) a download that starts, (1, percent) one that runs. A
  // failed download comes as kNotifyUpdateDownloadFailed.
  OnDownloadProgress(true, kind != 0 ? value : 0);
}

void CUpdateWndEx::SetUpdateInfo(int mode, bool important, const Vrel::CStringW& releaseNote) {
  m_mode = mode;
  m_important = important;
  m_releaseNote = releaseNote;
  if (!HasWindow()) return;
  if (m_pReleaseNote && !releaseNote.IsEmpty()) m_pReleaseNote->SetText(releaseNote);
  UwShow(m_pRemind, mode == 1);
}

void CUpdateWndEx::SetErrorText(const Vrel::CStringW& text, bool markup) {
  if (!m_pError) return;
  m_pError->SetVisible(!text.IsEmpty());
  m_pError->SetShowHtml(markup);
  m_pError->SetText(text);
  FitErrorText();
  if (HasWindow()) m_pm.UpdateLayout();
}

void CUpdateWndEx::GetErrorInfo(tagUpdateErrorInfo& info) const {
  info.linkAddress = m_linkAddress;
  info.text = m_pError ? Vrel::CStringW(m_pError->GetText().GetData()) : Vrel::CStringW();
  info.markup = m_pError && m_pError->IsShowHtml();
}

void CUpdateWndEx::SetState(int state, const Vrel::CStringW& text) {
  if (!HasWindow()) return;
  m_state = state;
  IYLPTAppAPI* app = GetYLPTUIAppAPI();
  CYLPTUI* ui = GetYLPTUI();
  if (m_pUpdateNow)
    m_pUpdateNow->SetText(
        UwText(state == kUwFailed ? account_res::kStringUpdateRetry : account_res::kStringUpdate));

  Vrel::CStringW newVersion;
  if (ui) ui->GetUpdateVersionText(newVersion);
  // The running client is named by its display version, as the sign-in and About windows
  // name it.
  const Vrel::CStringW displayVersion(Vrel::GetDisplayVersion());
  Vrel::CStringW versionLine;
  versionLine.Format(UwText(account_res::kStringUpdateVersionLine), newVersion, displayVersion);

  Vrel::CStringW headline;
  Vrel::CStringW desc;
  Vrel::CStringW error = m_pError ? Vrel::CStringW(m_pError->GetText().GetData()) : u"";
  bool noteShown = !m_releaseNote.IsEmpty();
  bool later = m_mode == 1 || !m_important;
  bool buttonRow = true;
  bool progressRow = false;
  bool manually = false;
  bool updateNow = false;
  bool content = true;
  bool checking = false;
  bool upToDate = false;
  bool compact = false;
  bool paused = false;
  const int fullHeight = noteShown ? kUwHeightTall : kUwHeightShort;
  int height = fullHeight;

  switch (state) {
    case kUwUpToDate: {
      content = false;
      noteShown = false;
      upToDate = true;
      Vrel::CStringW last;
      last.Format(UwText(account_res::kStringUpdateLastVersion), displayVersion);
      if (m_pLastVersion) m_pLastVersion->SetText(last);
      height = kUwHeightUpToDate;
      break;
    }
    case kUwChecking:
      checking = true;
      content = false;
      noteShown = false;
      height = kUwHeightTall;
      break;
    case kUwDownloading:
      headline = UwText(account_res::kStringUpdateAvailable);
      desc = versionLine;
      buttonRow = false;
      later = false;
      progressRow = true;
      paused = app && app->IsUpdateDownloadPaused();
      break;
    case kUwFailed:
      updateNow = true;
      if (newVersion.IsEmpty()) {
        headline = UwText(account_res::kStringUpdateFailedTitle);
        error = UwText(account_res::kStringUpdateFailedHint);
        noteShown = false;
        compact = true;
        height = kUwHeightShort;
      } else {
        headline = UwText(account_res::kStringUpdateAvailable);
        desc = versionLine;
        error = text;
        manually = true;
      }
      break;
    case kUwInstalling:
      headline = UwText(account_res::kStringUpdateInstalling);
      desc = versionLine;
      later = false;
      break;
    default:  // ready or available
      headline = UwText(account_res::kStringUpdateAvailable);
      desc = versionLine;
      updateNow = true;
      break;
  }

  if (m_pInfo) {
    m_pInfo->SetPadding(compact ? RECT{48, 35, 24, 0} : RECT{24, 5, 24, 0});
    m_pInfo->SetText(headline);
  }
  if (m_pDesc) {
    m_pDesc->SetText(desc);
    m_pDesc->SetVisible(!compact);
  }
  if (m_pError) {
    m_pError->SetPadding(compact ? RECT{48, 15, 24, 4} : RECT{24, 3, 24, 4});
    m_pError->SetText(error);
    m_pError->SetVisible(!error.IsEmpty());
  }
  UwShow(m_pReleaseNotePanel, noteShown && content);
  UwShow(m_pLater, later);
  UwShow(m_pButtonRow, buttonRow);
  UwShow(m_pProgressRow, progressRow);
  UwShow(m_pManually, manually);
  UwShow(m_pUpdateNow, updateNow);
  UwShow(m_pContent, content);
  UwShow(m_pCheckingPanel, checking);
  UwShow(m_pUpToDate, upToDate);
  UwShow(m_pPaused, paused);
  if (m_pWaiting) {
    if (checking) m_pWaiting->Play();
    else m_pWaiting->Stop();
  }

  RECT rc = {};
  ::GetWindowRect(m_hWnd, &rc);
  UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER;
  if (state == kUwDownloading) flags |= SWP_NOACTIVATE;
  ::SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, m_pm.ToPixel(kUwWidth), m_pm.ToPixel(height),
                 flags);
  if (!error.IsEmpty()) FitErrorText();
  // Clicks and the next steps read the controls' places, which only a current layout gives.
  m_pm.UpdateLayout();
}

void CUpdateWndEx::EvaluateState() {
  if (!HasWindow()) return;
  IYLPTAppAPI* app = GetYLPTUIAppAPI();
  CYLPTUI* ui = GetYLPTUI();
  if (ui && ui->IsUpdatePackageReady()) {
    SetState(kUwAvailable, u"");
  } else if (m_mode == 1 && !m_startedHere) {
    SetState(kUwAvailable, u"");
  } else {
    (void)app;
    ApplyProgress();
  }
}

void CUpdateWndEx::ApplyProgress() {
  CYLPTUI* ui = GetYLPTUI();
  const int progress = ui ? ui->GetUpdateProgress() : 0;
  if (progress < 0 || progress > 100) return;
  if (progress == 100) {
    SetState(kUwAvailable, u"");
    return;
  }
  if (progress == 0) {
    IYLPTAppAPI* app = GetYLPTUIAppAPI();
    const bool paused = app && app->IsUpdateDownloadPaused();
    SetState(m_mode == 0 && !paused ? kUwChecking : kUwDownloading, u"");
  } else {
    SetState(kUwDownloading, u"");
  }
  if (m_pProgress) m_pProgress->SetValue(progress);
}

void CUpdateWndEx::Start() {
  if (m_mode != 1) {
    ::PostMessageW(m_hWnd, WM_CLOSE, kUwInstallResult, 0);
    return;
  }
  BOOL already = FALSE;
  if (IYLPTAppAPI* app = GetYLPTUIAppAPI()) app->IsUpdatePending(1, &already);
  if (already) {
    ::PostMessageW(m_hWnd, WM_CLOSE, kUwInstallResult, 0);
    return;
  }
  ApplyProgress();
  m_startedHere = true;
}

void CUpdateWndEx::OnDownloadProgress(bool succeeded, int percent) {
  if (!HasWindow()) return;
  if (m_mode == 1 && !m_startedHere) return;
  CYLPTUI* ui = GetYLPTUI();
  if (succeeded) {
    // A value the bar cannot show is no progress.
    if (percent < 0 || percent > 100) return;
    if (ui) ui->SetUpdateProgress(percent);
    if (m_pProgress) m_pProgress->SetValue(percent);
    SetState(kUwDownloading, u"");
  } else {
    if (ui) ui->SetUpdateProgress(0);
    SetState(kUwFailed, UwText(account_res::kStringUpdateDownloadFailed));
  }
}

void CUpdateWndEx::OnNotify(UINT id, WPARAM, LPARAM) {
  if (!HasWindow()) return;
  CYLPTUI* ui = GetYLPTUI();
  switch (id) {
    case kNotifyUpdateDownloaded:
      if (ui) ui->SetUpdateProgress(100);
      if (m_mode == 2 || (m_mode == 1 && m_startedHere)) {
        ::PostMessageW(m_hWnd, WM_CLOSE, kUwInstallResult, 0);
      } else {
        if (m_mode == 0) EvaluateState();
        ::BringWindowToTop(m_hWnd);
      }
      break;
    case kNotifyUpdateDownloadFailed: OnDownloadProgress(false, 0); break;
    case kNotifyAppEvent31:
    case kNotifyAppEvent32: {
      IYLPTAppAPI* app = GetYLPTUIAppAPI();
      if (m_mode != 1 && app && app->IsUpdateDownloadPaused()) SetState(kUwDownloading, u"");
      else EvaluateState();
      break;
    }
    default: break;
  }
}

LRESULT CUpdateWndEx::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_KUI_BUTTONCLICKED:
      OnButtonClicked(reinterpret_cast<DuiLib::CControlUI*>(wParam));
      return 0;
    case UIMSG_LINKCLICK:
      // The label is still inside its click; the window may go before the task runs.
      CMethodInvokeManager::GetInstance()->PostInvoke(new CAliveTask(
          m_pAlive,
          [this, control = reinterpret_cast<DuiLib::CControlUI*>(wParam)] { OpenLink(control); }));
      return 0;
    case WM_CLOSE: OnClose(wParam); break;
    case WM_DESTROY: ResetFields(); break;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CUpdateWndEx::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && msg.pSender == m_pRemind && m_pRemind) {
    Vrel::UpdateUserSettingAsBoolean(kUwSettingNoRemind, m_pRemind->GetCheck(), 0, nullptr);
  }
}

void CUpdateWndEx::OnDefalutOK() {
  CYLPTUI* ui = GetYLPTUI();
  const bool ready = ui && ui->IsUpdatePackageReady();
  if (ready || (m_mode == 1 && !m_startedHere)) Start();
}

void CUpdateWndEx::OnDefaultCancel() { ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0); }

void CUpdateWndEx::OnButtonClicked(DuiLib::CControlUI* button) {
  if (!button) return;
  if (button == m_pUpdateNow) {
    UwShow(m_pRemind, false);
    SetErrorText(u"", m_pError && m_pError->IsShowHtml());
    if (m_state == kUwFailed) EvaluateState();
    else Start();
  } else if (button == m_pLater || button == m_pCancelDownload || button == m_pClose) {
    ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
  } else if (button == m_pManually) {
    if (IYLPTAppAPI* app = GetYLPTUIAppAPI()) app->OpenWebPage(kUwPageManualUpdate, u"");
  }
}

void CUpdateWndEx::OnClose(WPARAM code) {
  CYLPTUI* ui = GetYLPTUI();
  if (code == kUwInstallResult) {
    const DLG_CMD_CODE command = m_important ? kUwInstallImportant : kUwInstall;
    CMethodInvokeManager::GetInstance()->PostInvoke(new CUwTask([command] {
      if (CYLPTUI* target = GetYLPTUI()) target->OnDialogCommand(command, 0, u"", 0);
    }));
  } else if (m_mode == 1) {
    if (ui) ui->QuitIfIdle();
  } else if (ui) {
    ui->OnDialogCommand(kUwPostponed, 0, u"", 0);
  }
}

void CUpdateWndEx::FitErrorText() {
  if (!m_pError || !HasWindow() || m_pError->GetText().IsEmpty()) return;
  RECT client = {};
  ::GetClientRect(m_hWnd, &client);
  const RECT pad = m_pError->GetPadding();
  RECT measure = {0, 0, m_pm.ToLogic(client.right - client.left) - pad.left - pad.right, 0};
  if (measure.right <= 0) return;
  measure.right = m_pm.ToPixel(measure.right);
  const DuiLib::CDuiString text = m_pError->GetText();
  const UINT style = DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX;
  if (m_pError->IsShowHtml()) {
    DuiLib::CRenderEngine::DrawHtmlText(m_pm.GetPaintDC(), &m_pm, measure, text, 0, nullptr,
                                        nullptr, nullptr, m_pError->GetFont(), style);
  } else {
    DuiLib::CRenderEngine::DrawText(m_pm.GetPaintDC(), &m_pm, measure, text, 0, m_pError->GetFont(),
                                    style);
  }
  int height = m_pm.ToLogic(measure.bottom - measure.top) + 8;
  if (height < kUwErrorMinHeight) height = kUwErrorMinHeight;
  m_pError->SetFixedHeight(height);
  if (height <= kUwErrorGrowFrom) return;
  SetClientHeight(m_hWnd, (client.bottom - client.top) + m_pm.ToPixel(height - kUwErrorGrowFrom));
}

void CUpdateWndEx::OpenLink(DuiLib::CControlUI* control) {
  if (!control) return;
  Vrel::CStringW address;
  if (control == m_pError) address = m_linkAddress;
  else if (control == m_pLastVersion) address = UwText(account_res::kStringUpdateNotesAddress);
  if (address.IsEmpty()) return;
  OpenWithShell(kShellOpenWebLink, m_hWnd, u"open", address, nullptr, nullptr, SW_SHOWNORMAL);
}

void CUpdateWndEx::ResetFields() {
  m_state = 0;
  m_important = false;
  m_releaseNote.Empty();
  m_linkAddress.Empty();
  m_mode = 0;
  m_startedHere = false;
  m_pCheckingPanel = m_pContent = m_pReleaseNotePanel = m_pButtonRow = nullptr;
  m_pProgressRow = m_pUpToDate = nullptr;
  m_pWaiting = nullptr;
  m_pChecking = m_pInfo = m_pDesc = m_pError = m_pPaused = nullptr;
  m_pUpToDateTitle = m_pLastVersion = nullptr;
  m_pReleaseNote = nullptr;
  m_pRemind = nullptr;
  m_pManually = m_pUpdateNow = m_pLater = m_pCancelDownload = m_pClose = nullptr;
  m_pProgress = nullptr;
}
