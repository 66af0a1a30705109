#pragma once
// What the in-app toast windows and the clear-all window tell the in-app toaster.

#include "vadorar/StringT.h"

class CKavoToastNotifierWnd;
struct tagToastData;

// Close codes of a toast window (the wParam of its WM_CLOSE).
enum KavoToastCloseCode : int {
  kToastClosedActivated = 0,  // by a click, or by the toaster
  kToastClosedByUser = 1,     // the close button or Escape
  kToastClosedTimedOut = 3,
};

class IKavoToastNotifierSink {
 public:
  virtual void OnToastWindowClosing(CKavoToastNotifierWnd* wnd) = 0;
  virtual void OnToastActivate(const Vrel::CStringW& param) = 0;
  virtual void OnToastDismissed(const tagToastData& record, const Vrel::CStringW& group,
                                const Vrel::CStringW& dismissParam, int reason) = 0;
  virtual void OnToastRemoved(const tagToastData& record) = 0;
  virtual void OnClearAllToasts() = 0;
  virtual void OnToastDpiChanged() = 0;
  virtual void OnToastSettingChanged() = 0;
  virtual void OnToastDisplayChanged() = 0;
  virtual void OnToastDragStarted(CKavoToastNotifierWnd* wnd) = 0;
  virtual void OnToastDragEnded(CKavoToastNotifierWnd* wnd, bool moved) = 0;

 protected:
  ~IKavoToastNotifierSink() = default;
};
