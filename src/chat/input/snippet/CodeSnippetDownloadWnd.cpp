#include "chat/input/snippet/CodeSnippetDownloadWnd.h"

#include <algorithm>
#include <cctype>

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/ChatFileNames.h"
#include "chat/input/ZipExtract.h"
#include "chat/input/snippet/ClientDataFolder.h"
#include "chat/input/snippet/CodeSnippetEditWnd.h"
#include "chat/input/snippet/SourceCodeEditMgr.h"
#include "chat/items/CodeSnippetMsgItemUI.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatFileTransferManager.h"
#include "controls/DialogParts.h"
#include "duilib/ProgressUI.h"
#include "duilib/UIlib.h"
#include "module/DownloadFileByUrlMgr.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "skarn/WindowHelpers.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// The component's three files; the archive may hold nothing else.
constexpr const char* kComponentLibrary = "SciLexer.dll";
constexpr const char* kComponentSignature = "SciLexer.dll.p7s";
constexpr const char* kComponentProperties = "Embedded.properties";
// A component file of more than this is no component (64 MiB).
constexpr uint32_t kComponentLargestEntry = 64u << 20;

CDownloadFileByUrlMgr* UrlDownloads() {
  CChatFileTransferManager* transfers = GetChatFileTransferManager();
  return transfers ? &transfers->GetUrlDownloads() : nullptr;
}

std::string LowerHex(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

CCodeSnippetDownloadWnd::CCodeSnippetDownloadWnd() {
  CNotificationCenter::GetInstance()->AddHandler(kNotifyDownloadFinished, this);
}

CCodeSnippetDownloadWnd::~CCodeSnippetDownloadWnd() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  CancelRunningDownload();
  // The worker ends first: it reads the token when it posts its result.
  DestroyCheck();
  m_alive.reset();
}

LPCTSTR CCodeSnippetDownloadWnd::GetWindowClassName() const { return u"TKCodeSnippetDownload"; }

UINT CCodeSnippetDownloadWnd::GetSkinRes() { return chat_res::kLayoutCodeSnippetDownload; }

Vrel::CStringW CCodeSnippetDownloadWnd::ArchivePath() {
  const Vrel::CStringW folder = GetUserDataDir();
  return folder.IsEmpty() ? Vrel::CStringW() : folder + kArchiveName;
}

ZipExtractFilter CCodeSnippetDownloadWnd::ComponentFilter() {
  ZipExtractFilter filter;
  filter.largestEntry = kComponentLargestEntry;
  filter.largestCount = 3;
  filter.flatten = 0;
  filter.allowedNames = {kComponentLibrary, kComponentSignature, kComponentProperties};
  return filter;
}

void CCodeSnippetDownloadWnd::SetTarget(HWND parentWindow, const Vrel::CStringW& sessionId,
                                        const Vrel::CStringW& threadId,
                                        const Vrel::CStringW& messageId) {
  m_parentWindow = parentWindow;
  m_sessionId = sessionId;
  m_threadId = threadId;
  m_messageId = messageId;
}

void CCodeSnippetDownloadWnd::InitWindow() {
  SetLayeredWindowWithAlpha(255);
  Skarn::SetMagicWindowProperty(m_hWnd);
  InitControls();
}

void CCodeSnippetDownloadWnd::InitControls() {
  const CNamedControlBinder bind(m_pm);
  bind(m_pWindowTitle, u"window_title", u"Label");
  bind(m_pTipLabel, u"lb_tip", u"Label");
  bind(m_pCancelButton, u"btn_cancel", u"Button");
  bind(m_pDownloadButton, u"btn_download", u"Button");
  bind(m_pProgressBar, u"progress_upload", u"Progress");
  bind(m_pErrorRow, u"win_error", u"Container");
  bind(m_pErrorLabel, u"lb_error", u"Label");
  if (m_pWindowTitle)
    m_pWindowTitle->SetText(module_res::Text(chat_res::kStringSnippetDownloadTitle));
  if (m_pTipLabel) m_pTipLabel->SetText(module_res::Text(chat_res::kStringSnippetDownloadTip));
  if (m_pCancelButton) m_pCancelButton->SetText(module_res::Text(chat_res::kStringSnippetCancel));
  if (m_pDownloadButton)
    m_pDownloadButton->SetText(module_res::Text(chat_res::kStringSnippetDownload));
  if (m_pErrorLabel)
    m_pErrorLabel->SetText(module_res::Text(chat_res::kStringSnippetDownloadFailed));
  FitHeight();
}

bool CCodeSnippetDownloadWnd::IsErrorShown() const {
  return m_pErrorRow && m_pErrorRow->IsVisible();
}

void CCodeSnippetDownloadWnd::ShowErrorState() {
  if (m_pProgressBar) m_pProgressBar->SetVisible(false);
  if (m_pErrorRow) m_pErrorRow->SetVisible(true);
  if (m_pDownloadButton)
    m_pDownloadButton->SetText(module_res::Text(chat_res::kStringSnippetRetry));
  FitHeight();
}

