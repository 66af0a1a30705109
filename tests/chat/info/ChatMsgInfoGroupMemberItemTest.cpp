// The member row on the signed-in sim: the external and inactive tags as the row is
// hovered, the buttons a hovered row offers (none on the user's own row, no meet or call for
// a blocked person), hover selecting only the channel members window's rows, the typed-text
// suffix, the clicks the owner hears, and names from others shown as they were written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InfoRowsFixture.h"
#include "chat/ResourceIds.h"
#include "chat/info/items/ChatMsgInfoGroupMemberItem.h"
#include "chat/info/items/IChatMsgInfoGroupMemberItemSink.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/LabelUI.h"
#include "module/ResourceText.h"
#include "skarn/NewAvatarUI.h"
#include "testing/Desktop.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimMessenger.h"
#include "support/chat/ChatMsgInfoGroupMemberItemTestApi.h"

namespace {

using info_rows_test::RowsU8;

// The owner of the rows: every call as one line ("member alex@sim.local", "contact x 1").
class CMemberSinkRecorder final : public IChatMsgInfoGroupMemberItemSink {
 public:
  void OnMemberClicked(const Vrel::CStringW& id) override { Add("member", id); }
  void OnTypedTextClicked() override { calls.push_back("typed"); }
  void OpenChatWithMember(const Vrel::CStringW& id) override { Add("chat", id); }
  void StartMeetingWithMember(const Vrel::CStringW& id) override { Add("meet", id); }
  void CallMember(const Vrel::CStringW& id) override { Add("call", id); }
  void RunContactAction(const Vrel::CStringW& id, int pending) override {
    Add("contact", id, pending);
  }
  void ShowMemberMenu(const Vrel::CStringW& id, POINT, int pending) override {
    Add("menu", id, pending);
  }
  // Answers with whatever the test put in menuShown and adds no line to calls, so a row may ask as
  // often as it likes without disturbing the expected call lists.
  bool IsMemberMenuShown() override { return menuShown; }

  bool menuShown = false;
  std::vector<std::string> calls;

 private:
  void Add(const char* what, const Vrel::CStringW& id, int flag = -1) {
    std::string line = std::string(what) + " " + pt::Utf16ToUtf8(id.View());
    if (flag >= 0) line += " " + std::to_string(flag);
    calls.push_back(line);
  }
};

// Rows are built by the helpers below, driven either directly (HoverItem, Pointer, KeyDown,
// NotifyFrom) or through the window, and then judged by their named child controls and by the
// lines collected in the shared sink.
class ChatMsgInfoGroupMemberItemTest : public info_rows_test::InfoRowsFixture {
 protected:
  // A member row of the type for the person, as the panel fills it.
  CChatMsgInfoGroupMemberItem* AddMember(const char16_t* jid, int type = 1,
                                         const char16_t* name = u"Member") {
    auto* row = AddRow<CChatMsgInfoGroupMemberItem>(CChatMsgInfoItemBase::kSectionMembers, 3);
    row->SetSink(&sink);
    row->SetRowType(type);
    row->SetMemberId(jid);
    row->SetMemberName(name);
    row->ApplyRowStyle();
    Layout();
    return row;
  }
  // Gives the sim's own record of a person, so a test can change it before it adds the row. The
  // jid has to be one the sim knows, because the result is dereferenced at once.
  sim::SimBuddy& Buddy(const char16_t* jid) {
    return *static_cast<sim::SimBuddy*>(Host().Messenger().GetBuddyWithJid(jid, 0, 0));
  }
  // Looks a child up by its layout name. A missing one is recorded as a failure and null is
  // returned, since gtest's ASSERT macros cannot be used in a function that returns a value;
  // callers that go on to use the control have to cope with null.
  static DuiLib::CControlUI* Part(CChatMsgInfoGroupMemberItem* row, const char16_t* name) {
    DuiLib::CControlUI* control = row->FindSubControl(name);
    EXPECT_NE(control, nullptr) << pt::Utf16ToUtf8(name);
    return control;
  }
  // A missing control also yields false, but Part has failed the test by then, so an EXPECT_FALSE
  // on a misspelt name cannot pass unnoticed.
  static bool Shows(CChatMsgInfoGroupMemberItem* row, const char16_t* name) {
    DuiLib::CControlUI* control = Part(row, name);
    return control && control->IsVisible();
  }
  static std::string TextOf(CChatMsgInfoGroupMemberItem* row, const char16_t* name) {
    DuiLib::CControlUI* control = Part(row, name);
    return control ? RowsU8(control->GetText()) : std::string();
  }
  // Expected wording comes from the same resources by id, so the tests check which string is shown
  // and do not depend on its text.
  static std::string Res(UINT id) { return pt::Utf16ToUtf8(module_res::Text(id).View()); }
  // The pointer enters or leaves the row, as the window tells it.
  static void Pointer(CChatMsgInfoGroupMemberItem* row, bool enter) {
    // The event is handed straight to the row, without the window's own hit testing. For a row
    // whose top left corner is at (0, 40), entering reports (5, 45), inside it, and leaving
    // reports (-50, -10), clearly outside.
    DuiLib::TEventUI event;
    event.Type = enter ? DuiLib::UIEVENT_MOUSEENTER : DuiLib::UIEVENT_MOUSELEAVE;
    event.pSender = row;
    const RECT rc = row->GetPos();
    event.ptMouse = enter ? POINT{rc.left + 5, rc.top + 5} : POINT{rc.left - 50, rc.top - 50};
    row->Event(event);
  }

