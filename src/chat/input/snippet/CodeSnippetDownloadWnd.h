#pragma once
// Fetches the code editor component when the user wants to write or open a snippet without
// it: asks for the component's address, downloads "CodeSnippet.zip" into the client's data
// folder, checks it against the checksum its address carries, unpacks the component there
// and then goes on with what the user wanted (a new snippet in a chat, or a snippet
// message to open). One object for the module; its window is made again for each opening.
//
// The checksum is computed on a worker thread; its result is handed to the UI thread with
// the generation of the check it belongs to, so a result that arrives after the window
// closed or started again is dropped.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "module/DownloadRecords.h"
#include "module/FileValidateCheckSumThread.h"
#include "module/NotificationCenter.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

struct ZipExtractFilter;
namespace DuiLib {
class CLabelUI;
class CButtonUI;
class CProgressUI;
class CContainerUI;
}  // namespace DuiLib

class CCodeSnippetDownloadWnd : public Skarn::CKUIWindowBaseImpl,
                                public INotifcationHandler,
                                public IFileValidateCheckSumSink {
 public:
  // The window's size in the downloading state (logical pixels).
  static constexpr int kWidth = 440;
  static constexpr int kHeight = 230;
  // The archive's name in the client's data folder.
  static constexpr const WCHAR* kArchiveName = u"CodeSnippet.zip";

  CCodeSnippetDownloadWnd();
  ~CCodeSnippetDownloadWnd() override;
  CCodeSnippetDownloadWnd(const CCodeSnippetDownloadWnd&) = delete;
  CCodeSnippetDownloadWnd& operator=(const CCodeSnippetDownloadWnd&) = delete;

  LPCTSTR GetWindowClassName() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void InitWindow() override;
  UINT GetSkinRes() override;
  // INotifcationHandler: kNotifyDownloadFinished (the component's address request ended)
  // only.
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  // IFileValidateCheckSumSink: on the worker thread.
  void OnCheckSumDoneOnWorkerThread(FileValidateRequest* request) override;

  // What follows a successful installation; stored by the window container on every
  // opening. No parent window: nothing follows. No message id: a new snippet.
  void SetTarget(HWND parentWindow, const Vrel::CStringW& sessionId, const Vrel::CStringW& threadId,
                 const Vrel::CStringW& messageId);

  // Starts the download of the archive, only while none runs and no check runs.
  void StartDownload(const Vrel::CStringW& address);
  // The download ended: an error shows the error state; success starts the checksum check.
  void OnDownloadDone(const Vrel::CStringW& localFile, const Vrel::CStringW& address, int error);
  // The check of the given generation ended (UI thread).
  void OnValidationResult(uint32_t generation);

  // The archive's full path in the client's data folder; empty when the folder is unknown.
  static Vrel::CStringW ArchivePath();
  // What the archive may hold: the component, its signature and the property file, at its
  // top level, nothing else.
  static ZipExtractFilter ComponentFilter();

 private:
  friend class CodeSnippetDownloadWndTestApi;

  // The running download, the check and the error state, and the target stored for after the
  // installation: only the window itself acts on them.
  const Vrel::CStringW& GetDownloadRequestId() const { return m_downloadRequestId; }
  bool IsChecking() const { return m_checksumThread != nullptr; }
  bool IsErrorShown() const;
  HWND GetParentWindow() const { return m_parentWindow; }
  const Vrel::CStringW& GetSessionId() const { return m_sessionId; }
  const Vrel::CStringW& GetMessageId() const { return m_messageId; }

  static void OnProgress(void* context, const WCHAR* localPath, const UrlDownloadProgress& progress,
                         const WCHAR* address, const WCHAR* requestId);
  void OnDownloadClicked();
  void InitControls();
  void ShowErrorState();
  void ShowDownloadingState();
  void FitHeight();
  // Installs the checked archive: unpacks it, deletes it, announces the component and goes
  // on with the user's wish. False when the archive did not unpack.
  bool Install(const Vrel::CStringW& archive);
  void ContinueAfterInstall();
  void CancelRunningDownload();
  void DestroyCheck();
  void ForgetTarget();

  DuiLib::CLabelUI* m_pWindowTitle = nullptr;
  DuiLib::CLabelUI* m_pTipLabel = nullptr;
  DuiLib::CButtonUI* m_pCancelButton = nullptr;
  DuiLib::CButtonUI* m_pDownloadButton = nullptr;
  DuiLib::CProgressUI* m_pProgressBar = nullptr;
  DuiLib::CContainerUI* m_pErrorRow = nullptr;
  DuiLib::CLabelUI* m_pErrorLabel = nullptr;
  Vrel::CStringW m_downloadRequestId;
  Vrel::CStringW m_sessionId;
  Vrel::CStringW m_threadId;
  HWND m_parentWindow = nullptr;
  Vrel::CStringW m_messageId;
  std::unique_ptr<FileValidateRequest> m_validateRequest;
  std::unique_ptr<CFileValidateCheckSumThread> m_checksumThread;

  // The address request went to the backend on a click of this window; kNotifyDownloadFinished is
  // ours.
  bool m_awaitingAddress = false;
  // Counts checks, closings and restarts; a result of an older generation is dropped.
  std::atomic<uint32_t> m_generation{0};
  // Expires with the object: a result posted to the UI thread is dropped after that.
  std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};
