// The image viewer's loading and actions on the simulated backend's image messages and
// shared image files: what it shows of each, the downloads it starts and the reports that end
// them, the star, save, the context menu's copy, show in folder and custom emoji, the
// accessibility texts, and file names from other users that never leave their folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/module/AutoCloseTooltipTestApi.h"
#include "ImageViewerHost.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatTimeHelpers.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/D2DImageUI.h"
#include "controls/ImageViewerUI.h"
#include "controls/ImageViewerWnd.h"
#include "controls/TipXWndMgr.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "sim/SimAppModule.h"
#include "sim/SimHost.h"
#include "skarn/Skarn.h"
#include "support/module/ImageViewerTestApi.h"
#include "support/platform/UiSnapshot.h"
#include "testing/Clipboard.h"
#include "testing/Desktop.h"
#include "testing/DrawMenus.h"
#include "testing/FileDialogs.h"
#include "testing/Shell.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using viewer_test::CViewerHost;
using viewer_test::kHostWithViewer;
using ViewerApi = CImageViewerTestApi;

namespace {

using viewer_test::NotBlank;
using viewer_test::Sub;

// These serve as session ids for the rows below: a one-to-one chat and a group. The first is also
// the user id of the sender whose name reads "Alex Rivera".
constexpr const char16_t* kAlex = u"alex@sim.local";
constexpr const char16_t* kTeam = u"design-team@groups.sim.local";

// False for a hidden control and also when no open viewer has a control of that name.
bool SubShown(const char16_t* name) { return Sub(name) && Sub(name)->IsVisible(); }
// A missing control gives "(none)", so a check for an empty text fails when the control is absent
// instead of passing by accident.
std::string TextOf(const char16_t* name) {
  return Sub(name) ? pt::Utf16ToUtf8(Sub(name)->GetText().Str()) : "(none)";
}
bool HasPicture() { return ViewerApi::Image() && ViewerApi::Image()->HasImage(); }
std::string Utf8(const Vrel::CStringW& text) { return pt::Utf16ToUtf8(text.View()); }

// Signs a simulated user in and gives each test one host window. Tests open images through
// OpenMessages or OpenFiles, let the backend's reports arrive with Settle, and then read the
// viewer's controls and the backend's call records.
class ImageViewerLoadTest : public viewer_test::ViewerFixture {
 protected:
  // The order counts: the sign-in runs and is pumped first, then the sink record is cleared, so
  // Reports counts from zero for what the test itself causes.
  void SetUp() override {
    ViewerFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    sim::SimHost::ClearSinkCalls();
    host = OpenHost(kHostWithViewer, {0, 0, 900, 700});
    ASSERT_TRUE(host);
  }
  // Menus go first, while the host window that is their parent still exists; the base teardown
  // comes after.
  void TearDown() override {
    pt::testing::ResetDrawMenus();
    ViewerFixture::TearDown();
  }

