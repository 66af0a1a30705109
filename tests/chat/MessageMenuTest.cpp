// The message menu of the design team's chat, built by the list's helper over the signed-in
// sim: which entries each kind of message gets, the two-year rule of deleting, the trailing
// delete of a failed message, counting for the more button, where the menu opens, the call
// entry's meeting states, and the text menus' selection entries.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/items/ChatFileItem.h"
#include "chat/services/FileMessageActions.h"
#include "chat/items/ChatImageItem.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/MsgContainerElementBase.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/panel/PanelMenuCommands.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "sim/messenger/SimMessage.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "skarn/DrawMenu.h"
#include "testing/DrawMenus.h"
#include "vadorar/Time.h"
#include "win32/WinUser.h"
#include "support/chat/ChatMessageListHelperTestApi.h"

namespace {

constexpr WCHAR kMsgMenuDesign[] = u"design-team@groups.sim.local";
constexpr WCHAR kMsgMenuMe[] = u"ada.quill@sim.local";
// 63,072,000 seconds in microseconds, which is 730 days of 86,400 seconds. No leap day is counted,
// so the limit is a fixed length and not a calendar date two years back.
constexpr int64_t kMsgMenuTwoYearsUs = 63'072'000'000'000LL;

// One entry as the menu held it: its id (0 for a separator) and whether it is enabled.
struct MsgMenuEntry {
  UINT id = 0;
  bool enabled = true;
};

// Opens the design team's chat over an edited data set and drives its list helper directly. A test
// usually changes the backend message through Backend or MakeOwn, calls Show to build the real
// menu for that row, and then checks the copied entries. State the helper keeps between menus,
// such as the target message, link and numbers, is reached through ChatMessageListHelperTestApi.
class MessageMenuTest : public pt::test::MessagePanelFixture {
 protected:
  // The team's voice clip, GIF, call, files and text with files become its newest messages, so the
  // first page holds their rows beside the text rows; two texts the tests do not need make room
  // and two more are replaced (below).
  bool EditDataSet(Json::Value& root) override {
    // Matched by id alone. The times these messages had are overwritten below, so their old place
    // in the chat does not matter.
    const std::set<std::string> moved = {"dt-voice", "img-6",    "call-50",
                                         "dt-file",  "dt-drive", "img-8"};
    // Two texts the tests do not need give their places to a text of Bo that is only a link
    // and a picture of his not downloaded yet (the backend holds no file for it).
    Json::Value kept(Json::arrayValue);
    // The messages are copied into a second array because entries are dropped and swapped on the
    // way. The loop must not change the array it walks, so root gets the result after it.
    for (const Json::Value& message : root["messages"]) {
      const std::string id = message["id"].asString();
      if (id == "dt-failed-2" || id == "dt-emoji-only") continue;
      if (id != "dt-at-all" && id != "dt-at-me") {
        kept.append(message);
        continue;
      }
      // The replacement takes over the time of the text it replaces, so it keeps that text's place
      // in the chat: mm-link stands where dt-at-me was and mm-picture where dt-at-all was.
      Json::Value instead;
      instead["session"] = "design-team@groups.sim.local";
      instead["sender"] = "bo@sim.local";
      instead["time"] = message["time"];
      if (id == "dt-at-me") {
        instead["id"] = "mm-link";
        instead["body"] = "https://news.example.com/launch";
        instead["linkedId"] = "mm-link-l";
        instead["allowsRichText"] = true;
      } else {
        instead["id"] = "mm-picture";
        instead["kind"] = 1;
        instead["linkedId"] = "mm-picture-l";
      }
      kept.append(instead);
    }
    root["messages"] = kept;
    // Taken after the swap and before anything is moved, so it is the newest time of the design
    // team as the data set had it. Other sessions do not count. All times set from it below are
    // therefore later than the rest of this chat.
    int64_t newest = 0;
    for (const Json::Value& message : root["messages"])
      if (message["session"].asString() == "design-team@groups.sim.local")
        newest = std::max(newest, message["time"].asInt64());
    // One counter serves the moved messages and the two added texts, so no two of them share a
    // time. They lie one second apart (1,000,000 µs): with all six moved ids present they get
    // newest + 1 s to + 6 s, in data set order, and mm-number and mm-long follow at + 7 s and + 8
    // s.
    int64_t step = 0;
    for (Json::Value& message : root["messages"])
      if (moved.count(message["id"].asString())) message["time"] = newest + (++step) * 1000000;
    // Two texts of Bo: a number, and one too long to be a number.
    const char* bodies[][2] = {{"mm-number", "9876543210"},
                               {"mm-long", "1234567890123456789012345678901234567890"}};
    // Three integrations the messenger offers, of which the brief may open with two kinds
    // and one kind without a name.
    Json::Value actions(Json::arrayValue);
    // The order 3, 9, 1 matters. It differs from the order 1, 9, 3 the brief lists below, which
    // lets the integration test tell whose order the menu follows. Kind 9 carries a name here, yet
    // the menu is expected to leave it out.
    for (const auto& [kind, name] :
         {std::pair<int, const char*>{3, "Box"}, {9, "Other"}, {1, "Drive"}}) {
      Json::Value action;
      action["kind"] = kind;
      action["handler"] = std::string("h-") + name;
      action["name"] = name;
      actions.append(action);
    }
    root["messageActions"]["actions"] = actions;
    Json::Value brief;
    brief["id"] = "dt-file";
    for (int kind : {1, 9, 3}) brief["fileActions"].append(kind);
    root["messageActions"]["messages"].append(brief);
    // The brief's file in the file store.
    Json::Value file;
    file["id"] = "file-brief";
    file["name"] = "brief.pdf";
    file["path"] = "C:\\Users\\Public\\Shared\\brief.pdf";
    file["session"] = "design-team@groups.sim.local";
    // Ties the stored file to the brief's message through the linked id. A test that gives dt-file
    // another linkedId would break this tie.
    file["linkedId"] = "dt-file-l";
    file["webId"] = "web-brief";
    file["sessions"].append("design-team@groups.sim.local");
    root["files"].append(file);
    for (const auto& [id, body] : bodies) {
      Json::Value message;
      message["session"] = "design-team@groups.sim.local";
      message["id"] = id;
      message["sender"] = "bo@sim.local";
      message["body"] = body;
      message["allowsRichText"] = true;
      message["time"] = Json::Int64(newest + (++step) * 1000000);
      root["messages"].append(message);
    }
    return true;
  }
  void SetUp() override {
    pt::test::MessagePanelFixture::SetUp();
    // A fatal assertion in the base SetUp ends just that function, so its failure has to be asked
    // for here before the panel is opened on a half-built fixture.
    if (HasFatalFailure()) return;
    panel = Open(kMsgMenuDesign);
    ASSERT_NE(panel, nullptr);
    Advance(USER_TIMER_MINIMUM);
  }
  CChatMessageListHelper& Helper() { return panel->GetListHelper(); }
  CMessageItemBase* Row(const WCHAR* id) { return panel->FindMessageItem(id); }
  // Returns the simulator's own message, so an edit through the pointer is what the next menu is
  // built from. A missing session and one of another type both end in null, as dynamic_cast passes
  // null through; an unknown id is left to Find.
  sim::SimMessage* Backend(const WCHAR* id) {
    auto* session =
        dynamic_cast<sim::SimSession*>(Host().Messenger().GetSessionById(kMsgMenuDesign));
    return session ? session->Find(id) : nullptr;
  }
  // Makes the message the user's own, on the server, sent `age` µs ago.
  void MakeOwn(const WCHAR* id, int64_t age) {
    // The assertion leaves this helper but not the calling test, which goes on with an unchanged
    // message. With a negative age the subtraction moves the time into the future: an age of
    // -1,000,000 dates the message one second ahead of now.
    sim::SimMessage* message = Backend(id);
    ASSERT_NE(message, nullptr);
    message->senderJid = kMsgMenuMe;
    message->Edit().linkedId = std::u16string(id) + u"-server";
    message->time = Vrel::Time::Now() - age;
  }
  // Copies the entries out, so the result stays usable after the menu is hidden or rebuilt. A
  // separator is reported as id 0 whatever its own nID is, which is why the tests look for
  // separators by comparing with 0.
  static std::vector<MsgMenuEntry> EntriesOf(const Skarn::CDrawMenu& menu) {
    std::vector<MsgMenuEntry> entries;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
      const Skarn::CDrawMenuItem* item = menu.GetMenuItemAt(i);
      entries.push_back({item->bSeparator ? 0u : item->nID, item->bEnabled});
    }
    return entries;
  }
  // The menu the row's request shows; it is closed again before this returns. `shown` is
  // whether the builder accepted it.
  std::vector<MsgMenuEntry> Show(const WCHAR* id, int trigger = 0, int reserved = 0,
                                 const WCHAR* sessionId = kMsgMenuDesign, bool* shown = nullptr,
                                 const Vrel::CStringW& extra = Vrel::CStringW()) {
    // Without a row the test is marked as failed and an empty list comes back, with `shown` left
    // as the caller set it. Rows outside the loaded page have to be checked with Row first if
    // their absence is acceptable.
    CMessageItemBase* row = Row(id);
    EXPECT_NE(row, nullptr) << "no row for the message";
    if (!row) return {};
    EXPECT_TRUE(Helper().ResetContextMenu());
    // The row serves as both the item and the control of the request. Trigger 0 stands for the
    // pointer and 1 for the more button. The point {-1, -1} names no place, so the helper picks
    // one itself: the cursor, or the spot under the focused control.
    const bool accepted = Helper().ShowContextMenu(sessionId, id, row->GetItemType(), row, extra,
                                                   trigger, row, reserved, POINT{-1, -1});
    if (shown) *shown = accepted;
    Skarn::CSafeDrawMenu* menu = ChatMessageListHelperTestApi::GetMessageMenu(Helper());
    // Read whether or not the request was accepted, and before the menu is hidden. Hiding leaves
    // the items in the menu, so a test can still look up an entry's text after Show has returned,
    // until the next reset.
    std::vector<MsgMenuEntry> entries = EntriesOf(*menu);
    if (menu->IsMenuShown()) menu->HideMenu();
    return entries;
  }
  static bool Has(const std::vector<MsgMenuEntry>& entries, UINT id) {
    return std::any_of(entries.begin(), entries.end(),
                       [id](const MsgMenuEntry& e) { return e.id == id; });
  }
  // Has cannot tell one entry from two with the same id; this count can, which the failed
  // message's delete needs.
  static int CountOf(const std::vector<MsgMenuEntry>& entries, UINT id) {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [id](const MsgMenuEntry& e) { return e.id == id; }));
  }
  // The pointer leads into the vector that was passed, so that vector must be a named variable
  // that outlives the use. The result of Show handed in directly would be gone by the next
  // statement. With several matches the first one wins.
  static const MsgMenuEntry* Find(const std::vector<MsgMenuEntry>& entries, UINT id) {
    for (const MsgMenuEntry& e : entries)
      if (e.id == id) return &e;
    return nullptr;
  }

  CChatMsgPanel* panel = nullptr;
};

