#pragma once
// The face through which the common library tells a component that administrator policies
// or user settings changed. Calls arrive on the UI thread; the change set and its items
// belong to the caller and live only for the duration of the call.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace kpref {

// Policy and setting ids are 16-bit numbers; the enumeration names none of them here, the
// callers use the numbers their features own.
enum kPolicyId : uint16_t {};

class IPolicyValue {
 public:
  // The value as UTF-8 text: texts as they are, numbers in decimal, booleans "true" or
  // "false".
  virtual std::string GetStringValue() const = 0;

 protected:
  ~IPolicyValue() = default;
};

class IPolicyItem {
 public:
  // The value the queries answer now (the administrator's when set, else the user's);
  // null when the id has no value any more.
  virtual const IPolicyValue* GetValue() const = 0;

 protected:
  ~IPolicyItem() = default;
};

using PolicyChangeSet = std::map<kPolicyId, const IPolicyItem*>;

class IPolicyUpdateObserver {
 public:
  // The first operation of the face carries nothing and is never acted on.
  virtual void OnPolicyProviderEvent() {}
  virtual void OnPolicyUpdated(const PolicyChangeSet& changes) { (void)changes; }

 protected:
  ~IPolicyUpdateObserver() = default;
};

// The provider of policy changes. A change of an id (a user setting written, a policy or
// setting changed by the administrator) that alters what the queries answer reaches every
// observer of that id at the next pump of the UI thread's message loop: one call per
// observer with all its ids that changed since, in id order, each with its latest value.
// The observer a write names as its source is not told of that write. An observer removed
// before the pump is not called. Registrations and calls belong to the UI thread (the one
// that registered first); a change may come from any thread.
class IPolicyProvider {
 public:
  // Adds `ids` to those `observer` is told about. False for a null observer or no id.
  virtual bool AddObserver(IPolicyUpdateObserver* observer, const std::vector<kPolicyId>& ids) = 0;
  // Stops telling `observer` anything; changes not yet delivered are dropped. False when
  // it was not registered.
  virtual bool RemoveObserver(IPolicyUpdateObserver* observer) = 0;
  // Stops telling `observer` about `ids`; one left with no id is removed.
  virtual bool RemoveObserver(IPolicyUpdateObserver* observer,
                              const std::vector<kPolicyId>& ids) = 0;

  // The ids as plain numbers: AddObserver(this, {217, 271, 245, 265}).
  bool AddObserver(IPolicyUpdateObserver* observer, std::initializer_list<int> ids) {
    return AddObserver(observer, Ids(ids));
  }
  bool RemoveObserver(IPolicyUpdateObserver* observer, std::initializer_list<int> ids) {
    return RemoveObserver(observer, Ids(ids));
  }

 protected:
  ~IPolicyProvider() = default;

 private:
  static std::vector<kPolicyId> Ids(std::initializer_list<int> ids) {
    std::vector<kPolicyId> out;
    for (int id : ids)
      if (id >= 0 && id <= 0xFFFF) out.push_back(static_cast<kPolicyId>(id));
    return out;
  }
};

// Never null in this build; callers still skip their registration when it is.
IPolicyProvider* GetPolicyProvider();

}  // namespace kpref