  // Opens the viewer on the messages of a chat (the first one shown) and, unless asked not
  // to, lets what the backend reports arrive.
  void OpenMessages(const char16_t* session, std::vector<const char16_t*> ids,
                    const char16_t* shown = nullptr, bool settle = true) {
    // The viewer's image list is static, so it is emptied before each opening; otherwise images of
    // an earlier row or call would stay in it and change what the step buttons reach.
    CImageViewerUI::ClearImages();
    for (const char16_t* id : ids) CImageViewerUI::AddImage(true, false, id, session, 0);
    // Without a shown id the first of ids is taken, so ids must not be empty. The last argument
    // picks the place: false shows the viewer inside the host, true in a window of its own.
    CImageViewerUI::ShowImage(&host->pm, shown ? shown : ids.front(), 0, false);
    // With settle false the caller sees the state between the request and its reports, such as the
    // loading mask.
    if (settle) Settle();
  }
  // The counterpart of OpenMessages for shared files: the first argument of AddImage is false, no
  // session is involved, and the first id is the one shown.
  void OpenFiles(std::vector<const char16_t*> ids, bool settle = true) {
    CImageViewerUI::ClearImages();
    for (const char16_t* id : ids) CImageViewerUI::AddImage(false, false, id, u"", 0);
    CImageViewerUI::ShowImage(&host->pm, ids.front(), 0, false);
    if (settle) Settle();
  }
  // Delivers the pending reports, lays out, moves the test clock by 20 ms and lays out again, so
  // positions read afterwards include what that step changed.
  void Settle() {
    Pump();
    host->Layout();
    Advance(20);
    host->Layout();
  }
  // Sends the click notification straight to the paint manager, without the mouse, so it reaches
  // the viewer even for a hidden button. The end-of-list test depends on that. A failed ASSERT
  // leaves just this helper, not the calling test.
  void Click(const char16_t* name) {
    ASSERT_TRUE(Sub(name)) << pt::Utf16ToUtf8(name);
    host->pm.SendNotify(Sub(name), DUI_MSGTYPE_CLICK);
  }
  // Needs a current image: a negative index would become a huge one through the cast.
  const tagViewerImageItem& Current() const {
    return ViewerApi::Images()[static_cast<size_t>(ViewerApi::Current())];
  }
  // The label's text starts with a comma. The rest comes from the shared time formatter, so this
  // helper checks which time is shown; the fixed strings in TheTimeFollowsTheUsersClock check the
  // format itself.
  static std::string Stamp(int64_t seconds) {
    Vrel::CStringW text;
    FormatMessageTimestamp(seconds, text);
    return "," + Utf8(text);
  }
  // The reports of the messenger sink named, among those delivered so far.
  static int Reports(const std::string& op) {
    // Matches op anywhere in a recorded call and counts since SetUp cleared the record, so the
    // number grows over a test: one failed and one repeated download give 2.
    const auto calls = sim::SimHost::SinkCalls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
      return c.find(op) != std::string::npos;
    }));
  }
  // Returns the file store's logged calls that begin with "DownloadFile(", in call order; rfind
  // from position 0 is a starts-with test.
  std::vector<std::string> StoreDownloads() {
    std::vector<std::string> out;
    for (const std::string& line : Host().App().FileContent().Calls().Lines())
      if (line.rfind("DownloadFile(", 0) == 0) out.push_back(line);
    return out;
  }
  // Every file under the data root, relative to it.
  std::set<std::string> DataRootFiles() const {
    // A set, so that the state before and after an action can be compared. Folders are not listed,
    // and a test that cares about an empty folder has to look for it separately.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataRootPath()))
      if (entry.is_regular_file())
        files.insert(std::filesystem::relative(entry.path(), DataRootPath()).string());
    return files;
  }

  // Not owned here: the window object deletes itself on its final message, so the pointer must not
  // be used once the window is destroyed.
  CViewerHost* host = nullptr;
};

// Each row is opened alone in the same host. The rows vary what a message allows: img-6 can be
// starred but not shared, img-7 neither, and the others both.
TEST_F(ImageViewerLoadTest, MessageImagesShowTheirSenderNameTimeAndButtons) {
  struct Row {
    const char16_t* session;
    const char16_t* id;
    std::string owner;
    std::string name;
    int64_t time;  // seconds
    bool picture;
    bool animated;
    bool share;
    bool star;
  };
  const Row rows[] = {
      {.session = kAlex,
       .id = u"img-1",
       .owner = "Alex Rivera",
       .name = "photo.jpg",
       .time = 1699990000,
       .picture = true,
       .animated = false,
       .share = true,
       .star = true},
      {.session = kAlex,
       .id = u"img-3",
       .owner = "Alex Rivera",
       .name = "wave.gif",
       .time = 1699990120,
       .picture = true,
       .animated = true,
       .share = true,
       .star = true},
      {.session = kTeam,
       .id = u"img-6",
       .owner = "Bo Chen",
       .name = "wave-anim.gif",
       .time = 1699990300,
       .picture = true,
       .animated = true,
       .share = false,
       .star = true},
      {.session = kTeam,
       .id = u"img-8",
       .owner = "Bo Chen",
       .name = "sketch.png",
       .time = 1699990420,
       .picture = true,
       .animated = false,
       .share = true,
       .star = true},
      {.session = kTeam,
       .id = u"img-7",
       .owner = "Kim Okafor",
       .name = "whiteboard.jpg",
       .time = 1699990360,
       .picture = true,
       .animated = false,
       .share = false,
       .star = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.id));
    OpenMessages(row.session, {row.id});
    EXPECT_EQ(TextOf(u"label_image_owner_name"), row.owner);
    EXPECT_EQ(TextOf(u"image_name"), row.name);
    EXPECT_EQ(TextOf(u"label_image_timestamp"), Stamp(row.time));
    EXPECT_EQ(HasPicture(), row.picture);
    EXPECT_EQ(ViewerApi::Image()->IsAnimated(), row.animated);
    EXPECT_EQ(SubShown(u"btn_share"), row.share);
    // Asked of hidden buttons too, since the disabled state does not depend on the row.
    EXPECT_FALSE(Sub(u"btn_share")->IsEnabled()) << "sharing has no window to open yet";
    EXPECT_EQ(SubShown(u"btn_star"), row.star);
    EXPECT_FALSE(SubShown(u"win_loading"));
    EXPECT_FALSE(SubShown(u"win_loadfail"));
    EXPECT_FALSE(Current().localPath.IsEmpty());
    auto* name = static_cast<DuiLib::CLabelUI*>(Sub(u"label_image_owner_name"));
    // The colour is ARGB: alpha 0x8F is 143 of 255, about 56 percent opaque, over the near-black
    // 040413.
    EXPECT_EQ(name->GetTextColor(), 0x8F040413u);
  }
}

