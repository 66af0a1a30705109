#pragma once

// The simulated messenger: buddies with presence, sessions with text messages. Requests
// answer at once; their outcome reaches the registered UI sink through the UI poster, so
// a sink is never called inside the request's own call. The operations each request
// raises are those of MessengerSinkTable().

#include "host/IKavoMessenger.h"
#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimMessengerData.h"
#include "sim/messenger/SimSession.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace sim {

class SimMessenger : public ns_kavo_messager::IKavoMessenger {
public:
    // Runs a callable later on the UI thread (the host passes sim::PostToUiThread).
    using UiPoster = std::function<void(std::function<void()>)>;
    // Told of a misuse the sim caught (a call that would reach an unregistered sink).
    using ViolationReporter = std::function<void(const char* what)>;

    static constexpr int kConnectionLost = 17;

    explicit SimMessenger(UiPoster post);
    ~SimMessenger() override;

    void Load(const SimMessengerData& data);

    // IKavoMessenger
    void SetUISink(ns_kavo_messager::IKavoMessengerUI* sink) override;
    ns_kavo_messager::IMessengerBuddy* GetMyself() override;
    ns_kavo_messager::IMessengerBuddy* GetBuddyWithJid(const WCHAR* jid, int flag, int includeNonContacts) override;
    ns_kavo_messager::IMessengerSession* GetSessionById(const WCHAR* sessionId) override;
    int SendChatMessage(const ns_kavo_messager::SendMessageRequest& request,
                        ns_kavo_messager::SendMessageResult& result) override;
    bool RefreshBuddyInfo(const WCHAR* jid, int force) override;
    ns_kavo_messager::IThreadDataService* GetThreadDataService() override { return nullptr; }
    ns_kavo_messager::IKavoPublicRoomSearch* GetPublicRoomSearch() override { return nullptr; }
    bool GetAlertWatchList(ns_kavo_messager::IdSet& jids) override;
    bool IsConnected() override { return connected_; }

    // Script calls for tests and the demo host.
    // A buddy writes to the user: the one-to-one session gets the message on the next
    // pump. Answers the new message's id, empty for an unknown buddy.
    std::u16string DeliverMessage(const std::u16string& buddyJid, const std::u16string& text);
    bool SetBuddyPresence(const std::u16string& jid, int presence);
    void DropConnection();
    void RestoreConnection();
    // The next accepted send fails instead of being sent.
    void FailNextSend() { failNextSend_ = true; }
    // Misbehave on purpose: keep delivering to a sink after it was unregistered, so tests
    // can see the guard catch it. The guard still never lets the call through.
    void SetIgnoreUnregistration(bool ignore) { ignoreUnregistration_ = ignore; }

    void SetViolationReporter(ViolationReporter reporter) { reportViolation_ = std::move(reporter); }
    int ViolationCount() const { return violationCount_; }

private:
    using SinkCall = std::function<void(ns_kavo_messager::IKavoMessengerUI&)>;

    SimBuddy* FindBuddy(const std::u16string& jid) const;
    SimSession* FindSession(const std::u16string& id) const;
    SimSession& AddSession(const std::u16string& id, bool group);
    std::u16string NextMessageId();
    LONGLONG NextTime();
    // Posts work that runs on the next pump and then makes the calls, in order, on the
    // sink that is registered at post time.
    void Post(std::function<void()> work, std::vector<SinkCall> calls);
    void Deliver(ns_kavo_messager::IKavoMessengerUI* target, unsigned generation, const SinkCall& call);

    UiPoster post_;
    ViolationReporter reportViolation_;
    int violationCount_ = 0;
    ns_kavo_messager::IKavoMessengerUI* sink_ = nullptr;
    unsigned sinkGeneration_ = 0;
    bool ignoreUnregistration_ = false;
    bool connected_ = true;
    bool failNextSend_ = false;
    int messageCounter_ = 0;
    LONGLONG clock_ = 0;
    std::u16string selfJid_;
    std::map<std::u16string, std::unique_ptr<SimBuddy>> buddies_;
    std::map<std::u16string, std::unique_ptr<SimSession>> sessions_;
    // Cleared when the messenger goes, so work still queued on the UI thread does nothing.
    std::shared_ptr<bool> alive_;
};

// The messenger of the simulated host, filled from its data set.
std::unique_ptr<SimMessenger> CreateSimMessenger(const SimMessengerData& data, SimMessenger::UiPoster post);

}  // namespace sim
