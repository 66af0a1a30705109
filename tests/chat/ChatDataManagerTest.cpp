// The chat data manager on the simulated backend, after the user signed in: the file-type
// icons, the settings file and app-property keys, the policies, the notification settings it
// hands on, the backend's options and the tip on messages that are no longer kept.

#include <cctype>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/json.h>

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatDataText.h"
#include "host/INotificationSettingMgr.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIManager.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "support/module/SessionServiceDouble.h"
#include "vadorar/AppPropData.h"
#include "vadorar/FileName.h"
#include "vadorar/Policy.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/chat/ChatDataManagerTestApi.h"

namespace {

// The tests read and write the app properties under the same section as the data manager; with
// another section each side would see its own values.
constexpr WCHAR kAppSection[] = u"KavoChat";

// Narrow text makes a failed comparison readable in the test output.
std::string U8(const Vrel::CStringW& text) { return pt::Utf16ToUtf8(text.View()); }

// Reads the file through the Windows profile call and not through the data manager, so it shows
// what was really written. A missing file, section or key gives an empty text, the same as an
// empty value; at most 511 characters are returned.
std::u16string IniText(const Vrel::CStringW& path, const WCHAR* section, const WCHAR* key) {
  WCHAR buffer[512] = {};
  const DWORD read = GetPrivateProfileStringW(section, key, u"", buffer, 512, path);
  return std::u16string(buffer, read);
}

// The comparison is exact, so the blank at the end of the markup counts as well.
std::string IconMarkup(const WCHAR* icon) {
  return "res='" + pt::Utf16ToUtf8(icon) +
         "' restype='TKIMGRES' valign='center' halign='center' scaletype='fitcenter' ";
}

// The names directly in a folder (a Windows path).
std::set<std::string> FolderEntries(const Vrel::CStringW& folder) {
  // A set, because a folder is listed in no fixed order. With the error code passed in, a folder
  // that cannot be opened gives an empty set instead of an exception.
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(pt::ToNativePath(folder.View()), error))
    names.insert(entry.path().filename().string());
  return names;
}

// A path that does not exist or cannot be read counts as no folder and throws nothing.
bool IsFolder(const Vrel::CStringW& path) {
  std::error_code error;
  return std::filesystem::is_directory(pt::ToNativePath(path.View()), error);
}

class ChatDataManagerTest : public pt::test::ModuleFixture {
 protected:
  // A failed assertion inside the base SetUp leaves just that function, so the failure has to be
  // asked for before the host is used. The sign-in comes next, because the settings path is built
  // from the user's JID.
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    data = GetChatDataManager();
    ASSERT_NE(data, nullptr);
  }

  // Puts the path together on its own from the data folder, the JID and the file name, so the data
  // manager is checked against a second source. It needs the host's JID at the time of the call.
  Vrel::CStringW ExpectedConfigPath() {
    return Vrel::CFileName::GetSpecialDirectory(5, false) + u"\\" +
           Vrel::CStringW(Host().Messenger().SelfJid()) + u"\\client.config";
  }

  // Borrowed from the chat manager, which owns it; the tests must not delete it.
  CChatDataManager* data = nullptr;
};

TEST_F(ChatDataManagerTest, TheChatManagerHandsOutOneDataManagerThroughBothAccessors) {
  IPTUIChatManager* chat = GetPTUIChatManager();
  ASSERT_NE(chat, nullptr);
  // The accessors return an interface pointer, so the object is cast to the same interface first
  // and both sides compare the same base address.
  EXPECT_EQ(chat->GetChatDataManager(), static_cast<IPTUIChatDataManager*>(data));
  EXPECT_EQ(GetPTUIChatDataManager(), static_cast<IPTUIChatDataManager*>(data));
}

// ---- file-type icons ----

TEST_F(ChatDataManagerTest, FileIconsFollowTheLastExtensionWhateverItsCase) {
  // The kind is looked at before the name: kind 6 gives the code icon even for slides.pptx or a
  // null name. With the other kinds used here the extension decides.
  struct Row {
    const char* name;
    const WCHAR* file;
    int kind;
    const WCHAR* icon;
  };
  // For backup.tar.gz the text after the last dot is gz, which gives the archive icon. For
  // v1.2\makefile the last dot belongs to the folder, so the file has no extension and gets the
  // generic icon.
  const Row rows[] = {
      {"no dot", u"README", 0, chat_res::kImageFileGeneric},
      {"capital PDF", u"Q3 Report.PDF", 0, chat_res::kImageFilePdf},
      {"kind 6 whatever the name", u"slides.pptx", 6, chat_res::kImageFileCode},
      {"kind 6 without a name", nullptr, 6, chat_res::kImageFileCode},
      {"mixed case", u"photo.JpEg", 0, chat_res::kImageFileImage},
      {"the last dot counts", u"backup.tar.gz", 0, chat_res::kImageFileZip},
      {"a trailing dot", u"notes.", 0, chat_res::kImageFileGeneric},
      {"an unknown extension", u"model.blend", 0, chat_res::kImageFileGeneric},
      {"a dot in a folder only", u"v1.2\\makefile", 0, chat_res::kImageFileGeneric},
      {"one letter", u"archive.Z", 0, chat_res::kImageFileZip},
      {"text", u"todo.pages", 0, chat_res::kImageFileGeneric},
      {"sketch", u"icon.sketch", 3, chat_res::kImageFileSketch},
      {"code", u"main.cpp", 0, chat_res::kImageFileCode},
      {"no name", nullptr, 0, chat_res::kImageFileGeneric},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Starts with other text to show that the result replaces what was there and is not appended
    // to it.
    Vrel::CStringW markup = u"left over";
    data->GetFileIconMarkup(markup, row.file, row.kind);
    EXPECT_EQ(U8(markup), IconMarkup(row.icon));
  }
}

// ---- the sets and records kept in memory ----

TEST_F(ChatDataManagerTest, PendingMarksAreKeptByKindAndId) {
  // A mark is the pair of id and kind, so the same id can be marked under one kind and not under
  // another, and clearing one pair leaves the rest.
  data->MarkPending(u"open-studio@groups.sim.local", 1);
  data->MarkPending(u"alex@sim.local", 3);
  EXPECT_TRUE(data->IsPending(u"open-studio@groups.sim.local", 1));
  EXPECT_FALSE(data->IsPending(u"open-studio@groups.sim.local", 3)) << "another kind";
  EXPECT_FALSE(data->IsPending(u"OPEN-STUDIO@groups.sim.local", 1)) << "ids compare exactly";
  EXPECT_TRUE(data->IsPending(u"alex@sim.local", 3));
  data->ClearPending(u"open-studio@groups.sim.local", 1);
  EXPECT_FALSE(data->IsPending(u"open-studio@groups.sim.local", 1));
  EXPECT_TRUE(data->IsPending(u"alex@sim.local", 3)) << "the other mark stays";
  // Clearing a mark that was not set is harmless, and a null id is stored as the empty one, so
  // asking for the empty id with kind 0 finds it.
  data->ClearPending(u"nobody", 4);
  data->MarkPending(nullptr, 0);
  EXPECT_TRUE(data->IsPending(u"", 0));
}

