// Pinned messages, message lookups, files, link previews and starred messages of the
// session service, asked of the simulated messenger through the running module: who may
// pin what, the confirmations and their repeat through the dialog-command handler, the
// page of older messages, the file-size limit of a shared file and the star event.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "account/dialogs/SimpleMessageDialog.h"
#include "chat/ChatTestText.h"
#include "chat/SessionServiceDataSet.h"
#include "chat/services/ChatSessionService.h"
#include "host/IFileShareService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "sim/SimAppModule.h"
#include "skarn/LoadResString.h"
#include "support/module/HubRecorder.h"
#include "support/module/WndContainerTestApi.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "win32/Utf.h"

namespace {

using pt::test::Str;

constexpr char kPinGroup[] = "posting-0@groups.sim.local";
const WCHAR* const kPinGroupId = u"posting-0@groups.sim.local";

// The messages of the pin group (the user is ada.quill@sim.local), its pin history and the
// marks pinning and the actions test.
void AddPinData(Json::Value& root) {
  const char* const rows[][5] = {
      // id, sender, kind, state, server time (s)
      {"p-bo", "bo@sim.local", "0", "0", "100"},
      {"p-mine", "ada.quill@sim.local", "0", "2", "200"},
      {"p-kind12", "ada.quill@sim.local", "12", "2", "300"},
      {"p-open", "bo@sim.local", "0", "7", "400"},
      {"p-failed", "ada.quill@sim.local", "0", "3", "500"},
      {"p-blocked", "ada.quill@sim.local", "0", "2", "600"},
      {"p-link", "bo@sim.local", "0", "2", "700"},
      {"p-kind3", "bo@sim.local", "3", "2", "800"},
  };
  for (const auto& row : rows) {
    Json::Value m;
    m["session"] = kPinGroup;
    m["id"] = row[0];
    m["sender"] = row[1];
    m["body"] = "text";
    m["kind"] = std::stoi(row[2]);
    m["state"] = std::stoi(row[3]);
    m["time"] = Json::Int64(std::stoll(row[4]) * 1000000);
    m["serverTime"] = Json::Int64(std::stoll(row[4]) * 1000000);
    root["messages"].append(m);
  }
  for (Json::Value& s : root["sessions"])
    if (s["id"].asString() == kPinGroup) s["pinned"] = "p-bo";
  Json::Value pins(Json::objectValue);
  Json::Value session;
  session["id"] = kPinGroup;
  session["pinner"] = "bo@sim.local";
  session["history"].append("p-bo");
  session["history"].append("p-open");
  pins["sessions"].append(session);
  auto marks = [&](const char* id, std::function<void(Json::Value&)> fill) {
    Json::Value m;
    m["id"] = id;
    fill(m);
    pins["messages"].append(m);
  };
  marks("p-open", [](Json::Value& m) { m["stateChecked"] = true; });
  marks("p-failed", [](Json::Value& m) { m["stateChecked"] = true; });
  marks("p-blocked", [](Json::Value& m) { m["pinBlock"] = 4; });
  marks("p-link", [](Json::Value& m) {
    m["linkText"] = "https://example.sim/page";
    m["stateChecked"] = true;
  });
  marks("p-kind3", [](Json::Value& m) { m["linkText"] = "https://example.sim/page"; });
  root["pins"] = pins;
}

// Records the star events of hub 307 while they are delivered (the record lives only then).
class StarListener : public INotifcationHandler {
 public:
  StarListener() {
    CNotificationCenter::GetInstance()->AddHandler(kNotifyStarredMessagesChanged, this);
  }
  ~StarListener() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT, WPARAM value1, LPARAM) override {
    if (value1 != 0) events.push_back(*reinterpret_cast<const StarEventRecord*>(value1));
  }
  std::vector<StarEventRecord> events;
};

