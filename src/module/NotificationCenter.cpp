#include "module/NotificationCenter.h"

#include <algorithm>

#include "module/HiddenWindow.h"
#include "module/NotificationIds.h"

namespace {
constexpr WCHAR kHubClass[] = u"NotificationWnd";
}

int INotifcationHandler::QueryNotification(UINT, WPARAM, LPARAM) { return 0; }

INotifcationHandler::~INotifcationHandler() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
}

CNotificationCenter* CNotificationCenter::GetInstance() {
  // Destroyed when the library unloads, with nothing left to deliver by then.
  static CNotificationCenter instance;
  return &instance;
}

bool CNotificationCenter::CreateHubWindow(HINSTANCE instance) {
  HWND hwnd = CreateHiddenHelperWindow(
      kHubClass, &CNotificationCenter::WndProc, instance,
      u"CNotificationCenter - RegisterClass(NotificationWnd) has registered");
  std::lock_guard<std::mutex> guard(m_postLock);
  m_hWnd.store(hwnd);
  if (hwnd) m_uiThread.store(GetCurrentThreadId());
  m_closing = false;
  return hwnd != nullptr;
}

bool CNotificationCenter::IsUiThread() const {
  const DWORD ui = m_uiThread.load();
  return ui == 0 || ui == GetCurrentThreadId();
}

void CNotificationCenter::AddHandler(UINT id, INotifcationHandler* handler) {
  if (!handler) return;
  auto& places = m_places[handler];
  for (const auto& place : places)
    if (place.first == id) return;
  auto& list = m_handlers[id];
  places.emplace_back(id, list.size());
  list.push_back({handler});
}

void CNotificationCenter::RemoveHandler(INotifcationHandler* handler) {
  if (!handler) return;
  if (m_queryDepth > 0) m_removedDuringQuery.push_back(handler);
  const auto placed = m_places.find(handler);
  if (placed == m_places.end()) return;
  for (const auto& [id, index] : placed->second) {
    // While a delivery walks the lists, entries are only cleared so that the walk can go on
    // with the entry after the removed one; lists close up afterwards.
    m_handlers[id][index].handler = nullptr;
    ++m_cleared[id];
  }
  m_places.erase(placed);
  m_needsPurge = true;
  if (m_deliveryDepth == 0) PurgeRemoved();
}

void CNotificationCenter::PurgeRemoved() {
  if (!m_needsPurge) return;
  for (auto it = m_cleared.begin(); it != m_cleared.end();) {
    std::vector<Entry>& list = m_handlers[it->first];
    if (it->second * 2 < list.size()) {
      ++it;
      continue;
    }
    size_t kept = 0;
    for (const Entry& e : list) {
      if (!e.handler) continue;
      for (auto& place : m_places[e.handler])
        if (place.first == it->first) place.second = kept;
      list[kept++] = e;
    }
    list.resize(kept);
    it = m_cleared.erase(it);
  }
  m_needsPurge = false;
}

void CNotificationCenter::SendNotification(UINT id, WPARAM value1, LPARAM value2) {
  m_notices.fetch_add(1, std::memory_order_relaxed);
  if (!IsUiThread()) {
    OutputDebugStringW(u"CNotificationCenter - SendNotification off the UI thread is refused");
    return;
  }
  ++m_deliveryDepth;
  // Handlers added after an earlier close hear a send as any others: only a close made by
  // a handler of this delivery ends it.
  const bool closedBefore = m_closing;
  // The list is looked up again at each step: a handler may add handlers, remove them or
  // close the hub while it runs.
  for (size_t i = 0;; ++i) {
    auto it = m_handlers.find(id);
    if (it == m_handlers.end() || i >= it->second.size()) break;
    INotifcationHandler* handler = it->second[i].handler;
    if (!handler) continue;
    handler->OnNotify(id, value1, value2);
    if (m_closing && !closedBefore) break;
  }
  if (--m_deliveryDepth == 0) PurgeRemoved();
}

BOOL CNotificationCenter::PostNotification(UINT id, WPARAM value1, LPARAM value2) {
  return PostPair(id, new Pair{value1, value2});
}

BOOL CNotificationCenter::PostOwnedNotification(UINT id, void* payload, PayloadDeleter deleter,
                                                LPARAM value2) {
  if (!deleter) return FALSE;
  return PostPair(id, new Pair{reinterpret_cast<WPARAM>(payload), value2, deleter});
}

