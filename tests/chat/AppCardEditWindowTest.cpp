// The edit window of an app card's text, opened by the window container over the main
// window, and the card manager's callback that turns card events into hub notifications.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/items/cards/AppTemplateMessageCallbackHelper.h"
#include "chat/items/cards/AppTemplateMessageContentEditWnd.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "sim/SinkTable.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kEditClass[] = u"TKAppTemplateMessageContentEditWndClass";

class AppCardEditWindowTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    SignInToMainWindow();
    main = FindWindowOfClass(pt::test::kMainFrameClass);
    ASSERT_TRUE(main);
  }
  // Opens the window for the "Due" field of a card, with the old text "Thursday".
  HWND Open(int kind) {
    CYLWndContainer::GetInstance()->ShowAppTemplateContentEditWnd(
        main, kind, u"alex@sim.local", u"card-message", u"fields-1", kind == 3 ? u"" : u"Due",
        u"Thursday");
    Pump();
    return FindWindowOfClass(kEditClass);
  }
  bool SaveEnabled(HWND hwnd) {
    auto state = pt::test::UiState(hwnd, u"btn_save");
    return state && state->enabled;
  }
  std::u16string Text(HWND hwnd) {
    return pt::test::UiText(hwnd, u"edit_app_content").value_or(u"?");
  }
  void Type(HWND hwnd, const char16_t* text) {
    pt::testing::TypeText(hwnd, text);
    Pump();
  }
  void SelectAllAndDelete(HWND hwnd) {
    pt::testing::SendKey(hwnd, VK_CONTROL, true);
    pt::testing::PressKey(hwnd, 'A');
    pt::testing::SendKey(hwnd, VK_CONTROL, false);
    pt::testing::PressKey(hwnd, VK_DELETE);
    Pump();
  }
  HWND main = nullptr;
};

TEST_F(AppCardEditWindowTest, SaveIsEnabledOnlyForATextThatIsNeitherEmptyNorTheOldOne) {
  HWND hwnd = Open(CAppTemplateMessageContentEditWnd::kKindFieldValue);
  ASSERT_TRUE(hwnd);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_FALSE(IsWindowEnabled(main)) << "modal over the main window";
  EXPECT_EQ(pt::test::UiText(hwnd, u"lb_title_edit"), u"Edit");
  EXPECT_EQ(pt::test::UiText(hwnd, u"btn_save"), u"Save");
  EXPECT_EQ(pt::test::UiText(hwnd, u"btn_cancel"), u"Cancel");
  EXPECT_EQ(Text(hwnd), u"Thursday");
  EXPECT_FALSE(SaveEnabled(hwnd));

  Type(hwnd, u"x");
  EXPECT_NE(Text(hwnd), u"Thursday");
  EXPECT_TRUE(SaveEnabled(hwnd)) << "changed";
  pt::testing::PressKey(hwnd, VK_BACK);
  Pump();
  EXPECT_EQ(Text(hwnd), u"Thursday");
  EXPECT_FALSE(SaveEnabled(hwnd)) << "back to the old text";
  SelectAllAndDelete(hwnd);
  EXPECT_EQ(Text(hwnd), u"");
  EXPECT_FALSE(SaveEnabled(hwnd)) << "cleared";

  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_cancel"));
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_TRUE(IsWindowEnabled(main));
}