class SessionServicePinsTest : public pt::test::SessionServiceFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    SessionServiceFixture::EditDataSet(root);
    AddPinData(root);
    EditPins(root["pins"]);
    for (const char* id : {"big", "small"}) {
      Json::Value file;
      file["id"] = id;
      file["path"] = std::string("C:\\files\\") + id;
      file["localPath"] = std::string("C:\\files\\") + id;
      file["size"] = Json::Int64(std::string(id) == "big" ? (4LL << 30) + 1 : 100);
      root["files"].append(file);
    }
    return true;
  }
  virtual void EditPins(Json::Value& /*pins*/) {}

  void TearDown() override {
    CYLWndContainerTestApi::SetCommandHook(nullptr);
    SessionServiceFixture::TearDown();
  }

  HWND Dialog() {
    CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
    return dialog && IsWindow(dialog->GetHWND()) ? dialog->GetHWND() : nullptr;
  }
  std::u16string Pinned() { return service->GetSession(kPinGroupId, 0)->GetPinnedMessageId(); }
  // Clicks the dialog's first button; the command goes on to the module object's handler.
  std::vector<std::pair<DLG_CMD_CODE, std::u16string>> Confirm() {
    std::vector<std::pair<DLG_CMD_CODE, std::u16string>> seen;
    CYLWndContainerTestApi::SetCommandHook(
        [&](DLG_CMD_CODE code, INT_PTR data, const Vrel::CStringW& text, int flag) {
          seen.emplace_back(code, Str(text));
          GetYLPTUI()->OnDialogCommand(code, data, text, flag);
        });
    EXPECT_TRUE(pt::test::UiClick(Dialog(), u"btn_ok"));
    CYLWndContainerTestApi::SetCommandHook(nullptr);
    Pump();
    return seen;
  }
};

// ---- who may pin ----

TEST_F(SessionServicePinsTest, WhoMayPinFollowsKindStateAndSender) {
  struct Row {
    const char* name;
    const WCHAR* session;
    const WCHAR* message;
    bool expected;
  };
  const Row rows[] = {
      {"the user's sent message", kPinGroupId, u"p-mine", true},
      {"kind 12, even the user's", kPinGroupId, u"p-kind12", false},
      {"state-checked, state 7, somebody else's", kPinGroupId, u"p-open", true},
      {"state-checked, somebody else's, not state 7", kPinGroupId, u"p-link", false},
      {"state-checked, the user's, state 3", kPinGroupId, u"p-failed", false},
      {"a pin-blocking mark", kPinGroupId, u"p-blocked", false},
      {"an unknown message", kPinGroupId, u"p-none", false},
      {"not a group", u"pat@sim.local", u"u-1", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(service->CanPinMessage(row.session, row.message), row.expected);
    EXPECT_EQ(service->CanPinMessageAlias(row.session, row.message), row.expected);
    EXPECT_EQ(service->CanPinMessageAlias2(row.session, row.message), row.expected);
  }
  EXPECT_TRUE(service->IsPinAvailableInSession(kPinGroupId));
  EXPECT_FALSE(service->IsPinAvailableInSession(u"pat@sim.local"));
  {
    pt::test::NoMessenger none;
    EXPECT_FALSE(service->IsPinMessageEnabled());
    EXPECT_FALSE(service->CanPinMessage(kPinGroupId, u"p-mine"));
  }
}

class PinModeOffTest : public SessionServicePinsTest {
  void EditPins(Json::Value& pins) override { pins["mode"] = 2; }
};

TEST_F(PinModeOffTest, NothingIsPinnableWhenThePinModeIsNotOne) {
  EXPECT_FALSE(service->IsPinMessageEnabled());
  EXPECT_FALSE(service->IsPinAvailableInSession(kPinGroupId));
  EXPECT_FALSE(service->CanPinMessage(kPinGroupId, u"p-mine"));
}

// ---- reading ----

TEST_F(SessionServicePinsTest, ThePinnedMessageAndTheHistoryAreRead) {
  Vrel::CStringW id;
  Vrel::CStringW pinner;
  bool fetch = true;
  EXPECT_TRUE(service->GetPinnedMessage(kPinGroupId, id, pinner, fetch));
  EXPECT_EQ(Str(id), u"p-bo");
  EXPECT_EQ(Str(pinner), u"bo@sim.local");
  EXPECT_FALSE(fetch) << "resolved and nothing pending: no fetch";
  EXPECT_TRUE(service->IsPinnedMessage(kPinGroupId, u"p-bo"));
  EXPECT_FALSE(service->IsPinnedMessage(kPinGroupId, u"P-BO")) << "case-sensitive";

  SessionIdList ids;
  EXPECT_TRUE(service->GetPinHistoryMessageIds(kPinGroupId, 0, 0, 1, ids, false));
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(Str(ids[0]), u"p-bo");
  ids.clear();
  EXPECT_TRUE(service->GetPinHistoryMessageIds(kPinGroupId, 0, 0, 0, ids, false));
  EXPECT_EQ(ids.size(), 2u);
  EXPECT_EQ(service->GetPinHistoryCount(kPinGroupId), 2);
  EXPECT_TRUE(service->HasPinHistory(kPinGroupId));
  EXPECT_FALSE(service->HasPinHistory(u"pat@sim.local"));
  EXPECT_EQ(service->GetPinHistoryCount(u"nobody@sim.local"), 0);
}

// ---- the actions ----

TEST_F(SessionServicePinsTest, APinWhileOneIsPinnedAsksAndTheConfirmationPins) {
  pt::test::HubRecorder hub({kNotifyMessagePinned});
  EXPECT_TRUE(service->PinMessage(kPinGroupId, u"p-mine", true));
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(pt::test::UiText(Dialog(), u"lb_msg_title"), Skarn::LoadResStringEx(14273, -1));
  Pump();
  EXPECT_EQ(Pinned(), u"p-bo") << "asking changes nothing";

  const auto seen = Confirm();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, 30);
  EXPECT_EQ(seen[0].second, u"{\"msg\":\"p-mine\",\"session\":\"posting-0@groups.sim.local\"}\n");
  EXPECT_EQ(Pinned(), u"p-mine");
  EXPECT_EQ(hub.Count(kNotifyMessagePinned), 1) << "the sink's pin event reaches hub 199";
  // The chat callbacks store the pin's notice in the group's chat.
  size_t notices = 0;
  for (const std::string& line : Host().Messenger().Calls().Lines())
    notices += line.rfind("AddLocalSystemMessage(posting-0@groups.sim.local,", 0) == 0;
  EXPECT_EQ(notices, 1u);
}