// img-1 has the time 1699990000, which is 19:26:40 UTC on 14 November 2023. The expected 8:26 PM
// and 20:26 therefore hold for a local zone one hour ahead of UTC.
TEST_F(ImageViewerLoadTest, TheTimeFollowsTheUsersClock) {
  OpenMessages(kAlex, {u"img-1"});
  const std::string twelve = TextOf(u"label_image_timestamp");
  pt::testing::SetClock24Hour(true);
  // The label is filled when an image is shown, so the same image is shown again after the clock
  // setting changes.
  CImageViewerUI::ShowImage(&host->pm, u"img-1", 0, false);
  const std::string twentyFour = TextOf(u"label_image_timestamp");
  // The setting goes back before the checks, so a failing check cannot leave the 24-hour clock on.
  pt::testing::SetClock24Hour(false);
  EXPECT_EQ(twelve, ",11/14/2023 8:26 PM");
  EXPECT_EQ(twentyFour, ",11/14/2023 20:26");
}

TEST_F(ImageViewerLoadTest, TheUsersOwnGifFallsBackToItsOtherVariant) {
  // Variant 1 of the record is not on disk, variant 0 is: the user's own image shows it.
  OpenMessages(kAlex, {u"img-4"});
  // For the user's own image the label holds a resource text instead of a sender name.
  EXPECT_EQ(TextOf(u"label_image_owner_name"),
            Utf8(module_res::Text(2031)));  // the user's own image
  EXPECT_EQ(TextOf(u"image_name"), "wave-anim.gif");
  EXPECT_TRUE(HasPicture());
  EXPECT_FALSE(SubShown(u"btn_share"));
}

// Changes nothing but the sender of img-4. Compared with the test before it, this shows that the
// fallback to the other variant depends on who sent the image.
class ImageViewerOtherGifTest : public ImageViewerLoadTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    for (Json::Value& message : root["messages"])
      if (message["id"].asString() == "img-4") message["sender"] = "alex@sim.local";
    return true;
  }
};

TEST_F(ImageViewerOtherGifTest, AnotherSendersGifWithoutItsFirstVariantHasTextsButNoPicture) {
  OpenMessages(kAlex, {u"img-4"});
  EXPECT_EQ(TextOf(u"label_image_owner_name"), "Alex Rivera");
  EXPECT_EQ(TextOf(u"label_image_timestamp"), Stamp(1699990180));
  // The name stays empty together with the path, while sender and time are still filled in.
  EXPECT_EQ(TextOf(u"image_name"), "");
  EXPECT_TRUE(Current().localPath.IsEmpty());
  EXPECT_FALSE(HasPicture());
}

TEST_F(ImageViewerLoadTest, AMissingMessageFileStartsOneDownloadAndShowsWhenItEnds) {
  // img-1 is in the list so that there is an image to step to, and settle is false so that the
  // download of img-2 is still running at the checks below.
  OpenMessages(kAlex, {u"img-1", u"img-2"}, u"img-2", false);
  // The download runs: the loading state, no picture, one request.
  EXPECT_TRUE(SubShown(u"win_loading"));
  EXPECT_TRUE(SubShown(u"win_waitingMask"));
  EXPECT_FALSE(SubShown(u"d2d_pic"));
  EXPECT_FALSE(SubShown(u"btn_download"));
  EXPECT_EQ(TextOf(u"label_image_owner_name"), Utf8(module_res::Text(2031)));
  // Stepping away and back while it runs asks for nothing more.
  Click(u"btn_previous");
  Click(u"btn_next");
  EXPECT_TRUE(SubShown(u"win_loading"));
  Settle();
  // Counted after everything has arrived: img-2 was shown twice, and a second request would have
  // ended in a second report.
  EXPECT_EQ(Reports("OnMessageSendResult"), 1);
  // Its report (148 with 0) loaded the picture.
  EXPECT_FALSE(SubShown(u"win_loading"));
  EXPECT_FALSE(SubShown(u"win_waitingMask"));
  EXPECT_TRUE(SubShown(u"btn_download"));
  EXPECT_TRUE(HasPicture());
  EXPECT_FALSE(Current().localPath.IsEmpty());
}

