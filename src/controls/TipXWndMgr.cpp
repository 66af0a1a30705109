#include "controls/TipXWndMgr.h"

#include <algorithm>

#include "controls/AutoCloseTooltipWithXWnd.h"
#include "vadorar/Time.h"
#include "win32/Win32.h"

namespace {

constexpr UINT kDefaultZOrderFlags = SWP_SHOWWINDOW;

bool SameKey(const Vrel::CString& a, const Vrel::CString& b) { return a.CompareNoCase(b) == 0; }

}  // namespace

CNewTipXWndMgr* CNewTipXWndMgr::GetInstance() {
  static CNewTipXWndMgr instance;
  return &instance;
}

CNewTipXWndMgr::CNewTipXWndMgr() = default;

CNewTipXWndMgr::~CNewTipXWndMgr() { DestroyAll(); }

void CNewTipXWndMgr::ShowTip(const Vrel::CString& text, HWND owner, UINT scaleFactor, int kind,
                             int timeoutMs, const Vrel::CString& linkText, int actionKind,
                             INewTipXWndActionSink* actionSink, const Vrel::CString& key,
                             bool persistent, int sinkKind, bool forceCloseButton) {
  if (static_cast<int>(m_shown.size()) >= m_nLimit) {
    auto request = std::make_unique<TipRequest>();
    request->text = text;
    request->sinkKind = sinkKind;
    request->kind = kind;
    request->timeoutMs = timeoutMs;
    request->linkText = linkText;
    request->actionKind = actionKind;
    request->actionSink = actionSink;
    request->key = key;
    request->persistent = persistent ? 1 : 0;
    request->forceCloseButton = forceCloseButton ? 1 : 0;
    request->owner = owner;
    request->scaleFactor = scaleFactor;
    m_pending.push_back(std::move(request));
    return;
  }
  std::vector<Geometry> shown;
  for (CAutoCloseTooltipWithXWnd* tip : m_shown)
    if (tip->IsTipWindow())
      shown.push_back({tip->GetVerticalOffset(), tip->GetTipWidth(), tip->GetTipHeight()});
  CAutoCloseTooltipWithXWnd* tip = AcquireTipWnd(key);
  if (!tip) return;
  if (!tip->IsTipWindow()) tip->CreateTipWindow(owner, scaleFactor);
  if (!tip->IsTipWindow()) {
    // A tip that could not get a window holds no place: the place goes to the next tip.
    ReturnToPool(tip);
    return;
  }
  tip->SetOwnerWindow(owner);
  tip->SetSinkKind(sinkKind);
  tip->SetTipType(kind);
  tip->SetPersistent(persistent);
  tip->SetActionKind(actionKind);
  tip->SetActionSink(actionSink);
  tip->SetKey(key);
  HWND insertAfter = nullptr;
  UINT flags = kDefaultZOrderFlags;
  if (m_pMgrSink) {
    m_pMgrSink->OnTipPrepared(tip);
    m_pMgrSink->GetTipZOrder(tip, &insertAfter, &flags);
  }
  tip->SetTipContent(text, timeoutMs, linkText, false, false, forceCloseButton);
  if (!shown.empty()) {
    std::sort(shown.begin(), shown.end(),
              [](const Geometry& a, const Geometry& b) { return a.offset < b.offset; });
    tip->SetVerticalOffset(shown.back().offset + shown.back().height);
  }
  tip->UpdatePosition(insertAfter, flags);
  RelayoutTips();
  if (m_pMgrSink) m_pMgrSink->OnTipText(text);
  if (actionSink) actionSink->OnTipShown(tip);
}

void CNewTipXWndMgr::CloseTip(const Vrel::CString& key) {
  if (key.IsEmpty()) return;
  for (CAutoCloseTooltipWithXWnd* tip : m_shown) {
    if (SameKey(tip->GetKey(), key)) {
      tip->CloseTip();
      return;
    }
  }
  std::erase_if(m_pending, [&key](const std::unique_ptr<TipRequest>& request) {
    return !request || SameKey(request->key, key);
  });
}

void CNewTipXWndMgr::DestroyTip(CAutoCloseTooltipWithXWnd* tip) {
  if (!tip) return;
  if (tip->IsTipWindow()) ::DestroyWindow(tip->GetHWND());
  delete tip;
}

