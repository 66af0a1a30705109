#include "chat/items/FileTransferItemUI.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "chat/ResourceIds.h"
#include "chat/items/FileStatusIcon.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/FileMessageActions.h"
#include "chat/services/SaveFileHelpers.h"
#include "controls/ControlBinding.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/LabelUI.h"
#include "duilib/NotifyUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/ProgressUI.h"
#include "duilib/UIDefine.h"
#include "host/IKavoMessenger.h"
#include "host/IWebFile.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "skarn/ClickGuard.h"

namespace {

using State = FileTransferState;
using Action = FileTransferAction;

constexpr DWORD kFtTipsColor = 0xFF747487;
constexpr DWORD kFtFailedColor = 0xFFE02828;
constexpr DWORD kFtProgressActive = 0xFF0E71EB;
constexpr DWORD kFtProgressPaused = 0xFFBABACC;
// The card's widths and height, and where the badge sits over the icon (logical units).
constexpr int kFtCardMaxWidth = 280;
constexpr int kFtCardMinWidth = 180;
constexpr int kFtCardHeight = 68;
constexpr RECT kFtBadgePos = {36, 36, 52, 52};
// Narrower cards show no size label while a transfer runs (logical units).
constexpr int kFtTipsMinCardWidth = 220;
constexpr WCHAR kFtTipsSeparator[] = u" - ";
// An outside storage service's file opens as a web page of this kind.
constexpr int kFtLinkPageKind = 5;

bool FtIsTransferShown(State state) {
  switch (state) {
    case State::UploadStarting:
    case State::Uploading:
    case State::UploadPaused:
    case State::DownloadStarting:
    case State::Downloading:
    case State::DownloadPaused: return true;
    default: return false;
  }
}

bool FtIsPaused(State state) {
  return state == State::UploadPaused || state == State::DownloadPaused;
}

// Pictures open by themselves once their download ends.
bool FtIsImageName(const Vrel::CStringW& name) {
  Vrel::CStringW lower = name;
  lower.MakeLower();
  const int dot = lower.ReverseFind(u'.');
  if (dot < 0) return false;
  const Vrel::CStringW extension = lower.Mid(dot + 1);
  for (const WCHAR* known : {u"bmp", u"jpeg", u"jpg", u"gif", u"png", u"tif", u"tiff"})
    if (extension.CompareNoCase(known) == 0) return true;
  return false;
}

Vrel::CStringW FtSizeText(int64_t size) {
  return FormatFileSize(static_cast<uint64_t>(std::max<int64_t>(size, 0)));
}

Vrel::CStringW FtWithReason(const Vrel::CStringW& size, UINT reason) {
  return size + kFtTipsSeparator + module_res::Text(reason);
}

bool FtFocused(const DuiLib::CControlUI* control) { return control && control->IsFocused(); }
bool FtShown(const DuiLib::CControlUI* control) { return control && control->IsVisible(); }

void FtShow(DuiLib::CControlUI* control, bool visible) {
  if (control) control->SetVisible(visible);
}

}  // namespace

CFileTransferItemUI::CFileTransferItemUI(DuiLib::CPaintManagerUI* pManager,
                                         DuiLib::IDialogBuilderCallback* callback,
                                         IFileTransferItemSink* sink)
    : CMessageItemWithHeaderAndAvatar(pManager, callback), m_pSink(sink) {
  SetContextMenuSink(sink);
  CRowBuilderCallback builderCallback(callback);
  DuiLib::CDialogBuilder builder;
  DuiLib::CControlUI* body = builder.Create(DuiLib::STRINGorID(chat_res::kLayoutFileTransferItem),
                                            u"xml", &builderCallback, pManager);
  if (!body) return;
  SetBodyControl(body);
  m_pWinMsgBody = dynamic_cast<DuiLib::CContainerUI*>(body);
  BindCardControls();
}

