// The code snippet edit window over an open chat, with the code editor component staged as
// the download window leaves it: its title rule, drops, drafts, the create button, sending,
// and changing a sent snippet through the messenger's edit request and its result.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/input/snippet/ClientDataFolder.h"
#include "chat/input/snippet/CodeSnippetEditWnd.h"
#include "chat/input/snippet/SourceCodeEdit.h"
#include "chat/input/snippet/SourceCodeEditMgr.h"
#include "chat/items/CodeSnippetMsgItemUI.h"
#include "chat/messages/IDelayedSendReceiver.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/chat/CodeSnippetEditWndTestApi.h"
#include "support/platform/BuildPaths.h"
#include "support/platform/UiInput.h"
#include "testing/DropFiles.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WideCrt.h"
#include "win32/Win32.h"
#include "support/module/WndContainerTestApi.h"

namespace code_snippet_edit_test {

using Api = CodeSnippetEditWndTestApi;
namespace fs = std::filesystem;

// Drives the snippet edit window from opening to closing, with a real editor component and a
// simulated messenger. The fixture stages the component's files, loads it and opens a chat; tests
// then open the window through the window container, a row or the panel's button. Input reaches
// the window as posted messages, clicks or direct calls, and Pump lets the queued work run.
// Results are read from the controls, from the settings file, from files on disk and from the
// messenger's recorded calls. A window that has closed must be looked up again through Current,
// since earlier pointers to it are no longer good.
constexpr WCHAR kChat[] = u"alex@sim.local";
constexpr WCHAR kEditClass[] = u"TKCodeSnippetEdit";

// Binary mode keeps the line ends as given, so the text can be compared byte for byte. The close
// comes first in the last expression: the file is closed even after a short write, and a failure
// to flush on closing counts as a failed write.
bool WriteBytes(const std::u16string& path, const std::string& bytes) {
  FILE* file = _wfopen(path.c_str(), u"wb");
  if (!file) return false;
  const bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return fclose(file) == 0 && written;
}

// Copies the text, so the result stays usable after the control or its window is gone.
std::u16string Str(const DuiLib::CDuiString& text) { return std::u16string(text.GetData()); }

// Fixture with the editor component in place and one chat open. The component outlives the window
// that uses it: it is loaded before a window is opened and unloaded after the window is destroyed.
class CodeSnippetEditWndTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    // A fatal failure in the base SetUp returns from that function alone; without this check the
    // code below would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    // Any manager from before is dropped ahead of the copying, so EnsureLoaded further down starts
    // afresh with the files staged here.
    DestroySourceCodeEditMgr();
    const fs::path folder = pt::ToNativePath(GetUserDataDir().GetString());
    fs::create_directories(folder);
    const fs::path built = fs::path(pt::test::BinDir()) / "SciLexer.dll";
    // The library and its .p7s file are copied as a pair from the build folder. Overwriting is
    // asked for because copy_file otherwise throws when a file of that name exists.
    fs::copy_file(built, folder / "SciLexer.dll", fs::copy_options::overwrite_existing);
    fs::copy_file(built.string() + ".p7s", folder / "SciLexer.dll.p7s",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(pt::test::SourceDir() + "/sim/data/files/Embedded.properties",
                  folder / "Embedded.properties", fs::copy_options::overwrite_existing);
    // Fails the setup at once if the component does not load, instead of letting every later check
    // on the editor fail for the same reason.
    ASSERT_TRUE(GetSourceCodeEditMgr().EnsureLoaded());
    panel = Open(kChat);
    ASSERT_NE(panel, nullptr);
    main = FindWindowOfClass(pt::test::kMainFrameClass);
    config = GetChatDataManager()->GetUserClientConfigPath();
    ASSERT_FALSE(config.IsEmpty());
    // This folder lies under the user's data but is not where drafts are kept, which the test of
    // stored draft paths relies on.
    scratch = GetUserDataDir() + u"edit-test";
    ::CreateDirectoryW(scratch.GetString(), nullptr);
  }
  void TearDown() override {
    // The editor's window goes before the component that runs it is unloaded.
    if (CCodeSnippetEditWnd* window = Current()) ::DestroyWindow(window->GetHWND());
    // Unloading comes after the window's destruction and before the base class takes down the rest
    // of the environment.
    DestroySourceCodeEditMgr();
    MessagePanelFixture::TearDown();
  }

