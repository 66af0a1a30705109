#pragma once
// The module signed in, with a catalogue object of the test's own beside the chat manager's:
// the pack's files written into the fresh data root's emoji folder, the task queue drained on
// request, and the pack's progress notifications copied as they are sent.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/json.h>

#include "chat/ChatUIManager.h"
#include "chat/services/ChatTaskQueue.h"
#include "emoji/EmojiHelper.h"
#include "emoji/EmojiRecords.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "support/module/ModuleFixture.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace pt::test {

// Each pack progress notification as its record stood when it was sent.
class PackProgressRecorder : public INotifcationHandler {
 public:
  PackProgressRecorder() { CNotificationCenter::GetInstance()->AddHandler(260, this); }
  ~PackProgressRecorder() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM value1, LPARAM) override {
    if (id != 260) return;
    if (const EmojiPackProgress* record = HubValue1<kNotifyEmojiPackProgress>(value1))
      sent.push_back(*record);
  }
  std::vector<EmojiPackProgress> sent;
};

class EmojiPackFixture : public ModuleFixture {
 protected:
  // The chat manager's own catalogue finds no server version: it downloads nothing, so the
  // test's catalogue has the emoji folder to itself. A test sets the text it needs.
  // The server also offers a version 5 that is no archive and a version 7 that fails.
  bool EditDataSet(Json::Value& root) override {
    root["messenger"].removeMember("resourceVersions");
    Json::Value broken;
    broken["address"] = "https://files.example.com/emoji/5/emojione_low_5.zip";
    broken["file"] = "emoji-pack.zip";
    root["downloads"].append(broken);
    Json::Value failing;
    failing["address"] = "https://files.example.com/emoji/7/emojione_low_7.zip";
    failing["failure"] = 503;
    root["downloads"].append(failing);
    return true;
  }
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    SignInToMainWindow();
    ASSERT_NE(GetChatUIManager(), nullptr);
  }
  // The native path of a name in the emoji folder.
  std::filesystem::path InFolder(const CEmojiHelper& helper, const std::string& name) const {
    return std::filesystem::path(pt::ToNativePath(helper.GetResourceFolder().GetString())) / name;
  }
  void WriteFile(const std::filesystem::path& path, const std::string& bytes) const {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // The pack's two files and its pictures' folder, as an unpack leaves them.
  void WritePackFiles(const CEmojiHelper& helper, const std::string& categories = "[]") {
    WriteFile(InFolder(helper, "emoji.json"), "{}");
    WriteFile(InFolder(helper, "emoji-categories.json"), categories);
    std::filesystem::create_directories(InFolder(helper, "Emojis"));
  }
  // The emoji folder also holds the users' folders: only the pack's own names go.
  void RemovePackFiles(const CEmojiHelper& helper) const {
    for (const char* name : {"emoji.json", "emoji-categories.json", "Emojis", "emoji.version"})
      std::filesystem::remove_all(InFolder(helper, name));
  }
  void SetServerText(const std::string& text) { Host().Messenger().SetResourceVersions(text); }
  // Runs what the chat task queue holds, then what its tasks posted to the UI thread.
  void DrainTaskQueue() {
    ChatTaskQueue* queue = GetChatUIManager()->GetTaskQueue();
    ASSERT_NE(queue, nullptr);
    struct Mark {
      std::promise<void> ran;
      bool Run(void*) {
        ran.set_value();
        return true;
      }
    } mark;
    std::future<void> ran = mark.ran.get_future();
    ASSERT_EQ(queue->Post(DuiLib::MakeDelegate(&mark, &Mark::Run)), 1);
    ASSERT_EQ(ran.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    Pump();
  }
  // The messenger's download requests of pack archives.
  int PackRequests() {
    int count = 0;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind("DownloadFileByUrl", 0) == 0 &&
          line.find("emojione_low_") != std::string::npos)
        ++count;
    return count;
  }
};

}  // namespace pt::test