CFileTransferItemUI::~CFileTransferItemUI() {
  if (m_pWinFileTransferInfo) {
    m_pWinFileTransferInfo->OnNotify -=
        DuiLib::MakeDelegate(this, &CFileTransferItemUI::OnCardNotify);
    m_pWinFileTransferInfo->OnSize -= DuiLib::MakeDelegate(this, &CFileTransferItemUI::OnCardSize);
  }
  if (m_pLbTips) m_pLbTips->OnSize -= DuiLib::MakeDelegate(this, &CFileTransferItemUI::OnTipsSize);
  for (DuiLib::CButtonUI* button : {m_pBtnResumeFile, m_pBtnPauseFile, m_pBtnCancelFile})
    if (button)
      button->OnNotify -= DuiLib::MakeDelegate(this, &CFileTransferItemUI::OnButtonNotify);
}

// Once, from the body the constructor built: the builder may fill the row before the list
// initialises it.
void CFileTransferItemUI::BindCardControls() {
  if (m_cardBound || !m_pWinMsgBody) return;
  m_cardBound = true;
  DuiLib::CContainerUI* body = m_pWinMsgBody;
  m_pWinFileTransferInfo = FindNamedControl<DuiLib::CContainerUI>(body, u"win_filetransferinfo");
  m_pWinFileIcon = FindNamedControl<DuiLib::CControlUI>(body, u"win_fileicon");
  m_pLbFileTransferName = FindNamedControl<DuiLib::CLabelUI>(body, u"lb_filetransfername");
  m_pLbFileTransferInfo = FindNamedControl<DuiLib::CLabelUI>(body, u"lb_filetransferinfo");
  m_pLbTips = FindNamedControl<DuiLib::CLabelUI>(body, u"lb_tips");
  m_pProgress = FindNamedControl<DuiLib::CProgressUI>(body, u"progress");
  m_pWinFileButtons = FindNamedControl<DuiLib::CControlUI>(body, u"win_filebuttons");
  m_pBtnResumeFile = FindNamedControl<DuiLib::CButtonUI>(body, u"btn_resumefile");
  m_pBtnPauseFile = FindNamedControl<DuiLib::CButtonUI>(body, u"btn_pausefile");
  m_pBtnCancelFile = FindNamedControl<DuiLib::CButtonUI>(body, u"btn_cancelfile");
  if (m_pWinFileTransferInfo) {
    m_pWinFileTransferInfo->OnNotify +=
        DuiLib::MakeDelegate(this, &CFileTransferItemUI::OnCardNotify);
    m_pWinFileTransferInfo->OnSize += DuiLib::MakeDelegate(this, &CFileTransferItemUI::OnCardSize);
  }
  if (m_pLbTips) {
    m_pLbTips->SetTextColor(kFtTipsColor);
    m_pLbTips->OnSize += DuiLib::MakeDelegate(this, &CFileTransferItemUI::OnTipsSize);
  }
  const std::pair<DuiLib::CButtonUI*, UINT> buttons[] = {
      {m_pBtnResumeFile, chat_res::kStringFileTransferResume},
      {m_pBtnPauseFile, chat_res::kStringFileTransferPause},
      {m_pBtnCancelFile, chat_res::kStringFileTransferCancel}};
  for (const auto& [button, tip] : buttons) {
    if (!button) continue;
    button->SetToolTip(module_res::Text(tip).GetString());
    button->OnNotify += DuiLib::MakeDelegate(this, &CFileTransferItemUI::OnButtonNotify);
  }
}

void CFileTransferItemUI::DoInit() {
  const bool first = !IsInitialised();
  CMessageItemWithHeaderAndAvatar::DoInit();
  if (!first) return;
  // The card stands in for the row's one line.
  FtShow(FindSubControl(u"lb_item_line"), false);
  if (m_pWinFileTransferInfo && !m_pStatusIcon) {
    m_pStatusIcon = new CFileStatusIcon;
    if (m_pWinFileTransferInfo->Add(m_pStatusIcon)) {
      m_pStatusIcon->SetFloat(true);
      m_pStatusIcon->SetFloatPos(kFtBadgePos);
    } else {
      delete m_pStatusIcon;
      m_pStatusIcon = nullptr;
    }
  }
  SetInitialised();
  // A state that came before the badge was only stored: now it shows.
  UpdateTransferState(static_cast<int>(m_state), m_errorCode);
  RelayoutItem();
  UpdateTipsVisibility();
}

