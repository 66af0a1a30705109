// The code edit control: initialisation with and without the component, the controller's
// sends and their refusals, the length limit, code types and language names, the layout
// attribute, and what it does with position, visibility and focus.
#include "chat/input/snippet/SourceCodeEdit.h"

#include <memory>

#include "chat/SourceCodeEditFixture.h"
#include "chat/input/snippet/EditorText.h"
#include "chat/list/ChatAllFilesController.h"
#include "chat/list/ChatStarredMsgController.h"
#include "testing/Clipboard.h"
#include "testing/CodeEditor.h"

namespace {

using pt::test::SourceCodeEditFixture;
using Strings = std::vector<std::string>;

// Runs with the component staged, which is the fixture's default; the class further down overrides
// StagesComponent to take it away.
class SourceCodeEditTest : public SourceCodeEditFixture {};

TEST_F(SourceCodeEditTest, InitialisesAnEditorWindowOverItselfWithThePlainTextType) {
  CSourceCodeEdit* edit = AddEditor();
  HWND hwnd = EditorHwnd(edit);
  ASSERT_NE(hwnd, nullptr);
  WCHAR className[64] = {};
  GetClassNameW(hwnd, className, 64);
  EXPECT_EQ(std::u16string(className), u"SourceCodeEditCtrls");
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(edit->GetCodeType(), u".txt");
  EXPECT_EQ(edit->GetProperties().Get("PLAT_WIN"), "1") << "a copy of the base set";
  EXPECT_EQ(edit->GetProperties().Get("Language"), "");
  // The single notification comes from setting the initial .txt type. Heard also empties the
  // record, so each call covers what happened since the previous one.
  EXPECT_EQ(Heard(), Strings{"valuechanged"});

  RECT rc = {};
  GetWindowRect(hwnd, &rc);
  // GetWindowRect answers in screen coordinates. Mapping the rectangle's two corners from the
  // desktop to the host window gives the client coordinates that GetPos uses.
  MapWindowPoints(nullptr, window->GetHWND(), reinterpret_cast<POINT*>(&rc), 2);
  EXPECT_EQ(rc.left, edit->GetPos().left);
  EXPECT_EQ(rc.bottom, edit->GetPos().bottom);
  // The four numbers are edges, not a size: the editor becomes 200 wide and 100 high, and its
  // window follows within the call.
  edit->SetPos({20, 30, 220, 130});
  GetWindowRect(hwnd, &rc);
  MapWindowPoints(nullptr, window->GetHWND(), reinterpret_cast<POINT*>(&rc), 2);
  EXPECT_EQ(rc.left, 20);
  EXPECT_EQ(rc.top, 30);
  EXPECT_EQ(rc.right, 220);
  EXPECT_EQ(rc.bottom, 130);

  EXPECT_EQ(edit->GetControlFlags(), 0x13u);
  edit->SetEnabled(false);
  // The qualified call bypasses the override, so this compares with what the base container
  // answers: a disabled editor adds nothing of its own to the flags.
  EXPECT_EQ(edit->GetControlFlags(), edit->DuiLib::CContainerUI::GetControlFlags());
}

// Gives AddEditor no library to load, so the control exists without an editor window.
class SourceCodeEditWithoutComponentTest : public SourceCodeEditFixture {
  bool StagesComponent() const override { return false; }
};

TEST_F(SourceCodeEditWithoutComponentTest, StaysEmptyAndEverySendAnswersOne) {
  CSourceCodeEdit* edit = AddEditor();
  EXPECT_EQ(edit->GetEditorWindow(), nullptr);
  EXPECT_EQ(edit->GetCodeType(), u"");
  EXPECT_EQ(Heard(), Strings{}) << "no code type is set without the component";
  // 1 is the answer of a send that could not be made, so here it does not mean a text one byte
  // long. A caller has to check for the window before trusting a length.
  EXPECT_EQ(edit->GetLength(), 1);
  EXPECT_EQ(edit->Send(SCI_GETLINECOUNT), 1);
  EXPECT_EQ(edit->SendUnfiltered(SCI_GETDIRECTPOINTER), 1);
  EXPECT_EQ(edit->SetReadOnly(true), 1);
  EXPECT_EQ(edit->GetLanguageName(), u"Text");
  // There is nothing to compare after these two calls; they must simply get by without a window.
  edit->SetVisible(false);
  edit->SetFocus();
}

TEST_F(SourceCodeEditTest, SendRefusesTheComponentsRawPointersAndSendUnfilteredPassesThem) {
  CSourceCodeEdit* edit = AddEditor();
  const unsigned int refused[] = {SCI_GETDIRECTFUNCTION, SCI_GETDIRECTPOINTER,    SCI_GETDOCPOINTER,
                                  SCI_CREATEDOCUMENT,    SCI_GETCHARACTERPOINTER, SCI_CREATELOADER,
                                  SCI_PRIVATELEXERCALL};
  // The editor window exists here, so the 1 comes from Send's own filter and not from a missing
  // component.
  for (unsigned int message : refused) {
    SCOPED_TRACE(message);
    EXPECT_EQ(edit->Send(message), 1);
  }
  // The same message goes through unfiltered. Ruling out 1 excludes the refusal, and the direct
  // SendMessageW shows that the component's own answer came back unchanged.
  const sptr_t pointer = edit->SendUnfiltered(SCI_GETDIRECTPOINTER);
  EXPECT_NE(pointer, 1);
  EXPECT_EQ(pointer,
            static_cast<sptr_t>(::SendMessageW(EditorHwnd(edit), SCI_GETDIRECTPOINTER, 0, 0)));
}

TEST_F(SourceCodeEditTest, AFailureStatusAnswersOnlyTheSendThatLeftIt) {
  CSourceCodeEdit* edit = AddEditor();
  // Two lines of text make the true line count 2, which differs from the 1 of a refused send.
  SetText(edit, "one\ntwo");
  struct Row {
    const char* name;
    int status;
    sptr_t answer;  // of the failing send
  };
  // A failure status replaces the result of the send, up to and including 999.
  // SC_STATUS_WARN_START is where warnings begin, so that status is not turned into the answer and
  // the row expects 0.
  const Row rows[] = {
      {"failure", SC_STATUS_FAILURE, SC_STATUS_FAILURE},
      {"allocation failure", SC_STATUS_BADALLOC, SC_STATUS_BADALLOC},
      {"largest failure", 999, 999},
      {"a warning is no failure", SC_STATUS_WARN_START, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Arms a single call: the next line count leaves the status behind, and the one after it runs
    // normally.
    ASSERT_TRUE(
        pt::testing::FailNextCodeEditorCall(EditorHwnd(edit), SCI_GETLINECOUNT, row.status));
    EXPECT_EQ(edit->Send(SCI_GETLINECOUNT), row.answer);
    EXPECT_EQ(edit->Send(SCI_GETLINECOUNT), 2) << "the next send answers its own result";
    // Clears whatever the row left, such as the warning, so the next row starts from an OK status.
    edit->Send(SCI_SETSTATUS, SC_STATUS_OK);
  }
}

TEST_F(SourceCodeEditTest, TheLengthLimitCutsInsertionsToWholeCharacters) {
  struct Row {
    const char* name;
    int maximum;
    std::string before;
    std::u16string pasted;
    std::string after;
    // A cut insertion is reported as truncated in place of the usual textchanged, not in addition
    // to it.
    Strings heard;
  };
  const Row rows[] = {
      {.name = "within the limit",
       .maximum = 10,
       .before = "1234",
       .pasted = u"ab",
       .after = "1234ab",
       .heard = {"textchanged"}},
      {.name = "up to the limit",
       .maximum = 10,
       .before = "12345678",
       .pasted = u"ab",
       .after = "12345678ab",
       .heard = {"textchanged"}},
      {.name = "past the limit",
       .maximum = 10,
       .before = "12345678",
       .pasted = u"abcdef",
       .after = "12345678ab",
       .heard = {"SourceCodeEditTruncated"}},
      {.name = "a character cut",
       .maximum = 10,
       .before = "12345678",
       .pasted = u"a\u00e9",
       .after = "12345678a",
       .heard = {"SourceCodeEditTruncated"}},
      {.name = "no room for the character",
       .maximum = 10,
       .before = "123456789",
       .pasted = u"\u00e9",
       .after = "123456789",
       .heard = {"SourceCodeEditTruncated"}},
      {.name = "at the limit",
       .maximum = 10,
       .before = "1234567890",
       .pasted = u"x",
       .after = "1234567890",
       .heard = {"SourceCodeEditTruncated"}},
      {.name = "no limit",
       .maximum = 0,
       .before = "1234567890",
       .pasted = u"abc",
       .after = "1234567890abc",
       .heard = {"textchanged"}},
  };
  CSourceCodeEdit* edit = AddEditor();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The limit is lifted first, because the one from the row before would also apply while the
    // starting text is set.
    edit->SetMaxLength(0);
    SetText(edit, row.before);
    edit->SetMaxLength(row.maximum);
    // Discards the notifications of the preparation, so the check below hears the paste alone.
    Heard();
    pt::testing::SetClipboardText(row.pasted);
    ::SendMessageW(EditorHwnd(edit), WM_PASTE, 0, 0);
    EXPECT_EQ(Text(edit), row.after);
    EXPECT_EQ(Heard(), row.heard);
    // A change after a cut one is reported again.
    ::SendMessageW(EditorHwnd(edit), WM_KEYDOWN, VK_BACK, 0);
    EXPECT_EQ(Heard(), Strings{"textchanged"});
  }

  // Typed at the limit: nothing goes in.
  SetText(edit, "1234567890");
  edit->SetMaxLength(10);
  Heard();
  Type(edit, u"x");
  EXPECT_EQ(Text(edit), "1234567890");
  EXPECT_EQ(Heard(), Strings{"SourceCodeEditTruncated"});
}

TEST_F(SourceCodeEditTest, ANewCodeTypeConfiguresTheEditorOnce) {
  CSourceCodeEdit* edit = AddEditor();
  // Discards the valuechanged that creating the editor sent.
  Heard();
  edit->SetCodeType(u".cpp");
  // Repeating the current type does nothing; a second configuration would show as a second
  // valuechanged.
  edit->SetCodeType(u".cpp");
  EXPECT_EQ(Heard(), Strings{"valuechanged"});
  EXPECT_EQ(edit->GetCodeType(), u".cpp");
  EXPECT_EQ(edit->GetProperties().Get("Language"), "cpp");
  EXPECT_EQ(edit->Send(SCI_GETLEXER), SCLEX_CPP);
  SetText(edit, "int x = 1;");
  // Styles the text from 0 to its end (-1), since the style read below exists only once the lexer
  // has run. Position 0 is the "i" of "int", which is styled as a keyword if the word list
  // arrived.
  edit->Send(SCI_COLOURISE, 0, -1);
  EXPECT_EQ(edit->Send(SCI_GETSTYLEAT, 0), SCE_WORD) << "the language's keywords were given";
}

TEST_F(SourceCodeEditTest, TheLanguageNameComesFromTheNameAndLanguageFamilies) {
  CSourceCodeEdit* edit = AddEditor();
  // A reference to the control's own set, not a copy, so the values set here are what
  // GetLanguageName looks up.
  PropSetFile& props = edit->GetProperties();
  // The lookup takes two steps. For .h the pattern "*.cpp;*.h" gives "cpp", then *language.cpp
  // gives "C++|.cpp||", and the part before the first bar is the name. The Go entry has no bar and
  // is taken whole. If either step finds nothing, the name is "Text".
  props.Set("name.*.cpp;*.h", "cpp");
  props.Set("*language.cpp", "C++|.cpp||");
  props.Set("name.*.rs", "rust");
  props.Set("name.*.go", "go");
  props.Set("*language.go", "Go");
  // Refers to $(more) before that key is set, so the reference is expanded when the menu is read
  // and not when it is stored.
  props.Set("menu.language", "C++|.cpp||$(more)");
  props.Set("more", "Go|.go||");
  struct Row {
    const char16_t* codeType;
    const char16_t* name;
  };
  const Row rows[] = {
      {u".cpp", u"C++"}, {u".h", u"C++"},
      {u".go", u"Go"},   {u".rs", u"Text"},  // a name without a language
      {u".zz", u"Text"},                     // no name
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.codeType));
    edit->SetCodeType(row.codeType);
    EXPECT_EQ(edit->GetLanguageName(), row.name);
  }
  EXPECT_EQ(edit->GetLanguageMenu(), u"C++|.cpp||Go|.go||");
}