TEST_F(SessionServicePinsTest, UnpinWithAnEmptyIdUnpinsThePinnedMessage) {
  pt::test::HubRecorder hub({kNotifyMessageUnpinned});
  EXPECT_TRUE(service->UnpinMessage(kPinGroupId, Vrel::CStringW(), false));
  Pump();
  EXPECT_EQ(Pinned(), u"");
  EXPECT_EQ(hub.Count(kNotifyMessageUnpinned), 1);
}

TEST_F(SessionServicePinsTest, PinningWithAskWhenNothingIsPinnedPinsAtOnce) {
  ASSERT_TRUE(service->UnpinMessage(kPinGroupId, Vrel::CStringW(u"p-bo"), false));
  Pump();
  ASSERT_EQ(Pinned(), u"");
  EXPECT_TRUE(service->PinMessage(kPinGroupId, u"p-mine", true));
  EXPECT_EQ(Dialog(), nullptr);
  Pump();
  EXPECT_EQ(Pinned(), u"p-mine");
}

TEST_F(SessionServicePinsTest, RemovalAsksThenTheDialogRemovesAndUnpins) {
  pt::test::HubRecorder hub({kNotifyPinRemoved, kNotifyMessageUnpinned});
  EXPECT_TRUE(service->RemoveFromPinHistory(kPinGroupId, u"p-open", true));
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(pt::test::UiText(Dialog(), u"lb_msg_desc"), Skarn::LoadResStringEx(14280, -1));
  const auto seen = Confirm();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, 29);
  EXPECT_EQ(service->GetPinHistoryCount(kPinGroupId), 1);
  EXPECT_EQ(hub.Count(kNotifyPinRemoved), 1);
  EXPECT_EQ(hub.Count(kNotifyMessageUnpinned), 0);
}