TEST_F(ImageViewerLoadTest, AFailedDownloadShowsTheFailedState) {
  // Set before the viewer opens, because opening starts the download. It covers a single download,
  // so the repeated one further down succeeds.
  Host().Script().FailNextMessageFileDownload(7);
  OpenMessages(kAlex, {u"img-2"});
  EXPECT_EQ(Reports("OnMessageSendResult"), 1);
  EXPECT_TRUE(SubShown(u"win_loadfail"));
  EXPECT_FALSE(SubShown(u"win_loading"));
  EXPECT_FALSE(SubShown(u"btn_download"));
  EXPECT_FALSE(HasPicture());
  // Shown again, the file that is still not on disk is asked for again, and comes.
  CImageViewerUI::ShowImage(&host->pm, u"img-2", 0, false);
  EXPECT_TRUE(SubShown(u"win_loading"));
  Settle();
  EXPECT_EQ(Reports("OnMessageSendResult"), 2);
  EXPECT_TRUE(HasPicture());
}

TEST_F(ImageViewerLoadTest, ASharedFileDownloadsIntoANewPreviewFolder) {
  OpenFiles({u"shared-image-1", u"shared-image-2"}, false);
  EXPECT_TRUE(SubShown(u"win_loading"));
  const auto downloads = StoreDownloads();
  // Just the shown file is requested, not its neighbour in the list. The ASSERT also guards the
  // reads of downloads[0].
  ASSERT_EQ(downloads.size(), 1u);
  // The comma after the id makes the match cover the whole id; "shared-image-10" would not pass.
  // The comma after poster.png does the same for the end of the path.
  EXPECT_NE(downloads[0].find("shared-image-1,"), std::string::npos);
  EXPECT_NE(downloads[0].find("\\ada.quill@sim.local\\Preview_images\\"), std::string::npos);
  EXPECT_NE(downloads[0].find("\\poster.png,"), std::string::npos);
  EXPECT_EQ(TextOf(u"label_image_owner_name"), "Bo Chen");
  EXPECT_EQ(TextOf(u"image_name"), "poster.png");
  EXPECT_EQ(Current().type, 5);
  EXPECT_FALSE(SubShown(u"btn_star")) << "files have no star";
  Settle();
  // 112 kept it busy, 126 loaded it.
  EXPECT_FALSE(SubShown(u"win_loading"));
  EXPECT_TRUE(HasPicture());
  EXPECT_EQ(StoreDownloads().size(), 1u);
  Click(u"btn_next");
  EXPECT_EQ(Current().type, 1);
  EXPECT_TRUE(HasPicture());
  EXPECT_EQ(StoreDownloads().size(), 1u) << "a file on disk is not downloaded";
}

// Adds copies of shared-image-1, named bad-0 to bad-5, that differ from it in id and name alone.
// The picture behind them stays loadable, so a failure points to the name.
class ImageViewerBadNamesTest : public ImageViewerLoadTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    Json::Value& files = root["files"];
    Json::Value model;
    for (const Json::Value& file : files)
      if (file["id"].asString() == "shared-image-1") model = file;
    // The order must match the expected names in the test below. In "bad\x01name.png" the escape
    // ends after 01, since n is not a hexadecimal digit, which leaves one control character inside
    // the name.
    const char* names[] = {"..\\..\\x.png", "C:\\x.png", "a:b", "", "bad\x01name.png", "CON"};
    int n = 0;
    for (const char* name : names) {
      Json::Value file = model;
      file["id"] = "bad-" + std::to_string(n++);
      file["name"] = name;
      files.append(file);
    }
    return true;
  }
};

