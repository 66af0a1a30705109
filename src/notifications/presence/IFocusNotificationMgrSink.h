#pragma once
// What the focus notice window tells its manager: the user clicked its close button or the
// notice itself (both dismiss it), or the window went away, whoever destroyed it.

class CPTFocusNotificationWnd;

class IFocusNotificationMgrSink {
 public:
  virtual void OnFocusNotificationCloseClicked(CPTFocusNotificationWnd* wnd) = 0;
  virtual void OnFocusNotificationClicked(CPTFocusNotificationWnd* wnd) = 0;
  virtual void OnFocusNotificationWndDestroyed(CPTFocusNotificationWnd* wnd) = 0;

 protected:
  ~IFocusNotificationMgrSink() = default;
};
