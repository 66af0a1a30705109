// Downloads by address through the chat file-transfer manager, on the simulated messenger.
// The chat callback manager turns hub 224 into the manager's events.

#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "chat/services/ChatFileTransferManager.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "module/YLPTUI.h"
#include "sim/SimAppModule.h"
#include "sim/SimHost.h"
#include "vadorar/FileName.h"
#include "support/module/DownloadFileByUrlMgrTestApi.h"
#include "support/module/ModuleFixture.h"
#include "support/module/YLPTUITestApi.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/module/ChatUIManagerTestApi.h"

namespace {

constexpr char16_t kPicture[] = u"https://files.example.com/picture.gif";
constexpr char16_t kPack[] = u"https://files.example.com/emoji-pack.zip";
constexpr char16_t kMissing[] = u"https://files.example.com/missing.png";
constexpr char16_t kDropped[] = u"https://files.example.com/dropped.png";

struct HeardDownload {
  std::string waiter;
  std::u16string path;
  UrlDownloadProgress progress;
  std::u16string address;
  std::u16string requestId;
};

// A waiter that logs each call and may act inside it.
struct Waiter {
  std::string name;
  std::vector<HeardDownload>* log;
  std::function<void(const HeardDownload&)> act;

  static void Callback(void* context, const WCHAR* path, const UrlDownloadProgress& progress,
                       const WCHAR* address, const WCHAR* requestId) {
    auto* self = static_cast<Waiter*>(context);
    HeardDownload heard{self->name, path, progress, address, requestId};
    self->log->push_back(heard);
    if (self->act) self->act(heard);
  }
};

std::string Describe(const UrlDownloadProgress& p) {
  return std::to_string(p.percent) + "," + std::to_string(p.second) + "," +
         std::to_string(p.third) + "," + std::to_string(p.finished) + "," +
         std::to_string(p.result);
}

bool Exists(const std::u16string& windowsPath) {
  struct stat st;
  return stat(pt::ToNativePath(windowsPath).c_str(), &st) == 0;
}

std::string ReadAll(const std::u16string& windowsPath) {
  std::string bytes;
  FILE* f = fopen(pt::ToNativePath(windowsPath).c_str(), "rb");
  if (!f) return bytes;
  char buffer[256];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
  fclose(f);
  return bytes;
}

class UrlDownloads : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    SignInToMainWindow();
    CChatFileTransferManager* transfers = GetChatFileTransferManager();
    ASSERT_NE(transfers, nullptr);
    m = &transfers->GetUrlDownloads();
    // The counts start from the test's own requests, not the sign-in's emoji pack download.
    Host().Messenger().ClearCalls();
  }

  Vrel::CStringW Request(const std::u16string& address, Waiter& w, Vrel::CStringW& id,
                         BOOL force = FALSE, const std::u16string& target = u"") {
    return m->RequestDownload(Vrel::CStringW(address), &Waiter::Callback, &w, id, 0, force,
                              Vrel::CStringW(target), 0);
  }
  // Pumps until the download's messenger has nothing left to write.
  void Finish() {
    for (int i = 0; i < 20; ++i) Pump();
  }
  static std::u16string DataFolder() {
    return Vrel::CFileName::GetSpecialDirectory(5, false).Str();
  }
  static std::u16string TempFolder() { return DataFolder() + u"\\ada.quill@sim.local\\Temp"; }
  int DownloadCalls() {
    int n = 0;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      n += line.rfind("DownloadFileByUrl(", 0) == 0;
    return n;
  }

  CDownloadFileByUrlMgr* m = nullptr;
  std::vector<HeardDownload> log;
};

}  // namespace