TEST_F(SourceCodeEditTest, TheReadonlyAttributeHoldsOnceTheEditorExists) {
  struct Row {
    const char16_t* value;
    sptr_t readOnly;
    std::string afterTyping;
  };
  // The comparison is case-sensitive: "TRUE" does not count as true and leaves the editor
  // writable.
  const Row rows[] = {{u"true", 1, ""}, {u"false", 0, "ab"}, {u"TRUE", 0, "ab"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.value));
    CSourceCodeEdit* edit = AddEditor({{u"readonly", row.value}});
    EXPECT_EQ(edit->Send(SCI_GETREADONLY), row.readOnly);
    // Typing checks the effect and not just the flag: a read-only editor must stay empty.
    Type(edit, u"ab");
    EXPECT_EQ(Text(edit), row.afterTyping);
    // Takes this row's editor out of the layout before the next one is added; edit is not used
    // after this.
    root->Remove(edit);
  }
  CSourceCodeEdit* edit = AddEditor();
  edit->SetReadOnly(true);
  EXPECT_EQ(edit->Send(SCI_GETREADONLY), 1);
  edit->SetWrap(true);
  EXPECT_EQ(edit->Send(SCI_GETWRAPMODE), SC_WRAP_WORD);
  edit->SetWrap(false);
  EXPECT_EQ(edit->Send(SCI_GETWRAPMODE), SC_WRAP_NONE);
}

