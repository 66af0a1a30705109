// The app module's single-purpose reports and the conference module's device reports,
// raised through the simulated backend as the app module raises them: what each relays to
// the hub (sent inside the backend's call, or posted for later), what it keeps, and what it
// answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meetings/IPTUIMeetingManager.h"
#include "meetings/IRecordControlUIManager.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIManager.h"
#include "module/YLPTUI.h"
#include "sim/SinkSlot.h"
#include "sim/SinkTable.h"
#include "support/module/ModuleFixture.h"
#include "support/module/PTUIManagerTestApi.h"
#include "testing/Shell.h"
#include "win32/Path.h"
#include "support/module/YLPTUITestApi.h"

namespace fs = std::filesystem;

namespace {

// One hub notification as a handler saw it: whether it came inside the backend's call (a
// send) or later (a post), and what an address value pointed at while it was delivered.
struct RelaySeen {
  UINT id = 0;
  bool sent = false;
  WPARAM value1 = 0;
  LPARAM value2 = 0;
  std::vector<long long> pointee;
};

// The ids carry an address in a fixed place: 25 the address of the value in its first
// value, 50 the address of three 32-bit values in its second. The probe reads them during
// the delivery, as long as they are valid.
class RelayHubProbe : public INotifcationHandler {
 public:
  RelayHubProbe() {
    for (UINT id : {25u, 26u, 50u, 103u}) CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  ~RelayHubProbe() { CNotificationCenter::GetInstance()->RemoveHandler(this); }

  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    RelaySeen seen{id, sim::InsideSinkCall(), value1, value2, {}};
    if (id == 25 && value1) seen.pointee = {*reinterpret_cast<const LPARAM*>(value1)};
    if (id == 50 && value2) {
      const int* values = reinterpret_cast<const int*>(value2);
      seen.pointee = {values[0], values[1], values[2]};
    }
    events.push_back(seen);
  }

  std::vector<RelaySeen> events;
};

// Where a row's notification carries an address instead of a number.
enum class Address { kNone, kFirst, kSecond };

struct RelayRow {
  const char* name;
  const char* request;  // the sink-table row
  std::function<void(sim::SimScript&)> raise;
  UINT id;
  bool sent;
  long long value1;  // not compared where the row carries an address there
  long long value2;
  Address address;
  std::vector<long long> pointee;
  friend void PrintTo(const RelayRow& row, std::ostream* os) { *os << row.name; }
};

AppItemList TwoRecords() {
  AppItemList list(2);
  for (int r = 0; r < 2; ++r) {
    tagAppItemRecord& record = list[r];
    for (int i = 0; i < 10; ++i)
      record.texts[i] = u"r" + std::u16string(1, u'0' + r) + u"t" + std::u16string(1, u'0' + i);
    for (int i = 0; i < 4; ++i) record.values[i] = (r + 1) * 100 + i - 2;
    record.lastText = r == 0 ? u"last of the first" : u"";
    record.lastValue = r == 0 ? -1 : 0x7fffffff;
  }
  return list;
}

const RelayRow kRelayRows[] = {
    {.name = "ItemListUpdated",
     .request = "app.ItemListUpdated",
     .raise = [](sim::SimScript& s) { s.ItemListUpdated(5, -6, TwoRecords()); },
     .id = 103,
     .sent = false,
     .value1 = 5,
     .value2 = -6,
     .address = Address::kNone,
     .pointee = {}},
    {.name = "AppTripleEvent",
     .request = "app.AppTripleEvent",
     .raise = [](sim::SimScript& s) { s.AppTripleEvent(11, 1, -2, 3); },
     .id = 50,
     .sent = true,
     .value1 = 11,
     .value2 = 0,
     .address = Address::kSecond,
     .pointee = {1, -2, 3}},
    {.name = "AccountNotice",
     .request = "app.AccountNotice",
     .raise = [](sim::SimScript& s) { s.AccountNotice(-7); },
     .id = 25,
     .sent = true,
     .value1 = 0,
     .value2 = 0,
     .address = Address::kFirst,
     .pointee = {-7}},
    {.name = "AppStatePost",
     .request = "app.AppStatePost",
     .raise = [](sim::SimScript& s) { s.AppStatePost(-3); },
     .id = 26,
     .sent = false,
     .value1 = -3,
     .value2 = 0,
     .address = Address::kNone,
     .pointee = {}},
};

class AppSinkRelayTest : public pt::test::ModuleFixture,
                         public ::testing::WithParamInterface<RelayRow> {};

TEST_P(AppSinkRelayTest, RelaysItsReportToTheHub) {
  const RelayRow& row = GetParam();
  RelayHubProbe probe;
  sim::SimHost::ClearSinkCalls();
  row.raise(Host().Script());
  EXPECT_TRUE(probe.events.empty()) << "the backend's report arrives only on the next pump";
  Pump();
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor(row.request));
  ASSERT_EQ(probe.events.size(), 1u);
  const RelaySeen& seen = probe.events[0];
  EXPECT_EQ(seen.id, row.id);
  EXPECT_EQ(seen.sent, row.sent) << (row.sent ? "sent inside the backend's call"
                                              : "posted, delivered after the backend's call");
  if (row.address == Address::kFirst) {
    EXPECT_NE(seen.value1, 0u);
  } else {
    EXPECT_EQ(seen.value1, static_cast<WPARAM>(static_cast<INT_PTR>(row.value1)));
  }
  if (row.address == Address::kSecond) {
    EXPECT_NE(seen.value2, 0);
  } else {
    EXPECT_EQ(seen.value2, static_cast<LPARAM>(row.value2));
  }
  EXPECT_EQ(seen.pointee, row.pointee);
}

