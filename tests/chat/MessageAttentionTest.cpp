// The attention the chat manager gives an arriving message on the signed-in sim: the toast of
// a one-to-one or group message, the main window shown without taking the focus, and the
// new-message sound, at most once a second and never for the user's own message.

#include <gtest/gtest.h>

#include <json/json.h>

#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/ToasterTestApi.h"
#include "testing/Sound.h"
#include "win32/Win32.h"

namespace {

// This string is both the session id of the one-to-one chat and the address of its sender, so one
// constant serves for delivering, looking up and comparing.
constexpr WCHAR kAttAlex[] = u"alex@sim.local";
constexpr WCHAR kAttLaunch[] = u"launch@groups.sim.local";

// The fixture reaches the attention code in two ways. Script() delivers a message as if it came
// from the network, and Message() fetches a stored one with its record, so that a test can change
// the record and call ShowMessageAttention itself. Played sounds are read from a log that outlives
// a single call.
class MessageAttentionTest : public pt::test::MessagePanelFixture {
 protected:
  // The record is appended, so the messages already in the data set, such as m-3, stay available
  // to the tests.
  bool EditDataSet(Json::Value& root) override {
    Json::Value quiet;
    quiet["session"] = "alex@sim.local";
    quiet["id"] = "att-silent";
    quiet["sender"] = "alex@sim.local";
    quiet["body"] = "Just so you know";
    // The time counts microseconds since 1970, here 1700300000 seconds. The value does not fit 32
    // bits, and the Json::Int64 cast picks the matching constructor of Json::Value.
    quiet["time"] = Json::Int64(1700300000000000);
    quiet["silent"] = true;
    root["messages"].append(quiet);
    return true;
  }
  void SetUp() override {
    pt::test::MessagePanelFixture::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so without this check the setup
    // would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    // Sounds() counts the whole log, so whatever was played before the test body has to go first.
    pt::testing::ClearPlayedSounds();
  }
  CChatUIManager* Chat() { return GetChatUIManager(); }
  sim::SimScript& Script() { return Host().Script(); }
  // The message and its record as the callback manager fills them.
  ns_kavo_messager::IMessengerMessage* Message(const WCHAR* sessionId, const WCHAR* messageId,
                                               ChatMessageInfo& record) {
    CChatSessionService* service = GetChatSessionService();
    ns_kavo_messager::IMessengerMessage* message =
        service ? service->GetMessage(sessionId, messageId) : nullptr;
    // The record stays untouched when the message is not found. Callers must check the returned
    // pointer before they use the record.
    if (message) service->FillMessageRecord(record, message);
    return message;
  }
  // Counts what was played since the last ClearPlayedSounds and checks each entry on the way. The
  // log is not emptied here, so successive calls in one test give a running total.
  static int Sounds() {
    int played = 0;
    for (const pt::testing::PlayedSound& sound : pt::testing::PlayedSounds()) {
      EXPECT_EQ(sound.resourceId, chat_res::kSoundNewMessage);
      EXPECT_EQ(sound.flags, 0x42017u);
      ++played;
    }
    return played;
  }
};

TEST_F(MessageAttentionTest, AnArrivingMessageIsToastedAndSoundedOnceASecond) {
  Script().SetMessageSound(1);
  // The user is on the home page: the chat is not seen.
  SetMainFramePage(1);
  Pump();
  CToasterTestApi toasts;
  const std::u16string first = Script().DeliverMessage(kAttAlex, u"first");
  Pump();
  // The sim answers the id of the delivered message, which is compared with the toast's messageId
  // below. An empty id would leave nothing to compare.
  ASSERT_FALSE(first.empty());
  ASSERT_EQ(toasts.Calls().size(), 1u);
  const ToastRequest& toast = toasts.Calls()[0].request;
  EXPECT_EQ(toast.kind, 1);
  EXPECT_EQ(toast.id, Vrel::CStringW(kAttAlex));
  EXPECT_EQ(toast.title, Vrel::CStringW(u"Alex Rivera"));
  EXPECT_EQ(toast.text, Vrel::CStringW(u"first"));
  EXPECT_EQ(toast.session, Vrel::CStringW(kAttAlex));
  EXPECT_EQ(toast.messageId, Vrel::CStringW(first.c_str()));
  EXPECT_EQ(Sounds(), 1);

  // Within the second: a toast, no second sound; after it, a sound again.
  Advance(500);
  Script().DeliverMessage(kAttAlex, u"second");
  Pump();
  EXPECT_EQ(toasts.Calls().size(), 2u);
  EXPECT_EQ(Sounds(), 1);
  // 500 + 600 makes 1100 ms since the first sound but only 600 ms since the second message. The
  // sound expected next therefore shows that the second is counted from the last sound played, not
  // from the last message.
  Advance(600);
  Script().DeliverMessage(kAttAlex, u"third");
  Pump();
  EXPECT_EQ(Sounds(), 2);

  // A group's message is a group toast.
  Advance(1000);
  Script().DeliverSessionMessage(kAttLaunch, u"bo@sim.local", u"Checklist is green");
  Pump();
  // Three toasts came from Alex's messages and the fourth is the group's. This has to be an ASSERT
  // because the next lines read index 3.
  ASSERT_EQ(toasts.Calls().size(), 4u);
  EXPECT_EQ(toasts.Calls()[3].request.kind, 4);
  EXPECT_EQ(toasts.Calls()[3].request.session, Vrel::CStringW(kAttLaunch));
}

TEST_F(MessageAttentionTest, WhatEachMessageAndSettingAsksFor) {
  // One row is one call of ShowMessageAttention: the setting, the changes made to the record, and
  // the toasts and sounds that must follow.
  struct Row {
    const char* name;
    const WCHAR* messageId;
    bool soundOn;
    bool own;
    UINT kind;  // 0: the message's own
    size_t toasts;
    int sounds;
  };
  const Row rows[] = {
      {.name = "a buddy's message",
       .messageId = u"m-3",
       .soundOn = true,
       .own = false,
       .kind = 0,
       .toasts = 1,
       .sounds = 1},
      {.name = "the sound switched off",
       .messageId = u"m-3",
       .soundOn = false,
       .own = false,
       .kind = 0,
       .toasts = 1,
       .sounds = 0},
      {.name = "the user's own message: neither",
       .messageId = u"m-3",
       .soundOn = true,
       .own = true,
       .kind = 0,
       .toasts = 0,
       .sounds = 0},
      {.name = "a hidden message: no toast, the sound",
       .messageId = u"m-3",
       .soundOn = true,
       .own = false,
       .kind = 16,
       .toasts = 0,
       .sounds = 1},
      {.name = "a message that asks for no notification: the sound only",
       .messageId = u"att-silent",
       .soundOn = true,
       .own = false,
       .kind = 0,
       .toasts = 0,
       .sounds = 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Script().SetMessageSound(row.soundOn ? 1 : 0);
    // A new record in each turn keeps the own mark or the changed kind of one row out of the next.
    ChatMessageInfo record;
    ns_kavo_messager::IMessengerMessage* message = Message(kAttAlex, row.messageId, record);
    ASSERT_NE(message, nullptr);
    // Only the record is changed and the message object stays Alex's, so the outcome of this row
    // comes from what the record says.
    if (row.own) {
      record.isOwn = 1;
      record.senderJid = u"ada.quill@sim.local";
    }
    if (row.kind) record.kind = row.kind;
    // The recorder is built anew in each turn, so its count covers one row only.
    CToasterTestApi toasts;
    pt::testing::ClearPlayedSounds();
    EXPECT_TRUE(Chat()->ShowMessageAttention(message, record));
    EXPECT_EQ(toasts.Calls().size(), row.toasts);
    EXPECT_EQ(Sounds(), row.sounds);
    // A full second passes before the next row. Otherwise the sound of the hidden message would
    // silence the row after it, which expects one as well.
    Advance(1000);
  }
  // Every row above answers true, even the one with neither toast nor sound. False is the answer
  // to a null message.
  ChatMessageInfo none;
  EXPECT_FALSE(Chat()->ShowMessageAttention(nullptr, none));
}

TEST_F(MessageAttentionTest, TheHiddenMainWindowComesBackMinimisedWithoutTheFocus) {
  HWND main = GetMainFrameHwnd();
  ASSERT_NE(main, nullptr);
  ShowWindow(main, SW_HIDE);
  // The foreground window is read after the hiding, because hiding a window can itself hand the
  // foreground to another one.
  HWND other = GetForegroundWindow();
  ChatMessageInfo record;
  ns_kavo_messager::IMessengerMessage* message = Message(kAttAlex, u"m-3", record);
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(Chat()->ShowMessageAttention(message, record));
  // IsWindowVisible looks at the visible style, which a minimised window keeps, so both checks
  // hold together for a window shown minimised.
  EXPECT_TRUE(IsWindowVisible(main));
  EXPECT_TRUE(IsIconic(main));
  EXPECT_EQ(GetForegroundWindow(), other);

  // A message that asks for no notification leaves the window hidden.
  ShowWindow(main, SW_HIDE);
  message = Message(kAttAlex, u"att-silent", record);
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(Chat()->ShowMessageAttention(message, record));
  EXPECT_FALSE(IsWindowVisible(main));
}

}  // namespace