void CFileTransferItemUI::SetMessage(const ChatMessageInfo& record) {
  SetMessageRecord(record);
  BindCardControls();
  m_file = record.file;
  m_serviceName.Empty();
  if (ISessionService* service = GetSessionService())
    service->GetFileErrorText(m_serviceName, static_cast<int>(m_file.fileKind));
  if (m_file.fileKind != 0) {
    SetFileName(Vrel::CStringW(m_file.fileName.c_str()));
    m_size = m_file.fileValue;
    SetProgress(0);
  } else {
    SetFileName(record.bodyText);
    m_size = record.fileNameValue;
    SetProgress(static_cast<int>(record.transferValueA));
  }
  m_hasLocalCopy = record.localState != 0;
  UpdateTransferState(static_cast<int>(record.fileDisplayState),
                      static_cast<int>(record.transferValueB));
  if (m_pWinFileTransferInfo)
    m_pWinFileTransferInfo->GetAccProxyObject()->SetDisplayName(
        (m_fileName + u" " + m_statusText).GetString());
}

void CFileTransferItemUI::SetProgress(int percent) {
  m_percent = std::clamp(percent, 0, 100);
  if (m_pProgress) m_pProgress->SetValue(m_percent);
}

void CFileTransferItemUI::SetTransferFigures(int fourth, int second, int third) {
  m_figures[0] = fourth;
  m_figures[1] = second;
  m_figures[2] = third;
}

void CFileTransferItemUI::SetFileName(const Vrel::CStringW& name) {
  m_fileName = name;
  if (m_pLbFileTransferName) {
    m_pLbFileTransferName->SetShowHtml(false);
    m_pLbFileTransferName->SetText(name.GetString());
    m_pLbFileTransferName->SetToolTip(name.GetString());
  }
  if (!m_pWinFileIcon) return;
  Vrel::CStringW icon;
  if (CChatDataManager* data = GetChatDataManager())
    data->GetFileIconMarkup(icon, name.GetString(), 0);
  m_pWinFileIcon->SetBkImage(icon.GetString());
}

bool CFileTransferItemUI::IsTransferAllowed() const {
  CChatDataManager* data = GetChatDataManager();
  const Vrel::CStringW sessionId = GetSessionId();
  return data && data->CanPauseFileTransfer(sessionId.GetString());
}

void CFileTransferItemUI::UpdateTransferState(int stateCode, int errorCode) {
  m_resumeFocused = FtFocused(m_pBtnResumeFile);
  m_pauseFocused = FtFocused(m_pBtnPauseFile);
  m_cancelFocused = FtFocused(m_pBtnCancelFile);
  State state = static_cast<State>(stateCode);
  m_state = state;
  m_errorCode = errorCode;
  if (!m_pStatusIcon) return;

  if (state == State::Uploaded && errorCode != 0) state = State::UploadFailed;
  // A file of an outside service is never transferred here: it opens as its link.
  if (m_file.fileKind != 0 && state != State::UploadFailed) state = State::ExternalFile;
  const bool allowed = IsTransferAllowed();
  if (!allowed && state == State::DownloadPaused) state = State::NotDownloaded;
  ShowBadgeState(static_cast<int>(state), false);
  // A finished download whose copy is gone downloads again (the badge still says done).
  if (state == State::Downloaded && !m_hasLocalCopy) state = State::NotDownloaded;
  m_state = state;

  const bool shown = FtIsTransferShown(state);
  // A file not on this device yet offers its download on the resume button, the list's
  // download-or-resume.
  const bool offered = state == State::NotDownloaded && allowed;
  FtShow(m_pBtnCancelFile, shown);
  FtShow(m_pWinFileButtons, shown || offered);
  FtShow(m_pProgress, shown);
  if (m_pProgress && (state == State::UploadStarting || state == State::DownloadStarting))
    m_pProgress->SetValue(0);
  const bool paused = FtIsPaused(state);
  if (m_pProgress && shown)
    m_pProgress->SetForeColor(paused ? kFtProgressPaused : kFtProgressActive);
  FtShow(m_pBtnPauseFile, shown && !paused && allowed);
  FtShow(m_pBtnResumeFile, (shown && paused && allowed) || offered);

  ApplyTipsText();

  if (state == State::DownloadStarting || state == State::Downloading ||
      state == State::DownloadPaused) {
    if (FtIsImageName(m_fileName)) m_openWhenDone = true;
  } else if (state == State::Downloaded && m_openWhenDone && m_pSink) {
    m_openWhenDone = false;
    RequestAction(Action::Open);
  }
  UpdateStatusTexts();
  RelayoutItem();
  UpdateTipsVisibility();
  RestoreFocus();
}

