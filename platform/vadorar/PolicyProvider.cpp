/*
 * Decides which of the two stores answers for an id and tells observers when that answer changes.
 * A change is compared before and after, then queued per registration under a mutex, and one
 * message is posted to a hidden window. When that window's thread pumps the message, the queue is
 * taken out whole and each observer gets its changes in one call. The mutex is never held during
 * such a call, so an observer may register, unregister or write settings from inside it.
 */
#include "vadorar/PolicyProvider.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "vadorar/PolicyStore.h"
#include "win32/Win32.h"

namespace pt {

namespace {

constexpr UINT kMsgDeliver = WM_APP + 0x3B0;
constexpr WCHAR kClassName[] = u"PtPolicyProviderWnd";

std::string ValueText(const Json::Value& value) {
  if (value.isBool()) return value.asBool() ? "true" : "false";
  if (value.isString()) return value.asString();
  if (value.isInt()) return std::to_string(value.asInt());
  return std::string();
}

class Value final : public kpref::IPolicyValue {
 public:
  explicit Value(std::string text) : m_text(std::move(text)) {}
  std::string GetStringValue() const override { return m_text; }

 private:
  std::string m_text;
};

// An item made from nullopt answers a null value, which is how an observer learns that the id has
// no value any more.
class Item final : public kpref::IPolicyItem {
 public:
  explicit Item(const std::optional<Json::Value>& value) {
    if (value) m_value.emplace(ValueText(*value));
  }
  const kpref::IPolicyValue* GetValue() const override { return m_value ? &*m_value : nullptr; }

 private:
  std::optional<Value> m_value;
};

// The latest value of each changed id; nullopt when the id has no value any more.
using Batch = std::map<int, std::optional<Json::Value>>;

class Provider final : public kpref::IPolicyProvider {
 public:
  using kpref::IPolicyProvider::AddObserver;
  using kpref::IPolicyProvider::RemoveObserver;

  static Provider& Instance() {
    static auto* provider = new Provider;  // lives to the end of the process
    return *provider;
  }

  bool AddObserver(kpref::IPolicyUpdateObserver* observer,
                   const std::vector<kpref::kPolicyId>& ids) override {
    if (!observer || ids.empty()) return false;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      // An observer that is already registered keeps its serial and its place, and the new ids
      // join the ones it has.
      Registration* reg = FindLocked(observer);
      if (!reg) {
        m_registrations.push_back({++m_serial, observer, {}});
        reg = &m_registrations.back();
      }
      for (kpref::kPolicyId id : ids) reg->ids.insert(int(id));
    }
    // Called after the lock is released, because EnsureWindow takes the same mutex, which is not
    // recursive.
    EnsureWindow();
    return true;
  }

  bool RemoveObserver(kpref::IPolicyUpdateObserver* observer) override {
    return Remove(observer, nullptr);
  }

  bool RemoveObserver(kpref::IPolicyUpdateObserver* observer,
                      const std::vector<kpref::kPolicyId>& ids) override {
    return Remove(observer, &ids);
  }

  // Queues the change of `id` for its observers but `source` and posts the delivery.
  void Changed(int id, const std::optional<Json::Value>& value,
               const kpref::IPolicyUpdateObserver* source) {
    bool queued = false;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      for (const Registration& reg : m_registrations) {
        if (reg.observer == source || !reg.ids.count(id)) continue;
        // A later change of the same id overwrites the earlier one: if a setting goes from 1 to 2
        // to 3 before the delivery, the observer hears only of 3.
        m_pending[reg.serial][id] = value;
        queued = true;
      }
    }
    if (!queued) return;
    EnsureWindow();
    std::lock_guard<std::mutex> lock(m_mutex);
    // m_posted keeps a single delivery in the queue however many changes come in. EnsureWindow may
    // just have posted it, so the flag is checked again under the lock. Without a window the
    // changes stay pending until one is created.
    if (!m_posted && m_hwnd) m_posted = PostMessageW(m_hwnd, kMsgDeliver, 0, 0) != FALSE;
  }

