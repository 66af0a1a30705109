// The mention list on the signed-in sim: typing "@" or "#" in the design team's compose box
// opens the popup over the caret; its rows, bounds, height, anchor, keys, member data and
// the popups' lifetimes against their owners and compose boxes.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChatInputBoxHelperTestApi.h"
#include "MessagePanelFixture.h"
#include "chat/input/AtListWnd.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/IAtListWndSink.h"
#include "chat/input/InputRecords.h"
#include "chat/input/KavoAtListItemUI.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ISessionService.h"
#include "duilib/HtmlText.h"
#include "duilib/LabelUI.h"
#include "duilib/ListUI.h"
#include "duilib/RichEditUI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "sim/SinkTable.h"
#include "sim/messenger/SimMessenger.h"
#include "support/chat/AtListWndTestApi.h"
#include "support/module/LayoutTestWindow.h"
#include "skarn/Globals.h"
#include "skarn/NewAvatarUI.h"
#include "skarn/TKUIToolTip.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/module/ChatMsgControllerTestApi.h"
#include "support/chat/AtListItemBaseTestApi.h"
#include "support/chat/KavoAtListItemUITestApi.h"

namespace {

constexpr WCHAR kDesign[] = u"design-team@groups.sim.local";

struct AtChoiceRecorder : IAtListWndSink {
  void OnAtListChoose(const Vrel::CStringW& id, const Vrel::CStringW& name, int kind) override {
    choices.push_back(pt::Utf16ToUtf8(id.GetString()) + "|" + pt::Utf16ToUtf8(name.GetString()) +
                      "|" + std::to_string(kind));
  }
  std::vector<std::string> choices;
};

struct AtWantedRecorder : INotifcationHandler {
  AtWantedRecorder() {
    CNotificationCenter::GetInstance()->AddHandler(kNotifyPresenceWanted, this);
  }
  ~AtWantedRecorder() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT, WPARAM value1, LPARAM) override {
    if (auto* ids = reinterpret_cast<const ns_kavo_messager::IdList*>(value1))
      wanted.push_back(*ids);
  }
  std::vector<ns_kavo_messager::IdList> wanted;
};

ns_kavo_messager::IdList AtMemberIds(int count) {
  ns_kavo_messager::IdList ids;
  for (int i = 0; i < count; ++i) ids.push_back(pt::test::NumberedSessionId(i));
  return ids;
}

class AtListWndTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kDesign);
    ASSERT_NE(panel, nullptr);
    hwnd = panel->GetManager()->GetPaintWindow();
    panel->GetInput()->SetFocus();
  }
  CYLWndContainer* Container() { return CYLWndContainer::GetInstance(); }
  CAtListWnd* Popup() { return Container()->GetAtListWnd(); }
  void Type(std::u16string_view text) {
    pt::testing::TypeText(hwnd, text);
    Pump();
  }
  // The rows shown now as "kind name".
  std::vector<std::string> Shown() {
    std::vector<std::string> rows;
    if (!Popup()) return rows;
    for (CKavoAtListItemUI* row : Popup()->GetVisibleRows())
      rows.push_back(std::to_string(row->GetKind()) + " " +
                     pt::Utf16ToUtf8(row->GetItemName().GetString()));
    return rows;
  }
  RECT PopupRect() {
    RECT rc = {};
    GetWindowRect(Container()->GetAtListWndHwnd(), &rc);
    return rc;
  }
  // A popup of the design team shown through the container for the sink, with these ids.
  void ShowIds(IAtListWndSink* sink, const ns_kavo_messager::IdList& ids, int fillMode = 1) {
    Container()->ShowAtListWnd(hwnd, kDesign, 1, GetSessionService(), sink, POINT{600, 600}, ids,
                               fillMode, TRUE, 0, 100);
  }
  sim::SimMessenger& Messenger() { return Host().Messenger(); }
  size_t CallsStartingWith(const std::string& prefix) {
    const auto& lines = Messenger().Calls().Lines();
    return static_cast<size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }

  CChatMsgPanel* panel = nullptr;
  HWND hwnd = nullptr;
};