  // One recorder serves all rows of a test, so calls from different rows end up in a single list
  // in the order they were made.
  CMemberSinkRecorder sink;
};

}  // namespace

TEST_F(ChatMsgInfoGroupMemberItemTest, AnInactiveExternalPersonsTagStaysOnLargeRowsOnly) {
  // Set before the rows are made, so each row is filled from a person who is already deactivated.
  Buddy(u"vendor@partner.example").accountStatus = ns_kavo_messager::BuddyAccount_Deactivated;
  struct Row {
    const char* name;
    int type;
    bool shownWhileHovered;
  };
  for (const Row& r : {Row{"panel row", 1, false}, Row{"members window row", 2, true}}) {
    SCOPED_TRACE(r.name);
    auto* row = AddMember(u"vendor@partner.example", r.type);
    EXPECT_TRUE(Shows(row, u"icon_external"));
    // For somebody both external and deactivated, the single tag control carries the deactivated
    // wording.
    EXPECT_EQ(TextOf(row, u"icon_external"), Res(chat_res::kStringMemberDeactivated));
    row->HoverItem(true);
    // Hovering hides the tag on the panel row and leaves it on the members window row. Once the
    // hover ends both must show it, which proves that hiding was temporary.
    EXPECT_EQ(Shows(row, u"icon_external"), r.shownWhileHovered);
    row->HoverItem(false);
    EXPECT_TRUE(Shows(row, u"icon_external"));
  }
}

TEST_F(ChatMsgInfoGroupMemberItemTest, AHoveredRowOffersButtonsExceptOnTheUsersOwnRow) {
  auto* other = AddMember(u"alex@sim.local");
  EXPECT_FALSE(Shows(other, u"btn_chat"));
  other->HoverItem(true);
  EXPECT_TRUE(Shows(other, u"btn_chat"));
  EXPECT_TRUE(Shows(other, u"btn_meet"));
  EXPECT_TRUE(Shows(other, u"btn_more"));
  EXPECT_FALSE(Shows(other, u"btn_add_contact"));  // already a contact
  other->HoverItem(false);
  EXPECT_FALSE(Shows(other, u"btn_chat"));

  auto* own = AddMember(u"ada.quill@sim.local");
  own->SetOwnRow(true);
  own->HoverItem(true);
  // The own row is hovered and selected at once, so neither state may bring a button out.
  own->Select(true);
  for (const char16_t* button :
       {u"btn_chat", u"btn_meet", u"btn_add_contact", u"btn_phone", u"btn_more"})
    EXPECT_FALSE(Shows(own, button)) << pt::Utf16ToUtf8(button);
}