TEST_F(ChatDataManagerTest, PendingShareRecordsAreKeptAsWholeCopiesByGuid) {
  PendingShareRecord record;
  record.sourceText = u"source";
  record.messageId = u"m-1";
  record.displayName = u"Alex Rivera";
  record.sourceTextB = u"b";
  record.sourceTextC = u"c";
  record.state = 4;
  record.createdMs = 1700000000123;
  record.sessionId = u"alex@sim.local";
  record.chatType = u"chat";
  record.value = 0.0;
  data->AddPendingShareRecord(u"GUID-1", record);
  // Changed after the record was handed over. The stored record must still say m-1, which shows
  // that it is a copy and not a reference to the caller's.
  record.messageId = u"changed";

  PendingShareRecord out;
  ASSERT_TRUE(data->GetPendingShareRecord(u"GUID-1", out));
  EXPECT_EQ(U8(out.messageId), "m-1");
  EXPECT_EQ(U8(out.displayName), "Alex Rivera");
  EXPECT_EQ(U8(out.sourceTextC), "c");
  EXPECT_EQ(out.state, 4u);
  EXPECT_EQ(out.createdMs, 1700000000123);
  EXPECT_EQ(U8(out.chatType), "chat");
  EXPECT_TRUE(out.reserved.IsEmpty());

  data->AddPendingShareRecord(u"GUID-1", record);
  ASSERT_TRUE(data->GetPendingShareRecord(u"GUID-1", out));
  EXPECT_EQ(U8(out.messageId), "changed") << "a second record of a GUID replaces the first";

  // A GUID that is not found returns false and leaves the caller's record as it was, so the return
  // value has to be checked before the record is used.
  PendingShareRecord untouched;
  untouched.messageId = u"kept";
  EXPECT_FALSE(data->GetPendingShareRecord(u"GUID-2", untouched));
  EXPECT_EQ(U8(untouched.messageId), "kept");
  // The result is the number of records removed: 1 the first time and 0 once the GUID is gone.
  EXPECT_EQ(data->RemovePendingShareRecord(u"GUID-1"), 1u);
  EXPECT_EQ(data->RemovePendingShareRecord(u"GUID-1"), 0u);
  EXPECT_FALSE(data->GetPendingShareRecord(u"GUID-1", out));
}

TEST_F(ChatDataManagerTest, CopiedIdsKeepOnlyNonzeroKeys) {
  // The first number of each pair is the id that is kept; the second does not matter. So {0, 5} is
  // dropped for its zero key, while {7, 0} is kept as 7.
  data->AddCopiedIds({{0, 5}, {7, 0}, {9, 9}});
  EXPECT_EQ(ChatDataManagerTestApi::GetCopiedIds(*data), (std::set<UINT_PTR>{7, 9}));
  data->AddCopiedIds({{3, 1}});
  EXPECT_EQ(ChatDataManagerTestApi::GetCopiedIds(*data), (std::set<UINT_PTR>{3, 7, 9}));
  // Setting replaces the ids where adding merges them. The result tells whether anything is kept
  // now, so an empty set empties the store and returns false.
  EXPECT_TRUE(data->SetCopiedIds({42}));
  EXPECT_EQ(ChatDataManagerTestApi::GetCopiedIds(*data), (std::set<UINT_PTR>{42}));
  EXPECT_FALSE(data->SetCopiedIds({}));
  EXPECT_TRUE(ChatDataManagerTestApi::GetCopiedIds(*data).empty());
  data->AddCopiedIds({{1, 1}});
  data->ClearCopiedIds();
  EXPECT_TRUE(ChatDataManagerTestApi::GetCopiedIds(*data).empty());
  // The copy-paste face keeps a copy's emoji items as those ids.
  ISessionEditInputHandler::CopyPasteDelegate* face = data;
  // Made-up addresses that are never followed: the store handles the items as numbers, so their
  // values are enough for the test.
  auto* first = reinterpret_cast<IEmojiItem*>(UINT_PTR{0x1000});
  auto* second = reinterpret_cast<IEmojiItem*>(UINT_PTR{0x2000});
  face->SetCopyRecord({first, second});
  EXPECT_EQ(ChatDataManagerTestApi::GetCopiedIds(*data), (std::set<UINT_PTR>{0x1000, 0x2000}));
  CopyRecord back;
  face->GetCopyRecord(back);
  EXPECT_EQ(back, (CopyRecord{first, second}));
  face->ClearCopyRecord();
  // The list still holds two items from the read before, so finding it empty shows that the read
  // replaces its content.
  face->GetCopyRecord(back);
  EXPECT_TRUE(back.empty());
}

TEST_F(ChatDataManagerTest, TheCopyBufferIsEmptiedByItsReset) {
  // One range under the key 1, so both the text and the styles have something in them for the
  // reset to remove.
  ns_kavo_messager::StyleRangeMap styles;
  styles[1].push_back(ns_kavo_messager::StyleRange{});
  data->SetCopyBuffer(u"copied", styles);
  EXPECT_EQ(U8(data->GetCopyText()), "copied");
  EXPECT_EQ(data->GetCopyStyles().size(), 1u);
  data->ResetCopyBuffer();
  EXPECT_TRUE(data->GetCopyText().IsEmpty());
  EXPECT_TRUE(data->GetCopyStyles().empty());
}

// ---- the settings file ----

TEST_F(ChatDataManagerTest, TheSettingsFileIsTheUsersOwnBelowTheDataFolder) {
  EXPECT_EQ(U8(data->GetUserClientConfigPath()), U8(ExpectedConfigPath()));
}

