// What a chat list row shows, read from its controls on the running module after sign-in:
// the list time, the last-message line with drafts, the header number, the hover buttons,
// the name tooltip, the theme table, the account marks, the avatar's icons, and remote
// text that must show as written.

#include <gtest/gtest.h>

#include <string>

#include "chat/ResourceIds.h"
#include "chat/list/ChatListItem.h"
#include "chat/services/ChatTimeHelpers.h"
#include "chat/services/ISessionService.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "sim/messenger/SimSession.h"
#include "skarn/Globals.h"
#include "skarn/NewAvatarUI.h"
#include "support/chat/ChatListRowFixture.h"
#include "testing/Desktop.h"
#include "vadorar/Time.h"
#include "support/chat/ChatListItemTestApi.h"

namespace {

// The name tests two things at once: that braces aren't read as markup, and, as this chat's one
// added message comes from lee, what a group line does with a nameless sender.
constexpr WCHAR kElQuirk[] = u"quirk@groups.sim.local";    // named "{a x}y", mentions everyone
constexpr WCHAR kElLee[] = u"lee@sim.local";               // a buddy without a screen name
constexpr WCHAR kElSolo[] = u"solo@sim.local";             // the user waits for solo's presence
constexpr WCHAR kElLaunch[] = u"launch@groups.sim.local";  // keeps a draft
constexpr WCHAR kElBookClub[] = u"book-club@groups.sim.local";  // muted by the settings
constexpr WCHAR kElAlex[] = u"alex@sim.local";
// Kept as a 64-bit value because ElementsMessage multiplies it by a million; the product doesn't
// fit in 32 bits.
constexpr LONGLONG kElSent = 1700002000;  // seconds

// Builds one message for the data set. Messages made here share the same time, so a test can't
// tell them apart by age.
Json::Value ElementsMessage(const char* session, const char* id, const char* sender,
                            const char* body, bool read) {
  Json::Value m;
  m["session"] = session;
  m["id"] = id;
  m["sender"] = sender;
  m["body"] = body;
  // The data set takes microseconds: 1700002000 seconds become 1700002000000000.
  m["time"] = Json::Int64(kElSent * 1000000);
  m["read"] = read;
  return m;
}

class ChatListItemElementsTest : public pt::test::ChatListRowFixture {
 protected:
  // Adds the sessions and messages the tests below read, on top of the fixture's own. Alex, the
  // launch group and the book club are not added here and come with the base data.
  bool EditDataSet(Json::Value& root) override {
    Json::Value solo;
    solo["jid"] = "solo@sim.local";
    solo["name"] = "Solo Flyer";
    // Marks solo as a buddy whose presence the user waits for. The bell in the test of marks and
    // avatars depends on it.
    solo["alert"] = true;
    root["buddies"].append(solo);
    Json::Value quirk;
    quirk["id"] = "quirk@groups.sim.local";
    quirk["group"] = true;
    quirk["name"] = "{a x}y";
    // The members give the group's tooltip its text: the name Alex Rivera expected there comes
    // from this list of ids.
    quirk["members"].append("ada.quill@sim.local");
    quirk["members"].append("alex@sim.local");
    quirk["members"].append("bo@sim.local");
    quirk["members"].append("lee@sim.local");
    root["sessions"].append(quirk);
    Json::Value lee;
    lee["id"] = "lee@sim.local";
    root["sessions"].append(lee);
    Json::Value soloSession;
    soloSession["id"] = "solo@sim.local";
    root["sessions"].append(soloSession);
    Json::Value& messages = root["messages"];
    messages.append(ElementsMessage("lee@sim.local", "lee-1", "lee@sim.local", "from lee", true));
    // Unread and from lee, with a mention of everyone attached below. This is what makes the
    // mention mark appear on the group's row.
    Json::Value everyone =
        ElementsMessage("quirk@groups.sim.local", "qk-1", "lee@sim.local", "hi all", false);
    Json::Value mention;
    mention["jid"] = "quirk@groups.sim.local";
    mention["start"] = 0;
    mention["end"] = 2;
    mention["type"] = 1;
    everyone["mentions"].append(mention);
    // append stores a copy, so the mention has to be on the message before this line; adding it
    // afterwards would change the local value alone.
    messages.append(everyone);
    return true;
  }