INSTANTIATE_TEST_SUITE_P(Rows, AppSinkRelayTest, ::testing::ValuesIn(kRelayRows),
                         [](const ::testing::TestParamInfo<RelayRow>& info) {
                           return std::string(info.param.name);
                         });

class AppSinkKeptValuesTest : public pt::test::ModuleFixture {};

TEST_F(AppSinkKeptValuesTest, TheItemListIsCopiedWholeAndReplacedByTheNext) {
  const AppItemList sent = TwoRecords();
  Host().Script().ItemListUpdated(1, 2, sent);
  Pump();
  // The app module's list went with its call; the module's copy holds every field.
  const AppItemList& kept = CYLPTUITestApi::GetItemList(*GetYLPTUI());
  ASSERT_EQ(kept.size(), 2u);
  for (size_t r = 0; r < kept.size(); ++r) {
    SCOPED_TRACE("record " + std::to_string(r));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(kept[r].texts[i], sent[r].texts[i]) << "text " << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(kept[r].values[i], sent[r].values[i]) << "value " << i;
    EXPECT_EQ(kept[r].lastText, sent[r].lastText);
    EXPECT_EQ(kept[r].lastValue, sent[r].lastValue);
  }
  EXPECT_EQ(kept[0].texts[9], u"r0t9");
  EXPECT_EQ(kept[1].lastValue, 0x7fffffff);

  // An empty list replaces the kept one rather than adding to it.
  Host().Script().ItemListUpdated(3, 4, AppItemList{});
  Pump();
  EXPECT_TRUE(CYLPTUITestApi::GetItemList(*GetYLPTUI()).empty());
  // Each update answers its post's result.
  EXPECT_EQ(Host().App().SinkAnswers().Lines(),
            (std::vector<std::string>{"OnItemListUpdated(1)", "OnItemListUpdated(1)"}));
}

// The proxy window asks the user for the credentials, so the backend hears that the user is
// asked.
TEST_F(AppSinkKeptValuesTest, TheProxyRequestIsKeptAndAnsweredAsAsked) {
  Host().Script().ProxyAuthRequired(u"proxy.example.com", -8080, u"Corporate realm");
  Pump();
  const CYLPTUI::ProxyRequest& kept = CYLPTUITestApi::GetProxyRequest(*GetYLPTUI());
  EXPECT_EQ(std::u16string(kept.first.GetString()), u"proxy.example.com");
  EXPECT_EQ(kept.value, -8080);
  EXPECT_EQ(std::u16string(kept.second.GetString()), u"Corporate realm");
  // A later request replaces all three values, empty texts included.
  Host().Script().ProxyAuthRequired(u"", 3, u"");
  Pump();
  EXPECT_TRUE(kept.first.IsEmpty());
  EXPECT_EQ(kept.value, 3);
  EXPECT_TRUE(kept.second.IsEmpty());
  EXPECT_EQ(Host().App().SinkAnswers().Lines(),
            (std::vector<std::string>{"OnProxyAuthRequired(1)", "OnProxyAuthRequired(1)"}));
}

TEST_F(AppSinkKeptValuesTest, BothDeviceReportsAreAcknowledged) {
  sim::SimHost::ClearSinkCalls();
  Host().Script().DeviceStatus(0, 1, 42);
  Host().Script().DeviceNotice(3, 4, 5);
  Pump();
  EXPECT_EQ(sim::SimHost::SinkCalls(),
            sim::SinkOpsForAll({"conf.DeviceStatus", "conf.DeviceNotice"}));
  EXPECT_EQ(Host().Conf().DeviceAnswers().Lines(),
            (std::vector<std::string>{"OnDeviceStatus(1)", "OnDeviceNotice(1)"}));
}

// ---- the recording item id ---------------------------------------------------------

class RecordControlDouble : public IRecordControlUIManager {
 public:
  bool WriteRecordItemID(const WCHAR* text) override {
    written.emplace_back(text ? text : u"(null)");
    return true;
  }
  std::vector<std::u16string> written;
};

class MeetingManagerDouble : public IPTUIMeetingManager {
 public:
  explicit MeetingManagerDouble(IRecordControlUIManager* recording) : recording_(recording) {}
  IDirectShareUIManager* GetDirectShareUIManager() override { return nullptr; }
  IMeetingControlUIManager* GetMeetingControlUIManager() override { return nullptr; }
  IMeetingListUIManager* GetMeetingListUIManager() override { return nullptr; }
  IMeetingScheduleUIManager* GetMeetingScheduleUIManager() override { return nullptr; }
  IRecordControlUIManager* GetRecordControlUIManager() override { return recording_; }