TEST_F(MessageMenuTest, AListOfOneSessionRefusesAnotherAndAMixedListTakesEvery) {
  // Starts as true so that the false expected below must come from the refused request and cannot
  // be the initial value.
  bool shown = true;
  const size_t before = pt::testing::DrawMenuShowings().size();
  Show(u"m-4", 0, 0, u"alex@sim.local", &shown);
  EXPECT_FALSE(shown);
  EXPECT_EQ(pt::testing::DrawMenuShowings().size(), before) << "nothing shown for another session";

  // A list of several sessions (an empty session id) serves the design team's rows too.
  CChatMessageListHelper mixed;
  // The second helper borrows the panel's list and menu and differs in its empty session id. That
  // is why the shown menu can be checked through Helper() further down although `mixed` opened it.
  mixed.Attach(Vrel::CStringW(), Helper().GetList(),
               ChatMessageListHelperTestApi::GetMessageMenu(Helper()));
  mixed.SetPaintManager(Helper().GetPaintManager());
  CMessageItemBase* row = Row(u"m-4");
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(mixed.ResetContextMenu());
  EXPECT_TRUE(mixed.ShowContextMenu(kMsgMenuDesign, u"m-4", row->GetItemType(), row,
                                    Vrel::CStringW(), 0, row, 0, POINT{-1, -1}));
  EXPECT_TRUE(ChatMessageListHelperTestApi::GetMessageMenu(Helper())->IsMenuShown());
  ChatMessageListHelperTestApi::GetMessageMenu(Helper())->HideMenu();
  // Lets go of the borrowed paint manager before `mixed` goes out of scope; the manager belongs to
  // the panel's own helper as well and lives on.
  mixed.SetPaintManager(nullptr);
}

