// What the chat views do with the file of a message, under the running module on the
// simulated backend: the failed rule, downloads with the two-year limit and retries,
// resending, the Open-with dialog, the folder view, the clipboard, the status notices, the
// messenger's file actions and which links open.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chat/ChatRecordsFixture.h"
#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/list/ChatPageController.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/FileMessageActions.h"
#include "module/ResourceText.h"
#include "sim/SimHost.h"
#include "support/module/ChatPageControllerTestApi.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "support/module/SessionHostDouble.h"
#include "support/platform/DesktopFixture.h"
#include "testing/Clipboard.h"
#include "testing/Process.h"
#include "testing/Shell.h"
#include "vadorar/Time.h"
#include "win32/Path.h"

namespace {

// 730 days of 86,400 seconds in microseconds, so two years of 365 days with no leap day: 730 *
// 86,400 * 1,000,000.
constexpr int64_t kTwoYearsUs = 63'072'000'000'000;

// What the message lists hear of a retry, read while the values are alive.
class FileActionHubListener : public INotifcationHandler {
 public:
  // One object takes both notifications, so heard keeps them in the order they were sent. It must
  // exist before the call under test, or the notifications pass unheard.
  FileActionHubListener() {
    CNotificationCenter::GetInstance()->AddHandler(kNotifyListMessageRemoved, this);
    CNotificationCenter::GetInstance()->AddHandler(kNotifySessionMessagesChanged, this);
  }
  // The hub is a singleton and holds a bare pointer to a listener that lives on a test's stack, so
  // the pointer has to be gone before the scope ends.
  ~FileActionHubListener() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    // A null text is written as "(null)", which keeps it apart from an empty one in the expected
    // strings.
    auto text = [](const WCHAR* t) { return t ? pt::Utf16ToUtf8(t) : std::string("(null)"); };
    if (id == kNotifyListMessageRemoved) {
      const auto [session, message] = HubRead<kNotifyListMessageRemoved>(value1, value2);
      heard.push_back("322(" + text(session) + "," + text(message) + ")");
    } else if (id == kNotifySessionMessagesChanged) {
      const auto [session, value] = HubRead<kNotifySessionMessagesChanged>(value1, value2);
      heard.push_back("357(" + text(session) + "," + std::to_string(value) + ")");
    }
  }
  std::vector<std::string> heard;
};

