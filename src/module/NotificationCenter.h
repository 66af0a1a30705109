#pragma once
// The module's internal event bus: handlers add themselves for numeric ids; a sender on the
// UI thread delivers synchronously, any other thread posts through the hub's hidden window.
// Code sends and reads through the typed helpers at the end of this file, which take each
// id's two values as NotificationIds.h declares them.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "module/HubPayload.h"
#include "win32/Win32.h"

class CNotificationCenterTestApi;

class INotifcationHandler {
 public:
  virtual void RegisterNotifications() {}
  virtual void OnNotify(UINT id, WPARAM value1, LPARAM value2) = 0;
  virtual int QueryNotification(UINT id, WPARAM value1, LPARAM value2);

 protected:
  // Not virtual, as callers rely on: a destroyed handler leaves every id of the hub.
  ~INotifcationHandler();
};

class CNotificationCenter {
 public:
  static constexpr UINT kPostMessage = 0xB6B7;

  static CNotificationCenter* GetInstance();

  // Created by the module class, not by the hub; clears the closing flag.
  bool CreateHubWindow(HINSTANCE instance);

 private:
  HWND GetHubWindow() const { return m_hWnd.load(); }

 public:
  void AddHandler(UINT id, INotifcationHandler* handler);
  void RemoveHandler(INotifcationHandler* handler);
  // Synchronous delivery on the UI thread (the thread that made the hub window). Another
  // thread's send is refused and logged: the values may be addresses that live only for the
  // call, which a later delivery would find gone. SendHub posts such a send when both of
  // its values are numbers.
  void SendNotification(UINT id, WPARAM value1, LPARAM value2);
  BOOL PostNotification(UINT id, WPARAM value1, LPARAM value2);
  // A posted notification whose first value is the address of a heap payload the hub owns
  // with `deleter`: a handler may take it while it is delivered (TakePayload); otherwise the
  // hub frees it after the delivery, at once when the post fails, or when Close drains it.
  using PayloadDeleter = void (*)(void*);
  BOOL PostOwnedNotification(UINT id, void* payload, PayloadDeleter deleter, LPARAM value2);
  template <class T>
  BOOL PostOwned(UINT id, std::unique_ptr<T> payload, LPARAM value2 = 0) {
    return PostOwnedNotification(
        id, payload.release(), +[](void* p) { delete static_cast<T*>(p); }, value2);
  }
  // Called by a handler with the first value it was given: true when that is the payload of
  // the owned post being delivered, which the caller owns from then on. Each payload is
  // taken at most once.
  bool TakePayload(WPARAM value1);
  std::vector<int> CollectQueryAnswers();
  void Close();

  bool IsClosing() const { return m_closing; }
  // How many notifications were sent or posted so far, on any thread, whether or not a
  // handler heard them (a posted one counts again when it is delivered). An answer kept from
  // what the backends report is stale once this moves: every report reaches the module's
  // listeners through the hub.
  uint64_t NoticeCount() const { return m_notices.load(std::memory_order_relaxed); }
  // True on the thread that made the hub window, and on any thread before there was one.
  bool IsUiThread() const;

 private:
  friend class CNotificationCenterTestApi;

  struct Entry {
    INotifcationHandler* handler;
  };
  struct Pair {
    WPARAM value1;
    LPARAM value2;
    PayloadDeleter deleter = nullptr;  // set for an owned post: value1 is its payload
  };
  struct Delivery {
    void* payload;
    bool taken;
  };

  CNotificationCenter() = default;
  static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  void DrainPosted(HWND hwnd);
  BOOL PostPair(UINT id, Pair* pair);
  void DeliverOwned(UINT id, const Pair& pair);
  void PurgeRemoved();