TEST_F(ChatDataManagerTest, EverySettingsKeyIsStoredAsWrittenAndLoadsBack) {
  // Each row is one setting with its place in the file, the text expected there and two questions
  // about it, so a new key can be tested by adding a row.
  struct Row {
    const char* name;
    const WCHAR* section;
    const WCHAR* key;
    std::function<void(CChatDataManager&)> write;
    // The text as it stands in the file, in digits for numbers: the height -4 is stored with its
    // sign.
    std::u16string stored;
    // Asked of a data manager made after the write, once its settings are loaded.
    std::function<bool(CChatDataManager&)> readBack;
    // The same question before anything was written.
    std::function<bool(CChatDataManager&)> isDefault;
  };
  // The defaults differ from key to key: the emoji reminder and the mixed-message notice start on,
  // the two tips start as not dismissed, and the numbers start at 0. Each write therefore stores
  // something other than its default.
  const std::vector<Row> rows = {
      {.name = "emoji reminder",
       .section = u"emoji.download",
       .key = u"do_remind",
       .write = [](CChatDataManager& d) { d.SetEmojiDownloadRemind(0); },
       .stored = u"0",
       .readBack = [](CChatDataManager& d) { return d.GetEmojiDownloadRemind() == 0; },
       .isDefault = [](CChatDataManager& d) { return d.GetEmojiDownloadRemind() == 1; }},
      {.name = "mute tip",
       .section = u"tooltip",
       .key = u"tooltip.mute_session.nevershow",
       .write = [](CChatDataManager& d) { d.SetMuteSessionTipNeverShow(); },
       .stored = u"1",
       .readBack = [](CChatDataManager& d) { return d.GetMuteSessionTipNeverShow() == 1; },
       .isDefault = [](CChatDataManager& d) { return d.GetMuteSessionTipNeverShow() == 0; }},
      {.name = "unmute tip",
       .section = u"tooltip",
       .key = u"tooltip.unmute_session.nevershow",
       .write = [](CChatDataManager& d) { d.SetUnmuteSessionTipNeverShow(); },
       .stored = u"1",
       .readBack = [](CChatDataManager& d) { return d.GetUnmuteSessionTipNeverShow() == 1; },
       .isDefault = [](CChatDataManager& d) { return d.GetUnmuteSessionTipNeverShow() == 0; }},
      {.name = "mixed-message notice",
       .section = u"chat.recent",
       .key = u"chat.mixed.msg.send.e2e.",
       .write = [](CChatDataManager& d) { d.MarkMixedMessageNoticeShown(); },
       .stored = u"1",
       .readBack = [](CChatDataManager& d) { return !d.ShouldShowMixedMessageNotice(); },
       .isDefault = [](CChatDataManager& d) { return d.ShouldShowMixedMessageNotice(); }},
      {.name = "last session",
       .section = u"chat.recent",
       .key = u"last.session",
       .write = [](CChatDataManager& d) { d.SaveLastSession(u"design-team@groups.sim.local"); },
       .stored = u"design-team@groups.sim.local",
       .readBack =
           [](CChatDataManager& d) {
             return d.LoadLastSession() == u"design-team@groups.sim.local";
           },
       .isDefault = [](CChatDataManager& d) { return d.LoadLastSession().IsEmpty(); }},
      {.name = "chat list width",
       .section = u"chat.recent",
       .key = u"chat.list.last.width",
       .write = [](CChatDataManager& d) { d.SaveChatListWidth(312); },
       .stored = u"312",
       .readBack = [](CChatDataManager& d) { return d.LoadChatListWidth() == 312; },
       .isDefault = [](CChatDataManager& d) { return d.LoadChatListWidth() == 0; }},
      {.name = "edit box height",
       .section = u"chat.recent",
       .key = u"chat.edit.box.height",
       .write = [](CChatDataManager& d) { d.SaveEditBoxHeight(-4); },
       .stored = u"-4",
       .readBack = [](CChatDataManager& d) { return d.LoadEditBoxHeight() == -4; },
       .isDefault = [](CChatDataManager& d) { return d.LoadEditBoxHeight() == 0; }},
  };
  const Vrel::CStringW path = ExpectedConfigPath();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    {
      // A separate object reads the file before this row writes. The rows share one file, so this
      // works because no two rows use the same key.
      CChatDataManager before;
      before.LoadSettings();
      EXPECT_TRUE(row.isDefault(before));
    }
    row.write(*data);
    EXPECT_EQ(IniText(path, row.section, row.key), row.stored);
    // A new object has nothing in memory, so what it answers after loading must come from the file
    // and not from the object that wrote it.
    CChatDataManager after;
    after.LoadSettings();
    EXPECT_TRUE(row.readBack(after));
  }
}

TEST_F(ChatDataManagerTest, TheLastSessionIsReadUpTo260Characters) {
  // A longer one is none: cut short it could name another session.
  const std::u16string id(300, u'x');
  // The limit applies to reading: saving 300 characters succeeds, and the load then gives an empty
  // text instead of the first 260.
  ASSERT_TRUE(data->SaveLastSession(id.c_str()));
  EXPECT_TRUE(data->LoadLastSession().IsEmpty());
  // Exactly at the limit, so the whole id must come back.
  const std::u16string fits(260, u'y');
  ASSERT_TRUE(data->SaveLastSession(fits.c_str()));
  EXPECT_EQ(data->LoadLastSession().GetLength(), 260);
}

TEST_F(ChatDataManagerTest, TheMixedMessageNoticeIsMarkedOnce) {
  EXPECT_TRUE(data->ShouldShowMixedMessageNotice());
  // The answer changes at once in memory, without the settings being loaded again.
  data->MarkMixedMessageNoticeShown();
  EXPECT_FALSE(data->ShouldShowMixedMessageNotice());
  // Marked already: a second mark writes nothing, so a changed file is not touched.
  WritePrivateProfileStringW(u"chat.recent", u"chat.mixed.msg.send.e2e.", u"7",
                             ExpectedConfigPath());
  data->MarkMixedMessageNoticeShown();
  EXPECT_EQ(IniText(ExpectedConfigPath(), u"chat.recent", u"chat.mixed.msg.send.e2e."), u"7");
}

TEST_F(ChatDataManagerTest, ACodeSnippetFolderIsFreshEachTime) {
  const Vrel::CStringW first = data->MakeCodeSnippetWorkDir();
  const Vrel::CStringW second = data->MakeCodeSnippetWorkDir();
  // Ends with a backslash, so what follows it in the returned path is the folder's own name and
  // its length can be taken by subtraction.
  const Vrel::CStringW parent = Vrel::CFileName::GetSpecialDirectory(5, false) + u"\\" +
                                Vrel::CStringW(Host().Messenger().SelfJid()) + u"\\CodeSnippet\\";
  ASSERT_FALSE(first.IsEmpty());
  EXPECT_EQ(U8(first.Left(parent.GetLength())), U8(parent));
  // That is 32 hexadecimal digits and 4 hyphens, so the GUID is written without braces.
  EXPECT_EQ(first.GetLength() - parent.GetLength(), 36) << "a GUID text names the folder";
  // The call creates the folder itself; the caller gets a path that can be used right away.
  EXPECT_TRUE(IsFolder(first));
  EXPECT_TRUE(IsFolder(second));
  EXPECT_NE(U8(first), U8(second));
}

// ---- the app properties ----

