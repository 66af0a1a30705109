#pragma once

// Which operations of the messenger's UI sink each request or script event raises, in the
// order they arrive (all posted to the UI thread). Tests assert against this table; the
// simulated messenger follows it.

#include <string_view>
#include <vector>

namespace sim {

struct MessengerSinkRow {
    std::string_view request;
    std::vector<std::string_view> operations;
};

inline const std::vector<MessengerSinkRow>& MessengerSinkTable() {
    static const std::vector<MessengerSinkRow> table = {
        {"SendChatMessage.sent", {"OnMessageSendResult", "OnMessageUpdated"}},
        {"SendChatMessage.failed", {"OnMessageSendFailed"}},
        {"DeliverMessage", {"OnMessageArrived"}},
        {"MarkAllRead", {"OnSessionUpdated"}},
        {"SetBuddyPresence", {"OnBuddyPresenceChanged"}},
        {"DropConnection", {"OnConnectionStateChanged"}},
        {"RestoreConnection", {"OnConnectionStateChanged"}},
    };
    return table;
}

// Null for a request the table does not know.
inline const MessengerSinkRow* FindMessengerSinkRow(std::string_view request) {
    for (const auto& row : MessengerSinkTable()) {
        if (row.request == request) return &row;
    }
    return nullptr;
}

}  // namespace sim