TEST_F(SessionServicePinsTest, TheFirstClearOnlyShowsTheNoticeAndTheDialogClears) {
  pt::test::HubRecorder hub({kNotifyPinHistoryCleared, kNotifyPinStateChanged});
  const size_t before = CallCount();
  EXPECT_TRUE(service->IsPinNoticeDue());
  EXPECT_TRUE(service->ClearPinHistory(kPinGroupId));
  Pump();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(CallsSince(before), std::vector<std::string>{"MarkPinNoticeShown()"});
  EXPECT_EQ(service->GetPinHistoryCount(kPinGroupId), 2);
  EXPECT_EQ(hub.Count(kNotifyPinHistoryCleared), 0);
  EXPECT_FALSE(service->IsPinNoticeDue());

  const auto seen = Confirm();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, 27);
  EXPECT_EQ(service->GetPinHistoryCount(kPinGroupId), 0);
  EXPECT_EQ(hub.Count(kNotifyPinHistoryCleared), 1);
  EXPECT_EQ(hub.Count(kNotifyPinStateChanged), 1);
}

class RefusedPinsTest : public SessionServicePinsTest {
  void EditPins(Json::Value& pins) override {
    pins["refuse"] = true;
    pins["noticeCount"] = 1;
  }
};

TEST_F(RefusedPinsTest, ARefusedClearStillSendsItsNotificationAndRefusalsAnswerFalse) {
  pt::test::HubRecorder hub({kNotifyPinHistoryCleared});
  EXPECT_FALSE(service->ClearPinHistory(kPinGroupId));
  EXPECT_EQ(hub.Count(kNotifyPinHistoryCleared), 1);
  EXPECT_FALSE(service->PinMessage(kPinGroupId, u"p-mine", false));
  EXPECT_FALSE(service->RemoveFromPinHistory(kPinGroupId, u"p-open", false));
  Pump();
  EXPECT_EQ(Pinned(), u"p-bo");
}

TEST_F(SessionServicePinsTest, BadDialogContextsDoNothing) {
  struct Row {
    const char* name;
    DLG_CMD_CODE code;
    const WCHAR* text;
  };
  const Row rows[] = {
      {"no JSON", 30, u"posting-0@groups.sim.local"},
      {"msg is a number", 30, u"{\"msg\":5,\"session\":\"posting-0@groups.sim.local\"}"},
      {"no session", 26, u"{\"msg\":\"p-bo\"}"},
      {"an array", 27, u"[\"posting-0@groups.sim.local\"]"},
      {"empty", 29, u""},
      {"a session holding an escaped NUL", 27,
       u"{\"session\":\"posting-0@groups.sim.local\\u0000x\"}"},
      {"a message holding an escaped NUL", 26,
       u"{\"msg\":\"p-bo\\u0000x\",\"session\":\"posting-0@groups.sim.local\"}"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t before = CallCount();
    GetYLPTUI()->OnDialogCommand(row.code, 0, Vrel::CStringW(row.text), 0);
    Pump();
    EXPECT_TRUE(CallsSince(before).empty());
    EXPECT_EQ(Pinned(), u"p-bo");
    EXPECT_EQ(Dialog(), nullptr);
  }
}

// ---- messages, files, previews, stars ----

TEST_F(SessionServicePinsTest, ThePageQueryAnswersTheMessagesOlderThanTheAnchor) {
  ns_kavo_messager::IMessengerMessagePage* page =
      service->QuerySessionMessages(kPinGroupId, 400 * 1000000LL, 2);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->GetCount(), 2);
  EXPECT_EQ(std::u16string(page->GetAt(0)->GetMessageId()), u"p-mine");
  EXPECT_EQ(std::u16string(page->GetAt(1)->GetMessageId()), u"p-kind12");
  EXPECT_EQ(service->QuerySessionMessages(kPinGroupId, 100 * 1000000LL, 5)->GetCount(), 0);
  EXPECT_EQ(service->QuerySessionMessages(u"nobody@sim.local", 0, 5), nullptr);
}