TEST_F(AppCardEditWindowTest, ASaveThatSendsNothingKeepsTheWindowAndTheUsersText) {
  struct Row {
    const char* name;
    int kind;
    bool connected;
  };
  const Row rows[] = {
      {"a kind of neither edit", 5, true},
      {"no connection", CAppTemplateMessageContentEditWnd::kKindFieldValue, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (!row.connected) Host().Script().LoseMessengerConnection();
    HWND hwnd = Open(row.kind);
    ASSERT_TRUE(hwnd);
    SelectAllAndDelete(hwnd);
    Type(hwnd, u"Friday");
    ASSERT_TRUE(SaveEnabled(hwnd));
    ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_save"));
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(Text(hwnd), u"Friday");
  }
}

TEST_F(AppCardEditWindowTest, ASignOutClosesTheWindowAndANewShowingReplacesIt) {
  HWND first = Open(CAppTemplateMessageContentEditWnd::kKindMessageText);
  ASSERT_TRUE(first);
  HWND second = Open(CAppTemplateMessageContentEditWnd::kKindFieldValue);
  EXPECT_FALSE(IsWindow(first));
  ASSERT_TRUE(second);
  EXPECT_EQ(pt::test::UiCountWindowsByClass(kEditClass), 1);
  SendHub<kNotifySignedOutState>(0, 0);
  Pump();
  EXPECT_FALSE(IsWindow(second));
  EXPECT_TRUE(IsWindowEnabled(main));
}

struct EditAnswer {
  std::u16string key;
  std::u16string text;
  LPARAM success = 0;
  bool operator==(const EditAnswer&) const = default;
};

// The field answers the hub delivers, copied while their record is valid.
class EditAnswers : public INotifcationHandler {
 public:
  EditAnswers() { CNotificationCenter::GetInstance()->AddHandler(237, this); }
  ~EditAnswers() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    const auto [result, success] = HubRead<237>(value1, value2);
    if (id == 237 && result)
      seen.push_back({result->fieldKey.GetString(), result->text.GetString(), success});
  }
  std::vector<EditAnswer> seen;
};

// The card's "Due" field of a stand-up card the sim delivered, edited to "Friday".
class AppCardEditAnswerTest : public AppCardEditWindowTest {
 protected:
  void SetUp() override {
    AppCardEditWindowTest::SetUp();
    if (HasFatalFailure()) return;
    message = Host().Script().DeliverCard(u"alex@sim.local", u"card-standup");
    ASSERT_FALSE(message.empty());
    Pump();
  }
  HWND OpenField(const char16_t* key, const char16_t* old) {
    CYLWndContainer::GetInstance()->ShowAppTemplateContentEditWnd(
        main, CAppTemplateMessageContentEditWnd::kKindFieldValue, u"alex@sim.local",
        message.c_str(), u"fields-owner", key, old);
    Pump();
    return FindWindowOfClass(kEditClass);
  }
  void SaveAs(HWND hwnd, const char16_t* text) {
    SelectAllAndDelete(hwnd);
    Type(hwnd, text);
    ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_save"));
  }
  std::u16string Value(const char16_t* key) {
    std::u16string value;
    Host().App().Templates().GetElementValue(u"alex@sim.local", message, u"fields-owner", key,
                                             &value);
    return value;
  }
  std::u16string message;
};

TEST_F(AppCardEditAnswerTest, AnAcceptedEditClosesTheWindowAndItsAnswerFollowsOnTheNextPump) {
  struct Row {
    const char* name;
    bool failNext;
    LPARAM success;
    const char16_t* value;
  };
  const Row rows[] = {
      {"accepted and answered", false, 1, u"Friday"},
      {"accepted, then failed", true, 0, u"Thursday"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(Host().App().Templates().SetElementValue(u"alex@sim.local", message,
                                                         u"fields-owner", u"Due", u"Thursday"));
    if (row.failNext) Host().Script().FailNextCardEdit();
    HWND hwnd = OpenField(u"Due", u"Thursday");
    ASSERT_TRUE(hwnd);
    Host().App().Templates().Calls().Clear();
    sim::SimHost::ClearSinkCalls();
    EditAnswers answers;
    SaveAs(hwnd, u"Friday");
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_TRUE(IsWindowEnabled(main));
    const std::vector<std::string>& calls = Host().App().Templates().Calls().Lines();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "EditFieldValue(alex@sim.local," + pt::Utf16ToUtf8(message) +
                            ",fields-owner,Due,Thursday,Friday)");
    EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("templates.EditFieldValue"));
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0], (EditAnswer{u"Due", row.value, row.success}));
    EXPECT_EQ(Value(u"Due"), row.value);
  }
}

