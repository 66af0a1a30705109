/*
 * Feeds JSON documents to sim::ReadSimMessengerData and checks both outcomes. A malformed document
 * must be refused with an error that names the offending element, and the sample data set must
 * load and build a messenger whose user, session and message state can be read back. Both tests go
 * through Parse first, so broken JSON syntax fails there, while the reader is tested on
 * well-formed JSON with wrong content.
 */
#include "sim/messenger/SimMessengerData.h"
#include "sim/messenger/SimMessenger.h"

#include <json/reader.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// A syntax error is a non-fatal failure: the test is marked failed with the parser's message, but
// the caller still receives root and carries on.
Json::Value Parse(const std::string& text) {
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream in(text);
    EXPECT_TRUE(Json::parseFromStream(builder, in, &root, &errors)) << errors;
    return root;
}

TEST(MessengerDataTest, MalformedValuesNameTheirPlace) {
    struct Case {
        const char* name;
        const char* json;
        const char* place;
    };
    const Case cases[] = {
        {"buddies not an array", R"({"buddies": {}})", "buddies: expected an array"},
        {"buddy without jid", R"({"buddies": [{"name": "A"}]})", "buddies[0].jid: missing"},
        {"presence not a number", R"({"buddies": [{"jid": "a", "presence": "on"}]})",
         "buddies[0].presence: expected an integer"},
        {"duplicate buddy", R"({"buddies": [{"jid": "a"}, {"jid": "a"}]})", "buddies[1].jid: duplicate"},
        {"one-to-one session of nobody", R"({"sessions": [{"id": "zed"}]})", "sessions[0].id"},
        {"message in unknown session",
         R"({"buddies": [{"jid": "a"}], "sessions": [{"id": "a"}],
             "messages": [{"session": "a", "id": "1", "sender": "a"}, {"session": "b", "id": "2", "sender": "a"}]})",
         "messages[1].session: unknown session"},
        {"message element not an object", R"({"messages": [3]})", "messages[0]: expected an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimMessengerData data;
        std::string error;
        EXPECT_FALSE(sim::ReadSimMessengerData(Parse(c.json), data, error));
        // The place is matched as a part of the error, so the wording around it may change.
        // Indexes count from zero: in the unknown session row messages[0] is valid, and the error
        // must point at messages[1].
        EXPECT_NE(std::string::npos, error.find(c.place)) << error;
    }
}

TEST(MessengerDataTest, SampleDataSetLoadsIntoTheMessenger) {
    std::ifstream in(std::string(PTUI_SOURCE_DIR) + "/sim/data/sample.json");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    sim::SimMessengerData data;
    std::string error;
    ASSERT_TRUE(sim::ReadSimMessengerData(Parse(text.str()), data, error)) << error;

    // The callback throws away each function it is handed, so posted work does not run here. The
    // checks below therefore rely on state that is present as soon as the messenger is created.
    auto messenger = sim::CreateSimMessenger(data, [](std::function<void()>) {});
    ASSERT_NE(nullptr, messenger->GetMyself());
    EXPECT_EQ(u"me@sim.local", std::u16string(messenger->GetMyself()->GetJid()));
    auto* session = messenger->GetSessionById(u"alex@sim.local");
    ASSERT_NE(nullptr, session);
    EXPECT_EQ(3, session->GetMessageCount());
    EXPECT_EQ(1, session->GetUnreadCount());
    EXPECT_EQ(ns_kavo_messager::MessageSend_Sent, session->GetMessageById(u"m-2")->GetSendState());
    EXPECT_EQ(ns_kavo_messager::BuddyAccount_Disabled,
              messenger->GetBuddyWithJid(u"old@sim.local", 0, 0)->GetAccountStatus());
}

}  // namespace
