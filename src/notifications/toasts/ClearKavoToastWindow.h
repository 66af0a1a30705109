#pragma once
// The round clear-all button above the in-app toasts, in a tiny window of its own.

#include "controls/NavigationMaps.h"
#include "notifications/toasts/KavoToastNotifierSink.h"
#include "skarn/KUIWindowBaseImpl.h"

class CClearKavoToastWindow final : public Skarn::CKUIWindowBaseImpl,
                                    public CConfPopupWndNavigateMap<CClearKavoToastWindow> {
 public:
  explicit CClearKavoToastWindow(IKavoToastNotifierSink* sink) : m_pSink(sink) {}

  void ApplyTheme(bool light);

 protected:
  LPCTSTR GetWindowClassName() const override { return u"kClearAllKavoToastWindow"; }
  UINT GetSkinRes() override;
  void InitWindow() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;

 private:
  DuiLib::CButtonUI* m_pClearAll = nullptr;
  IKavoToastNotifierSink* m_pSink;  // the toaster; not owned
};
