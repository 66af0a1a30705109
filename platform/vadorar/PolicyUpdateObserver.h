#pragma once
// The face through which the common library tells a component that administrator policies
// or user settings changed. Calls arrive on the UI thread; the change set and its items
// belong to the caller and live only for the duration of the call.

#include <cstdint>
#include <map>
#include <string>

namespace kpref {

// Policy and setting ids are 16-bit numbers; the enumeration names none of them here, the
// callers use the numbers their features own.
enum kPolicyId : uint16_t {};

class IPolicyValue {
 public:
  // The value as UTF-8 text (numbers and booleans in decimal).
  virtual std::string GetStringValue() const = 0;

 protected:
  ~IPolicyValue() = default;
};

class IPolicyItem {
 public:
  // Null when the policy was removed.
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

}  // namespace kpref
