// The contact profile row on the simulated backend: which rows a buddy's fields show, the
// phone system's direct numbers and their scrolling box, refills, walking the fields with
// the keys and handing over at the ends, and the copy menu.

#include <algorithm>
#include <string>
#include <vector>

#include "chat/ResourceIds.h"
#include "chat/info/items/ChatMsgInfoContactProfileItem.h"
#include "sim/messenger/SimMessenger.h"
#include "InfoRowsFixture.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/DrawMenu.h"
#include "support/module/PluginManagerTestApi.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "testing/Clipboard.h"
#include "support/chat/ChatMsgInfoContactProfileItemTestApi.h"

namespace {

using Item = CChatMsgInfoContactProfileItem;
using info_rows_test::RowsU8;

// A running SIP-call plug-in in extension-number or internal-number mode.
class ProfileSipDouble final : public pt::test::CSipcallPluginManagerDouble {
 public:
  // Both modes start off. A test switches one on before it fills the row, because the number rows
  // are chosen during the fill.
  bool extensionMode = false;
  bool internalMode = false;
  bool IsExtensionNumberMode() override { return extensionMode; }
  bool IsInternalNumberMode() override { return internalMode; }
};

// Reads the wording from the module's resources, so a changed label does not break the tests as
// long as the row uses the same id.
std::string ProfileText(UINT id) { return pt::Utf16ToUtf8(module_res::Text(id).GetString()); }

// A test edits the simulated buddy, then AddProfile or Fill carries the change into the row. Edits
// made after a fill stay unseen until the next one. Focus and key reports from the row go to the
// inherited recorder.
class ContactProfileItemTest : public info_rows_test::InfoRowsFixture {
 protected:
  void TearDown() override {
    // The plug-in manager would otherwise go on pointing at the double, which is a member of this
    // fixture and dies with it. It is put back before the base TearDown, while the manager can
    // still be reached.
    if (m_sipInstalled && GetPTUIPluginManager())
      PluginManagerTestApi::ReplaceSipcallPluginManager(GetPTUIPluginManager(), m_originalSip);
    InfoRowsFixture::TearDown();
  }
  void InstallSip() {
    // Set before the double is installed, so that the manager never holds one that reports no SIP
    // calls.
    sip.sipCallAvailable = 1;
    m_originalSip = PluginManagerTestApi::ReplaceSipcallPluginManager(GetPTUIPluginManager(), &sip);
    m_sipInstalled = true;
  }
  // Returns the backend's own record for editing, not a copy.
  sim::SimBuddy* Buddy(const char16_t* jid) { return Host().Messenger().EditBuddy(jid); }
  // The row as the controller makes it for the buddy: filled, fitted, laid out.
  Item* AddProfile(const char16_t* jid) {
    Item* row = AddRow<Item>(CChatMsgInfoItemBase::kSectionContactProfile,
                             CChatMsgInfoItemBase::kKindContactProfile);
    // Set before the first fill, so that no report from the row is missed.
    row->SetKeySink(&recorder);
    Fill(row, jid);
    return row;
  }
  // The order matters: the contact decides which rows show, the height is fitted to those rows,
  // and only then can the list be laid out with the new height.
  void Fill(Item* row, const char16_t* jid) {
    row->SetContactInfo(Buddy(jid));
    row->FitHeight();
    Layout();
  }
  // Asks for the layout around tag and value, so a row counts as shown even when its value is
  // empty. A field without a layout counts as hidden.
  static bool Shown(Item* row, Item::Field field) {
    DuiLib::CControlUI* layout = row->GetFieldLayout(field);
    return layout && layout->IsVisible();
  }
  static std::string ValueText(Item* row, Item::Field field) {
    DuiLib::CRichEditUI* value = row->GetFieldValue(field);
    // The question mark keeps a missing field apart from one that is there with empty text.
    return value ? RowsU8(value->GetText()) : "?";
  }

  ProfileSipDouble sip;