TEST_F(AtListWndTest, AtListsEveryoneFirstThenTheMembersWithTheirAddresses) {
  Type(u"@");
  ASSERT_TRUE(Container()->IsAtListWndVisible());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"2 " + pt::Utf16ToUtf8(Skarn::g_strAll), "3 Bo Chen",
                                               "3 Kim Okafor"}));
  struct Case {
    const char* tooltip;
    const char* avatarName;
    const char* accName;
  };
  const Case cases[] = {{"", "all", "all 1 of 3"},
                        {"bo@sim.local", "Bo Chen<bo@sim.local>", "Bo Chen 2 of 3"},
                        {"kim@sim.local", "Kim Okafor<kim@sim.local>", "Kim Okafor 3 of 3"}};
  const auto rows = Popup()->GetVisibleRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(pt::Utf16ToUtf8(AtListItemBaseTestApi::GetItemToolTip(*rows[i]).GetString()),
              cases[i].tooltip);
    EXPECT_EQ(
        pt::Utf16ToUtf8(KavoAtListItemUITestApi::GetAvatar(*rows[i])->GetUserName().GetData()),
        cases[i].avatarName);
    EXPECT_EQ(pt::Utf16ToUtf8(rows[i]->GetAccessibleName().GetString()), cases[i].accName);
  }
  // The everyone row is highlighted: blue with white text; its avatar is the picture.
  EXPECT_EQ(Popup()->GetHighlightedRow(), rows[0]);
  EXPECT_EQ(rows[0]->GetBkColor(), CKavoAtListItemUI::kHighlightBk);
  EXPECT_EQ(KavoAtListItemUITestApi::GetNameLabel(*rows[1])->GetTextColor(),
            CKavoAtListItemUI::kPlainText);
  EXPECT_TRUE(KavoAtListItemUITestApi::GetAvatar(*rows[0])->IsIconShown());
  // The list stands above the caret and never takes the activation.
  EXPECT_NE(GetForegroundWindow(), Container()->GetAtListWndHwnd());
  POINT caret = panel->GetInput()->GetCharPos(1);
  ClientToScreen(hwnd, &caret);
  EXPECT_LT(PopupRect().bottom, caret.y);
  EXPECT_EQ(PopupRect().left, caret.x);
}

TEST_F(AtListWndTest, TheFillStopsAt257RowsAndHidesRowsOfALongerList) {
  AtChoiceRecorder sink;
  struct Case {
    int members;
    bool everyone;
    size_t shown;
  };
  // From the largest list down: each refill hides what the last one filled beyond it.
  const Case cases[] = {
      {100000, true, 257}, {300, false, 257}, {300, true, 257}, {5, false, 5}, {2, true, 3}};
  for (const Case& c : cases) {
    ns_kavo_messager::IdList ids = AtMemberIds(c.members);
    if (c.everyone) ids.insert(ids.begin() + static_cast<long>(ids.size() / 2), kDesign);
    ShowIds(&sink, ids);
    ASSERT_NE(Popup(), nullptr);
    const auto rows = Popup()->GetVisibleRows();
    EXPECT_EQ(rows.size(), c.shown) << c.members;
    EXPECT_EQ(rows.front()->IsEveryoneRow(), c.everyone) << c.members;
    EXPECT_LE(CAtListWndTestApi::GetRows(*Popup()).size(), 257u);
  }
}