void CFileTransferItemUI::ApplyTipsText(const Vrel::CStringW& text, DWORD color, bool autoWidth) {
  if (!m_pLbTips) return;
  m_pLbTips->SetText(text.GetString());
  m_pLbTips->SetTextColor(color);
  m_pLbTips->SetAutoWidth(autoWidth);
  if (!autoWidth) m_pLbTips->SetFixedWidth(0);
}

Vrel::CStringW CFileTransferItemUI::ExternalFileTipsText() const {
  const Vrel::CStringW size = FtSizeText(m_size);
  if (m_serviceName.IsEmpty())
    return size + u" " + module_res::Text(chat_res::kStringFileSharedFromOutside);
  Vrel::CStringW text = module_res::Text(chat_res::kStringFileSharedFromService);
  text.Replace(u"@1", size.GetString());
  text.Replace(u"@2", m_serviceName.GetString());
  return text;
}

void CFileTransferItemUI::ApplyTipsText() {
  const Vrel::CStringW size = FtSizeText(m_size);
  switch (m_state) {
    case State::Downloaded:
    case State::Uploaded: ApplyTipsText(size, kFtTipsColor, false); break;
    case State::UploadAborted:
      ApplyTipsText(FtWithReason(size, chat_res::kStringFileUploadCanceled), kFtTipsColor, false);
      break;
    case State::UploadFailed:
      ApplyTipsText(FtWithReason(size, chat_res::kStringFileUploadFailed), kFtFailedColor, false);
      break;
    case State::DownloadFailed:
      ApplyTipsText(FtWithReason(size, chat_res::kStringFileDownloadFailed), kFtFailedColor, false);
      break;
    case State::ExternalFile: ApplyTipsText(ExternalFileTipsText(), kFtTipsColor, false); break;
    default: ApplyTipsText(size, kFtTipsColor, true); break;
  }
}

void CFileTransferItemUI::UpdateStatusTexts() {
  if (!GetSessionService() || !m_pLbFileTransferInfo) return;
  UINT stateText = 0;
  UINT infoText = 0;
  bool errorLine = false;
  switch (m_state) {
    case State::NotDownloaded:
    case State::NoTransfer: stateText = chat_res::kStringFileDownload; break;
    case State::UploadStarting:
      stateText = chat_res::kStringFileUploading;
      infoText = chat_res::kStringFileUploadPreparing;
      break;
    case State::Uploading: stateText = chat_res::kStringFileUploading; break;
    case State::Uploaded:
    case State::Downloaded: stateText = chat_res::kStringFileTransferCompleted; break;
    case State::UploadFailed:
    case State::DownloadFailed:
      stateText = chat_res::kStringFileTransferRetry;
      // A failure the backend gave no code for has no reason to tell.
      errorLine = m_errorCode != 0;
      break;
    case State::UploadAborted: stateText = chat_res::kStringFileUploadResend; break;
    case State::UploadPaused: stateText = chat_res::kStringFileUploadPaused; break;
    case State::DownloadStarting:
      stateText = chat_res::kStringFileDownloading;
      infoText = chat_res::kStringFileDownloadPreparing;
      break;
    case State::Downloading: stateText = chat_res::kStringFileDownloading; break;
    case State::DownloadPaused: stateText = chat_res::kStringFileDownloadPaused; break;
    default: break;
  }
  m_statusText = FtSizeText(m_size);
  if (stateText) m_statusText += u" " + module_res::Text(stateText);
  // The line under the name says what is under way, or why the transfer failed; a state
  // with nothing to say clears what an earlier one said.
  const Vrel::CStringW info = errorLine  ? FileTransferErrorText(m_errorCode)
                              : infoText ? module_res::Text(infoText)
                                         : Vrel::CStringW();
  m_pLbFileTransferInfo->SetShowHtml(false);
  m_pLbFileTransferInfo->SetText(info.GetString());
  m_pLbFileTransferInfo->SetVisible(!info.IsEmpty());
  ShowFailedSendRow(IsSendFailedMessage());
}

