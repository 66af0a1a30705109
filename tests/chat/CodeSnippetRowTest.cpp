// The code-snippet row in an open chat: its three looks (content, waiting, failed), the fetch
// and its 20-second limit, the view-more count, the hide button and the copy key.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/input/snippet/CodeSnippetDownloadWnd.h"
#include "chat/input/snippet/CodeSnippetPreviewWnd.h"
#include "module/YLWndContainer.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/chat/CodeSnippetDownloadWndTestApi.h"
#include "support/chat/CodeSnippetPreviewWndTestApi.h"
#include "support/chat/CodeSnippetItemTestApi.h"
#include "support/chat/MessageItemBaseTestApi.h"
#include "support/platform/UiInput.h"
#include "testing/Clipboard.h"
#include "testing/Desktop.h"
#include "win32/WideCrt.h"
#include "support/module/WndContainerTestApi.h"

namespace code_snippet_row_test {

using SnippetApi = CodeSnippetItemTestApi;

// Delivers snippet messages to an open chat and checks what their row shows. A test decides
// beforehand whether the unpacked files are in the session folder and whether the package is there
// or must be fetched. Deliver then adds the message, pumps and returns the row. Time is moved with
// Advance, so the fetch limit needs no real waiting, and fetches are counted in the messenger's
// recorded calls. A second fixture turns snippets on for the user without the editor component, to
// check the offers to download it.
constexpr WCHAR kChat[] = u"alex@sim.local";
constexpr WCHAR kPackage[] = u"launch.sh.zip";

// Closing is evaluated first, so the handle is released after a short write too, and an error on
// closing makes the result false.
bool WriteBytes(const std::u16string& path, const std::string& bytes) {
  FILE* file = _wfopen(path.c_str(), u"wb");
  if (!file) return false;
  const bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return fclose(file) == 0 && written;
}

std::string SourceOf(int lines) {
  std::string text;
  for (int i = 1; i <= lines; ++i) text += "echo line " + std::to_string(i) + "\n";
  return text;
}

// For n lines the result has n + 2 lines of text: the header, one per source line, and the closing
// brace that ends the RTF group.
std::string RtfOf(int lines) {
  // The header line, then one source line per line of text.
  std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Consolas;}}\n";
  for (int i = 1; i <= lines; ++i) rtf += "\\f0 echo line " + std::to_string(i) + "\\par\n";
  return rtf + "}";
}

// The count is inserted as raw JSON, not as a number, so a test can pass a negative value, one
// that is too large, or a quoted string.
std::string DescriptionOf(const std::string& totalLines) {
  return "{\"description\":\"From=Win\",\"total_lines\":" + totalLines + ",\"type\":\"Shell\"}\n";
}

// A null control counts as not shown, so a missing part fails an expectation instead of crashing
// the test.
bool Shown(DuiLib::CControlUI* control) { return control && control->IsVisible(); }

class CodeSnippetRowTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    // An assertion in the base SetUp does not end this function, so the state is asked for before
    // the chat is opened.
    if (HasFatalFailure()) return;
    panel = Open(kChat);
    ASSERT_NE(panel, nullptr);
    std::u16string sessionFolder;
    GetKavoMessenger()->GetSessionFileFolder(sessionFolder, kChat);
    ASSERT_FALSE(sessionFolder.empty());
    // The backslash is part of the folder, so file names can be appended directly.
    folder = sessionFolder + u"\\";
  }

  // The files a package unpacks to, written beside it as if it had been unpacked before.
  void PlaceUnpacked(int shownLines, const std::string& totalLines) {
    // The three files share the package's stem "launch" and differ in extension: source, formatted
    // text and description. They must be written before Deliver, because the row is filled during
    // delivery.
    ASSERT_TRUE(WriteBytes(folder + u"launch.sh", SourceOf(shownLines)));
    ASSERT_TRUE(WriteBytes(folder + u"launch._rtf", RtfOf(shownLines)));
    ASSERT_TRUE(WriteBytes(folder + u"launch._properties", DescriptionOf(totalLines)));
  }

  // With true the package is already in the folder; with false the row has to fetch it. The row is
  // returned after one Pump, or null if no row of this type was found.
  CCodeSnippetMsgItemUI* Deliver(bool onDisk) {
    sim::SimScript& script = Host().Script();
    messageId = onDisk ? script.DeliverSnippet(kChat, kPackage)
                       : script.DeliverSnippetLater(kChat, kPackage);
    EXPECT_FALSE(messageId.empty()) << "the sim delivers the snippet";
    Pump();
    return dynamic_cast<CCodeSnippetMsgItemUI*>(
        panel->GetListHelper().FindMessageItem(messageId.c_str()));
  }

  // Counts the download requests made so far in the test, so a repeated fetch shows as 2, not as
  // 1.
  int Fetches() {
    int count = 0;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind("DownloadMessageFile(", 0) == 0) ++count;
    return count;
  }

  CChatMsgPanel* panel = nullptr;
  std::u16string folder;
  std::u16string messageId;
};

