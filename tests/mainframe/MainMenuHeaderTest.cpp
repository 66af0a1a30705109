// The main menu's user header and personal note: the name shortened to its room, the
// account-type and e-mail lines, the masking and its setting, the note's round trip to the
// messenger, and the keys that walk the header's buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/CustomizeTabButton.h"
#include "mainframe/menus/MainMenuController.h"
#include "mainframe/menus/MainMenuWnd.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "sim/ScriptFile.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/ResString.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "support/module/CustomizeTabButtonTestApi.h"
#include "support/module/MainMenuControllerTestApi.h"
#include "testing/Desktop.h"
#include "vadorar/Policy.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// A measure of fixed metrics: every UTF-16 unit is 7 wide, so a pair is 14.
int MmhtMeasure(const Vrel::CStringW& text) { return 7 * text.GetLength(); }

bool MmhtIsHigh(WCHAR c) { return c >= 0xD800 && c <= 0xDBFF; }

// The shortening as the stepwise loop does it: one character fewer at a time until the
// prefix and "..." fit or fewer than three characters are left; a cut inside a pair steps
// back before the pair.
Vrel::CStringW MmhtStepwise(const Vrel::CStringW& name, int space, bool* shortened) {
  *shortened = false;
  const int length = name.GetLength();
  if (length <= 3 || MmhtMeasure(name) <= space) return name;
  *shortened = true;
  Vrel::CStringW shown;
  for (int n = 1;; ++n) {
    int keep = length - n;
    if (keep > 0 && MmhtIsHigh(name[keep - 1])) --keep;
    shown = name.Left(keep) + u"...";
    if (length - n < 3 || MmhtMeasure(shown) <= space) break;
  }
  return shown;
}

std::u16string Repeat(const std::u16string& part, int times) {
  std::u16string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

}  // namespace

