// Voice messages played and recorded by the chat manager through the simulated conference
// module's audio service, after a sign-in: which file plays, when 333 and 334 are sent, when
// the audio device is released, what a failed start leaves on disk and the recorder's
// policy; then the simulated service's own refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/services/ISessionService.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/TipXWndMgr.h"
#include "host/IMessengerMessage.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "sim/SimDiskFiles.h"
#include "support/module/ModuleFixture.h"
#include "testing/Policies.h"
#include "win32/Win32.h"
#include "support/module/ChatUIManagerTestApi.h"

namespace {

constexpr WCHAR kVoiceDesign[] = u"design-team@groups.sim.local";
constexpr WCHAR kVoice[] = u"dt-voice";       // type 2, memo.opus
constexpr WCHAR kNote[] = u"voice-1";         // type 7, note.amr
constexpr WCHAR kOpusNote[] = u"voice-opus";  // type 7, memo.opus (this fixture's own)

// The voice notices as the hub sends them, with the strings copied while the send runs.
class VoiceNotices : public INotifcationHandler {
 public:
  VoiceNotices() {
    CNotificationCenter::GetInstance()->AddHandler(kNotifyVoicePlaybackEnded, this);
    CNotificationCenter::GetInstance()->AddHandler(kNotifyVoiceRecordingNotice, this);
  }
  ~VoiceNotices() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    if (id == kNotifyVoicePlaybackEnded) {
      const auto v = HubRead<kNotifyVoicePlaybackEnded>(value1, value2);
      lines.push_back("333 " + Utf8(v.value1) + " " + Utf8(v.value2));
    } else {
      const auto v = HubRead<kNotifyVoiceRecordingNotice>(value1, value2);
      lines.push_back("334 " + Utf8(v.value1) + " " + std::to_string(v.value2));
    }
  }
  std::vector<std::string> lines;

 private:
  static std::string Utf8(const Vrel::CStringW* text) {
    return text ? pt::Utf16ToUtf8(std::u16string(text->GetString())) : "(null)";
  }
};

bool FileExists(const Vrel::CStringW& path) {
  const DWORD attributes = GetFileAttributesW(path.GetString());
  return attributes != INVALID_FILE_ATTRIBUTES;
}