  size_t Count() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_registrations.size();
  }

  std::vector<int> Ids(const kpref::IPolicyUpdateObserver* observer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Registration* reg = FindLocked(observer);
    return reg ? std::vector<int>(reg->ids.begin(), reg->ids.end()) : std::vector<int>();
  }

 private:
  struct Registration {
    uint64_t serial;  // a new one for every registration, so a batch never reaches a newcomer
    kpref::IPolicyUpdateObserver* observer;
    std::set<int> ids;
  };

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == kMsgDeliver) {
      Instance().Deliver();
      return 0;
    }
    if (msg == WM_NCDESTROY) Instance().Forget(hwnd);
    return DefWindowProcW(hwnd, msg, wParam, lParam);
  }

  Registration* FindLocked(const kpref::IPolicyUpdateObserver* observer) {
    for (Registration& reg : m_registrations)
      if (reg.observer == observer) return &reg;
    return nullptr;
  }

  // With `ids` null the whole registration goes; otherwise just those ids go, and the registration
  // follows once it has none left.
  bool Remove(kpref::IPolicyUpdateObserver* observer, const std::vector<kpref::kPolicyId>* ids) {
    HWND last = nullptr;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      auto it = m_registrations.begin();
      while (it != m_registrations.end() && it->observer != observer) ++it;
      if (!observer || it == m_registrations.end()) return false;
      if (ids) {
        for (kpref::kPolicyId id : *ids) {
          it->ids.erase(int(id));
          auto batch = m_pending.find(it->serial);
          // A change already queued for a dropped id is dropped too, so the observer does not hear
          // of it later.
          if (batch != m_pending.end()) batch->second.erase(int(id));
        }
      }
      if (!ids || it->ids.empty()) {
        m_pending.erase(it->serial);
        m_registrations.erase(it);
      }
      if (m_registrations.empty()) {
        last = m_hwnd;
        // The handle is cleared under the lock but the window is destroyed after it. DestroyWindow
        // sends WM_NCDESTROY at once, and Forget then locks this mutex, which would deadlock if it
        // were still held.
        m_hwnd = nullptr;
        m_posted = false;
        m_pending.clear();
      }
    }
    // Nobody is left to tell: the window goes, with any delivery still queued on it.
    if (last) DestroyWindow(last);
    return true;
  }

  // The hidden window whose queued message runs the delivery on the UI thread.
  void EnsureWindow() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_hwnd || m_registrations.empty()) return;
    }
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = WindowProc;
    wc.lpszClassName = kClassName;
    RegisterClassExW(&wc);  // registered by an earlier window already is fine
    HWND hwnd =
        CreateWindowExW(0, kClassName, u"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!hwnd) {
      OutputDebugStringA("policies: the provider's window could not be created");
      return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hwnd = hwnd;
    m_posted = false;
    // Changes queued while there was no window are sent on their way now.
    if (!m_pending.empty()) m_posted = PostMessageW(m_hwnd, kMsgDeliver, 0, 0) != FALSE;
  }

  // The window went (also when the desktop was reset under it): its queued delivery too.
  void Forget(HWND hwnd) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A window that Remove has already let go is not the current one, so its end must not clear
    // the state of a newer window.
    if (m_hwnd != hwnd) return;
    m_hwnd = nullptr;
    m_posted = false;
  }

  void Deliver() {
    std::map<uint64_t, Batch> batches;
    std::vector<uint64_t> order;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      // Cleared before the observers are called, so a change made inside a call posts a new
      // delivery instead of waiting unseen.
      m_posted = false;
      batches.swap(m_pending);
      // The order is fixed here by serial. Observers that register during this delivery are not in
      // it and wait for later changes.
      for (const Registration& reg : m_registrations) order.push_back(reg.serial);
    }
    for (uint64_t serial : order) {
      auto batch = batches.find(serial);
      if (batch == batches.end()) continue;
      kpref::IPolicyUpdateObserver* observer = nullptr;
      std::vector<std::pair<int, Item>> items;
      {
        // An earlier observer's call may have removed this one, or some of its ids.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto reg = m_registrations.begin();
        while (reg != m_registrations.end() && reg->serial != serial) ++reg;
        // The search goes by serial and not by pointer: an observer that was removed and
        // registered again has a new serial and does not get the old batch.
        if (reg == m_registrations.end()) continue;
        observer = reg->observer;
        for (const auto& [id, value] : batch->second)
          if (reg->ids.count(id)) items.emplace_back(id, Item(value));
      }
      if (items.empty()) continue;
      kpref::PolicyChangeSet changes;
      // The change set points into `items`, so it is filled only when `items` is complete; growing
      // the vector would move them. The pointers end with this round of the loop, so an observer
      // must copy what it wants to keep.
      for (const auto& [id, item] : items) changes[static_cast<kpref::kPolicyId>(id)] = &item;
      observer->OnPolicyUpdated(changes);  // may remove observers or change settings
    }
  }

  std::mutex m_mutex;
  std::vector<Registration> m_registrations;  // in the order registered
  std::map<uint64_t, Batch> m_pending;        // by registration serial
  uint64_t m_serial = 0;
  HWND m_hwnd = nullptr;
  bool m_posted = false;
};

PolicyMap EffectiveValues() {
  PolicyMap values = PolicyStore::Get().Values();
  // emplace does not overwrite, so the administrator's value wins: with 7=false there and 7=true,
  // 8="x" from the user, the result is 7=false, 8="x".
  for (auto& [id, value] : PolicyStore::UserSettings().Values()) values.emplace(id, value);
  return values;
}

}  // namespace

bool EffectivePolicyValue(int id, Json::Value& out, bool* fixed) {
  const bool set = PolicyStore::Get().Find(id, out);
  // Set from the administrator's store alone, before the user's setting is tried.
  if (fixed) *fixed = set;
  return set || PolicyStore::UserSettings().Find(id, out);
}

bool ChangePolicyStores(const std::function<bool()>& change, bool notify,
                        const kpref::IPolicyUpdateObserver* source) {
  if (!notify) return change();
  // Both snapshots hold effective values, so a user's write hidden by an administrator's value
  // compares equal and is not reported.
  const PolicyMap before = EffectiveValues();
  const bool result = change();
  const PolicyMap after = EffectiveValues();
  // The ids of both snapshots are joined, because an id that was removed is only in the first and
  // a new one only in the second.
  std::set<int> ids;
  for (const auto& entry : before) ids.insert(entry.first);
  for (const auto& entry : after) ids.insert(entry.first);
  for (int id : ids) {
    auto was = before.find(id);
    auto now = after.find(id);
    if (was != before.end() && now != after.end() && was->second == now->second) continue;
    if (now == after.end()) Provider::Instance().Changed(id, std::nullopt, source);
    else Provider::Instance().Changed(id, now->second, source);
  }
  return result;
}

size_t PolicyObserverCount() { return Provider::Instance().Count(); }

std::vector<int> ObservedPolicyIds(const kpref::IPolicyUpdateObserver* observer) {
  return Provider::Instance().Ids(observer);
}

}  // namespace pt

kpref::IPolicyProvider* kpref::GetPolicyProvider() { return &pt::Provider::Instance(); }
