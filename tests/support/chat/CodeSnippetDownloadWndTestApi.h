#pragma once
// Test access to the download window's running checksum check (a test waits for the worker
// thread to finish its digest before it pumps the UI thread), its running download, its error
// state and the target it keeps for after the installation.

#include <chrono>
#include <thread>

#include "chat/input/snippet/CodeSnippetDownloadWnd.h"
#include "support/module/FileValidateCheckSumThreadTestApi.h"

class CodeSnippetDownloadWndTestApi {
 public:
  // True once the running check's digest is done and its result posted (or no check runs);
  // false after 5 s.
  static bool WaitForDigest(const CCodeSnippetDownloadWnd& wnd) {
    for (int i = 0; i < 5000; ++i) {
      if (!wnd.m_validateRequest || !wnd.m_checksumThread) return true;
      if (wnd.m_validateRequest->done.load() != 0 &&
          !CFileValidateCheckSumThreadTestApi::IsRunning(*wnd.m_checksumThread))
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  static const Vrel::CStringW& GetDownloadRequestId(const CCodeSnippetDownloadWnd& wnd) {
    return wnd.GetDownloadRequestId();
  }
  static bool IsChecking(const CCodeSnippetDownloadWnd& wnd) { return wnd.IsChecking(); }
  static bool IsErrorShown(const CCodeSnippetDownloadWnd& wnd) { return wnd.IsErrorShown(); }
  static HWND GetParentWindow(const CCodeSnippetDownloadWnd& wnd) { return wnd.GetParentWindow(); }
  static const Vrel::CStringW& GetSessionId(const CCodeSnippetDownloadWnd& wnd) {
    return wnd.GetSessionId();
  }
  static const Vrel::CStringW& GetMessageId(const CCodeSnippetDownloadWnd& wnd) {
    return wnd.GetMessageId();
  }
};