TEST_F(SessionServicePinsTest, MessageActionsFollowKindStateAndSender) {
  struct Row {
    const char* name;
    const WCHAR* message;
    bool expected;
  };
  const Row rows[] = {
      {"the user's sent message", u"p-mine", true},
      {"the user's, state-checked, state 3", u"p-failed", false},
      {"somebody else's, state-checked, state 7", u"p-open", true},
      {"kind 3", u"p-kind3", false},
      {"unknown", u"p-none", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(service->IsMessageActionAllowed(kPinGroupId, row.message), row.expected);
  }
  EXPECT_FALSE(service->IsMessageActionAllowed(u"ada.quill@sim.local", u"p-mine"));
}

TEST_F(SessionServicePinsTest, LinkPreviewsOnlyForTextKindsAndWithTheSwitchOn) {
  ns_kavo_messager::LinkPreviewRecord record;
  EXPECT_EQ(service->GetMessageLinkPreview(kPinGroupId, u"p-link", record), 1);
  EXPECT_EQ(record.title, u"https://example.sim/page");
  const size_t before = CallCount();
  EXPECT_EQ(service->GetMessageLinkPreview(kPinGroupId, u"p-kind3", record), 0);
  EXPECT_TRUE(CallsSince(before).empty()) << "kind 3 is not looked up";
  EXPECT_EQ(service->GetLinkPreviewState(u"", record), 0);
  Host().App().SetLinkPreviewSwitch(false);
  EXPECT_EQ(service->GetMessageLinkPreview(kPinGroupId, u"p-link", record), 0);
}

TEST_F(SessionServicePinsTest, StarringSendsTheStateTheMessengerHolds) {
  StarListener stars;
  EXPECT_FALSE(service->IsMessageStarred(kPinGroupId, u"p-mine"));
  service->SetMessageStarred(kPinGroupId, u"p-mine", true);
  EXPECT_TRUE(service->IsMessageStarred(kPinGroupId, u"p-mine"));
  service->SetMessageStarred(kPinGroupId, u"p-mine", false);
  ASSERT_EQ(stars.events.size(), 2u);
  EXPECT_TRUE(stars.events[0].starred);
  EXPECT_EQ(Str(stars.events[0].sessionId), kPinGroupId);
  EXPECT_EQ(stars.events[0].serverTime, 200 * 1000000LL);
  EXPECT_FALSE(stars.events[1].starred);
  service->SetMessageStarred(kPinGroupId, u"p-none", true);
  EXPECT_EQ(stars.events.size(), 2u) << "a missing message sends nothing";
}

TEST_F(RefusedPinsTest, AStarTheMessengerRefusesStillSendsItsEventWithFalse) {
  StarListener stars;
  service->SetMessageStarred(kPinGroupId, u"p-mine", true);
  ASSERT_EQ(stars.events.size(), 1u);
  EXPECT_FALSE(stars.events[0].starred);
}

// A file of 4 GiB and one byte is not 1 byte to the limit (4096 MiB here).
TEST_F(SessionServicePinsTest, ASharedFileMeetsTheLimitWithAllOfItsSize) {
  struct Row {
    const char* name;
    const char* fileId;
    const WCHAR* text;
    int expected;
    const char* call;
  };
  const Row rows[] = {
      {.name = "over 4 GiB", .fileId = "big", .text = u"", .expected = 0, .call = nullptr},
      {.name = "small, plain",
       .fileId = "small",
       .text = u"",
       .expected = 1,
       .call = "ShareFile(small,3)"},
      {.name = "small, with a text",
       .fileId = "small",
       .text = u"look",
       .expected = 1,
       .call = "ShareFileWithText(small,3,3,look)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t before = Host().App().FileShare().Calls().Lines().size();
    FileShareRequest request;
    request.fileId = pt::Utf8ToUtf16(row.fileId);
    request.sessionIds = {kPinGroupId};
    EXPECT_EQ(service->ShareFileToSession(request, 3, row.text), row.expected);
    const auto& lines = Host().App().FileShare().Calls().Lines();
    if (row.call) {
      ASSERT_EQ(lines.size(), before + 1);
      EXPECT_EQ(lines.back(), row.call);
    } else {
      EXPECT_EQ(lines.size(), before);
    }
  }
  EXPECT_EQ(Host().App().FileContent().OutstandingBorrows(), 0);
}

}  // namespace