TEST_F(UrlDownloads, TwoWaitersShareOneDownloadAndHearTheSamePath) {
  Waiter a{"a", &log, nullptr}, b{"b", &log, nullptr};
  Vrel::CStringW idA, idB;
  EXPECT_TRUE(Request(kPicture, a, idA).IsEmpty());
  EXPECT_TRUE(Request(kPicture, b, idB).IsEmpty());
  ASSERT_FALSE(idA.IsEmpty());
  EXPECT_EQ(idA, idB);
  EXPECT_TRUE(log.empty()) << "nobody hears of a download inside the request";
  Finish();
  EXPECT_EQ(DownloadCalls(), 1);

  // Four steps, each told to both waiters in order, then the finish to both.
  ASSERT_EQ(log.size(), 10u);
  for (size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(log[i].waiter, i % 2 ? "b" : "a");
    EXPECT_EQ(log[i].progress.finished, 0);
  }
  const HeardDownload& endA = log[8];
  const HeardDownload& endB = log[9];
  EXPECT_EQ(Describe(endA.progress), "100,0,0,1,0");
  EXPECT_EQ(endA.path, endB.path);
  EXPECT_EQ(endA.address, kPicture);
  EXPECT_EQ(endA.requestId, idA.Str());
  EXPECT_EQ(ReadAll(endA.path), "GIF89a-sim-image-bytes-for-downloads-0123456789");
  // The local name is a GUID in the user's temporary folder, never taken from the address.
  const std::u16string folder = TempFolder() + u"\\";
  ASSERT_EQ(endA.path.rfind(folder, 0), 0u) << pt::Utf16ToUtf8(endA.path);
  EXPECT_EQ(endA.path.size() - folder.size(), 36u);
  EXPECT_EQ(endA.path.find(u"picture"), std::u16string::npos);
  EXPECT_EQ(DownloadFileByUrlMgrTestApi::WaiterCount(*m, kPicture), 0u);
  EXPECT_EQ(DownloadFileByUrlMgrTestApi::RequestCount(*m), 0u);
}

TEST_F(UrlDownloads, AFinishedDownloadIsReusedUnlessForced) {
  Waiter a{"a", &log, nullptr};
  Vrel::CStringW id;
  Request(kPicture, a, id);
  Finish();
  ASSERT_FALSE(log.empty());
  const std::u16string first = log.back().path;

  Vrel::CStringW again;
  EXPECT_EQ(Request(kPicture, a, again).Str(), first);
  EXPECT_TRUE(again.IsEmpty());
  EXPECT_EQ(DownloadCalls(), 1);

  log.clear();
  Vrel::CStringW forced;
  EXPECT_TRUE(Request(kPicture, a, forced, TRUE).IsEmpty());
  EXPECT_FALSE(Exists(first)) << "the old file goes when a forced download starts";
  EXPECT_NE(forced, id);
  Finish();
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().path, first);
  EXPECT_TRUE(Exists(log.back().path));
  EXPECT_EQ(DownloadCalls(), 2);
}

TEST_F(UrlDownloads, RefusedRequestsAnswerEmptyAndKeepNoWaiter) {
  struct Row {
    const char* name;
    std::u16string address;
    std::u16string target;
    bool asked;  // whether the messenger was asked at all
  } rows[] = {
      {"unknown address", u"https://files.example.com/nothing.png", u"", true},
      {"not a web address", u"ftp://files.example.com/picture.gif", u"", true},
      {"empty address", u"", u"", true},
      {"relative target", kPicture, u"pictures\\x.gif", false},
      {"target climbing with ..", kPicture, u"C:\\tmp\\..\\etc\\x.gif", false},
      {"target with a trailing ..", kPicture, u"C:\\tmp\\a\\..", false},
      {"drive-relative target", kPicture, u"C:x.gif", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Messenger().Calls();
    const int before = DownloadCalls();
    Waiter w{row.name, &log, nullptr};
    Vrel::CStringW id;
    EXPECT_TRUE(Request(row.address, w, id, FALSE, row.target).IsEmpty());
    EXPECT_TRUE(id.IsEmpty());
    EXPECT_EQ(DownloadCalls() - before, row.asked ? 1 : 0);
    EXPECT_EQ(DownloadFileByUrlMgrTestApi::WaiterCount(*m, Vrel::CStringW(row.address)), 0u);
    EXPECT_EQ(DownloadFileByUrlMgrTestApi::RequestCount(*m), 0u);
  }
  Finish();
  EXPECT_TRUE(log.empty());
}

TEST_F(UrlDownloads, AGivenFullTargetIsWrittenAsGiven) {
  const std::u16string target = pt::FromNativePath(DataRootPath()) + u"\\pack.zip";
  Waiter w{"w", &log, nullptr};
  Vrel::CStringW id;
  m->RequestDownload(Vrel::CStringW(kPack), &Waiter::Callback, &w, id, 1, TRUE,
                     Vrel::CStringW(target), 1);
  Finish();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().path, target);
  EXPECT_EQ(ReadAll(target), "emoji pack");
  const std::vector<std::string>& calls = Host().Messenger().Calls().Lines();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "DownloadFileByUrl(" + pt::Utf16ToUtf8(kPack) + "," +
                              pt::Utf16ToUtf8(target) + ",1,1,1)");
}