void CFileTransferItemUI::UpdateTipsVisibility() {
  if (!m_pLbTips) return;
  bool visible = true;
  if (FtIsTransferShown(m_state) && m_pWinFileTransferInfo)
    visible = m_pWinFileTransferInfo->GetWidth() >= ToPixel(kFtTipsMinCardWidth);
  if (m_pLbTips->IsVisible() != visible) m_pLbTips->SetVisible(visible);
}

void CFileTransferItemUI::RestoreFocus() {
  if (!m_pBtnResumeFile || !m_pBtnPauseFile || !m_pBtnCancelFile || !m_pWinFileTransferInfo) return;
  auto focusFirstShown = [this](std::initializer_list<DuiLib::CControlUI*> order) {
    for (DuiLib::CControlUI* control : order) {
      if (FtShown(control)) {
        control->SetFocus();
        return;
      }
    }
    m_pWinFileTransferInfo->SetFocus();
  };
  switch (m_lastAction) {
    case Action::Cancel:
      if (m_cancelFocused) m_pWinFileTransferInfo->SetFocus();
      break;
    case Action::Pause:
      if (m_pauseFocused && FtShown(m_pBtnResumeFile)) m_pBtnResumeFile->SetFocus();
      break;
    case Action::Resume:
      if (m_resumeFocused && FtShown(m_pBtnPauseFile)) m_pBtnPauseFile->SetFocus();
      break;
    case Action::None:
      // A button the keyboard stood on went away with the state: the focus moves to what
      // replaced it rather than out of the row.
      if (m_pauseFocused && !m_pBtnPauseFile->IsFocused())
        focusFirstShown({m_pBtnPauseFile, m_pBtnResumeFile});
      else if (m_resumeFocused && !m_pBtnResumeFile->IsFocused())
        focusFirstShown({m_pBtnResumeFile, m_pBtnPauseFile});
      else if (m_cancelFocused && !m_pBtnCancelFile->IsFocused())
        focusFirstShown({m_pBtnCancelFile});
      break;
    default: break;
  }
  m_lastAction = Action::None;
  m_pauseFocused = false;
  m_cancelFocused = false;
}

void CFileTransferItemUI::ShowBadgeState(int state, bool hovered) {
  if (!m_pStatusIcon) return;
  m_parkedBadgeState = -1;
  m_pStatusIcon->SetState(state, hovered);
  if (!IsRowActive()) OnActiveChanged(false);
}

void CFileTransferItemUI::OnActiveChanged(bool active) {
  CMessageItemWithHeaderAndAvatar::OnActiveChanged(active);
  if (!m_pStatusIcon) return;
  if (!active && m_pStatusIcon->IsSpinning()) {
    // Out of view the ring stops (no state shows nothing and turns nothing); it turns again
    // as the row comes back.
    m_parkedBadgeState = m_pStatusIcon->GetState();
    m_pStatusIcon->SetState(static_cast<int>(State::NoTransfer), false);
  } else if (active && m_parkedBadgeState >= 0) {
    const int parked = m_parkedBadgeState;
    m_parkedBadgeState = -1;
    m_pStatusIcon->SetState(parked, false);
  }
}

void CFileTransferItemUI::RequestAction(Action action) {
  if (!m_pSink) return;
  m_pSink->OnFileAction(GetSessionId(), GetMessageId(), 0, static_cast<int32_t>(action));
}

void CFileTransferItemUI::RunPrimaryAction() {
  switch (m_state) {
    case State::NotDownloaded: RequestAction(Action::Download); break;
    case State::Uploaded:
    case State::Downloaded: RequestAction(Action::Open); break;
    case State::UploadFailed:
    case State::UploadAborted:
    case State::DownloadFailed:
      RequestAction(Action::Resume);
      ShowFailedSendRow(false);
      break;
    case State::ExternalFile: {
      // The file's link as the messenger reads it off the description, else its second
      // address; only web addresses open, whatever else the message names never reaches
      // the shell.
      ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
      Vrel::CStringW link(messenger ? messenger->GetFileLinkText(m_file).c_str() : u"");
      if (link.IsEmpty()) link = m_file.fileTextE.c_str();
      IYLPTAppAPI* app = GetPTAppAPI();
      if (app && IsOpenableFileLink(link)) app->OpenWebPage(kFtLinkPageKind, link.GetString());
      break;
    }
    default: break;
  }
}

