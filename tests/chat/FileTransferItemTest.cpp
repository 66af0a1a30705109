// The file transfer row on the signed-in module, in a list of its own: what each transfer
// state shows (badge, progress and its colour, buttons, the size label's text and colour),
// a failed upload's reason, files of an outside storage service (no transfer, a click opens
// their web link and nothing else), sessions without pause and resume, the picture that
// opens once its download ends, the narrow card, and the keyboard focus that follows a pause.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatRecordsFixture.h"
#include "chat/items/FileStatusIcon.h"
#include "chat/items/FileTransferItemUI.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "module/NotificationIds.h"
#include "sim/SimAppModule.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "skarn/ClickGuard.h"
#include "support/chat/FileTransferItemTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/platform/DesktopFixture.h"

namespace {

using State = FileTransferState;

// Drives a file transfer row in a list and checks what it shows and what it asks its sink to do.
// AddData seeds the messages, SetUp makes the window and the list, and Row swaps in one fresh row
// filled from the service's record. A test then pushes a state with UpdateTransferState and reads
// the result from the named sub-controls, the status icon, the sink's recorded codes or the host's
// opened pages. ClickCard works from laid-out positions, so it needs the SetPos that Row does
// last. The sink only records, so the test itself reports the state that follows a click.
constexpr DWORD kGrey = 0xFF747487;
constexpr DWORD kRed = 0xFFE02828;
// The bar is blue while a transfer starts or runs and takes the grey below while it is paused.
constexpr DWORD kBlue = 0xFF0E71EB;
constexpr DWORD kPausedGrey = 0xFFBABACC;

// The list's face: records the file actions the row asks for.
class RecordingFileSink : public IFileTransferItemSink {
 public:
  ~RecordingFileSink() override = default;
  void OnFileAction(const Vrel::CStringW&, const Vrel::CStringW& messageId, int64_t fileIndex,
                    int32_t code) override {
    // The seeded messages carry one file each, so 0 is the only index a row may pass. EXPECT
    // rather than ASSERT keeps the action recorded even when the index is wrong.
    EXPECT_EQ(fileIndex, 0);
    actions.push_back(code);
    lastMessageId = messageId;
  }
  // Codes in the order they arrive. In these tests 2 comes from pause, 3 opens, 5 downloads, and 6
  // resumes, retries or resends. The list grows until a test clears it.
  std::vector<int> actions;
  Vrel::CStringW lastMessageId;
};

class FileTransferItemTest : public pt::test::ChatRecordsFixture {
 protected:
  void AddData(Json::Value& root) override {
    Json::Value& file = AddMessage(root, "alex@sim.local", "ft-file", "alex@sim.local");
    // A plain file message of 2048 bytes, which the size label shows as 2.00 KB.
    file["kind"] = 10;
    // The picture test uses this message too, so the extension in capitals has to count as a
    // picture there.
    file["fileName"] = "photo.JPG";
    file["fileNameValue"] = 2048;
    Json::Value& cloud = AddMessage(root, "alex@sim.local", "ft-cloud", "alex@sim.local");
    // Kind 15 with file kind 2 is the outside file: it carries a link in textA and its own name
    // and size, here 4096 bytes, shown as 4.00 KB.
    cloud["kind"] = 15;
    cloud["fileName"] = "sheet.xlsx";
    cloud["file"]["kind"] = 2;
    cloud["file"]["textA"] = "https://drive.example.com/d/77";
    cloud["file"]["name"] = "sheet.xlsx";
    cloud["file"]["value"] = 4096;
    Json::Value& local = AddMessage(root, "alex@sim.local", "ft-script", "alex@sim.local");
    local["kind"] = 15;
    local["file"]["kind"] = 2;
    // A local path sits where the web link belongs, so the row has to look at the link before it
    // opens anything.
    local["file"]["textA"] = "C:\\Users\\Public\\run.bat";
    local["file"]["name"] = "run.bat";
  }
  void SetUp() override {
    ChatRecordsFixture::SetUp();
    // An ASSERT that fails in the base SetUp only returns from that function, so this one has to
    // stop by itself.
    if (HasFatalFailure()) return;
    window = pt::testing::PlainPopup(RECT{0, 0, 600, 400});
    ASSERT_NE(window, nullptr);
    // The manager needs its window before the list is attached as its root. The list is created
    // after the window check, so an early return leaves no list without an owner.
    pm.Init(window);
    list = new CListUIEx;
    pm.AttachDialog(list);
  }
  void TearDown() override {
    // TearDown runs even when SetUp stopped early, and then there may be no window yet.
    if (window) DestroyWindow(window);
    ChatRecordsFixture::TearDown();
  }