  // Taken by every post and by the change of window or closing mark: a post either lands
  // before Close marks the hub closed, and is drained, or is refused.
  std::mutex m_postLock;
  std::atomic<HWND> m_hWnd{nullptr};
  std::atomic<uint64_t> m_notices{0};
  // The thread of the hub window; kept after Close, so a late send is still told apart.
  std::atomic<DWORD> m_uiThread{0};
  // Written on the UI thread under the post lock; other threads read it only under the lock.
  bool m_closing = false;
  std::map<UINT, std::vector<Entry>> m_handlers;
  // Where each handler is listed: the id and its place in that id's list. Every handler
  // object leaves the hub when it goes, most without ever having been listed, so a removal
  // visits only its own entries, never every list.
  std::unordered_map<INotifcationHandler*, std::vector<std::pair<UINT, size_t>>> m_places;
  // The cleared entries each list still holds; a list is closed up once they are as many as
  // its handlers, so each removal costs its share of one walk.
  std::map<UINT, size_t> m_cleared;
  int m_deliveryDepth = 0;
  bool m_needsPurge = false;
  // Handlers removed while a query collection walks its copy; reset when the last one ends.
  int m_queryDepth = 0;
  std::vector<INotifcationHandler*> m_removedDuringQuery;
  // The payloads of owned posts being delivered, innermost last.
  std::vector<Delivery> m_ownedDeliveries;
};

// ---- Typed sends and posts ----
// The values convert to the id's declared types as function arguments do: a record of
// another type, or an address where a number is declared, does not compile.

template <UINT Id>
void SendHub(typename HubPayload<Id>::Value1 value1 = {},
             typename HubPayload<Id>::Value2 value2 = {}) {
  using P = HubPayload<Id>;
  static_assert(!hub_detail::Owned<typename P::Value1>::value,
                "an owned payload is posted with PostHubOwned");
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  const WPARAM raw1 = hub_detail::ToRaw(value1);
  const LPARAM raw2 = static_cast<LPARAM>(hub_detail::ToRaw(value2));
  if constexpr (!hub_detail::kCarriesAddress<typename P::Value1> &&
                !hub_detail::kCarriesAddress<typename P::Value2>) {
    // Numbers outlive the call: from another thread they arrive later on the UI thread.
    if (!hub->IsUiThread()) {
      hub->PostNotification(Id, raw1, raw2);
      return;
    }
  }
  hub->SendNotification(Id, raw1, raw2);
}

// Posted values outlive the call, so a posted id carries numbers, addresses of objects that
// outlive the delivery, or an owned heap payload (PostHubOwned).
template <UINT Id>
BOOL PostHub(typename HubPayload<Id>::Value1 value1 = {},
             typename HubPayload<Id>::Value2 value2 = {}) {
  static_assert(!hub_detail::Owned<typename HubPayload<Id>::Value1>::value,
                "an owned payload is posted with PostHubOwned");
  return CNotificationCenter::GetInstance()->PostNotification(
      Id, hub_detail::ToRaw(value1), static_cast<LPARAM>(hub_detail::ToRaw(value2)));
}

// The payload belongs to the hub from here on; see HubOwned for who frees it.
template <UINT Id>
BOOL PostHubOwned(std::unique_ptr<typename HubPayload<Id>::Value1::Type> payload,
                  typename HubPayload<Id>::Value2 value2 = {}) {
  static_assert(hub_detail::Owned<typename HubPayload<Id>::Value1>::value,
                "the id does not carry an owned payload");
  return CNotificationCenter::GetInstance()->PostOwned(
      Id, std::move(payload), static_cast<LPARAM>(hub_detail::ToRaw(value2)));
}

// Hands a delivery of From on as To, both values unchanged; a handler relays on the UI thread.
template <UINT From, UINT To>
void RelayHub(WPARAM value1, LPARAM value2) {
  static_assert(kHubSamePayload<From, To>, "a relay needs both ids to carry the same values");
  CNotificationCenter::GetInstance()->SendNotification(To, value1, value2);
}

// Sends one of a family of ids that carry the same values, chosen at run time; an id outside
// the family is refused and logged.
template <UINT First, UINT... Rest>
void SendHubOneOf(UINT id, typename HubPayload<First>::Value1 value1,
                  typename HubPayload<First>::Value2 value2) {
  static_assert((kHubSamePayload<First, Rest> && ...), "the family's ids carry other values");
  if (id != First && ((id != Rest) && ...)) {
    OutputDebugStringW(u"CNotificationCenter - refused an id outside its family");
    return;
  }
  CNotificationCenter::GetInstance()->SendNotification(
      id, hub_detail::ToRaw(value1), static_cast<LPARAM>(hub_detail::ToRaw(value2)));
}
