#pragma once
// The order in which the chat views list the user's group conversations: by the group's name
// (its fallback name when it has none), then by the session's second text, both without
// regard to case. A strict weak order for std::stable_sort, so equal ones keep their order.

namespace ns_kavo_messager {
class IMessengerSession;
}  // namespace ns_kavo_messager

// True when a sorts before b; false when either is null.
bool CompareGroupSessions(ns_kavo_messager::IMessengerSession* a,
                          ns_kavo_messager::IMessengerSession* b);
