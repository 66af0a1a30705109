#pragma once

// A hand-pumped UI queue and a recording sink for the simulated messenger's tests.

#include "host/IKavoMessengerUI.h"
#include "sim/messenger/SimMessenger.h"
#include "win32/Utf.h"

#include <functional>
#include <string>
#include <vector>

namespace simtest {

// Stands in for the UI thread's queue: posted work waits until Pump.
class ManualUiQueue {
public:
    sim::SimMessenger::UiPoster Poster() {
        return [this](std::function<void()> work) { queue_.push_back(std::move(work)); };
    }
    size_t Pending() const { return queue_.size(); }
    // Runs everything queued, including what the work posts, until idle.
    void Pump() {
        while (!queue_.empty()) {
            auto work = std::move(queue_.front());
            queue_.erase(queue_.begin());
            work();
        }
    }

private:
    std::vector<std::function<void()>> queue_;
};

struct SinkCallRecord {
    std::string op;
    std::vector<std::u16string> texts;
    long long value = 0;
};

class RecordingSink : public ns_kavo_messager::IKavoMessengerUI {
public:
    std::vector<SinkCallRecord> calls;

    std::vector<std::string> Ops() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.op);
        return out;
    }

    int OnConnectionStateChanged(int code) override { return Add("OnConnectionStateChanged", {}, code); }
    int OnBuddyPresenceChanged(const WCHAR* jid) override { return Add("OnBuddyPresenceChanged", {jid}); }
    int OnSessionUpdated(const WCHAR* sessionId) override { return Add("OnSessionUpdated", {sessionId}); }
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

private:
    int Add(std::string op, std::vector<std::u16string> texts, long long value = 0) {
        calls.push_back({std::move(op), std::move(texts), value});
        return 0;
    }
};

inline std::string Narrow(const std::u16string& s) { return pt::Utf16ToUtf8(s); }

}  // namespace simtest