TEST_F(AtListWndTest, SixOrMoreRowsShowSixRowsHigh) {
  AtChoiceRecorder sink;
  ShowIds(&sink, AtMemberIds(3));
  const int three = Popup()->GetListHeight();
  ShowIds(&sink, AtMemberIds(6));
  const int six = Popup()->GetListHeight();
  ShowIds(&sink, AtMemberIds(10));
  EXPECT_EQ(Popup()->GetListHeight(), six);
  EXPECT_EQ(six - three, 3 * CKavoAtListItemUI::kRowHeight);
  EXPECT_EQ(PopupRect().bottom - PopupRect().top, six);
}

TEST_F(AtListWndTest, TypingAfterTheAtKeepsTheAnchorAndEscapeLetsTheNextAtAnchorAfresh) {
  Type(u"@");
  const RECT first = PopupRect();
  Type(u"k");
  ASSERT_TRUE(Container()->IsAtListWndVisible());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"3 Kim Okafor"}));
  EXPECT_EQ(PopupRect().left, first.left);
  SendMessageW(Container()->GetAtListWndHwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(Container()->IsAtListWndVisible());
  panel->GetInput()->SetText(u"");
  Pump();
  Type(u"ok, @");
  ASSERT_TRUE(Container()->IsAtListWndVisible());
  EXPECT_GT(PopupRect().left, first.left);
}

TEST_F(AtListWndTest, TabChoosesTheOnlyMemberAndOtherwiseMoves) {
  AtChoiceRecorder sink;
  struct Case {
    ns_kavo_messager::IdList ids;
    int highlightAfter;  // index of the highlighted row after Tab, -1 when one was chosen
    const char* choice;
  };
  const Case cases[] = {
      {{kDesign, u"kim@sim.local"}, -1, "kim@sim.local|Kim Okafor|3"},
      {{u"kim@sim.local"}, -1, "kim@sim.local|Kim Okafor|3"},
      {{u"bo@sim.local", u"kim@sim.local"}, 1, ""},
      {{kDesign, u"bo@sim.local", u"kim@sim.local"}, 1, ""},
  };
  for (const Case& c : cases) {
    sink.choices.clear();
    ShowIds(&sink, c.ids);
    ASSERT_TRUE(Popup()->OnNavigationKey(VK_TAB));
    if (c.highlightAfter < 0) {
      EXPECT_EQ(sink.choices, (std::vector<std::string>{c.choice}));
      // Tab leaves the popup to the compose box's mention mode.
      EXPECT_TRUE(Container()->IsAtListWndVisible());
    } else {
      EXPECT_TRUE(sink.choices.empty());
      EXPECT_EQ(Popup()->GetHighlightedRow(),
                Popup()->GetVisibleRows()[static_cast<size_t>(c.highlightAfter)]);
    }
  }
}

TEST_F(AtListWndTest, UpAtTheTopWrapsOnlyWhenTheListWraps) {
  AtChoiceRecorder sink;
  ShowIds(&sink, AtMemberIds(4));
  const auto rows = Popup()->GetVisibleRows();
  Popup()->OnNavigationKey(VK_UP);
  EXPECT_EQ(Popup()->GetHighlightedRow(), rows.front());
  CAtListWndTestApi::GetList(*Popup())->SetWrapAround(true);
  Popup()->OnNavigationKey(VK_UP);
  EXPECT_EQ(Popup()->GetHighlightedRow(), rows.back());
  Popup()->OnNavigationKey(VK_DOWN);
  EXPECT_EQ(Popup()->GetHighlightedRow(), rows.front());
  // A highlight left on a row a shorter refill hid is no highlight.
  Popup()->OnNavigationKey(VK_UP);
  ShowIds(&sink, AtMemberIds(2));
  CAtListWndTestApi::GetList(*Popup())->SelectItem(3, false, false, false);
  EXPECT_EQ(Popup()->GetHighlightedRow(), nullptr);
  EXPECT_FALSE(Popup()->ChooseCurrent());
  EXPECT_TRUE(sink.choices.empty());
}