void CCodeSnippetDownloadWnd::ShowDownloadingState() {
  if (m_pProgressBar) m_pProgressBar->SetVisible(true);
  if (m_pErrorRow) m_pErrorRow->SetVisible(false);
  if (m_pDownloadButton)
    m_pDownloadButton->SetText(module_res::Text(chat_res::kStringSnippetDownload));
  FitHeight();
}

void CCodeSnippetDownloadWnd::FitHeight() {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  const int dpi = GetWindowDpi();
  int height = DuiLib::CHighDpi::ToPixel(kHeight, dpi);
  if (m_pProgressBar && !m_pProgressBar->IsVisible())
    height -= DuiLib::CHighDpi::ToPixel(m_pProgressBar->GetFixedHeight(), dpi);
  if (m_pErrorRow && m_pErrorRow->IsVisible())
    height += DuiLib::CHighDpi::ToPixel(m_pErrorRow->GetFixedHeight(), dpi);
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, DuiLib::CHighDpi::ToPixel(kWidth, dpi), height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CCodeSnippetDownloadWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (!msg.pSender || msg.sType != DUI_MSGTYPE_CLICK) return;
  if (msg.pSender == m_pDownloadButton) {
    OnDownloadClicked();
  } else if (msg.pSender == m_pCancelButton) {
    ForgetTarget();
    if (m_hWnd && ::IsWindow(m_hWnd)) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
  }
}

void CCodeSnippetDownloadWnd::OnDownloadClicked() {
  if (m_pDownloadButton) m_pDownloadButton->SetEnabled(false);
  CSourceCodeEditMgr& editors = GetSourceCodeEditMgr();
  if (editors.HasPendingAddressRequest()) {
    // An earlier click asked already; its answer starts the download.
    m_awaitingAddress = true;
    return;
  }
  const Vrel::CStringW address = editors.GetDownloadAddress();
  if (address.IsEmpty()) {
    m_awaitingAddress = editors.HasPendingAddressRequest();
    // Without an app module nobody will answer: the click failed.
    if (!m_awaitingAddress) OnDownloadDone(Vrel::CStringW(), Vrel::CStringW(), -1);
    return;
  }
  if (m_pProgressBar) m_pProgressBar->SetValue(0);
  StartDownload(address);
}

void CCodeSnippetDownloadWnd::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  if (id != kNotifyDownloadFinished || !m_awaitingAddress) return;
  m_awaitingAddress = false;
  const auto [code, unused] = HubRead<kNotifyDownloadFinished>(value1, value2);
  if (code != 0) {
    OnDownloadDone(Vrel::CStringW(), Vrel::CStringW(), code);
    return;
  }
  const Vrel::CStringW address = GetSourceCodeEditMgr().GetDownloadAddress();
  if (address.IsEmpty()) {
    OnDownloadDone(Vrel::CStringW(), Vrel::CStringW(), -1);
    return;
  }
  if (m_pProgressBar) m_pProgressBar->SetValue(0);
  StartDownload(address);
}

void CCodeSnippetDownloadWnd::StartDownload(const Vrel::CStringW& address) {
  if (!m_downloadRequestId.IsEmpty() || m_checksumThread) return;
  CDownloadFileByUrlMgr* downloads = UrlDownloads();
  const Vrel::CStringW destination = ArchivePath();
  if (!downloads || destination.IsEmpty()) {
    OnDownloadDone(Vrel::CStringW(), address, -1);
    return;
  }
  Vrel::CStringW requestId;
  // A fresh download every time: an earlier archive was deleted once it was used or refused.
  const Vrel::CStringW local = downloads->RequestDownload(
      address, &CCodeSnippetDownloadWnd::OnProgress, this, requestId, 0, TRUE, destination, 0);
  if (requestId.IsEmpty()) {
    OnDownloadDone(local, address, local.IsEmpty() ? -1 : 0);
    return;
  }
  m_downloadRequestId = requestId;
  ShowDownloadingState();
}

void CCodeSnippetDownloadWnd::OnProgress(void* context, const WCHAR* localPath,
                                         const UrlDownloadProgress& progress, const WCHAR* address,
                                         const WCHAR* requestId) {
  auto* self = static_cast<CCodeSnippetDownloadWnd*>(context);
  if (!self || !requestId || self->m_downloadRequestId.CompareNoCase(requestId) != 0) return;
  if (progress.finished) {
    self->OnDownloadDone(Vrel::CStringW(localPath ? localPath : u""),
                         Vrel::CStringW(address ? address : u""), progress.result);
    return;
  }
  if (self->m_pProgressBar) self->m_pProgressBar->SetValue(progress.percent);
}

void CCodeSnippetDownloadWnd::OnDownloadDone(const Vrel::CStringW& localFile,
                                             const Vrel::CStringW& address, int error) {
  m_downloadRequestId.Empty();
  if (m_pDownloadButton) m_pDownloadButton->SetEnabled(true);
  if (error != 0 || localFile.IsEmpty()) {
    ShowErrorState();
    return;
  }
  if (m_checksumThread) return;
  m_validateRequest =
      std::make_unique<FileValidateRequest>(localFile, ExtractCheckSumFromUrl(address));
  m_checksumThread = std::make_unique<CFileValidateCheckSumThread>(this);
  ++m_generation;
  m_checksumThread->Start(m_validateRequest.get());
}