// The halving finds what the stepwise loop finds, for short, long, emoji and mixed names at
// every room from none to more than enough; a name of three characters is never cut.
TEST(MainMenuHeaderShortenName, FindsTheStepwiseResultAndNeverSplitsAPair) {
  struct Row {
    const char* name;
    std::u16string text;
  };
  const Row rows[] = {
      {"three characters", u"Ada"},
      {"four characters", u"Adam"},
      {"sixty characters", Repeat(u"Quill ", 10)},
      {"emoji only", Repeat(u"\U0001F600", 30)},
      {"mixed", u"A" + Repeat(u"\U0001F600b", 12) + u"cd"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Vrel::CStringW name(row.text.c_str());
    for (int space = 0; space <= MmhtMeasure(name) + 14; space += 3) {
      SCOPED_TRACE(space);
      bool expectedCut = false, cut = false;
      const Vrel::CStringW expected = MmhtStepwise(name, space, &expectedCut);
      const Vrel::CStringW shown = CMainMenuWnd::ShortenName(name, space, MmhtMeasure, &cut);
      EXPECT_EQ(std::u16string(shown), std::u16string(expected));
      EXPECT_EQ(cut, expectedCut);
      if (!cut) continue;
      const int keep = shown.GetLength() - 3;
      ASSERT_GE(keep, 1);
      EXPECT_FALSE(MmhtIsHigh(shown[keep - 1])) << "the prefix ends inside a pair";
    }
  }
}

// A name of 2,000 emoji in a small room: a short prefix of whole pairs and "...".
TEST(MainMenuHeaderShortenName, AHugeEmojiNameBecomesWholePairs) {
  const Vrel::CStringW name(Repeat(u"\U0001F469", 2000).c_str());
  bool cut = false;
  const Vrel::CStringW shown = CMainMenuWnd::ShortenName(name, 100, MmhtMeasure, &cut);
  EXPECT_TRUE(cut);
  EXPECT_EQ(std::u16string(shown), Repeat(u"\U0001F469", 5) + u"...");
}

// ---- through the module ---------------------------------------------------------------

namespace {

using pt::test::ResString;

constexpr WCHAR kMmhtMenuClass[] = u"TKPTMainMenuWndClass";
constexpr int kMmhtShowEmailSetting = 296;

class MainMenuHeaderTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    SignInToMainWindow();
  }
  void TearDown() override {
    Close();
    ModuleFixture::TearDown();
  }

  // Clicks the avatar; the menu opens without a selection (the mouse opening).
  HWND Open() {
    HWND frame = FindWindowOfClass(pt::test::kMainFrameClass);
    EXPECT_TRUE(pt::test::UiClick(frame, u"btn_avatar"));
    menu_ = FindWindowOfClass(kMmhtMenuClass);
    EXPECT_NE(menu_, nullptr);
    return menu_;
  }
  void Close() {
    if (CMainMenuController* controller = GetMainMenuController()) controller->CloseMenu();
    Pump();
    menu_ = nullptr;
  }
  void Reopen() {
    Close();
    Open();
  }
  void Run(const char* script) {
    sim::ScriptFile file;
    std::string error;
    ASSERT_TRUE(file.Parse(script, &error)) << error;
    file.Run(Host().Script(), {});
    Pump();
  }

  CMainMenuController* Controller() { return GetMainMenuController(); }
  CMainMenuWnd* Window() { return Controller() ? Controller()->GetMenuWnd() : nullptr; }
  DuiLib::CControlUI* Control(const WCHAR* name) { return pt::test::UiFindControl(menu_, name); }
  template <class T>
  T* ControlAs(const WCHAR* name) {
    return dynamic_cast<T*>(Control(name));
  }
  std::u16string Text(const WCHAR* name) {
    return pt::test::UiText(menu_, name).value_or(u"<missing>");
  }
  std::u16string Tooltip(const WCHAR* name) {
    DuiLib::CControlUI* control = Control(name);
    return control ? std::u16string(control->GetToolTip().View()) : u"<missing>";
  }
  bool Shown(const WCHAR* name) {
    DuiLib::CControlUI* control = Control(name);
    return control && control->IsVisible();
  }
  // The name of the control with the menu's keyboard focus; "list" for the menu list.
  std::string FocusName() {
    DuiLib::CPaintManagerUI* manager = pt::test::UiManagerOf(menu_);
    DuiLib::CControlUI* focus = manager ? manager->GetFocus() : nullptr;
    if (!focus) return "none";
    if (Window() && focus == Window()->GetList()) return "list";
    return pt::Utf16ToUtf8(focus->GetName().View());
  }
  int CurrentIndex() { return Window() ? Window()->GetCurrentIndex() : -2; }
  std::u16string StoredNote() { return std::u16string(Controller()->GetPersonalNote()); }
  std::u16string PendingNote() {
    return std::u16string(CMainMenuControllerTestApi::GetNoteRequestId(*Controller()));
  }
  std::u16string BuddyNote() {
    ns_kavo_messager::IMessengerBuddy* me = Host().Messenger().GetMyself();
    return me ? std::u16string(pt::WideView(me->GetPersonalNote())) : u"<no user>";
  }
  // Clicks the note editor, puts the caret at the end of its text and types there.
  void TypeInNote(const std::u16string& text) {
    ASSERT_TRUE(pt::test::UiClick(menu_, u"edit_personal_note"));
    auto* editor = ControlAs<DuiLib::CRichEditUI>(u"edit_personal_note");
    ASSERT_NE(editor, nullptr);
    const long end = editor->GetTextLength();
    editor->SetSel(end, end);
    pt::testing::TypeText(menu_, text);
    pt::test::UiPump();
  }
  static std::u16string Formatted(UINT id, const WCHAR* text) {
    Vrel::CStringW line;
    line.Format(ResString(id).c_str(), text);
    return std::u16string(line);
  }

  HWND menu_ = nullptr;
};

}  // namespace