TEST_F(UrlDownloads, FailuresAbortsAndUnknownIdsReachTheWaitersAsTheySay) {
  Waiter failed{"failed", &log, nullptr}, dropped{"dropped", &log, nullptr};
  Vrel::CStringW idFailed, idDropped;
  Request(kMissing, failed, idFailed);
  Request(kDropped, dropped, idDropped);
  // Ids the manager does not hold change nothing and call nobody.
  m->OnDownloadFinished(Vrel::CStringW(u"999"), 0);
  m->OnDownloadProgress(Vrel::CStringW(u"999"), 1, 2, 3);
  m->OnDownloadAborted(Vrel::CStringW(u""));
  EXPECT_TRUE(log.empty());
  Finish();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].waiter, "failed");
  EXPECT_EQ(Describe(log[0].progress), "100,0,0,1,404");
  EXPECT_TRUE(log[0].path.empty());
  EXPECT_EQ(log[1].waiter, "dropped");
  EXPECT_EQ(Describe(log[1].progress), "0,0,0,1,-1");
  // Neither is reused: asking again downloads again.
  Vrel::CStringW again;
  EXPECT_TRUE(Request(kMissing, failed, again).IsEmpty());
  EXPECT_FALSE(again.IsEmpty());
}

TEST_F(UrlDownloads, ACancelCallsNobodyAndForgetsTheAddress) {
  Waiter w{"w", &log, nullptr};
  Vrel::CStringW id;
  // The sign-in's finished emoji pack download stays known; only the picture's may go.
  const size_t known = DownloadFileByUrlMgrTestApi::AddressCount(*m);
  // Every step is written and told, but the finish waits.
  Host().Script().HoldDownloads(1);
  Request(kPicture, w, id);
  Finish();
  const size_t heard = log.size();
  EXPECT_EQ(heard, 4u);
  EXPECT_TRUE(m->CancelDownload(id));
  Host().Script().HoldDownloads(0);
  Finish();
  EXPECT_EQ(log.size(), heard);
  EXPECT_EQ(DownloadFileByUrlMgrTestApi::AddressCount(*m), known);
  EXPECT_FALSE(m->CancelDownload(id)) << "the messenger no longer runs it";
  // Removing a waiter of an id that runs nothing changes nothing.
  m->RemoveCallback(id, &Waiter::Callback, &w);
  EXPECT_EQ(DownloadFileByUrlMgrTestApi::AddressCount(*m), known);
}

TEST_F(UrlDownloads, WaitersMayChangeTheDownloadsFromInsideTheirCall) {
  Waiter second{"second", &log, nullptr};
  Waiter first{"first", &log, nullptr};
  Vrel::CStringW id, id2;
  // At the first progress the first waiter takes the second one out: the second is skipped
  // at once and hears nothing more.
  first.act = [&](const HeardDownload& h) {
    if (h.progress.finished == 0) m->RemoveCallback(id, &Waiter::Callback, &second);
  };
  Request(kPicture, first, id);
  Request(kPicture, second, id2);
  Finish();
  for (const HeardDownload& h : log) EXPECT_EQ(h.waiter, "first");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().progress.finished, 1);

  // At the finish a waiter forces a new download of the same address: the other waiter
  // still hears the finished path, and the new download keeps its waiter and its own file.
  log.clear();
  Waiter again{"again", &log, nullptr}, other{"other", &log, nullptr};
  Vrel::CStringW idAgain, idOther, forcedId;
  again.act = [&](const HeardDownload& h) {
    if (h.progress.finished == 1 && h.requestId == idAgain.Str())
      Request(kPack, again, forcedId, TRUE);
  };
  Request(kPack, again, idAgain);
  Request(kPack, other, idOther);
  Finish();
  std::vector<HeardDownload> ends;
  for (const HeardDownload& h : log)
    if (h.progress.finished) ends.push_back(h);
  ASSERT_EQ(ends.size(), 3u);
  EXPECT_EQ(ends[0].waiter, "again");
  EXPECT_EQ(ends[1].waiter, "other");
  EXPECT_EQ(ends[0].path, ends[1].path);
  EXPECT_EQ(ends[2].waiter, "again");
  EXPECT_EQ(ends[2].requestId, forcedId.Str());
  EXPECT_NE(ends[2].path, ends[0].path);
  EXPECT_EQ(ReadAll(ends[2].path), "emoji pack");

  // A waiter that clears everything at a progress ends the download for everyone.
  log.clear();
  Waiter clearer{"clearer", &log, nullptr}, late{"late", &log, nullptr};
  clearer.act = [&](const HeardDownload&) { m->Clear(); };
  Vrel::CStringW idC, idL;
  Request(kMissing, late, idL);
  Request(kPicture, clearer, idC, TRUE);
  Finish();
  ASSERT_EQ(log.size(), 2u) << "the failure first, then the clearer's first progress";
  EXPECT_EQ(log[0].waiter, "late");
  EXPECT_EQ(log[1].waiter, "clearer");
  EXPECT_EQ(DownloadFileByUrlMgrTestApi::AddressCount(*m), 0u);
}