TEST_F(MessageMenuTest, AVoiceClipCanBeDeletedOnlyWhileYoungerThanTwoYears) {
  struct Case {
    const char* name;
    int64_t age;
    bool deletable;
  };
  // The limit itself is already too old: 63,072,000,000,000 µs gives no delete, one less does. The
  // second case also needs Vrel::Time::Now() to stand still between MakeOwn and the building of
  // the menu, since a single microsecond more would reach the limit. A negative age is below the
  // limit and so counts as young.
  const Case cases[] = {{"exactly two years", kMsgMenuTwoYearsUs, false},
                        {"one microsecond younger", kMsgMenuTwoYearsUs - 1, true},
                        {"sent from a clock ahead", -1'000'000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeOwn(u"dt-voice", c.age);
    const std::vector<MsgMenuEntry> entries = Show(u"dt-voice");
    EXPECT_EQ(Has(entries, panel_menu::kDeleteFile), c.deletable);
    EXPECT_FALSE(Has(entries, panel_menu::kDeleteMessage))
        << "an unprotected clip deletes its file";
  }
}

TEST_F(MessageMenuTest, AFailedOwnMessageGetsOneDeleteEntry) {
  // Without a server id the text entries offer no delete: the failed message's own one comes.
  std::vector<MsgMenuEntry> entries = Show(u"dt-failed");
  ASSERT_EQ(CountOf(entries, panel_menu::kDeleteMessage), 1);
  EXPECT_EQ(entries.back().id, panel_menu::kDeleteMessage);
  if (entries.size() > 1) {
    EXPECT_EQ(entries[entries.size() - 2].id, 0u) << "after a separator";
  }

  // With one the text menu's delete stands, and no second one or separator follows it.
  MakeOwn(u"dt-failed", 1'000'000);
  // Failed is set explicitly, so the message is both failed and known to the server, the
  // combination in which two deletes could meet.
  Backend(u"dt-failed")->SetSendState(ns_kavo_messager::MessageSend_Failed);
  entries = Show(u"dt-failed");
  EXPECT_EQ(CountOf(entries, panel_menu::kDeleteMessage), 1);
  // The last entry must not be a separator either, which would show that the trailing block was
  // started without its delete.
  EXPECT_NE(entries.back().id, 0u);
}

// Uses the same failed row as the test above but passes kItemNotLoadableThread as its type. Show
// cannot be used for this, as it passes the row's own type.
TEST_F(MessageMenuTest, AThreadThatCannotBeLoadedNeverGetsTheTrailingDelete) {
  CMessageItemBase* row = Row(u"dt-failed");
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(Helper().ResetContextMenu());
  ASSERT_TRUE(Helper().ShowContextMenu(kMsgMenuDesign, u"dt-failed",
                                       CMessageItemBase::kItemNotLoadableThread, row,
                                       Vrel::CStringW(), 0, row, 0, POINT{-1, -1}));
  Skarn::CSafeDrawMenu* menu = ChatMessageListHelperTestApi::GetMessageMenu(Helper());
  EXPECT_FALSE(Has(EntriesOf(*menu), panel_menu::kDeleteMessage));
  EXPECT_TRUE(menu->IsMenuShown()) << "shown even with nothing but the common entries";
  menu->HideMenu();
}

TEST_F(MessageMenuTest, TheCountForTheMoreButtonIsWhatTheSameRequestShows) {
  const WCHAR* ids[] = {u"m-4", u"dt-voice", u"img-6", u"dt-file", u"call-50", u"dt-failed"};
  for (const WCHAR* id : ids) {
    SCOPED_TRACE(std::string(id, id + std::char_traits<char16_t>::length(id)));
    CMessageItemBase* row = Row(id);
    ASSERT_NE(row, nullptr);
    // The last shown menu's target stays for its commands while the bar counts another row.
    ChatMessageListHelperTestApi::SetMenuTargetMessageId(Helper(), u"kept");
    // Counts with the more button's trigger 1 and no extra text, just as Show(id, 1) asks below,
    // since the two are equal only for the same request. Separators are included on both sides: a
    // menu of three commands and one separator counts 4.
    const int counted = Helper().CountContextMenuItems(kMsgMenuDesign, id, row->GetItemType(), row,
                                                       Vrel::CStringW(), 1);
    // Must be checked before the Show below, which makes the row the menu's new target and would
    // replace "kept".
    EXPECT_EQ(Helper().GetMenuTargetMessageId(), Vrel::CStringW(u"kept"));
    EXPECT_EQ(counted, static_cast<int>(Show(id, 1).size()));
  }
}

TEST_F(MessageMenuTest, TheMenuOpensAtTheCursorOrUnderTheFocusedControl) {
  SetCursorPos(321, 234);
  Show(u"m-4");
  std::vector<pt::testing::DrawMenuShowing> shown = pt::testing::DrawMenuShowings();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().point.x, 321);
  EXPECT_EQ(shown.back().point.y, 234);

  DuiLib::CPaintManagerUI* manager = Helper().GetPaintManager();
  DuiLib::CControlUI* list = Helper().GetList();
  manager->SetFocus(list);
  ASSERT_EQ(manager->GetFocus(), list);
  const RECT rc = list->GetPos();
  // The middle of the control's lower edge in client coordinates, turned into screen coordinates
  // in place. For a list from x 10 to 410 with its bottom at 300 this is (210, 300) before the
  // conversion.
  POINT under{(rc.left + rc.right) / 2, rc.bottom};
  ClientToScreen(manager->GetPaintWindow(), &under);
  Show(u"m-4", 1);
  shown = pt::testing::DrawMenuShowings();
  EXPECT_EQ(shown.back().point.x, under.x);
  EXPECT_EQ(shown.back().point.y, under.y);
}

