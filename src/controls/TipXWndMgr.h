#pragma once
// Short notices stacked at the top right of a window: one process-wide manager shows at
// most six auto-closing tips at once, queues further requests and shows them as tips close,
// updates a tip in place when a request has the key of a shown one, and reuses the tip
// objects of closed tips. UI thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"
#include "win32/WinTypes.h"

class CAutoCloseTooltipWithXWnd;
class CNewTipXWndMgr;
struct TipRequest;

// Told of what the user does with one tip.
class INewTipXWndActionSink {
 public:
  virtual void OnTipShown(CAutoCloseTooltipWithXWnd* tip) = 0;
  virtual void OnTipClicked(CAutoCloseTooltipWithXWnd* tip) = 0;
  virtual void OnTipLinkClicked(CAutoCloseTooltipWithXWnd* tip) = 0;
  virtual void OnTipCloseClicked(CAutoCloseTooltipWithXWnd* tip) = 0;

 protected:
  ~INewTipXWndActionSink() = default;
};

// The one sink of the manager (the new-message popups install theirs).
class INewTipXWndMgrActionSink {
 public:
  virtual void OnTipPrepared(CAutoCloseTooltipWithXWnd* tip) = 0;
  // Non-zero when the sink has shown or otherwise settled the queued request.
  virtual int ShowPendingTip(CNewTipXWndMgr* manager, TipRequest* request) = 0;
  // May change the window after which the tip is placed and the position flags.
  virtual void GetTipZOrder(CAutoCloseTooltipWithXWnd* tip, HWND* insertAfter, UINT* flags) = 0;
  virtual void OnTipText(const Vrel::CString& text) = 0;
  virtual void OnTipDestroyed(CAutoCloseTooltipWithXWnd* tip) = 0;

 protected:
  ~INewTipXWndMgrActionSink() = default;
};

// A call of ShowTip that waits for a free place.
struct TipRequest {
  Vrel::CString text;
  int sinkKind = 0;  // 1: a tip of the manager sink's own
  int kind = 0;      // side bar colour
  int timeoutMs = 0;
  Vrel::CString linkText;
  int actionKind = 0;
  INewTipXWndActionSink* actionSink = nullptr;  // not owned
  Vrel::CString key;
  int persistent = 0;
  int forceCloseButton = 0;
  int64_t time = 0;  // common-library time; 0 until touched
  HWND owner = nullptr;
  UINT scaleFactor = 0;
};

class CNewTipXWndMgr : public Vrel::CTimerProc {
 public:
  static constexpr int kBaseOffset = 100;
  static constexpr int kLimit = 6;
  static constexpr UINT kPendingRunMs = 100;

  static CNewTipXWndMgr* GetInstance();
  CNewTipXWndMgr();
  virtual ~CNewTipXWndMgr();
  CNewTipXWndMgr(const CNewTipXWndMgr&) = delete;
  CNewTipXWndMgr& operator=(const CNewTipXWndMgr&) = delete;

  // Shows the tip (or updates the shown tip of the key), or queues the request while six
  // tips are shown. Timeouts: 0 stays open; kinds 0 to 2.
  void ShowTip(const Vrel::CString& text, HWND owner, UINT scaleFactor, int kind, int timeoutMs,
               const Vrel::CString& linkText, int actionKind, INewTipXWndActionSink* actionSink,
               const Vrel::CString& key, bool persistent, int sinkKind, bool forceCloseButton);
  // Closes the first shown tip of the key (no case); without one, drops the queued
  // requests of the key.
  void CloseTip(const Vrel::CString& key);
  // Destroys every tip window, deletes every tip and request.
  void DestroyAll();
  void RepositionAll(bool onlyVisible);
  // Stacks the shown tips downwards from the base offset, in their order.
  void RelayoutTips();
  // Marks the queued manager-sink requests of the key as touched now.
  void TouchPendingTip(const Vrel::CString& key);
  CAutoCloseTooltipWithXWnd* FindTipByHwnd(HWND hWnd) const;
  // The shown tip of the key, else a free or new tip appended to the shown ones; null
  // while six are shown.
  CAutoCloseTooltipWithXWnd* AcquireTipWnd(const Vrel::CString& key);
  // A tip's window went away.
  void OnTipDestroyed(CAutoCloseTooltipWithXWnd* tip);
  // Gives back a tip taken with AcquireTipWnd that got no window: it holds no place.
  void ReleaseTipWnd(CAutoCloseTooltipWithXWnd* tip) { ReturnToPool(tip); }

  void SetManagerSink(INewTipXWndMgrActionSink* sink) { m_pMgrSink = sink; }
  INewTipXWndMgrActionSink* GetManagerSink() const { return m_pMgrSink; }

  int GetBaseOffset() const { return m_nBaseOffset; }
  const std::vector<CAutoCloseTooltipWithXWnd*>& GetShownTips() const { return m_shown; }

 private:
  friend class CNewTipXWndMgrTestApi;

  size_t GetFreeTipCount() const { return m_free.size(); }
  const std::vector<std::unique_ptr<TipRequest>>& GetPendingTips() const { return m_pending; }
  bool IsPendingRunScheduled() const { return m_timer.IsRunning(); }

 public:
  // The 100 ms run of the queue.
  void OnTimer(Vrel::CTimerID* timer) override;

 private:
  struct Geometry {
    int offset;
    int width;
    int height;
  };
  // Takes a tip out of the shown ones (when there) into the free pool (once).
  void ReturnToPool(CAutoCloseTooltipWithXWnd* tip);
  static void DestroyTip(CAutoCloseTooltipWithXWnd* tip);

  int m_nBaseOffset = kBaseOffset;
  int m_nLimit = kLimit;
  Vrel::CTimerID m_timer;
  bool m_bClosingAll = false;
  std::vector<CAutoCloseTooltipWithXWnd*> m_shown;  // owned, first = top
  std::vector<CAutoCloseTooltipWithXWnd*> m_free;   // owned, windows destroyed
  std::vector<std::unique_ptr<TipRequest>> m_pending;
  INewTipXWndMgrActionSink* m_pMgrSink = nullptr;
};