// Sign-ins through another service show their account text, or their own text without one,
// and never the show/hide button, even while the masker masks.
TEST_F(MainMenuHeaderTest, OtherSignInsShowTheirAccountTextAndNoMaskButton) {
  struct Row {
    const char* name;
    int loginType;
    const char16_t* account;
    std::u16string line;
  };
  const Row rows[] = {
      {"21 without text", 21, u"", ResString(mainframe_res::kStringSignInPartner)},
      {"21 with text", 21, u"ada.p",
       Formatted(mainframe_res::kStringSignInPartnerAccount, u"ada.p")},
      {"22 without text", 22, u"", ResString(mainframe_res::kStringSignInSocial)},
      {"22 with text", 22, u"ada.s",
       Formatted(mainframe_res::kStringSignInSocialAccount, u"ada.s")},
      {"23 without text", 23, u"", ResString(mainframe_res::kStringSignInDirectory)},
      {"23 with text", 23, u"ada.d",
       Formatted(mainframe_res::kStringSignInDirectoryAccount, u"ada.d")},
  };
  Host().Script().SetEmailMasking(1, 1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().SetSignInState(row.loginType);
    Host().Script().SetSignInAccountText(row.account);
    Reopen();
    EXPECT_EQ(Text(u"lb_user_mail"), row.line);
    EXPECT_FALSE(Shown(u"btn_show_mask"));
    EXPECT_FALSE(Shown(u"ele_tell_others"));
  }
}

// With setting 296 false and masking on, the line shows the masked address; the button shows
// the full one and stores 296 = true, leaving the menu open; a second click masks again.
TEST_F(MainMenuHeaderTest, TheMaskButtonShowsTheFullAddressAndStoresTheChoice) {
  Host().Script().SetEmailMasking(1, 1);
  Open();
  EXPECT_EQ(Text(u"lb_user_mail"), u"a***@example.com");
  EXPECT_TRUE(Shown(u"btn_show_mask"));
  EXPECT_EQ(Tooltip(u"btn_show_mask"), ResString(mainframe_res::kStringShowEmail));

  ASSERT_TRUE(pt::test::UiClick(menu_, u"btn_show_mask"));
  ASSERT_TRUE(IsWindow(menu_)) << "the menu stays open";
  EXPECT_EQ(Text(u"lb_user_mail"), u"ada.quill@example.com");
  EXPECT_EQ(Tooltip(u"btn_show_mask"), ResString(mainframe_res::kStringHideEmail));
  bool shown = false;
  EXPECT_TRUE(Vrel::QueryBooleanPolicyValueFromMemory(kMmhtShowEmailSetting, shown));
  EXPECT_TRUE(shown);

  Reopen();
  EXPECT_EQ(Text(u"lb_user_mail"), u"ada.quill@example.com") << "the choice is kept";
  ASSERT_TRUE(pt::test::UiClick(menu_, u"btn_show_mask"));
  EXPECT_EQ(Text(u"lb_user_mail"), u"a***@example.com");
  EXPECT_TRUE(Vrel::QueryBooleanPolicyValueFromMemory(kMmhtShowEmailSetting, shown));
  EXPECT_FALSE(shown);

  // A masker that does not mask: the full address and no button.
  Host().Script().SetEmailMasking(1, 0);
  Reopen();
  EXPECT_EQ(Text(u"lb_user_mail"), u"ada.quill@example.com");
  EXPECT_FALSE(Shown(u"btn_show_mask"));
}

