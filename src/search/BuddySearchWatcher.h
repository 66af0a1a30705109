#pragma once
// A contact-search data source's interest in buddy events. The data source owns the watcher
// and registers a weak reference with the module class; an expired watcher is dropped the
// next time its list is walked.

#include <functional>
#include <utility>

#include "win32/WinTypes.h"

namespace ns_kavo_messager {
class IKavoMessenger;
}

// What happened: a buddy's data changed (id, value 0), or a buddy search answered
// (request id, result).
struct tagBuddySearchEvent {
  enum Kind : int { BuddyChanged = 0, SearchResult = 1 };
  int kind = BuddyChanged;
  const WCHAR* id = nullptr;
  int value = 0;
};

class CBuddySearchWatcher {
 public:
  // Called with the messenger and the app module's contacts-integration and phone-number
  // objects as they are at the time of the event (each may be null).
  using Callback =
      std::function<void(ns_kavo_messager::IKavoMessenger* messenger, void* contactsIntegration,
                         void* phoneNumbers, const tagBuddySearchEvent& event)>;

  explicit CBuddySearchWatcher(Callback callback) : m_callback(std::move(callback)) {}

  void Notify(ns_kavo_messager::IKavoMessenger* messenger, void* contactsIntegration,
              void* phoneNumbers, const tagBuddySearchEvent& event) const {
    if (m_callback) m_callback(messenger, contactsIntegration, phoneNumbers, event);
  }

 private:
  Callback m_callback;
};