void CNewTipXWndMgr::DestroyAll() {
  m_bClosingAll = true;
  m_timer.Stop();
  // Each tip leaves its list before it goes: a sink told of one tip's end looks through the
  // shown tips, and must never meet one this loop has already deleted.
  std::vector<CAutoCloseTooltipWithXWnd*> free;
  free.swap(m_free);
  for (CAutoCloseTooltipWithXWnd* tip : free) DestroyTip(tip);
  while (!m_shown.empty()) {
    CAutoCloseTooltipWithXWnd* tip = m_shown.front();
    m_shown.erase(m_shown.begin());
    DestroyTip(tip);
  }
  m_pending.clear();
  m_bClosingAll = false;
}

void CNewTipXWndMgr::RepositionAll(bool onlyVisible) {
  for (CAutoCloseTooltipWithXWnd* tip : std::vector<CAutoCloseTooltipWithXWnd*>(m_shown)) {
    if (!tip->IsTipWindow() || (onlyVisible && !::IsWindowVisible(tip->GetHWND()))) continue;
    HWND insertAfter = nullptr;
    UINT flags = kDefaultZOrderFlags;
    if (m_pMgrSink) m_pMgrSink->GetTipZOrder(tip, &insertAfter, &flags);
    tip->UpdatePosition(insertAfter, flags);
  }
}

void CNewTipXWndMgr::RelayoutTips() {
  int offset = m_nBaseOffset;
  for (CAutoCloseTooltipWithXWnd* tip : m_shown) {
    tip->SetVerticalOffset(offset);
    offset += tip->GetTipHeight();
  }
  RepositionAll(false);
}

void CNewTipXWndMgr::TouchPendingTip(const Vrel::CString& key) {
  for (const std::unique_ptr<TipRequest>& request : m_pending)
    if (request && request->sinkKind == 1 && SameKey(request->key, key))
      request->time = Vrel::Time::Now();
}

CAutoCloseTooltipWithXWnd* CNewTipXWndMgr::FindTipByHwnd(HWND hWnd) const {
  for (CAutoCloseTooltipWithXWnd* tip : m_shown)
    if (tip->GetHWND() == hWnd) return tip;
  return nullptr;
}

CAutoCloseTooltipWithXWnd* CNewTipXWndMgr::AcquireTipWnd(const Vrel::CString& key) {
  if (!key.IsEmpty())
    for (CAutoCloseTooltipWithXWnd* tip : m_shown)
      if (SameKey(tip->GetKey(), key)) return tip;
  if (static_cast<int>(m_shown.size()) >= m_nLimit) return nullptr;
  CAutoCloseTooltipWithXWnd* tip = nullptr;
  while (!tip && !m_free.empty()) {
    tip = m_free.front();
    m_free.erase(m_free.begin());
  }
  if (!tip) tip = new CAutoCloseTooltipWithXWnd(this);
  m_shown.push_back(tip);
  return tip;
}

void CNewTipXWndMgr::ReturnToPool(CAutoCloseTooltipWithXWnd* tip) {
  std::erase(m_shown, tip);
  if (std::find(m_free.begin(), m_free.end(), tip) == m_free.end()) m_free.push_back(tip);
}

void CNewTipXWndMgr::OnTipDestroyed(CAutoCloseTooltipWithXWnd* tip) {
  if (m_pMgrSink) m_pMgrSink->OnTipDestroyed(tip);
  if (m_bClosingAll) return;
  ReturnToPool(tip);
  RelayoutTips();
  m_timer.Start(kPendingRunMs, this);
}

void CNewTipXWndMgr::OnTimer(Vrel::CTimerID*) {
  m_timer.Stop();
  while (!m_pending.empty() && static_cast<int>(m_shown.size()) < m_nLimit) {
    if (!m_pending.front()) {
      m_pending.erase(m_pending.begin());
      continue;
    }
    if (m_pMgrSink) {
      // A request the sink declines ends this run and stays first: the run after the next
      // tip closes offers it again, so a sink that keeps declining never makes this spin.
      if (!m_pMgrSink->ShowPendingTip(this, m_pending.front().get())) break;
      m_pending.erase(m_pending.begin());
      continue;
    }
    std::unique_ptr<TipRequest> request = std::move(m_pending.front());
    m_pending.erase(m_pending.begin());
    ShowTip(request->text, request->owner, request->scaleFactor, request->kind, request->timeoutMs,
            request->linkText, request->actionKind, request->actionSink, request->key,
            request->persistent != 0, request->sinkKind, request->forceCloseButton != 0);
  }
}