// The account-type button's text by the two flags and the badge, its colours, and its width
// fitted to the text (70 with the badge).
TEST_F(MainMenuHeaderTest, TheAccountButtonFollowsTheFlagsAndTheBadge) {
  struct Row {
    const char* name;
    int flagA0, flagA1, flagB, badge;
    UINT text;
    bool gradient;
  };
  const Row rows[] = {
      {.name = "neither flag",
       .flagA0 = 0,
       .flagA1 = 0,
       .flagB = 0,
       .badge = 0,
       .text = mainframe_res::kStringAccountBasic,
       .gradient = false},
      {.name = "flag A",
       .flagA0 = 1,
       .flagA1 = 1,
       .flagB = 0,
       .badge = 0,
       .text = mainframe_res::kStringAccountLicensed,
       .gradient = true},
      {.name = "flags A and B",
       .flagA0 = 1,
       .flagA1 = 0,
       .flagB = 1,
       .badge = 0,
       .text = mainframe_res::kStringAccountBusiness,
       .gradient = false},
      {.name = "flag B alone",
       .flagA0 = 0,
       .flagA1 = 0,
       .flagB = 1,
       .badge = 0,
       .text = mainframe_res::kStringAccountBasic,
       .gradient = false},
      {.name = "badge",
       .flagA0 = 0,
       .flagA1 = 0,
       .flagB = 0,
       .badge = 1,
       .text = mainframe_res::kStringAccountBadge,
       .gradient = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().SetAccountFlags(row.flagA0, row.flagA1, row.flagB);
    Host().Script().SetBadgeFlag(row.badge);
    Reopen();
    auto* button = ControlAs<CCustomizeTabButton>(u"btn_user_type");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(std::u16string(button->GetText().View()), ResString(row.text));
    EXPECT_EQ(CCustomizeTabButtonTestApi::IsGradient(*button), row.gradient);
    if (row.flagA1 == 0 && !row.badge) {
      EXPECT_EQ(button->GetTextColor(), 0xFF0E72EDu);
    }
    if (row.badge) {
      EXPECT_EQ(button->GetFixedWidth(), 70);
    } else {
      EXPECT_GT(button->GetFixedWidth(), 0);
      EXPECT_LE(button->GetFixedWidth(), button->GetMaxWidth());
      EXPECT_EQ(Tooltip(u"btn_user_type"), u"") << "the text fits";
    }
  }
}

// A short name is never cut; a long one shows its first characters and "..." with the full
// name as tooltip; 2,000 emoji cost nothing more and show no half pair.
TEST_F(MainMenuHeaderTest, TheNameIsFittedToTheUserRow) {
  struct Row {
    const char* name;
    std::u16string full;
    bool cut;
  };
  const Row rows[] = {
      {"3 characters", u"Ada", false},
      {"60 characters", Repeat(u"Quill ", 10), true},
      {"2,000 emoji", Repeat(u"\U0001F469", 2000), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().App().SetDisplayName(row.full);
    Reopen();
    const std::u16string shown = Text(u"edit_user");
    if (!row.cut) {
      EXPECT_EQ(shown, row.full);
      EXPECT_EQ(Tooltip(u"edit_user"), u"");
      continue;
    }
    ASSERT_GT(shown.size(), 3u);
    EXPECT_LT(shown.size(), row.full.size());
    EXPECT_EQ(shown.substr(shown.size() - 3), u"...");
    const std::u16string prefix = shown.substr(0, shown.size() - 3);
    EXPECT_EQ(row.full.compare(0, prefix.size(), prefix), 0);
    EXPECT_FALSE(MmhtIsHigh(prefix.back())) << "no half pair";
    EXPECT_EQ(Tooltip(u"edit_user"), row.full);
  }
}

// The stored note shows in the editor with its delete button; leaving the editor with the
// same text (trailing blanks alone are no change) sends nothing; a change is sent, shown and
// kept when the messenger answers.
TEST_F(MainMenuHeaderTest, TheNoteIsSentOnlyWhenItChanged) {
  Host().Script().SetMyNote(u"Back at 3");  // read when the menu's controller is made
  Open();
  EXPECT_EQ(Text(u"edit_personal_note"), u"Back at 3");
  EXPECT_TRUE(Shown(u"personal_edit_delete_btn"));
  auto* row = ControlAs<DuiLib::CListContainerElementUI>(u"ele_personal_note");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(std::u16string(row->GetAccessibleText().View()),
            ResString(mainframe_res::kStringPersonalNote) + u" Back at 3");

  TypeInNote(u"   ");
  ASSERT_TRUE(pt::test::UiPressKey(menu_, VK_RETURN));
  EXPECT_EQ(FocusName(), "list") << "Return ends editing";
  EXPECT_EQ(PendingNote(), u"");
  EXPECT_EQ(StoredNote(), u"Back at 3");

  TypeInNote(u"!");
  Window()->GetList()->SetFocus();  // leaves the editor without a pump
  EXPECT_EQ(PendingNote(), u"note-1");
  EXPECT_EQ(StoredNote(), u"Back at 3   !") << "the editor's text, trimmed at its ends only";
  Pump();
  EXPECT_EQ(PendingNote(), u"");
  EXPECT_EQ(StoredNote(), u"Back at 3   !");
  EXPECT_EQ(BuddyNote(), u"Back at 3   !");
}

// A change the messenger refuses later clears the stored note; the user's note stays.
TEST_F(MainMenuHeaderTest, ALaterFailureClearsTheStoredNote) {
  Open();
  Run("messenger.FailNextNote\n");
  TypeInNote(u"Lunch");
  Window()->GetList()->SetFocus();
  EXPECT_EQ(StoredNote(), u"Lunch");
  Pump();
  EXPECT_EQ(PendingNote(), u"");
  EXPECT_EQ(StoredNote(), u"");
  EXPECT_EQ(BuddyNote(), u"");
}

// Hub 304 counts only for the pending request: a null id, or an answer while none is
// pending, changes nothing; the pending id matches without case.
TEST_F(MainMenuHeaderTest, OnlyThePendingRequestsAnswerCounts) {
  Open();
  TypeInNote(u"Lunch");
  Window()->GetList()->SetFocus();
  ASSERT_EQ(PendingNote(), u"note-1");
  SendHub<kNotifyPersonalNoteResult>(nullptr, 1);
  EXPECT_EQ(PendingNote(), u"note-1");
  EXPECT_EQ(StoredNote(), u"Lunch");
  SendHub<kNotifyPersonalNoteResult>(u"NOTE-1", 1);
  EXPECT_EQ(PendingNote(), u"");
  EXPECT_EQ(StoredNote(), u"") << "the matching answer's error";
  Pump();  // the messenger's own answer finds nothing pending
  EXPECT_EQ(StoredNote(), u"");

  Controller()->LoadPersonalNote();
  const std::u16string kept = StoredNote();
  SendHub<kNotifyPersonalNoteResult>(u"note-1", 1);
  EXPECT_EQ(StoredNote(), kept) << "nothing pending";
}

// The editor takes 49 characters of 60 typed; the delete button comes with the first
// character and goes with the last.
TEST_F(MainMenuHeaderTest, TheEditorKeeps49CharactersAndTheDeleteButtonFollowsTheText) {
  Open();
  EXPECT_FALSE(Shown(u"personal_edit_delete_btn"));
  TypeInNote(u"a");
  EXPECT_TRUE(Shown(u"personal_edit_delete_btn"));
  ASSERT_TRUE(pt::test::UiPressKey(menu_, VK_BACK));
  EXPECT_EQ(Text(u"edit_personal_note"), u"");
  EXPECT_FALSE(Shown(u"personal_edit_delete_btn"));

  TypeInNote(Repeat(u"n", 60));
  EXPECT_EQ(Text(u"edit_personal_note"), Repeat(u"n", 49));
}

// The delete button empties the note at once, asks the messenger, keeps the menu open and
// gives the editor the focus.
TEST_F(MainMenuHeaderTest, TheDeleteButtonEmptiesTheNote) {
  Host().Script().SetMyNote(u"Back at 3");  // read when the menu's controller is made
  Open();
  ASSERT_TRUE(Shown(u"personal_edit_delete_btn"));
  ASSERT_TRUE(pt::test::UiClick(menu_, u"personal_edit_delete_btn"));
  ASSERT_TRUE(IsWindow(menu_));
  EXPECT_EQ(Text(u"edit_personal_note"), u"");
  EXPECT_FALSE(Shown(u"personal_edit_delete_btn"));
  EXPECT_EQ(StoredNote(), u"");
  EXPECT_EQ(FocusName(), "edit_personal_note");
  EXPECT_EQ(BuddyNote(), u"") << "the messenger took the empty note";
}

namespace {

// One key on the header: where the focus and the list's current index start, the key, and
// where they end ("list" is the menu list; a null focus or index -1: not checked, the
// list's own key handling decides).
struct MmhtKeyRow {
  const char* name;
  const char* from;
  int index;
  UINT key;
  bool shift;
  const char* to;
  int toIndex;
};

class MainMenuHeaderKeysTest : public MainMenuHeaderTest {
 protected:
  // Every header control shown: moderation, a masking masker and a note.
  void OpenFull() {
    Host().Script().SetChatModeration(1);
    Host().Script().SetEmailMasking(1, 1);
    Host().Script().SetMyNote(u"Back at 3");
    Open();
    ASSERT_TRUE(Shown(u"icon_chat_moderation"));
    ASSERT_TRUE(Shown(u"btn_show_mask"));
    ASSERT_TRUE(Shown(u"personal_edit_delete_btn"));
  }
  // Only the account button and the editor shown.
  void OpenBare() {
    Host().Script().SetEmailMasking(0, 0);
    Open();
    ASSERT_FALSE(Shown(u"icon_chat_moderation"));
    ASSERT_FALSE(Shown(u"btn_show_mask"));
    ASSERT_FALSE(Shown(u"personal_edit_delete_btn"));
  }
  void Place(const char* focus, int index) {
    DuiLib::CListUI* list = Window()->GetList();
    list->SelectItem(index, false, false, false);
    if (std::string(focus) == "list") list->SetFocus();
    else Control(pt::Utf8ToUtf16(focus).c_str())->SetFocus();
    Pump();
  }
  void RunRows(const std::vector<MmhtKeyRow>& rows) {
    for (const MmhtKeyRow& row : rows) {
      SCOPED_TRACE(row.name);
      Place(row.from, row.index);
      ASSERT_TRUE(pt::test::UiPressKey(menu_, row.key, row.shift));
      ASSERT_TRUE(IsWindow(menu_));
      if (row.to) {
        EXPECT_EQ(FocusName(), row.to);
      }
      if (row.toIndex >= 0) {
        EXPECT_EQ(CurrentIndex(), row.toIndex);
      }
    }
  }
};

constexpr const char* kMmhtAccount = "btn_user_type";
constexpr const char* kMmhtModeration = "icon_chat_moderation";
constexpr const char* kMmhtMask = "btn_show_mask";
constexpr const char* kMmhtEditor = "edit_personal_note";
constexpr const char* kMmhtDelete = "personal_edit_delete_btn";

}  // namespace

// Up and Down through the header's controls with all of them shown.
TEST_F(MainMenuHeaderKeysTest, UpAndDownWalkTheHeaderControls) {
  OpenFull();
  RunRows({
      {"account, Down: moderation", kMmhtAccount, 0, VK_DOWN, false, kMmhtModeration, 0},
      {"moderation, Down: mask", kMmhtModeration, 0, VK_DOWN, false, kMmhtMask, 0},
      {"mask, Down: the list, next", kMmhtMask, 0, VK_DOWN, false, "list", 1},
      {"mask, Up: moderation", kMmhtMask, 0, VK_UP, false, kMmhtModeration, 0},
      {"moderation, Up: account", kMmhtModeration, 0, VK_UP, false, kMmhtAccount, 0},
      {"editor, Down: delete", kMmhtEditor, 1, VK_DOWN, false, kMmhtDelete, 1},
      {"delete, Down: the list, next", kMmhtDelete, 1, VK_DOWN, false, "list", 2},
      {"delete, Up: editor", kMmhtDelete, 1, VK_UP, false, kMmhtEditor, 1},
      {"editor, Up: the list", kMmhtEditor, 1, VK_UP, false, "list", 1},
      {"list at 0, Down: account", "list", 0, VK_DOWN, false, kMmhtAccount, 0},
      {"list at 1, Down: editor", "list", 1, VK_DOWN, false, kMmhtEditor, 1},
      {"list at 1, Up: mask", "list", 1, VK_UP, false, kMmhtMask, 0},
      {"list at 2, Up: delete", "list", 2, VK_UP, false, kMmhtDelete, 1},
      {"list at 2, Down: the list moves", "list", 2, VK_DOWN, false, nullptr, 3},
  });
  // Delete, Up selects the whole note in the editor.
  Place(kMmhtDelete, 1);
  ASSERT_TRUE(pt::test::UiPressKey(menu_, VK_UP));
  auto* editor = ControlAs<DuiLib::CRichEditUI>(u"edit_personal_note");
  long start = -1, end = -1;
  editor->GetSel(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, editor->GetTextLength());
}

// With the moderation mark, the mask button and the delete button hidden, the walk skips
// them; without the note row the keys only give the list the focus.
TEST_F(MainMenuHeaderKeysTest, HiddenControlsAreSkipped) {
  OpenBare();
  RunRows({
      {"account, Down: the list, next", kMmhtAccount, 0, VK_DOWN, false, "list", 1},
      {"list at 1, Up: account", "list", 1, VK_UP, false, kMmhtAccount, 0},
      {"editor, Down: the list, next", kMmhtEditor, 1, VK_DOWN, false, "list", 2},
      {"list at 2, Up: editor", "list", 2, VK_UP, false, kMmhtEditor, 1},
  });
  Close();
  Host().Script().SetChatEnabled(0);
  Open();
  ASSERT_FALSE(Shown(u"ele_personal_note"));
  // The list takes the focus and moves on by itself, over the hidden rows.
  RunRows({{"no note row: the list", kMmhtAccount, 0, VK_DOWN, false, nullptr, 2}});
}

// Tab and Shift+Tab round the user row's buttons, into and out of the note row, and nothing
// on other rows.
TEST_F(MainMenuHeaderKeysTest, TabWalksTheRowsButtons) {
  OpenFull();
  RunRows({
      {"nothing, Tab: account", "list", 0, VK_TAB, false, kMmhtAccount, 0},
      {"account, Tab: moderation", kMmhtAccount, 0, VK_TAB, false, kMmhtModeration, 0},
      {"moderation, Tab: mask", kMmhtModeration, 0, VK_TAB, false, kMmhtMask, 0},
      {"mask, Tab: account", kMmhtMask, 0, VK_TAB, false, kMmhtAccount, 0},
      {"nothing, Shift+Tab: mask", "list", 0, VK_TAB, true, kMmhtMask, 0},
      {"mask, Shift+Tab: moderation", kMmhtMask, 0, VK_TAB, true, kMmhtModeration, 0},
      {"moderation, Shift+Tab: account", kMmhtModeration, 0, VK_TAB, true, kMmhtAccount, 0},
      {"account, Shift+Tab: mask", kMmhtAccount, 0, VK_TAB, true, kMmhtMask, 0},
      {"note row, Tab: editor", "list", 1, VK_TAB, false, kMmhtEditor, 1},
      {"delete, Tab: editor", kMmhtDelete, 1, VK_TAB, false, kMmhtEditor, 1},
      {"editor, Tab: delete", kMmhtEditor, 1, VK_TAB, false, kMmhtDelete, 1},
      {"another row: nothing", "list", 3, VK_TAB, false, "list", 3},
  });
  EXPECT_EQ(Text(u"edit_personal_note"), u"Back at 3") << "no tab character went in";
}

TEST_F(MainMenuHeaderKeysTest, TabWithHiddenButtons) {
  OpenBare();
  RunRows({
      {"account alone, Tab: stays", kMmhtAccount, 0, VK_TAB, false, kMmhtAccount, 0},
      {"account alone, Shift+Tab: the list", "list", 0, VK_TAB, true, "list", 0},
      {"editor without delete, Tab: the list", kMmhtEditor, 1, VK_TAB, false, "list", 1},
  });
}

// The note, the name and the sign-in account text are shown as the text they are, markup
// and all.
TEST_F(MainMenuHeaderTest, TheNoteAndTheNameStayPlainText) {
  const std::u16string markup = u"<b>Out</b> {i}now{/i} & \"back\"";
  Host().Script().SetMyNote(markup);
  Host().App().SetDisplayName(u"<i>Ada</i>");
  Host().Script().SetSignInState(21);
  Host().Script().SetSignInAccountText(u"<u>ada</u>");
  Open();
  EXPECT_EQ(Text(u"edit_user"), u"<i>Ada</i>");
  auto* line = ControlAs<DuiLib::CLabelUI>(u"lb_user_mail");
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->IsShowHtml());
  EXPECT_EQ(Text(u"lb_user_mail"),
            Formatted(mainframe_res::kStringSignInPartnerAccount, u"<u>ada</u>"));
  Host().Script().SetSignInState(sim::SimAppModule::kStateSignedIn);
  Controller()->LoadPersonalNote();
  Reopen();
  EXPECT_EQ(Text(u"edit_personal_note"), markup);
}

// Editing starts from the note row with the whole note selected, once.
TEST_F(MainMenuHeaderKeysTest, EditingStartsWithTheWholeNoteSelected) {
  OpenFull();
  Place("list", 1);
  ASSERT_TRUE(Window()->StartNoteEditing());
  EXPECT_EQ(FocusName(), kMmhtEditor);
  auto* editor = ControlAs<DuiLib::CRichEditUI>(u"edit_personal_note");
  long start = -1, end = -1;
  editor->GetSel(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, editor->GetTextLength());
  EXPECT_FALSE(Window()->StartNoteEditing()) << "already editing";
}