void CFileTransferItemUI::DoEvent(DuiLib::TEventUI& event) {
  const bool inCard = m_pWinFileTransferInfo && m_pWinFileTransferInfo->IsVisible() &&
                      ::PtInRect(&m_pWinFileTransferInfo->GetPos(), event.ptMouse);
  switch (event.Type) {
    case DuiLib::UIEVENT_SETCURSOR:
    case DuiLib::UIEVENT_MOUSEMOVE:
      if (inCard) ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
      break;
    case DuiLib::UIEVENT_BUTTONUP:
      if (inCard && !Skarn::ButtonJustClicked()) RunPrimaryAction();
      break;
    case DuiLib::UIEVENT_KEYDOWN:
      if ((event.chKey == VK_SPACE || event.chKey == VK_RETURN) && !FtFocused(m_pBtnResendMsg) &&
          !FtFocused(m_pBtnCancelMsg))
        RunPrimaryAction();
      break;
    default: break;
  }
  CMessageItemWithHeaderAndAvatar::DoEvent(event);
}

void CFileTransferItemUI::HoverItem(bool hovered) {
  CMessageItemWithHeaderAndAvatar::HoverItem(hovered);
  if (hovered == m_cardHovered) return;
  m_cardHovered = hovered;
  const Vrel::CStringW size = FtSizeText(m_size);
  ApplyTipsText(size, kFtTipsColor, m_pLbTips && m_pLbTips->IsAutoWidth());
  IMessageContextMenuSink* menus = GetContextMenuSink();
  if (hovered) {
    if (menus) menus->ShowHoverOptions(this);
    if (m_pWinFileTransferInfo) m_pWinFileTransferInfo->SetTabStop(true);
    ShowBadgeState(static_cast<int>(m_state), true);
    switch (m_state) {
      case State::NotDownloaded:
        ApplyTipsText(FtWithReason(size, chat_res::kStringFileDownload), kFtTipsColor, false);
        break;
      case State::Uploaded:
      case State::Downloaded:
        ApplyTipsText(size + module_res::Text(chat_res::kStringFileTransferCompleted), kFtTipsColor,
                      false);
        break;
      case State::UploadFailed:
      case State::DownloadFailed:
        ApplyTipsText(FtWithReason(size, chat_res::kStringFileTransferRetry), kFtFailedColor,
                      false);
        break;
      case State::UploadAborted:
        ApplyTipsText(FtWithReason(size, chat_res::kStringFileUploadResend), kFtTipsColor, false);
        break;
      case State::ExternalFile: {
        Vrel::CStringW hint = module_res::Text(chat_res::kStringFileOpenInService);
        hint.Replace(u"@1",
                     m_serviceName.IsEmpty()
                         ? module_res::Text(chat_res::kStringFileStorageServiceName).GetString()
                         : m_serviceName.GetString());
        ApplyTipsText(size + kFtTipsSeparator + hint, kFtTipsColor, false);
        UpdateTipsToolTip();
        break;
      }
      default: break;
    }
    return;
  }
  if (menus) menus->HideHoverOptions(this);
  if (m_pWinFileTransferInfo) m_pWinFileTransferInfo->SetTabStop(false);
  switch (m_state) {
    case State::DownloadFailed:
      ApplyTipsText(FtWithReason(size, chat_res::kStringFileDownloadFailed), kFtFailedColor, true);
      break;
    case State::UploadFailed:
      ApplyTipsText(FtWithReason(size, chat_res::kStringFileUploadFailed), kFtFailedColor, true);
      break;
    case State::UploadAborted:
      ApplyTipsText(FtWithReason(size, chat_res::kStringFileUploadCanceled), kFtTipsColor, true);
      break;
    case State::ExternalFile:
      ShowBadgeState(static_cast<int>(State::ExternalFile), false);
      ApplyTipsText(ExternalFileTipsText(), kFtTipsColor, false);
      break;
    default: break;
  }
}