  // Opens an empty window for the fixture's chat, with the main window as its owner. The result is
  // null if no live window came out of it, so callers assert on it before use. A thread name is
  // passed by the test that needs the send to fail.
  CCodeSnippetEditWnd* OpenNew(const WCHAR* thread = u"") {
    CYLWndContainer::GetInstance()->ShowCodeSnippetEditWnd(
        main, CCodeSnippetEditWnd::kModeNew, kChat, thread, u"", u"", u"", u"", nullptr);
    Pump();
    return Current();
  }
  // The container may still hold a pointer when the window itself has been destroyed, so the
  // handle is checked as well. Null therefore covers both never opened and already closed.
  static CCodeSnippetEditWnd* Current() {
    CCodeSnippetEditWnd* window =
        CYLWndContainerTestApi::GetCodeSnippetEditWnd(*CYLWndContainer::GetInstance());
    return window && ::IsWindow(window->GetHWND()) ? window : nullptr;
  }
  // A file in the scratch folder with the text.
  std::u16string Stage(const std::u16string& name, const std::string& text) {
    // A failed write is reported but does not stop the test; the path is returned either way. An
    // existing file of the same name is replaced.
    const std::u16string path = std::u16string(scratch.GetString()) + u"\\" + name;
    EXPECT_TRUE(WriteBytes(path, text));
    return path;
  }
  // The drop is posted, not sent, so the window handles it inside Pump. On return the title, text
  // and language from the file can be checked.
  void Drop(CCodeSnippetEditWnd* window, const std::u16string& path) {
    HDROP drop = pt::testing::MakeDropFiles({path}, POINT{40, 200});
    ::PostMessageW(window->GetHWND(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    Pump();
  }
  static std::string EditorText(CCodeSnippetEditWnd* window) {
    CSourceCodeEdit* editor = Api::Editor(*window);
    // One extra byte holds the terminating NUL that the editor writes, and it is cut off again
    // below. For "echo 2\n" the length is 7, the buffer 8 and the result 7 bytes.
    std::string text(static_cast<size_t>(editor->GetLength()) + 1, '\0');
    editor->SendPointer(SCI_GETTEXT, text.size(), text.data());
    text.resize(text.size() - 1);
    return text;
  }
  static std::u16string Title(CCodeSnippetEditWnd* window) {
    return Str(Api::TitleBox(*window)->GetText());
  }
  static bool CreateEnabled(CCodeSnippetEditWnd* window) {
    return Api::CreateButton(*window)->IsEnabled();
  }
  // Reads a value straight from the settings file, independent of the window's own code. A missing
  // key and an empty value both come back as an empty string, so an empty result means that no
  // value is stored, not that the key is absent.
  std::u16string Setting(const WCHAR* key) {
    std::u16string buffer(32768, u'\0');
    // The call returns the number of characters copied without the terminator, which makes it the
    // right new size for the string.
    buffer.resize(::GetPrivateProfileStringW(u"code.snippet", key, u"", buffer.data(), 32768,
                                             config.GetString()));
    return buffer;
  }
  // Closes as the title bar's close does, which keeps a draft; the cancel button takes another
  // path and discards it. The pointer passed in must not be used afterwards.
  void Close(CCodeSnippetEditWnd* window) {
    ::PostMessageW(window->GetHWND(), WM_CLOSE, 0, 0);
    Pump();
  }
  // A sent snippet of the chat, unpacked beside its row; null when the row did not come.
  CCodeSnippetMsgItemUI* SentSnippet() {
    // The id is kept in the fixture because the test of the edit request builds the expected call
    // from it.
    messageId = Host().Script().DeliverSnippet(kChat, u"launch.sh.zip");
    Pump();
    // The store's file of the message, which a change replaces.
    EXPECT_TRUE(Host().Script().StoreSnippetFile(kChat, messageId, u"snippet-file-1"));
    // The cast gives null both when no row was found and when the row is of another type, so one
    // null check in the test covers both.
    return dynamic_cast<CCodeSnippetMsgItemUI*>(
        panel->GetListHelper().FindMessageItem(messageId.c_str()));
  }
  // Joins the recorded calls into one text that is printed when an expectation fails.
  std::string AllCalls() {
    std::string all;
    for (const std::string& line : Host().Messenger().Calls().Lines()) all += line + "\n";
    return all;
  }
  // Searching backwards from position 0 can match at the start alone, so this counts calls that
  // begin with the prefix. A prefix may end within the arguments, which lets a test pin down the
  // chat and the message too.
  int MessengerCalls(const std::string& prefix) {
    int count = 0;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind(prefix, 0) == 0) ++count;
    return count;
  }

  CChatMsgPanel* panel = nullptr;
  HWND main = nullptr;
  // Path of the settings file, which Setting reads and the stored-path test writes to.
  Vrel::CStringW config;
  // Has no trailing backslash; Stage puts one in.
  Vrel::CStringW scratch;
  std::u16string messageId;
};

TEST_F(CodeSnippetEditWndTest, OpensModallyWithTheLanguagesAndTheirExtensions) {
  CCodeSnippetEditWnd* window = OpenNew();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(::IsWindowVisible(window->GetHWND()));
  // A modal window disables its owner, so the disabled main window is the sign of modality here.
  EXPECT_FALSE(::IsWindowEnabled(main)) << "modal over the main window";
  DuiLib::CComboUI* list = Api::TypeList(*window);
  ASSERT_GT(list->GetCount(), 1);
  EXPECT_EQ(list->GetCurSel(), 0);
  for (int i = 0; i < list->GetCount(); ++i) {
    DuiLib::CControlUI* entry = list->GetItemAt(i);
    ASSERT_NE(entry->GetInterface(u"CodeSnippetComboElement"), nullptr);
    // The user data of an entry is its file extension, and the check demands a leading dot. The
    // editor's code type uses the same form, which makes the comparison after the loop possible.
    EXPECT_EQ(Str(entry->GetUserData()).rfind(u".", 0), 0u)
        << pt::Utf16ToUtf8(Str(entry->GetText()));
  }
  // The list and the editor must start out in agreement: the selected first entry carries the
  // extension that the editor already has.
  EXPECT_EQ(Str(list->GetItemAt(0)->GetUserData()),
            std::u16string(Api::Editor(*window)->GetCodeType().GetString()));
  EXPECT_EQ(Str(Api::CreateButton(*window)->GetText()),
            std::u16string(module_res::Text(chat_res::kStringSnippetEditCreate).GetString()));
  EXPECT_FALSE(CreateEnabled(window)) << "nothing written yet";
}

// Letters, digits, dot, hyphen and underscore stay; other characters turn into one blank per
// UTF-16 unit, so the length does not change. In the fourth case the accented letter gives one
// blank, the typed blank stays, and the emoji, a surrogate pair, gives two: four blanks after
// "caf".
TEST_F(CodeSnippetEditWndTest, TitleCharactersOutsideTheFileNameSetBecomeBlanks) {
  CCodeSnippetEditWnd* window = OpenNew();
  ASSERT_NE(window, nullptr);
  const struct {
    std::u16string typed;
    std::u16string shown;
  } cases[] = {
      {u"deploy-v1_2.py", u"deploy-v1_2.py"},
      {u"a/b\\c", u"a b c"},
      {u"x:*?\"<>|y", u"x       y"},
      {u"caf\u00e9 \U0001F600", u"caf    "},
      {u"tab\there", u"tab here"},
  };
  for (const auto& c : cases) {
    Api::TitleBox(*window)->SetText(c.typed.c_str());
    EXPECT_EQ(Title(window), c.shown) << pt::Utf16ToUtf8(c.typed);
  }
}

// A title taken from a file is marked replaceable, and setting another text clears the mark. A
// drop always replaces the editor's text, but touches the title only while the mark is set.
TEST_F(CodeSnippetEditWndTest, ASecondDropReplacesOnlyATitleThatCameFromADrop) {
  CCodeSnippetEditWnd* window = OpenNew();
  ASSERT_NE(window, nullptr);
  Drop(window, Stage(u"first.py", "print(1)\n"));
  EXPECT_EQ(Title(window), u"first");
  EXPECT_TRUE(Api::IsReplaceable(*window));
  EXPECT_EQ(EditorText(window), "print(1)\n");
  // The file's extension decides the language twice: as the editor's code type and as the name
  // shown in the list. Both must follow, because sending and highlighting depend on what was
  // chosen.
  EXPECT_EQ(Api::Editor(*window)->GetCodeType(), Vrel::CStringW(u".py"));
  EXPECT_EQ(Str(Api::TypeList(*window)->GetEditUI()->GetText()), u"Python");
  EXPECT_TRUE(CreateEnabled(window));

  Drop(window, Stage(u"second.sh", "echo 2\n"));
  EXPECT_EQ(Title(window), u"second") << "still the dropped title";
  EXPECT_EQ(EditorText(window), "echo 2\n");

  // Setting the text through the control counts as the user's own edit, as the cleared mark on the
  // next line shows.
  Api::TitleBox(*window)->SetText(u"mine");
  EXPECT_FALSE(Api::IsReplaceable(*window));
  Drop(window, Stage(u"third.py", "print(3)\n"));
  EXPECT_EQ(Title(window), u"mine") << "the user's title stays";
  EXPECT_EQ(EditorText(window), "print(3)\n");
}

// The rows cover text and language separately, with and without a title. A title alone does not
// enable the button, and its absence does not disable it in the last row.
TEST_F(CodeSnippetEditWndTest, CreateNeedsTextAndALanguageWhateverTheTitle) {
  CCodeSnippetEditWnd* window = OpenNew();
  ASSERT_NE(window, nullptr);
  const struct {
    const char* text;
    bool language;
    const char16_t* title;
    bool enabled;
  } cases[] = {
      {"", true, u"", false},         {"", true, u"named", false},
      {"x = 1\n", false, u"", false}, {"x = 1\n", false, u"named", false},
      {"x = 1\n", true, u"", true},
  };
  for (const auto& c : cases) {
    // Index -1 clears the selection, which stands for a file whose language is not chosen.
    Api::TypeList(*window)->SelectItem(c.language ? 0 : -1);
    Api::TitleBox(*window)->SetText(c.title);
    Api::Editor(*window)->SendString(SCI_SETTEXT, 0, c.text);
    Pump();
    // The update is asked for directly, so the result reflects the row's state even if a change
    // made by the test raised no notification.
    window->UpdateCreateButton();
    EXPECT_EQ(CreateEnabled(window), c.enabled)
        << "text \"" << c.text << "\", language " << c.language;
    // A missing language shows in red in the list's box.
    EXPECT_EQ(Api::TypeList(*window)->GetEditUI()->GetTextColor(),
              c.language ? 0xFF333333u : 0xFFFF0000u);
  }
}

TEST_F(CodeSnippetEditWndTest, ClosingWithTextKeepsADraftThatTheNextWindowRestoresAndDeletes) {
  CCodeSnippetEditWnd* window = OpenNew();
  ASSERT_NE(window, nullptr);
  Api::TypeList(*window)->SelectItem(0);
  // The editor's type is set apart from the list's selection. The draft's file name then takes the
  // editor's extension, while the stored language name is the one shown in the list.
  Api::Editor(*window)->SetCodeType(u".py");
  Api::Editor(*window)->SendString(SCI_SETTEXT, 0, "print('draft')\n");
  // Read before closing, since the controls go with the window.
  const std::u16string language = Str(Api::TypeList(*window)->GetEditUI()->GetText());
  Close(window);
  EXPECT_EQ(Current(), nullptr);
  const std::u16string draft = Setting(u"last.tmp.path");
  ASSERT_FALSE(draft.empty());
  // The language's extension stands before the draft suffix, which is how the next window can
  // recover ".py" from the path alone.
  EXPECT_TRUE(draft.ends_with(u".py.codesnippettmp")) << pt::Utf16ToUtf8(draft);
  EXPECT_NE(::GetFileAttributesW(draft.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(Setting(u"last.code.type"), language);

  // Opening again consumes the draft: its text moves into the editor, the file is deleted and the
  // key emptied. A draft is thus restored once, not in each new window.
  window = OpenNew();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(EditorText(window), "print('draft')\n");
  EXPECT_FALSE(Title(window).empty()) << "the untitled text";
  EXPECT_TRUE(Api::IsReplaceable(*window));
  EXPECT_EQ(Api::Editor(*window)->GetCodeType(), Vrel::CStringW(u".py"));
  EXPECT_EQ(::GetFileAttributesW(draft.c_str()), INVALID_FILE_ATTRIBUTES) << "deleted";
  EXPECT_EQ(Setting(u"last.tmp.path"), u"");

  // Cancel discards: no draft is kept.
  ASSERT_TRUE(pt::test::UiClick(window->GetHWND(), u"btn_cancel"));
  Pump();
  EXPECT_EQ(Current(), nullptr);
  EXPECT_EQ(Setting(u"last.tmp.path"), u"");
}

TEST_F(CodeSnippetEditWndTest, AStoredDraftPathOutsideTheUsersDraftsIsNeitherReadNorDeleted) {
  const std::u16string configPath(config.GetString());
  const std::u16string stray = Stage(u"stray.py.codesnippettmp", "stray\n");
  // The three paths are an existing file of another kind, a path that names no file of the test,
  // and a file with the right suffix in the wrong folder. The last one shows that the suffix is
  // not enough to be accepted as a draft.
  for (const std::u16string& path : {configPath, std::u16string(u"C:\\x\\client.config"), stray}) {
    ASSERT_TRUE(::WritePrivateProfileStringW(u"code.snippet", u"last.tmp.path", path.c_str(),
                                             config.GetString()));
    CCodeSnippetEditWnd* window = OpenNew();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(EditorText(window), "") << pt::Utf16ToUtf8(path);
    EXPECT_EQ(Setting(u"last.tmp.path"), u"") << "the key is cleared";
    // Cancel keeps the window from storing a draft of its own, so the next round starts with just
    // the path written here.
    ASSERT_TRUE(pt::test::UiClick(window->GetHWND(), u"btn_cancel"));
    Pump();
  }
  // Both files must still exist after the loop: refusing a path also means leaving the file it
  // names alone.
  EXPECT_NE(::GetFileAttributesW(configPath.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(::GetFileAttributesW(stray.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(CodeSnippetEditWndTest, CreateSendsThePackageToTheChatAndCloses) {
  CCodeSnippetEditWnd* window = OpenNew();
  ASSERT_NE(window, nullptr);
  // The drop supplies title, language and text in one step, which is all that the create button
  // asks for.
  Drop(window, Stage(u"deploy.py", "import os\nprint(os.getcwd())\n"));
  ASSERT_TRUE(CreateEnabled(window));
  ASSERT_TRUE(pt::test::UiClick(window->GetHWND(), u"btn_create"));
  Pump();
  EXPECT_EQ(Current(), nullptr);
  bool sent = false;
  // The call must start with this chat's address and also name the package. That name is built
  // from the title, the language's extension and the archive's: "deploy" + ".py" + ".zip".
  for (const std::string& line : Host().Messenger().Calls().Lines())
    if (line.rfind("SendChatMessage(alex@sim.local,13,", 0) == 0 &&
        line.find("deploy.py.zip") != std::string::npos)
      sent = true;
  EXPECT_TRUE(sent) << AllCalls();
  EXPECT_EQ(Setting(u"last.tmp.path"), u"") << "a sent snippet leaves no draft";
}

TEST_F(CodeSnippetEditWndTest, CancelAfterAFailedSendKeepsTheBuiltPackage) {
  // A thread that cannot be prepared fails the send.
  CCodeSnippetEditWnd* window = OpenNew(u"no-such-thread");
  ASSERT_NE(window, nullptr);
  Drop(window, Stage(u"deploy.py", "print(1)\n"));
  Api::ClickCreate(*window);
  // A failed send leaves the window open with its text, and the button turns into a retry.
  ASSERT_NE(Current(), nullptr);
  EXPECT_TRUE(Api::ErrorRow(*window)->IsVisible());
  EXPECT_EQ(Str(Api::ErrorLabel(*window)->GetText()),
            std::u16string(module_res::Text(chat_res::kStringSnippetEditFailed).GetString()));
  EXPECT_EQ(Str(Api::CreateButton(*window)->GetText()),
            std::u16string(module_res::Text(chat_res::kStringSnippetRetry).GetString()));
  // The path is copied while the window still exists; the checks after the cancel need it.
  const std::u16string package(CodeSnippetEditWndTestApi::GetPackagePath(*window).GetString());
  ASSERT_FALSE(package.empty());
  EXPECT_NE(::GetFileAttributesW(package.c_str()), INVALID_FILE_ATTRIBUTES);

  ASSERT_TRUE(pt::test::UiClick(window->GetHWND(), u"btn_cancel"));
  Pump();
  EXPECT_EQ(Current(), nullptr);
  EXPECT_NE(::GetFileAttributesW(package.c_str()), INVALID_FILE_ATTRIBUTES)
      << "a package may still be uploading";
}

TEST_F(CodeSnippetEditWndTest, ChangingASentSnippetAsksTheMessengerAndClosesOnSuccess) {
  CCodeSnippetMsgItemUI* row = SentSnippet();
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->OpenSnippet());
  Pump();
  CCodeSnippetEditWnd* window = Current();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(CodeSnippetEditWndTestApi::GetMode(*window), CCodeSnippetEditWnd::kModeChange);
  // The package name "launch.sh.zip" is taken apart again: the title loses both extensions, and
  // ".sh" selects the language.
  EXPECT_EQ(Title(window), u"launch");
  EXPECT_EQ(Str(Api::TypeList(*window)->GetEditUI()->GetText()), u"Shell");
  EXPECT_FALSE(EditorText(window).empty());

  Api::Editor(*window)->SendString(SCI_SETTEXT, 0, "echo changed\n");
  Pump();
  ASSERT_TRUE(CreateEnabled(window));
  ASSERT_TRUE(pt::test::UiClick(window->GetHWND(), u"btn_create"));
  // Counted before Pump, so the request must go out during the click itself. Its result arrives
  // while pumping and closes the window.
  EXPECT_EQ(MessengerCalls("EditFileMessage(alex@sim.local," + pt::Utf16ToUtf8(messageId) +
                           ",launch.sh.zip"),
            1)
      << AllCalls();
  Pump();
  EXPECT_EQ(Current(), nullptr) << "the messenger answered 0";
}

TEST_F(CodeSnippetEditWndTest, OnlyTheResultOfItsOwnRequestUnlocksTheWindow) {
  CCodeSnippetMsgItemUI* row = SentSnippet();
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->OpenSnippet());
  Pump();
  CCodeSnippetEditWnd* window = Current();
  ASSERT_NE(window, nullptr);
  Api::Editor(*window)->SendString(SCI_SETTEXT, 0, "echo changed\n");
  // There is no Pump after this click, so the request stays open and the window busy. Pumping here
  // would let the messenger's answer in and close the window before the checks.
  Api::ClickCreate(*window);
  ASSERT_TRUE(Api::IsBusy(*window));
  const std::u16string id(Api::EditRequestId(*window).GetString());
  ASSERT_FALSE(id.empty());
  EXPECT_FALSE(CreateEnabled(window));

  // The result is a success but carries a foreign id. If ids were not compared, this would close
  // the window.
  SendHub<kNotifyFileMessageEditResult>(u"another-request", 0);
  EXPECT_TRUE(Api::IsBusy(*window)) << "another request's result changes nothing";
  EXPECT_NE(Current(), nullptr);

  // A result other than 0 for the window's own request ends the busy state and shows the error,
  // while the window stays open for another try.
  SendHub<kNotifyFileMessageEditResult>(id.c_str(), 491);
  EXPECT_FALSE(Api::IsBusy(*window));
  EXPECT_TRUE(Api::ErrorRow(*window)->IsVisible());
  EXPECT_EQ(Str(Api::ErrorLabel(*window)->GetText()),
            std::u16string(module_res::Text(chat_res::kStringSnippetEditRefused).GetString()));
  // The backend's own answer for the request comes later and finds it settled.
  Pump();
  EXPECT_NE(Current(), nullptr);
}

TEST_F(CodeSnippetEditWndTest, TheChatsClosingClosesTheWindow) {
  CCodeSnippetEditWnd* window = OpenNew();
  ASSERT_NE(window, nullptr);
  // The notification reaches the window for any chat, so the first one, for another address, must
  // leave it open.
  SendHub<kNotifySnippetSessionClosed>(u"someone@sim.local", 0);
  Pump();
  EXPECT_NE(Current(), nullptr);
  // The upper-case name shows that addresses are compared without regard to case.
  SendHub<kNotifySnippetSessionClosed>(u"ALEX@sim.local", 0);
  Pump();
  EXPECT_EQ(Current(), nullptr);
}

// The window object exists but is not shown, and the main window must stay enabled: a hidden modal
// window would leave the user with nothing to click.
TEST_F(CodeSnippetEditWndTest, AChatWithoutAPageKeepsTheWindowHidden) {
  CYLWndContainer::GetInstance()->ShowCodeSnippetEditWnd(main, CCodeSnippetEditWnd::kModeNew,
                                                         u"nobody-open@sim.local", u"", u"", u"",
                                                         u"", u"", nullptr);
  Pump();
  CCodeSnippetEditWnd* window = Current();
  ASSERT_NE(window, nullptr) << "created";
  EXPECT_FALSE(::IsWindowVisible(window->GetHWND()));
  EXPECT_TRUE(::IsWindowEnabled(main));
}

// What a new chat's page would do with a package: here, only keep its path.
class KeptPackages : public IDelayedSendReceiver {
 public:
  void AddCodeSnippet(Vrel::CStringW packagePath) override { paths.push_back(packagePath); }
  // Holds the paths in the order they were handed over; the test checks that there is exactly one.
  std::vector<Vrel::CStringW> paths;
};

TEST_F(CodeSnippetEditWndTest, ANewChatsWindowShowsAndHandsItsPackageToTheReceiver) {
  // The window gets the plain address of this object, so it has to live until the window has
  // handed over its package and closed.
  KeptPackages receiver;
  // The special session id takes the place of a chat address. Unlike an address without a page, it
  // lets the window show, because a receiver waits for the package.
  CYLWndContainer::GetInstance()->ShowCodeSnippetEditWnd(main, CCodeSnippetEditWnd::kModeNew,
                                                         CCodeSnippetEditWnd::kDelaySendSessionId,
                                                         u"", u"", u"", u"", u"", &receiver);
  Pump();
  CCodeSnippetEditWnd* window = Current();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(::IsWindowVisible(window->GetHWND())) << "shown without a page";
  Drop(window, Stage(u"deploy.py", "print(1)\n"));
  Api::ClickCreate(*window);
  Pump();
  EXPECT_EQ(Current(), nullptr);
  ASSERT_EQ(receiver.paths.size(), 1u);
  EXPECT_TRUE(std::u16string(receiver.paths[0].GetString()).ends_with(u"\\deploy.py.zip"));
  // The package was built and handed over, but sending it is left to the receiver.
  EXPECT_EQ(MessengerCalls("SendChatMessage("), 0) << "nothing is sent yet";
}

TEST_F(CodeSnippetEditWndTest, ThePanelsSnippetToolOpensTheWindowForItsChat) {
  DuiLib::CControlUI* button = Find(panel, u"btn_code_snippet");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->IsEnabled());
  // The click is raised as a notification on the button's own manager, which runs the panel's
  // handler without depending on where the button lies on screen.
  panel->GetManager()->SendNotify(button, DUI_MSGTYPE_CLICK);
  Pump();
  CCodeSnippetEditWnd* window = Current();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(CodeSnippetEditWndTestApi::GetMode(*window), CCodeSnippetEditWnd::kModeNew);
  EXPECT_TRUE(::IsWindowVisible(window->GetHWND()));
}

}  // namespace code_snippet_edit_test