// The tests call the chat functions by session and message id, then compare the call logs, shell
// launches, clipboard and opened pages of the simulated backend with exact strings. AddData sets
// up one message per case, named after it, and fills now and onDisk, which the test bodies rely
// on. The logs grow through a test, so a second check in the same test needs a mark taken before
// the call.
class FileMessageActionsTest : public pt::test::ChatRecordsFixture {
 protected:
  void AddData(Json::Value& root) override {
    // Read once, so that all message times stand at fixed distances from the same moment. The
    // tests later compare against this value too.
    now = Vrel::Time::MM_Now();
    // One minute before now, far inside the two-year limit, so age plays no part for these
    // messages.
    const int64_t recent = now - 60'000'000;
    // A file message with its entry in the store: id, kind, time, and what the store keeps.
    auto file = [&](const char* id, int kind, int64_t time) -> Json::Value& {
      // The message and its store entry share the linked id, and the web id is on the entry alone.
      // For fa-young a download is therefore logged with fa-young-l and a share with fa-young-web.
      // The message is returned so that a caller can add fields such as fileState.
      Json::Value& m = AddMessage(root, "alex@sim.local", id, "alex@sim.local", "", time);
      m["kind"] = kind;
      m["linkedId"] = std::string(id) + "-l";
      Json::Value entry(Json::objectValue);
      entry["id"] = std::string(id) + "-web";
      entry["webId"] = std::string(id) + "-web";  // the store's key and the web id in one
      entry["name"] = std::string(id) + ".jpg";
      entry["session"] = "alex@sim.local";
      entry["linkedId"] = std::string(id) + "-l";
      entry["dataFile"] = "photo.jpg";
      root["files"].append(entry);
      return m;
    };
    // Exactly at the limit, while the next one is a single microsecond short of it. The download
    // test expects the first to be refused and the second to go through, so it counts on the
    // module's clock still reading now.
    file("fa-old", 10, now - kTwoYearsUs);
    file("fa-young", 10, now - kTwoYearsUs + 1);
    // The second number arrives as contentState 4 in the message record, which is what makes this
    // kind 13 message count as failed.
    file("fa-snippet", 13, recent)["fileState"] = Ints({1, 4});
    file("fa-noresend", 10, recent);
    file("fa-noshare", 10, recent);
    file("fa-withdrawn", 10, recent);
    file("fa-status", 10, recent);
    // The same file state as fa-snippet. The marks added further down are what make the two
    // differ.
    file("fa-vanished", 10, recent)["fileState"] = Ints({1, 4});
    AddMessage(root, "alex@sim.local", "fa-call", "alex@sim.local", "", recent)["kind"] = 52;
    // Reaches fa-call as the last message in the list, so this line has to come straight after the
    // one that adds it.
    root["messages"][root["messages"].size() - 1]["state"] = 4;
    // Has neither a linked id nor a store entry, so what blocks it is the notice mark set below.
    AddMessage(root, "alex@sim.local", "fa-notice", "alex@sim.local", "", recent)["kind"] = 10;

    // Messages whose file record carries a link; one names a file, which the messenger
    // gives a local path in place of a link.
    auto linked = [&](const char* id, const char* text, const char* name) {
      // Unlike file(), this puts the file record on the message itself and adds nothing to the
      // store.
      Json::Value& m = AddMessage(root, "alex@sim.local", id, "alex@sim.local", "", recent);
      m["kind"] = 15;
      m["file"]["textE"] = text;
      // With nullptr the name field is left out altogether and not set to an empty text.
      if (name) m["file"]["name"] = name;
    };
    linked("fa-https", "https://files.sim.local/doc", nullptr);
    // Capitals in the scheme, to show that the check for web addresses does not depend on case.
    linked("fa-upper", "HTTP://files.sim.local/x", nullptr);
    linked("fa-fileurl", "file:///C:/x", nullptr);
    linked("fa-script", "javascript:x", nullptr);
    // Its text is a good https link like that of fa-https, so the name alone accounts for the
    // different result.
    linked("fa-local", "https://files.sim.local/named", "named.pdf");

    // A file on disk and one that is not.
    std::filesystem::create_directories(DataRootPath() + "/fa");
    // Just the folder is made here. The file appears when a test calls WriteOnDiskFile, so a test
    // that needs it on disk must do that first.
    onDisk = pt::FromNativePath(DataRootPath() + "/fa/report.txt");
    Json::Value& disk = AddMessage(root, "alex@sim.local", "fa-disk", "alex@sim.local", "", recent);
    disk["kind"] = 10;
    disk["localPath"] = pt::Utf16ToUtf8(onDisk);
    Json::Value& gone = AddMessage(root, "alex@sim.local", "fa-gone", "alex@sim.local", "", recent);
    gone["kind"] = 10;
    // Nothing creates a file of this name, so it stays missing even after WriteOnDiskFile.
    gone["localPath"] = pt::Utf16ToUtf8(onDisk + u".missing");

    // Two link messages alike in all but their id. The pending request below is for fa-link alone,
    // which makes fa-link2 the case without one.
    AddMessage(root, "alex@sim.local", "fa-link", "alex@sim.local", "", recent)["kind"] = 12;
    AddMessage(root, "alex@sim.local", "fa-link2", "alex@sim.local", "", recent)["kind"] = 12;
    Json::Value links(Json::arrayValue);
    for (const char* id : {"fa-link", "fa-link2"}) {
      Json::Value marks(Json::objectValue);
      marks["id"] = id;
      marks["linkText"] = std::string("https://links.sim.local/") + id;
      links.append(marks);
    }
    // Assigned as a whole, so any list already under this key is replaced, not added to.
    root["pins"]["messages"] = links;

    // A reference into root that both lambdas below write through, so what they append lands in
    // the data directly.
    Json::Value& actions = root["messageActions"];
    auto action = [&](int kind, const char* handler) {
      Json::Value a(Json::objectValue);
      a["kind"] = kind;
      a["handler"] = handler;
      actions["actions"].append(a);
    };
    // Two handlers of kind 3, and their order matters: the action test expects h-viewer, the first
    // one, to run.
    action(3, "h-viewer");
    action(3, "h-second");
    action(7, "h-other");
    // Adds an entry that holds just the message id and returns it, so each caller sets the one or
    // two marks its case is about.
    auto marks = [&](const char* id) -> Json::Value& {
      Json::Value m(Json::objectValue);
      m["id"] = id;
      return actions["messages"].append(m);
    };
    // Kind 7 stands before kind 3 here, so a request for kind 3 has to search by kind and cannot
    // take the first number. Kind 9 is absent, and the other messages have no such list.
    marks("fa-young")["fileActions"] = Ints({7, 3});
    marks("fa-noresend")["notResendable"] = true;
    marks("fa-noshare")["notShareable"] = true;
    marks("fa-withdrawn")["withdrawn"] = true;
    Json::Value& vanished = marks("fa-vanished");
    // Both marks together. The record test expects unavailable to win, with withdrawnMark 0 and
    // the message shown as failed.
    vanished["withdrawn"] = true;
    vanished["unavailable"] = true;
    // The one message with a status list. The test expects it to be both blocked and restricted.
    marks("fa-status")["status"] = Ints({3, 0, 0, 0, 0});
    marks("fa-notice")["notice"] = 1;
    Json::Value pending(Json::objectValue);
    // The request is found by the link text of fa-link. It carries two more addresses, and the
    // status test checks that the later one is asked about. The value of runs comes back as the
    // last argument in RunPendingRequest(...,1).
    pending["link"] = "https://links.sim.local/fa-link";
    pending["earlier"] = "https://links.sim.local/earlier";
    pending["later"] = "https://links.sim.local/later";
    pending["runs"] = 1;
    actions["pendingLinks"].append(pending);
  }