  // The list's one row, of the message, filled as the builder fills it; `localCopy` says the
  // file is on this device.
  CFileTransferItemUI* Row(const char16_t* id, bool localCopy = false) {
    // The list keeps one row at a time, so a pointer from an earlier call must not be used after
    // this.
    list->RemoveAll();
    ChatMessageInfo record;
    // ASSERT cannot be used in a function that returns a value, so a failed lookup is reported
    // here and the row is still built.
    EXPECT_TRUE(Service()->GetMessageRecord(kAlex, id, record));
    // Set by hand, so that no test depends on which files the machine really has.
    record.localState = localCopy ? 1 : 0;
    auto* row = new CFileTransferItemUI(&pm, nullptr, &sink);
    EXPECT_TRUE(list->Add(row));
    row->SetSessionId(kAlex);
    row->SetMessage(record);
    // Lays the row out after it is filled; without it the card has no position to click or to
    // resize.
    list->SetPos(RECT{0, 0, 600, 400});
    return row;
  }
  template <class T = DuiLib::CControlUI>
  static T* Part(CFileTransferItemUI* row, const char16_t* name) {
    // Gives null both when no control has the name and when the control is of another type, so
    // callers that dereference the result rely on the name and the type being right.
    return dynamic_cast<T*>(row->FindSubControl(name));
  }
  static bool Shown(CFileTransferItemUI* row, const char16_t* name) {
    DuiLib::CControlUI* control = Part(row, name);
    // False for an absent control as well as for a hidden one.
    return control && control->IsVisible();
  }
  static std::u16string Text(CFileTransferItemUI* row, const char16_t* name) {
    DuiLib::CControlUI* control = Part(row, name);
    // The marker keeps an absent control apart from a label whose text is empty, which some cases
    // expect.
    return control ? std::u16string(control->GetText().GetData()) : u"<none>";
  }
  // A press released over the middle of the card.
  static void ClickCard(CFileTransferItemUI* row) {
    // Tests click cards in quick succession, one per case of a loop, so the remembered click is
    // dropped before each.
    Skarn::ForgetLastClick();
    const RECT card = Part(row, u"win_filetransferinfo")->GetPos();
    DuiLib::TEventUI event;
    event.Type = DuiLib::UIEVENT_BUTTONUP;
    event.ptMouse = {(card.left + card.right) / 2, (card.top + card.bottom) / 2};
    // The event goes straight to the row with a point inside the card, so no real mouse message or
    // hit test by the manager is involved.
    event.pSender = row;
    row->DoEvent(event);
  }
  static void Click(DuiLib::CControlUI* button) {
    DuiLib::TNotifyUI msg;
    msg.sType = DUI_MSGTYPE_CLICK;
    msg.pSender = button;
    // Calls the handlers attached to the button directly. Visibility is not consulted, so a test
    // has to check separately that the button is shown.
    button->OnNotify(&msg);
  }

