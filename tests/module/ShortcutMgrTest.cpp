// The shortcut manager on the simulated host: what sign-in installs and stores, a stored
// change applied while signed in, the hot keys and the accelerator table reaching the sink
// through the message loop, the reduced start after sign-out, and nothing left after the
// module.

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "chat/input/FontStyleWnd.h"
#include "chat/services/ChatDataManager.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ShortcutEntry.h"
#include "module/ShortcutMgr.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "support/module/HubRecorder.h"
#include "support/module/LayoutTestWindow.h"
#include "support/module/ModuleFixture.h"
#include "support/module/PluginManagerTestApi.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "testing/Desktop.h"
#include "testing/Keyboard.h"
#include "testing/Policies.h"
#include "vadorar/Policy.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

// What the manager holds, for the tests: its sink can be swapped for a recording one.
class CShortcutMgrTestApi {
 public:
  static CShortcutMgr* Mgr() { return CShortcutMgr::GetInstance(); }
  static void SetSink(CAcceleratorAcionSink* sink) { Mgr()->m_pSink = sink; }
  static HACCEL Table() { return Mgr()->m_accelTable; }
  static const ShortcutEntry* Entry(WORD id) { return Mgr()->FindEntry(id); }
  static const ShortcutEntry& ShareEntry() { return Mgr()->m_shareEntry; }
  static WORD EscAtom() { return Mgr()->m_escAtom; }
  static bool IsShareShortcutActive() { return Mgr()->IsShareShortcutActive(); }
};

namespace {

using Api = CShortcutMgrTestApi;

struct ShortcutActionSink : CAcceleratorAcionSink {
  std::vector<WORD> commands;
  std::vector<std::pair<WORD, std::string>> texts;
  void OnShortcutCommand(WORD id) override { commands.push_back(id); }
  void OnShortcutTextChanged(WORD id, const Vrel::CStringW& text) override {
    texts.emplace_back(id, pt::Utf16ToUtf8(text.View()));
  }
};

struct SipcallShortcutDouble : pt::test::CSipcallPluginManagerDouble {
  std::vector<WORD> shortcuts;
  void HandleShortcut(WORD id) override { shortcuts.push_back(id); }
};

constexpr WORD kCloseChat = 250;
constexpr WORD kAcceptCall = 260;
constexpr WORD kScreenshot = 248;
constexpr UINT kCtrlShift = MOD_CONTROL | MOD_SHIFT;

// The default row of `id` with a scope and keys of the test's choosing.
ShortcutEntry Shortcut(WORD id, bool global, BYTE fVirt = 0, WORD key = 0) {
  ShortcutEntry entry = *FindShortcutDefault(id);
  entry.global = global;
  if (fVirt) entry.SetFVirt(fVirt);
  if (key) entry.key = key;
  return entry;
}

void StoreDocument(const ShortcutEntry& entry, bool registerResult) {
  pt::testing::SetStringUserSetting(
      entry.id, pt::Utf8ToUtf16(MakeShortcutSettingDocument(entry, registerResult)));
}

// The stored text of a setting; empty when there is none.
std::string StoredText(int id) {
  Vrel::CStringW text;
  if (!QueryStringPolicyValueFromMemory(id, text, nullptr, nullptr)) return {};
  return pt::Utf16ToUtf8(text.View());
}

// "true", "false", or "none" when no readable document is stored.
std::string StoredResult(int id) {
  Json::Value root;
  Json::CharReaderBuilder builder;
  std::string errors;
  const std::string text = StoredText(id);
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  if (text.empty() || !reader->parse(text.data(), text.data() + text.size(), &root, &errors) ||
      !root.isObject() || !root["register_result"].isBool())
    return "none";
  return root["register_result"].asBool() ? "true" : "false";
}

bool AtomAlive(const std::u16string& name) {
  for (const auto& atom : pt::testing::LiveAtoms())
    if (atom.name == name) return true;
  return false;
}

class ShortcutMgrTest : public pt::test::ModuleFixture {
 protected:
  // The backend's screenshot switch: off here, so the screenshot shortcut (the one
  // system-wide default) is never installed; ScreenshotShortcutTest turns it on.
  virtual int ScreenshotValue() const { return 0; }
  bool EditDataSet(Json::Value& root) override {
    root["messenger"]["values"]["Screenshot"] = ScreenshotValue();
    return true;
  }
  void TearDown() override {
    Release(VK_CONTROL);
    Release(VK_SHIFT);
    Release(VK_MENU);
    pt::test::ModuleFixture::TearDown();
  }