void CCodeSnippetDownloadWnd::OnCheckSumDoneOnWorkerThread(FileValidateRequest* request) {
  if (!request) return;
  const uint32_t generation = m_generation;
  std::weak_ptr<char> alive = m_alive;
  CMethodInvokeManager::GetInstance()->PostInvoke(
      new CAliveTask(alive, [this, generation] { OnValidationResult(generation); }));
}

void CCodeSnippetDownloadWnd::OnValidationResult(uint32_t generation) {
  if (generation != m_generation || !m_validateRequest || !m_checksumThread) return;
  const Vrel::CStringW archive = m_validateRequest->filePath;
  const std::string expected = LowerHex(m_validateRequest->expectedCheckSum);
  const std::string computed = LowerHex(m_validateRequest->computedCheckSum);
  DestroyCheck();
  // An address without a checksum proves nothing about the file: it is refused too.
  if (expected.empty() || computed != expected) {
    SafeDeleteFile(archive.GetString());
    ShowErrorState();
    return;
  }
  if (!Install(archive)) {
    ShowErrorState();
    return;
  }
  ContinueAfterInstall();
}

bool CCodeSnippetDownloadWnd::Install(const Vrel::CStringW& archive) {
  const Vrel::CStringW folder = GetUserDataDir();
  const ZipExtractFilter filter = ComponentFilter();
  const bool unpacked =
      !folder.IsEmpty() &&
      ExtractZipToFolder({ZipAnsiPath(archive), ZipAnsiPath(folder), std::string()}, &filter);
  SafeDeleteFile(archive.GetString());
  if (!unpacked) return false;
  SendHub<kNotifyCodeEditorReady>(0, 0);
  if (m_hWnd && ::IsWindow(m_hWnd)) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
  return true;
}

void CCodeSnippetDownloadWnd::ContinueAfterInstall() {
  // The component loads only when it is signed by the publisher; an unsigned one opens
  // nothing.
  if (!GetSourceCodeEditMgr().EnsureLoaded()) {
    ForgetTarget();
    return;
  }
  if (CChatDataManager* data = GetChatDataManager()) data->SetPolicy186On();
  const HWND parent = m_parentWindow;
  const Vrel::CStringW sessionId = m_sessionId;
  const Vrel::CStringW threadId = m_threadId;
  const Vrel::CStringW messageId = m_messageId;
  ForgetTarget();
  if (!parent || sessionId.IsEmpty()) return;
  if (messageId.IsEmpty()) {
    CYLWndContainer::GetInstance()->ShowCodeSnippetEditWnd(
        parent, CCodeSnippetEditWnd::kModeNew, sessionId, threadId, Vrel::CStringW(),
        Vrel::CStringW(), Vrel::CStringW(), Vrel::CStringW(), nullptr);
    return;
  }
  IPTUIChatManager* chats = GetPTUIChatManager();
  if (!chats || chats->GetCurrentSessionId().CompareNoCase(sessionId) != 0) return;
  ISessionHost* host = chats->GetCurrentSessionHost();
  auto* row =
      host ? dynamic_cast<CCodeSnippetMsgItemUI*>(host->FindMessageItem(messageId.GetString()))
           : nullptr;
  if (row) row->OpenSnippet();
}

void CCodeSnippetDownloadWnd::CancelRunningDownload() {
  if (m_downloadRequestId.IsEmpty()) return;
  if (CDownloadFileByUrlMgr* downloads = UrlDownloads()) {
    downloads->RemoveCallback(m_downloadRequestId, &CCodeSnippetDownloadWnd::OnProgress, this);
    downloads->CancelDownload(m_downloadRequestId);
  }
  m_downloadRequestId.Empty();
}

void CCodeSnippetDownloadWnd::DestroyCheck() {
  ++m_generation;
  if (m_checksumThread) m_checksumThread->Stop();
  m_checksumThread.reset();
  m_validateRequest.reset();
}

void CCodeSnippetDownloadWnd::ForgetTarget() {
  m_parentWindow = nullptr;
  m_sessionId.Empty();
  m_threadId.Empty();
  m_messageId.Empty();
}

LRESULT CCodeSnippetDownloadWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == WM_CLOSE) {
    const bool wasDownloading = !m_downloadRequestId.IsEmpty();
    CancelRunningDownload();
    // What a cancelled download wrote so far is of no use.
    if (wasDownloading) SafeDeleteFile(ArchivePath().GetString());
    m_awaitingAddress = false;
    if (m_pDownloadButton) m_pDownloadButton->SetEnabled(true);
    ShowDownloadingState();
    DestroyCheck();
    ForgetTarget();
  } else if (uMsg == WM_DESTROY) {
    Skarn::RemoveMagicWindowProperty(m_hWnd);
    m_pWindowTitle = m_pTipLabel = m_pErrorLabel = nullptr;
    m_pCancelButton = m_pDownloadButton = nullptr;
    m_pProgressBar = nullptr;
    m_pErrorRow = nullptr;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}
