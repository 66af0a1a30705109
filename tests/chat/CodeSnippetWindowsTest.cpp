// The code snippet preview window (the editor, or the package's RTF part without it) and the
// download window of the code editor component: the address, the download, the checksum,
// the unpacking into the client's data folder and what follows the installation.

#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SourceCodeEditFixture.h"
#include "chat/ResourceIds.h"
#include "chat/input/RichEditUIEx.h"
#include "chat/input/snippet/CodeSnippetDownloadWnd.h"
#include "chat/input/snippet/CodeSnippetEditWnd.h"
#include "chat/input/snippet/CodeSnippetPreviewWnd.h"
#include "chat/services/ChatDataManager.h"
#include "duilib/CheckBoxUI.h"
#include "duilib/ProgressUI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "sim/messenger/SimMessenger.h"
#include "support/chat/CodeSnippetDownloadWndTestApi.h"
#include "support/chat/CodeSnippetPreviewWndTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/Md5Digest.h"
#include "support/platform/UiInput.h"
#include "support/module/WndContainerTestApi.h"

namespace code_snippet_windows_test {

namespace fs = std::filesystem;
using pt::test::HubEvent;

constexpr char kAddressBase[] = "https://files.example.com/CodeSnippet.zip?checkSum=";
constexpr char kWrongSum[] = "00000000000000000000000000000000";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string Utf8(const DuiLib::CDuiString& text) { return pt::Utf16ToUtf8(text.GetData()); }
std::string Utf8(const Vrel::CStringW& text) { return pt::Utf16ToUtf8(text.GetString()); }

// A signed-in module without the code editor component; its address (kind 5) is served by
// the sim's download table with the bytes of a sample archive, under a wrong checksum.
class CodeSnippetWindowsTest : public pt::test::SourceCodeEditFixture {
 protected:
  bool StagesComponent() const override { return false; }
  void SetUp() override {
    SourceCodeEditFixture::SetUp();
    // The counts start from the window's requests, not the sign-in's emoji pack download.
    Host().Messenger().ClearCalls();
  }
  bool EditDataSet(Json::Value& root) override {
    const std::string address = std::string(kAddressBase) + kWrongSum;
    root["app"]["componentUrls"]["5"] = address;
    Json::Value entry;
    entry["address"] = address;
    entry["file"] = "emoji-pack.zip";
    root["downloads"].append(entry);
    return true;
  }

  static CYLWndContainer* Windows() { return CYLWndContainer::GetInstance(); }
  CCodeSnippetDownloadWnd* OpenDownload(const WCHAR* sessionId, const WCHAR* messageId) {
    Windows()->ShowCodeSnippetDownloadWnd(window->GetHWND(), sessionId, u"", messageId);
    Pump();
    return CYLWndContainerTestApi::GetCodeSnippetDownloadWnd(*Windows());
  }
  static HWND Hwnd(CCodeSnippetDownloadWnd* wnd) { return wnd ? wnd->GetHWND() : nullptr; }
  static DuiLib::CControlUI* Control(Skarn::CKUIWindowBaseImpl* wnd, const WCHAR* name) {
    return wnd->GetPaintManager()->FindControl(name);
  }
  int CallsNamed(const std::string& op) {
    const auto& lines = Host().Messenger().Calls().Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.rfind(op + "(", 0) == 0;
    }));
  }
  // The component's files in an archive, with any extra entries, where the download leaves
  // it; the address names its real checksum.
  std::u16string PlaceArchive(const std::vector<std::pair<std::string, std::string>>& extra,
                              bool component = true) {
    const fs::path archive = folderA / "CodeSnippet.zip";
    zipFile zip = zipOpen64(archive.string().c_str(), APPEND_STATUS_CREATE);
    EXPECT_NE(zip, nullptr);
    std::vector<std::pair<std::string, std::string>> entries;
    if (component) {
      const fs::path built = fs::path(pt::test::BinDir()) / "SciLexer.dll";
      entries.push_back({"SciLexer.dll", ReadAll(built)});
      entries.push_back({"SciLexer.dll.p7s", ReadAll(built.string() + ".p7s")});
      entries.push_back({"Embedded.properties",
                         ReadAll(pt::test::SourceDir() + "/sim/data/files/Embedded.properties")});
    }
    entries.insert(entries.end(), extra.begin(), extra.end());
    for (const auto& [name, bytes] : entries) {
      EXPECT_EQ(zipOpenNewFileInZip64(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                                      Z_DEFLATED, Z_BEST_SPEED, 0),
                ZIP_OK);
      zipWriteInFileInZip(zip, bytes.data(), unsigned(bytes.size()));
      zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return pt::Utf8ToUtf16(kAddressBase + pt::test::DigestOf(ReadAll(archive)));
  }
  // The downloaded archive handed to the window, and its check run to the end.
  void FinishDownload(CCodeSnippetDownloadWnd* wnd, const std::u16string& address) {
    wnd->OnDownloadDone(pt::FromNativePath((folderA / "CodeSnippet.zip").string()).c_str(),
                        address.c_str(), 0);
    ASSERT_TRUE(CodeSnippetDownloadWndTestApi::WaitForDigest(*wnd));
    Pump();
  }
  void ExpectErrorState(CCodeSnippetDownloadWnd* wnd) {
    ASSERT_TRUE(CodeSnippetDownloadWndTestApi::IsErrorShown(*wnd));
    EXPECT_EQ(Utf8(Control(wnd, u"lb_error")->GetText()),
              Utf8(module_res::Text(chat_res::kStringSnippetDownloadFailed)));
    EXPECT_EQ(Utf8(Control(wnd, u"btn_download")->GetText()),
              Utf8(module_res::Text(chat_res::kStringSnippetRetry)));
    EXPECT_FALSE(Control(wnd, u"progress_upload")->IsVisible());
    EXPECT_TRUE(Control(wnd, u"btn_download")->IsEnabled());
  }
};