void CFileTransferItemUI::UpdateTipsToolTip() {
  if (!m_pLbTips || !m_pManager) return;
  const SIZE text = m_pLbTips->CalculateControlSize({0, 0});
  const RECT padding = m_pLbTips->GetTextPadding(true);
  const int needed = text.cx + padding.left + padding.right;
  m_pLbTips->SetToolTip(needed > m_pLbTips->GetWidth() ? m_pLbTips->GetText().GetData() : u"");
}

bool CFileTransferItemUI::OnCardNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (msg && msg->pSender == m_pWinFileTransferInfo && msg->sType == DUI_MSGTYPE_MENU)
    RunContentCommand(static_cast<int>(msg->wParam));
  return true;
}

bool CFileTransferItemUI::OnCardSize(void*) {
  UpdateTipsVisibility();
  return true;
}

bool CFileTransferItemUI::OnTipsSize(void*) {
  UpdateTipsToolTip();
  return true;
}

bool CFileTransferItemUI::OnButtonNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType != DUI_MSGTYPE_CLICK) return true;
  Action action = Action::None;
  if (msg->pSender == m_pBtnCancelFile) action = Action::Cancel;
  else if (msg->pSender == m_pBtnPauseFile) action = Action::Pause;
  else if (msg->pSender == m_pBtnResumeFile) action = Action::Resume;
  if (action == Action::None) return true;
  m_lastAction = action;
  RequestAction(action);
  return true;
}

LPVOID CFileTransferItemUI::GetInterface(LPCTSTR name) {
  if (std::u16string_view(name ? name : u"") == kMediaRowFacts)
    return static_cast<IMediaRowFacts*>(this);
  return CMessageItemWithHeaderAndAvatar::GetInterface(name);
}

std::u16string CFileTransferItemUI::GetMediaName() const {
  return std::u16string(m_fileName.GetString());
}

std::u16string CFileTransferItemUI::GetMediaStateName() const {
  switch (m_state) {
    case State::NotDownloaded: return u"NotDownloaded";
    case State::UploadStarting: return u"UploadStarting";
    case State::Uploading: return u"Uploading";
    case State::Uploaded: return u"Uploaded";
    case State::UploadFailed: return u"UploadFailed";
    case State::UploadAborted: return u"UploadAborted";
    case State::UploadPaused: return u"UploadPaused";
    case State::NoTransfer: return u"NoTransfer";
    case State::DownloadStarting: return u"DownloadStarting";
    case State::Downloading: return u"Downloading";
    case State::Downloaded: return u"Downloaded";
    case State::DownloadFailed: return u"DownloadFailed";
    case State::DownloadPaused: return u"DownloadPaused";
    case State::ExternalFile: return u"ExternalFile";
  }
  Vrel::CStringW code;
  code.Format(u"state %d", static_cast<int>(m_state));
  return std::u16string(code.GetString());
}

std::u16string CFileTransferItemUI::GetMediaShownText() const {
  Vrel::CStringW shown;
  for (const DuiLib::CLabelUI* label : {m_pLbTips, m_pLbFileTransferInfo}) {
    if (!FtShown(label) || label->GetText().IsEmpty()) continue;
    if (!shown.IsEmpty()) shown += u", ";
    shown += label->GetText().GetData();
  }
  if (FtShown(m_pProgress)) {
    Vrel::CStringW progress;
    progress.Format(u"%sprogress %d%%", shown.IsEmpty() ? u"" : u", ", m_pProgress->GetValue());
    shown += progress;
  }
  if (FtShown(m_pStatusIcon)) shown += shown.IsEmpty() ? u"badge" : u", badge";
  return std::u16string(shown.GetString());
}

bool CFileTransferItemUI::IsFileInfoFocused() const { return FtFocused(m_pWinFileTransferInfo); }

bool CFileTransferItemUI::IsTransferButtonFocused() const {
  return FtFocused(m_pBtnResumeFile) || FtFocused(m_pBtnPauseFile) || FtFocused(m_pBtnCancelFile);
}