  // Declared before the manager, so it is destroyed after it: the rows hold a pointer to the sink
  // and go away with the list the manager owns.
  RecordingFileSink sink;
  DuiLib::CPaintManagerUI pm;
  CListUIEx* list = nullptr;  // owned by pm
  HWND window = nullptr;
};

TEST_F(FileTransferItemTest, EachStateShowsItsBadgeProgressButtonsAndSize) {
  // One state with everything the row must show for it. The error matters as much as the state:
  // Uploaded with 0 gives badge 3 and a grey size, Uploaded with 21 gives badge 4 and the red
  // failure text.
  struct Case {
    const char* name;
    State state;
    int error;
    int badge;
    bool progress;
    DWORD progressColor;  // 0: not checked
    bool pause, resume;
    const char16_t* tips;
    DWORD tipsColor;
  };
  // A failed transfer adds its outcome to the size in red, while a canceled upload adds it in the
  // normal grey. Resume doubles as the download button, which is why a file not yet downloaded
  // shows it without a progress bar.
  const Case cases[] = {
      {.name = "not downloaded offers its download",
       .state = State::NotDownloaded,
       .error = 0,
       .badge = 0,
       .progress = false,
       .progressColor = 0,
       .pause = false,
       .resume = true,
       .tips = u"2.00 KB",
       .tipsColor = kGrey},
      {.name = "upload starting",
       .state = State::UploadStarting,
       .error = 0,
       .badge = 1,
       .progress = true,
       .progressColor = kBlue,
       .pause = true,
       .resume = false,
       .tips = u"2.00 KB",
       .tipsColor = kGrey},
      {.name = "uploading",
       .state = State::Uploading,
       .error = 0,
       .badge = 2,
       .progress = true,
       .progressColor = kBlue,
       .pause = true,
       .resume = false,
       .tips = u"2.00 KB",
       .tipsColor = kGrey},
      {.name = "uploaded",
       .state = State::Uploaded,
       .error = 0,
       .badge = 3,
       .progress = false,
       .progressColor = 0,
       .pause = false,
       .resume = false,
       .tips = u"2.00 KB",
       .tipsColor = kGrey},
      {.name = "upload failed",
       .state = State::UploadFailed,
       .error = 0,
       .badge = 4,
       .progress = false,
       .progressColor = 0,
       .pause = false,
       .resume = false,
       .tips = u"2.00 KB - Upload failed",
       .tipsColor = kRed},
      {.name = "upload aborted",
       .state = State::UploadAborted,
       .error = 0,
       .badge = 5,
       .progress = false,
       .progressColor = 0,
       .pause = false,
       .resume = false,
       .tips = u"2.00 KB - Upload canceled",
       .tipsColor = kGrey},
      {.name = "upload paused",
       .state = State::UploadPaused,
       .error = 0,
       .badge = 6,
       .progress = true,
       .progressColor = kPausedGrey,
       .pause = false,
       .resume = true,
       .tips = u"2.00 KB",
       .tipsColor = kGrey},
      {.name = "no transfer",
       .state = State::NoTransfer,
       .error = 0,
       .badge = 7,
       .progress = false,
       .progressColor = 0,
       .pause = false,
       .resume = false,
       .tips = u"2.00 KB",
       .tipsColor = kGrey},
      {.name = "download starting",
       .state = State::DownloadStarting,
       .error = 0,
       .badge = 8,
       .progress = true,
       .progressColor = kBlue,
       .pause = true,
       .resume = false,
       .tips = u"2.00 KB",
       .tipsColor = kGrey},
      {.name = "downloading",
       .state = State::Downloading,
       .error = 0,
       .badge = 9,
       .progress = true,
       .progressColor = kBlue,
       .pause = true,
       .resume = false,
       .tips = u"2.00 KB",
       .tipsColor = kGrey},
      {.name = "downloaded",
       .state = State::Downloaded,
       .error = 0,
       .badge = 10,
       .progress = false,
       .progressColor = 0,
       .pause = false,
       .resume = false,
       .tips = u"2.00 KB",
       .tipsColor = kGrey},
      {.name = "download failed",
       .state = State::DownloadFailed,
       .error = 0,
       .badge = 11,
       .progress = false,
       .progressColor = 0,
       .pause = false,
       .resume = false,
       .tips = u"2.00 KB - Download failed",
       .tipsColor = kRed},
      {.name = "download paused",
       .state = State::DownloadPaused,
       .error = 0,
       .badge = 13,
       .progress = true,
       .progressColor = kPausedGrey,
       .pause = false,
       .resume = true,
       .tips = u"2.00 KB",
       .tipsColor = kGrey},
      {.name = "uploaded with an error is a failed upload",
       .state = State::Uploaded,
       .error = 21,
       .badge = 4,
       .progress = false,
       .progressColor = 0,
       .pause = false,
       .resume = false,
       .tips = u"2.00 KB - Upload failed",
       .tipsColor = kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The local copy is needed for the downloaded case: without it the row falls back to not
    // downloaded and would offer the download again.
    CFileTransferItemUI* row = Row(u"ft-file", true);
    // A value other than 0 is set before the state, so the check at the end of the loop proves
    // that a starting transfer resets the bar.
    row->SetProgress(40);
    row->UpdateTransferState(static_cast<int>(c.state), c.error);
    // Stops here when there is no icon, since the next line dereferences it.
    ASSERT_NE(FileTransferItemTestApi::GetStatusIcon(*row), nullptr);
    EXPECT_EQ(FileTransferItemTestApi::GetStatusIcon(*row)->GetState(), c.badge);
    EXPECT_EQ(Shown(row, u"progress"), c.progress);
    EXPECT_EQ(Shown(row, u"btn_cancelfile"), c.progress) << "cancel shows with the progress";
    if (c.progressColor) {
      EXPECT_EQ(Part<DuiLib::CProgressUI>(row, u"progress")->GetForeColor(), c.progressColor);
    }
    EXPECT_EQ(Shown(row, u"btn_pausefile"), c.pause);
    EXPECT_EQ(Shown(row, u"btn_resumefile"), c.resume);
    EXPECT_EQ(Text(row, u"lb_tips"), c.tips);
    EXPECT_EQ(Part<DuiLib::CLabelUI>(row, u"lb_tips")->GetTextColor(), c.tipsColor);
    // Only the two starting states promise a reset; for the others the bar's value is left
    // unchecked.
    if (c.state == State::UploadStarting || c.state == State::DownloadStarting) {
      EXPECT_EQ(Part<DuiLib::CProgressUI>(row, u"progress")->GetValue(), 0)
          << "a transfer that starts starts at 0";
    }
  }
}

TEST_F(FileTransferItemTest, AFailureSaysWhyAndTheSizeLimitNamesTheLimit) {
  // The reason shown beside the file for a state and error code. An empty string stands for a
  // label that is hidden, not just blank.
  struct Case {
    const char* name;
    State state;
    int error;
    const char16_t* info;
  };
  // Known codes have their own sentence, and an unknown one falls back to a sentence with the
  // number in it, as 99 does. Code 0 on a failed download gives no reason at all.
  const Case cases[] = {
      {"too large", State::Uploaded, 21, u"Files larger than 512 MB can't be sent."},
      {"missing file", State::UploadFailed, 11, u"The file does not exist."},
      {"an unknown code says the code", State::DownloadFailed, 99,
       u"The file could not be sent (error 99)."},
      {"no code, no reason", State::DownloadFailed, 0, u""},
      {"preparing an upload", State::UploadStarting, 0, u"Preparing to upload..."},
      {"a done transfer says nothing more", State::Uploaded, 0, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFileTransferItemUI* row = Row(u"ft-file");
    row->UpdateTransferState(static_cast<int>(c.state), c.error);
    EXPECT_EQ(Text(row, u"lb_filetransferinfo"), c.info);
    // The first character is the terminator when no reason is expected, so the same field also
    // says whether the label shows.
    EXPECT_EQ(Shown(row, u"lb_filetransferinfo"), c.info[0] != 0);
  }
}

TEST_F(FileTransferItemTest, AnOutsideFileNeverTransfersAndOpensOnlyItsWebLink) {
  CFileTransferItemUI* row = Row(u"ft-cloud");
  EXPECT_EQ(row->GetFileName(), u"sheet.xlsx");
  EXPECT_EQ(FileTransferItemTestApi::GetStorageServiceName(*row), u"Filewell");
  // UploadFailed is left out because it is the state an outside file does keep; it is checked on
  // its own after the loop.
  for (State state :
       {State::NotDownloaded, State::UploadStarting, State::Uploading, State::Uploaded,
        State::UploadAborted, State::UploadPaused, State::DownloadStarting, State::Downloading,
        State::Downloaded, State::DownloadFailed, State::DownloadPaused}) {
    SCOPED_TRACE(static_cast<int>(state));
    row->UpdateTransferState(static_cast<int>(state), 0);
    // Whatever state is reported, the row replaces it with ExternalFile, which is what keeps the
    // bar and the transfer buttons away.
    EXPECT_EQ(row->GetTransferState(), State::ExternalFile);
    EXPECT_FALSE(Shown(row, u"progress"));
    EXPECT_FALSE(Shown(row, u"btn_pausefile") || Shown(row, u"btn_resumefile") ||
                 Shown(row, u"btn_cancelfile"));
    EXPECT_EQ(Text(row, u"lb_tips"), u"4.00 KB - Shared from Filewell");
  }
  row->UpdateTransferState(static_cast<int>(State::UploadFailed), 0);
  EXPECT_EQ(row->GetTransferState(), State::UploadFailed) << "a failed share stays failed";

  // Takes the row out of the failed state, so the click below meets an ordinary outside file.
  row->UpdateTransferState(static_cast<int>(State::Downloaded), 0);
  // Growth is compared rather than the total, so pages opened earlier do not matter.
  const size_t before = Host().App().OpenedPages().size();
  ClickCard(row);
  ASSERT_EQ(Host().App().OpenedPages().size(), before + 1);
  EXPECT_EQ(Host().App().OpenedPages().back(),
            (std::pair<int, std::u16string>{5, u"https://drive.example.com/d/77"}));
  EXPECT_TRUE(sink.actions.empty()) << "a link is not a transfer";

  CFileTransferItemUI* script = Row(u"ft-script");
  ClickCard(script);
  // The count is still the one reached by the web link, so the click on the script's row added no
  // page.
  EXPECT_EQ(Host().App().OpenedPages().size(), before + 1) << "a local path never opens";
}

TEST_F(FileTransferItemTest, ABuddysOutsideFileArrivesAsAnOutsideFile) {
  const std::u16string id =
      Host().Script().DeliverCloudFile(kAlex, u"budget.xlsx", u"https://drive.example.com/d/93ab");
  ASSERT_FALSE(id.empty());
  // The delivery has to be processed before its record is looked up.
  Pump();
  ChatMessageInfo record;
  ASSERT_TRUE(Service()->GetMessageRecord(kAlex, id.c_str(), record));
  EXPECT_EQ(record.kind, 15u);
  EXPECT_EQ(record.senderJid, kAlex);
  EXPECT_EQ(record.file.fileKind, 2u);
  EXPECT_EQ(record.fileDisplayState, 17u);
  // A sender the script does not know delivers nothing, which shows as an empty id.
  EXPECT_TRUE(Host().Script().DeliverCloudFile(u"nobody@sim.local", u"x", u"https://a").empty());

  CFileTransferItemUI* row = Row(id.c_str());
  EXPECT_EQ(Text(row, u"lb_filetransfername"), u"budget.xlsx");
  // The test passes no size, so these 24 KB come from the script's own message.
  EXPECT_EQ(Text(row, u"lb_tips"), u"24.00 KB - Shared from Filewell");
  ClickCard(row);
  // Calling back() on an empty list is undefined, so the test stops here when no page was opened.
  ASSERT_FALSE(Host().App().OpenedPages().empty());
  EXPECT_EQ(Host().App().OpenedPages().back().second, u"https://drive.example.com/d/93ab");
}

TEST_F(FileTransferItemTest, TheCardsClickDoesWhatTheStateOffers) {
  // The codes one click must send, in order; an empty list means that the click must stay without
  // effect.
  struct Case {
    const char* name;
    State state;
    bool localCopy;
    std::vector<int> actions;
  };
  // The local copy decides only for a finished download: with it the click opens (3), without it
  // the file is fetched again (5). A file this side uploaded opens even though the flag is false.
  const Case cases[] = {
      {"not downloaded downloads", State::NotDownloaded, false, {5}},
      {"uploaded opens", State::Uploaded, false, {3}},
      {"downloaded opens", State::Downloaded, true, {3}},
      {"a download whose copy is gone downloads again", State::Downloaded, false, {5}},
      {"a failed download retries", State::DownloadFailed, false, {6}},
      {"a canceled upload resends", State::UploadAborted, false, {6}},
      {"a running transfer does nothing", State::Downloading, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The sink outlives the rows, so codes from the case before would be counted again.
    sink.actions.clear();
    CFileTransferItemUI* row = Row(u"ft-file", c.localCopy);
    row->UpdateTransferState(static_cast<int>(c.state), 0);
    ClickCard(row);
    EXPECT_EQ(sink.actions, c.actions);
  }
  // The same lost copy seen from inside: the state becomes NotDownloaded, which explains the
  // click's 5, while the icon keeps the badge of the state that was reported.
  CFileTransferItemUI* row = Row(u"ft-file");
  row->UpdateTransferState(static_cast<int>(State::Downloaded), 0);
  EXPECT_EQ(row->GetTransferState(), State::NotDownloaded);
  EXPECT_EQ(FileTransferItemTestApi::GetStatusIcon(*row)->GetState(), 10)
      << "the badge still says done";
}

TEST_F(FileTransferItemTest, APictureOpensOnceItsDownloadEnds) {
  CFileTransferItemUI* row = Row(u"ft-file", true);
  // The first report is already Downloaded, as for a file fetched long ago, so the row must not
  // open it merely because it is shown.
  row->UpdateTransferState(static_cast<int>(State::Downloaded), 0);
  EXPECT_TRUE(sink.actions.empty()) << "no download was seen: nothing opens by itself";
  row->UpdateTransferState(static_cast<int>(State::Downloading), 0);
  row->UpdateTransferState(static_cast<int>(State::Downloaded), 0);
  // The repeated report must not open the picture twice: the running download seen before is used
  // up by the first one, leaving a single 3.
  row->UpdateTransferState(static_cast<int>(State::Downloaded), 0);
  EXPECT_EQ(sink.actions, (std::vector<int>{3}));
  EXPECT_EQ(sink.lastMessageId, u"ft-file");
}

TEST_F(FileTransferItemTest, ANarrowCardHidesTheSizeWhileTransferring) {
  CFileTransferItemUI* row = Row(u"ft-file", true);
  row->UpdateTransferState(static_cast<int>(State::Downloading), 0);
  DuiLib::CControlUI* card = Part(row, u"win_filetransferinfo");
  const RECT pos = card->GetPos();
  // Only the width changes, and the state stays Downloading, so the resize alone has to hide the
  // label.
  card->SetPos(RECT{pos.left, pos.top, pos.left + 200, pos.bottom});
  EXPECT_FALSE(Shown(row, u"lb_tips"));
  // Still 200 wide: once the transfer ends the size has its room back.
  row->UpdateTransferState(static_cast<int>(State::Downloaded), 0);
  EXPECT_TRUE(Shown(row, u"lb_tips"));
  // Here the width changes first and the state second. The limit therefore lies above 200 and no
  // higher than 240.
  card->SetPos(RECT{pos.left, pos.top, pos.left + 240, pos.bottom});
  row->UpdateTransferState(static_cast<int>(State::Downloading), 0);
  EXPECT_TRUE(Shown(row, u"lb_tips"));
}

TEST_F(FileTransferItemTest, PausingWithTheKeyboardMovesTheFocusToResume) {
  CFileTransferItemUI* row = Row(u"ft-file");
  row->UpdateTransferState(static_cast<int>(State::Downloading), 0);
  auto* pause = Part<DuiLib::CButtonUI>(row, u"btn_pausefile");
  auto* resume = Part<DuiLib::CButtonUI>(row, u"btn_resumefile");
  pause->SetFocus();
  // Without the focus to begin with, the moves checked below would prove nothing.
  ASSERT_TRUE(pause->IsFocused());
  EXPECT_TRUE(row->IsTransferButtonFocused());
  Click(pause);
  EXPECT_EQ(sink.actions, (std::vector<int>{2}));
  // The click only sent its request; this report is what swaps the buttons. The focus has to
  // follow, or it would stay on a button that is now hidden.
  row->UpdateTransferState(static_cast<int>(State::DownloadPaused), 0);
  EXPECT_TRUE(resume->IsFocused());
  Click(resume);
  row->UpdateTransferState(static_cast<int>(State::Downloading), 0);
  EXPECT_TRUE(pause->IsFocused());
  // Resume sends 6, the same code a retry uses.
  EXPECT_EQ(sink.actions, (std::vector<int>{2, 6}));
}

TEST_F(FileTransferItemTest, OnlyRowsInViewTurnTheirRing) {
  std::vector<CFileTransferItemUI*> rows;
  // Row keeps a single row, so this test fills the list itself. All twenty rows show the same
  // message, which is enough to make the list longer than its view.
  list->RemoveAll();
  ChatMessageInfo record;
  ASSERT_TRUE(Service()->GetMessageRecord(kAlex, u"ft-file", record));
  for (int i = 0; i < 20; ++i) {
    auto* row = new CFileTransferItemUI(&pm, nullptr, &sink);
    ASSERT_TRUE(list->Add(row));
    row->SetSessionId(kAlex);
    row->SetMessage(record);
    // The state arrives before the list has a position, so the rows cannot know yet whether they
    // are in view; the layout below has to settle it.
    row->UpdateTransferState(static_cast<int>(State::Downloading), 0);
    rows.push_back(row);
  }
  list->SetPos(RECT{0, 0, 600, 400});
  pm.UpdateLayout();
  EXPECT_TRUE(FileTransferItemTestApi::GetStatusIcon(*rows.front())->IsSpinning());
  EXPECT_FALSE(FileTransferItemTestApi::GetStatusIcon(*rows.back())->IsSpinning())
      << "far below the view";
  // Scrolls to the very end, and the layout that follows moves the last row into view.
  list->SetScrollPos({0, list->GetScrollRange().cy});
  pm.UpdateLayout();
  EXPECT_TRUE(FileTransferItemTestApi::GetStatusIcon(*rows.back())->IsSpinning());
  // The ring stood still while the row was out of view, but its badge was kept, so it carries on
  // as downloading.
  EXPECT_EQ(FileTransferItemTestApi::GetStatusIcon(*rows.back())->GetState(), 9);
}

TEST_F(FileTransferItemTest, AScreenReaderHearsSenderTimeNameAndStatus) {
  CFileTransferItemUI* row = Row(u"ft-file");
  row->SetSenderName(u"Alex Rivera");
  row->UpdateTransferState(static_cast<int>(State::Downloading), 0);
  const std::u16string text(row->GetText().GetData());
  // Read from the label, because the time's text is not fixed by the test.
  const std::u16string time = Text(row, u"lb_msgtime");
  EXPECT_EQ(text, u"Alex Rivera " + time + u"  photo.JPG 2.00 KB Downloading \r\n");
  EXPECT_EQ(std::u16string(row->GetAccDisplayName().GetData()), text) << "not failed: no prefix";
}

TEST_F(FileTransferItemTest, AResendRetriesTheFileAndTellsTheLists) {
  CFileTransferItemUI* row = Row(u"ft-file");
  row->UpdateTransferState(static_cast<int>(State::UploadFailed), 0);
  // Made after the failure is reported, so only what the resend itself posts is recorded.
  pt::test::HubRecorder hub({kNotifyMessageResent, kNotifySessionMessagesChanged});
  row->ResendMessage();
  EXPECT_EQ(sink.actions, (std::vector<int>{6}));
  // The order counts: the resent message is announced before the session's change.
  EXPECT_EQ(hub.Ids(), (std::vector<UINT>{kNotifyMessageResent, kNotifySessionMessagesChanged}));
}

// The same messages and window, with a session whose settings turn resuming off.
class FileTransferNoResumeTest : public FileTransferItemTest {
 protected:
  void AddData(Json::Value& root) override {
    // The base call comes first, so the messages are there and only the setting is added.
    FileTransferItemTest::AddData(root);
    root["messenger"]["fileResume"] = false;
  }
};

TEST_F(FileTransferNoResumeTest, APausedDownloadIsNotDownloadedAndNothingPauses) {
  CFileTransferItemUI* row = Row(u"ft-file");
  row->UpdateTransferState(static_cast<int>(State::DownloadPaused), 0);
  // A paused download that cannot go on counts as not begun. Unlike the lost copy, the badge falls
  // back with it, to 0.
  EXPECT_EQ(row->GetTransferState(), State::NotDownloaded);
  EXPECT_EQ(FileTransferItemTestApi::GetStatusIcon(*row)->GetState(), 0);
  // With resuming on, a file not yet downloaded shows this button; here even that is withheld.
  EXPECT_FALSE(Shown(row, u"btn_resumefile"));
  row->UpdateTransferState(static_cast<int>(State::Downloading), 0);
  EXPECT_TRUE(Shown(row, u"progress"));
  EXPECT_TRUE(Shown(row, u"btn_cancelfile"));
  // The transfer can still be canceled, just not paused.
  EXPECT_FALSE(Shown(row, u"btn_pausefile"));
}

}  // namespace