TEST_F(ImageViewerBadNamesTest, NamesFromOtherUsersLandInsideTheirNewFolder) {
  // Paired by index with the names above: "..\..\x.png" and "C:\x.png" keep their last part,
  // x.png, while "a:b", the control character and the device name CON give way to "image".
  const char* expected[] = {"x.png", "x.png", "image", "image", "image", "image"};
  for (int n = 0; n < 6; ++n) {
    SCOPED_TRACE(expected[n]);
    // Taken anew for each name, so files of earlier rounds do not count as added.
    const std::set<std::string> before = DataRootFiles();
    const std::u16string id = u"bad-" + pt::Utf8ToUtf16(std::to_string(n));
    OpenFiles({id.c_str()});
    Settle();
    std::vector<std::string> added;
    for (const std::string& file : DataRootFiles())
      if (!before.count(file)) added.push_back(file);
    // Exactly one new file under the data root. A file written outside it would not be listed,
    // which would leave the count at 0 and fail here too.
    ASSERT_EQ(added.size(), 1u);
    const std::filesystem::path file(added[0]);
    EXPECT_EQ(file.filename().string(), expected[n]);
    // <Documents>/<user>/Preview_images/<GUID>/<leaf>
    EXPECT_EQ(file.parent_path().parent_path().filename().string(), "Preview_images");
    // A GUID without braces has 32 hexadecimal digits and 4 hyphens, 36 characters. The new folder
    // per download is why several files can all be called "image".
    EXPECT_EQ(file.parent_path().filename().string().size(), 36u);
    EXPECT_TRUE(HasPicture());
  }
}

class ImageViewerUnsafeUserTest : public ImageViewerLoadTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    // A user id that names no plain folder, wherever the data names the user.
    Json::StreamWriterBuilder writer;
    // Editing the data as text reaches the id wherever it stands, as a key, as a value or inside a
    // longer string.
    std::string text = Json::writeString(writer, root);
    const std::string safe = "ada.quill@sim.local";
    // The search resumes at the place just replaced. It still ends, because the replacement holds
    // a colon and no longer matches.
    for (size_t at = text.find(safe); at != std::string::npos; at = text.find(safe, at))
      text.replace(at, safe.size(), "ada:quill@sim.local");
    Json::CharReaderBuilder reader;
    std::string errors;
    std::istringstream in(text);
    // Writes the parsed result back over root and returns false when the edited text does not
    // parse.
    return Json::parseFromStream(reader, in, &root, &errors);
  }
};

// Windows does not allow a colon in a folder name, so no preview folder can carry this id. The
// viewer then asks for no download and does not stay in the loading state.
TEST_F(ImageViewerUnsafeUserTest, NoPreviewFolderAndNoDownloadForAnUnsafeUserId) {
  const std::set<std::string> before = DataRootFiles();
  OpenFiles({u"shared-image-1"});
  EXPECT_TRUE(StoreDownloads().empty());
  EXPECT_FALSE(SubShown(u"win_loading"));
  EXPECT_EQ(DataRootFiles(), before);
  // Needed beside the comparison above, which lists files and would miss an empty folder.
  EXPECT_FALSE(std::filesystem::exists(DataRootPath() + "/Documents"));
}

