// The compose input handler on a window's rich edit after a sign-in: the Ctrl keys it takes
// from the edit and those it leaves, the Up key of an empty box, the right click over an
// inline picture, attaching and detaching the edit, the object maps and the copy of inline
// emoji as text with its record kept by the chat data manager.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/services/ChatDataManager.h"
#include "emoji/EmojiHelper.h"
#include "support/chat/ComposeEditFixture.h"
#include "testing/Clipboard.h"
#include "testing/Desktop.h"
#include "win32/Path.h"
#include "win32/Utf.h"

namespace {

// A delegate of another class than the compose box's helper.
struct InputDelegateDouble : ISessionEditInputHandler::Delegate {
  int OnMentionTriggerTyped() override { return 0; }
  int OnMentionFilter(const Vrel::CStringW&) override { return 0; }
  int OnChannelTriggerTyped() override { return 0; }
  int OnChannelFilter(const Vrel::CStringW&) override { return 0; }
  void OnReserved5() override {}
  void SetMentionListVisible(bool) override {}
  void SetSlashListVisible(bool) override {}
  void OnFilePasted(const Vrel::CStringW&) override {}
  // The info is copied instead of keeping the pointer, so a test can read a menu's fields after
  // the handler's call has returned.
  void ShowContextMenu(EditContextMenuInfo* info) override { menus.push_back(*info); }
  void OnSlashCommandFilter(const Vrel::CStringW&) override {}
  std::vector<EditContextMenuInfo> menus;
};

// The compose box's helper as the message controller sees it, counting its menus.
struct InputBoxHelperDouble : CChatInputBoxHelper {
  // Only the menu is overridden; the rest is the real helper class, which is what sets this double
  // apart from InputDelegateDouble in the Up key test.
  void ShowContextMenu(EditContextMenuInfo* info) override { menus.push_back(*info); }
  std::vector<EditContextMenuInfo> menus;
};

// Writes a call as one string: the key code, the session, then the thread in brackets. VK_UP is
// 38, so a press in session s-1 without a thread reads "38 s-1 []".
struct NavigationRecorder : ISessionEditInputNavigationKeyHandler {
  void OnNavigationKey(UINT key, const Vrel::CStringW& session,
                       const Vrel::CStringW& thread) override {
    calls.push_back(std::to_string(key) + " " + pt::Utf16ToUtf8(session.View()) + " [" +
                    pt::Utf16ToUtf8(thread.View()) + "]");
  }
  std::vector<std::string> calls;
};

// The base class is constructed before the helper member, so its constructor gets the address of
// an object that does not exist yet. It can keep that pointer but must not call through it until
// this constructor has finished.
class SessionEditInputHandlerTest : public pt::test::ComposeEditFixture {
 protected:
  // The second control, the button "other", is there to take the focus away from the edit. The
  // edit does not get the focus at the start, so a test that needs it calls SetFocus itself.
  SessionEditInputHandlerTest()
      : ComposeEditFixture(
            &helper, {.markup = u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"60\" "
                                u"multiline=\"true\"/><Button name=\"other\" height=\"20\"/>"
                                u"</VerticalLayout></Window>",
                      .followChanges = false,
                      .focus = false}) {}
  // A key pressed through the window, with the modifiers held.
  void PressWith(WPARAM key, bool ctrl, bool alt = false, bool shift = false) {
    // WM_KEYDOWN carries the key but not the modifiers, so the key states have to be set before
    // the message is sent.
    pt::testing::SetKeyState(VK_CONTROL, ctrl);
    pt::testing::SetKeyState(VK_MENU, alt);
    pt::testing::SetKeyState(VK_SHIFT, shift);
    SendMessageW(hwnd, WM_KEYDOWN, key, 0);
    // Released again, or the next key or click of the test would still see them held.
    pt::testing::SetKeyState(VK_CONTROL, false);
    pt::testing::SetKeyState(VK_MENU, false);
    pt::testing::SetKeyState(VK_SHIFT, false);
  }