TEST_F(CodeSnippetWindowsTest, PreviewShowsTheRtfPartWithoutTheComponent) {
  const fs::path folder = fs::path(DataRootPath()) / "snippet";
  fs::create_directories(folder);
  WriteAll(folder / "deploy.py", "print('hi')\n");
  WriteAll(folder / "deploy._rtf",
           "{\\rtf1\\ansi{\\fonttbl{\\f0 Consolas;}}\\f0 print('hi')\\par\n}");
  WriteAll(folder / "lonely.py", "x = 1\n");
  struct Case {
    const char* file;
    const char* shown;
  };
  for (const Case& c : {Case{"deploy.py", "print('hi')"}, Case{"lonely.py", ""}}) {
    SCOPED_TRACE(c.file);
    const std::u16string path = pt::FromNativePath((folder / c.file).string());
    Windows()->ShowCodeSnippetPreviewWnd(nullptr, path.c_str(), path.c_str(), u"alex@sim.local");
    Pump();
    CCodeSnippetPreviewWnd* preview = CYLWndContainerTestApi::GetCodeSnippetPreviewWnd(*Windows());
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(::IsWindowVisible(preview->GetHWND()));
    EXPECT_FALSE(CodeSnippetPreviewWndTestApi::ShowsEditor(*preview));
    EXPECT_EQ(Utf8(Control(preview, u"window_title")->GetText()), c.file);
    std::string shown = Utf8(CodeSnippetPreviewWndTestApi::GetRichPreview(*preview)->GetText());
    while (!shown.empty() && (shown.back() == '\r' || shown.back() == '\n')) shown.pop_back();
    EXPECT_EQ(shown, c.shown);
  }
  // The chat of the snippet goes: its preview closes.
  SendHub<kNotifySnippetSessionClosed>(u"ALEX@sim.local", 0);
  Pump();
  EXPECT_FALSE(::IsWindow(CYLWndContainerTestApi::GetCodeSnippetPreviewWnd(*Windows())->GetHWND()));
}

TEST_F(CodeSnippetWindowsTest, ASecondClickWhileDownloadingStartsNothing) {
  Host().Script().HoldDownloads(1);
  CCodeSnippetDownloadWnd* wnd = OpenDownload(u"alex@sim.local", u"");
  ASSERT_TRUE(::IsWindowVisible(Hwnd(wnd)));
  ASSERT_TRUE(pt::test::UiClick(Hwnd(wnd), u"btn_download"));
  Pump();
  EXPECT_FALSE(CodeSnippetDownloadWndTestApi::GetDownloadRequestId(*wnd).IsEmpty());
  EXPECT_FALSE(Control(wnd, u"btn_download")->IsEnabled());
  EXPECT_TRUE(Control(wnd, u"progress_upload")->IsVisible());
  wnd->StartDownload(pt::Utf8ToUtf16(std::string(kAddressBase) + kWrongSum).c_str());
  pt::test::UiClick(Hwnd(wnd), u"btn_download");
  Pump();
  EXPECT_EQ(CallsNamed("DownloadFileByUrl"), 1);

  // Closing while it runs cancels it, forgets what was to follow, and nothing opens.
  pt::test::HubRecorder hub({kNotifyCodeEditorReady});
  ::SendMessageW(Hwnd(wnd), WM_CLOSE, 0, 0);
  Host().Script().HoldDownloads(0);
  Pump();
  EXPECT_EQ(CallsNamed("CancelDownloadByUrl"), 1);
  EXPECT_TRUE(CodeSnippetDownloadWndTestApi::GetDownloadRequestId(*wnd).IsEmpty());
  EXPECT_EQ(CodeSnippetDownloadWndTestApi::GetParentWindow(*wnd), nullptr);
  EXPECT_TRUE(CodeSnippetDownloadWndTestApi::GetSessionId(*wnd).IsEmpty());
  EXPECT_TRUE(hub.Events().empty());
  EXPECT_FALSE(fs::exists(folderA / "SciLexer.dll"));
}