 private:
  ptui_sipcall_plugin_manager* m_originalSip = nullptr;
  // Kept apart from the pointer, since the manager may have held no plug-in before and null must
  // then be put back too.
  bool m_sipInstalled = false;
};

TEST_F(ContactProfileItemTest, ShowsTheSampleBuddiesFieldsAndHidesTheEmptyOnes) {
  Item* alex = AddProfile(u"alex@sim.local");
  EXPECT_EQ(ValueText(alex, Item::kFieldDepartment), "Product Design");
  EXPECT_EQ(ValueText(alex, Item::kFieldJobTitle), "Senior Designer");
  EXPECT_EQ(ValueText(alex, Item::kFieldLocation), "San Francisco");
  // Written as the buddy's region writes numbers; the same profile number adds no row.
  EXPECT_EQ(ValueText(alex, Item::kFieldMobileNumber), "(415) 555-0134");
  // Hidden because it would repeat the mobile number once both are written the same way.
  EXPECT_FALSE(Shown(alex, Item::kFieldProfilePhoneNumber));
  EXPECT_FALSE(Shown(alex, Item::kFieldPersonalNote));
  EXPECT_FALSE(Shown(alex, Item::kFieldPersonalLink));
  // Without a SIP-call plug-in the phone system's rows keep the layout's (hidden) state.
  EXPECT_FALSE(Shown(alex, Item::kFieldExtensionNumber));
  EXPECT_FALSE(Shown(alex, Item::kFieldDirectNumbers));
  // Department, job title, location, mobile number and e-mail.
  EXPECT_EQ(alex->GetShownFieldCount(), 5);
  // Fatal, because back() on an empty list is undefined.
  ASSERT_EQ(ChatMsgInfoContactProfileItemTestApi::GetFocusList(*alex).size(), 5u);
  EXPECT_EQ(ChatMsgInfoContactProfileItemTestApi::GetFocusList(*alex).back(),
            alex->GetFieldValue(Item::kFieldEmail));
  EXPECT_EQ(RowsU8(alex->GetFieldTag(Item::kFieldDepartment)->GetText()),
            ProfileText(chat_res::kStringProfileDepartment));
  EXPECT_GT(alex->GetFixedHeight(), 0);

  // kim: a profile number alone; an empty e-mail row stays, with nothing to walk to.
  Buddy(u"kim@sim.local")->email.clear();
  Item* kim = AddProfile(u"kim@sim.local");
  EXPECT_TRUE(Shown(kim, Item::kFieldProfilePhoneNumber));
  EXPECT_EQ(ValueText(kim, Item::kFieldProfilePhoneNumber), "(212) 555-0199");
  EXPECT_TRUE(Shown(kim, Item::kFieldEmail));
  EXPECT_EQ(ValueText(kim, Item::kFieldEmail), "");
  // Two rows are visible, but the count covers only fields the focus can walk to, and the empty
  // e-mail is not one of them.
  EXPECT_EQ(kim->GetShownFieldCount(), 1);
  EXPECT_LT(kim->GetFixedHeight(), alex->GetFixedHeight());
}

TEST_F(ContactProfileItemTest, TheProfileNumberShowsWhenItAddsANumberWithATagForTheMobileCase) {
  struct Case {
    const char* name;
    const char16_t* mobile;
    const char16_t* profile;
    bool mobileShown;
    bool profileShown;
    // The office tag is expected only beside a different mobile number. When the profile number
    // stands alone it has the plain tag.
    UINT profileTag;  // 0: not checked
  };
  const Case cases[] = {
      {.name = "same number twice",
       .mobile = u"4155550134",
       .profile = u"4155550134",
       .mobileShown = true,
       .profileShown = false,
       .profileTag = 0},
      {.name = "the same once written",
       .mobile = u"4155550134",
       .profile = u"(415) 555-0134",
       .mobileShown = true,
       .profileShown = false,
       .profileTag = 0},
      {.name = "no mobile",
       .mobile = u"",
       .profile = u"4155550134",
       .mobileShown = false,
       .profileShown = true,
       .profileTag = chat_res::kStringProfilePhoneNumber},
      {.name = "a different mobile",
       .mobile = u"4155550100",
       .profile = u"4155550134",
       .mobileShown = true,
       .profileShown = true,
       .profileTag = chat_res::kStringProfileOfficePhoneNumber},
      {.name = "no numbers",
       .mobile = u"",
       .profile = u"",
       .mobileShown = false,
       .profileShown = false,
       .profileTag = 0},
  };
  // One row is refilled for all the cases, so a row or tag left over from the case before would
  // fail the next one.
  Item* row = AddProfile(u"kim@sim.local");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::SimBuddy* kim = Buddy(u"kim@sim.local");
    kim->mobileNumber = c.mobile;
    kim->profilePhoneNumber = c.profile;
    Fill(row, u"kim@sim.local");
    EXPECT_EQ(Shown(row, Item::kFieldMobileNumber), c.mobileShown);
    EXPECT_EQ(Shown(row, Item::kFieldProfilePhoneNumber), c.profileShown);
    if (c.profileTag) {
      const std::string tag = ProfileText(c.profileTag);
      EXPECT_EQ(RowsU8(row->GetFieldTag(Item::kFieldProfilePhoneNumber)->GetText()), tag);
      // Screen readers take the label from this prefix, so it has to change together with the
      // visible tag.
      EXPECT_EQ(RowsU8(row->GetFieldValue(Item::kFieldProfilePhoneNumber)
                           ->GetAccProxyObject()
                           ->GetPrefixName()),
                tag);
    }
  }
}

