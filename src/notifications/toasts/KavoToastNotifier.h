#pragma once
// The in-app toaster: toasts in the module's own windows. At most three are on screen,
// stacked up from an anchor near the bottom-right corner of the screen; the rest wait in a
// queue of at most 51. A clear-all button appears above the stack once two are visible; the
// user may drag the stack elsewhere; DPI, theme and display changes lay it out again. Windows
// move from the queue to the screen to a pool for reuse, and only Uninit destroys them.

#include <deque>
#include <memory>
#include <vector>

#include "notifications/toasts/KavoToastNotifierSink.h"
#include "notifications/toasts/ToastTypes.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CClearKavoToastWindow;
class CKavoToastNotifierWnd;

class CKavoToastNotifier final : public CToastNotifier,
                                 public IKavoToastNotifierSink,
                                 public IKavoToasterLayoutSink,
                                 public Vrel::CTimerProc {
 public:
  static constexpr size_t kMaxShown = 3;
  // A new toast is dropped once this many wait.
  static constexpr size_t kMaxPendingBeforeDrop = 50;
  static constexpr UINT kRelayoutDelayMs = 1000;

  CKavoToastNotifier();
  ~CKavoToastNotifier() override;

  // CToastNotifier
  bool Init() override { return true; }
  void Uninit() override;
  bool ShowToast(const tagToastData& record) override;
  void RemoveToast(const Vrel::CStringW& id, const Vrel::CStringW& group) override;
  void RemoveToastGroup(const Vrel::CStringW& group) override;
  void RemoveAllToast() override;
  const tagToastData* Query(const Vrel::CStringW& id, const Vrel::CStringW& group) override;
  void Refresh() override;

  // IKavoToastNotifierSink
  void OnToastWindowClosing(CKavoToastNotifierWnd* wnd) override;
  void OnToastActivate(const Vrel::CStringW& param) override;
  void OnToastDismissed(const tagToastData& record, const Vrel::CStringW& group,
                        const Vrel::CStringW& dismissParam, int reason) override;
  void OnToastRemoved(const tagToastData& record) override;
  void OnClearAllToasts() override;
  void OnToastDpiChanged() override;
  void OnToastSettingChanged() override;
  void OnToastDisplayChanged() override;
  void OnToastDragStarted(CKavoToastNotifierWnd* wnd) override;
  void OnToastDragEnded(CKavoToastNotifierWnd* wnd, bool moved) override;

  // IKavoToasterLayoutSink
  void GetPoint(POINT& point) override { point = m_anchor; }
  void SetPoint(POINT point) override;

  // Vrel::CTimerProc: the layout and theme timers each run once.
  void OnTimer(Vrel::CTimerID* timer) override;

 private:
  friend class CKavoToasterTestApi;

  static POINT DefaultAnchor();
  void MakeAnchorValid();
  void ProcessQueue();
  void ShowNextPending();
  void Layout();
  POINT AnchorAfterDrag(CKavoToastNotifierWnd* wnd) const;
  void DeletePending(std::deque<std::unique_ptr<tagToastData>>::iterator at);
  // Closes the shown windows that match with code 0; whether any was closed.
  template <class Match>
  bool CloseShown(Match match);

  // In stacking order, the first the lowest.
  std::vector<std::unique_ptr<CKavoToastNotifierWnd>> m_shown;
  std::vector<std::unique_ptr<CKavoToastNotifierWnd>> m_pool;
  std::deque<std::unique_ptr<tagToastData>> m_pending;
  std::unique_ptr<CClearKavoToastWindow> m_clearAll;
  Vrel::CTimerID m_layoutTimer;
  Vrel::CTimerID m_themeTimer;
  POINT m_anchor = {0, 0};
  bool m_positioning = false;
  bool m_dragging = false;
};