  InputBoxHelperDouble helper;
};

// The first half calls the handler directly and looks at the handled flag alone; the second goes
// through the window, where a key left unhandled would reach the edit as well.
TEST_F(SessionEditInputHandlerTest, CtrlEditKeysAreTakenOnceAndOtherChordsPassToTheEdit) {
  struct Row {
    const char* name;
    WPARAM key;
    bool ctrl, alt, shift;
    bool taken;
  };
  const Row rows[] = {
      {.name = "Ctrl+V", .key = 'V', .ctrl = true, .alt = false, .shift = false, .taken = true},
      {.name = "Ctrl+C", .key = 'C', .ctrl = true, .alt = false, .shift = false, .taken = true},
      {.name = "Ctrl+X", .key = 'X', .ctrl = true, .alt = false, .shift = false, .taken = true},
      {.name = "Ctrl+Z", .key = 'Z', .ctrl = true, .alt = false, .shift = false, .taken = true},
      {.name = "Ctrl+Y", .key = 'Y', .ctrl = true, .alt = false, .shift = false, .taken = true},
      {.name = "Ctrl+Shift+V",
       .key = 'V',
       .ctrl = true,
       .alt = false,
       .shift = true,
       .taken = false},
      {.name = "Ctrl+Alt+C", .key = 'C', .ctrl = true, .alt = true, .shift = false, .taken = false},
      {.name = "V alone", .key = 'V', .ctrl = false, .alt = false, .shift = false, .taken = false},
      {.name = "Ctrl+A", .key = 'A', .ctrl = true, .alt = false, .shift = false, .taken = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row sets the three states and does not release them, so no row depends on the one
    // before. PressWith sets them afresh and releases them after the loop.
    pt::testing::SetKeyState(VK_CONTROL, row.ctrl);
    pt::testing::SetKeyState(VK_MENU, row.alt);
    pt::testing::SetKeyState(VK_SHIFT, row.shift);
    // The flag starts as the opposite of what is expected, so the handler has to write it in both
    // cases: for Ctrl+V it must turn false into true, for Ctrl+A true into false.
    bool handled = !row.taken;
    handler->MessageHandler(WM_KEYDOWN, row.key, 0, handled);
    EXPECT_EQ(handled, row.taken);
  }
  // Through the window: the handler has the edit paste once, and the edit does not again.
  edit->SetText(u"");
  edit->SetFocus();
  // Two characters make a double paste visible: if the edit handled the key too, the text would be
  // "xyxy".
  pt::testing::SetClipboardText(u"xy");
  PressWith('V', true);
  EXPECT_EQ(Text(), u"xy");
  // The paste is one undo step and is undone by one press, which leaves the box empty.
  PressWith('Z', true);
  EXPECT_EQ(Text(), u"");
}

// In "ab\rcd" the range 1 to 3 covers "b" and the CR; only "b" is cut and the CR stays, giving
// "a\rcd". The range 0 to 3 starts at the text's first position, so its CR goes too and "cd" is
// left. Without a CR the whole range is cut: "abcd" loses "bc".
TEST_F(SessionEditInputHandlerTest, CtrlXKeepsAClosingParagraphMarkUnlessTheTextStartsWithIt) {
  struct Row {
    const char* name;
    const char16_t* text;
    long start, end;
    const char16_t* left;
  };
  const Row rows[] = {
      {.name = "ending in CR, later in the text",
       .text = u"ab\rcd",
       .start = 1,
       .end = 3,
       .left = u"a\rcd"},
      {.name = "ending in CR, from position 0",
       .text = u"ab\rcd",
       .start = 0,
       .end = 3,
       .left = u"cd"},
      {.name = "no CR", .text = u"abcd", .start = 1, .end = 3, .left = u"ad"},
  };
  edit->SetFocus();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(row.text);
    edit->SetSel(row.start, row.end);
    PressWith('X', true);
    EXPECT_EQ(Text(), std::u16string(row.left));
  }
}

// The key is taken only when the edit has the focus, holds no text and the delegate is the compose
// box's helper. The last three rows each break one of these conditions and keep the other two.
TEST_F(SessionEditInputHandlerTest, UpInAnEmptyFocusedBoxGoesToTheMessageController) {
  NavigationRecorder nav;
  InputDelegateDouble other;
  struct Row {
    const char* name;
    const char16_t* threadId;
    bool focused;
    const char16_t* text;
    bool otherDelegate;
    const char* call;  // "" when not taken
  };
  const Row rows[] = {
      {.name = "a chat's compose box",
       .threadId = u"",
       .focused = true,
       .text = u"",
       .otherDelegate = false,
       .call = "38 s-1 []"},
      {.name = "a reply input",
       .threadId = u"t-9",
       .focused = true,
       .text = u"",
       .otherDelegate = false,
       .call = "38 s-1 [t-9]"},
      {.name = "a box with text",
       .threadId = u"",
       .focused = true,
       .text = u"hi",
       .otherDelegate = false,
       .call = ""},
      {.name = "an unfocused box",
       .threadId = u"",
       .focused = false,
       .text = u"",
       .otherDelegate = false,
       .call = ""},
      {.name = "another delegate class",
       .threadId = u"",
       .focused = true,
       .text = u"",
       .otherDelegate = true,
       .call = ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    nav.calls.clear();
    // The session and thread expected in the recorded call come from the helper, so its ids are
    // set before the key is sent.
    helper.SetIds(u"s-1", row.threadId);
    // The delegate is fixed at construction, so each row needs its own handler. The cast gives
    // both branches of the conditional a common type; the two doubles are unrelated classes
    // otherwise.
    CSessionEditInputHandler h(
        row.otherDelegate ? static_cast<ISessionEditInputHandler::Delegate*>(&other) : &helper,
        edit, copyPaste);
    // This takes the edit's filter hook over from the fixture's handler, which is attached again
    // after the loop.
    h.AttachEdit(edit);
    h.SetNavigationKeyHandler(&nav);
    edit->SetText(row.text);
    if (row.focused) {
      edit->SetFocus();
    } else {
      // The rows before this one left the focus on the edit, so it has to be moved away
      // explicitly.
      window->pm.FindControl(u"other")->SetFocus();
    }
    bool handled = false;
    h.MessageHandler(WM_KEYDOWN, VK_UP, 0, handled);
    // An empty call string stands for a key that is not taken: the flag must stay false and
    // nothing may be recorded.
    EXPECT_EQ(handled, *row.call != 0);
    EXPECT_EQ(nav.calls,
              *row.call ? std::vector<std::string>{row.call} : std::vector<std::string>{});
    // Detached before the local handler is destroyed and before the next row attaches another one
    // to the same edit.
    h.DetachEdit();
  }
  handler->AttachEdit(edit);
}

// Three clicks cover the cases: no selection and a picture under the click, a selection away from
// the click, and no selection with plain text under the click.
TEST_F(SessionEditInputHandlerTest, ARightClickOnAPictureSelectsItUnlessASelectionIsElsewhere) {
  edit->SetText(u"abcd");
  edit->SetSel(2, 2);
  // The picture goes in at the caret and takes one position, shown as U+FFFC. The positions are
  // then a 0, b 1, picture 2, c 3, d 4.
  ASSERT_TRUE(pt::test::InsertSolidPicture(edit, 5, 4, 0xFF2080C0));
  ASSERT_EQ(Text(), std::u16string(u"ab\uFFFCcd"));
  const POINT picture = edit->GetCharPos(2);
  // GetCharPos gives a character's corner; one pixel further in each direction lies inside it.
  const POINT onPicture = {picture.x + 1, picture.y + 1};
  const POINT onD = {edit->GetCharPos(4).x + 1, edit->GetCharPos(4).y + 1};

  edit->SetSel(0, 0);
  RightClick(onPicture);
  long s = 0, e = 0;
  edit->GetSel(s, e);
  EXPECT_EQ(s, 2);
  EXPECT_EQ(e, 3);
  ASSERT_EQ(helper.menus.size(), 1u);
  EXPECT_TRUE(helper.menus[0].pictureSelected);
  EXPECT_TRUE(helper.menus[0].suggestions.empty());

  // Only "a" is selected and the click lands on "d", so the range 0 to 1 must survive and the menu
  // must not report a picture.
  edit->SetSel(0, 1);
  RightClick(onD);
  edit->GetSel(s, e);
  EXPECT_EQ(s, 0) << "the selection stays";
  EXPECT_EQ(e, 1);
  ASSERT_EQ(helper.menus.size(), 2u);
  EXPECT_FALSE(helper.menus[1].pictureSelected);

  edit->SetSel(0, 0);
  RightClick(onD);
  edit->GetSel(s, e);
  EXPECT_EQ(s, 4) << "the caret goes under the click";
  EXPECT_EQ(e, 4);
}

TEST_F(SessionEditInputHandlerTest, AttachingNothingIsIgnoredAndDetachingAnswersTheEdit) {
  // The null is dropped without detaching the current edit, so the hook is still the fixture's
  // handler.
  handler->AttachEdit(nullptr);
  EXPECT_EQ(edit->GetMessageFilterHook(), handler.get());
  // The first detach hands back the edit and clears the hook; a second has nothing left and
  // answers null.
  EXPECT_EQ(handler->DetachEdit(), edit);
  EXPECT_EQ(edit->GetMessageFilterHook(), nullptr);
  EXPECT_EQ(handler->DetachEdit(), nullptr);
  // A handler that goes with its edit still attached takes its hook with it.
  {
    CSessionEditInputHandler other(&helper, edit, copyPaste);
    other.AttachEdit(edit);
    EXPECT_EQ(edit->GetMessageFilterHook(), &other);
  }
  EXPECT_EQ(edit->GetMessageFilterHook(), nullptr);
  // An edit that goes first leaves the handler with nothing to touch.
  {
    // Created outside the window's markup, so the test can delete it while the handler is still
    // attached.
    DuiLib::CRichEditUI* loose = new DuiLib::CRichEditUI;
    CSessionEditInputHandler other(&helper, loose, copyPaste);
    other.AttachEdit(loose);
    delete loose;
    // A null answer shows that the handler dropped its pointer when the edit was destroyed;
    // returning the old one would hand out a dangling pointer.
    EXPECT_EQ(other.DetachEdit(), nullptr);
  }
}

TEST_F(SessionEditInputHandlerTest, TheObjectMapsKeepTheirRecords) {
  // The second add uses the same id with value 4 and is ignored, so the lookup still finds 3.
  handler->AddEmojiObject(1, UINT_PTR{3}, 2);
  handler->AddEmojiObject(1, UINT_PTR{4}, 2);
  EmojiObjectRecord emoji;
  ASSERT_TRUE(handler->GetEmojiObject(1, emoji));
  EXPECT_EQ(emoji.value, 3u) << "an existing id is kept";
  handler->UpdateEmojiObject({1, 2, 3, 10, 11});
  // Id 9 was never added, so this must not create a record; the lookup below fails.
  handler->UpdateEmojiObject({9, 2, 3, 10, 11});
  ASSERT_TRUE(handler->GetEmojiObject(1, emoji));
  EXPECT_EQ(emoji.start, 10);
  // Filled with marker values to show that a failed lookup leaves the caller's record alone.
  EmojiObjectRecord untouched{77, 0, 0, -5, -5};
  EXPECT_FALSE(handler->GetEmojiObject(9, untouched)) << "an update adds nothing";
  EXPECT_EQ(untouched.objectId, 77u);
  handler->RemoveEmojiObject(1);
  EXPECT_FALSE(handler->GetEmojiObject(1, emoji));

  const std::string kept = DataRootPath() + "/kept.png";
  const std::string temporary = DataRootPath() + "/temporary.png";
  // The temporary streams close at the end of their statements, so both files are on disk before
  // the reset.
  std::ofstream(kept) << "x";
  std::ofstream(temporary) << "x";
  handler->AddPictureObject({2, pt::FromNativePath(kept).c_str(), 0});
  handler->AddPictureObject({3, pt::FromNativePath(temporary).c_str(), 0});
  // Setting a flag works only for a recorded id: 3 was added, 4 was not.
  EXPECT_TRUE(handler->SetPictureObjectFlag(3, 1));
  EXPECT_FALSE(handler->SetPictureObjectFlag(4, 1));
  PictureObjectRecord picture;
  ASSERT_TRUE(handler->GetPictureObject(3, picture));
  EXPECT_EQ(picture.flag, 1u);
  // Drops the records and deletes the files of flagged ones, here only the one under id 3.
  handler->ResetObjects();
  EXPECT_FALSE(handler->GetPictureObject(2, picture));
  EXPECT_TRUE(std::ifstream(kept).good()) << "an unflagged file stays";
  EXPECT_FALSE(std::ifstream(temporary).good()) << "a flagged file goes";

  // The picture limit counts pictures in the edit, not emoji.
  edit->SetText(u"");
  // Three objects go in, and recording 13 as an emoji leaves two that count. A limit of 2 is thus
  // reached, 3 leaves room for one more, and -1 does not stop an addition.
  for (DWORD id : {11u, 12u, 13u}) ASSERT_TRUE(pt::test::InsertSolidPicture(edit, id));
  handler->AddEmojiObject(13, UINT_PTR{0}, 2);
  handler->SetMaxPictureObjects(2);
  EXPECT_FALSE(handler->CanAddPictureObject());
  handler->SetMaxPictureObjects(3);
  EXPECT_TRUE(handler->CanAddPictureObject());
  handler->SetMaxPictureObjects(-1);
  EXPECT_TRUE(handler->CanAddPictureObject());
}

TEST_F(SessionEditInputHandlerTest, ACopyTurnsInlineEmojiIntoTextAndKeepsTheirRecord) {
  CEmojiHelper* emoji = GetChatUIManager()->GetEmojiHelper();
  Vrel::CStringW builtin3;
  ASSERT_TRUE(emoji->GetBuiltinEmojiText(3, builtin3));
  IEmojiItem* item3 = emoji->GetEmojiItem(0, 3);
  ASSERT_NE(item3, nullptr);
  edit->SetText(u"ab");
  edit->SetSel(1, 1);
  ASSERT_TRUE(pt::test::InsertSolidPicture(edit, 21));
  // The object itself is a plain coloured bitmap; this record under its id 21 is what makes it
  // read as built-in emoji 3.
  handler->AddEmojiObject(21, UINT_PTR{3}, 2);
  const std::u16string expanded = u"a" + std::u16string(builtin3.View()) + u"b";

  Vrel::CStringW plain;
  handler->GetPlainText(plain);
  EXPECT_EQ(plain.View(), expanded);
  DuiLib::CDuiString out;
  // Positions 0 and 1 are "a" and the emoji, so the copied text ends with the emoji's text and
  // lacks the "b".
  edit->SetSel(0, 2);
  EXPECT_TRUE(handler->CopySelection(&out, false, false, false));
  EXPECT_EQ(out.Str(), u"a" + std::u16string(builtin3.View()));

  // Ctrl+C: the text goes to the clipboard and the data manager keeps the emoji's item.
  edit->SetSel(0, 3);
  edit->SetFocus();
  PressWith('C', true);
  EXPECT_EQ(pt::testing::ClipboardText(), expanded);
  CopyRecord record;
  copyPaste->GetCopyRecord(record);
  EXPECT_EQ(record, CopyRecord{item3});
  // A copy without emoji forgets the record, unless asked to keep it.
  edit->SetSel(0, 1);
  // The second argument asks to keep the record, so the emoji from Ctrl+C is still there although
  // only "a" is copied. The next call passes false and the record is emptied.
  EXPECT_TRUE(handler->CopySelection(nullptr, true, false, false));
  copyPaste->GetCopyRecord(record);
  EXPECT_EQ(record.size(), 1u);
  EXPECT_TRUE(handler->CopySelection(nullptr, false, false, false));
  copyPaste->GetCopyRecord(record);
  EXPECT_TRUE(record.empty());
  EXPECT_EQ(pt::testing::ClipboardText(), u"a");
}

TEST_F(SessionEditInputHandlerTest, ANewLineGoesInOnlyWhileTheEditIsFocused) {
  edit->SetText(u"ab");
  edit->SetSel(1, 1);
  // The fixture starts without the focus on the edit, so this call must change nothing.
  handler->InsertNewLine();
  EXPECT_EQ(Text(), u"ab") << "not focused";
  edit->SetFocus();
  handler->InsertNewLine();
  EXPECT_EQ(Text(), u"a\r\nb");
}

}  // namespace