TEST_F(UrlDownloads, TheModuleGoingDownDeletesTheFilesAndTheTempFolder) {
  Waiter w{"w", &log, nullptr};
  Vrel::CStringW id, running;
  Request(kPicture, w, id);
  Finish();
  ASSERT_FALSE(log.empty());
  const std::u16string path = log.back().path;
  ASSERT_TRUE(Exists(path));
  Host().Script().HoldDownloads(1);
  Request(kPack, w, running);
  Finish();
  log.clear();

  CNotificationCenter::GetInstance()->SendNotification(kNotifyModuleUninit2, 0, 0);
  EXPECT_FALSE(Exists(path));
  EXPECT_FALSE(Exists(TempFolder()));
  EXPECT_TRUE(Exists(DataFolder() + u"\\ada.quill@sim.local"));
  Host().Script().HoldDownloads(0);
  Finish();
  EXPECT_TRUE(log.empty()) << "no waiter hears of a download after the clear";
  EXPECT_EQ(DownloadFileByUrlMgrTestApi::AddressCount(*m), 0u);
}

// A file still held open (a viewer showing it) survives the clear, and so does its download:
// asking for the address again answers with that file instead of downloading a second copy.
TEST_F(UrlDownloads, AFileStillHeldOpenKeepsItsDownloadThroughTheClear) {
  Waiter w{"w", &log, nullptr};
  Vrel::CStringW id;
  Request(kPicture, w, id);
  Finish();
  ASSERT_FALSE(log.empty());
  const std::u16string path = log.back().path;
  HANDLE held =
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  CNotificationCenter::GetInstance()->SendNotification(kNotifyModuleUninit2, 0, 0);
  CloseHandle(held);
  ASSERT_TRUE(Exists(path));
  EXPECT_EQ(DownloadFileByUrlMgrTestApi::AddressCount(*m), 1u);
  const int calls = DownloadCalls();
  Vrel::CStringW again;
  EXPECT_EQ(Request(kPicture, w, again).Str(), path);
  Finish();
  EXPECT_EQ(DownloadCalls(), calls);
}

// The user's id names the folder the clear deletes whole: an id that could climb, or none,
// makes no folder, downloads nothing and deletes nothing.
struct UnsafeIdRow {
  const char* name;
  const char* id;
};

class UrlDownloadsUnsafeId : public UrlDownloads,
                             public ::testing::WithParamInterface<UnsafeIdRow> {
 protected:
  bool EditDataSet(Json::Value& root) override {
    const std::string id = GetParam().id;
    for (Json::Value& b : root["buddies"])
      if (b["jid"].asString() == root["user"]["jid"].asString()) b["jid"] = id;
    for (Json::Value& s : root["sessions"]) {
      Json::Value members(Json::arrayValue);
      for (const Json::Value& jid : s["members"])
        if (jid.asString() != root["user"]["jid"].asString()) members.append(jid);
      if (s.isMember("members")) s["members"] = members;
      // A group the user owns is owned by the user under the new id.
      if (s["owner"].asString() == root["user"]["jid"].asString()) s["owner"] = id;
    }
    root["messages"] = Json::Value(Json::arrayValue);
    // The sample's unread marks name messages that are gone with them.
    for (Json::Value& session : root["sessions"]) session.removeMember("markedUnread");
    root["user"]["jid"] = id;
    return true;
  }
};