TEST_F(ChatMsgInfoGroupMemberItemTest, ABlockedPersonShowsTheStatusAndCannotBeMetOrCalled) {
  // The person gets a number first, so that the available row has a phone button to show. The two
  // cases then differ in presence alone, and that must account for the missing buttons of the
  // blocked one.
  Buddy(u"alex@sim.local").phoneNumber = u"+1 555 0100";
  struct Row {
    const char* name;
    int presence;
    bool blocked;
  };
  for (const Row& r : {Row{"available", 4, false}, Row{"blocked", 10, true}}) {
    SCOPED_TRACE(r.name);
    auto* row = AddMember(u"alex@sim.local");
    row->SetMemberPresence(r.presence);
    row->HoverItem(true);
    EXPECT_EQ(Shows(row, u"label_member_presence_status"), r.blocked);
    EXPECT_EQ(Shows(row, u"btn_meet"), !r.blocked);
    EXPECT_EQ(Shows(row, u"btn_phone"), !r.blocked);
    // Visibility and the enabled state are checked separately: a blocked person's meet and phone
    // buttons must be disabled as well as hidden. Chat stays on offer in both cases.
    EXPECT_EQ(Part(row, u"btn_meet")->IsEnabled(), !r.blocked);
    EXPECT_EQ(Part(row, u"btn_phone")->IsEnabled(), !r.blocked);
    EXPECT_TRUE(Shows(row, u"btn_chat"));
  }
}