// The files are in place, so the row goes straight to its content and asks the messenger for
// nothing.
TEST_F(CodeSnippetRowTest, UnpackedSnippetShowsItsContentAtOnceWithoutAFetch) {
  PlaceUnpacked(12, "12");
  CCodeSnippetMsgItemUI* row = Deliver(true);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(Shown(SnippetApi::Content(*row)));
  EXPECT_FALSE(Shown(SnippetApi::Waiting(*row)));
  EXPECT_FALSE(Shown(SnippetApi::Failed(*row)));
  EXPECT_EQ(std::u16string(SnippetApi::Title(*row)->GetText().GetData()), u"launch");
  EXPECT_EQ(std::u16string(SnippetApi::CodeType(*row)->GetText().GetData()), u"Shell");
  EXPECT_EQ(CodeSnippetItemTestApi::GetExtension(*row), Vrel::CStringW(u".sh"));
  EXPECT_EQ(Fetches(), 0);
  // The view-more label opens the whole snippet in the preview window, titled by its file.
  DuiLib::CControlUI* more = SnippetApi::ViewMore(*row);
  ASSERT_TRUE(Shown(more));
  // The click goes through the paint window by control name, so it takes the way of a real mouse
  // click.
  ASSERT_TRUE(pt::test::UiClick(more->GetManager()->GetPaintWindow(), u"lb_view_more"));
  Pump();
  CCodeSnippetPreviewWnd* preview =
      CYLWndContainerTestApi::GetCodeSnippetPreviewWnd(*CYLWndContainer::GetInstance());
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(::IsWindowVisible(preview->GetHWND()));
  EXPECT_EQ(CodeSnippetPreviewWndTestApi::GetSessionId(*preview), Vrel::CStringW(kChat));
  EXPECT_EQ(
      std::u16string(preview->GetPaintManager()->FindControl(u"window_title")->GetText().GetData()),
      u"launch.sh");
}

// No unpacked files are placed here. The row has to take them out of the delivered package itself,
// and that also needs no fetch.
TEST_F(CodeSnippetRowTest, APackageNotYetUnpackedIsUnpackedOnTheFirstFill) {
  CCodeSnippetMsgItemUI* row = Deliver(true);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->HasSnippetFiles());
  EXPECT_TRUE(Shown(SnippetApi::Content(*row)));
  EXPECT_EQ(std::u16string(SnippetApi::CodeType(*row)->GetText().GetData()), u"Shell");
  EXPECT_EQ(CodeSnippetItemTestApi::GetDescription(*row).totalLines, 12u);
  // The package describes 12 lines and the view shows 5, which leaves 7.
  EXPECT_EQ(std::u16string(SnippetApi::ViewMore(*row)->GetText().GetData()), u"7 more lines");
  EXPECT_EQ(Fetches(), 0);
}