TEST_F(MessageMenuTest, StartingACallAgainWaitsForTheMeetingSide) {
  struct Case {
    const char* name;
    UINT state;
    bool sideGone;
    bool enabled;
  };
  // The first and last cases share state 0, so the last one shows that having no meeting is not
  // enough: the meeting side must be there too. The entry is greyed out in the refused cases and
  // not removed.
  const Case cases[] = {{"no meeting", 0, false, true},
                        {"a meeting starting", 1, false, false},
                        {"in a meeting", 2, false, false},
                        {"no meeting side", 0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host().Conf().ScriptSetConfState(c.state, 0);
    Host().ScriptMeetingSideGone(c.sideGone);
    const std::vector<MsgMenuEntry> entries = Show(u"call-50");
    const MsgMenuEntry* again = Find(entries, panel_menu::kStartMeetingAgain);
    ASSERT_NE(again, nullptr) << "always there";
    EXPECT_EQ(again->enabled, c.enabled);
  }
  // The last case leaves the meeting side gone, so it is brought back before the test ends.
  Host().ScriptMeetingSideGone(false);
}

TEST_F(MessageMenuTest, NoMenuStartsWithASeparator) {
  // Somebody else's GIF: save and copy, and only the sticker entry behind a separator (the
  // picture is on disk); no delete of another's message.
  const std::vector<MsgMenuEntry> gif = Show(u"img-6");
  EXPECT_TRUE(Has(gif, panel_menu::kSavePictureAs));
  EXPECT_TRUE(Has(gif, panel_menu::kCopyPicture));
  EXPECT_FALSE(Has(gif, panel_menu::kDeleteMessage));
  ASSERT_GE(gif.size(), 2u);
  EXPECT_EQ(gif[gif.size() - 2].id, 0u);
  EXPECT_EQ(gif.back().id, panel_menu::kAddToStickers);
  const WCHAR* ids[] = {u"m-4",       u"dt-voice", u"dt-file", u"dt-drive", u"call-50",
                        u"dt-failed", u"dt-code",  u"img-8",   u"dt-card"};
  for (const WCHAR* id : ids) {
    // A row may lie outside the loaded page, and Show would report that as a failure, so it is
    // skipped here.
    if (!Row(id)) continue;
    const std::vector<MsgMenuEntry> entries = Show(id);
    if (!entries.empty()) {
      EXPECT_NE(entries.front().id, 0u);
    }
  }
}

TEST_F(MessageMenuTest, TheStarFollowsTheMessage) {
  // m-4 is not starred, dt-s2 is.
  std::vector<MsgMenuEntry> entries = Show(u"m-4");
  EXPECT_TRUE(Has(entries, panel_menu::kStarMessage));
  EXPECT_FALSE(Has(entries, panel_menu::kUnstarMessage));
  if (Row(u"dt-s2")) {
    entries = Show(u"dt-s2");
    EXPECT_TRUE(Has(entries, panel_menu::kUnstarMessage));
    EXPECT_FALSE(Has(entries, panel_menu::kStarMessage));
  }
}

TEST_F(MessageMenuTest, AGroupThreadCanBeFollowedAndUnfollowedFromItsMenu) {
  std::vector<MsgMenuEntry> entries = Show(u"m-4");
  EXPECT_TRUE(Has(entries, panel_menu::kSetThreadMark));
  EXPECT_FALSE(Has(entries, panel_menu::kClearThreadMark));
  // The command carries no message id. It acts on the target the last Show left behind, here m-4,
  // even though that menu is closed again, so a Show must come before each command.
  Helper().OnMenuCommand(panel_menu::kSetThreadMark);
  entries = Show(u"m-4");
  EXPECT_TRUE(Has(entries, panel_menu::kClearThreadMark));
  EXPECT_FALSE(Has(entries, panel_menu::kSetThreadMark));
  Helper().OnMenuCommand(panel_menu::kClearThreadMark);
  EXPECT_TRUE(Has(Show(u"m-4"), panel_menu::kSetThreadMark));

  // A reply follows its root's thread, a one-to-one chat has no threads.
  auto* design = dynamic_cast<sim::SimSession*>(Host().Messenger().GetSessionById(kMsgMenuDesign));
  ASSERT_NE(design, nullptr);
  ASSERT_NE(design->FindComment(u"m-6"), nullptr);
  EXPECT_FALSE(design->FindComment(u"m-6")->HasThreadSupport());
  auto* alex = dynamic_cast<sim::SimSession*>(Host().Messenger().GetSessionById(u"alex@sim.local"));
  ASSERT_NE(alex, nullptr);
  ASSERT_NE(alex->Find(u"img-1"), nullptr);
  EXPECT_FALSE(alex->Find(u"img-1")->HasThreadSupport());
}

// ---- text rows ----

TEST_F(MessageMenuTest, TheSelectionDecidesTheCopyAndLinkEntries) {
  // From the more button the whole text is selected and copy is offered, never the link.
  std::vector<MsgMenuEntry> entries = Show(u"dt-link", 1);
  EXPECT_TRUE(Has(entries, panel_menu::kCopySelection));
  EXPECT_FALSE(Has(entries, panel_menu::kOpenSelectedLink));
  auto* list = dynamic_cast<CListUIEx*>(Helper().GetList());
  ASSERT_NE(list, nullptr);
  DuiLib::tagSelectedContent selected;
  list->GetSelectedContent(selected);
  EXPECT_EQ(Vrel::CStringW(selected.sText.GetData()),
            Vrel::CStringW(u"Launch notes: https://news.example.com/launch"));

  // By pointer with nothing selected: neither copy nor link.
  list->ClearContentSelection();
  entries = Show(u"dt-link");
  EXPECT_FALSE(Has(entries, panel_menu::kCopySelection));
  EXPECT_FALSE(Has(entries, panel_menu::kOpenSelectedLink));

  // Counting takes no selection and still counts copy.
  CMessageItemBase* row = Row(u"dt-link");
  // Trigger 0 here, unlike the test that compares the count with the shown menu. The menu above
  // had no copy entry because nothing was selected, while the count includes it: a menu of 5
  // entries is counted as 6.
  const int counted = Helper().CountContextMenuItems(kMsgMenuDesign, u"dt-link", row->GetItemType(),
                                                     row, Vrel::CStringW(), 0);
  EXPECT_EQ(counted, static_cast<int>(entries.size()) + 1);
}

TEST_F(MessageMenuTest, ASelectedLinkIsOfferedToOpenAndCopyButNotFromTheMoreButton) {
  auto* row = dynamic_cast<CTextMsgItemUI*>(Row(u"mm-link"));
  ASSERT_NE(row, nullptr);
  // The whole body of mm-link is one link, so selecting all of the row selects exactly a link text
  // the row knows.
  ASSERT_EQ(row->GetLinkTexts().count(u"https://news.example.com/launch"), 1u);
  auto* list = dynamic_cast<CListUIEx*>(Helper().GetList());
  ASSERT_NE(list, nullptr);
  // Reads the copy entry from the menu as the last Show left it, so it has to be called after Show
  // and before the next reset.
  const auto copyText = [this]() {
    const Skarn::CDrawMenuItem* copy = nullptr;
    Skarn::CSafeDrawMenu* menu = ChatMessageListHelperTestApi::GetMessageMenu(Helper());
    for (int i = 0; i < menu->GetMenuItemCount(); ++i)
      if (menu->GetMenuItemAt(i)->nID == panel_menu::kCopySelection) copy = menu->GetMenuItemAt(i);
    EXPECT_NE(copy, nullptr) << "no copy entry";
    return copy ? Vrel::CStringW(copy->strText.Str()) : Vrel::CStringW();
  };
  struct Case {
    const char* name;
    int trigger;
    bool link;
    UINT copy;
  };
  const Case cases[] = {{"by pointer", 0, true, chat_res::kStringCardMenuCopyLink},
                        {"from the more button", 1, false, chat_res::kStringInputItemCopy}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The helper keeps its link between menus. Without this the second case, which expects an
    // empty link, could read the one the first case stored.
    ChatMessageListHelperTestApi::SetMenuSelectedLink(Helper(), Vrel::CStringW());
    list->ClearContentSelection();
    // Opening by pointer selects nothing by itself, so the selection has to be made before Show.
    row->SelectAllContent();
    const std::vector<MsgMenuEntry> entries = Show(u"mm-link", c.trigger);
    EXPECT_EQ(Has(entries, panel_menu::kOpenSelectedLink), c.link);
    EXPECT_EQ(copyText(), module_res::Text(c.copy));
    EXPECT_EQ(ChatMessageListHelperTestApi::GetMenuLink(Helper()),
              Vrel::CStringW(c.link ? u"https://news.example.com/launch" : u""));
  }
}

TEST_F(MessageMenuTest, AStarredOrPinnedListLeavesOutPinMarkEditAndDelete) {
  // A delete needs an own message, known to the server and recent. The check in the ordinary chat
  // comes first and proves that the delete exists there, so its absence below is due to the
  // reserved value 1.
  MakeOwn(u"dt-follow-up", 1'000'000);
  const std::vector<MsgMenuEntry> chat = Show(u"dt-follow-up");
  EXPECT_TRUE(Has(chat, panel_menu::kDeleteMessage));
  const std::vector<MsgMenuEntry> reserved = Show(u"dt-follow-up", 0, 1);
  for (UINT id : {panel_menu::kPinMessage, panel_menu::kUnpinMessage, panel_menu::kMarkUnread,
                  panel_menu::kEditMessage, panel_menu::kDeleteMessage})
    EXPECT_FALSE(Has(reserved, id)) << id;
  EXPECT_TRUE(Has(reserved, panel_menu::kStarMessage)) << "the star stays";
}

TEST_F(MessageMenuTest, ASelectedMeetingNumberJoinsOnlyOutsideAMeeting) {
  struct Case {
    const char* name;
    const WCHAR* id;
    UINT state;
    bool join;
  };
  // The order of the cases matters: mm-number has to be opened before mm-long, because the last
  // case still expects the number 9876543210 that an earlier menu stored. Trigger 1 selects the
  // whole text, so no selection is made here.
  const Case cases[] = {{"no meeting", u"mm-number", 0, true},
                        {"in a meeting", u"mm-number", 2, false},
                        {"forty digits are no number", u"mm-long", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host().Conf().ScriptSetConfState(c.state, 0);
    const std::vector<MsgMenuEntry> entries = Show(c.id, 1);
    EXPECT_EQ(Has(entries, panel_menu::kJoinMeetingNumber), c.join);
    // The number stays for the command until another text menu finds one.
    EXPECT_EQ(ChatMessageListHelperTestApi::GetMenuMeetingNumber(Helper()),
              Vrel::CStringW(u"9876543210"));
  }
}

TEST_F(MessageMenuTest, ASelectedPhoneNumberOffersThePluginsNumberCommandWhenItHasOne) {
  EXPECT_FALSE(Has(Show(u"mm-number", 1), panel_menu::kPhoneNumberAction)) << "no plug-in";
  // Stands in for the plug-in from here to the end of the test, so the request for "no plug-in"
  // has to come before this line.
  pt::test::ScopedSipcallPluginManager sip;
  sip->numberAction = false;
  EXPECT_FALSE(Has(Show(u"mm-number", 1), panel_menu::kPhoneNumberAction)) << "no command";
  sip->numberAction = true;
  EXPECT_TRUE(Has(Show(u"mm-number", 1), panel_menu::kPhoneNumberAction));
  EXPECT_EQ(ChatMessageListHelperTestApi::GetMenuPhoneNumber(Helper()),
            Vrel::CStringW(u"9876543210"));
  // The plug-in's command is still on at this point, so the entry is missing because of the text
  // alone.
  EXPECT_FALSE(Has(Show(u"dt-link", 1), panel_menu::kPhoneNumberAction)) << "not a number";
}

// ---- files ----

TEST_F(MessageMenuTest, APictureNotDownloadedOffersNoSaveOpenOrFolderAndNoCopy) {
  ASSERT_NE(Row(u"mm-picture"), nullptr);
  ASSERT_EQ(Row(u"mm-picture")->GetItemType(), CMessageItemBase::kItemImage);
  std::vector<MsgMenuEntry> entries = Show(u"mm-picture");
  for (UINT id :
       {panel_menu::kSavePictureAs, panel_menu::kOpenPicture, panel_menu::kShowPictureInFolder})
    EXPECT_FALSE(Has(entries, id)) << id;
  // Copy is the exception among the picture entries: it stays in the menu but greyed out, while
  // save, open and folder are left out altogether.
  ASSERT_NE(Find(entries, panel_menu::kCopyPicture), nullptr);
  EXPECT_FALSE(Find(entries, panel_menu::kCopyPicture)->enabled);

  // Once downloaded, with its picture on disk, the same row offers them all.
  ns_kavo_messager::ChatFileInfo info;
  info.fileName = u"picture.png";
  Backend(u"mm-picture")->Edit().file.emplace(info);
  // The local path travels in the last argument, so both halves are now given: the file info in
  // the backend and the path on disk. The nullptr skips `shown`, which this test does not need.
  entries = Show(u"mm-picture", 0, 0, kMsgMenuDesign, nullptr,
                 Vrel::CStringW(u"C:\\Users\\Public\\picture.png"));
  for (UINT id :
       {panel_menu::kSavePictureAs, panel_menu::kOpenPicture, panel_menu::kShowPictureInFolder})
    EXPECT_TRUE(Has(entries, id)) << id;
  ASSERT_NE(Find(entries, panel_menu::kCopyPicture), nullptr);
  EXPECT_TRUE(Find(entries, panel_menu::kCopyPicture)->enabled);
}

TEST_F(MessageMenuTest, AFileInTransferOffersCancelAndItsCopyOrLink) {
  // The drive file is in transfer and held by an integration: cancel, then its link.
  std::vector<MsgMenuEntry> entries = Show(u"dt-drive");
  EXPECT_TRUE(Has(entries, panel_menu::kCancelTransfer));
  EXPECT_TRUE(Has(entries, panel_menu::kCopyFileLink));
  EXPECT_FALSE(Has(entries, panel_menu::kOpenFile));
  EXPECT_FALSE(Has(entries, panel_menu::kSaveFileAs));
  // The same file once its transfer ended: open in its service, with the service's name.
  Backend(u"dt-drive")->Edit().transfer[0] = 0;
  entries = Show(u"dt-drive");
  EXPECT_FALSE(Has(entries, panel_menu::kCancelTransfer));
  ASSERT_TRUE(Has(entries, panel_menu::kOpenInFileService));
  // The service's name is a part of the entry's text, so it is searched for and not compared as a
  // whole. The text is copied because the next Show rebuilds the menu.
  const Vrel::CStringW text(ChatMessageListHelperTestApi::GetMessageMenu(Helper())
                                ->GetMenuItem(panel_menu::kOpenInFileService)
                                ->strText.GetData());
  EXPECT_NE(text.Find(module_res::Text(module_res::kStringFileServiceCode2).GetString()), -1)
      << "the service's name";
  // A service the client has no name for is called a file store.
  Backend(u"dt-drive")->Edit().file->info.fileKind = 9;
  entries = Show(u"dt-drive");
  ASSERT_TRUE(Has(entries, panel_menu::kOpenInFileService));
  const Vrel::CStringW unnamed(ChatMessageListHelperTestApi::GetMessageMenu(Helper())
                                   ->GetMenuItem(panel_menu::kOpenInFileService)
                                   ->strText.GetData());
  EXPECT_NE(unnamed.Find(module_res::Text(chat_res::kStringFileStorageServiceName).GetString()),
            -1);
  EXPECT_EQ(unnamed.Find(module_res::Text(module_res::kStringFileServiceCode2).GetString()), -1);
}

TEST_F(MessageMenuTest, IntegrationsFollowTheMessengersOrderAndProtectionTakesThemAway) {
  std::vector<MsgMenuEntry> entries = Show(u"dt-file");
  std::vector<UINT> integrations;
  for (const MsgMenuEntry& e : entries)
    if (e.id >= panel_menu::kFirstIntegration && e.id <= panel_menu::kLastIntegration)
      integrations.push_back(e.id);
  // The ids are expected out of ascending order, + 2 before + 0, because the entries follow the
  // messenger's list 3, 9, 1 and not the brief's own 1, 9, 3.
  EXPECT_EQ(integrations,
            (std::vector<UINT>{panel_menu::kFirstIntegration + 2, panel_menu::kFirstIntegration}))
      << "kind 3, then kind 1; kind 9 has no name";

  // A protected own file: the message's delete, no file delete and no integrations.
  sim::SimMessage* brief = Backend(u"dt-file");
  // Sender and time are set by hand here. MakeOwn would also replace the linkedId, by which the
  // file store entry refers to this message.
  brief->senderJid = kMsgMenuMe;
  brief->time = Vrel::Time::Now() - 1'000'000;
  brief->Edit().protectionFlag = 1;
  entries = Show(u"dt-file");
  EXPECT_TRUE(Has(entries, panel_menu::kDeleteMessage));
  EXPECT_FALSE(Has(entries, panel_menu::kDeleteFile));
  for (const MsgMenuEntry& e : entries)
    EXPECT_FALSE(e.id >= panel_menu::kFirstIntegration && e.id <= panel_menu::kLastIntegration);
}

TEST_F(MessageMenuTest, AnAttachmentMenuOpensOnlyWithEntriesAndNeverForAFailedMessage) {
  auto* row = dynamic_cast<CTextAndFileMsgItemUI*>(Row(u"img-8"));
  ASSERT_NE(row, nullptr);
  std::vector<CMsgContainerElementBase*> elements;
  for (CChatImageItem* image : row->GetImageElements()) elements.push_back(image);
  for (CChatFileItem* file : row->GetFileElements()) elements.push_back(file);
  ASSERT_FALSE(elements.empty());
  Skarn::CSafeDrawMenu* menu = ChatMessageListHelperTestApi::GetMessageMenu(Helper());
  for (CMsgContainerElementBase* element : elements) {
    ASSERT_TRUE(Helper().ResetContextMenu());
    // True does not mean that a menu is on screen: the request is also accepted when the
    // attachment has no entries, and then nothing opens. The next check therefore compares the
    // menu's state with its item count.
    EXPECT_TRUE(Helper().ShowAttachmentMenu(element, element->GetLocalPath(), 0, element, 0));
    EXPECT_EQ(menu->IsMenuShown() != FALSE, menu->GetMenuItemCount() > 0)
        << "shown exactly when it has entries";
    EXPECT_EQ(ChatMessageListHelperTestApi::GetMenuTargetFileIndex(Helper()),
              element->GetAttachmentKey());
    if (menu->IsMenuShown()) menu->HideMenu();
  }
  // Set after the loop, since the loop needs a message whose attachments still get a menu. The
  // refusal must also leave the number of showings as it was, so nothing may flash up first.
  Backend(u"img-8")->SetSendState(ns_kavo_messager::MessageSend_Failed);
  const size_t before = pt::testing::DrawMenuShowings().size();
  ASSERT_TRUE(Helper().ResetContextMenu());
  EXPECT_FALSE(
      Helper().ShowAttachmentMenu(elements.front(), Vrel::CStringW(), 0, elements.front(), 0));
  EXPECT_EQ(pt::testing::DrawMenuShowings().size(), before);
}

}  // namespace