TEST_F(ChatMsgInfoGroupMemberItemTest, HoveringSelectsOnlyMembersWindowRowsWhileNoMenuIsOpen) {
  struct Row {
    const char* name;
    int type;
    bool menuShown;
    bool selects;
  };
  const Row rows[] = {
      {"panel row", 1, false, false},
      {"members window row", 2, false, true},
      {"members window row, menu open", 2, true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Has to be set before the pointer enters, because the row decides about selecting itself
    // while it handles that event.
    sink.menuShown = r.menuShown;
    auto* row = AddMember(u"bo@sim.local", r.type);
    Pointer(row, true);
    EXPECT_EQ(row->IsSelected(), r.selects);
    // A row that does not select itself still gets the weaker hovered highlight, including a
    // members window row kept from selecting by an open menu.
    EXPECT_EQ(CChatMsgInfoGroupMemberItemTestApi::GetHighlight(*row),
              r.selects ? CChatMsgInfoGroupMemberItem::kHighlightSelected
                        : CChatMsgInfoGroupMemberItem::kHighlightHovered);
    // Leaving clears both selection and highlight in all three cases, even while the sink still
    // reports an open menu.
    Pointer(row, false);
    EXPECT_FALSE(row->IsSelected());
    EXPECT_EQ(CChatMsgInfoGroupMemberItemTestApi::GetHighlight(*row),
              CChatMsgInfoGroupMemberItem::kHighlightNone);
  }
}

TEST_F(ChatMsgInfoGroupMemberItemTest, TheTypedTextSaysWhetherItIsAnAddress) {
  struct Row {
    const char* name;
    const char16_t* text;
    bool suffixShown;
    UINT suffix;
    bool enabled;
  };
  const Row rows[] = {
      {.name = "a plain word",
       .text = u"kimberly",
       .suffixShown = false,
       .suffix = 0,
       .enabled = true},
      {.name = "an at sign, no address",
       .text = u"kim@",
       .suffixShown = true,
       .suffix = chat_res::kStringMemberInvalidAddress,
       .enabled = false},
      {.name = "an address",
       .text = u"kim@example.com",
       .suffixShown = true,
       .suffix = chat_res::kStringMemberValidAddress,
       .enabled = true},
      {.name = "nothing typed", .text = u"", .suffixShown = false, .suffix = 0, .enabled = false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Built without AddMember, because a typed-text row stands for no person and has neither
    // member id nor name.
    auto* row = AddRow<CChatMsgInfoGroupMemberItem>(CChatMsgInfoItemBase::kSectionMembers, 3);
    row->SetSink(&sink);
    row->SetRowType(CChatMsgInfoGroupMemberItem::kRowTypeTypedText);
    row->ApplyRowStyle();
    row->SetFilterWords(r.text);
    // The typed-text layout takes the place of the member layout; the two are never expected
    // together.
    EXPECT_TRUE(Shows(row, u"layout_filter_words"));
    EXPECT_FALSE(Shows(row, u"layout_member_info"));
    EXPECT_EQ(TextOf(row, u"lb_filter_words"), pt::Utf16ToUtf8(r.text));
    EXPECT_EQ(Shows(row, u"lb_filter_words_suffix"), r.suffixShown);
    // Cases without a suffix hold 0 as a filler, which must not be looked up as a resource.
    if (r.suffixShown) {
      EXPECT_EQ(TextOf(row, u"lb_filter_words_suffix"), Res(r.suffix));
    }
    EXPECT_EQ(row->IsEnabled(), r.enabled);
  }
}

TEST_F(ChatMsgInfoGroupMemberItemTest, ClicksReachTheOwnerWithTheIdOrThePendingName) {
  auto* row = AddMember(u"alex@sim.local", 2);
  row->HoverItem(true);
  for (const char16_t* button : {u"btn_chat", u"btn_meet", u"btn_more"})
    NotifyFrom(Part(row, button), DUI_MSGTYPE_CLICK);
  KeyDown(row, VK_SPACE);
  EXPECT_TRUE(row->IsSelected());  // the members window's row opened its menu
  // Other keys are the panel's, with the row's index.
  row->SetAccEventSink(&recorder);
  KeyDown(row, VK_DOWN);
  // 40 is the value of VK_DOWN and 0 the index of this first row. The key goes to the
  // accessibility sink alone; the member sink's expected list has no line for it.
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"key 40 0"});

  auto* pending = AddMember(u"");
  // There is no member id to report here, so the name passed to SetPending is what the owner
  // receives, together with the flag 1. The visible name is set separately, replacing the "Member"
  // that AddMember filled in.
  pending->SetPending(true, u"newcomer@example.com");
  pending->SetMemberName(u"newcomer@example.com");
  pending->ShowAsPending();
  pending->HoverItem(true);
  EXPECT_EQ(TextOf(pending, u"label_admin_tag"), Res(chat_res::kStringMemberPending));
  ASSERT_TRUE(Shows(pending, u"btn_add_contact"));
  NotifyFrom(Part(pending, u"btn_add_contact"), DUI_MSGTYPE_CLICK);
  NotifyFrom(Part(pending, u"btn_more"), DUI_MSGTYPE_CLICK);

  auto* typed = AddRow<CChatMsgInfoGroupMemberItem>(CChatMsgInfoItemBase::kSectionMembers, 3);
  typed->SetSink(&sink);
  typed->SetRowType(CChatMsgInfoGroupMemberItem::kRowTypeTypedText);
  typed->SetFilterWords(u"kim@example.com");
  // Return on the typed-text row reports "typed" without any id or text.
  KeyDown(typed, VK_RETURN);

  const std::vector<std::string> expected = {
      "chat alex@sim.local",
      "meet alex@sim.local",
      "menu alex@sim.local 0",
      "member alex@sim.local",
      "contact newcomer@example.com 1",
      "menu newcomer@example.com 1",
      "typed",
  };
  // The whole list is compared, so a missing, doubled or reordered call fails as surely as a wrong
  // one.
  EXPECT_EQ(sink.calls, expected);
}

TEST_F(ChatMsgInfoGroupMemberItemTest, AMarkedUpNameShowsAsWrittenAndIsHeardAsWritten) {
  // Carries brace tags and angle-bracket tags, so that either kind being interpreted would change
  // the text that is compared below.
  const char16_t* name = u"{a x}<b>Eve</b>{/a}";
  auto* row = AddMember(u"alex@sim.local", 1, name);
  auto* label = static_cast<DuiLib::CLabelUI*>(Part(row, u"label_member_name"));
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->IsShowHtml());
  EXPECT_EQ(TextOf(row, u"label_member_name"), pt::Utf16ToUtf8(name));
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // check. The accessible text goes on after the name, so full equality would not hold.
  EXPECT_EQ(RowsU8(row->GetAccText()).rfind(pt::Utf16ToUtf8(name), 0), 0u);
}