TEST_F(CodeSnippetWindowsTest, AFailedDownloadOrChecksumShowsTheErrorAndTheNextClickStartsAgain) {
  CCodeSnippetDownloadWnd* wnd = OpenDownload(u"alex@sim.local", u"");
  const RECT before = [&] {
    RECT rc{};
    ::GetWindowRect(Hwnd(wnd), &rc);
    return rc;
  }();
  Host().Script().FailNextDownload(404);
  ASSERT_TRUE(pt::test::UiClick(Hwnd(wnd), u"btn_download"));
  Pump();
  ExpectErrorState(wnd);
  RECT after{};
  ::GetWindowRect(Hwnd(wnd), &after);
  // The error row takes the progress bar's place and adds its own height.
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top + 24);
  EXPECT_EQ(after.left, before.left);

  // Again, now from the known address: the bytes arrive but their checksum is wrong.
  Advance(700);
  ASSERT_TRUE(pt::test::UiClick(Hwnd(wnd), u"btn_download"));
  // The click's pump may carry the download through to its end.
  for (int i = 0; i < 100 && (CodeSnippetDownloadWndTestApi::IsChecking(*wnd) ||
                              !CodeSnippetDownloadWndTestApi::GetDownloadRequestId(*wnd).IsEmpty());
       ++i) {
    ASSERT_TRUE(CodeSnippetDownloadWndTestApi::WaitForDigest(*wnd));
    Advance(50);
  }
  EXPECT_EQ(CallsNamed("DownloadFileByUrl"), 2);
  ExpectErrorState(wnd);
  EXPECT_FALSE(fs::exists(folderA / "CodeSnippet.zip"));
  EXPECT_FALSE(fs::exists(folderA / "SciLexer.dll"));
}

TEST_F(CodeSnippetWindowsTest, ACheckedArchiveInstallsTheComponentAndClosesTheWindow) {
  CCodeSnippetDownloadWnd* wnd = OpenDownload(u"bo@sim.local", u"some-message");
  pt::test::HubRecorder hub({kNotifyCodeEditorReady});
  FinishDownload(wnd, PlaceArchive({}));
  EXPECT_EQ(hub.Events(), (std::vector<HubEvent>{{kNotifyCodeEditorReady, 0, 0}}));
  EXPECT_TRUE(fs::exists(folderA / "SciLexer.dll"));
  EXPECT_TRUE(fs::exists(folderA / "SciLexer.dll.p7s"));
  EXPECT_FALSE(fs::exists(folderA / "CodeSnippet.zip"));
  EXPECT_TRUE(GetSourceCodeEditMgr().EnsureLoaded());
  EXPECT_TRUE(GetChatDataManager()->IsPolicy186On());
  // The message's chat is not the one shown: nothing opens, and the window forgets it.
  EXPECT_TRUE(CodeSnippetDownloadWndTestApi::GetMessageId(*wnd).IsEmpty());
  EXPECT_EQ(FindWindowOfClass(u"TKCodeSnippetEdit"), nullptr);
  EXPECT_FALSE(::IsWindow(Hwnd(wnd)));
}

TEST_F(CodeSnippetWindowsTest, AfterTheInstallationANewSnippetIsWrittenForTheChat) {
  CCodeSnippetDownloadWnd* wnd = OpenDownload(u"alex@sim.local", u"");
  ASSERT_EQ(CYLWndContainerTestApi::GetCodeSnippetEditWnd(*Windows()), nullptr);
  FinishDownload(wnd, PlaceArchive({}));
  ASSERT_NE(CYLWndContainerTestApi::GetCodeSnippetEditWnd(*Windows()), nullptr);
  EXPECT_TRUE(::IsWindow(CYLWndContainerTestApi::GetCodeSnippetEditWnd(*Windows())->GetHWND()));
  EXPECT_TRUE(CodeSnippetDownloadWndTestApi::GetSessionId(*wnd).IsEmpty());
  // The editor's windows go before the fixture unloads the component.
  ::DestroyWindow(CYLWndContainerTestApi::GetCodeSnippetEditWnd(*Windows())->GetHWND());
  Pump();
}