  void SetUp() override {
    ChatRecordsFixture::SetUp();
    // A failed ASSERT in the base leaves only the base function, so without this check the set-up
    // would go on over a fixture that is not ready.
    if (HasFatalFailure()) return;
    // Drops recorded launches, so the counts in a test start from zero.
    pt::testing::ResetShell();
    // Stays null when the base set-up failed, which is why TearDown tests it before destroying the
    // window.
    owner = pt::testing::PlainPopup({0, 0, 10, 10});
  }
  void TearDown() override {
    // The controller was given the address of page, a member of this fixture, so its pages are
    // closed while that member still exists.
    if (pages) ChatPageControllerTestApi::CloseAll(*pages);
    // The Open-with test changes the version and the export, and a failed ASSERT can leave its
    // loop halfway. Putting both back here covers that exit too, so later tests do not inherit
    // them.
    pt::testing::SetOsVersion(10, 0);
    pt::testing::RestoreBuiltinExport("Shell32.dll", "SHOpenWithDialog");
    pt::testing::ResetShell();
    if (owner) DestroyWindow(owner);
    // Comes last, after the pages, the shell and the window set up on top of the base have been
    // dealt with.
    ChatRecordsFixture::TearDown();
  }

  // Stands a page double in for alex's chat page.
  void OpenAlexPage() {
    pages = GetChatPageController();
    // On failure this returns from the helper alone, so a caller has to check HasFatalFailure
    // before it goes on.
    ASSERT_NE(pages, nullptr);
    ChatPageControllerTestApi::AddPage(*pages, kAlex, &page);
  }
  // The messenger's calls of those operations, from the `from`th call on.
  std::vector<std::string> Calls(std::initializer_list<const char*> ops, size_t from = 0) {
    std::vector<std::string> out;
    const std::vector<std::string>& lines = Host().Messenger().Calls().Lines();
    // The lines are the outer loop, so calls of different operations come back in the order they
    // were made. The added "(" makes the whole name count: "DownloadFile" does not match a longer
    // name that starts the same way.
    for (size_t i = from; i < lines.size(); ++i)
      for (const char* op : ops)
        if (lines[i].rfind(std::string(op) + "(", 0) == 0) out.push_back(lines[i]);
    return out;
  }
  // Taken before a call and handed to Calls as from, this leaves out whatever the log already
  // held.
  size_t CallCount() { return Host().Messenger().Calls().Lines().size(); }
  std::vector<std::string> StoreCalls(const char* op) {
    // Takes no starting point, so a caller that wants just the new lines has to cut off the
    // earlier ones itself.
    std::vector<std::string> out;
    for (const std::string& line : Host().App().FileContent().Calls().Lines())
      if (line.rfind(std::string(op) + "(", 0) == 0) out.push_back(line);
    return out;
  }
  std::vector<pt::ShellLaunchRecord> Launches(pt::LaunchWay way) {
    std::vector<pt::ShellLaunchRecord> out;
    for (const pt::ShellLaunchRecord& launch : pt::testing::ShellLaunches())
      if (launch.way == way) out.push_back(launch);
    return out;
  }
  // The stream is a temporary and closes at the end of the statement, so the file is complete on
  // disk when this returns. An existing file is overwritten.
  void WriteOnDiskFile() { std::ofstream(pt::ToNativePath(onDisk)) << "report"; }