// The label shows the described total minus the five visible lines, as in 40 - 5 = 35. An unusable
// count is read as 0, and then nothing is left over and the label stays hidden.
TEST_F(CodeSnippetRowTest, ViewMoreCountsTheLinesTheViewDoesNotShow) {
  struct Row {
    const char* name;
    int lines;
    const char* totalLines;
    const char16_t* label;  // null: no label
  };
  const Row rows[] = {
      {"all lines shown", 3, "3", nullptr},
      {"forty lines, five shown", 40, "40", u"35 more lines"},
      {"a negative count keeps 0", 3, "-3", nullptr},
      {"a count past 32 bits keeps 0", 3, "1099511627776", nullptr},
      {"a count as text keeps 0", 3, "\"40\"", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The same three files are overwritten for every case; the delivery that follows makes a new
    // row, which reads the new content.
    PlaceUnpacked(row.lines, row.totalLines);
    CCodeSnippetMsgItemUI* item = Deliver(true);
    ASSERT_NE(item, nullptr);
    DuiLib::CLabelUI* more = SnippetApi::ViewMore(*item);
    EXPECT_EQ(more->IsVisible(), row.label != nullptr);
    if (row.label) {
      EXPECT_EQ(std::u16string(more->GetText().GetData()), row.label);
    }
  }
}

TEST_F(CodeSnippetRowTest,
       AFetchThatDoesNotEndIn20SecondsShowsTheFailedLookAndTheIconFetchesAgain) {
  // The fetch is held so that it cannot end by itself; the limit is then the one thing that
  // changes the look.
  Host().Script().HoldSnippetDownloads(1);
  CCodeSnippetMsgItemUI* row = Deliver(false);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(Shown(SnippetApi::Waiting(*row)));
  EXPECT_TRUE(SnippetApi::Spinner(*row)->IsPlaying());
  EXPECT_FALSE(Shown(SnippetApi::Content(*row)));
  EXPECT_EQ(Fetches(), 1);

  // Stops one millisecond before the limit, where the row must still wait; the next single
  // millisecond tips it over. Together they pin down the exact moment.
  Advance(CCodeSnippetMsgItemUI::kFetchTimeoutMs - 1);
  EXPECT_TRUE(Shown(SnippetApi::Waiting(*row)));
  Advance(1);
  EXPECT_TRUE(Shown(SnippetApi::Failed(*row)));
  EXPECT_FALSE(Shown(SnippetApi::Waiting(*row)));
  EXPECT_FALSE(SnippetApi::Spinner(*row)->IsPlaying());
  EXPECT_EQ(CodeSnippetItemTestApi::GetState(*row), 11);

  DuiLib::TEventUI up;
  up.Type = DuiLib::UIEVENT_BUTTONUP;
  up.pSender = SnippetApi::FailedIcon(*row);
  // The icon gets the mouse-up event directly. The row returns to waiting and a second request is
  // recorded, which is checked without pumping so that no answer can change the look first.
  SnippetApi::FailedIcon(*row)->Event(up);
  EXPECT_TRUE(Shown(SnippetApi::Waiting(*row)));
  EXPECT_EQ(Fetches(), 2);
}

// The unpacked files are present, but the package is not, so the row still makes one fetch and
// shows the content when it ends.
TEST_F(CodeSnippetRowTest, AFetchedPackageShowsTheContentWhenItArrives) {
  PlaceUnpacked(12, "12");
  CCodeSnippetMsgItemUI* row = Deliver(false);
  ASSERT_NE(row, nullptr);
  Pump();
  EXPECT_EQ(Fetches(), 1);
  EXPECT_TRUE(Shown(SnippetApi::Content(*row)));
  EXPECT_FALSE(Shown(SnippetApi::Waiting(*row)));
  // The limit's timer went with the fetch: the look stays.
  Advance(CCodeSnippetMsgItemUI::kFetchTimeoutMs);
  EXPECT_TRUE(Shown(SnippetApi::Content(*row)));
}

TEST_F(CodeSnippetRowTest, TheHideButtonShrinksTheRowAndShowingItAgainBringsItIntoView) {
  PlaceUnpacked(12, "12");
  CCodeSnippetMsgItemUI* row = Deliver(true);
  ASSERT_NE(row, nullptr);
  Pump();
  // Taken while the code is visible, as the measure for both later heights: smaller when hidden,
  // and exactly the same when shown again.
  const int shown = row->GetFixedHeight(true);
  SnippetApi::HideButton(*row)->Selected(true);
  Pump();
  EXPECT_FALSE(Shown(SnippetApi::CodePart(*row)));
  EXPECT_LT(row->GetFixedHeight(true), shown);
  SnippetApi::HideButton(*row)->Selected(false);
  // Checked before Pump, because the request to scroll the row into view is carried out and
  // cleared by later processing.
  EXPECT_TRUE(MessageItemBaseTestApi::IsEnsureVisibleArmed(*row));
  Pump();
  EXPECT_TRUE(Shown(SnippetApi::CodePart(*row)));
  EXPECT_EQ(row->GetFixedHeight(true), shown);
}

TEST_F(CodeSnippetRowTest, CtrlShiftCCopiesTheWholeSourceAndCtrlCIsLeftToTheView) {
  PlaceUnpacked(12, "12");
  CCodeSnippetMsgItemUI* row = Deliver(true);
  ASSERT_NE(row, nullptr);
  auto press = [&](bool shift) -> std::u16string {
    // A known text is put on the clipboard first, so a press that copies nothing returns "before"
    // and cannot pass for the result of an earlier press.
    pt::testing::SetClipboardText(u"before");
    pt::testing::SetKeyState(VK_CONTROL, true);
    pt::testing::SetKeyState(VK_SHIFT, shift);
    DuiLib::TEventUI key;
    key.Type = DuiLib::UIEVENT_KEYDOWN;
    key.chKey = u'C';
    key.pSender = SnippetApi::Code(*row);
    SnippetApi::Code(*row)->Event(key);
    // Both keys are released again, since the simulated key state would otherwise carry over into
    // the next press.
    pt::testing::SetKeyState(VK_CONTROL, false);
    pt::testing::SetKeyState(VK_SHIFT, false);
    return pt::testing::ClipboardText().value_or(u"");
  };
  const std::string source = SourceOf(12);
  // The source is plain ASCII, so widening it byte by byte gives the right UTF-16 text.
  EXPECT_EQ(press(true), std::u16string(source.begin(), source.end()));
  // Without Shift the row must not put the whole source on the clipboard; what the view itself
  // copies is not checked.
  EXPECT_NE(press(false), std::u16string(source.begin(), source.end()));
}

TEST_F(CodeSnippetRowTest, TheRowHasKindTwelveAndNamesItselfForScreenReaders) {
  PlaceUnpacked(3, "3");
  CCodeSnippetMsgItemUI* row = Deliver(true);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetItemType(), CMessageItemBase::kItemCodeSnippet);
  const std::u16string spoken(row->GetText().GetData());
  // Looks for the phrase inside the spoken text instead of comparing all of it, so the sender or
  // time around it may vary.
  EXPECT_NE(spoken.find(u"code snippet"), std::u16string::npos) << pt::Utf16ToUtf8(spoken);
  EXPECT_FALSE(row->IsSendFailedMessage());
}