std::string ReadAll(const Vrel::CStringW& path) {
  HANDLE file = CreateFileW(path.GetString(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string bytes(4096, '\0');
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  bytes.resize(read);
  return bytes;
}

bool WriteAll(const Vrel::CStringW& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.GetString(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return written == bytes.size();
}

class VoicePlayback : public pt::test::ModuleFixture {
 protected:
  using Audio = sim::SimConfModule::AudioDeviceService;

  bool EditDataSet(Json::Value& root) override {
    Json::Value message;
    message["session"] = "design-team@groups.sim.local";
    message["id"] = "voice-opus";
    message["sender"] = "bo@sim.local";
    message["kind"] = 7;
    message["time"] = Json::Int64(1699970700000000);
    message["voiceFile"] = "memo.opus";
    root["messages"].append(message);
    return true;
  }
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    chat = GetChatUIManager();
    ASSERT_NE(chat, nullptr);
  }
  Audio& audio() { return Host().Conf().Audio(); }
  std::vector<std::string> Calls() const {
    return const_cast<VoicePlayback*>(this)->Host().Conf().Audio().Calls().Lines();
  }
  size_t CountCalls(const std::string& line) const {
    size_t n = 0;
    for (const std::string& l : Calls()) n += l == line ? 1 : 0;
    return n;
  }
  Vrel::CStringW LocalPath(const WCHAR* messageId) {
    ns_kavo_messager::IMessengerMessage* m =
        chat->GetSessionService()->GetMessage(kVoiceDesign, messageId);
    return m ? Vrel::CStringW(m->GetLocalPath()) : Vrel::CStringW();
  }

  CChatUIManager* chat = nullptr;
};

TEST_F(VoicePlayback, EachVoiceTypePlaysItsFileAndANoteCopyIsMadeOnce) {
  struct Row {
    const char* name;
    const WCHAR* messageId;
    const char* played;
  };
  const Row rows[] = {
      {"a voice message plays its own file", kVoice, "StartPlay(memo.opus)"},
      {"a note kept as .opus plays in place", kOpusNote, "StartPlay(memo.opus)"},
      {"another note plays its .opus copy", kNote, "StartPlay(note.amr.opus)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(chat->PlayVoiceMessage(kVoiceDesign, row.messageId));
    EXPECT_EQ(Calls().back(), row.played);
    EXPECT_EQ(ChatUIManagerTestApi::GetVoiceMessageId(*chat), row.messageId);
    EXPECT_EQ(ChatUIManagerTestApi::GetAudioUsers(*chat), 1u);
  }
  EXPECT_FALSE(FileExists(LocalPath(kOpusNote) + u".opus")) << "no copy of an .opus note";

  // The copy is reused as it is: a non-empty copy is never replaced.
  const Vrel::CStringW copy = LocalPath(kNote) + u".opus";
  EXPECT_EQ(ReadAll(copy), ReadAll(LocalPath(kNote)));
  ASSERT_TRUE(WriteAll(copy, "kept"));
  ASSERT_TRUE(chat->PlayVoiceMessage(kVoiceDesign, kNote));
  EXPECT_EQ(ReadAll(copy), "kept");
  // An empty file of that name is no copy yet.
  ASSERT_TRUE(WriteAll(copy, ""));
  ASSERT_TRUE(chat->PlayVoiceMessage(kVoiceDesign, kNote));
  EXPECT_EQ(ReadAll(copy), ReadAll(LocalPath(kNote)));
}

TEST_F(VoicePlayback, WhatCannotPlayLeavesThePlayingMessageAlone) {
  ASSERT_TRUE(chat->PlayVoiceMessage(kVoiceDesign, kVoice));
  const UINT handle = ChatUIManagerTestApi::GetPlayHandle(*chat);
  VoiceNotices hub;
  // The local file of the note goes: its path names no file.
  ASSERT_TRUE(DeleteFileW(LocalPath(kNote).GetString()));
  struct Row {
    const char* name;
    const WCHAR* sessionId;
    const WCHAR* messageId;
  };
  const Row rows[] = {
      {"no such message", kVoiceDesign, u"nothing-here"},
      {"not a voice message", kVoiceDesign, u"dt-file"},
      {"a local path that is no file", kVoiceDesign, kNote},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(chat->PlayVoiceMessage(row.sessionId, row.messageId));
    EXPECT_EQ(ChatUIManagerTestApi::GetPlayHandle(*chat), handle);
    EXPECT_EQ(ChatUIManagerTestApi::GetVoiceMessageId(*chat), kVoice);
  }
  EXPECT_TRUE(hub.lines.empty());
  EXPECT_EQ(CountCalls("StartPlay(note.amr.opus)"), 0u);
}

TEST_F(VoicePlayback, OnlyTheFinishedReportOfThePlayingClipEndsIt) {
  ASSERT_TRUE(chat->PlayVoiceMessage(kVoiceDesign, kVoice));
  const UINT handle = ChatUIManagerTestApi::GetPlayHandle(*chat);
  VoiceNotices hub;
  struct Row {
    const char* name;
    int error;
    int event;
    UINT handle;
  };
  const Row rows[] = {
      {"a foreign handle", 0, 1, handle + 7},
      {"an error", 3, 1, handle},
      {"another event", 0, 2, handle},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(chat->OnVoicePlaybackEvent(row.error, row.event, row.handle));
    EXPECT_EQ(ChatUIManagerTestApi::GetPlayHandle(*chat), handle);
  }
  // The service's own failure report is an error too.
  ASSERT_TRUE(Host().Script().VoicePlaybackFailed());
  Pump();
  EXPECT_EQ(ChatUIManagerTestApi::GetPlayHandle(*chat), handle);
  EXPECT_TRUE(hub.lines.empty());
  EXPECT_EQ(CountCalls("ReleaseDevice()"), 0u);

  // The clip of another file ends after its scripted length, through the module's device
  // face: 333, the ids forgotten, the device released.
  Host().Script().SetClipLength(u"memo.opus", 1500);
  ASSERT_TRUE(chat->PlayVoiceMessage(kVoiceDesign, kOpusNote));
  hub.lines.clear();
  Advance(1400);
  Pump();
  EXPECT_TRUE(hub.lines.empty());
  Advance(200);
  Pump();
  EXPECT_EQ(hub.lines, std::vector<std::string>{"333 design-team@groups.sim.local voice-opus"});
  EXPECT_EQ(ChatUIManagerTestApi::GetPlayHandle(*chat), CChatUIManager::kNoPlayHandle);
  EXPECT_TRUE(ChatUIManagerTestApi::GetVoiceMessageId(*chat).IsEmpty());
  EXPECT_EQ(Calls().back(), "ReleaseDevice()");
}

TEST_F(VoicePlayback, ASecondPlaybackEndsTheFirstBeforeItsIdsAreStored) {
  ASSERT_TRUE(chat->PlayVoiceMessage(kVoiceDesign, kVoice));
  const UINT first = ChatUIManagerTestApi::GetPlayHandle(*chat);
  VoiceNotices hub;
  ASSERT_TRUE(chat->PlayVoiceMessage(kVoiceDesign, kOpusNote));
  EXPECT_EQ(hub.lines, std::vector<std::string>{"333 design-team@groups.sim.local dt-voice"});
  EXPECT_EQ(CountCalls("StopPlay(" + std::to_string(first) + ")"), 1u);
  const UINT second = ChatUIManagerTestApi::GetPlayHandle(*chat);
  EXPECT_NE(second, first);
  EXPECT_EQ(ChatUIManagerTestApi::GetAudioUsers(*chat), 1u);

  // Stopping takes both ids of the playing message: another message of the same chat, or
  // the same id in another chat, leaves the playback alone.
  EXPECT_FALSE(chat->StopVoiceMessage(kVoiceDesign, kVoice));
  EXPECT_FALSE(chat->StopVoiceMessage(u"alex@sim.local", kOpusNote));
  EXPECT_EQ(ChatUIManagerTestApi::GetPlayHandle(*chat), second);
  EXPECT_TRUE(chat->StopVoiceMessage(kVoiceDesign, kOpusNote));
  EXPECT_EQ(ChatUIManagerTestApi::GetPlayHandle(*chat), CChatUIManager::kNoPlayHandle);
  EXPECT_EQ(ChatUIManagerTestApi::GetAudioUsers(*chat), 0u);
  EXPECT_FALSE(chat->StopVoiceMessage(kVoiceDesign, kOpusNote)) << "nothing plays any more";
}

TEST_F(VoicePlayback, ARecordingRefusesPlaybackAndTheDeviceGoesWithTheLastUser) {
  Vrel::CStringW path;
  ASSERT_TRUE(chat->StartVoiceRecording(kVoiceDesign, path, u"draft"));
  ASSERT_TRUE(FileExists(path));
  EXPECT_EQ(sim::LeafName(std::u16string(path.GetString())).size(), 36u + 5u);
  EXPECT_EQ(path.Left(static_cast<int>(Audio::VoiceRoot().size())),
            Vrel::CStringW(Audio::VoiceRoot().c_str()));

  VoiceNotices hub;
  EXPECT_FALSE(chat->PlayVoiceMessage(kVoiceDesign, kVoice));
  EXPECT_EQ(hub.lines, std::vector<std::string>{"333 design-team@groups.sim.local dt-voice"});
  const auto& tips = CNewTipXWndMgr::GetInstance()->GetShownTips();
  ASSERT_FALSE(tips.empty());
  EXPECT_EQ(tips.back()->GetTipText(), module_res::Text(chat_res::kStringNoPlaybackWhileRecording));
  EXPECT_EQ(CountCalls("StartPlay(memo.opus)"), 0u);

  EXPECT_FALSE(chat->StopVoiceMessage(kVoiceDesign, kVoice));
  EXPECT_EQ(CountCalls("ReleaseDevice()"), 0u);
  EXPECT_TRUE(chat->StopVoiceRecording());
  EXPECT_EQ(CountCalls("ReleaseDevice()"), 1u);
  EXPECT_TRUE(chat->StopVoiceRecording()) << "nothing records";
  EXPECT_EQ(CountCalls("StopRecord()"), 1u);
  // The held recording keeps its session until a notice clears it.
  EXPECT_EQ(ChatUIManagerTestApi::GetRecordingSessionId(*chat), kVoiceDesign);
  EXPECT_TRUE(FileExists(path));
}

TEST_F(VoicePlayback, AFailedRecordingStartLeavesNoFileAndTheFirstRecordingItsOwn) {
  Vrel::CStringW first;
  ASSERT_TRUE(chat->StartVoiceRecording(kVoiceDesign, first, u""));
  VoiceNotices hub;
  // The recorder is busy: the second start is refused after the first's notice.
  Vrel::CStringW second = u"stale";
  EXPECT_FALSE(chat->StartVoiceRecording(kVoiceDesign, second, u""));
  EXPECT_TRUE(second.IsEmpty());
  EXPECT_EQ(hub.lines, std::vector<std::string>{"334 design-team@groups.sim.local 1"});
  EXPECT_TRUE(FileExists(first));
  const std::string refused = Calls().back();
  ASSERT_EQ(refused.rfind("StartRecord(", 0), 0u);
  const std::u16string folder = Audio::VoiceRoot() + kVoiceDesign + u"\\";
  const Vrel::CStringW secondPath(
      (folder + pt::Utf8ToUtf16(refused.substr(12, refused.size() - 13))).c_str());
  EXPECT_NE(secondPath, first);
  EXPECT_FALSE(FileExists(secondPath));

  // A discard deletes only the file named for the recording.
  Vrel::CStringW other(first + u".other");
  ASSERT_TRUE(WriteAll(other, "x"));
  EXPECT_FALSE(chat->DeleteRecordingFile(other));
  EXPECT_TRUE(FileExists(other));
  EXPECT_TRUE(chat->DeleteRecordingFile(first));
  EXPECT_FALSE(FileExists(first));
}

TEST_F(VoicePlayback, TheRecorderOptionFollowsPolicy49) {
  Vrel::CStringW path;
  ASSERT_TRUE(chat->StartVoiceRecording(kVoiceDesign, path, u""));
  EXPECT_EQ(CountCalls("SetRecordOption(1,0)"), 1u) << "unset gives 1";
  pt::testing::SetBooleanPolicy(49, false);
  Pump();
  EXPECT_EQ(Calls().back(), "SetRecordOption(0,0)");
  pt::testing::SetBooleanPolicy(49, true);
  Pump();
  EXPECT_EQ(Calls().back(), "SetRecordOption(1,0)");
  // The level varies while recording.
  const int a = chat->GetRecordingLevel();
  const int b = chat->GetRecordingLevel();
  EXPECT_NE(a, b);
}

TEST_F(VoicePlayback, LeavingTheChatOrItsSessionEndsTheRecordingNotice) {
  Host().Script().SetMessengerChatEnabled(false);
  struct Row {
    const char* name;
    void (*leave)(CChatUIManager* chat);
    std::vector<std::string> expected;
  };
  const Row rows[] = {
      {"chat goes off",
       [](CChatUIManager*) { PostHub<kNotifyChatServiceSuspended>(0, 0); },
       {"334 design-team@groups.sim.local 1"}},
      {"the meetings page",
       [](CChatUIManager*) { SetMainFramePage(4); },
       {"334 design-team@groups.sim.local 0"}},
      {"the chat page", [](CChatUIManager*) { SetMainFramePage(2); }, {}},
      {"the session closes",
       [](CChatUIManager* c) { c->CloseSession(kVoiceDesign); },
       {"334 design-team@groups.sim.local 1"}},
      {"another session closes", [](CChatUIManager* c) { c->CloseSession(u"alex@sim.local"); }, {}},
      {"the session is removed",
       [](CChatUIManager* c) { c->RemoveSession(kVoiceDesign, 1, 0); },
       {"334 design-team@groups.sim.local 1"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::CStringW path;
    ASSERT_TRUE(chat->StartVoiceRecording(kVoiceDesign, path, u""));
    VoiceNotices hub;
    row.leave(chat);
    Pump();
    EXPECT_EQ(hub.lines, row.expected);
    ASSERT_TRUE(chat->StopVoiceRecording());
    chat->ClearRecordingState();
  }
  // A held recording has no notice without clearing, and none once cleared.
  Vrel::CStringW path;
  ASSERT_TRUE(chat->StartVoiceRecording(kVoiceDesign, path, u""));
  ASSERT_TRUE(chat->StopVoiceRecording());
  VoiceNotices hub;
  chat->EndRecordingNotice(0);
  chat->EndRecordingNotice(1);
  chat->EndRecordingNotice(1);
  EXPECT_EQ(hub.lines, std::vector<std::string>{"334 design-team@groups.sim.local 1"});
}

TEST_F(VoicePlayback, ClosingThePlayingSessionStopsItsPlayback) {
  ASSERT_TRUE(chat->PlayVoiceMessage(kVoiceDesign, kVoice));
  VoiceNotices hub;
  chat->CloseSession(u"alex@sim.local");
  EXPECT_TRUE(hub.lines.empty());
  chat->CloseSession(kVoiceDesign);
  EXPECT_EQ(hub.lines, std::vector<std::string>{"333 design-team@groups.sim.local dt-voice"});
  EXPECT_EQ(ChatUIManagerTestApi::GetPlayHandle(*chat), CChatUIManager::kNoPlayHandle);
  EXPECT_EQ(audio().PlayingCount(), 0u);
}

// ---- the simulated audio service ----

TEST_F(VoicePlayback, TheSimulatedServiceRefusesWhatARealOneCouldNotDo) {
  UINT handle = 0;
  EXPECT_FALSE(audio().StartPlay(u"C:\\nowhere\\missing.opus", handle));
  EXPECT_EQ(handle, 0xFFFFFFFFu);
  EXPECT_FALSE(audio().StopPlay(42)) << "an unknown handle";
  EXPECT_FALSE(audio().StopRecord()) << "nothing records";
  EXPECT_FALSE(Host().Script().VoicePlaybackFailed()) << "nothing plays";

  const std::u16string inside = Audio::VoiceRoot() + kVoiceDesign;
  ASSERT_FALSE(chat->GetSessionService()->GetMessenger()->GetVoiceFolder(kVoiceDesign).empty());
  struct Row {
    const char* name;
    std::u16string path;
  };
  const Row rows[] = {
      {"outside the voice folders", sim::SimDiskFolder("files") + u"x.opus"},
      {"the voice root itself", Audio::VoiceRoot() + u"x.opus"},
      {"climbing out", inside + u"\\..\\..\\x.opus"},
      {"no path", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(audio().StartRecord(row.path.c_str()));
    EXPECT_FALSE(FileExists(Vrel::CStringW(row.path.c_str())));
  }
  ASSERT_TRUE(audio().StartRecord((inside + u"\\a.opus").c_str()));
  EXPECT_FALSE(audio().StartRecord((inside + u"\\b.opus").c_str())) << "the recorder is busy";
  EXPECT_FALSE(FileExists(Vrel::CStringW((inside + u"\\b.opus").c_str())));
  EXPECT_TRUE(audio().StopRecord());
}

}  // namespace