TEST_F(ImageViewerLoadTest, WhatTheBackendDoesNotHaveShowsNothingAndKeepsRunning) {
  struct Row {
    const char* name;
    bool message;
    const char16_t* session;
    const char16_t* id;
  };
  const Row rows[] = {
      {"an unknown message", true, kAlex, u"no-such-message"},
      {"an unknown session", true, u"nobody@sim.local", u"img-1"},
      {"an unknown file", false, u"", u"no-such-file"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OpenMessages(kAlex, {u"img-1"});
    // A known image is shown first, so the empty texts below prove that the viewer cleared the old
    // content and did not merely start out blank.
    ASSERT_TRUE(HasPicture());
    CImageViewerUI::ClearImages();
    CImageViewerUI::AddImage(row.message, false, row.id, row.session, 0);
    CImageViewerUI::ShowImage(&host->pm, row.id, 0, false);
    Settle();
    EXPECT_EQ(TextOf(u"image_name"), "");
    EXPECT_EQ(TextOf(u"label_image_owner_name"), "");
    EXPECT_EQ(TextOf(u"label_image_timestamp"), "");
    EXPECT_FALSE(HasPicture());
    // An image that cannot be found does not close the viewer.
    EXPECT_TRUE(ViewerApi::Viewer()->IsVisible());
  }
}

// The button has an image each for normal, hot and pushed. Starring replaces all three with the
// same one, and a second click brings the normal one back.
TEST_F(ImageViewerLoadTest, TheStarFollowsTheBackendsReport) {
  OpenMessages(kAlex, {u"img-1"});
  auto* star = static_cast<DuiLib::CButtonUI*>(Sub(u"btn_star"));
  const std::string unstarred = pt::Utf16ToUtf8(star->GetForeImage());
  EXPECT_NE(unstarred.find("star_normal.svg"), std::string::npos);
  EXPECT_NE(pt::Utf16ToUtf8(star->GetHotForeImage()).find("star_pressed.svg"), std::string::npos);
  EXPECT_NE(pt::Utf16ToUtf8(star->GetPushedForeImage()).find("star_press_blue.svg"),
            std::string::npos);
  Click(u"btn_star");
  // The images are read after the backend's report has been delivered, not right after the click.
  Settle();
  for (LPCTSTR image : {star->GetForeImage(), star->GetHotForeImage(), star->GetPushedForeImage()})
    EXPECT_NE(pt::Utf16ToUtf8(image).find("starred_normal.svg"), std::string::npos);
  Click(u"btn_star");
  Settle();
  EXPECT_EQ(pt::Utf16ToUtf8(star->GetForeImage()), unstarred);
}

TEST_F(ImageViewerLoadTest, AMovingFileShowsBusyOnlyForTheShownImageWithoutAPath) {
  OpenMessages(kAlex, {u"img-2"});
  Settle();
  ASSERT_FALSE(SubShown(u"win_loading"));
  ChatMessageInfo record;
  record.messageId = u"IMG-2";
  record.viewTime = 0;
  // The record travels as a pointer in WPARAM, so it has to live until the notification has been
  // handled.
  Send(kNotifyMessageImageDownloading, reinterpret_cast<WPARAM>(&record), 0);
  EXPECT_FALSE(SubShown(u"win_loading")) << "the image has its path now";

  OpenMessages(kAlex, {u"img-1"});
  // Recreates an image without a path while no download is running, so that only the notification
  // can bring up the loading state.
  ViewerApi::SetCurrentLocalPath(u"");
  record.messageId = u"img-1";
  // Compared with the index the image was added with, which is 0: a record with 1 leaves the
  // viewer alone, and with 0 and the same id it turns busy.
  record.viewTime = 1;
  Send(kNotifyMessageImageDownloading, reinterpret_cast<WPARAM>(&record), 0);
  EXPECT_FALSE(SubShown(u"win_loading")) << "another file of the message";
  record.viewTime = 0;
  Send(kNotifyMessageImageDownloading, reinterpret_cast<WPARAM>(&record), 0);
  EXPECT_TRUE(SubShown(u"win_loading"));
}

TEST_F(ImageViewerLoadTest, SavingACopyAndItsErrorTip) {
  // The error tip appears over the main window, so that window has to exist first.
  SignInToMainWindow();
  OpenMessages(kAlex, {u"img-1"});
  const std::u16string target = pt::FromNativePath(DataRootPath() + "/copy.jpg");
  // The answer is queued before the click that opens the dialog, and again for the second click.
  pt::testing::QueueFileDialogPath(target);
  Click(u"btn_download");
  EXPECT_TRUE(std::filesystem::exists(DataRootPath() + "/copy.jpg"));
  EXPECT_TRUE(CNewTipXWndMgr::GetInstance()->GetShownTips().empty());

  // The picture went from the disk: the text that tells so stays 5 s over the main window.
  std::filesystem::remove(pt::ToNativePath(Current().localPath.View()));
  pt::testing::QueueFileDialogPath(target);
  Click(u"btn_download");
  const auto& tips = CNewTipXWndMgr::GetInstance()->GetShownTips();
  // ASSERT, because the next line reads the first tip.
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(std::u16string(tips.front()->GetTipText().GetString()),
            std::u16string(module_res::Text(2139).View()));
  EXPECT_EQ(AutoCloseTooltipTestApi::GetTipType(*tips.front()), 1);
  Advance(5000);
  EXPECT_TRUE(CNewTipXWndMgr::GetInstance()->GetShownTips().empty());
}

TEST_F(ImageViewerLoadTest, TheContextMenuOffersWhatTheImageAllows) {
  struct Row {
    const char16_t* session;
    const char16_t* id;
    std::vector<UINT> commands;
  };
  // The numbers are command ids, in menu order: 57 copies, 54 shows the file in its folder, and 25
  // adds it to the custom emoji, as the tests below use them.
  const Row rows[] = {
      {kAlex, u"img-1", {57, 54, 25}},
      {kTeam, u"img-6", {57, 25}},  // a GIF record: no folder to show
      {kTeam, u"img-7", {57, 54}},  // restricted: not for the custom emoji
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.id));
    OpenMessages(row.session, {row.id});
    Click(u"btn_more");
    Skarn::CDrawMenu* menu = pt::testing::ShownDrawMenu();
    ASSERT_TRUE(menu);
    std::vector<UINT> commands;
    for (int i = 0; i < menu->GetMenuItemCount(); ++i)
      commands.push_back(menu->GetMenuItemAt(i)->nID);
    EXPECT_EQ(commands, row.commands);
    EXPECT_EQ(menu->GetMenuItemAt(0)->nHeight, 0x20);
    EXPECT_EQ(menu->GetParentWnd(), host->GetHWND());
    // While it is up, another request leaves it as it is.
    const size_t showings = pt::testing::DrawMenuShowings().size();
    Click(u"btn_more");
    EXPECT_EQ(pt::testing::DrawMenuShowings().size(), showings);
    // Closes the menu without choosing a command; left open, it would block the next row's
    // request.
    pt::testing::AnswerShownDrawMenu(0);
  }
}