TEST_F(ChatDataManagerTest, HiddenBotSessionsAreJoinedWithSemicolonsAndReadTrimmed) {
  Vrel::IKavoAppPropData* store = Vrel::GetKavoAppPropData();
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(data->SaveHiddenBotSessions({u"bot-a@sim.local", u"bot-b@sim.local"}));
  Vrel::CStringW stored;
  // Read from the property store and not through the data manager, to pin the stored form with its
  // separator.
  ASSERT_TRUE(store->GetProperty(u"robot_session_show_hide_key", stored, kAppSection, 1, 0));
  EXPECT_EQ(U8(stored), "bot-a@sim.local;bot-b@sim.local");
  std::vector<Vrel::CStringW> ids;
  data->LoadHiddenBotSessions(ids);
  EXPECT_EQ(ids, (std::vector<Vrel::CStringW>{u"bot-a@sim.local", u"bot-b@sim.local"}));

  // Splits into the pieces " x ", " ", "y" and an empty last one. Each is trimmed and the empty
  // ones are dropped, so x and y remain.
  ASSERT_TRUE(store->SetProperty(u"robot_session_show_hide_key", u" x ; ;y;", kAppSection, 1));
  data->LoadHiddenBotSessions(ids);
  EXPECT_EQ(ids, (std::vector<Vrel::CStringW>{u"x", u"y"}));

  // Saving an empty list is a valid way to clear the stored one and returns true, unlike a list
  // that holds an empty id.
  ASSERT_TRUE(data->SaveHiddenBotSessions({}));
  ids = {u"left over"};
  data->LoadHiddenBotSessions(ids);
  EXPECT_TRUE(ids.empty());
}

