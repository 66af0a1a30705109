#pragma once
// Test access to the download window's running checksum check: a test waits for the worker
// thread to finish its digest before it pumps the UI thread.

#include <chrono>
#include <thread>

#include "chat/input/snippet/CodeSnippetDownloadWnd.h"

class CodeSnippetDownloadWndTestApi {
 public:
  // True once the running check's digest is done and its result posted (or no check runs);
  // false after 5 s.
  static bool WaitForDigest(const CCodeSnippetDownloadWnd& wnd) {
    for (int i = 0; i < 5000; ++i) {
      if (!wnd.m_validateRequest || !wnd.m_checksumThread) return true;
      if (wnd.m_validateRequest->done.load() != 0 && !wnd.m_checksumThread->IsRunning())
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
};