void CFileTransferItemUI::RunContentCommand(int source) {
  IMessageContextMenuSink* menus = GetContextMenuSink();
  if (!menus || !menus->ResetContextMenu()) return;
  menus->ShowContextMenu(GetSessionId(), GetMessageId(), kItemFile, this, Vrel::CStringW(), source,
                         this, 0, POINT{-1, -1});
}

int CFileTransferItemUI::QueryContentCommand(int source) {
  IMessageContextMenuSink* menus = GetContextMenuSink();
  if (!menus) return 0;
  return menus->CountContextMenuItems(GetSessionId(), GetMessageId(), kItemFile, this,
                                      Vrel::CStringW(), source);
}

bool CFileTransferItemUI::IsSendFailedMessage() const {
  if (!IsItemSentByMyself(this)) return false;
  ISessionService* service = GetSessionService();
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  return service &&
         IsBackendMessageFailed(service->GetMessage(sessionId.GetString(), messageId.GetString()));
}

bool CFileTransferItemUI::CanOpenContent() const {
  CChatDataManager* data = GetChatDataManager();
  if (!data || !data->IsFileContentAvailable() || data->IsFileContentBlockedByMessenger() ||
      data->IsFileContentBlockedByApp())
    return false;
  if (m_file.fileKind != 0) return true;
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  ScopedFileObject file(sessionId.GetString(), messageId.GetString(), 0, 0);
  const WCHAR* id = file ? file.Get()->GetFileId() : nullptr;
  return id && *id;
}

bool CFileTransferItemUI::IsFocusInside() const {
  return CMessageItemWithHeaderAndAvatar::IsFocusInside() || FtFocused(m_pBtnResendMsg) ||
         FtFocused(m_pBtnCancelMsg) || IsTransferButtonFocused();
}

void CFileTransferItemUI::SetThreadKeyboardEnabled(bool enabled) {
  CMessageItemWithHeaderAndAvatar::SetThreadKeyboardEnabled(enabled);
  for (DuiLib::CButtonUI* button : {m_pBtnResendMsg, m_pBtnCancelMsg})
    if (button) button->SetKeyboardEnabled(enabled);
}

void CFileTransferItemUI::ResendMessage() {
  CChatSessionService* service = GetChatSessionService();
  if (!service) return;
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  if (GetRestrictionCode() != 0 && !service->CheckSendAllowedOrAlert(sessionId.GetString())) return;
  RequestAction(Action::Resume);
  SetResendGuard(true);
  ShowFailedSendRow(false);
  SendHub<kNotifyMessageResent>(sessionId.GetString(), messageId.GetString());
  NotifySessionMessagesChanged();
  SetResendGuard(false);
}

void CFileTransferItemUI::GetContentSize(std::pair<int, int>& size) const {
  if (m_pWinFileTransferInfo) {
    m_pWinFileTransferInfo->SetMaxWidth(kFtCardMaxWidth);
    m_pWinFileTransferInfo->SetMinWidth(kFtCardMinWidth);
  }
  size = {0, ToPixel(kFtCardHeight)};
}

DuiLib::CDuiString CFileTransferItemUI::GetText() const {
  if (!m_pLbSendername || !m_pLbMsgtime || !m_pLbFileTransferName) return DuiLib::CDuiString();
  Vrel::CStringW text(m_pLbSendername->GetText().GetData());
  text += u" ";
  const Vrel::CStringW external = GetExternalTagAccText();
  if (!external.IsEmpty()) text += external + u" ";
  text += m_pLbMsgtime->GetText().GetData();
  text += u" ";
  text += GetRepliesSummaryText();
  text += u" ";
  text += m_pLbFileTransferName->GetText().GetData();
  text += u" ";
  if (!m_statusText.IsEmpty()) text += m_statusText + u" ";
  text += u"\r\n";
  m_accText = text;
  return DuiLib::CDuiString(text.GetString());
}

DuiLib::CDuiString CFileTransferItemUI::GetAccDisplayName() const {
  Vrel::CStringW name;
  if (IsSendFailedMessage()) {
    name = module_res::Text(chat_res::kStringAccError);
    name += u" ";
    name += module_res::Text(chat_res::kStringFileNotSent);
    name += u".";
  }
  name += GetText().GetData();
  return DuiLib::CDuiString(name.GetString());
}