TEST_F(ContactProfileItemTest, OthersTextsShowAsTheyAreAndNoBuddyChangesNothing) {
  sim::SimBuddy* alex = Buddy(u"alex@sim.local");
  // Tags and braces are markup in some controls. Text that comes from another person has to appear
  // letter for letter.
  alex->department = u"<b>R&D</b> {a x}";
  // Far longer than a usual title, to show that the field does not cut its text at a limit.
  alex->jobTitle = std::u16string(100000, u'w');
  Item* row = AddProfile(u"alex@sim.local");
  EXPECT_EQ(ValueText(row, Item::kFieldDepartment), "<b>R&D</b> {a x}");
  EXPECT_EQ(row->GetFieldValue(Item::kFieldJobTitle)->GetText().GetLength(), 100000);
  const int fields = row->GetShownFieldCount();
  // With null the row keeps what it showed, so the field count taken before still holds.
  row->SetContactInfo(nullptr);
  EXPECT_EQ(row->GetShownFieldCount(), fields);
}

TEST_F(ContactProfileItemTest, DirectNumbersScrollInABoxOfThreeAndARefillHidesTheSurplus) {
  InstallSip();
  // Set before the fill, as the mode decides whether the extension and direct numbers are shown.
  sip.extensionMode = true;
  sim::SimBuddy* kim = Buddy(u"kim@sim.local");
  kim->extensionNumber = u"2044";
  kim->directNumbers = {u"2125550101", u"2125550102", u"2125550103", u"2125550104", u"2125550105"};
  Item* row = AddProfile(u"kim@sim.local");
  DuiLib::CContainerUI* box = row->GetDirectNumberContainer();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(ValueText(row, Item::kFieldExtensionNumber), "2044");
  EXPECT_TRUE(Shown(row, Item::kFieldDirectNumbers));
  ASSERT_EQ(box->GetCount(), 5);
  // Three rows of 28 make 84, although there are five numbers. The rest is reached by scrolling.
  EXPECT_EQ(box->GetFixedHeight(), 84);
  auto* fourth = static_cast<DuiLib::CRichEditUI*>(box->GetItemAt(3));
  EXPECT_EQ(RowsU8(fourth->GetText()), "(212) 555-0104");
  EXPECT_EQ(RowsU8(fourth->GetAccProxyObject()->GetDisplayName()), "(212) 555-0104");
  // profile number, extension, five direct numbers, e-mail
  EXPECT_EQ(row->GetShownFieldCount(), 8);

  // The fourth field lies below the three visible ones, so focusing it must scroll the box.
  fourth->SetFocus();
  Pump();
  Layout();
  EXPECT_GT(box->GetScrollPos().cy, 0);
  const RECT field = fourth->GetPos(), view = box->GetPos();
  // Both edges are checked, so that scrolling too little and scrolling too far each fail.
  EXPECT_LE(field.bottom, view.bottom);
  EXPECT_GE(field.top, view.top);
  // Searched for and not compared with the whole list, because other reports may have been
  // recorded by now.
  EXPECT_NE(std::find(recorder.calls.begin(), recorder.calls.end(), "field 1"),
            recorder.calls.end());
  // The fields made for the numbers have the copy menu too.
  NotifyFrom(fourth, DUI_MSGTYPE_MENU);
  ASSERT_NE(ChatMsgInfoContactProfileItemTestApi::GetCopyMenu(*row), nullptr);
  EXPECT_TRUE(ChatMsgInfoContactProfileItemTestApi::GetCopyMenu(*row)->IsMenuShown());
  // Opening the menu has selected the whole value, so that Copy has something to take.
  EXPECT_EQ(RowsU8(fourth->GetSelText()), "(212) 555-0104");
  // Closed before the next steps, since a menu that still shows would turn down another request.
  ChatMsgInfoContactProfileItemTestApi::GetCopyMenu(*row)->HideMenu();
  Pump();

  // The last field is focused and remembered; a refill with two numbers reuses the fields
  // and hides the rest, and the remembered index never reaches past the shorter list.
  static_cast<DuiLib::CRichEditUI*>(box->GetItemAt(4))->SetFocus();
  ASSERT_TRUE(row->FindFocusedField());
  // Profile number 0, extension 1, direct numbers 2 to 6. The e-mail comes after them at 7.
  EXPECT_EQ(ChatMsgInfoContactProfileItemTestApi::GetFocusedFieldIndex(*row), 6);
  kim->directNumbers = {u"2125550101", u"2125550102"};
  Fill(row, u"kim@sim.local");
  // The box keeps its five fields after the refill. Code that walks it must go by visibility and
  // not by the count.
  ASSERT_EQ(box->GetCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(box->GetItemAt(i)->IsVisible(), i < 2) << i;
  // Two rows of 28. The box shrinks below its limit of three.
  EXPECT_EQ(box->GetFixedHeight(), 56);
  // Profile number, extension, two direct numbers and the e-mail.
  EXPECT_EQ(row->GetShownFieldCount(), 5);
  recorder.calls.clear();
  row->MoveFieldFocus(VK_DOWN);
  row->MoveFieldFocus(VK_UP);
  // The remembered 6 would lie past the end of the five fields now shown, so the index has to be
  // brought back into range before it is used.
  EXPECT_LT(ChatMsgInfoContactProfileItemTestApi::GetFocusedFieldIndex(*row),
            row->GetShownFieldCount());

  // No direct numbers and no extension: both rows hide.
  kim->directNumbers.clear();
  kim->extensionNumber.clear();
  Fill(row, u"kim@sim.local");
  EXPECT_FALSE(Shown(row, Item::kFieldDirectNumbers));
  EXPECT_FALSE(Shown(row, Item::kFieldExtensionNumber));
}

TEST_F(ContactProfileItemTest, InternalNumberModeShowsTheInternalNumber) {
  InstallSip();
  // Extension mode stays off, so the internal number shows by this mode alone.
  sip.internalMode = true;
  Buddy(u"kim@sim.local")->internalNumber = u"7001";
  Item* row = AddProfile(u"kim@sim.local");
  EXPECT_TRUE(Shown(row, Item::kFieldInternalNumber));
  EXPECT_EQ(ValueText(row, Item::kFieldInternalNumber), "7001");
  EXPECT_FALSE(Shown(row, Item::kFieldDirectNumbers));
}

TEST_F(ContactProfileItemTest, UpAndDownWalkTheShownFieldsAndHandOverAtTheEnds) {
  Item* row = AddProfile(u"alex@sim.local");
  // The row's place in the list, which it passes along when it hands a key over.
  const int index = Body()->GetItemIndex(row);
  // A copy of the walking order, so that the fields can be compared by position while the focus
  // moves.
  const std::vector<DuiLib::CRichEditUI*> fields =
      ChatMsgInfoContactProfileItemTestApi::GetFocusList(*row);
  ASSERT_EQ(fields.size(), 5u);

  // True enters at the first field, as when coming from above. False, further down, enters at the
  // last.
  row->TakeFocus(true);
  EXPECT_TRUE(row->IsSelected());
  // Besides answering, this call updates the remembered index, so it has to come before the index
  // is read.
  ASSERT_TRUE(row->FindFocusedField());
  EXPECT_EQ(ChatMsgInfoContactProfileItemTestApi::GetFocusedFieldIndex(*row), 0);
  recorder.calls.clear();
  row->MoveFieldFocus(VK_UP);
  // 38 is Up. On the first field the key goes to the sink with the row's index, and the focus
  // stays, as the Down that follows reaches field 1.
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"key 38 " + std::to_string(index)});
  row->MoveFieldFocus(VK_DOWN);
  EXPECT_TRUE(fields[1]->IsFocused());

  row->TakeFocus(false);
  ASSERT_TRUE(row->FindFocusedField());
  EXPECT_EQ(ChatMsgInfoContactProfileItemTestApi::GetFocusedFieldIndex(*row), 4);
  recorder.calls.clear();
  row->MoveFieldFocus(VK_DOWN);
  // 40 is Down, handed over from the last field in the same way.
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"key 40 " + std::to_string(index)});
  row->MoveFieldFocus(VK_UP);
  EXPECT_TRUE(fields[3]->IsFocused());
  // Another key leaves the focus where it is.
  row->MoveFieldFocus(VK_RIGHT);
  EXPECT_TRUE(fields[3]->IsFocused());

  // Nothing focused: nothing found, the index kept.
  window->pm.SetFocus(nullptr);
  EXPECT_FALSE(row->FindFocusedField());
  EXPECT_EQ(ChatMsgInfoContactProfileItemTestApi::GetFocusedFieldIndex(*row), 3);
}