// An id that would not read back as itself would put other ids on the list (or lose one):
// such a save is refused whole and the stored list stays as it was.
TEST_F(ChatDataManagerTest, AHiddenBotIdThatWouldSplitOrChangeIsRefusedAndNothingIsWritten) {
  Vrel::IKavoAppPropData* store = Vrel::GetKavoAppPropData();
  ASSERT_NE(store, nullptr);
  // Gives the store a known value, so a refused save can be seen to have left it alone.
  ASSERT_TRUE(data->SaveHiddenBotSessions({u"kept@sim.local"}));
  struct Row {
    const char* name;
    const WCHAR* id;
  };
  const Row rows[] = {
      {"a separator inside", u"bot-a@sim.local;alex@sim.local"},
      {"a separator at the end", u"bot-a@sim.local;"},
      {"only a separator", u";"},
      {"an empty id", u""},
      {"a blank before", u" bot-a@sim.local"},
      {"a blank after", u"bot-a@sim.local "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The bad id comes second, after a good one. The ids must all be checked before the first is
    // written, or bot-b would already have replaced the kept one.
    EXPECT_FALSE(data->SaveHiddenBotSessions({u"bot-b@sim.local", row.id}));
    Vrel::CStringW stored;
    ASSERT_TRUE(store->GetProperty(u"robot_session_show_hide_key", stored, kAppSection, 1, 0));
    EXPECT_EQ(U8(stored), "kept@sim.local");
    std::vector<Vrel::CStringW> ids;
    data->LoadHiddenBotSessions(ids);
    EXPECT_EQ(ids, (std::vector<Vrel::CStringW>{u"kept@sim.local"}));
  }
}

// A hidden-list id is one SaveHiddenBotSessions writes and LoadHiddenBotSessions reads back
// as the same one id.
TEST(ChatDataTextTest, AStorableHiddenBotIdReadsBackAsItself) {
  // A blank inside an id is fine, as trimming touches the ends alone.
  for (const WCHAR* id : {u"bot@sim.local", u"a b", u"x"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(std::u16string(id)));
    ASSERT_TRUE(IsStorableHiddenBotSession(id));
    std::vector<Vrel::CStringW> ids;
    // Joins and splits with the same functions the data manager's save and load rely on, so both
    // directions of the format are held together here.
    SplitHiddenBotSessions(JoinHiddenBotSessions({id}), ids);
    EXPECT_EQ(ids, (std::vector<Vrel::CStringW>{id}));
  }
  // Each of these would come back as something else: the empty text and the lone separator as
  // nothing, a;b as two ids, and the last two without their blank. A tab counts as a blank too.
  for (const WCHAR* id : {u"", u";", u"a;b", u" a", u"a\t"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(std::u16string(id)));
    EXPECT_FALSE(IsStorableHiddenBotSession(id));
  }
}

TEST_F(ChatDataManagerTest, FileSharingIsBlockedByTheAppModulesSwitchAndNeverWithoutIt) {
  EXPECT_FALSE(data->IsFileSharingBlocked());
  Host().Script().SetFileSharingBlocked(1);
  EXPECT_TRUE(data->IsFileSharingBlocked());

  IPTUIManager* registry = GetPTUIManager();
  ASSERT_NE(registry, nullptr);
  IYLPTAppAPI* app = registry->GetPTAppAPI();
  // The switch is still on at this point, so the answer false comes from the missing app module
  // alone.
  registry->SetPTAppAPI(nullptr);
  EXPECT_FALSE(data->IsFileSharingBlocked());
  // The same module goes back in, as the check below and the rest of the run need it.
  registry->SetPTAppAPI(app);

  Host().Script().SetFileSharingBlocked(0);
  EXPECT_FALSE(data->IsFileSharingBlocked());
}

TEST_F(ChatDataManagerTest, TheMarketplaceTooltipCountIsLoadedOrStartedAtZero) {
  Vrel::IKavoAppPropData* store = Vrel::GetKavoAppPropData();
  ASSERT_NE(store, nullptr);
  const WCHAR* key = u"client.app.marketplace.tooltips.display.count";
  // Starts at -1, a value the store would not give for a missing count, so the 0 below was really
  // read.
  int count = -1;
  // The chat services loaded the settings when the sign-in started them: the missing count
  // was written then.
  ASSERT_TRUE(store->GetIntProperty(key, count, kAppSection)) << "a missing count is written";
  EXPECT_EQ(count, 0);
  // Changes the number in memory and not in the store: loading the settings brings back the stored
  // 0.
  data->SetTooltipDisplayCount(3);
  data->LoadSettings();
  EXPECT_EQ(data->GetTooltipDisplayCount(), 0u);

  ASSERT_TRUE(store->SetIntProperty(key, 7, kAppSection));
  data->LoadSettings();
  EXPECT_EQ(data->GetTooltipDisplayCount(), 7u);
}

// ---- policies ----

TEST_F(ChatDataManagerTest, Policy267GivesItsLowestBitAndOneWhenEmpty) {
  // The policy is a number written as text and its lowest bit is the flag: 2 and 10 are even and
  // give 0, 3 and 11 are odd and give 1. With no text to read the flag is 1.
  struct Row {
    const char* name;
    std::optional<std::u16string> policy;
    int flag;
  };
  // The row without a policy has to come first. A policy set by one row stays in the backend for
  // the next ones, so later it would no longer be unset.
  const Row rows[] = {
      {"not set", std::nullopt, 1},
      {"3", u"3", 1},
      {"2", u"2", 0},
      {"empty", u"", 1},
      {"10", u"10", 0},
      {"11", u"11", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.policy) Host().Script().SetStringPolicy(267, *row.policy);
    // Sets the opposite of the expected flag, so the check passes only if loading really writes
    // it.
    data->SetPolicy267Flag(row.flag ? 0 : 1);
    data->LoadSettings();
    EXPECT_EQ(data->GetPolicy267Flag(), row.flag);
  }
}

TEST_F(ChatDataManagerTest, Policy186IsStoredAsTheUsersSettingAndAnnounced) {
  EXPECT_FALSE(data->IsPolicy186On());
  pt::test::HubRecorder hub({kNotifyPolicy186Changed});
  data->SetPolicy186On();
  EXPECT_TRUE(hub.Events().empty()) << "posted, not sent";
  // The new value can be read before the notification has been delivered, so a handler of the
  // posted notification already finds it.
  EXPECT_TRUE(data->IsPolicy186On());
  Pump();
  // The chat policies' observer is the writer: it does not announce the value a second time.
  EXPECT_EQ(hub.Events(), (std::vector<pt::test::HubEvent>{{kNotifyPolicy186Changed, 1, 0}}));

  EXPECT_FALSE(data->IsPolicy184On());
  // Unlike the settings, this policy is asked for at the time of the call: the change shows
  // without a Pump or another load.
  Host().Script().SetBooleanPolicy(184, true);
  EXPECT_TRUE(data->IsPolicy184On());
}

// ---- sign-in and sign-out ----

// The chat manager keeps one data manager for the module's life; without a signed-in user
// its settings are neither read nor written.
TEST_F(ChatDataManagerTest, OneObjectAcrossSignOutAndSignInThatKeepsNothingWhileSignedOut) {
  // Taken while the user is signed in, because the path contains the JID and is needed again after
  // the sign-out.
  const Vrel::CStringW path = ExpectedConfigPath();
  ASSERT_TRUE(data->SaveChatListWidth(100));
  // Written straight into the file behind the data manager's back, so its memory still holds 1.
  // The later checks can then tell whether the file was read.
  ASSERT_TRUE(WritePrivateProfileStringW(u"emoji.download", u"do_remind", u"0", path));

  Host().Script().SignOut();
  Pump();
  EXPECT_EQ(GetChatDataManager(), data);
  EXPECT_TRUE(data->GetUserClientConfigPath().IsEmpty());
  EXPECT_TRUE(data->MakeCodeSnippetWorkDir().IsEmpty());
  // Refused while nobody is signed in, and the load gives its default 0 and not the 100 that is
  // still in the file.
  EXPECT_FALSE(data->SaveChatListWidth(200));
  EXPECT_EQ(data->LoadChatListWidth(), 0);
  data->SetMuteSessionTipNeverShow();
  data->LoadSettings();
  EXPECT_EQ(data->GetEmojiDownloadRemind(), 1u) << "nothing is loaded while signed out";
  // While signed out the notice is not offered, although it has not been marked as shown.
  EXPECT_FALSE(data->ShouldShowMixedMessageNotice());

  Host().Script().SignIn(0);
  Pump();
  EXPECT_EQ(GetChatDataManager(), data);
  EXPECT_EQ(data->LoadChatListWidth(), 100) << "the signed-out save wrote nothing";
  // The tip was dismissed while signed out, and that did not reach the file: the key is still
  // missing there.
  EXPECT_EQ(IniText(path, u"tooltip", u"tooltip.mute_session.nevershow"), u"");
  data->LoadSettings();
  // The first load after the new sign-in picks up the 0 that was waiting in the file all along.
  EXPECT_EQ(data->GetEmojiDownloadRemind(), 0u);
}

// A JID that is not a plain folder name gets no settings file and no code-snippet folder,
// and nothing is made in the data folder for it.
class UnsafeJidTest : public ChatDataManagerTest,
                      public ::testing::WithParamInterface<const char*> {
 protected:
  // The JID goes into the buddy list and the user record alike, so the signed-in user is also a
  // known buddy under the same id.
  bool EditDataSet(Json::Value& root) override {
    Json::Value me;
    me["jid"] = GetParam();
    me["name"] = "Ada Quill";
    root["buddies"].append(me);
    root["user"]["jid"] = GetParam();
    return true;
  }
};

TEST_P(UnsafeJidTest, GetsNoPathAndMakesNoFolder) {
  // Makes sure that the edited JID is really the signed-in user's. With the usual JID the checks
  // below would be about something else.
  ASSERT_EQ(pt::Utf16ToUtf8(Host().Messenger().SelfJid()), GetParam());
  const Vrel::CStringW dataFolder = Vrel::CFileName::GetSpecialDirectory(5, true);
  // Compared at the end against the folder's entries after the calls below, so a file or folder
  // made by one of them would show up.
  const std::set<std::string> before = FolderEntries(dataFolder);
  EXPECT_TRUE(data->GetUserClientConfigPath().IsEmpty());
  EXPECT_TRUE(data->MakeCodeSnippetWorkDir().IsEmpty());
  EXPECT_FALSE(data->SaveLastSession(u"alex@sim.local"));
  data->SetEmojiDownloadRemind(0);
  data->LoadSettings();
  // The policy is still loaded, as it comes from the backend and needs no settings file; with
  // nothing set its flag is 1.
  EXPECT_EQ(data->GetPolicy267Flag(), 1);
  EXPECT_EQ(FolderEntries(dataFolder), before);
}

// Each value breaks a Windows folder name in its own way: a parent step, separators of both kinds,
// reserved device names with and without an extension, a trailing dot, a drive prefix and a
// wildcard.
INSTANTIATE_TEST_SUITE_P(Jids, UnsafeJidTest,
                         ::testing::Values("..", "../escape", "a\\b", "x/y", "CON", "nul.txt",
                                           "name.", "C:evil", "a*b"));

// ---- the notification settings it hands on ----

// A session service that records what it is handed, and a data manager of the test's own.
class HandedOnTest : public ChatDataManagerTest {
 protected:
  void SetUp() override {
    ChatDataManagerTest::SetUp();
    if (HasFatalFailure()) return;
    // Puts the recording service and the test's own data manager in place until the install object
    // goes. The members it points to must live at least that long.
    install.emplace(&sessions, nullptr, &own);
    ASSERT_TRUE(install->installed());
  }
  void TearDown() override {
    // Undone before the base fixture shuts the module down, in the reverse order of SetUp, so the
    // module does not end with the test's objects still installed.
    install.reset();
    ChatDataManagerTest::TearDown();
  }

  pt::test::SessionServiceDouble sessions;
  CChatDataManager own;
  // Declared after the objects it refers to, so it is also destroyed before them if TearDown did
  // not reset it.
  std::optional<pt::test::SessionServiceInstall> install;
};

TEST_F(HandedOnTest, TheQuietHoursTextIsReadTokenByToken) {
  using Schedule = std::vector<int>;
  // The numbers in handed are enabled, start hour, start minute, end hour, end minute and last, in
  // the order the check at the end of the loop lists them.
  struct Row {
    const char* name;
    const WCHAR* text;
    std::optional<Schedule> handed;  // none: refused
  };
  // The text true gives 0 in the first field and anything else here gives 1, so true;22:00to07:30
  // becomes 0, 22, 0, 7, 30, 1. Missing parts count as 0 and a field after the end minute is
  // ignored, but a number out of range refuses the whole text.
  const Row rows[] = {
      {"on", u"true;22:00to07:30", Schedule{0, 22, 0, 7, 30, 1}},
      {"off", u"false;22:00to07:30", Schedule{1, 22, 0, 7, 30, 1}},
      {"without to", u"true;22:00", Schedule{0, 22, 0, 0, 0, 1}},
      {"without the end minute", u"true;22:15to07", Schedule{0, 22, 15, 7, 0, 1}},
      {"a trailing field", u"TRUE;23:59to00:00:99", Schedule{0, 23, 59, 0, 0, 1}},
      {"empty", u"", Schedule{1, 0, 0, 0, 0, 1}},
      {"a null text", nullptr, Schedule{1, 0, 0, 0, 0, 1}},
      {"hour 99", u"true;99:00to07:30", std::nullopt},
      {"hour 24 at the end", u"true;22:00to24:00", std::nullopt},
      {"minute 60", u"true;22:60to07:30", std::nullopt},
      {"negative", u"true;-1:00to07:30", std::nullopt},
      {"too large for a number", u"true;22:00to07:99999999999", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Empties the record first, so a schedule left by an earlier row cannot pass for this row's.
    sessions.schedule.reset();
    EXPECT_EQ(own.ApplyDoNotDisturbText(row.text), row.handed.has_value());
    // Stops the test on a mismatch, because the lines below read the schedule that was handed on.
    ASSERT_EQ(sessions.schedule.has_value(), row.handed.has_value());
    if (!row.handed) continue;
    const auto& s = *sessions.schedule;
    EXPECT_EQ((Schedule{s.enabled, s.startHour, s.startMinute, s.endHour, s.endMinute, s.last}),
              *row.handed);
  }
}

TEST_F(HandedOnTest, ARefusedQuietHoursTextLeavesTheEarlierOne) {
  ASSERT_TRUE(own.ApplyDoNotDisturbText(u"true;22:00to07:30"));
  EXPECT_FALSE(own.ApplyDoNotDisturbText(u"true;99:00to07:30"));
  ASSERT_TRUE(sessions.schedule.has_value());
  // Both ends of the earlier schedule are looked at, so a refused text that had changed just part
  // of it would be noticed.
  EXPECT_EQ(sessions.schedule->startHour, 22);
  EXPECT_EQ(sessions.schedule->endMinute, 30);
}

TEST_F(HandedOnTest, TheGlobalKindIsZeroOneOrTwo) {
  // Pairs of the given value and the one handed on. 0, 1 and 2 pass unchanged; 3, -1 and 1000 all
  // become 0, and the call still returns true.
  const std::pair<int, int> rows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {1000, 0}};
  for (const auto& [given, handed] : rows) {
    SCOPED_TRACE(given);
    sessions.globalNotifyKind.reset();
    EXPECT_TRUE(own.SetGlobalNotifyKind(given));
    EXPECT_EQ(sessions.globalNotifyKind, handed);
  }
  EXPECT_TRUE(own.SetNotifyOptionB(1));
  EXPECT_EQ(sessions.notifyOptionB, 1);
}

TEST_F(HandedOnTest, NothingIsHandedOnWithoutASessionService) {
  // The recording service is taken out before the second install puts a null service in its place.
  install.reset();
  pt::test::SessionServiceInstall none(nullptr, nullptr, &own);
  ASSERT_TRUE(none.installed());
  // The text is a valid one that is accepted elsewhere, so the false here is due to the missing
  // service alone.
  EXPECT_FALSE(own.ApplyDoNotDisturbText(u"true;22:00to07:30"));
  EXPECT_FALSE(own.SetGlobalNotifyKind(1));
  EXPECT_FALSE(own.SetNotifyOptionB(1));
}

// Through the chat manager's own session service, the quiet hours reach the app module's
// notification settings.
TEST_F(ChatDataManagerTest, TheQuietHoursReachTheNotificationSettings) {
  INotificationSettingMgr* settings = GetYLPTUI()->GetNotificationSettingMgr();
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(data->ApplyDoNotDisturbText(u"true;22:00to07:30"));
  // Read back from the app module's settings, at the far end of the path, and not from the data
  // manager.
  NotifyScheduleRecord record;
  ASSERT_TRUE(settings->GetQuietHours(record));
  const std::vector<int> expected{0, 22, 0, 7, 30, 1};
  EXPECT_EQ((std::vector<int>{record.enabled, record.startHour, record.startMinute, record.endHour,
                              record.endMinute, record.last}),
            expected);

  // A refused text stops before the settings are touched, so the second read gives the same six
  // numbers as the first.
  EXPECT_FALSE(data->ApplyDoNotDisturbText(u"true;99:00to07:30"));
  ASSERT_TRUE(settings->GetQuietHours(record));
  EXPECT_EQ((std::vector<int>{record.enabled, record.startHour, record.startMinute, record.endHour,
                              record.endMinute, record.last}),
            expected);
}

// ---- the backend's answers ----

// The backend without any of the values the data manager asks for.
class NoBackendValuesTest : public ChatDataManagerTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    auto remove = [&root](const char* object, std::initializer_list<const char*> keys) {
      // Needed because the indexing operator of a JSON value that is not const adds a missing
      // member. Without the check, removing keys would create empty objects in the data set.
      if (!root.isMember(object) || !root[object].isObject()) return;
      for (const char* key : keys) root[object].removeMember(key);
    };
    remove("messenger", {"values", "retention", "threads"});
    remove("app", {"emailMasking", "appValueC", "contentOption"});
    remove("user", {"linkPreview"});
    // Nor any thread: without a scripted count the thread service counts the comments'
    // threads of the messages.
    for (Json::Value& message : root["messages"])
      for (const char* key : {"thread", "threadReply", "threadTime"}) message.removeMember(key);
    return true;
  }
};

