#include "chat/input/EditMessageWatch.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

// The one filter of a manager for all its watches. Windows and their managers live on the UI
// thread, so the hubs need no lock.
class CEditMessageWatch::Hub final : public DuiLib::IMessageFilterUI {
 public:
  explicit Hub(DuiLib::CPaintManagerUI* manager) : m_pManager(manager) {}

  static Hub* Of(DuiLib::CPaintManagerUI* manager, bool make) {
    auto found = Hubs().find(manager);
    if (found != Hubs().end()) return found->second.get();
    if (!make) return nullptr;
    auto hub = std::make_unique<Hub>(manager);
    if (!manager->AddMessageFilter(hub.get())) return nullptr;
    return Hubs().emplace(manager, std::move(hub)).first->second.get();
  }

  void Add(CEditMessageWatch* watch) {
    m_live.insert(watch);
    for (UINT message : watch->m_messages) {
      if (watch->m_bAddressed)
        m_addressed[{message, reinterpret_cast<WPARAM>(watch->m_edit)}].insert(watch);
      else m_any[message].insert(watch);
    }
  }

  // Forgets the watch; the last one gone takes the hub (and its filter) with it.
  void Remove(CEditMessageWatch* watch) {
    m_live.erase(watch);
    for (UINT message : watch->m_messages) {
      if (watch->m_bAddressed)
        Drop(m_addressed, std::make_pair(message, reinterpret_cast<WPARAM>(watch->m_edit)), watch);
      else Drop(m_any, message, watch);
    }
    if (!m_live.empty() || m_nDispatching) return;
    m_pManager->RemoveMessageFilter(this);
    Hubs().erase(m_pManager);  // deletes this
  }

  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& handled) override {
    handled = false;
    std::vector<CEditMessageWatch*> watches;
    if (auto any = m_any.find(uMsg); any != m_any.end())
      watches.assign(any->second.begin(), any->second.end());
    if (auto addressed = m_addressed.find({uMsg, wParam}); addressed != m_addressed.end())
      watches.insert(watches.end(), addressed->second.begin(), addressed->second.end());
    if (watches.empty()) return 0;
    // An edit's answer may open a menu and pump messages, in which rows and their edits go:
    // each is asked only while it is still watched.
    DuiLib::CPaintManagerUI* manager = m_pManager;
    ++m_nDispatching;
    LRESULT result = 0;
    for (CEditMessageWatch* watch : watches) {
      if (!m_live.count(watch)) continue;
      result = watch->m_edit->MessageHandler(uMsg, wParam, lParam, handled);
      if (handled) break;
    }
    --m_nDispatching;
    if (m_live.empty() && !m_nDispatching) {
      manager->RemoveMessageFilter(this);
      Hubs().erase(manager);  // deletes this
    }
    return result;
  }

 private:
  static std::unordered_map<DuiLib::CPaintManagerUI*, std::unique_ptr<Hub>>& Hubs() {
    static std::unordered_map<DuiLib::CPaintManagerUI*, std::unique_ptr<Hub>> hubs;
    return hubs;
  }

  template <class Map, class Key>
  static void Drop(Map& map, const Key& key, CEditMessageWatch* watch) {
    auto found = map.find(key);
    if (found == map.end()) return;
    found->second.erase(watch);
    if (found->second.empty()) map.erase(found);
  }

  DuiLib::CPaintManagerUI* m_pManager;
  std::unordered_set<CEditMessageWatch*> m_live;
  // Messages any watching edit may answer (the right button's release: each edit looks
  // whether the pointer is over it, so their order does not matter), and messages addressed
  // to one edit.
  using WatchSet = std::unordered_set<CEditMessageWatch*>;
  std::unordered_map<UINT, WatchSet> m_any;
  std::map<std::pair<UINT, WPARAM>, WatchSet> m_addressed;
  int m_nDispatching = 0;
};

CEditMessageWatch::~CEditMessageWatch() { Watch(nullptr); }

void CEditMessageWatch::Watch(DuiLib::CPaintManagerUI* manager) {
  if (manager == m_pManager) return;
  if (m_pManager)
    if (Hub* hub = Hub::Of(m_pManager, false)) hub->Remove(this);
  m_pManager = nullptr;
  if (!manager) return;
  if (Hub* hub = Hub::Of(manager, true)) {
    hub->Add(this);
    m_pManager = manager;
  }
}