  int64_t now = 0;
  std::u16string onDisk;
  HWND owner = nullptr;
  // Null unless a test ran OpenAlexPage, and TearDown uses that to tell whether there is anything
  // to close.
  CChatPageController* pages = nullptr;
  pt::test::SessionHostDouble page;
};

// Most cases go through a record filled by hand, which reaches combinations the backend data does
// not have. The three at the end look the message up by id.
TEST_F(FileMessageActionsTest, TheFailedRuleByKindSendStateAndFileState) {
  struct Row {
    const char* name;
    UINT kind;
    UINT state;
    UINT contentState;
    UINT withdrawn;
    bool failed;
  };
  // Some rows are meant to be read in pairs. Kind 10 with content state 5 fails even with the
  // withdrawn mark, while with content state 4 the mark prevents it. Kind 6 in state 5 is fine
  // where kind 10 is not. Kinds 0 and 2 ignore content state 4, which counts for kinds 1, 7, 13
  // and 15.
  const Row rows[] = {
      {.name = "a send failure",
       .kind = 0,
       .state = 4,
       .contentState = 0,
       .withdrawn = 0,
       .failed = true},
      {.name = "a call never fails, whatever its send state",
       .kind = 52,
       .state = 4,
       .contentState = 4,
       .withdrawn = 0,
       .failed = false},
      {.name = "the last call kind",
       .kind = 55,
       .state = 4,
       .contentState = 0,
       .withdrawn = 0,
       .failed = false},
      {.name = "kind 88 never fails",
       .kind = 88,
       .state = 4,
       .contentState = 0,
       .withdrawn = 0,
       .failed = false},
      {.name = "a picture whose file is gone",
       .kind = 1,
       .state = 0,
       .contentState = 4,
       .withdrawn = 0,
       .failed = true},
      {.name = "a voice clip whose file is gone",
       .kind = 7,
       .state = 0,
       .contentState = 4,
       .withdrawn = 0,
       .failed = true},
      {.name = "kind 2 is not in the rule",
       .kind = 2,
       .state = 0,
       .contentState = 4,
       .withdrawn = 0,
       .failed = false},
      {.name = "a snippet whose file is gone",
       .kind = 13,
       .state = 0,
       .contentState = 4,
       .withdrawn = 0,
       .failed = true},
      {.name = "a picture in state 5 is fine",
       .kind = 6,
       .state = 0,
       .contentState = 5,
       .withdrawn = 0,
       .failed = false},
      {.name = "a file in state 5",
       .kind = 10,
       .state = 0,
       .contentState = 5,
       .withdrawn = 1,
       .failed = true},
      {.name = "a file that is gone",
       .kind = 15,
       .state = 0,
       .contentState = 4,
       .withdrawn = 0,
       .failed = true},
      {.name = "a withdrawn file that is gone",
       .kind = 10,
       .state = 0,
       .contentState = 4,
       .withdrawn = 1,
       .failed = false},
      {.name = "a plain text",
       .kind = 0,
       .state = 2,
       .contentState = 4,
       .withdrawn = 0,
       .failed = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new record for each row, so no field carries over from the row before.
    ChatMessageInfo record;
    record.kind = row.kind;
    record.state = row.state;
    record.contentState = row.contentState;
    record.withdrawnMark = row.withdrawn;
    EXPECT_EQ(IsMessageFailed(record), row.failed);
  }
  EXPECT_TRUE(IsMessageFailedById(kAlex, u"fa-snippet")) << "its file is not available";
  EXPECT_FALSE(IsMessageFailedById(kAlex, u"fa-call")) << "a call with send state 4";
  // An id that is not in the session gives false, the same answer as for a message that is fine.
  EXPECT_FALSE(IsMessageFailedById(kAlex, u"fa-nothing"));
}

// Links the rule to the backend data: the fields set by hand in the test above must also arrive
// here from a real lookup.
TEST_F(FileMessageActionsTest, TheRecordCarriesWhatTheFailedRuleReads) {
  struct Row {
    const char16_t* id;
    UINT contentState;
    UINT withdrawnMark;
    bool failed;
  };
  const Row rows[] = {
      {u"fa-snippet", 4, 0, true},
      {u"fa-withdrawn", 0, 1, false},
      {u"fa-vanished", 4, 0, true},  // gone altogether is not shown as withdrawn
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.id));
    ChatMessageInfo record;
    ASSERT_TRUE(Service()->GetMessageRecord(kAlex, row.id, record));
    EXPECT_EQ(record.contentState, row.contentState);
    EXPECT_EQ(record.withdrawnMark, row.withdrawnMark);
    // sortTime is serverTime in whole thousands, with the rest cut off: 1,234,567 would give
    // 1,234. Code that compares the two must not mix the units.
    EXPECT_EQ(record.sortTime, record.serverTime / 1000);
    EXPECT_EQ(IsMessageFailed(record), row.failed);
  }
}