TEST_F(AtListWndTest, ReturnInsertsTheHighlightedMemberAsAMentionAndHides) {
  Type(u"@k");
  ASSERT_EQ(Shown(), (std::vector<std::string>{"3 Kim Okafor"}));
  SendMessageW(Container()->GetAtListWndHwnd(), WM_KEYDOWN, VK_RETURN, 0);
  Pump();
  EXPECT_FALSE(Container()->IsAtListWndVisible());
  std::vector<MentionRangeInfo> mentions;
  CChatInputBoxHelperTestApi::GetInputHandler(panel->GetInputBoxHelper())->GetMentions(mentions);
  ASSERT_EQ(mentions.size(), 1u);
  EXPECT_EQ(mentions[0].id, u"kim@sim.local");
  EXPECT_EQ(mentions[0].kind, 1);
  EXPECT_EQ(CallsStartingWith("RefreshBuddyInfo(kim@sim.local,1"), 1u);
}

TEST_F(AtListWndTest, TheVisibleMembersDataIsAskedOnceAfterAPauseAndAgainForWhatDidNotCome) {
  AtWantedRecorder hub;
  const size_t before = CallsStartingWith("RequestBuddiesData(");
  Type(u"@");
  Advance(CAtListWnd::kDataRequestDelayMs - 1);
  EXPECT_TRUE(hub.wanted.empty());
  const size_t calls = sim::SimHost::SinkCalls().size();
  Advance(1);
  Pump();
  const ns_kavo_messager::IdList members = {u"bo@sim.local", u"kim@sim.local"};
  ASSERT_EQ(hub.wanted, (std::vector<ns_kavo_messager::IdList>{members}));
  EXPECT_EQ(CallsStartingWith("RequestBuddiesData("), before + 1);
  EXPECT_EQ(CAtListWndTestApi::GetRequestedIds(*Popup()), members);
  // The messenger answers on the next pump with the buddies' presence and the presence
  // list's renewal.
  const std::vector<std::string> all = sim::SimHost::SinkCalls();
  const std::vector<std::string> answered(all.begin() + static_cast<long>(calls), all.end());
  EXPECT_EQ(answered, sim::SinkOpsFor("messenger.RequestBuddiesData"));
  // The same rows after a refill ask nothing more.
  Type(u"\b@");
  Advance(CAtListWnd::kDataRequestDelayMs);
  Pump();
  EXPECT_EQ(CallsStartingWith("RequestBuddiesData("), before + 1);
  // Bo's data came: only Kim is asked again.
  ns_kavo_messager::IdList arrived = {u"bo@sim.local"};
  SendHub<kNotifyPresenceCollect>(&arrived, 1);
  EXPECT_EQ(CAtListWndTestApi::GetRequestedIds(*Popup()),
            (ns_kavo_messager::IdList{u"kim@sim.local"}));
  EXPECT_EQ(CallsStartingWith("RequestBuddiesData([kim@sim.local]"), 1u);
}

TEST_F(AtListWndTest, HashListsOnlyTheChannelsThatPassTheGroupTest) {
  Messenger().keyedCandidates[u""] = {u"launch@groups.sim.local", u"nowhere@groups.sim.local"};
  Type(u"#");
  ASSERT_TRUE(Container()->IsAtListWndVisible());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"4 Launch Crew"}));
  CKavoAtListItemUI* row = Popup()->GetVisibleRows().front();
  EXPECT_EQ(pt::Utf16ToUtf8(KavoAtListItemUITestApi::GetNameLabel(*row)->GetText().GetData()),
            "#Launch Crew");
  EXPECT_FALSE(KavoAtListItemUITestApi::GetAvatar(*row)->IsVisible());
  EXPECT_TRUE(CAtListWndTestApi::IsChannelMode(*Popup()));
}