TEST_F(NoBackendValuesTest, EveryOptionIsOff) {
  EXPECT_FALSE(data->IsEmailOptionOn(0));
  EXPECT_FALSE(data->IsFileContentOptionOn());
  EXPECT_EQ(data->GetAppValueC(), 0);
  EXPECT_FALSE(data->IsMessengerOptionA());
  EXPECT_FALSE(data->IsMessengerOptionB());
  EXPECT_FALSE(data->IsMessengerOptionD());
  EXPECT_FALSE(data->IsMessengerOptionE());
  EXPECT_FALSE(data->IsMessengerOptionF());
  EXPECT_EQ(data->GetMessengerOptionG(), 0);
  EXPECT_FALSE(data->IsMessengerOptionH());
  EXPECT_FALSE(data->IsMessengerOptionI());
  EXPECT_FALSE(data->IsScreenshotEnabled());
  EXPECT_FALSE(data->IsLinkPreviewEnabled());
  EXPECT_FALSE(data->HasThreadData());
  // The two count questions are the exception to the rule that everything is off: a missing count
  // is taken as 0, and the question is whether it is zero.
  EXPECT_TRUE(data->IsMessengerCountZeroA());
  EXPECT_TRUE(data->IsMessengerCountZeroB());
  // Starts at a value that no limit would have, to show that a failed call leaves the caller's
  // variable alone.
  int64_t limit = -1;
  EXPECT_FALSE(data->GetOutdatedMessageLimit(limit));
  EXPECT_EQ(limit, -1);
}