TEST_F(ImageViewerLoadTest, ARightClickOnThePictureOpensTheMenu) {
  OpenMessages(kAlex, {u"img-1"});
  const RECT r = ViewerApi::Image()->GetPos();
  // The middle of the picture, so the click lands on it whatever the layout made of its size.
  const POINT at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  pt::testing::RightClick(host->GetHWND(), at.x, at.y);
  Pump();
  ASSERT_TRUE(pt::testing::ShownDrawMenu());
  // The first menu has to be gone, or the last check would find it instead of a new one.
  pt::testing::AnswerShownDrawMenu(0);
  pt::testing::RightClick(host->GetHWND(), 2, 2);
  Pump();
  EXPECT_FALSE(pt::testing::ShownDrawMenu()) << "outside the picture";
}

TEST_F(ImageViewerLoadTest, CopyPutsAnAnimationAsAFileAndAStillPictureAsABitmap) {
  struct Row {
    const char16_t* session;
    const char16_t* id;
    const char16_t* path;  // replaces the loaded path when set
    bool asFile;
  };
  const Row rows[] = {
      {kAlex, u"img-3", nullptr, true},
      {kAlex, u"img-1", nullptr, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.id));
    // Cleared for each row, so that a format left by the row before cannot satisfy the checks.
    pt::testing::ResetClipboard();
    OpenMessages(row.session, {row.id});
    pt::testing::ScriptDrawMenuAnswer(57);
    Click(u"btn_more");
    const std::vector<std::u16string> files = pt::testing::ClipboardFiles();
    EXPECT_EQ(!files.empty(), row.asFile);
    // Together with the line above, this asks for exactly one of the two forms: a file list or a
    // bitmap.
    EXPECT_EQ(IsClipboardFormatAvailable(CF_BITMAP) != FALSE, !row.asFile);
    if (row.asFile) {
      EXPECT_EQ(files.front(), std::u16string(Current().localPath.View()));
    }
  }
  // The extension counts without regard to case.
  const std::filesystem::path gif = pt::ToNativePath(Current().localPath.View());
  const std::filesystem::path upper = gif.parent_path() / "SHOUT.GIF";
  std::filesystem::copy_file(DataRootPath() + "/sim/files/wave.gif", upper);
  pt::testing::ResetClipboard();
  ViewerApi::SetCurrentLocalPath(pt::FromNativePath(upper.string()));
  // The picture on screen is still the still one of img-1, so a file on the clipboard can come
  // only from the path's extension. The command is called directly, without the menu.
  ViewerApi::Viewer()->OnMenuCommand(57);
  EXPECT_EQ(pt::testing::ClipboardFiles().size(), 1u);
}

TEST_F(ImageViewerLoadTest, ShowInFolderSelectsTheFileThroughTheShell) {
  pt::testing::ResetShell();
  OpenMessages(kAlex, {u"img-1"});
  pt::testing::ScriptDrawMenuAnswer(54);
  Click(u"btn_more");
  const auto launches = pt::testing::ShellLaunches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].file, u"Explorer.exe");
  EXPECT_EQ(launches[0].verb, u"open");
  // The path is in quotes, so one with spaces stays a single argument.
  EXPECT_EQ(launches[0].parameters,
            u"/select, \"" + std::u16string(Current().localPath.View()) + u"\"");
  EXPECT_EQ(launches[0].show, SW_SHOWDEFAULT);
  // A file that is gone opens nothing.
  std::filesystem::remove(pt::ToNativePath(Current().localPath.View()));
  // The count below stays at 1, the launch from before the file was removed.
  ViewerApi::Viewer()->OnMenuCommand(54);
  EXPECT_EQ(pt::testing::ShellLaunches().size(), 1u);
  pt::testing::ResetShell();
}