TEST_F(SourceCodeEditTest, HidingTakesTheEditorWindowAwayAndFocusGoesToIt) {
  CSourceCodeEdit* edit = AddEditor();
  HWND hwnd = EditorHwnd(edit);
  // Giving the control the focus must move the Win32 focus to the editor window, since that is
  // where keystrokes go.
  edit->SetFocus();
  EXPECT_EQ(GetFocus(), hwnd);

  struct Row {
    const char* name;
    void (*hide)(CSourceCodeEdit*);
  };
  const Row rows[] = {
      {"the control hidden", [](CSourceCodeEdit* e) { e->SetVisible(false); }},
      {"its parent hidden", [](CSourceCodeEdit* e) { e->GetParent()->SetVisible(false); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Either level may have been hidden by the row before, so both are shown again, followed by
    // the editor window itself.
    edit->SetVisible(true);
    root->SetVisible(true);
    ShowWindow(hwnd, SW_SHOW);
    // The DirectUI focus is put on the control first, so finding no focused control below proves
    // that hiding took it away.
    window->pm.SetFocus(edit);
    row.hide(edit);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    EXPECT_EQ(window->pm.GetFocus(), nullptr);
  }
  EXPECT_TRUE(edit->IsMsgFocusControlWant(nullptr));
}

TEST_F(SourceCodeEditTest, LoadFileSetsTheTextOfAFileEvenAReadOnlyOne) {
  CSourceCodeEdit* edit = AddEditor();
  const std::filesystem::path file = folderA / "draft._txt";
  // Binary mode keeps the line end as a single "\n", so the text can be compared byte for byte.
  std::ofstream(file, std::ios::binary) << "int main() {}\n";
  // A file the user may only read (a dropped one) loads all the same.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  edit->LoadFile(pt::FromNativePath(file.string()).c_str());
  EXPECT_EQ(Text(edit), "int main() {}\n");
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);

  // What cannot be opened leaves the text as it was.
  SetText(edit, "kept");
  // A directory and a missing file are two different ways for opening to fail. Both must be
  // noticed before the old text is touched.
  for (const std::filesystem::path& path : {folderA, folderA / "missing"}) {
    SCOPED_TRACE(path.string());
    EXPECT_FALSE(LoadEditorText(*edit, pt::FromNativePath(path.string()).c_str()));
    EXPECT_EQ(Text(edit), "kept");
  }
}

TEST_F(SourceCodeEditTest, AStagedPropertyFileWithBrokenAndOutsizedValuesGivesDefaults) {
  {
    // The inner block closes the file before AddEditor causes it to be read. Appending keeps the
    // staged settings, and the leading line break ends a last line that may lack one.
    std::ofstream file(folderA / "Embedded.properties", std::ios::binary | std::ios::app);
    // The two colours are too short for the #RRGGBB form. The keyword line holds 10 << 20, that is
    // 10,485,760, characters, and the margin width does not fit in 32 bits and ends in a plus
    // sign.
    file << "\nedge.colour=#1\ncaret.fore=#FF\nkeywords.*.cpp=" << std::string(10 << 20, 'k')
         << "\nline.margin.width=99999999999+\n";
  }
  CSourceCodeEdit* edit = AddEditor();
  ASSERT_NE(EditorHwnd(edit), nullptr);
  edit->SetCodeType(u".cpp");
  uptr_t colour = 1;
  sptr_t unused = 0;
  ASSERT_TRUE(
      pt::testing::CodeEditorLastSetting(EditorHwnd(edit), SCI_SETEDGECOLOUR, &colour, &unused));
  // Colours are stored with red in the lowest byte, so this default is red 0xFF, green 0xDA and
  // blue 0xDA: a light red.
  EXPECT_EQ(colour, 0xDADAFFu);
  // colour still holds the edge colour here, so the 0 expected next has to come from the
  // component.
  ASSERT_TRUE(
      pt::testing::CodeEditorLastSetting(EditorHwnd(edit), SCI_SETCARETFORE, &colour, &unused));
  EXPECT_EQ(colour, 0u);
  EXPECT_EQ(edit->GetProperties().Get("keywords.*.cpp"), "")
      << "a line past the reader's bound is dropped whole";
  sptr_t margin = 0;
  ASSERT_TRUE(pt::testing::CodeEditorSetting(EditorHwnd(edit), SCI_SETMARGINWIDTHN, 0, &margin));
  EXPECT_LT(margin, 400) << "the margin is bounded";
}

TEST_F(SourceCodeEditTest, TheStarredAndAllFilesBuildersMakeTheControl) {
  CChatStarredMsgController starred(nullptr);
  CChatAllFilesController allFiles(nullptr);
  for (DuiLib::CControlUI* control :
       {starred.CreateControl(u"SourceCodeEdit"), allFiles.CreateControl(u"SourceCodeEdit")}) {
    // The controls were created without a parent, so nothing else deletes them; each pass takes
    // ownership of one.
    std::unique_ptr<DuiLib::CControlUI> owned(control);
    EXPECT_NE(dynamic_cast<CSourceCodeEdit*>(control), nullptr);
  }
}

}  // namespace