  // A row as the panel shows it: its name loaded and every element drawn.
  CChatListItem* AddShownRow(int kind, int category, const WCHAR* sessionId) {
    CChatListItem* row = AddRow(kind, category, sessionId);
    // Headers and new-chat rows come with an empty id and have no session to take a name from, so
    // loading is skipped for them.
    if (sessionId && *sessionId) {
      Vrel::CStringW name;
      // Called for what it does to the row; the returned text isn't used. It comes before
      // RefreshAll so that the elements are drawn with the name in place.
      row->LoadName(name);
    }
    row->RefreshAll();
    return row;
  }
  static std::u16string Tip(CChatListItem* row, const WCHAR* name) {
    // A missing control gives an empty text, the same as a control without a tooltip.
    DuiLib::CControlUI* control = Control(row, name);
    return control ? std::u16string(control->GetToolTip().GetData()) : std::u16string();
  }
  static DWORD TextColour(CChatListItem* row, const WCHAR* name) {
    auto* label = static_cast<DuiLib::CLabelUI*>(Control(row, name)->GetInterface(u"Label"));
    // Returns 0 for a control that is no label. The colours expected in these tests are non-zero,
    // so such a control fails the comparison.
    return label ? label->GetTextColor() : 0;
  }
  static std::u16string Str(const Vrel::CStringW& text) { return text.GetString(); }
};

TEST_F(ChatListItemElementsTest, TheListTimeIsTheClockTodayYesterdayOrTheDate) {
  // Read once, so the rows and their expected texts are worked out from the same moment.
  const int64_t now = Vrel::Time::ToTimeT(Vrel::Time::MM_Now());
  const Vrel::CTime today(now);
  const Vrel::CStringW yesterday = module_res::Text(chat_res::kStringYesterday);
  struct Case {
    const char* name;
    int64_t time;
    bool clock24;
    std::u16string expected;
  };
  // Yesterday is now less 86400 seconds, one day, and the older case goes back ten. The # in the
  // formats drops the leading zero, so five past nine reads 9:05. The last four rows are values
  // that must give no text at all.
  const Case cases[] = {
      {"today, 24 hours", now, true, Str(today.Format(u"%#H:%M"))},
      {"today, 12 hours", now, false, Str(today.Format(u"%#I:%M %p"))},
      {"yesterday", now - 86400, true, Str(yesterday)},
      {"older: the date", now - 10 * 86400, true, Str(Vrel::CTime(now - 10 * 86400).Format(u"%x"))},
      {"0 is no time", 0, true, u""},
      {"a negative time", -1, true, u""},
      {"2^62 is past any date shown", int64_t(1) << 62, true, u""},
      {"1 January 3000", 32503680000, true, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pt::testing::SetClock24Hour(c.clock24);
    // Starts with a text already in place, so the invalid times prove that the function clears its
    // output and doesn't just leave it untouched.
    Vrel::CStringW text = u"stale";
    FormatChatListTime(c.time, text);
    EXPECT_EQ(Str(text), c.expected);
  }
  // The loop ends with the clock as the last row set it; this puts 24 hours back explicitly,
  // whatever rows are added later.
  pt::testing::SetClock24Hour(true);
}

TEST_F(ChatListItemElementsTest, TheLastMessageLineNamesAGroupsSenderOrShowsTheDraft) {
  struct Case {
    const char* name;
    int kind;
    const WCHAR* sessionId;
    std::u16string line;
  };
  // The first two rows have the same nameless sender. In a group the line would need a name in
  // front, so it stays empty, while one to one the text stands alone. The launch group shows its
  // draft in place of a message.
  const Case cases[] = {
      {"a group without the sender's name: empty", CChatListItem::kKindGroup, kElQuirk, u""},
      {"the same sender one to one: the text", CChatListItem::kKindBuddy, kElLee, u"from lee"},
      {"a group's backend draft wins", CChatListItem::kKindGroup, kElLaunch, u"Rollback plan:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CChatListItem* row = AddShownRow(c.kind, 2, c.sessionId);
    EXPECT_EQ(Str(CChatListItemTestApi::GetLastMessageLine(*row)), c.line);
    // An empty line must hide its control, not leave a blank one showing. The time is checked
    // apart from this, since it stays even when there is no line.
    EXPECT_EQ(Shown(row, u"lb_latest_msg"), !c.line.empty());
    if (!c.line.empty()) {
      EXPECT_EQ(Text(row, u"lb_latest_msg"), c.line);
    }
    EXPECT_TRUE(Shown(row, u"lb_time"));

    // Each case has a row of its own, so turning it to landscape doesn't carry over into the next
    // one.
    row->SetLandscape(true);
    row->RefreshAll();
    EXPECT_FALSE(Shown(row, u"lb_time")) << "landscape";
    EXPECT_FALSE(Shown(row, u"lb_latest_msg")) << "landscape";
  }
  CChatListItem* draft = AddShownRow(CChatListItem::kKindGroup, 2, kElLaunch);
  // A draft has two marks; this portrait row must use lb_draft_portrait and leave lb_drafts
  // hidden.
  EXPECT_TRUE(Shown(draft, u"lb_draft_portrait"));
  EXPECT_FALSE(Shown(draft, u"lb_drafts"));

  // Where only owners and admins may post, the user's draft is no draft of this chat.
  ISessionService* service = GetSessionService();
  ASSERT_NE(service, nullptr);
  // The service returns its interface, while the posting right is set on the simulated session
  // behind it. The cast gives null if the session is of another kind, which the next line catches.
  auto* launch = dynamic_cast<sim::SimSession*>(service->GetSession(kElLaunch, 0));
  ASSERT_NE(launch, nullptr);
  launch->postingCode = 1;
  // The row doesn't notice the changed right by itself in this test; drawing it again makes it
  // look at the session anew.
  draft->RefreshAll();
  EXPECT_FALSE(Shown(draft, u"lb_draft_portrait"));
  EXPECT_NE(Str(CChatListItemTestApi::GetLastMessageLine(*draft)), u"Rollback plan:");
}

TEST_F(ChatListItemElementsTest, AHeaderShowsItsNumberOnlyWhileCollapsed) {
  CChatListItem* header = AddShownRow(CChatListItem::kKindHeader, 2, u"");
  // 120 is past the two digits the header has room for, so the text becomes 99+.
  header->SetUnreadCounts(120, 120, 0);
  // Expanded comes first on the same header, so the number has to come back once the header is
  // collapsed and not merely be left over from the start.
  for (bool expanded : {true, false}) {
    SCOPED_TRACE(expanded ? "expanded" : "collapsed");
    header->SetExpanded(expanded);
    header->UpdateBadge();
    header->UpdateCategoryShowState();
    EXPECT_EQ(Shown(header, u"lb_unreadmsg_in_all"), !expanded);
    if (!expanded) {
      EXPECT_EQ(Text(header, u"lb_unreadmsg_in_all"), u"99+");
    }
  }
}

TEST_F(ChatListItemElementsTest, TheCloseButtonShowsOnAHoveredNewChatRowWithoutMarks) {
  struct Case {
    const char* name;
    int kind;
    int category;
    bool hovered;
    int badge;
    int total;
    bool shown;
  };
  // The first row holds every condition for the button. Each later row breaks one of them: no
  // hover, another category, another kind, a number, or a dot. That way a failure points at the
  // condition that was dropped.
  const Case cases[] = {
      {.name = "hovered new chat",
       .kind = CChatListItem::kKindNewChat,
       .category = 2,
       .hovered = true,
       .badge = 0,
       .total = 0,
       .shown = true},
      {.name = "not hovered",
       .kind = CChatListItem::kKindNewChat,
       .category = 2,
       .hovered = false,
       .badge = 0,
       .total = 0,
       .shown = false},
      {.name = "another category",
       .kind = CChatListItem::kKindNewChat,
       .category = 1,
       .hovered = true,
       .badge = 0,
       .total = 0,
       .shown = false},
      {.name = "a buddy row",
       .kind = CChatListItem::kKindBuddy,
       .category = 2,
       .hovered = true,
       .badge = 0,
       .total = 0,
       .shown = false},
      {.name = "with a number",
       .kind = CChatListItem::kKindNewChat,
       .category = 2,
       .hovered = true,
       .badge = 2,
       .total = 2,
       .shown = false},
      {.name = "with a dot",
       .kind = CChatListItem::kKindNewChat,
       .category = 2,
       .hovered = true,
       .badge = 0,
       .total = 3,
       .shown = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CChatListItem* row = AddShownRow(c.kind, c.category, u"");
    // The total comes first and the badge number second. A total of 3 with a badge of 0 is the dot
    // case: something is unread, but no number is shown.
    row->SetUnreadCounts(c.total, c.badge, 0);
    // The hover state has to be set before the button is updated, because the button depends on
    // it.
    row->HoverItem(c.hovered);
    row->UpdateCloseButton();
    EXPECT_EQ(Shown(row, u"btn_close"), c.shown);
    if (c.shown) {
      auto* close = static_cast<DuiLib::CButtonUI*>(Control(row, u"btn_close"));
      EXPECT_EQ(std::u16string(close->GetNormalImage()),
                u"res='LIST_ITEM_CLOSE_BTN_NORMAL.SVG' restype='TKIMGRES' "
                u"highcontrast_coloradaptive='true'");
    }
  }
}

TEST_F(ChatListItemElementsTest, ALongNameGetsAnEightyCharacterTooltipThatKeepsPairsWhole) {
  // 79 letters, then an emoji pair whose second half would be the 81st unit.
  std::u16string longName(79, u'n');
  // The emoji takes two UTF-16 units, at indexes 79 and 80. A plain cut after 80 units would keep
  // the first half alone, so the text has to end after the 79 letters.
  longName += u"\U0001F600";
  // Fills up to 300 units: 79 letters and 2 for the emoji leave 219.
  longName += std::u16string(300 - longName.size(), u'z');
  ASSERT_EQ(longName.size(), 300u);
  CChatListItem* row = AddShownRow(CChatListItem::kKindBuddy, 2, kElAlex);
  // Replaces the name loaded for alex, so the session's real name plays no part here.
  row->SetTitle(longName.c_str());
  row->UpdateName();
  row->UpdateNameToolTip();
  const std::u16string tip = Tip(row, u"lb_name");
  EXPECT_EQ(tip, std::u16string(79, u'n') + u"...") << "the cut falls before the pair";
  EXPECT_EQ(Control(row, u"lb_name")->GetToolTipWidth(), 500);

  // A group's tooltip names its members, whatever its own name says.
  CChatListItem* group = AddShownRow(CChatListItem::kKindGroup, 2, kElQuirk);
  group->UpdateNameToolTip();
  const std::u16string members = Tip(group, u"lb_name");
  // The member is stored as an id in the data set, so finding the screen name shows that the
  // tooltip looks the names up.
  EXPECT_NE(members.find(u"Alex Rivera"), std::u16string::npos)
      << std::string(members.begin(), members.end());
  EXPECT_EQ(members.find(u"{a x}"), std::u16string::npos);
}

TEST_F(ChatListItemElementsTest, RemoteNamesShowAsWritten) {
  CChatListItem* row = AddShownRow(CChatListItem::kKindGroup, 2, kElQuirk);
  // DuiLib's rich text reads braces as tags, so as markup the {a x} would be swallowed and not
  // shown.
  EXPECT_EQ(Text(row, u"lb_name"), u"{a x}y");
  CChatListItem* header = AddShownRow(CChatListItem::kKindHeader, 2, u"");
  // A header's title goes through a label of its own, so it is checked separately, with angle
  // brackets added.
  header->SetTitle(u"{a x}y <b>");
  header->UpdateName();
  EXPECT_EQ(Text(header, u"lb_category_name"), u"{a x}y <b>");
  // The mention of everyone marks the group's line.
  EXPECT_TRUE(Shown(row, u"lb_mentioned"));
  EXPECT_EQ(Text(row, u"lb_mentioned"), Skarn::g_strAtAll);
}

TEST_F(ChatListItemElementsTest, LandscapeThemesColourTheNameAndChooseTheImages) {
  struct Case {
    int theme;
    DWORD plainName;
    DWORD hoveredName;
    const WCHAR* currentBk;
    const WCHAR* menuFore;
  };
  // Themes 2 and 3 share their images and the hovered colour but differ in the plain name's
  // colour. Theme 1 uses one colour for both states, so hovering must not change it there.
  const Case cases[] = {
      {.theme = 1,
       .plainName = 0xFF5F5F68,
       .hoveredName = 0xFF5F5F68,
       .currentBk = u"res='LIST_ITEM_SELECTED.SVG' source='0,0,216,32' restype='TKIMGRES' "
                    u"corner='12,12,12,12' ",
       .menuFore = u"res='menu_dropdown_light_normal.svg' restype='TKIMGRES' halign='center' "
                   u"valign='center'"},
      {.theme = 2,
       .plainName = 0xFF9393AE,
       .hoveredName = 0xFFF5F5F5,
       .currentBk = u"res='LIST_ITEM_DARK_SELECTED.SVG' source='0,0,216,32' restype='TKIMGRES' "
                    u"corner='12,12,12,12' ",
       .menuFore = u"res='menu_dropdown_dark_normal.svg' restype='TKIMGRES' halign='center' "
                   u"valign='center'"},
      {.theme = 3,
       .plainName = 0xFF858585,
       .hoveredName = 0xFFF5F5F5,
       .currentBk = u"res='LIST_ITEM_DARK_SELECTED.SVG' source='0,0,216,32' restype='TKIMGRES' "
                    u"corner='12,12,12,12' ",
       .menuFore = u"res='menu_dropdown_dark_normal.svg' restype='TKIMGRES' halign='center' "
                   u"valign='center'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theme);
    CChatListItem* row = AddShownRow(CChatListItem::kKindBuddy, 2, kElAlex);
    // AddShownRow has already drawn the row in its first layout, so layout and theme are set
    // afterwards and the name colour is updated by hand.
    row->SetLandscape(true);
    row->SetTheme(c.theme);
    row->UpdateNameColor();
    EXPECT_EQ(TextColour(row, u"lb_name"), c.plainName);
    // No update call follows: HoverItem itself has to recolour the name and bring up the menu
    // button.
    row->HoverItem(true);
    EXPECT_EQ(TextColour(row, u"lb_name"), c.hoveredName);
    EXPECT_TRUE(Shown(row, u"btn_menu"));
    EXPECT_TRUE(Control(row, u"btn_menu")->IsEnabled());
    auto* menu = static_cast<DuiLib::CButtonUI*>(Control(row, u"btn_menu"));
    EXPECT_EQ(std::u16string(menu->GetForeImage()), c.menuFore);
    EXPECT_EQ(Control(row, u"btn_menu")->GetFocusColor(), c.theme == 1 ? 0xFF333333 : 0xFFFFFFFF);
    // The hover is taken away first, so the background checked next belongs to the current row and
    // not to a hovered one.
    row->HoverItem(false);
    row->SetCurrent(true);
    EXPECT_EQ(std::u16string(Control(row, u"list_item_normal_bk")->GetBkImage()), c.currentBk);
  }
}

TEST_F(ChatListItemElementsTest, MarksAndAvatarsFollowTheSessionsState) {
  struct Account {
    const WCHAR* jid;
    UINT text;
  };
  // Both states use the same icon_deactivated label and the same colour; the text alone tells a
  // deactivated account from a disabled one.
  const Account accounts[] = {{u"lee@sim.local", chat_res::kStringSenderDeactivated},
                              {u"old@sim.local", chat_res::kStringSenderDisabled}};
  for (const Account& a : accounts) {
    CChatListItem* row = AddShownRow(CChatListItem::kKindBuddy, 2, a.jid);
    EXPECT_TRUE(Shown(row, u"icon_deactivated"));
    EXPECT_EQ(Text(row, u"icon_deactivated"), Str(module_res::Text(a.text)));
    EXPECT_EQ(TextColour(row, u"icon_deactivated"), 0xE50B0B4D);
  }
  // Alex is the ordinary account here and below: neither the account mark nor the bell may show on
  // his row.
  EXPECT_FALSE(Shown(AddShownRow(CChatListItem::kKindBuddy, 2, kElAlex), u"icon_deactivated"));

  EXPECT_TRUE(
      Shown(AddShownRow(CChatListItem::kKindBuddy, 2, kElSolo), u"lb_available_alert_bell"));
  EXPECT_FALSE(
      Shown(AddShownRow(CChatListItem::kKindBuddy, 2, kElAlex), u"lb_available_alert_bell"));

  // The avatar is reached through GetInterface with its class name, because Control returns the
  // general control type.
  auto avatarOf = [&](CChatListItem* row) {
    return static_cast<Skarn::CNewAvatarUI*>(
        Control(row, u"ui_avatar")->GetInterface(u"NewAvatar"));
  };
  Skarn::CNewAvatarUI* muted = avatarOf(AddShownRow(CChatListItem::kKindGroup, 2, kElBookClub));
  EXPECT_TRUE(muted->IsIconShown());
  // Searches for a part of the string, which names the muted bell and the colour it is drawn in;
  // the rest of the image string may vary.
  EXPECT_NE(std::u16string(muted->GetIconImage()).find(u"bell_muted.svg|:#FF747487"),
            std::u16string::npos);
  EXPECT_EQ(avatarOf(AddShownRow(CChatListItem::kKindGroup, 2, kElQuirk))->GetGroupLook(),
            Skarn::CNewAvatarUI::kGroupLookMuc);

  // A room without a picture shows its icon while hovered; alex's picture stays a picture.
  CChatListItem* pictured = AddShownRow(CChatListItem::kKindRoom, 2, kElAlex);
  // Hovering would bring up the room icon if there were no picture, so both checks are made in
  // this state.
  pictured->HoverItem(true);
  EXPECT_FALSE(avatarOf(pictured)->GetAvatarImage().IsEmpty());
  EXPECT_FALSE(avatarOf(pictured)->IsIconShown());
  // Bo's id is used for a room without a picture. The icon is checked before and after the hover,
  // since it must not be there from the start.
  CChatListItem* room = AddShownRow(CChatListItem::kKindRoom, 2, u"bo@sim.local");
  EXPECT_FALSE(avatarOf(room)->IsIconShown());
  room->HoverItem(true);
  EXPECT_TRUE(avatarOf(room)->IsIconShown());
  EXPECT_EQ(std::u16string(avatarOf(room)->GetIconImage()),
            u"res='ICON_KAVO_ROOM.SVG' restype='TKIMGRES' halign='center' valign='center'");
  EXPECT_EQ(avatarOf(room)->GetPortraitType(), 1);
}

}  // namespace

TEST_F(ChatListItemElementsTest, BothHeadersAddButtonsTakeClicks) {
  // The robots' button opens the robot page, the chats' drops the new-chat menu.
  for (int category : {2, 3}) {
    SCOPED_TRACE(category);
    CChatListItem* header = AddShownRow(CChatListItem::kKindHeader, category, u"");
    header->UpdateCategoryControls();
    EXPECT_TRUE(Shown(header, u"btn_add_new"));
    EXPECT_TRUE(Control(header, u"btn_add_new")->IsEnabled());
  }
}