TEST_F(CodeSnippetWindowsTest, AnArchiveWithAnythingButTheComponentInstallsNothing) {
  const fs::path config = folderA / "client.config";
  WriteAll(config, "[code.snippet]\nedit.wrap=1\n");
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> extra;
  };
  const std::vector<Case> cases = {
      {"a parent step", {{"../client.config", "[x]\n"}}},
      {"another file", {{"client.config", "[x]\n"}}},
      {"a folder", {{"sub/SciLexer.dll", "x"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CCodeSnippetDownloadWnd* wnd = OpenDownload(u"alex@sim.local", u"");
    pt::test::HubRecorder hub({kNotifyCodeEditorReady});
    FinishDownload(wnd, PlaceArchive(c.extra));
    ExpectErrorState(wnd);
    EXPECT_TRUE(hub.Events().empty());
    EXPECT_FALSE(fs::exists(folderA / "CodeSnippet.zip"));
    EXPECT_FALSE(fs::exists(folderA / "SciLexer.dll"));
    EXPECT_FALSE(fs::exists(folderA / "sub"));
    EXPECT_EQ(ReadAll(config), "[code.snippet]\nedit.wrap=1\n");
    EXPECT_FALSE(fs::exists(folderA.parent_path().parent_path() / "client.config"));
    ::SendMessageW(Hwnd(wnd), WM_CLOSE, 0, 0);
    Pump();
  }
}

TEST_F(CodeSnippetWindowsTest, AChecksumResultAfterTheWindowClosedIsDropped) {
  CCodeSnippetDownloadWnd* wnd = OpenDownload(u"alex@sim.local", u"");
  pt::test::HubRecorder hub({kNotifyCodeEditorReady});
  const std::u16string address = PlaceArchive({});
  wnd->OnDownloadDone(pt::FromNativePath((folderA / "CodeSnippet.zip").string()).c_str(),
                      address.c_str(), 0);
  ASSERT_TRUE(CodeSnippetDownloadWndTestApi::IsChecking(*wnd));
  // The check has posted its result by now; closing drops it.
  ASSERT_TRUE(CodeSnippetDownloadWndTestApi::WaitForDigest(*wnd));
  ::SendMessageW(Hwnd(wnd), WM_CLOSE, 0, 0);
  EXPECT_FALSE(CodeSnippetDownloadWndTestApi::IsChecking(*wnd));
  Pump();
  EXPECT_TRUE(hub.Events().empty());
  EXPECT_FALSE(fs::exists(folderA / "SciLexer.dll"));
}

// The component installed: the preview shows the source in the editor, read-only.
class CodeSnippetPreviewEditorTest : public pt::test::SourceCodeEditFixture {};

TEST_F(CodeSnippetPreviewEditorTest, WithTheComponentThePreviewShowsTheWholeSourceReadOnly) {
  const fs::path folder = fs::path(DataRootPath()) / "snippet";
  fs::create_directories(folder);
  std::string source;
  for (int i = 1; i <= 12; ++i) source += "print(" + std::to_string(i) + ")\n";
  WriteAll(folder / "deploy.py", source);
  const std::u16string path = pt::FromNativePath((folder / "deploy.py").string());
  CYLWndContainer::GetInstance()->ShowCodeSnippetPreviewWnd(nullptr, path.c_str(), path.c_str(),
                                                            u"");
  Pump();
  CCodeSnippetPreviewWnd* preview =
      CYLWndContainerTestApi::GetCodeSnippetPreviewWnd(*CYLWndContainer::GetInstance());
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(CodeSnippetPreviewWndTestApi::ShowsEditor(*preview));
  EXPECT_FALSE(CodeSnippetPreviewWndTestApi::GetRichPreview(*preview)->IsVisible());
  CSourceCodeEdit* editor = CodeSnippetPreviewWndTestApi::GetEditor(*preview);
  EXPECT_EQ(Text(editor), source);
  EXPECT_EQ(editor->GetCodeType(), Vrel::CStringW(u".py"));
  EXPECT_EQ(editor->Send(SCI_GETREADONLY), 1);
  // The wrap switch reaches the editor and is kept for the next preview.
  DuiLib::CCheckBoxUI* wrap = CodeSnippetPreviewWndTestApi::GetWrapCheck(*preview);
  wrap->Selected(false);
  EXPECT_EQ(editor->Send(SCI_GETWRAPMODE), 0);
  ::SendMessageW(preview->GetHWND(), WM_CLOSE, 0, 0);
  Pump();
  CYLWndContainer::GetInstance()->ShowCodeSnippetPreviewWnd(nullptr, path.c_str(), path.c_str(),
                                                            u"");
  Pump();
  EXPECT_FALSE(
      CodeSnippetPreviewWndTestApi::GetWrapCheck(
          *CYLWndContainerTestApi::GetCodeSnippetPreviewWnd(*CYLWndContainer::GetInstance()))
          ->IsSelected());
  // The editor's windows go before the fixture unloads the component.
  ::SendMessageW(
      CYLWndContainerTestApi::GetCodeSnippetPreviewWnd(*CYLWndContainer::GetInstance())->GetHWND(),
      WM_CLOSE, 0, 0);
  Pump();
}

}  // namespace code_snippet_windows_test