TEST_F(ContactProfileItemTest, TheMenuSelectsAnUnselectedValueAndCopyPutsItOnTheClipboard) {
  // Clears what an earlier test may have copied, so that the text found at the end can only come
  // from this menu.
  pt::testing::ResetClipboard();
  Item* row = AddProfile(u"alex@sim.local");
  DuiLib::CRichEditUI* location = row->GetFieldValue(Item::kFieldLocation);
  location->SetFocus();
  // Removes the selection, since the menu selects the whole value only when nothing is selected
  // yet.
  location->SetSel(-1, 0);
  NotifyFrom(location, DUI_MSGTYPE_MENU);
  Skarn::CSafeDrawMenu* menu = ChatMsgInfoContactProfileItemTestApi::GetCopyMenu(*row);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->IsMenuShown());
  EXPECT_EQ(RowsU8(location->GetSelText()), "San Francisco");
  const Skarn::CDrawMenuItem* copy = menu->GetMenuItem(Item::kCommandCopy);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(RowsU8(copy->strText), ProfileText(chat_res::kStringProfileCopy));
  // A second request while the menu shows opens nothing more.
  EXPECT_FALSE(row->ShowCopyMenu(location));

  // Closes the menu as if Copy had been chosen. The command is carried out by the time the
  // messages are pumped.
  ASSERT_TRUE(menu->CloseWithCommand(Item::kCommandCopy));
  Pump();
  // The fallback differs from the expected text, so an empty clipboard fails clearly.
  EXPECT_EQ(pt::testing::ClipboardText().value_or(u"?"), u"San Francisco");

  // Leaving a field drops its selection.
  NotifyFrom(location, DUI_MSGTYPE_KILLFOCUS);
  EXPECT_EQ(RowsU8(location->GetSelText()), "");
}

}  // namespace