BOOL CNotificationCenter::PostPair(UINT id, Pair* pair) {
  m_notices.fetch_add(1, std::memory_order_relaxed);
  BOOL posted = FALSE;
  {
    // Held across the post, so that Close cannot mark the hub closed and drain the queue
    // between the check and the message landing in it.
    std::lock_guard<std::mutex> guard(m_postLock);
    HWND hwnd = m_hWnd.load();
    if (!m_closing && IsWindow(hwnd))
      posted = PostMessageW(hwnd, kPostMessage, id, reinterpret_cast<LPARAM>(pair));
  }
  if (!posted) {
    if (pair->deleter) pair->deleter(reinterpret_cast<void*>(pair->value1));
    delete pair;
  }
  return posted;
}

bool CNotificationCenter::TakePayload(WPARAM value1) {
  for (auto it = m_ownedDeliveries.rbegin(); it != m_ownedDeliveries.rend(); ++it) {
    if (it->payload != reinterpret_cast<void*>(value1)) continue;
    if (it->taken) return false;
    it->taken = true;
    return true;
  }
  return false;
}

void CNotificationCenter::DeliverOwned(UINT id, const Pair& pair) {
  void* payload = reinterpret_cast<void*>(pair.value1);
  m_ownedDeliveries.push_back({payload, false});
  SendNotification(id, pair.value1, pair.value2);
  // Handlers may post and deliver further owned payloads meanwhile; this one is the last.
  const bool taken = m_ownedDeliveries.back().taken;
  m_ownedDeliveries.pop_back();
  if (!taken) pair.deleter(payload);
}

std::vector<int> CNotificationCenter::CollectQueryAnswers() {
  std::vector<int> answers;
  auto it = m_handlers.find(kNotifyQueryQuit);
  if (it == m_handlers.end()) return answers;
  std::vector<Entry> copy = it->second;
  // The copy keeps the order whatever the handlers do, but a handler removed (destroyed)
  // after the copy was taken must not be called through it.
  ++m_queryDepth;
  for (const Entry& e : copy) {
    if (!e.handler) continue;
    if (std::find(m_removedDuringQuery.begin(), m_removedDuringQuery.end(), e.handler) !=
        m_removedDuringQuery.end())
      continue;
    int answer = e.handler->QueryNotification(kNotifyQueryQuit, 0, 0);
    if (m_closing) break;
    answers.push_back(answer);
  }
  if (--m_queryDepth == 0) m_removedDuringQuery.clear();
  return answers;
}

void CNotificationCenter::DrainPosted(HWND hwnd) {
  // Only what was queued before the closing mark is left: no post lands after it, so this
  // ends however busy the posters are.
  MSG msg;
  while (PeekMessageW(&msg, hwnd, kPostMessage, kPostMessage, PM_REMOVE)) {
    auto* pair = reinterpret_cast<Pair*>(msg.lParam);
    if (pair && pair->deleter) pair->deleter(reinterpret_cast<void*>(pair->value1));
    delete pair;
  }
}

void CNotificationCenter::Close() {
  HWND hwnd = nullptr;
  {
    // From here on every post is refused and its poster keeps nothing to free.
    std::lock_guard<std::mutex> guard(m_postLock);
    m_closing = true;
    hwnd = m_hWnd.load();
  }
  if (IsWindow(hwnd)) {
    // Pairs still queued belong to the hub: free them before the window (and its queue)
    // goes away.
    DrainPosted(hwnd);
    DestroyWindow(hwnd);
  }
  {
    std::lock_guard<std::mutex> guard(m_postLock);
    m_hWnd.store(nullptr);
  }
  for (auto& [id, list] : m_handlers) list.clear();
  m_handlers.clear();
  m_places.clear();
  m_cleared.clear();
}

LRESULT CALLBACK CNotificationCenter::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  CNotificationCenter* hub = GetInstance();
  switch (msg) {
    case kPostMessage:
      if (lParam) {
        auto* pair = reinterpret_cast<Pair*>(lParam);
        Pair values = *pair;
        delete pair;
        if (values.deleter) hub->DeliverOwned(static_cast<UINT>(wParam), values);
        else hub->SendNotification(static_cast<UINT>(wParam), values.value1, values.value2);
      }
      return 0;
    case WM_CLOSE: return 0;
    case WM_DESTROY: hub->m_hWnd.store(nullptr); break;
    default: break;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}
