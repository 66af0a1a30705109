// Files dragged from the shell onto an open chat's window: WM_DROPFILES through the panel's
// message filter fills the compose box up to its ten attachments, skips folders, too long
// paths and refused types (a shortcut's target too), takes a shortcut's target as a plain
// file, and is left to its default course when the chat refuses it.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MessagePanelFilesFixture.h"
#include "chat/ResourceIds.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/InputItemBase.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/ContainerUI.h"
#include "testing/Clipboard.h"
#include "testing/DropFiles.h"
#include "win32/Win32.h"

namespace {

using pt::test::FilesText;
using pt::test::FilesTip;

constexpr char16_t kDropAlex[] = u"alex@sim.local";

// A shortcut file whose link info names the narrow local path.
std::string DropShortcutBytes(const std::string& target) {
  std::string b;
  auto u16 = [&b](uint32_t v) {
    for (int i = 0; i < 2; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u32 = [&b](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  // The header: its size, the class id, link info present, no other part.
  u32(0x4C);
  b += std::string("\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16);
  u32(0x2);
  u32(0x20);
  b += std::string(24, '\0');
  u32(0);
  u32(0);
  u32(1);
  u16(0);
  u16(0);
  u32(0);
  u32(0);
  // The link info: a volume id, the base path, an empty suffix.
  const uint32_t headerSize = 0x1C;
  const uint32_t volumeSize = 0x11;
  const uint32_t baseAt = headerSize + volumeSize;
  const uint32_t suffixAt = baseAt + static_cast<uint32_t>(target.size()) + 1;
  const uint32_t total = suffixAt + 1;
  u32(total);
  u32(headerSize);
  u32(1);
  u32(headerSize);
  u32(baseAt);
  u32(0);
  u32(suffixAt);
  u32(volumeSize);
  u32(3);
  u32(0x1234);
  u32(0x10);
  b.push_back('\0');
  b += target;
  b.push_back('\0');
  b.push_back('\0');
  b += std::string(4, '\0');  // the terminal block
  return b;
}

class MessagePanelDropTest : public pt::test::MessagePanelFilesFixture {
 protected:
  // A contact the user has put in the blocked group and may otherwise write to.
  bool EditDataSet(Json::Value& root) override {
    Json::Value buddy;
    buddy["jid"] = "muted-pal@sim.local";
    buddy["name"] = "Muted Pal";
    buddy["email"] = "muted-pal@sim.local";
    buddy["blocked"] = true;
    root["buddies"].append(buddy);
    return true;
  }
  void SetUp() override {
    MessagePanelFilesFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kDropAlex);
    ASSERT_NE(panel, nullptr);
    files = panel->GetInputBoxHelper().GetFilesContainer();
    ASSERT_NE(files, nullptr);
  }
  // The centre of the named control, in the window's client coordinates.
  POINT CentreOf(CChatMsgPanel* p, const WCHAR* name) {
    DuiLib::CControlUI* control = Find(p, name);
    EXPECT_NE(control, nullptr) << pt::Utf16ToUtf8(name);
    if (!control) return POINT{0, 0};
    const RECT rc = control->GetPos();
    EXPECT_GT(rc.right, rc.left);
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }
  // Drops on the panel's window; true when the panel took it (its handle freed).
  // A drop left to its default course is finished here, as the default handling would.
  bool Drop(CChatMsgPanel* p, const std::vector<Vrel::CStringW>& paths, POINT at) {
    std::vector<std::u16string> list;
    for (const Vrel::CStringW& path : paths) list.push_back(path.GetString());
    const size_t before = pt::testing::LiveGlobalBlocks();
    HDROP drop = pt::testing::MakeDropFiles(list, at);
    EXPECT_NE(drop, nullptr);
    // The shell posts the message, as a drag from another program does.
    PostMessageW(p->GetPanelHwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    Pump();
    const bool taken = pt::testing::LiveGlobalBlocks() == before;
    if (!taken) DragFinish(drop);
    return taken;
  }
  bool DropOnList(const std::vector<Vrel::CStringW>& paths) {
    return Drop(panel, paths, CentreOf(panel, u"chat_msg_panel_msg_list"));
  }
  std::vector<std::u16string> Attached() const { return AttachedPaths(files); }
  std::vector<int> Kinds() const {
    std::vector<int> out;
    for (int i = 0; i < files->GetCount(); ++i)
      if (auto* item = dynamic_cast<CInputItemBase*>(files->GetItemAt(i)))
        out.push_back(item->GetKind());
    return out;
  }
  std::vector<Vrel::CStringW> WriteFiles(const std::string& stem, int count) {
    std::vector<Vrel::CStringW> out;
    for (int i = 0; i < count; ++i) out.push_back(WriteFile(stem + std::to_string(i) + ".txt", 3));
    return out;
  }
  Vrel::CStringW WriteShortcut(const std::string& name, const Vrel::CStringW& target) {
    std::ofstream(Native(name), std::ios::binary)
        << DropShortcutBytes(pt::Utf16ToUtf8(target.GetString()));
    return PathOf(name);
  }

  CChatMsgPanel* panel = nullptr;
  DuiLib::CContainerUI* files = nullptr;
};

TEST_F(MessagePanelDropTest, TheDropFillsTheComposeBoxUpToItsLimit) {
  const FilesTip full{FilesText(chat_res::kStringAttachmentsFull), 1, 0, true};
  struct Row {
    const char* name;
    int present;
    int dropped;
    int attachedAfter;
    std::vector<FilesTip> tips;
  } rows[] = {
      {"three onto eight: two go and the third is not read", 8, 3, 10, {full}},
      {"exactly reaching ten also tells", 7, 3, 10, {full}},
      {"room to spare tells nothing", 2, 3, 5, {}},
  };
  int round = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    files->RemoveAll();
    for (const Vrel::CStringW& path : WriteFiles("present" + std::to_string(round), row.present))
      panel->GetInputBoxHelper().AddFileItem(path, kDropAlex, u"", u"", 0, 0, 0, 1);
    ASSERT_EQ(files->GetCount(), row.present);
    TakeTips();
    const std::vector<Vrel::CStringW> dropped =
        WriteFiles("dropped" + std::to_string(round++), row.dropped);
    EXPECT_TRUE(DropOnList(dropped));
    EXPECT_EQ(files->GetCount(), row.attachedAfter);
    EXPECT_EQ(TakeTips(), row.tips);
    const std::vector<std::u16string> attached = Attached();
    const int taken = row.attachedAfter - row.present;
    for (int i = 0; i < row.dropped; ++i) {
      const bool in =
          std::find(attached.begin(), attached.end(), dropped[i].GetString()) != attached.end();
      EXPECT_EQ(in, i < taken) << "dropped file " << i;
    }
  }
}

TEST_F(MessagePanelDropTest, WhatIsDroppedIsAttachedAsTheShellNamesIt) {
  Host().Script().SetBlockedExtensions({u".exe"});
  const Vrel::CStringW photo = CopyDemoFile("photo.jpg", "pics/holiday.jpg");
  const Vrel::CStringW tool = WriteFile("bin/tool.exe", 20);
  const Vrel::CStringW report = WriteFile("docs/report.pdf", 30);
  ASSERT_FALSE(WriteFile("folder/inside.txt", 2).IsEmpty());
  const Vrel::CStringW folder = PathOf("folder");
  // Cut to the shell's buffer, the long path would name another file that exists.
  const Vrel::CStringW rootPath = PathOf("");
  const std::string cutName(MAX_PATH - 1 - rootPath.GetLength(), 'n');
  const Vrel::CStringW cutPath = WriteFile(cutName, 4);
  const Vrel::CStringW longPath = WriteFile(cutName + std::string(45, 'n') + ".txt", 4);
  const Vrel::CStringW typeRefused = FilesText(chat_res::kStringTypeNotSent).c_str();
  struct Row {
    const char* name;
    std::vector<Vrel::CStringW> dropped;
    std::vector<std::u16string> attached;
    std::vector<int> kinds;
    std::vector<FilesTip> tips;
  } rows[] = {
      {"a folder beside a file: the file only, nothing said",
       {folder, report},
       {report.GetString()},
       {kInputItemFile},
       {}},
      {"a shortcut to a photo: the photo's own path",
       {WriteShortcut("holiday.lnk", photo)},
       {photo.GetString()},
       {kInputItemJpeg},
       {}},
      {"PICTURE.JPEG is a picture", {CopyDemoFile("photo.jpg", "PICTURE.JPEG")}, {}, {1}, {}},
      {"a refused type, and a shortcut to one",
       {tool, WriteShortcut("tool.lnk", tool), report},
       {report.GetString()},
       {kInputItemFile},
       {{typeRefused.GetString(), 2, 3000, false}}},
      {"a path longer than the shell's buffer is skipped, never cut",
       {longPath, report},
       {report.GetString()},
       {kInputItemFile},
       {}},
  };
  ASSERT_EQ(cutPath.GetLength(), MAX_PATH - 1);
  ASSERT_GE(longPath.GetLength(), 300);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    files->RemoveAll();
    EXPECT_TRUE(DropOnList(row.dropped)) << "the drop is taken whatever it attached";
    if (!row.attached.empty()) {
      EXPECT_EQ(Attached(), row.attached);
    }
    EXPECT_EQ(Kinds(), row.kinds);
    EXPECT_EQ(TakeTips(), row.tips);
  }
}

TEST_F(MessagePanelDropTest, ADropOnTheHeaderGoesToTheMainComposeBox) {
  const Vrel::CStringW report = WriteFile("report.pdf", 30);
  for (const WCHAR* where : {u"layout_session_group_header", u"chat_msg_panel_whole_input"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(where));
    files->RemoveAll();
    EXPECT_TRUE(Drop(panel, {report}, CentreOf(panel, where)));
    EXPECT_EQ(Attached(), (std::vector<std::u16string>{report.GetString()}));
    auto* tile = dynamic_cast<CInputItemBase*>(files->GetItemAt(0));
    ASSERT_NE(tile, nullptr);
  }
  EXPECT_EQ(panel->GetAttachmentNames(), (std::vector<std::u16string>{u"report.pdf"}));
}

TEST_F(MessagePanelDropTest, AChatThatRefusesTheDropLeavesItToItsDefaultCourse) {
  const Vrel::CStringW report = WriteFile("report.pdf", 30);
  {
    SCOPED_TRACE("file sharing turned off");
    Host().Script().SetFileSharingBlocked(1);
    EXPECT_FALSE(DropOnList({report}));
    EXPECT_TRUE(Attached().empty());
    EXPECT_TRUE(TakeTips().empty());
    Host().Script().SetFileSharingBlocked(0);
  }
  {
    SCOPED_TRACE("a blocked buddy");
    CChatMsgPanel* blocked = Open(u"muted-pal@sim.local");
    ASSERT_NE(blocked, nullptr);
    EXPECT_FALSE(Drop(blocked, {report}, CentreOf(blocked, u"chat_msg_panel_msg_list")));
    EXPECT_TRUE(blocked->GetAttachmentNames().empty());
    EXPECT_EQ(TakeTips(),
              (std::vector<FilesTip>{{FilesText(chat_res::kStringFileNotSent), 1, 3000, false}}));
  }
}

}  // namespace