// Snippets are on for the user; the code editor component is not installed.
class CodeSnippetRowOffersTest : public CodeSnippetRowTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    // The value is set in the data the fixture starts from, so it is in force before the chat and
    // its panel are created.
    root["messenger"]["values"]["CodeSnippet"] = 1;
    return true;
  }
};

TEST_F(CodeSnippetRowOffersTest, WithoutTheEditorTheRowOpensTheDownloadWindow) {
  CCodeSnippetMsgItemUI* row = Deliver(true);
  ASSERT_NE(row, nullptr);
  DuiLib::CControlUI* link = SnippetApi::DownloadLink(*row);
  ASSERT_TRUE(Shown(link));
  CYLWndContainer* windows = CYLWndContainer::GetInstance();
  // The link offers the component for the chat; opening the snippet names the message too,
  // so that the download window can open it once the component is there.
  link->GetManager()->SendNotify(link, DUI_MSGTYPE_LINK);
  Pump();
  CCodeSnippetDownloadWnd* download = CYLWndContainerTestApi::GetCodeSnippetDownloadWnd(*windows);
  ASSERT_NE(download, nullptr);
  EXPECT_TRUE(::IsWindowVisible(download->GetHWND()));
  EXPECT_EQ(CodeSnippetDownloadWndTestApi::GetSessionId(*download), Vrel::CStringW(kChat));
  // The link is about the component and not about this snippet, so no message is recorded yet.
  EXPECT_TRUE(CodeSnippetDownloadWndTestApi::GetMessageId(*download).IsEmpty());
  EXPECT_TRUE(row->OpenSnippet());
  Pump();
  // The download window already open is used again: the pointer is the same, and the message id is
  // filled in afterwards.
  EXPECT_EQ(CYLWndContainerTestApi::GetCodeSnippetDownloadWnd(*windows), download);
  EXPECT_EQ(CodeSnippetDownloadWndTestApi::GetMessageId(*download),
            Vrel::CStringW(messageId.c_str()));
  // The chat's own window is the parent, so the download window belongs to the chat it was opened
  // from.
  EXPECT_EQ(CodeSnippetDownloadWndTestApi::GetParentWindow(*download),
            panel->GetManager()->GetPaintWindow());
}

// A row shown before the component was installed (from any chat's download window) drops its
// download link once the component has arrived.
TEST_F(CodeSnippetRowOffersTest, TheDownloadLinkGoesOnceTheEditorHasArrived) {
  CCodeSnippetMsgItemUI* row = Deliver(true);
  ASSERT_NE(row, nullptr);
  DuiLib::CControlUI* link = SnippetApi::DownloadLink(*row);
  ASSERT_TRUE(Shown(link));
  // The announcement goes through the notification hub, which is how a row learns of an
  // installation started elsewhere. The link's earlier visibility is asserted first, or its
  // absence here would show nothing.
  SendHub<kNotifyCodeEditorReady>(0, 0);
  Pump();
  EXPECT_FALSE(Shown(link));
}

TEST_F(CodeSnippetRowOffersTest, TheComposeButtonOffersTheDownloadForItsChat) {
  DuiLib::CControlUI* button = panel->FindSubControl(u"btn_code_snippet");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->IsVisible());
  ASSERT_TRUE(button->IsEnabled());
  // The compose button has no message to open afterwards, so the download window gets the chat's
  // address and an empty message id.
  button->GetManager()->SendNotify(button, DUI_MSGTYPE_CLICK);
  Pump();
  CCodeSnippetDownloadWnd* download =
      CYLWndContainerTestApi::GetCodeSnippetDownloadWnd(*CYLWndContainer::GetInstance());
  ASSERT_NE(download, nullptr);
  EXPECT_TRUE(::IsWindowVisible(download->GetHWND()));
  EXPECT_EQ(CodeSnippetDownloadWndTestApi::GetSessionId(*download), Vrel::CStringW(kChat));
  EXPECT_TRUE(CodeSnippetDownloadWndTestApi::GetMessageId(*download).IsEmpty());
}

}  // namespace code_snippet_row_test
