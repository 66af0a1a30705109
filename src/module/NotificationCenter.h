#pragma once
// The module's internal event bus: handlers add themselves for numeric ids; a sender on the
// UI thread delivers synchronously, any other thread posts through the hub's hidden window.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "win32/Win32.h"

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
  HWND GetHubWindow() const { return m_hWnd.load(); }

  void AddHandler(UINT id, INotifcationHandler* handler);
  void RemoveHandler(INotifcationHandler* handler);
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

 private:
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
  // Written on the UI thread under the post lock; other threads read it only under the lock.
  bool m_closing = false;
  std::map<UINT, std::vector<Entry>> m_handlers;
  int m_deliveryDepth = 0;
  bool m_needsPurge = false;
  // Handlers removed while a query collection walks its copy; reset when the last one ends.
  int m_queryDepth = 0;
  std::vector<INotifcationHandler*> m_removedDuringQuery;
  // The payloads of owned posts being delivered, innermost last.
  std::vector<Delivery> m_ownedDeliveries;
};