TEST_F(AppCardEditAnswerTest, ARefusedEditKeepsTheWindowOpen) {
  struct Row {
    const char* name;
    const char16_t* key;
    const char16_t* old;
  };
  const Row rows[] = {
      {"a field the user may not edit", u"Owner", u"ada quill"},
      {"a field the card lacks", u"Room", u"4B"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND hwnd = OpenField(row.key, row.old);
    ASSERT_TRUE(hwnd);
    EditAnswers answers;
    SaveAs(hwnd, u"Friday");
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(Text(hwnd), u"Friday");
    Pump();
    EXPECT_TRUE(answers.seen.empty()) << "nothing to answer";
  }
  EXPECT_EQ(Value(u"Owner"), u"ada quill");
}

// Each operation of the card manager's callback after its two empty ones reaches the hub with
// its two values swapped, and the chat passes it on to the message lists.
TEST_F(AppCardEditWindowTest, TheCallbackSendsEachCardEventWithItsValuesSwapped) {
  AppCardSelectResult choice;
  AppCardEditResult edit;
  ns_kavo_messager::tagStringTriple pair;
  pair.first = u"alex@sim.local";
  pair.second = u"card-message";
  struct Row {
    const char* name;
    UINT id;
    UINT relayed;
    WPARAM value1;
    LPARAM value2;
  };
  const WPARAM x = 1;
  const Row rows[] = {
      {.name = "1", .id = 234, .relayed = 337, .value1 = 22, .value2 = 11},
      {.name = "2 select result",
       .id = 235,
       .relayed = 338,
       .value1 = reinterpret_cast<WPARAM>(&choice),
       .value2 = 1},
      {.name = "3", .id = 238, .relayed = 339, .value1 = 22, .value2 = 11},
      {.name = "4 message text edited",
       .id = 236,
       .relayed = 340,
       .value1 = reinterpret_cast<WPARAM>(&edit),
       .value2 = x},
      {.name = "5 field edited",
       .id = 237,
       .relayed = 341,
       .value1 = reinterpret_cast<WPARAM>(&edit),
       .value2 = 0},
      {.name = "6 card replaced",
       .id = 239,
       .relayed = 342,
       .value1 = reinterpret_cast<WPARAM>(&pair),
       .value2 = 0},
      {.name = "7 card withdrawn",
       .id = 240,
       .relayed = 343,
       .value1 = reinterpret_cast<WPARAM>(&pair),
       .value2 = 0},
      {.name = "8 link previews ready",
       .id = 241,
       .relayed = 344,
       .value1 = reinterpret_cast<WPARAM>(&pair),
       .value2 = 0},
      {.name = "9", .id = 242, .relayed = 345, .value1 = 11, .value2 = 0},
  };
  CAppTemplateMessageCallbackHelper callback;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::test::HubRecorder hub({row.id, row.relayed});
    switch (row.id) {
      case 234: callback.OnTemplateEvent1(11, 22); break;
      case 235: callback.OnSelectResult(1, &choice); break;
      case 238: callback.OnTemplateEvent3(11, 22); break;
      case 236: callback.OnMessageTextEdited(x, &edit); break;
      case 237: callback.OnFieldEdited(0, &edit); break;
      case 239: callback.OnCardReplaced(&pair); break;
      case 240: callback.OnCardWithdrawn(&pair); break;
      case 241: callback.OnLinkPreviewsReady(&pair); break;
      case 242: callback.OnTemplateEvent9(11); break;
    }
    // The chat's callback manager hears the card event before the recorder does, so the
    // lists' id comes first.
    EXPECT_EQ(hub.Events(), (std::vector<pt::test::HubEvent>{{row.relayed, row.value1, row.value2},
                                                             {row.id, row.value1, row.value2}}));
  }
}

}  // namespace