TEST_F(ChatMsgInfoGroupMemberItemTest, AButtonsNameFitsTheCallersBuffer) {
  auto* row = AddMember(u"alex@sim.local");
  DuiLib::CControlUI* chat = Part(row, u"btn_chat");
  ASSERT_NE(chat, nullptr);
  ASSERT_NE(chat->GetAccProxyObject(), nullptr);
  const std::u16string full(module_res::Text(chat_res::kStringMemberAccChat).View());
  struct Row {
    const char* name;
    int capacity;
    std::u16string expected;
  };
  // The capacity counts UTF-16 units including the terminator. With 3 units two characters and the
  // null fit, with 1 only the null, which leaves an empty string; with 0 nothing may be written
  // and the buffer keeps its "x".
  const Row rows[] = {
      {"room to spare", 64, full},
      {"three units", 3, full.substr(0, 2)},
      {"one unit", 1, u""},
      {"no room", 0, u"x"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The leading x tells a buffer that was emptied from one that was never touched, which a
    // zeroed buffer could not do.
    WCHAR buffer[64] = {u'x', 0};
    NotifyFrom(chat, u"query_acc_name", static_cast<WPARAM>(r.capacity),
               reinterpret_cast<LPARAM>(buffer));
    EXPECT_EQ(std::u16string(buffer), r.expected);
  }
}

TEST_F(ChatMsgInfoGroupMemberItemTest, ScreenReadersHearTheNameStateTagsAndOfferedButtons) {
  auto* person = AddMember(u"vendor@partner.example", 1, u"Pat Vendor");
  person->HoverItem(true);
  // The accessible text is the name, a space and the state, then the tags and the offered buttons,
  // separated by commas. Buttons are listed in the order chat, meet, more.
  EXPECT_EQ(RowsU8(person->GetAccText()), "Pat Vendor " + Res(12641) + ", " +
                                              Res(chat_res::kStringMemberAccExternal) + ", " +
                                              Res(chat_res::kStringMemberAccChatButton) + ", " +
                                              Res(chat_res::kStringMemberAccMeetButton) + ", " +
                                              Res(chat_res::kStringMemberAccMoreButton));

  auto* pending = AddMember(u"", 1, u"newcomer@example.com");
  pending->SetPending(true, u"newcomer@example.com");
  pending->ShowAsPending();
  pending->HoverItem(true);
  // For a pending person the pending wording takes the state's place, and the add-contact button
  // is heard where chat and meet would have been.
  EXPECT_EQ(RowsU8(pending->GetAccText()), "newcomer@example.com " +
                                               Res(chat_res::kStringMemberPending) + ", " +
                                               Res(chat_res::kStringMemberTipAddContact) + ", " +
                                               Res(chat_res::kStringMemberAccMoreButton));

  auto* addPeople = AddMember(u"alex@sim.local", 1, u"Add people");
  // As an action row it is announced as a push button by its name alone: the person's state, tags
  // and buttons drop out even though the row was filled with a real member id, and the avatar is
  // hidden.
  addPeople->SetSectionId(CChatMsgInfoGroupMemberItem::kSectionAddPeople);
  addPeople->SetActionRow(true);
  EXPECT_EQ(RowsU8(addPeople->GetAccText()), "Add people");
  EXPECT_EQ(addPeople->GetAccRole(), ROLE_SYSTEM_PUSHBUTTON);
  EXPECT_FALSE(Shows(addPeople, u"avatar_group_member"));
}

TEST_F(ChatMsgInfoGroupMemberItemTest, TheAvatarShowsAGroupsLookOrThePersonsPicture) {
  struct Row {
    const char* name;
    const char16_t* id;
    const char16_t* icon;
    int groupLook;
    bool iconShown;
  };
  const Row rows[] = {
      {.name = "channel",
       .id = u"announce@channels.sim.local",
       .icon = u"",
       .groupLook = Skarn::CNewAvatarUI::kGroupLookChannel,
       .iconShown = false},
      {.name = "group chat",
       .id = u"design-team@groups.sim.local",
       .icon = u"",
       .groupLook = Skarn::CNewAvatarUI::kGroupLookMuc,
       .iconShown = false},
      {.name = "person",
       .id = u"alex@sim.local",
       .icon = u"",
       .groupLook = Skarn::CNewAvatarUI::kGroupLookNone,
       .iconShown = false},
      {.name = "person with an icon",
       .id = u"bo@sim.local",
       .icon = u"res='icon_app.svg' restype='TKIMGRES'",
       .groupLook = Skarn::CNewAvatarUI::kGroupLookNone,
       .iconShown = true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto* row = AddMember(r.id);
    // The colour, name and flag are the same in every case, so the group look has to follow from
    // the id that AddMember set, and the icon's visibility from the last argument.
    row->SetMemberAvatar(u"", 0xFF112233, u"Shown Name", true, r.icon);
    auto* avatar = static_cast<Skarn::CNewAvatarUI*>(Part(row, u"avatar_group_member"));
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->GetGroupLook(), r.groupLook);
    EXPECT_EQ(avatar->IsIconShown(), r.iconShown);
    const bool person = r.groupLook == Skarn::CNewAvatarUI::kGroupLookNone;
    // Only persons get tip type 1; a channel or group chat gets 0, and the person fields below are
    // not compared for it.
    EXPECT_EQ(avatar->GetShowTipInfoType(), person ? 1 : 0);
    if (person) {
      EXPECT_EQ(RowsU8(avatar->GetSessionID()), pt::Utf16ToUtf8(r.id));
      EXPECT_EQ(RowsU8(avatar->GetAccDisplayName()), "Shown Name");
      // A shown icon leaves the avatar's user name empty, while the accessible display name keeps
      // "Shown Name", so screen readers still hear who it is.
      EXPECT_EQ(RowsU8(avatar->GetUserName()), r.iconShown ? "" : "Shown Name");
    }
  }
}

TEST_F(ChatMsgInfoGroupMemberItemTest, APointerOnTheWindowHoversTheRowAndClicksOneButtonOnce) {
  auto* row = AddMember(u"alex@sim.local", 2, u"Alex Rivera");
  const RECT rc = row->GetPos();
  // This goes through the window at real coordinates instead of calling the row's Event, so
  // finding the control under the pointer is tested too. Ten pixels from the left edge at mid
  // height is on the row but away from its buttons.
  pt::testing::MoveMouse(Hwnd(), rc.left + 10, (rc.top + rc.bottom) / 2);
  Pump();
  EXPECT_TRUE(row->IsSelected());
  DuiLib::CControlUI* chat = Part(row, u"btn_chat");
  ASSERT_TRUE(chat && chat->IsVisible());
  // The chat button has only just become visible through the hover, so the row is laid out again
  // before the button's position is read for the click.
  Layout();
  const RECT button = chat->GetPos();
  const int x = (button.left + button.right) / 2, y = (button.top + button.bottom) / 2;
  pt::testing::MoveMouse(Hwnd(), x, y);
  pt::testing::Click(Hwnd(), x, y);
  Pump();
  // Exactly one line is expected: a click on the button must not also count as a click on the row
  // beneath it.
  EXPECT_EQ(sink.calls, std::vector<std::string>{"chat alex@sim.local"});
  EXPECT_TRUE(row->IsSelected());  // moving onto its own button is no leaving of the row

  pt::testing::Click(Hwnd(), rc.left + 10, (rc.top + rc.bottom) / 2);
  Pump();
  EXPECT_EQ(sink.calls.back(), "member alex@sim.local");
  // The second click adds one line, so the list holds the chat and the member call and nothing
  // else.
  EXPECT_EQ(sink.calls.size(), 2u);
}