TEST_F(FileMessageActionsTest, WhatKeepsAMessageFromTheActions) {
  ISessionService* service = GetSessionService();
  ASSERT_NE(service, nullptr);
  struct Row {
    const char16_t* id;
    bool blocked;
  };
  // Each blocked row has its own reason. fa-snippet has no mark and differs by its kind and file
  // state. fa-noresend is marked as well but stays unblocked, since that mark affects resending
  // and not the actions as a whole.
  const Row rows[] = {
      {u"fa-young", false}, {u"fa-withdrawn", true}, {u"fa-noshare", true}, {u"fa-notice", true},
      {u"fa-call", true},   {u"fa-status", true},    {u"fa-snippet", true}, {u"fa-noresend", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.id));
    EXPECT_EQ(IsMessageActionBlocked(service->GetMessage(kAlex, row.id)), row.blocked);
  }
  // A null message counts as blocked, not as free to act on.
  EXPECT_TRUE(IsMessageActionBlocked(nullptr));
  EXPECT_TRUE(IsMessageActionRestricted(service->GetMessage(kAlex, u"fa-status")));
}

// Tests both sides of the limit: an age of exactly kTwoYearsUs is already too old, and one
// microsecond less is not.
TEST_F(FileMessageActionsTest,
       AFileTwoYearsOldIsRefusedWithANoticeAndOneMicrosecondYoungerDownloads) {
  // The refusal is shown as a message added to the open chat page, so without a page in the
  // controller there would be nothing to inspect.
  OpenAlexPage();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(DownloadFileMessage(kAlex, u"fa-old"), 0);
  // The order is part of the check: the notice is added first and the layout is asked for
  // afterwards.
  EXPECT_EQ(page.calls, (std::vector<std::string>{"AddMessage()", "RequestRelayout(1)"}));
  ASSERT_EQ(page.added.size(), 1u);
  const ChatMessageInfo& notice = page.added[0];
  EXPECT_EQ(notice.bodyText, module_res::Text(chat_res::kStringFileTooOldToDownload));
  EXPECT_FALSE(notice.bodyText.IsEmpty());
  EXPECT_EQ(notice.localNoticeA, 1u);
  EXPECT_EQ(notice.localNoticeB, 2u);
  // The notice carries the current time in whole seconds, not the time of the old message.
  EXPECT_EQ(notice.sendTime, Vrel::Time::ToTimeT(now));
  // A refusal must not reach the messenger at all, neither as a download nor as a retry.
  EXPECT_EQ(Calls({"DownloadFile", "RetryFileMessage"}), std::vector<std::string>{});

  // Forgets the notice for fa-old, so the next check sees only what the second download does to
  // the page.
  page.calls.clear();
  EXPECT_EQ(DownloadFileMessage(kAlex, u"fa-young"), 1);
  EXPECT_EQ(page.calls, std::vector<std::string>{});
  EXPECT_EQ(Calls({"DownloadFile", "RetryFileMessage"}),
            std::vector<std::string>{"DownloadFile(alex@sim.local,fa-young-l,0)"});
  // Marks the end of the sink log before pumping. The message can also be there from earlier work,
  // and that must not satisfy the search below.
  const auto before = sim::SimHost::SinkCalls().size();
  Pump();
  // Kept in a local so that begin and end in the search belong to the same list.
  const auto sinks = sim::SimHost::SinkCalls();
  EXPECT_TRUE(std::find(sinks.begin() + static_cast<long>(before), sinks.end(),
                        "IKavoMessengerUI::OnMessageSendResult") != sinks.end())
      << "the download ends as the viewer's downloads do";
}