  // The main window first, so that sign-in finds it and installs the shortcuts there.
  HWND OpenMainWindowAndSignIn() {
    CYLWndContainer::GetInstance()->OpenMainFrame();
    Pump();
    Host().Script().SignIn(0);
    Pump();
    return GetMainFrameHwnd();
  }
  void Press(HWND hwnd, UINT vk) {
    pt::testing::SendKey(hwnd, vk, true);
    Pump();
  }
  void Release(UINT vk) { pt::testing::SetKeyState(vk, false); }
  // A combination as the user types it: the modifiers held, the key pressed and let go.
  void Chord(HWND hwnd, std::initializer_list<UINT> modifiers, UINT vk) {
    for (UINT modifier : modifiers) pt::testing::SendKey(hwnd, modifier, true);
    pt::testing::PressKey(hwnd, vk);
    for (UINT modifier : modifiers) pt::testing::SendKey(hwnd, modifier, false);
    Pump();
  }

  ShortcutActionSink sink;
};

TEST_F(ShortcutMgrTest, SignInInstallsTheTableAndStoresEveryResultButTheFontKeys) {
  HWND mainFrame = OpenMainWindowAndSignIn();
  ASSERT_NE(mainFrame, nullptr);

  EXPECT_NE(Api::Table(), nullptr);
  EXPECT_EQ(pt::testing::LiveAcceleratorTables(), 1);
  // The screenshot shortcut is the one system-wide default, and screenshots are off.
  EXPECT_TRUE(pt::testing::HotKeys().empty());
  for (const ShortcutEntry& row : kShortcutDefaults) {
    SCOPED_TRACE(row.id);
    if (IsFixedFontShortcut(row.id)) {
      EXPECT_EQ(StoredResult(row.id), "none");
    } else {
      EXPECT_EQ(StoredResult(row.id), row.id == kScreenshot ? "false" : "true");
    }
    EXPECT_EQ(Api::Entry(row.id)->hwnd, mainFrame);
  }
  // The texts went out: the view-mode shortcut's reached the main window's model.
  ASSERT_NE(GetMainFrameDataModel(), nullptr);
  EXPECT_EQ(pt::Utf16ToUtf8(GetMainFrameDataModel()->GetViewSwitchText().View()),
            pt::Utf16ToUtf8(FormatShortcutText(17, 76).View()));

  std::vector<int> observed = pt::testing::ObservedPolicyIds(GetYLPTUI());
  std::vector<int> expected = {217};
  for (int id = 245; id <= 257; ++id) expected.push_back(id);
  for (int id = 259; id <= 265; ++id) expected.push_back(id);
  expected.push_back(271);
  EXPECT_EQ(observed, expected);
}

TEST_F(ShortcutMgrTest, StoredDocumentsCannotInstallTheScreenshotOrMoveTheFontKeys) {
  // Screenshots are off, so the screenshot keys stay out of the table even as a local
  // shortcut; the font keys have no stored form.
  StoreDocument(Shortcut(kScreenshot, false), true);
  pt::testing::SetStringUserSetting(
      kEnlargeFontShortcutId,
      pt::Utf8ToUtf16(MakeShortcutSettingDocument(Shortcut(251, false, 9, 'Q'), true)));
  HWND mainFrame = OpenMainWindowAndSignIn();
  Api::SetSink(&sink);

  Chord(mainFrame, {VK_MENU, VK_SHIFT}, 'T');
  Chord(mainFrame, {VK_CONTROL}, 'Q');
  EXPECT_TRUE(sink.commands.empty());
  EXPECT_EQ(Api::Entry(kEnlargeFontShortcutId)->key, VK_OEM_PLUS);
  GetMainFrameController()->OnTabSelected(1);  // the chat page, where the font keys act
  Chord(mainFrame, {VK_CONTROL}, VK_OEM_PLUS);
  EXPECT_EQ(sink.commands, std::vector<WORD>{kEnlargeFontShortcutId});
}

// With the backend's screenshot switch on, the screenshot shortcut is installed: as the
// system-wide hot key by default, in the table as a stored local shortcut.
class ScreenshotShortcutTest : public ShortcutMgrTest {
 protected:
  int ScreenshotValue() const override { return 1; }
};

TEST_F(ScreenshotShortcutTest, SignInRegistersTheDefaultHotKeyThatReachesTheSink) {
  HWND mainFrame = OpenMainWindowAndSignIn();
  Api::SetSink(&sink);

  const std::vector<pt::testing::HotKeyRecord> hotKeys = pt::testing::HotKeys();
  ASSERT_EQ(hotKeys.size(), 1u);
  EXPECT_EQ(hotKeys[0].hwnd, mainFrame);
  EXPECT_EQ(hotKeys[0].modifiers, static_cast<UINT>(MOD_ALT | MOD_SHIFT));
  EXPECT_EQ(hotKeys[0].vk, static_cast<UINT>('T'));
  EXPECT_TRUE(AtomAlive(u"im_screenshothotkey"));
  EXPECT_EQ(hotKeys[0].id, Api::Entry(kScreenshot)->atom);
  EXPECT_EQ(StoredResult(kScreenshot), "true");

  Chord(nullptr, {VK_MENU, VK_SHIFT}, 'T');
  EXPECT_EQ(sink.commands, std::vector<WORD>{kScreenshot});
}

TEST_F(ScreenshotShortcutTest, AStoredLocalShortcutGoesIntoTheTable) {
  StoreDocument(Shortcut(kScreenshot, false), true);
  HWND mainFrame = OpenMainWindowAndSignIn();
  Api::SetSink(&sink);

  EXPECT_TRUE(pt::testing::HotKeys().empty());
  EXPECT_EQ(StoredResult(kScreenshot), "true");
  Chord(mainFrame, {VK_MENU, VK_SHIFT}, 'T');
  EXPECT_EQ(sink.commands, std::vector<WORD>{kScreenshot});
}

TEST_F(ShortcutMgrTest, OnlyResultsThatChangedAreWrittenBack) {
  // Texts the manager would never write itself, so a rewrite shows.
  const std::string keptTrue =
      "{ \"register_result\": true, \"group_name\": \"IM\", \"shortcuts\": { \"global\": false,"
      " \"accel\": { \"fVirt\": 9, \"key\": 87, \"cmd\": 49284 } } }";
  std::string storedFalse = keptTrue;
  storedFalse.replace(storedFalse.find("true"), 4, "false");
  pt::testing::SetStringUserSetting(kCloseChat, pt::Utf8ToUtf16(keptTrue));
  pt::testing::SetStringUserSetting(251, pt::Utf8ToUtf16(storedFalse));

  OpenMainWindowAndSignIn();

  EXPECT_EQ(StoredText(kCloseChat), keptTrue);
  EXPECT_EQ(StoredResult(251), "true");
  EXPECT_NE(StoredText(251), storedFalse);
}

TEST_F(ShortcutMgrTest, AStoredGlobalShortcutBecomesAHotKeyThatReachesTheSink) {
  StoreDocument(Shortcut(kAcceptCall, true), false);
  HWND mainFrame = OpenMainWindowAndSignIn();
  Api::SetSink(&sink);

  const std::vector<pt::testing::HotKeyRecord> hotKeys = pt::testing::HotKeys();
  ASSERT_EQ(hotKeys.size(), 1u);
  EXPECT_EQ(hotKeys[0].hwnd, mainFrame);
  EXPECT_EQ(hotKeys[0].modifiers, kCtrlShift);
  EXPECT_EQ(hotKeys[0].vk, static_cast<UINT>('A'));
  EXPECT_TRUE(AtomAlive(u"phone_acceptphonecall"));
  EXPECT_EQ(hotKeys[0].id, Api::Entry(kAcceptCall)->atom);
  EXPECT_EQ(StoredResult(kAcceptCall), "true");

  // The press is the system's: any window may have the focus.
  Chord(nullptr, {VK_CONTROL, VK_SHIFT}, 'A');
  EXPECT_EQ(sink.commands, std::vector<WORD>{kAcceptCall});
}

TEST_F(ShortcutMgrTest, ACombinationHeldByAnotherProgramIsStoredAsFailedAndFiresNothing) {
  StoreDocument(Shortcut(kAcceptCall, true), true);
  pt::testing::HoldHotKeyElsewhere(kCtrlShift, 'A');
  HWND mainFrame = OpenMainWindowAndSignIn();
  Api::SetSink(&sink);

  EXPECT_EQ(StoredResult(kAcceptCall), "false");
  EXPECT_FALSE(Api::Entry(kAcceptCall)->registered);
  EXPECT_FALSE(AtomAlive(u"phone_acceptphonecall"));
  // The deleted atom's number is free for another name; a hot key of that number belongs
  // to someone else and must not fire the shortcut.
  EXPECT_EQ(Api::Entry(kAcceptCall)->atom, 0);
  const ATOM reused = GlobalAddAtomW(u"phone_acceptphonecall_elsewhere");
  PostMessageW(mainFrame, WM_HOTKEY, reused, MAKELPARAM(kCtrlShift, 'A'));
  Pump();
  EXPECT_TRUE(sink.commands.empty());
  GlobalDeleteAtom(reused);
  pt::testing::ReleaseHotKeyElsewhere(kCtrlShift, 'A');
}

TEST_F(ShortcutMgrTest, WithoutAnAcceleratorTableNothingIsRegisteredAndNoTextIsSent) {
  StoreDocument(Shortcut(kAcceptCall, true), true);
  pt::testing::FailNextAcceleratorTables(1);
  OpenMainWindowAndSignIn();

  EXPECT_EQ(Api::Table(), nullptr);
  EXPECT_TRUE(pt::testing::HotKeys().empty());
  EXPECT_TRUE(GetMainFrameDataModel()->GetViewSwitchText().IsEmpty());
  EXPECT_EQ(StoredResult(kCloseChat), "false");
  EXPECT_EQ(StoredResult(kAcceptCall), "false");
}

// A changed document of 250 while signed in, as the settings pages store it.
struct ChangeRow {
  const char* name;
  bool documentResult;
  // What the store holds afterwards: the page's own text, or the manager's with true.
  bool rewritten;
};

class ShortcutChangeTest : public ShortcutMgrTest,
                           public ::testing::WithParamInterface<ChangeRow> {};

TEST_P(ShortcutChangeTest, IsAppliedAndWrittenBackOnlyWhenItSaidFalse) {
  const ChangeRow& row = GetParam();
  HWND mainFrame = OpenMainWindowAndSignIn();
  Api::SetSink(&sink);

  // Ctrl+Shift+Q instead of Ctrl+W.
  const std::string document =
      MakeShortcutSettingDocument(Shortcut(kCloseChat, false, 13, 'Q'), row.documentResult);
  pt::testing::SetStringUserSetting(kCloseChat, pt::Utf8ToUtf16(document));
  Pump();

  EXPECT_EQ(Api::Entry(kCloseChat)->key, 'Q');
  EXPECT_EQ(StoredText(kCloseChat) == document, !row.rewritten);
  EXPECT_EQ(StoredResult(kCloseChat), "true");
  ASSERT_EQ(sink.texts.size(), 1u);
  EXPECT_EQ(sink.texts[0].first, kCloseChat);
  EXPECT_EQ(sink.texts[0].second, "Ctrl+Shift+Q");

  Chord(mainFrame, {VK_CONTROL}, 'W');
  Chord(mainFrame, {VK_CONTROL, VK_SHIFT}, 'Q');
  EXPECT_EQ(sink.commands, std::vector<WORD>{kCloseChat});
}

INSTANTIATE_TEST_SUITE_P(Documents, ShortcutChangeTest,
                         ::testing::Values(ChangeRow{"SaidTrue", true, false},
                                           ChangeRow{"SaidFalse", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShortcutMgrTest, AChangeThatCannotBuildTheTableStoresEveryLocalShortcutAsFailed) {
  OpenMainWindowAndSignIn();
  pt::testing::FailNextAcceleratorTables(1);
  StoreDocument(Shortcut(kCloseChat, false, 13, 'Q'), true);
  Pump();

  EXPECT_EQ(Api::Table(), nullptr);
  EXPECT_EQ(StoredResult(kCloseChat), "false");
  EXPECT_EQ(StoredResult(251), "false");
}

TEST_F(ShortcutMgrTest, RestoringTheDefaultsUndoesAChangeAndWritesEveryDefault) {
  HWND mainFrame = OpenMainWindowAndSignIn();
  Api::SetSink(&sink);
  StoreDocument(Shortcut(kCloseChat, false, 13, 'Q'), true);
  StoreDocument(Shortcut(kAcceptCall, true), true);
  Pump();
  ASSERT_EQ(pt::testing::HotKeys().size(), 1u);

  pt::testing::SetBooleanUserSetting(217, true);
  Pump();

  EXPECT_EQ(Api::Entry(kCloseChat)->key, 'W');
  EXPECT_FALSE(Api::Entry(kAcceptCall)->global);
  EXPECT_TRUE(pt::testing::HotKeys().empty());
  EXPECT_FALSE(AtomAlive(u"phone_acceptphonecall"));
  EXPECT_EQ(StoredText(kCloseChat),
            MakeShortcutSettingDocument(*FindShortcutDefault(kCloseChat), true));
  EXPECT_EQ(StoredText(kAcceptCall),
            MakeShortcutSettingDocument(*FindShortcutDefault(kAcceptCall), true));
  Chord(mainFrame, {VK_CONTROL}, 'W');
  EXPECT_EQ(sink.commands, std::vector<WORD>{kCloseChat});
}

TEST_F(ShortcutMgrTest, TheShareToolbarToggleActsOnlyWhileTheShareShortcutIsActive) {
  OpenMainWindowAndSignIn();
  Api::SetSink(&sink);

  pt::testing::SetBooleanUserSetting(265, true);
  Pump();
  EXPECT_TRUE(sink.commands.empty());

  Api::Mgr()->EnableShareToolbarShortcut(true, false);
  pt::testing::SetBooleanUserSetting(265, false);
  Pump();
  EXPECT_EQ(sink.commands, std::vector<WORD>{kShareShortcutId});
}

TEST_F(ShortcutMgrTest, SignOutLeavesTheReducedStartObservingTheShareSettingsOnly) {
  StoreDocument(Shortcut(kAcceptCall, true), true);
  OpenMainWindowAndSignIn();
  ASSERT_EQ(pt::testing::HotKeys().size(), 1u);

  Host().Script().SignOut();
  Pump();

  EXPECT_EQ(pt::testing::ObservedPolicyIds(GetYLPTUI()), (std::vector<int>{245, 265}));
  EXPECT_TRUE(pt::testing::HotKeys().empty());
  EXPECT_EQ(pt::testing::LiveAcceleratorTables(), 0);
  EXPECT_FALSE(AtomAlive(u"phone_acceptphonecall"));
}

TEST_F(ShortcutMgrTest, AcceleratorsFireOnlyWhileTheMainWindowIsShown) {
  HWND mainFrame = OpenMainWindowAndSignIn();
  Api::SetSink(&sink);

  Chord(mainFrame, {VK_CONTROL}, 'W');
  EXPECT_EQ(sink.commands, std::vector<WORD>{kCloseChat});

  GetMainFrameController()->HideMainFrame();
  Pump();
  sink.commands.clear();
  Chord(mainFrame, {VK_CONTROL}, 'W');
  EXPECT_TRUE(sink.commands.empty());
}

// Ctrl with "+" through the loop, with the real sink: the page and the stored scale decide.
struct FontStepRow {
  const char* name;
  int page;
  const char* before;
  const char* after;
  // A step sends 364 itself, and the module's policy observer sends it again once the stored
  // setting reaches it.
  int notices;
};

class ChatFontStepTest : public ShortcutMgrTest,
                         public ::testing::WithParamInterface<FontStepRow> {};

TEST_P(ChatFontStepTest, StepsTheChatFontScaleOnTheChatPagesOnly) {
  const FontStepRow& row = GetParam();
  HWND mainFrame = OpenMainWindowAndSignIn();
  pt::testing::SetStringUserSetting(271, pt::Utf8ToUtf16(row.before));
  Pump();
  GetMainFrameController()->OnTabSelected(row.page - 1);
  Pump();
  pt::test::HubRecorder hub({kNotifyChatFontScaleChanged});

  Chord(mainFrame, {VK_CONTROL}, VK_OEM_PLUS);

  EXPECT_EQ(StoredText(271), row.after);
  EXPECT_EQ(hub.Count(kNotifyChatFontScaleChanged), row.notices);
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(data, nullptr);
  if (row.notices) {
    EXPECT_EQ(data->GetPolicy271Value(), std::stoi(row.after));
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, ChatFontStepTest,
                         ::testing::Values(FontStepRow{"HomeIgnored", 1, "100", "100", 0},
                                           FontStepRow{"ChatSteps", 2, "100", "120", 2},
                                           FontStepRow{"PhoneSteps", 3, "150", "180", 2},
                                           FontStepRow{"ChatAtTheTop", 2, "200", "200", 0},
                                           FontStepRow{"NotAScale", 2, "110", "110", 0},
                                           FontStepRow{"NotANumber", 2, "100%", "100%", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShortcutMgrTest, TheFontShortcutsStepDownAndStopAtTheBottom) {
  struct Row {
    const char* name;
    const char* before;
    const char* after;
  } rows[] = {{"Steps", "120", "100"}, {"Bottom", "80", "80"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::SetStringUserSetting(271, pt::Utf8ToUtf16(row.before));
    CAcceleratorAcion::GetInstance()->OnShortcutCommand(kReduceFontShortcutId);
    EXPECT_EQ(StoredText(271), row.after);
  }
}

TEST_F(ShortcutMgrTest, PhoneShortcutsReachTheSipCallPluginOnlyWhenItIsThere) {
  CAcceleratorAcion::GetInstance()->OnShortcutCommand(kAcceptCall);  // no plug-in manager

  ptui_plugin_manager* plugins = GetPTUIPluginManager();
  ASSERT_NE(plugins, nullptr);
  SipcallShortcutDouble sip;
  ptui_sipcall_plugin_manager* old =
      PluginManagerTestApi::ReplaceSipcallPluginManager(plugins, &sip);
  for (WORD id : {258, 259, 263, 264}) CAcceleratorAcion::GetInstance()->OnShortcutCommand(id);
  PluginManagerTestApi::ReplaceSipcallPluginManager(plugins, old);
  EXPECT_EQ(sip.shortcuts, (std::vector<WORD>{259, 263}));
}

TEST_F(ShortcutMgrTest, EscOnTheSignInWindowOnlyEndsTheEscHotKeyWhileNoToolbarIsHidden) {
  OpenMainWindowAndSignIn();
  Api::Mgr()->RegisterGlobalEscHotKey();
  const std::vector<pt::testing::HotKeyRecord> hotKeys = pt::testing::HotKeys();
  ASSERT_EQ(hotKeys.size(), 1u);
  EXPECT_EQ(hotKeys[0].hwnd, CYLWndContainer::GetInstance()->GetWindowHandleByKind(2));
  EXPECT_EQ(hotKeys[0].modifiers, static_cast<UINT>(MOD_NOREPEAT));
  EXPECT_EQ(hotKeys[0].vk, static_cast<UINT>(VK_ESCAPE));
  EXPECT_TRUE(AtomAlive(u"im_globaleschotkey"));

  Press(nullptr, VK_ESCAPE);
  Release(VK_ESCAPE);

  EXPECT_TRUE(pt::testing::HotKeys().empty());
  EXPECT_FALSE(AtomAlive(u"im_globaleschotkey"));
  EXPECT_EQ(Api::EscAtom(), 0);
}

TEST_F(ShortcutMgrTest, NothingTheManagerInstalledOutlivesTheModule) {
  StoreDocument(Shortcut(kAcceptCall, true), true);
  OpenMainWindowAndSignIn();
  Api::Mgr()->RegisterGlobalEscHotKey();
  Api::Mgr()->EnableShareToolbarShortcut(true, false);
  // 260, Esc and the share toolbar's Ctrl+Alt+Shift+H.
  ASSERT_EQ(pt::testing::HotKeys().size(), 3u);
  ASSERT_GT(pt::testing::PolicyObserverCount(), 0u);

  StopModule();

  EXPECT_TRUE(pt::testing::HotKeys().empty());
  for (const char16_t* name :
       {u"phone_acceptphonecall", u"im_globaleschotkey", u"im_showhidesharefloatbar"})
    EXPECT_FALSE(AtomAlive(name)) << pt::Utf16ToUtf8(name);
  EXPECT_EQ(pt::testing::LiveAcceleratorTables(), 0);
  EXPECT_EQ(pt::testing::PolicyObserverCount(), 0u);
  EXPECT_FALSE(Api::IsShareShortcutActive());
}

TEST_F(ShortcutMgrTest, AShortcutDocumentWrittenThroughTheStoreReadsBack) {
  const ShortcutEntry written = Shortcut(kAcceptCall, true, 21, 'P');
  ASSERT_TRUE(CShortcutMgr::WriteShortcutSetting(written, true, nullptr));
  EXPECT_EQ(StoredText(kAcceptCall), MakeShortcutSettingDocument(written, true));

  ShortcutEntry read = *FindShortcutDefault(kAcceptCall);
  bool result = false;
  ASSERT_TRUE(CShortcutMgr::ReadShortcutSetting(kAcceptCall, read, nullptr, &result));
  EXPECT_TRUE(result);
  EXPECT_TRUE(read.global);
  EXPECT_EQ(read.fVirt(), 21);
  EXPECT_EQ(read.key, 'P');
}

}  // namespace

// The chat pages' popups stand where the old layout put their owners, so the view switch
// hides them before the layout changes.
TEST_F(ShortcutMgrTest, TheViewModeShortcutHidesTheChatPopups) {
  OpenMainWindowAndSignIn();
  struct : IFontStyleWndSink {
    void OnFontStyleClicked(UINT) override {}
  } sink;
  auto* owner = pt::test::CLayoutTestWindow::Open(
      u"<Window size=\"200,100\"><VerticalLayout/></Window>", {300, 300, 500, 400});
  ASSERT_NE(owner, nullptr);
  HWND ownerHwnd = owner->GetHWND();
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  container->ShowFontStyleWnd(u"session", &owner->pm, &sink, 100, POINT{400, 350});
  Pump();
  ASSERT_TRUE(container->IsFontStyleWndVisible());
  CAcceleratorAcion::GetInstance()->OnShortcutCommand(249);
  Pump();
  EXPECT_FALSE(container->IsFontStyleWndVisible());
  DestroyWindow(ownerHwnd);
}