class BackendValuesTest : public ChatDataManagerTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    // Indexing creates the objects on the way if they are missing, and the reference writes into
    // the data set itself and not into a copy.
    Json::Value& values = root["messenger"]["values"];
    values["CountA"] = 0;
    values["CountB"] = 3;
    values["OptionA"] = 1;
    values["OptionB"] = 2;
    values["OptionD"] = 2;
    values["OptionE"] = 1;
    values["OptionF"] = 1;
    values["OptionG"] = 7;
    values["OptionH"] = 0;
    values["OptionI"] = 2;
    values["Screenshot"] = 1;
    values["ThreadReplySetting"] = 1;
    root["messenger"]["threads"]["count"] = 2;
    root["app"]["emailMasking"] = true;
    root["app"]["appValueC"] = 5;
    root["app"]["contentOption"] = 1;
    root["user"]["linkPreview"] = true;
    return true;
  }
};

TEST_F(BackendValuesTest, EachOptionIsTestedAgainstItsOwnValue) {
  struct Row {
    const char* name;
    // Returns int so that yes-or-no answers and plain numbers fit one table; true becomes 1 and
    // false 0.
    std::function<int(CChatDataManager&)> ask;
    int answer;
  };
  // The same stored number can mean on for one option and off for another: with 2 stored, D is on
  // and B is off, and with 1 stored, A is on and E is off. Mixing up two of the tests would
  // therefore show.
  const std::vector<Row> rows = {
      {"e-mail masking", [](CChatDataManager& d) { return d.IsEmailOptionOn(0); }, 1},
      {"e-mail masking, no notifier to ask",
       [](CChatDataManager& d) { return d.IsEmailOptionOn(1); }, 1},
      {"file content option 1", [](CChatDataManager& d) { return d.IsFileContentOptionOn(); }, 1},
      {"app value C", [](CChatDataManager& d) { return d.GetAppValueC(); }, 5},
      {"A is 1", [](CChatDataManager& d) { return d.IsMessengerOptionA(); }, 1},
      {"B is 2, not 1", [](CChatDataManager& d) { return d.IsMessengerOptionB(); }, 0},
      {"D is 2", [](CChatDataManager& d) { return d.IsMessengerOptionD(); }, 1},
      {"E is 1, not 2", [](CChatDataManager& d) { return d.IsMessengerOptionE(); }, 0},
      {"F is 1", [](CChatDataManager& d) { return d.IsMessengerOptionF(); }, 1},
      {"G passed through", [](CChatDataManager& d) { return d.GetMessengerOptionG(); }, 7},
      {"H is 0", [](CChatDataManager& d) { return d.IsMessengerOptionH(); }, 0},
      {"I is 2", [](CChatDataManager& d) { return d.IsMessengerOptionI(); }, 1},
      {"screenshots", [](CChatDataManager& d) { return d.IsScreenshotEnabled(); }, 1},
      {"count A is 0", [](CChatDataManager& d) { return d.IsMessengerCountZeroA(); }, 1},
      {"count B is 3", [](CChatDataManager& d) { return d.IsMessengerCountZeroB(); }, 0},
      {"threads", [](CChatDataManager& d) { return d.HasThreadData(); }, 1},
      {"link previews", [](CChatDataManager& d) { return d.IsLinkPreviewEnabled(); }, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.ask(*data), row.answer);
  }
  // The administrator's policy 91 turns previews off whatever the user chose.
  Host().Script().SetBooleanPolicy(91, true);
  // The policy is asked for with each call, so it takes effect without loading the settings again,
  // while the user's own setting stays on.
  EXPECT_FALSE(data->IsLinkPreviewEnabled());
}

// The thread-data state as user setting 187 (threads exist in the high half, the thread
// option, or else the same, in the low half) and the messenger's thread-reply switch as 185.
struct ThreadRow {
  const char* name;
  int count;
  std::optional<int> option;
  int setting187;
};

class ThreadPolicyTest : public ChatDataManagerTest,
                         public ::testing::WithParamInterface<ThreadRow> {
 protected:
  bool EditDataSet(Json::Value& root) override {
    // The row's thread state only, whatever the sample scripts.
    Json::Value& threads = root["messenger"]["threads"];
    // Replaces the whole object with an empty one, so an option that the sample data may hold
    // cannot reach a row that expects none.
    threads = Json::Value(Json::objectValue);
    threads["count"] = GetParam().count;
    if (GetParam().option) threads["option"] = *GetParam().option;
    root["messenger"]["values"]["ThreadReplySetting"] = 1;
    return true;
  }
};

TEST_P(ThreadPolicyTest, StoresTheThreadStateAndTheReplySwitch) {
  // Both values are stored by loading the settings, so this has to come before they are asked for.
  data->LoadSettings();
  int stored = -1;
  ASSERT_TRUE(QueryInt32PolicyValueFromMemory(187, stored, nullptr, nullptr));
  EXPECT_EQ(stored, GetParam().setting187);
  bool replies = false;
  ASSERT_TRUE(QueryBooleanPolicyValueFromMemory(185, replies));
  EXPECT_TRUE(replies);
}