TEST_F(FileMessageActionsTest, AFailedSnippetIsRetriedNotDownloaded) {
  FileActionHubListener hub;
  // The failed rule is applied before the download: fa-snippet has content state 4, so the call
  // becomes a retry and still returns 1.
  EXPECT_EQ(DownloadFileMessage(kAlex, u"fa-snippet"), 1);
  EXPECT_EQ(Calls({"DownloadFile", "RetryFileMessage"}),
            std::vector<std::string>{"RetryFileMessage(alex@sim.local,fa-snippet,1)"});
  // The removal is heard before the change of the session, and heard keeps that order.
  EXPECT_EQ(hub.heard,
            (std::vector<std::string>{"322(alex@sim.local,fa-snippet)", "357(alex@sim.local,0)"}));
  EXPECT_FALSE(IsMessageFailedById(kAlex, u"fa-snippet")) << "the retry cleared it";

  // An unknown message and an unknown session both give 0, the same value as a refused download.
  EXPECT_EQ(DownloadFileMessage(kAlex, u"fa-nothing"), 0);
  EXPECT_EQ(DownloadFileMessage(u"nobody@sim.local", u"fa-snippet"), 0);
}

// The rows follow the order of the decision: a failed message is retried, one marked against
// resending or sharing is downloaded, and the rest is shared into the chat it came from.
TEST_F(FileMessageActionsTest, ResendRetriesDownloadsOrSharesIntoTheSameChat) {
  struct Row {
    const char* name;
    const char16_t* id;
    std::vector<std::string> messenger;
    std::vector<std::string> store;
    std::vector<std::string> hub;
  };
  const Row rows[] = {
      {.name = "a failed message is retried",
       .id = u"fa-snippet",
       .messenger = {"RetryFileMessage(alex@sim.local,fa-snippet,1)"},
       .store = {},
       .hub = {"322(alex@sim.local,fa-snippet)"}},
      {.name = "one not to be sent again is downloaded",
       .id = u"fa-noresend",
       .messenger = {"DownloadFile(alex@sim.local,fa-noresend-l,0)"},
       .store = {},
       .hub = {}},
      {.name = "one not to be shared on is downloaded",
       .id = u"fa-noshare",
       .messenger = {"DownloadFile(alex@sim.local,fa-noshare-l,0)"},
       .store = {},
       .hub = {}},
      {.name = "any other is shared by its web id",
       .id = u"fa-young",
       .messenger = {},
       .store = {"ShareFileToSessions(fa-young-web,[alex@sim.local|])"},
       .hub = {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both logs run on through all rows, so each row notes where they stand before its call.
    const size_t from = CallCount();
    const size_t shares = StoreCalls("ShareFileToSessions").size();
    // Made anew for each row, so heard starts empty and holds that row's notifications alone.
    FileActionHubListener hub;
    ResendFileMessage(kAlex, row.id, 0, 0);
    EXPECT_EQ(Calls({"DownloadFile", "RetryFileMessage"}, from), row.messenger);
    std::vector<std::string> store = StoreCalls("ShareFileToSessions");
    // Cuts off the shares counted before the call, leaving what this row added.
    store.erase(store.begin(), store.begin() + static_cast<long>(shares));
    EXPECT_EQ(store, row.store);
    // The retry through a resend sends just the 322 notification, whereas DownloadFileMessage on
    // the same message is followed by a 357 as well.
    EXPECT_EQ(hub.heard, row.hub);
  }
  // Looks past the log at the store itself: after the share, the file's own list of sessions must
  // name alex's chat.
  const sim::SimFileData* shared = Host().App().FileContent().Find(u"fa-young-web");
  ASSERT_NE(shared, nullptr);
  EXPECT_NE(std::find(shared->sessions.begin(), shared->sessions.end(), kAlex),
            shared->sessions.end());

  // A fresh mark is needed because the loop has already downloaded fa-noshare once, and the same
  // line would otherwise turn up twice.
  const size_t from = CallCount();
  SendFileAgainToSession(kAlex, u"fa-noshare", 0, 0);
  EXPECT_EQ(Calls({"DownloadFile"}, from),
            std::vector<std::string>{"DownloadFile(alex@sim.local,fa-noshare-l,0)"});
}

TEST_F(FileMessageActionsTest, TheOpenWithDialogNeedsVistaTheExportAndTheFile) {
  struct Row {
    const char* name;
    DWORD major;
    DWORD minor;
    bool exported;
    bool fileThere;
    bool opened;
  };
  // Each refused row changes one condition of the first row, so the condition that stops the
  // dialog is clear. Version 6.0 is the lowest that opens it, and 5.1 does not.
  const Row rows[] = {
      {.name = "Windows 10 with the export",
       .major = 10,
       .minor = 0,
       .exported = true,
       .fileThere = true,
       .opened = true},
      {.name = "Windows Vista",
       .major = 6,
       .minor = 0,
       .exported = true,
       .fileThere = true,
       .opened = true},
      {.name = "before Vista",
       .major = 5,
       .minor = 1,
       .exported = true,
       .fileThere = true,
       .opened = false},
      {.name = "without the export",
       .major = 10,
       .minor = 0,
       .exported = false,
       .fileThere = true,
       .opened = false},
      {.name = "the file is not on disk",
       .major = 10,
       .minor = 0,
       .exported = true,
       .fileThere = false,
       .opened = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Without this the launch of an earlier row would still be counted where none is expected.
    pt::testing::ResetShell();
    pt::testing::SetOsVersion(row.major, row.minor);
    // Set in both directions, because the export stays as the previous row left it.
    if (row.exported) pt::testing::RestoreBuiltinExport("Shell32.dll", "SHOpenWithDialog");
    else pt::testing::RemoveBuiltinExport("Shell32.dll", "SHOpenWithDialog");
    // The file also outlasts a row, so it is written or removed each time. Removing a file that is
    // not there is no error.
    if (row.fileThere) WriteOnDiskFile();
    else std::filesystem::remove(pt::ToNativePath(onDisk));
    ShowOpenWithDialogForFile(owner, kAlex, u"fa-disk", 0, 0);
    const auto launches = Launches(pt::LaunchWay::kOpenWith);
    // An ASSERT, since the checks below read launches[0], which does not exist in an empty list.
    ASSERT_EQ(launches.size(), row.opened ? 1u : 0u);
    if (row.opened) {
      EXPECT_EQ(launches[0].file, onDisk);
      EXPECT_EQ(launches[0].window, owner);
      EXPECT_EQ(launches[0].flags, 15);
    }
  }
}

TEST_F(FileMessageActionsTest, TheFolderOpensWithTheFileSelected) {
  WriteOnDiskFile();
  // Everything before the last backslash, so the folder has no trailing separator: a path ending
  // in "\fa\report.txt" gives one ending in "\fa".
  const std::u16string folder = onDisk.substr(0, onDisk.find_last_of(u'\\'));
  EXPECT_TRUE(ShowMessageFileInFolder(kAlex, u"fa-disk", 0, 0));
  auto launches = Launches(pt::LaunchWay::kShowInFolder);
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].file, folder);
  // The selected item is recorded by its full path, not by its name inside the folder.
  EXPECT_EQ(launches[0].selection, std::vector<std::u16string>{onDisk});

  struct Row {
    const char* name;
    std::u16string path;
  };
  const Row rows[] = {
      {"a path without a separator is its own folder, and parses as neither", u"report.txt"},
      {"a missing file", onDisk + u".missing"},
      {"an empty path", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ResetShell();
    // Counted before the call, so the comparison shows whether a path that fails halfway leaves a
    // COM object behind.
    const int objects = pt::testing::LiveComObjects();
    EXPECT_FALSE(ShowFileInFolder(row.path.c_str()));
    EXPECT_TRUE(Launches(pt::LaunchWay::kShowInFolder).empty());
    EXPECT_EQ(pt::testing::LiveComObjects(), objects) << "the desktop folder is released";
  }
}

TEST_F(FileMessageActionsTest, TheClipboardGetsTheFileOrItsLinkAndAMissingFileLeavesItAlone) {
  // A known text beforehand tells a clipboard left alone from one that was emptied before the
  // missing file was noticed.
  pt::testing::SetClipboardText(u"before");
  CopyMessageFileToClipboard(owner, kAlex, u"fa-gone", 0, 0);
  EXPECT_EQ(pt::testing::ClipboardText(), std::u16string(u"before"));
  EXPECT_TRUE(pt::testing::ClipboardFiles().empty());

  // From here on onDisk exists, so fa-disk can be copied, while the path of fa-gone would still be
  // missing.
  WriteOnDiskFile();
  CopyMessageFileToClipboard(owner, kAlex, u"fa-disk", 0, 0);
  EXPECT_EQ(pt::testing::ClipboardFiles(), std::vector<std::u16string>{onDisk});

  CopyFileLinkToClipboard(owner, kAlex, u"fa-https", 0, 0);
  EXPECT_EQ(pt::testing::ClipboardText(), std::u16string(u"https://files.sim.local/doc"));
  // An unknown message must leave the link of the previous copy in place, not clear it.
  CopyFileLinkToClipboard(owner, kAlex, u"fa-nothing", 0, 0);
  EXPECT_EQ(pt::testing::ClipboardText(), std::u16string(u"https://files.sim.local/doc"));
}

TEST_F(FileMessageActionsTest, OnlyWebAddressesOpenAsAFilesLink) {
  struct Row {
    const char* name;
    const char16_t* id;
    std::u16string opened;  // empty: nothing
  };
  const Row rows[] = {
      {"an https link", u"fa-https", u"https://files.sim.local/doc"},
      {"the scheme in capitals", u"fa-upper", u"HTTP://files.sim.local/x"},
      {"a file address", u"fa-fileurl", u""},
      {"a script address", u"fa-script", u""},
      {"a named file: the messenger's local path is no link", u"fa-local", u""},
      {"a message without a file", u"fa-call", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The list of opened pages grows over the rows, so each row checks by how much it grew.
    const size_t before = Host().App().OpenedPages().size();
    OpenFileLink(kAlex, row.id, 0, 0);
    const auto& pages = Host().App().OpenedPages();
    ASSERT_EQ(pages.size() - before, row.opened.empty() ? 0u : 1u);
    if (!row.opened.empty()) {
      EXPECT_EQ(pages.back().first, 5);
      // The address is passed on as written: for fa-upper the scheme stays in capitals.
      EXPECT_EQ(pages.back().second, row.opened);
    }
  }
}

TEST_F(FileMessageActionsTest, StatusNoticesOfFilesAndOfALinksPendingRequest) {
  sim::SimFileStatusService& statuses = Host().App().FileStatus();
  struct Row {
    int status;
    UINT text;
  };
  // The call returns the string id of the notice shown, or 0 for none. Statuses 2 and 4 share one
  // notice, and 3 and 0 show nothing.
  const Row rows[] = {{1, chat_res::kStringFileBeingChecked},
                      {2, chat_res::kStringFileHeldBack},
                      {4, chat_res::kStringFileHeldBack},
                      {3, 0},
                      {0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.status);
    // The status is kept under the store's key, fa-young-web, although the notice is asked for by
    // the message id fa-young.
    statuses.SetFileStatus(u"fa-young-web", row.status);
    EXPECT_EQ(ShowFileStatusNotice(kAlex, u"fa-young", 0, 0), row.text);
  }
  // An id alone does not prove that there is a text, so both strings are also loaded from the
  // resources.
  EXPECT_FALSE(module_res::Text(chat_res::kStringFileBeingChecked).IsEmpty());
  EXPECT_FALSE(module_res::Text(chat_res::kStringFileHeldBack).IsEmpty());

  // The link's request runs, and its later text is the one asked about.
  statuses.SetLinkStatus(u"https://links.sim.local/later", 2);
  // The earlier address gets a different status on purpose. Asking about the wrong one would give
  // kStringFileBeingChecked in place of kStringFileHeldBack, and the next check would fail.
  statuses.SetLinkStatus(u"https://links.sim.local/earlier", 1);
  EXPECT_EQ(ShowFileStatusNotice(kAlex, u"fa-link", 0, 0), chat_res::kStringFileHeldBack);
  EXPECT_EQ(Calls({"RunPendingRequest"}),
            std::vector<std::string>{"RunPendingRequest(https://links.sim.local/fa-link,1)"});
  // The last line of the status log shows which address was really looked up, not just which
  // notice came out.
  EXPECT_EQ(statuses.Calls().Lines().back(), "GetLinkStatus(https://links.sim.local/later)");
  // A link without a pending request shows nothing and asks nothing.
  const size_t asked = statuses.Calls().Lines().size();
  EXPECT_EQ(ShowFileStatusNotice(kAlex, u"fa-link2", 0, 0), 0u);
  EXPECT_EQ(statuses.Calls().Lines().size(), asked);

  // With the service off, the same fa-link that gave a notice above gives 0.
  Host().App().SetFileStatusServiceOn(false);
  EXPECT_EQ(ShowFileStatusNotice(kAlex, u"fa-link", 0, 0), 0u);
  Host().App().SetFileStatusServiceOn(true);
}

// Of the three requests one reaches the messenger. Kind 9 is not among the actions of fa-young,
// and fa-noresend has no action list. For kind 3 the handler is h-viewer and not h-second, as it
// comes first.
TEST_F(FileMessageActionsTest, AFileActionRunsTheFirstEntryOfItsKind) {
  RunMessageFileAction(kAlex, u"fa-young", 0, 0, 3);
  RunMessageFileAction(kAlex, u"fa-young", 0, 0, 9);
  RunMessageFileAction(kAlex, u"fa-noresend", 0, 0, 3);
  EXPECT_EQ(Calls({"RunFileAction"}),
            std::vector<std::string>{"RunFileAction(3,alex@sim.local,fa-young,h-viewer,)"});
}

}  // namespace