TEST_F(AtListWndTest, RemoteNamesShowAsWrittenAndPositionWordsAreText) {
  Messenger().EditBuddy(u"bo@sim.local")->screenName = u"{a https://x.example}x{/a} %2";
  Type(u"@");
  CKavoAtListItemUI* bo = Popup()->GetVisibleRows()[1];
  const std::u16string shown = KavoAtListItemUITestApi::GetNameLabel(*bo)->GetText().GetData();
  EXPECT_EQ(DuiLib::HtmlPlainText(DuiLib::ParseHtmlText(shown)), u"{a https://x.example}x{/a} %2");
  EXPECT_TRUE(DuiLib::ParseHtmlText(shown).links.empty());
  EXPECT_EQ(bo->GetAccessibleName(), u"{a https://x.example}x{/a} %2 2 of 3");
}

TEST_F(AtListWndTest, APopupGoesWithItsOwnerWindowOrItsComposeBox) {
  {
    AtChoiceRecorder gone;
    ShowIds(&gone, AtMemberIds(2));
    ASSERT_NE(Popup(), nullptr);
    Container()->DestroyAtListWndFor(&gone);
    EXPECT_EQ(Popup(), nullptr);
  }
  AtChoiceRecorder sink;
  auto* window = pt::test::CLayoutTestWindow::Open(
      u"<Window size=\"100,100\"><VerticalLayout/></Window>", {0, 0, 100, 100}, WS_POPUP);
  ASSERT_NE(window, nullptr);
  HWND owner = window->GetHWND();
  Container()->ShowAtListWnd(owner, kDesign, 1, GetSessionService(), &sink, POINT{600, 600},
                             AtMemberIds(2), 1, TRUE, 0, 100);
  ASSERT_TRUE(Container()->IsAtListWndVisible());
  DestroyWindow(owner);
  EXPECT_EQ(Container()->GetAtListWndHwnd(), nullptr);
  EXPECT_FALSE(Popup()->ChooseCurrent());
  EXPECT_FALSE(Popup()->OnTab());
  EXPECT_TRUE(sink.choices.empty());
}

}  // namespace

namespace {

TEST_F(AtListWndTest, TheMemberSearchWaitsForAThirdCharacterAndShowsWhatItFound) {
  auto* page = dynamic_cast<CChatMsgController*>(OpenPage(kDesign));
  ASSERT_NE(page, nullptr);
  const size_t before = CallsStartingWith("SearchBuddyByKey(");
  page->ShowAtList(u"ru", false, nullptr);
  EXPECT_FALSE(ChatMsgControllerTestApi::IsMemberSearchArmed(*page));
  page->ShowAtList(u"tanaka", false, nullptr);
  EXPECT_FALSE(Container()->IsAtListWndVisible());
  Advance(CChatMsgController::kMemberSearchDelayMs);
  Pump();
  Pump();
  EXPECT_EQ(CallsStartingWith("SearchBuddyByKey(tanaka)"), 1u);
  EXPECT_EQ(CallsStartingWith("SearchBuddyByKey("), before + 1);
  ASSERT_TRUE(Container()->IsAtListWndVisible());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"3 Rui Tanaka"}));
}

}  // namespace

namespace {

TEST_F(AtListWndTest, HoverHighlightsTheRowAndShowsItsAddressUntilTheMouseLeaves) {
  Type(u"@");
  ASSERT_TRUE(Container()->IsAtListWndVisible());
  CKavoAtListItemUI* kim = Popup()->GetVisibleRows()[2];
  Popup()->OnItemHover(kim->GetItemId(), AtListItemBaseTestApi::GetItemToolTip(*kim));
  EXPECT_EQ(Popup()->GetHighlightedRow(), kim);
  EXPECT_FALSE(Popup()->GetVisibleRows()[0]->IsHighlighted());
  EXPECT_EQ(Skarn::CTKUIToolTip::Default().GetText(), u"kim@sim.local");
  Popup()->OnItemLeave(kim->GetItemId());
  EXPECT_FALSE(Skarn::CTKUIToolTip::Default().IsShown());
}

}  // namespace
