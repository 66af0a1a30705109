#pragma once
// The common library's side of the policy provider: what the queries answer for an id, and
// the one path by which the stores change and the observers hear of it.

#include <cstddef>
#include <functional>
#include <vector>

#include <json/value.h>

#include "vadorar/PolicyUpdateObserver.h"

namespace pt {

// What the queries answer for `id`: the administrator's value when the policy is set
// (whatever its kind), else the user's setting. `fixed`, when given, tells whether the
// administrator set it. False when neither sets the id.
bool EffectivePolicyValue(int id, Json::Value& out, bool* fixed = nullptr);

// Runs `change`, which rewrites the stores, and queues for the observers every id whose
// answer differs afterwards, except for `source`; with `notify` false nobody is told.
// Answers what `change` answered.
bool ChangePolicyStores(const std::function<bool()>& change, bool notify,
                        const kpref::IPolicyUpdateObserver* source);

// For the test hooks: observers registered now, and the ids one of them observes.
size_t PolicyObserverCount();
std::vector<int> ObservedPolicyIds(const kpref::IPolicyUpdateObserver* observer);

}  // namespace pt
