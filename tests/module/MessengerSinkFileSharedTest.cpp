// A file of a message shared through the messenger: the sink borrows the message's file for
// its name, tells the file views (177) and then the message views (147), and hands the file
// back; without a file it tells nobody.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/IKavoMessengerUI.h"
#include "host/MessengerRecords.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "support/module/ModuleFixture.h"
#include "win32/Utf.h"

namespace {

// Reads the records while they live: they are on the sender's stack for the delivery only.
class Reader final : public INotifcationHandler {
 public:
  Reader() {
    CNotificationCenter::GetInstance()->AddHandler(kNotifyFileEvent, this);
    CNotificationCenter::GetInstance()->AddHandler(kNotifyMessageUpdated, this);
  }
  ~Reader() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    std::string line = std::to_string(id) + " " + std::to_string(static_cast<long long>(value1));
    if (id == kNotifyFileEvent) {
      const auto* e = reinterpret_cast<const tagFileEventInfo*>(value2);
      line += " kind " + std::to_string(e->kind) + " s0 " + U8(e->s0) + " s1 " + U8(e->s1) +
              " s2 " + U8(e->s2) + " s3 " + U8(e->s3);
    } else {
      const auto* t = reinterpret_cast<const ns_kavo_messager::tagStringTriple*>(value2);
      line += " " + pt::Utf16ToUtf8(t->first) + "|" + pt::Utf16ToUtf8(t->second) + "|" +
              pt::Utf16ToUtf8(t->third);
    }
    lines.push_back(line);
  }
  static std::string U8(const Vrel::CStringW& text) { return pt::Utf16ToUtf8(text.View()); }
  std::vector<std::string> lines;
};

class MessengerSinkFileSharedTest : public pt::test::ModuleFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    Json::Value message;
    message["session"] = "alex@sim.local";
    message["id"] = "fs-1";
    message["sender"] = "alex@sim.local";
    message["body"] = "";
    message["time"] = Json::Int64(1700005000000000);
    message["kind"] = 10;
    message["linkedId"] = "fs-1-linked";
    root["messages"].append(message);
    Json::Value file;
    file["id"] = "file-fs";
    file["name"] = "shared plan.pdf";
    file["path"] = file["localPath"] = "C:\\Users\\Public\\Shared\\shared plan.pdf";
    file["session"] = "alex@sim.local";
    file["linkedId"] = "fs-1-linked";
    root["files"].append(file);
    return true;
  }
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
  }
};

TEST_F(MessengerSinkFileSharedTest, TheFileViewsHearTheFilesNameThenTheMessageViews) {
  ns_kavo_messager::IKavoMessengerUI* sink = Host().Messenger().Sink();
  ASSERT_NE(sink, nullptr);
  Reader reader;
  sink->OnMessageFileShared(u"f-77", u"alex@sim.local", u"fs-1", 5, 3);
  EXPECT_EQ(reader.lines, (std::vector<std::string>{
                              "177 3 kind 6 s0 alex@sim.local s1 f-77 s2 shared plan.pdf s3 fs-1",
                              "147 3 alex@sim.local|fs-1|",
                          }));
  // The fixture's end checks that the file went back to the store.
}

TEST_F(MessengerSinkFileSharedTest, WithoutTheFileNobodyHears) {
  ns_kavo_messager::IKavoMessengerUI* sink = Host().Messenger().Sink();
  ASSERT_NE(sink, nullptr);
  Reader reader;
  sink->OnMessageFileShared(u"f-77", u"alex@sim.local", u"m-1", 5, 3);
  sink->OnMessageFileShared(u"f-77", u"nobody@sim.local", u"fs-1", 5, 3);
  Pump();
  EXPECT_TRUE(reader.lines.empty());
}

}  // namespace