TEST_P(UrlDownloadsUnsafeId, NothingIsCreatedDownloadedOrDeleted) {
  // A file in the data folder and in its parent that a clear of ".." would take.
  const std::u16string client = Vrel::CFileName::GetSpecialDirectory(5, true).Str();
  const std::u16string keep = client + u"\\keep.txt";
  HANDLE h = CreateFileW(keep.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
  Waiter w{"w", &log, nullptr};
  Vrel::CStringW id;
  EXPECT_TRUE(Request(kPicture, w, id).IsEmpty());
  EXPECT_TRUE(id.IsEmpty());
  EXPECT_EQ(DownloadCalls(), 0);
  CNotificationCenter::GetInstance()->SendNotification(kNotifyModuleUninit2, 0, 0);
  EXPECT_TRUE(Exists(keep));
  EXPECT_TRUE(Exists(client));
}

const UnsafeIdRow kUnsafeIds[] = {
    {"Parent", ".."},
    {"Climbing", "a\\..\\.."},
    {"Drive", "C:"},
    {"Device", "nul"},
};

INSTANTIATE_TEST_SUITE_P(Ids, UrlDownloadsUnsafeId, ::testing::ValuesIn(kUnsafeIds),
                         [](const ::testing::TestParamInfo<UnsafeIdRow>& info) {
                           return std::string(info.param.name);
                         });

// Chat stopping with a download in flight: the finished file, the running download's file and
// the temporary folder go, and the download's later events reach nobody.
TEST_F(UrlDownloads, ChatStoppingClearsDownloadsInFlight) {
  Waiter w{"w", &log, nullptr};
  Vrel::CStringW id, running;
  Request(kPicture, w, id);
  Finish();
  ASSERT_FALSE(log.empty());
  const std::u16string finished = log.back().path;
  Host().Script().HoldDownloads(1);
  Request(kPack, w, running);
  ASSERT_FALSE(running.IsEmpty());
  Finish();
  log.clear();

  CChatUIManager* chat = GetChatUIManager();
  ASSERT_NE(chat, nullptr);
  ASSERT_TRUE(ChatUIManagerTestApi::IsStarted(*chat));
  chat->Stop();
  EXPECT_FALSE(Exists(finished));
  EXPECT_FALSE(Exists(TempFolder()));
  Host().Script().HoldDownloads(0);
  Finish();
  EXPECT_TRUE(log.empty()) << "no waiter hears of a download after chat stopped";
  EXPECT_EQ(DownloadFileByUrlMgrTestApi::AddressCount(*m), 0u);
  EXPECT_EQ(DownloadFileByUrlMgrTestApi::RequestCount(*m), 0u);
}

// Without the app module the link previews have no crawler to sink; stopping still clears.
TEST_F(UrlDownloads, WithoutTheAppModuleStartingDoesNothingAndStoppingStillClears) {
  Waiter w{"w", &log, nullptr};
  Vrel::CStringW id;
  Request(kPicture, w, id);
  Finish();
  ASSERT_FALSE(log.empty());
  const std::u16string finished = log.back().path;
  ASSERT_TRUE(Exists(finished));
  CChatFileTransferManager* transfers = GetChatFileTransferManager();
  ASSERT_NE(transfers, nullptr);
  const auto* sinkBefore = Host().App().Crawler().Sink();
  CYLPTUI* ui = GetYLPTUI();
  IYLPTAppAPI* app = CYLPTUITestApi::ReplaceAppAPI(ui, nullptr);
  transfers->StartLinkPreviews();
  EXPECT_EQ(Host().App().Crawler().Sink(), sinkBefore) << "no crawler to hand the sink to";
  transfers->StopDownloads();
  CYLPTUITestApi::ReplaceAppAPI(ui, app);
  EXPECT_FALSE(Exists(finished));
  EXPECT_FALSE(Exists(TempFolder()));
  EXPECT_EQ(DownloadFileByUrlMgrTestApi::AddressCount(*m), 0u);
}
