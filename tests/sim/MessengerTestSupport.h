#pragma once

// A recording messenger UI sink and a small data set for the simulated messenger's tests.

#include "host/IKavoMessengerUI.h"
#include "tests/sim/SimHostFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace simtest {

struct SinkCallRecord {
  std::string op;  // as sim/SinkTable.h names it
  std::vector<std::u16string> texts;
  long long value = 0;
};

class RecordingSink : public ns_kavo_messager::IKavoMessengerUI {
 public:
  std::vector<SinkCallRecord> calls;
  // Runs inside the next call, once (a sink that unregisters from a handler).
  std::function<void()> onNextCall;

  std::vector<std::string> Ops() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.op);
    return out;
  }

  int OnConnectionStateChanged(int code) override {
    return Add("OnConnectionStateChanged", {}, code);
  }
  int OnBuddyPresenceChanged(const WCHAR* jid) override {
    return Add("OnBuddyPresenceChanged", {jid});
  }
  int OnSessionUpdated(const WCHAR* sessionId) override {
    return Add("OnSessionUpdated", {sessionId});
  }
  int OnMessageUpdated(const WCHAR* s, const WCHAR* m, int result) override {
    return Add("OnMessageUpdated", {s, m}, result);
  }
  int OnMessageSendResult(const WCHAR* s, const WCHAR* m, LONGLONG, int result) override {
    return Add("OnMessageSendResult", {s, m}, result);
  }
  int OnMessageSendFailed(const WCHAR* s, const WCHAR* m, LONGLONG) override {
    return Add("OnMessageSendFailed", {s, m});
  }
  int OnMessageArrived(const WCHAR* s, const WCHAR* second, const WCHAR* m) override {
    return Add("OnMessageArrived", {s, second, m});
  }
  int OnBuddyNotice(const WCHAR* jid, int code) override {
    return Add("OnBuddyNotice", {jid}, code);
  }
  int OnChatServiceStateChanged(int state) override {
    return Add("OnChatServiceStateChanged", {}, state);
  }
  int OnLeaveNotice(int countdown, int value) override {
    return Add("OnLeaveNotice", {}, countdown * 1000 + value);
  }

 protected:
  int Add(const char* op, std::vector<std::u16string> texts, long long value = 0) {
    calls.push_back({std::string("IKavoMessengerUI::") + op, std::move(texts), value});
    if (auto run = std::move(onNextCall)) {
      onNextCall = nullptr;
      run();
    }
    return 0;
  }
};

// The user, two buddies (one with a session) and nothing else.
inline constexpr const char* kSmallData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [
    {"jid": "me@x", "name": "Me", "presence": 1},
    {"jid": "ann@x", "name": "Ann", "presence": 1},
    {"jid": "bob@x", "name": "Bob", "presence": 0}
  ],
  "sessions": [{"id": "ann@x"}]
})";

// A host on the small data set with the recording sink registered with its messenger.
class MessengerTest : public SimHostTest {
 protected:
  const char* DataText() const override { return kSmallData; }
  void SetUp() override {
    SimHostTest::SetUp();
    messenger = host_->App().GetMessenger();
    ASSERT_NE(nullptr, messenger);
    messenger->SetUISink(&sink);
  }
  void TearDown() override {
    if (messenger) messenger->SetUISink(nullptr);
    SimHostTest::TearDown();
  }
  RecordingSink sink;
  ns_kavo_messager::IKavoMessenger* messenger = nullptr;
};

}  // namespace simtest
