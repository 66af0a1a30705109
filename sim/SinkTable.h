#pragma once
// THE table of what each request of the simulated backend raises: the sink operations, in
// order, delivered on the next pump after the request. The sim logs each call it makes
// under these names (SimHost::SinkCalls) and tests assert against this table.
// The app-module rows come first; the messenger's rows follow in their own block.

#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct SinkTableRow {
  const char* request;
  const char* ops[6];  // in delivery order, ended by the first null
};

inline constexpr SinkTableRow kSinkTable[] = {
    // App module.
    {"app.SignIn", {"IYLPTAppSink::OnSignInResult"}},
    {"app.SignInFailed", {"IYLPTAppSink::OnSignInResult"}},
    {"app.SignOut", {"IYLPTAppSink::OnSignedOut"}},
    {"app.DropConnection", {"IYLPTAppSink::OnSignedOut"}},
    // Messenger.
};

// The operations `request` raises, in order; empty for a request the table does not list.
inline std::vector<std::string> SinkOpsFor(std::string_view request) {
  for (const SinkTableRow& row : kSinkTable) {
    if (request != row.request) continue;
    std::vector<std::string> ops;
    for (const char* op : row.ops) {
      if (!op) break;
      ops.emplace_back(op);
    }
    return ops;
  }
  return {};
}

}  // namespace sim