 private:
  IRecordControlUIManager* recording_;
};

struct RecordingItemRow {
  const char* name;
  LONGLONG id;
  std::vector<std::u16string> written;
  friend void PrintTo(const RecordingItemRow& row, std::ostream* os) { *os << row.name; }
};

class RecordingItemIdTest : public pt::test::ModuleFixture,
                            public ::testing::WithParamInterface<RecordingItemRow> {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    registry_ = static_cast<CPTUIManager*>(GetPTUIManager());
    ASSERT_NE(registry_, nullptr);
    saved_ = PTUIManagerTestApi::ReplaceMeetingManager(
        registry_, std::make_unique<MeetingManagerDouble>(&recording_));
  }
  void TearDown() override {
    if (registry_) PTUIManagerTestApi::ReplaceMeetingManager(registry_, std::move(saved_));
    ModuleFixture::TearDown();
  }

  RecordControlDouble recording_;
  CPTUIManager* registry_ = nullptr;
  std::unique_ptr<IPTUIMeetingManager> saved_;
};

TEST_P(RecordingItemIdTest, StoresOnlyIdsAboveZeroAsDecimalText) {
  const RecordingItemRow& row = GetParam();
  Host().Script().RecordingItemId(row.id);
  Pump();
  EXPECT_EQ(recording_.written, row.written);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, RecordingItemIdTest,
    ::testing::Values(RecordingItemRow{"MinusOne", -1, {}}, RecordingItemRow{"Zero", 0, {}},
                      RecordingItemRow{"One", 1, {u"1"}},
                      RecordingItemRow{"Beyond32Bits", 4294967296LL, {u"4294967296"}},
                      RecordingItemRow{"Largest", 9223372036854775807LL, {u"9223372036854775807"}},
                      RecordingItemRow{"Smallest", -9223372036854775807LL - 1, {}}),
    [](const ::testing::TestParamInfo<RecordingItemRow>& info) {
      return std::string(info.param.name);
    });

TEST_F(AppSinkKeptValuesTest, ARecordingIdWithoutTheRecordingManagerDoesNothing) {
  ASSERT_EQ(GetRecordControlUIManager(), nullptr);
  sim::SimHost::ClearSinkCalls();
  Host().Script().RecordingItemId(7);
  Pump();
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.RecordingItemId"));
}

// ---- the folder to open --------------------------------------------------------------

enum class FolderTarget { kFolder, kFile, kMissing, kEmpty };

struct FolderRow {
  const char* name;
  FolderTarget target;
  bool opened;
  friend void PrintTo(const FolderRow& row, std::ostream* os) { *os << row.name; }
};

class OpenFolderFixture : public pt::test::ShellModuleFixture {
 protected:
  std::u16string PathFor(FolderTarget target) {
    const fs::path folder = fs::path(DataRootPath()) / "Recordings 2026";
    fs::create_directories(folder);
    const fs::path file = folder / "meeting.mp4";
    std::ofstream(file) << "video";
    switch (target) {
      case FolderTarget::kFolder: return pt::FromNativePath(folder.string());
      case FolderTarget::kFile: return pt::FromNativePath(file.string());
      case FolderTarget::kMissing: return pt::FromNativePath((folder / "gone").string());
      case FolderTarget::kEmpty: return u"";
    }
    return u"";
  }
};

class OpenFolderTest : public OpenFolderFixture, public ::testing::WithParamInterface<FolderRow> {};

TEST_P(OpenFolderTest, OpensAnExistingFolderLaterThroughTheShell) {
  const FolderRow& row = GetParam();
  const std::u16string path = PathFor(row.target);
  sim::SimHost::ClearSinkCalls();
  Host().Script().OpenFolder(path);
  Pump();
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.OpenFolder"));
  const auto launches = pt::testing::ShellLaunches();
  if (!row.opened) {
    EXPECT_TRUE(launches.empty());
    return;
  }
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].file, path) << "a copy: the app module's text went with its call";
  EXPECT_EQ(launches[0].verb, u"open");
  EXPECT_EQ(launches[0].parameters, u"");
  EXPECT_EQ(launches[0].directory, u"");
  EXPECT_EQ(launches[0].show, SW_SHOWNORMAL);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, OpenFolderTest,
    ::testing::Values(FolderRow{"ExistingFolder", FolderTarget::kFolder, true},
                      FolderRow{"AFileIsRefused", FolderTarget::kFile, false},
                      FolderRow{"MissingFolder", FolderTarget::kMissing, false},
                      FolderRow{"EmptyText", FolderTarget::kEmpty, false}),
    [](const ::testing::TestParamInfo<FolderRow>& info) { return std::string(info.param.name); });

// The open runs from the task runner, never inside the app module's call.
TEST_F(OpenFolderFixture, TheOpenIsPostedNotRunInsideTheCall) {
  const std::u16string path = PathFor(FolderTarget::kFolder);
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  ui->OnOpenFolder(path.c_str());
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());
  Pump();
  EXPECT_EQ(pt::testing::ShellLaunches().size(), 1u);
}

}  // namespace