// The two halves are independent once an option is given: 3 threads with the option 0 make 65536,
// and no threads with the option 1 make 1.
INSTANTIATE_TEST_SUITE_P(Rows, ThreadPolicyTest,
                         ::testing::Values(ThreadRow{"threads, no option", 2, std::nullopt, 65537},
                                           ThreadRow{"no threads, option on", 0, 1, 1},
                                           ThreadRow{"threads, option off", 3, 0, 65536},
                                           ThreadRow{"nothing", 0, std::nullopt, 0}),
                         [](const auto& info) {
                           // Google Test accepts just letters, digits and underscores in these
                           // names, so the rest is left out: "threads, no option" becomes
                           // threadsnooption. The results have to stay different from each other.
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// ---- the message position ----

struct PositionRow {
  // An old value of 0 sets the backend to 1, and 1 sets it to 2. With another old value, or none,
  // the backend keeps its own. In each row the value stored afterwards is the backend's plus 1, so
  // it is 2 or 3 and is not taken for an old one again.
  const char* name;
  std::optional<int> stored;  // the old local setting; none: never stored
  int backendBefore;
  int backendAfter;
  int storedAfter;
};

class ViewPositionTest : public ChatDataManagerTest,
                         public ::testing::WithParamInterface<PositionRow> {
 protected:
  bool EditDataSet(Json::Value& root) override {
    root["notificationSettings"]["channelStartPosition"] = GetParam().backendBefore;
    return true;
  }
};

TEST_P(ViewPositionTest, TheOldSettingMovesIntoTheBackendOnce) {
  const PositionRow& row = GetParam();
  Vrel::IKavoAppPropData* store = Vrel::GetKavoAppPropData();
  INotificationSettingMgr* settings = GetYLPTUI()->GetNotificationSettingMgr();
  ASSERT_NE(store, nullptr);
  ASSERT_NE(settings, nullptr);
  // Checks the starting point, as a row such as stored0 proves nothing unless the backend really
  // begins at 2.
  ASSERT_EQ(settings->GetChannelStartPosition(), row.backendBefore);
  // A row without a value leaves the key unset, so the call has to cope with a missing property.
  if (row.stored) {
    ASSERT_TRUE(store->SetIntProperty(u"messenger.view_message_pos", *row.stored, kAppSection));
  }
  data->SyncViewMessagePosition();
  EXPECT_EQ(settings->GetChannelStartPosition(), row.backendAfter);
  int stored = -1;
  // The property must exist now even if it was never stored before; that is what marks the move as
  // done.
  ASSERT_TRUE(store->GetIntProperty(u"messenger.view_message_pos", stored, kAppSection));
  EXPECT_EQ(stored, row.storedAfter);
  EXPECT_EQ(data->IsViewMessagePositionOne(), row.backendAfter == 1);

  // A second run finds 2 or 3 and leaves the backend alone.
  settings->SetChannelStartPosition(row.backendAfter == 1 ? 2 : 1);
  // Reads back what the backend took and compares with that. In the row stored0 the backend went
  // from 2 to 1 and is now switched to 2, and the second run must leave it there.
  const int changed = settings->GetChannelStartPosition();
  data->SyncViewMessagePosition();
  EXPECT_EQ(settings->GetChannelStartPosition(), changed);
}

// The row movedBefore starts from a stored 3 while the backend says 1. The backend wins, and the
// stored value follows it to 2.
INSTANTIATE_TEST_SUITE_P(Rows, ViewPositionTest,
                         ::testing::Values(PositionRow{"stored0", 0, 2, 1, 2},
                                           PositionRow{"stored1", 1, 1, 2, 3},
                                           PositionRow{"stored5KeepsBackend1", 5, 1, 1, 2},
                                           PositionRow{"stored5KeepsBackend2", 5, 2, 2, 3},
                                           PositionRow{"movedBefore", 3, 1, 1, 2},
                                           PositionRow{"neverStored", std::nullopt, 2, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- messages that are no longer kept ----

struct RetentionRow {
  // The rows use the period's three numbers as years, months and days.
  const char* name;
  std::optional<std::vector<int>> period;  // none: the messenger has no period record
  int mode;
  bool shownBefore;
  // The period text's id and its number (0: none); 0 for no tip.
  UINT periodText;
  // Stays 0 for the texts that have no number in them, the ones for one month and one day.
  int days;
  bool shownAfter;
};

class OutdatedTipTest : public ChatDataManagerTest,
                        public ::testing::WithParamInterface<RetentionRow> {
 protected:
  bool EditDataSet(Json::Value& root) override {
    // The row's retention only, whatever the sample scripts.
    Json::Value& retention = root["messenger"]["retention"];
    // An empty object first, so a row without a period really has none and does not inherit one
    // from the sample data.
    retention = Json::Value(Json::objectValue);
    if (GetParam().period) {
      Json::Value period(Json::arrayValue);
      for (int value : *GetParam().period) period.append(value);
      retention["period"] = period;
    }
    retention["mode"] = GetParam().mode;
    Json::Value record(Json::arrayValue);
    // Of the eight numbers just the last differs from 0, so the limit test cannot pass by reading
    // a neighbouring field.
    for (int i = 0; i < 8; ++i) record.append(i == 7 ? 2592000 : 0);
    retention["record"] = record;
    return true;
  }

  // The label is needed twice: once inside the opening link tag and once as the coloured text that
  // is shown.
  static Vrel::CStringW Link(UINT id) {
    const Vrel::CStringW label = module_res::Text(id);
    return u"{a " + label + u"}{c #deaa00}" + label + u"{/c}{/a}";
  }
};

TEST_P(OutdatedTipTest, TellsThePeriodWithItsLinks) {
  const RetentionRow& row = GetParam();
  // Starts with text in it because the rows without a tip expect it to be emptied, not just left
  // alone.
  Vrel::CStringW tip = u"left over";
  // The flag goes in and out. Some rows start it as true to tell leaving it alone from clearing
  // it.
  bool shown = row.shownBefore;
  data->BuildOutdatedMessagesTip(tip, shown);
  EXPECT_EQ(shown, row.shownAfter);
  if (row.periodText == 0) {
    EXPECT_TRUE(tip.IsEmpty()) << U8(tip);
    return;
  }
  // The text with a number is formatted with the days, the others are taken as they are; a 0 in
  // the row picks the second way.
  Vrel::CStringW expected =
      row.days ? module_res::Formatted(row.periodText, row.days) : module_res::Text(row.periodText);
  expected += u"{f 2} " + Link(chat_res::kStringRetentionPrivacy);
  if (row.mode != 2)
    expected += u" " + module_res::Text(chat_res::kStringRetentionLinkSeparator) + u" " +
                Link(chat_res::kStringRetentionLearnMore);
  // Closes the font tag that was opened before the first link, so it has to come last whether or
  // not the second link was added.
  expected += u".{/f}";
  EXPECT_EQ(U8(tip), U8(expected));
}

// Runs for the same rows, including the ones without a tip or a period: the limit is read from its
// own record and depends on neither.
TEST_P(OutdatedTipTest, TheLimitIsTheRecordsLastValue) {
  int64_t limit = 0;
  ASSERT_TRUE(data->GetOutdatedMessageLimit(limit));
  EXPECT_EQ(limit, 2592000);
}

using Period = std::vector<int>;
// One month wins over its 45 days, and the days alone count up to 30. With 31 days or a year there
// is no tip and the flag stays as it was; with no period at all the flag is cleared.
INSTANTIATE_TEST_SUITE_P(
    Rows, OutdatedTipTest,
    ::testing::Values(RetentionRow{"OneMonthWhateverTheDays", Period{0, 1, 45}, 0, false,
                                   chat_res::kStringRetentionOneMonth, 0, true},
                      RetentionRow{"OneDay", Period{0, 0, 1}, 0, false,
                                   chat_res::kStringRetentionOneDay, 0, true},
                      RetentionRow{"ThirtyDays", Period{0, 0, 30}, 0, false,
                                   chat_res::kStringRetentionDays, 30, true},
                      RetentionRow{"Mode2WithoutLearnMore", Period{0, 0, 7}, 2, false,
                                   chat_res::kStringRetentionDays, 7, true},
                      RetentionRow{"ThirtyOneDaysNoTip", Period{0, 0, 31}, 0, false, 0, 0, false},
                      RetentionRow{"ThirtyOneDaysLeavesTheFlag", Period{0, 0, 31}, 0, true, 0, 0,
                                   true},
                      RetentionRow{"YearsNoTip", Period{1, 1, 1}, 0, false, 0, 0, false},
                      RetentionRow{"NoPeriodClearsTheFlag", std::nullopt, 0, true, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