TEST_F(ImageViewerLoadTest, CustomEmojiByKeyOrByFile) {
  const sim::CallLog& stickers = Host().App().Stickers().Calls();
  // The log is cumulative; the comparison at the end starts from this position.
  const size_t before = stickers.Lines().size();
  // Three cases in turn: a shared file with an emoji key, a message image with one, and a message
  // image without one, which is added by its local path.
  OpenFiles({u"shared-image-1"});
  ViewerApi::Viewer()->OnMenuCommand(25);
  OpenMessages(kTeam, {u"img-8"});
  ViewerApi::Viewer()->OnMenuCommand(25);
  OpenMessages(kAlex, {u"img-1"});
  ViewerApi::Viewer()->OnMenuCommand(25);
  // Built after the last opening, because the third entry needs the path of img-1, the current
  // image by then.
  const std::vector<std::string> expected = {
      "AddCustomEmoji(emoji-poster)", "AddCustomEmoji(emoji-sketch)",
      "AddCustomEmojiFile(" + Utf8(Current().localPath) + ")"};
  EXPECT_EQ(std::vector<std::string>(stickers.Lines().begin() + static_cast<long>(before),
                                     stickers.Lines().end()),
            expected);
}

TEST_F(ImageViewerLoadTest, StepButtonsAtTheEndsDoNothing) {
  OpenMessages(kAlex, {u"img-1", u"img-3"});
  EXPECT_FALSE(SubShown(u"btn_previous"));
  EXPECT_TRUE(SubShown(u"btn_next"));
  // The button is hidden at this end, yet the notification still reaches the viewer, which must
  // keep index 0.
  Click(u"btn_previous");
  EXPECT_EQ(ViewerApi::Current(), 0);
  EXPECT_EQ(TextOf(u"image_name"), "photo.jpg");
  Click(u"btn_next");
  EXPECT_EQ(ViewerApi::Current(), 1);
  EXPECT_EQ(TextOf(u"image_name"), "wave.gif");
  EXPECT_FALSE(SubShown(u"btn_next"));
  Click(u"btn_next");
  EXPECT_EQ(ViewerApi::Current(), 1);
  EXPECT_EQ(TextOf(u"image_name"), "wave.gif");
}

TEST_F(ImageViewerLoadTest, AccessibilityTextsAndTooltips) {
  OpenMessages(kAlex, {u"img-1"});
  // The avatar carries the whole description for a screen reader, in three parts: sender, image
  // name and time.
  DuiLib::CAccProxyObject* avatar = Sub(u"sender_avatar")->GetAccProxyObject();
  EXPECT_EQ(pt::Utf16ToUtf8(avatar->GetPrefixName().Str()), "Alex Rivera");
  EXPECT_EQ(pt::Utf16ToUtf8(avatar->GetDisplayName().Str()), "photo.jpg");
  EXPECT_EQ(pt::Utf16ToUtf8(avatar->GetSuffixName().Str()), Stamp(1699990000));
  const std::pair<const char16_t*, UINT> tooltips[] = {
      {u"btn_download", 12536}, {u"btn_share", 2172},  {u"btn_star", 13087},
      {u"btn_more", 2259},      {u"btn_close", 13104}, {u"btn_dock_out", 13614},
      {u"btn_previous", 13558}, {u"btn_next", 13559},
  };
  for (const auto& [name, text] : tooltips) {
    SCOPED_TRACE(pt::Utf16ToUtf8(name));
    EXPECT_EQ(pt::Utf16ToUtf8(Sub(name)->GetToolTip().Str()), Utf8(module_res::Text(text)));
  }
  // The slider's two buttons are checked by accessible name instead of by tooltip.
  EXPECT_EQ(pt::Utf16ToUtf8(Sub(u"btn_slider_minus")->GetAccProxyObject()->GetDisplayName().Str()),
            Utf8(module_res::Text(12686)));
  EXPECT_EQ(pt::Utf16ToUtf8(Sub(u"btn_slider_plus")->GetAccProxyObject()->GetDisplayName().Str()),
            Utf8(module_res::Text(12685)));
}

TEST_F(ImageViewerLoadTest, ALoadedPictureIsDrawnInPlaceAndInItsWindow) {
  OpenMessages(kTeam, {u"img-8"});
  ASSERT_TRUE(HasPicture());
  // NotBlank asks for one pixel that differs from the first, so this checks that something was
  // drawn, not what.
  EXPECT_TRUE(NotBlank(pt::test::UiImage(host->GetHWND())));
  // The image list from OpenMessages is kept; the same image now moves from the host to the
  // viewer's own window, where there is nothing left to dock out.
  CImageViewerUI::ShowImage(&host->pm, u"img-8", 0, true);
  Settle();
  ASSERT_TRUE(HasPicture());
  EXPECT_FALSE(SubShown(u"btn_dock_out"));
  EXPECT_TRUE(NotBlank(pt::test::UiImage(ViewerApi::Window()->GetHWND())));
}

}  // namespace
