// The docked-out chat window on the signed-in module: the window its layout makes, a chat
// page taken out of the chat tab and handed back, what activating, minimising, restoring and
// closing the window tell the page and the chat manager, the profile card's mask, the
// window's deferred shell requests, the taskbar overlay of the unread counts, and what it
// makes of the messages that any process may send it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/list/ChatDockoutWindow.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/ISessionHost.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "controls/ListUIEx.h"
#include "controls/MaskControl.h"
#include "controls/PopupWindowMaskView.h"
#include "controls/UIHelpers.h"
#include "duilib/RichEditUI.h"
#include "duilib/UIlib.h"
#include "mainframe/MainFrameController.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/PTUIManager.h"
#include "module/PTUIPageController.h"
#include "module/PTUIPagePanel.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "sim/SimScript.h"
#include "skarn/WindowHelpers.h"
#include "support/chat/ChatDockoutWindowTestApi.h"
#include "support/chat/RequiredOnlySessionHost.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "support/module/PTUIManagerTestApi.h"
#include "support/module/PluginManagerTestApi.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "testing/Process.h"
#include "testing/Shell.h"
#include "testing/Taskbar.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// Exercises one docked-out window at a time, or two where they share work, by making it directly
// and sending it real window messages and hub notifications. A test usually calls Dock or
// DockWithPage, clears what the setup recorded, acts, pumps where work is queued, and compares the
// lines or counts the doubles kept. The chat manager's double answers the window's questions from
// plain fields and passes the rest to the real manager. An attached page belongs to the window and
// is deleted with it unless it is detached first. TearDown destroys leftover windows before it
// puts the real managers back, since a live window may still ask them.
constexpr WCHAR kDockoutClass[] = u"KChatWindow";
constexpr WCHAR kDockoutAlex[] = u"alex@sim.local";

// A session page that records, one line each, what the window tells it; `deleted` is set
// when the page goes.
class DockoutPageDouble final : public CPTUIPageController<CPTUIPagePanel>,
                                public pt::test::RequiredOnlySessionHost {
 public:
  // The flag may be null. When given, it has to outlive the page, because the destructor writes to
  // it.
  DockoutPageDouble(const WCHAR* sessionId, bool* deleted)
      : CPTUIPageController<CPTUIPagePanel>(nullptr, CChatPageController::kFirstMessagePageId),
        m_id(sessionId),
        m_deleted(deleted) {
    // The view is made here, so that the page already has one when a window takes it into its
    // layout.
    CreateView(nullptr);
  }
  ~DockoutPageDouble() override {
    // Lets a test learn that the page was deleted without touching the freed object.
    if (m_deleted) *m_deleted = true;
  }

  // Kept in the order of the calls. Attaching, showing and activating can add lines too, so tests
  // clear this before the step they check.
  std::vector<std::string> calls;

  void SetSessionId(const WCHAR* id) override { m_id = id ? id : u""; }
  Vrel::CStringW GetSessionId() override { return m_id; }
  void OnSessionFocused(bool scrollIfUnread) override {
    calls.push_back(std::string("OnSessionFocused(") + (scrollIfUnread ? "1" : "0") + ")");
  }
  void HoldVoiceRecording() override { calls.push_back("HoldVoiceRecording"); }
  void PausePage() override { calls.push_back("PausePage"); }
  void OnHostNotify() override { calls.push_back("OnHostNotify"); }

 private:
  Vrel::CStringW m_id;
  bool* m_deleted;
};

// The chat manager as far as the window asks it: the counts it is given, the requests'
// flags it was asked with, the sessions it was asked to close; the rest is the real one's.
class DockoutChatManagerDouble : public IPTUIChatManager {
 public:
  // Keeps a plain pointer to the real manager, which the fixture holds in m_originalChat for as
  // long as this double is installed.
  explicit DockoutChatManagerDouble(IPTUIChatManager* real) : m_real(real) {}

  int unread = 0;
  // The answer for modes other than 0, the unread messages that show as a dot and not as a number.
  int dots = 0;
  int requests = 0;
  bool unavailable = false;
  // When false, GetSessionService gives null, which stands for a module without that service.
  bool withSessionService = true;
  // Walks of the unread total of every session (mode 0, nothing skipped).
  int unreadWalks = 0;
  std::vector<int> requestFlags;
  std::vector<std::u16string> closed;

  IPTUIIMPresenceManager* GetIMPresenceManager() override { return m_real->GetIMPresenceManager(); }
  ISessionService* GetSessionService() override {
    return withSessionService ? m_real->GetSessionService() : nullptr;
  }
  IPTUIChatDataManager* GetChatDataManager() override { return m_real->GetChatDataManager(); }
  BOOL HandleCommand(int command) override { return m_real->HandleCommand(command); }
  // A question that leaves docked-out chats out gets 0, so a window that asked it would show no
  // number. Any mode but 0 answers with the dots, and only mode 0 counts as a walk; that is how a
  // test sees how often the full total was read.
  int GetTotalUnreadCount(int mode, int skipDocked) override {
    if (skipDocked != 0) return 0;
    if (mode != 0) return dots;
    ++unreadWalks;
    return unread;
  }
  int GetContactRequestCount(int flag) override {
    // Noted before the answer, so a test sees the flag and the number of questions alike.
    requestFlags.push_back(flag);
    return requests;
  }
  bool IsChatUnavailable() override { return unavailable; }
  // Says yes but closes nothing. A test can therefore see that the window hands the closing to the
  // manager and names the right session.
  bool CloseSession(const WCHAR* sessionId) override {
    closed.push_back(sessionId ? sessionId : u"");
    return true;
  }

 private:
  IPTUIChatManager* m_real;
};

// A SIP-call plug-in that runs or not, with its badge count.
class DockoutSipDouble : public pt::test::CSipcallPluginManagerDouble {
 public:
  int badge = 0;
  int GetBadgeCount(int& first, int& second, int& third, int& fourth) override {
    // The parts add up to 4 whatever the badge is, so a window that summed them instead of using
    // the returned count would show the wrong number.
    first = second = third = fourth = 1;
    return badge;
  }
};

// Sees every message the window's content is offered.
class DockoutMessageSpy : public DuiLib::IMessageFilterUI {
 public:
  std::vector<UINT> seen;
  LRESULT MessageHandler(UINT uMsg, WPARAM, LPARAM, bool& handled) override {
    seen.push_back(uMsg);
    // Left unhandled, the message goes on its normal way, so watching changes nothing.
    handled = false;
    return 0;
  }
};

// The session id each notification of its ids carried, as "id session".
class DockoutSessionHub : public INotifcationHandler {
 public:
  DockoutSessionHub(std::initializer_list<UINT> ids) {
    // One handler is registered under each id and taken off again in the destructor, so a test
    // that stops early leaves no pointer to a dead object behind.
    for (UINT id : ids) CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  ~DockoutSessionHub() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  std::vector<std::string> heard;
  void OnNotify(UINT id, WPARAM value1, LPARAM) override {
    // The first value is read as a pointer to text, so this may listen only to ids that carry a
    // session id there. Null counts as an empty id, and the text is converted at once, so the
    // pointer is not needed after the call.
    const auto* session = reinterpret_cast<const WCHAR*>(value1);
    heard.push_back(std::to_string(id) + " " + pt::Utf16ToUtf8(session ? session : u""));
  }
};

class DockoutMaskListener : public IMaskControlListener {
 public:
  int heard = 0;
  void OnMaskControlNotify(CMaskControl*) override { ++heard; }
};

// A visible plain popup owned by the window, or by nobody.
HWND DockoutPopup(HWND owner) {
  return pt::testing::PlainPopup(RECT{0, 0, 10, 10}, WS_POPUP | WS_VISIBLE, owner);
}

// An empty first picture matches nothing, so two icons that both failed to draw do not count as
// the same. Width and height are compared before the pixels, because std::equal reads as many
// pixels from the second picture as the first one has.
bool DockoutSamePicture(const pt::Image& a, const pt::Image& b) {
  return !a.Empty() && a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Pixels(), a.Pixels() + a.Width() * a.Height(), b.Pixels());
}

class ChatDockoutWindowTest : public pt::test::ShellModuleFixture {
 protected:
  void SetUp() override {
    pt::test::ShellModuleFixture::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so it has to be asked
    // for here before the host is used.
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    main = FindWindowOfClass(pt::test::kMainFrameClass);
    ASSERT_TRUE(IsWindow(main));
  }
  void TearDown() override {
    // Windows left open, for instance by a failed assertion, go first, while the doubles they may
    // ask are still installed. Handles of windows that a test destroyed itself are skipped.
    for (HWND hwnd : windows)
      if (IsWindow(hwnd)) DestroyWindow(hwnd);
    Pump();
    // Does nothing when the test has already restored the manager itself.
    RestoreChatManager();
    // A flag decides and not the saved pointer, since the original may have been null and would
    // then have to be put back as null.
    if (m_sipReplaced)
      PluginManagerTestApi::ReplaceSipcallPluginManager(GetPTUIPluginManager(), m_originalSip);
    // Ends the test at version 10.0, whichever versions it tried.
    pt::testing::SetOsVersion(10, 0);
    pt::test::ShellModuleFixture::TearDown();
  }

  // A window as the chat manager makes one: created, centred on the main window, shown.
  CChatDockoutWindow* Dock(const WCHAR* title = u"Alex Example") {
    CChatDockoutWindow* window = CChatDockoutWindow::CreateTopLevel(title);
    if (!window) return nullptr;
    // The handle is noted before the window is used further, so TearDown finds it even if the test
    // stops early.
    windows.push_back(window->GetHWND());
    window->CenterOnWindow(main);
    ShowWindow(window->GetHWND(), SW_SHOW);
    Pump();
    return window;
  }
  // A window with a page that records what it is told.
  CChatDockoutWindow* DockWithPage(DockoutPageDouble** page) {
    CChatDockoutWindow* window = Dock();
    if (!window) return nullptr;
    *page = new DockoutPageDouble(kDockoutAlex, nullptr);
    // An answer of 1 means that the window owns the page from now on. With any other answer the
    // page is still the helper's to delete, and the caller must not use *page after a null return.
    if (window->AttachController(*page) != 1) {
      delete *page;
      return nullptr;
    }
    return window;
  }
  // Alex's chat page, opened on the chat tab and taken out of it.
  CChatMsgController* AlexPageOutOfTheTab() {
    // Takes the real way through the chat manager, so the page has a session and a full panel.
    // Null means that the manager, the tab or the page was not to be had. The page is in no window
    // afterwards, so the caller has to attach it to one or give it back to the tab.
    IPTUIChatManager* chat = GetPTUIChatManager();
    CChatPageController* pages = GetChatPageController();
    if (!chat || !pages || !chat->OpenChatSession(kDockoutAlex, 0, 1)) return nullptr;
    Pump();
    return pages->DetachSessionPage(kDockoutAlex, false);
  }
  // The raw pointer is taken before the double moves into the registry and is good until the
  // manager is restored. Install it only once before a restore: a second call would put the first
  // double into m_originalChat and so delete the real manager that both depend on.
  DockoutChatManagerDouble& InstallChatManager() {
    auto* registry = static_cast<CPTUIManager*>(GetPTUIManager());
    auto chat = std::make_unique<DockoutChatManagerDouble>(GetPTUIChatManager());
    DockoutChatManagerDouble* raw = chat.get();
    m_originalChat = PTUIManagerTestApi::ReplaceChatManager(registry, std::move(chat));
    return *raw;
  }
  void RestoreChatManager() {
    // Null while no double is installed, which makes a call without an installed double harmless.
    if (!m_originalChat) return;
    PTUIManagerTestApi::ReplaceChatManager(static_cast<CPTUIManager*>(GetPTUIManager()),
                                           std::move(m_originalChat));
  }
  DockoutSipDouble& InstallSip() {
    // The plug-in manager receives a pointer to a member of this fixture, so the original has to
    // be back before the fixture goes. TearDown sees to that.
    m_originalSip =
        PluginManagerTestApi::ReplaceSipcallPluginManager(GetPTUIPluginManager(), &m_sip);
    m_sipReplaced = true;
    return m_sip;
  }
  // Null for an unknown name and for a control of another class alike, so one null check covers
  // both.
  template <class T>
  T* Named(HWND hwnd, const WCHAR* name) {
    return dynamic_cast<T*>(pt::test::UiFindControl(hwnd, name));
  }

  HWND main = nullptr;
  std::vector<HWND> windows;

 private:
  std::unique_ptr<IPTUIChatManager> m_originalChat;
  DockoutSipDouble m_sip;
  ptui_sipcall_plugin_manager* m_originalSip = nullptr;
  bool m_sipReplaced = false;
};

}  // namespace

// ---- The window ----

TEST_F(ChatDockoutWindowTest, TheWindowIsALayeredTopLevelChatWindowThatAdmitsDroppedFiles) {
  // Each row sets the surroundings before the window is made, because the checks look at what
  // creation alone has done.
  struct Row {
    const char* name;
    bool sharingBlocked;
    bool filterExported;
  } rows[] = {
      {"sharing allowed", false, true},
      {"sharing blocked by the app module", true, true},
      {"no message filter in User32", false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().SetFileSharingBlocked(row.sharingBlocked ? 1 : 0);
    // Without this export the window must still come up; only the message filter entries are
    // missing then.
    if (!row.filterExported)
      pt::testing::RemoveBuiltinExport("User32.dll", "ChangeWindowMessageFilterEx");
    CChatDockoutWindow* window = Dock(u"Alex Example");
    ASSERT_NE(window, nullptr);
    HWND hwnd = window->GetHWND();
    WCHAR className[32] = {};
    GetClassNameW(hwnd, className, 32);
    EXPECT_EQ(std::u16string(className), kDockoutClass);
    EXPECT_EQ(GetParent(hwnd), nullptr);
    EXPECT_EQ(GetWindow(hwnd, GW_OWNER), nullptr);
    // Asks for all the bits of the constant and lets further style bits pass.
    EXPECT_EQ(
        static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)) & CChatDockoutWindow::kWindowStyle,
        CChatDockoutWindow::kWindowStyle);
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
    EXPECT_NE(exStyle & WS_EX_WINDOWEDGE, 0u);
    EXPECT_NE(exStyle & WS_EX_LAYERED, 0u);
    BYTE alpha = 0;
    DWORD flags = 0;
    // Windows answers this only for a window whose layered attributes were set before. An alpha of
    // 255 is fully opaque; a layered window that never got its attributes would not appear on the
    // screen.
    ASSERT_TRUE(GetLayeredWindowAttributes(hwnd, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 255);
    EXPECT_NE(GetPropW(hwnd, Skarn::MagicWindowPropertyName()), nullptr);
    // Checked both ways: the style must be there when sharing is allowed and must be absent when
    // it is blocked.
    EXPECT_EQ((exStyle & WS_EX_ACCEPTFILES) != 0, !row.sharingBlocked);
    // Windows holds back many messages from processes of lower integrity until a window admits
    // them, so drops from such a process depend on this filter. The three must be admitted just
    // when the function that admits them exists.
    for (UINT message : {UINT(WM_DROPFILES), UINT(WM_COPYDATA), UINT(0x0049)})
      EXPECT_EQ(pt::testing::MessageFilterAllows(hwnd, message), row.filterExported) << message;
    // The layout gives the window its size; centred on the main window.
    RECT rc = {}, mainRc = {};
    GetWindowRect(hwnd, &rc);
    GetWindowRect(main, &mainRc);
    EXPECT_GT(rc.right - rc.left, 0);
    // Comparing the middles works for any width the layout gives, so the test need not know the
    // size.
    EXPECT_EQ((rc.left + rc.right) / 2, (mainRc.left + mainRc.right) / 2);
    for (const WCHAR* name :
         {u"containerui_chat_panel_msg", u"warning_panel", u"warning_panel_icon_warning",
          u"warning_panel_message", u"warning_panel_btn_close"})
      EXPECT_NE(pt::test::UiFindControl(hwnd, name), nullptr);
    EXPECT_NE(Named<CPopupWindowMaskView>(hwnd, u"profile_card_mask_view"), nullptr);
    // The window goes and the export comes back within the loop, so the next row starts from the
    // same state and the class count after the loop can be 0.
    DestroyWindow(hwnd);
    pt::testing::RestoreBuiltinExport("User32.dll", "ChangeWindowMessageFilterEx");
  }
  Host().Script().SetFileSharingBlocked(0);
  EXPECT_EQ(pt::test::UiCountWindowsByClass(kDockoutClass), 0)
      << "each window went with its handle";
}

// The chat manager's hand-over: the page of the chat tab shows in the window, keeps its
// controller and goes back to the tab the same.
TEST_F(ChatDockoutWindowTest, APageOfTheChatTabShowsInTheWindowAndGoesBackWhole) {
  CChatMsgController* page = AlexPageOutOfTheTab();
  ASSERT_NE(page, nullptr);
  CChatDockoutWindow* window = Dock();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetSessionHost(), nullptr);
  // Detaching from an empty window is allowed and gives null.
  EXPECT_EQ(window->DetachController(), nullptr) << "nothing is attached";
  ASSERT_EQ(window->AttachController(page), 1);
  EXPECT_EQ(ChatDockoutWindowTestApi::GetController(*window), page);
  EXPECT_EQ(window->GetSessionHost(), static_cast<ISessionHost*>(page));
  auto* container = Named<DuiLib::CContainerUI>(window->GetHWND(), u"containerui_chat_panel_msg");
  ASSERT_NE(container, nullptr);
  auto* view = dynamic_cast<DuiLib::CControlUI*>(page->GetView());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(container->GetItemIndex(view), 0);
  EXPECT_TRUE(view->IsVisible());
  // A control draws and sends its notifications through its paint manager, so the view has to
  // belong to this window's manager and no longer to the main window's.
  EXPECT_EQ(view->GetManager(), window->GetPaintManager());

  bool otherDeleted = false;
  auto* other = new DockoutPageDouble(u"bo@sim.local", &otherDeleted);
  // A refused page stays with the test: it is attached again below, so the window must neither
  // keep nor delete it.
  EXPECT_EQ(window->AttachController(other), 0) << "one page at a time";
  EXPECT_EQ(ChatDockoutWindowTestApi::GetController(*window), page);

  EXPECT_EQ(window->DetachController(), page);
  EXPECT_EQ(window->GetSessionHost(), nullptr);
  // The container has to drop the view without destroying it, as the tab shows this very view
  // again.
  EXPECT_EQ(container->GetItemIndex(view), -1);
  EXPECT_EQ(view->GetManager(), nullptr) << "out of the window, not destroyed";
  ASSERT_EQ(GetChatPageController()->AttachSessionPage(page), 1);
  EXPECT_EQ(GetPTUIChatManager()->GetSessionHost(kDockoutAlex), static_cast<ISessionHost*>(page));

  // Another page takes the free place; it goes when the window goes.
  EXPECT_EQ(window->AttachController(other), 1);
  DestroyWindow(window->GetHWND());
  // Attached pages go with the window, while the page detached earlier lives on in the tab.
  EXPECT_TRUE(otherDeleted);
  EXPECT_EQ(pt::test::UiCountWindowsByClass(kDockoutClass), 0);
}

TEST_F(ChatDockoutWindowTest, TheTitleIsTheWindowTextAndWithoutAHostTheWindowCentresOnScreen) {
  CChatDockoutWindow* window = Dock(u"Launch crew");
  ASSERT_NE(window, nullptr);
  HWND hwnd = window->GetHWND();
  WCHAR text[32] = {};
  GetWindowTextW(hwnd, text, 32);
  EXPECT_EQ(std::u16string(text), u"Launch crew");
  // Moved to a corner first, since Dock has centred the window already and a centring that did
  // nothing could otherwise pass.
  SetWindowPos(hwnd, nullptr, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_TRUE(window->CenterOnWindow(nullptr));
  RECT rc = {};
  GetWindowRect(hwnd, &rc);
  // The middle has to be 960, whatever width the layout gave the window.
  EXPECT_EQ((rc.left + rc.right) / 2, 1920 / 2) << "the default work area";
  DestroyWindow(hwnd);
}

// ---- What the window tells the page ----

TEST_F(ChatDockoutWindowTest, ActivationFocusesThePageAndOnlyLeavingForAnotherWindowHoldsIt) {
  DockoutPageDouble* page = nullptr;
  CChatDockoutWindow* window = DockWithPage(&page);
  ASSERT_NE(window, nullptr);
  HWND hwnd = window->GetHWND();
  // Another window must be active first, or activating this one would be no change and bring no
  // message.
  SetActiveWindow(main);
  Pump();
  page->calls.clear();

  // A flashing taskbar button stops when the window comes forward.
  FLASHWINFO flash = {sizeof(FLASHWINFO), hwnd, FLASHW_TRAY, 4, 0};
  FlashWindowEx(&flash);
  SetActiveWindow(hwnd);
  Pump();
  // Activation that does not come from a click passes 1, which lets the page scroll to unread
  // messages. The click at the end of the test passes 0.
  EXPECT_EQ(page->calls, std::vector<std::string>{"OnSessionFocused(1)"});
  EXPECT_EQ(pt::testing::GetFlashState(hwnd).flags, static_cast<DWORD>(FLASHW_STOP));
  EXPECT_FALSE(pt::testing::GetFlashState(hwnd).flashing);

  // A popup of the window takes the activation and gives it back: the page keeps its
  // recording.
  page->calls.clear();
  HWND owned = DockoutPopup(hwnd);
  ASSERT_TRUE(IsWindow(owned));
  SetActiveWindow(owned);
  Pump();
  // Losing the activation to a window it owns does not count as leaving, so the page hears
  // nothing.
  EXPECT_EQ(page->calls, std::vector<std::string>{});
  // Coming back can tell the page of the focus again, which is why the lines are cleared before
  // the next step.
  SetActiveWindow(hwnd);
  Pump();
  DestroyWindow(owned);
  Pump();

  // Any other window holds it.
  page->calls.clear();
  HWND stranger = DockoutPopup(nullptr);
  ASSERT_TRUE(IsWindow(stranger));
  // The only difference from the popup before is the missing owner, so the owner has to be what
  // decides.
  SetActiveWindow(stranger);
  Pump();
  EXPECT_EQ(page->calls, std::vector<std::string>{"HoldVoiceRecording"});
  DestroyWindow(stranger);
  Pump();

  // A click brings the window forward without asking the page to scroll.
  page->calls.clear();
  // Sent by hand, so that the low word says the activation came from a click; the 0 in the high
  // word says the window is not minimised.
  SendMessageW(hwnd, WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 0), 0);
  EXPECT_EQ(page->calls, std::vector<std::string>{"OnSessionFocused(0)"});
}

TEST_F(ChatDockoutWindowTest, MinimisingPausesThePageAndRestoringTellsIt) {
  DockoutPageDouble* page = nullptr;
  CChatDockoutWindow* window = DockWithPage(&page);
  ASSERT_NE(window, nullptr);
  HWND hwnd = window->GetHWND();
  page->calls.clear();
  // Each row gives a system command and the lines the page should get for it. Windows uses the low
  // four bits of the command itself, so they have to be masked off before comparing: SC_MINIMIZE |
  // 2 is 0xF022, which becomes 0xF020 again and pauses the page like the plain command.
  struct Row {
    WPARAM command;
    std::vector<std::string> told;
  } rows[] = {
      {SC_MINIMIZE, {"PausePage"}},
      {SC_RESTORE, {"OnHostNotify"}},
      {SC_MINIMIZE | 2, {"PausePage"}},  // the low bits belong to the system
      {SC_MAXIMIZE, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    // The list is not cleared between rows; its old length marks where the lines of this command
    // begin.
    std::vector<std::string> before = page->calls;
    SendMessageW(hwnd, WM_SYSCOMMAND, row.command, 0);
    Pump();
    // Each command takes its normal course after the page heard of it.
    std::vector<std::string> told;
    // Minimising and restoring can also change the activation, which adds focus or recording
    // lines. Only the two kinds under test are kept: with 1 line before and 3 after, the lines at
    // index 1 and 2 are looked at.
    for (size_t i = before.size(); i < page->calls.size(); ++i)
      if (page->calls[i] == "PausePage" || page->calls[i] == "OnHostNotify")
        told.push_back(page->calls[i]);
    EXPECT_EQ(told, row.told);
  }
  // The page heard nothing of this command, yet the window still has to carry it out.
  EXPECT_TRUE(IsZoomed(hwnd)) << "the last command maximised the window";
}

// ---- Closing ----

TEST_F(ChatDockoutWindowTest, ClosingTheWindowOfAPageClosesItsSessionThroughTheChatManager) {
  DockoutPageDouble* page = nullptr;
  CChatDockoutWindow* window = DockWithPage(&page);
  ASSERT_NE(window, nullptr);
  HWND hwnd = window->GetHWND();
  DockoutChatManagerDouble& chat = InstallChatManager();
  // The result 0 says that the message was dealt with. The double closes nothing, so what counts
  // here is the session it was asked to close.
  EXPECT_EQ(SendMessageW(hwnd, WM_CLOSE, 0, 0), 0);
  EXPECT_EQ(chat.closed, std::vector<std::u16string>{kDockoutAlex});
  RestoreChatManager();

  // Without the chat manager's say, or without a page, the window just closes.
  auto* registry = static_cast<CPTUIManager*>(GetPTUIManager());
  // The real manager waits in this pointer while the registry has none. The window then has nobody
  // to ask and must close by itself instead of staying open.
  std::unique_ptr<IPTUIChatManager> kept =
      PTUIManagerTestApi::ReplaceChatManager(registry, nullptr);
  if (IsWindow(hwnd)) SendMessageW(hwnd, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(hwnd));
  PTUIManagerTestApi::ReplaceChatManager(registry, std::move(kept));

  CChatDockoutWindow* empty = Dock();
  ASSERT_NE(empty, nullptr);
  // Copied before the close, because the window object is deleted with its window and can't be
  // asked afterwards.
  HWND emptyHwnd = empty->GetHWND();
  SendMessageW(emptyHwnd, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(emptyHwnd));
}

TEST_F(ChatDockoutWindowTest, TheWindowsLastMessageDeletesItsPageAndThenTheWindow) {
  // Declared before the window and its page, so the flag is still there when the page writes to
  // it.
  bool deleted = false;
  CChatDockoutWindow* window = Dock();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->AttachController(new DockoutPageDouble(kDockoutAlex, &deleted)), 1);
  DestroyWindow(window->GetHWND());
  // Nothing is pumped in between: the page has to be gone by the time DestroyWindow returns.
  EXPECT_TRUE(deleted);
  EXPECT_EQ(pt::test::UiCountWindowsByClass(kDockoutClass), 0);

  // A chat page of the tab goes the same way, its view with the window's content.
  CChatMsgController* page = AlexPageOutOfTheTab();
  ASSERT_NE(page, nullptr);
  CChatDockoutWindow* second = Dock();
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(second->AttachController(page), 1);
  DestroyWindow(second->GetHWND());
  EXPECT_EQ(pt::test::UiCountWindowsByClass(kDockoutClass), 0);
  // The manager must have forgotten the page as well, or it would hand out a pointer to a deleted
  // host.
  EXPECT_EQ(GetPTUIChatManager()->GetSessionHost(kDockoutAlex), nullptr);
}

// ---- The profile card's mask ----

TEST_F(ChatDockoutWindowTest, TheMaskCoversTheWindowAndEscapeOrAClickOnItClosesThePopup) {
  CChatDockoutWindow* window = Dock();
  ASSERT_NE(window, nullptr);
  HWND hwnd = window->GetHWND();
  auto* mask = Named<CPopupWindowMaskView>(hwnd, u"profile_card_mask_view");
  auto* pageArea = pt::test::UiFindControl(hwnd, u"containerui_chat_panel_msg");
  auto* warning = pt::test::UiFindControl(hwnd, u"warning_panel");
  ASSERT_TRUE(mask && pageArea && warning);
  // The window is made active first, because the keys sent below are meant for the window in
  // front.
  SetActiveWindow(hwnd);
  Pump();

  DockoutMaskListener popup;
  window->ShowProfileCardMask(true, &popup);
  EXPECT_TRUE(mask->IsVisible());
  // The areas under the mask are disabled as well as covered, so they take no input while the
  // popup is open.
  EXPECT_FALSE(pageArea->IsEnabled());
  EXPECT_FALSE(warning->IsEnabled());
  // The mask follows the client area.
  SetWindowPos(hwnd, nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  RECT client = {};
  GetClientRect(hwnd, &client);
  const RECT pos = mask->GetPos();
  // A client rectangle starts at 0, so its right and bottom are the width and height that the mask
  // has to match after the resize.
  EXPECT_EQ(pos.right - pos.left, client.right);
  EXPECT_EQ(pos.bottom - pos.top, client.bottom);

  ASSERT_TRUE(pt::test::UiPressKey(hwnd, 'A'));
  EXPECT_EQ(popup.heard, 0) << "only Escape closes the popup";
  ASSERT_TRUE(pt::test::UiPressKey(hwnd, VK_ESCAPE));
  EXPECT_EQ(popup.heard, 1);
  EXPECT_TRUE(IsWindow(hwnd)) << "Escape stays with the mask";
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"profile_card_mask_view"));
  EXPECT_EQ(popup.heard, 2);

  // Called without a listener, this has to undo the three changes of the first call: the mask goes
  // and both areas accept input again.
  window->ShowProfileCardMask(false);
  EXPECT_FALSE(mask->IsVisible());
  EXPECT_TRUE(pageArea->IsEnabled());
  EXPECT_TRUE(warning->IsEnabled());
  // The count stays at 2, so the window no longer calls the listener, which is a local object of
  // this test.
  ASSERT_TRUE(pt::test::UiPressKey(hwnd, VK_ESCAPE));
  EXPECT_EQ(popup.heard, 2) << "the hidden mask has no listener";
}

// ---- The chat scale ----

TEST_F(ChatDockoutWindowTest, TheChatScaleReachesTheDockedPageAndItsSession) {
  CChatMsgController* page = AlexPageOutOfTheTab();
  ASSERT_NE(page, nullptr);
  CChatDockoutWindow* window = Dock();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->AttachController(page), 1);
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(data, nullptr);
  auto* panel = dynamic_cast<CChatMsgPanel*>(page->GetView());
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->GetMessageList(), nullptr);
  ASSERT_NE(panel->GetInput(), nullptr);

  // The value is stored first; the panel's list and input are expected to have it only after
  // ApplyScale has run.
  data->SetPolicy271Value(150);
  // Made after the value is set, so it hears only what ApplyScale sends.
  DockoutSessionHub hub({kNotifyChatPageFontScaleApplied, kNotifyComposeFormatReset});
  window->ApplyScale();
  EXPECT_EQ(panel->GetMessageList()->GetCustomScaleFactor(), 150);
  EXPECT_EQ(panel->GetInput()->GetCustomScaleFactor(), 150);
  // A line holds the number of the notification and the session id it carried. The comparison also
  // fixes the order and allows no further line.
  EXPECT_EQ(hub.heard, (std::vector<std::string>{"365 alex@sim.local", "367 alex@sim.local"}));

  // A page that is no message page takes nothing.
  EXPECT_EQ(window->DetachController(), page);
  // Alex's page goes back to the tab, which frees the window for a page whose view is no
  // CChatMsgPanel.
  ASSERT_EQ(GetChatPageController()->AttachSessionPage(page), 1);
  ASSERT_EQ(window->AttachController(new DockoutPageDouble(kDockoutAlex, nullptr)), 1);
  hub.heard.clear();
  window->ApplyScale();
  EXPECT_TRUE(hub.heard.empty());
  // The value belongs to the data manager and not to the window, so it goes back to 100 here.
  data->SetPolicy271Value(100);
}

// ---- Deferred shell requests ----

TEST_F(ChatDockoutWindowTest, ShellRequestsOpenByKindOnlyWhatTheirKindAllows) {
  const std::u16string root = pt::FromNativePath(DataRootPath());
  const std::u16string doc = root + u"\\notes.txt";
  std::ofstream(pt::ToNativePath(doc)) << "x";
  // One path that holds blanks and what reads like a switch naming another file.
  const std::u16string spaced = root + u"\\a b\\x.txt /select," + root + u"\\notes.txt";
  const std::filesystem::path spacedNative = pt::ToNativePath(spaced);
  std::filesystem::create_directories(spacedNative.parent_path());
  std::ofstream(spacedNative) << "x";
  CChatDockoutWindow* window = Dock();
  ASSERT_NE(window, nullptr);
  DockoutChatManagerDouble& chat = InstallChatManager();

  // The last four fields describe the expected launch and are not read for rows that launch
  // nothing. Kind 1 passes the path to Explorer as a parameter, where a bare blank would split it
  // and the text after it could read as a switch. Within quotes the whole path stays one argument.
  // A quote inside the path would end that argument early, so such a path is refused and not
  // escaped.
  struct Row {
    const char* name;
    std::u16string path;
    int kind;
    bool sessionService;
    bool launched;
    std::u16string file, parameters, verb;
    int show;
  } rows[] = {
      {"0 opens the file", doc, 0, true, true, doc, u"", u"", SW_SHOWNORMAL},
      {"1 shows the path in Explorer as one quoted argument", spaced, 1, true, true,
       u"Explorer.exe", u"\"" + spaced + u"\"", u"open", SW_SHOWDEFAULT},
      {"1 refuses a path with a quote of its own", doc + u"\" /root,\"C:\\", 1, true, false, u"",
       u"", u"", 0},
      {"2 opens a web address", u"https://example.com/x", 2, true, true, u"https://example.com/x",
       u"", u"", SW_SHOWNORMAL},
      {"2 opens no file address", u"file:///C:/x", 2, true, false, u"", u"", u"", 0},
      {"an unknown kind opens nothing", doc, 7, true, false, u"", u"", u"", 0},
      {"nothing without the session service", doc, 0, false, false, u"", u"", u"", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ResetShell();
    chat.withSessionService = row.sessionService;
    // The window owns the path from here on, whatever it opens.
    window->GetPaintManager()->SendNotify(
        nullptr, u"asyncop_shellexecute",
        reinterpret_cast<WPARAM>(new Vrel::CStringW(row.path.c_str())), row.kind, true);
    // The notification is queued by its last argument, so the window handles it during this pump
    // and the launches can be read only afterwards.
    Pump();
    std::vector<pt::ShellLaunchRecord> launches = pt::testing::ShellLaunches();
    ASSERT_EQ(launches.size(), row.launched ? 1u : 0u);
    // Rows without a launch have no record to compare, and launches[0] would read past the end.
    if (!row.launched) continue;
    EXPECT_EQ(launches[0].window, window->GetHWND());
    EXPECT_EQ(launches[0].file, row.file);
    EXPECT_EQ(launches[0].parameters, row.parameters);
    EXPECT_EQ(launches[0].verb, row.verb);
    EXPECT_EQ(launches[0].show, row.show);
  }
  // A request without a path is nothing to run.
  pt::testing::ResetShell();
  // The first value is a pointer to the path, so the window has to check it for null before
  // reading it. Kind 2 is otherwise one that opens addresses.
  window->GetPaintManager()->SendNotify(nullptr, u"asyncop_shellexecute", 0, 2, true);
  Pump();
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());
}

// ---- Messages from other processes ----

TEST_F(ChatDockoutWindowTest, AForgedCopyDataMessageFromAnotherProcessGetsOnlyTheDefault) {
  DockoutPageDouble* page = nullptr;
  CChatDockoutWindow* window = DockWithPage(&page);
  ASSERT_NE(window, nullptr);
  HWND hwnd = window->GetHWND();
  page->calls.clear();
  DockoutMessageSpy spy;
  // The filter sees what the window passes on to its content. A message that is missing there was
  // dealt with before the content had a say.
  ASSERT_TRUE(window->GetPaintManager()->AddMessageFilter(&spy));
  const DWORD intruder = pt::testing::StartProcess(u"intruder.exe");
  HWND sender = DockoutPopup(nullptr);
  // From here on the sender's handle belongs to another process, which is the case under test.
  ASSERT_TRUE(pt::testing::GiveWindowToProcess(sender, intruder));
  // Making the popup may have changed the activation and told the page, so the lines are cleared
  // once more.
  page->calls.clear();
  // Both messages are let in from outside, so ignoring them has to be the window's own doing and
  // not that of the message filter.
  ASSERT_TRUE(pt::testing::MessageFilterAllows(hwnd, WM_COPYDATA));
  ASSERT_TRUE(pt::testing::MessageFilterAllows(hwnd, 0x0049));
  pt::test::HubRecorder hub({kNotifyUnreadCountsChanged, kNotifySessionUpdated,
                             kNotifyChatPageFontScaleApplied, kNotifyComposeFormatReset});

  std::u16string payload = u"asyncop_shellexecute https://example.com/x";
  // COPYDATASTRUCT as a sender lays it out.
  struct {
    ULONG_PTR dwData;
    DWORD cbData;
    void* lpData;
  } data = {};
  // The text and the number imitate the window's own shell request of kind 2, so a window that
  // took the data for a request would have something to open.
  data.dwData = 2;
  // The size is in bytes and includes the closing zero: 42 characters and 1 more, at 2 bytes each,
  // make 86.
  data.cbData = static_cast<DWORD>((payload.size() + 1) * sizeof(char16_t));
  data.lpData = payload.data();
  for (UINT message : {UINT(WM_COPYDATA), UINT(0x0049)}) {
    SCOPED_TRACE(message);
    EXPECT_EQ(SendMessageW(hwnd, message, reinterpret_cast<WPARAM>(sender),
                           reinterpret_cast<LPARAM>(&data)),
              0);
    Pump();
  }
  EXPECT_TRUE(pt::testing::ShellLaunches().empty()) << "nothing opened";
  EXPECT_TRUE(hub.Events().empty()) << "nothing sent";
  EXPECT_TRUE(page->calls.empty());
  for (UINT seen : spy.seen) {
    EXPECT_NE(seen, UINT(WM_COPYDATA)) << "the content never reads it";
    EXPECT_NE(seen, UINT(0x0049));
  }
  // The spy is a local object, so the paint manager must let go of it before the test returns.
  window->GetPaintManager()->RemoveMessageFilter(&spy);
  pt::testing::EndProcess(intruder);
}

// ---- The taskbar overlay ----

TEST_F(ChatDockoutWindowTest, TheOverlayShowsTheSumUpTo99AndADotForUnreadDotsOnly) {
  DockoutChatManagerDouble& chat = InstallChatManager();
  DockoutSipDouble& sip = InstallSip();
  CChatDockoutWindow* window = Dock();
  ASSERT_NE(window, nullptr);
  HWND hwnd = window->GetHWND();
  ASSERT_TRUE(pt::testing::HasTaskbarButton(hwnd));
  ASSERT_GE(pt::testing::GetTaskbarOverlay(hwnd).calls, 1) << "the new button got its overlay";

  HDC dc = GetDC(hwnd);
  // Draws the expected icon for the same window and keeps only its pixels, so that pictures are
  // compared and not handles, which would differ for equal icons. The icon is destroyed as soon as
  // it has been read.
  auto badge = [&](const WCHAR* text) {
    HICON icon = CreateBadgeIcon(hwnd, dc, text);
    pt::Image picture = pt::testing::IconPixels(icon);
    DestroyIcon(icon);
    return picture;
  };
  HICON dotIcon = CreateDotIcon(hwnd);
  const pt::Image dot = pt::testing::IconPixels(dotIcon);
  DestroyIcon(dotIcon);

  // The number is unread messages plus contact requests plus the plug-in's badge, the last only
  // while the plug-in is available. So 60 + 30 + 8 gives 98, a badge of 8 without the plug-in
  // leaves 3 at 3, and 150 is capped at 99. A sum of -5 counts as none: the dot appears if there
  // are dots, otherwise the overlay goes.
  struct Row {
    const char* name;
    int unread, requests, dots;
    int sipAvailable, sipBadge;
    UINT hub;
    const WCHAR* text;  // null: the dot, or no overlay without dots
  } rows[] = {
      {"98 reads 98", 98, 0, 0, 0, 0, kNotifyUnreadCountsChanged, u"98"},
      {"99 reads 99", 99, 0, 0, 0, 0, kNotifyUnreadCountsChanged, u"99"},
      {"150 reads 99", 150, 0, 0, 0, 0, kNotifySessionUpdated, u"99"},
      {"unread, requests and the plug-in add up", 60, 30, 0, 1, 8, kNotifyUnreadCountsChanged,
       u"98"},
      {"the plug-in counts only while it runs", 3, 0, 0, 0, 8, kNotifySessionUpdated, u"3"},
      {"dots alone show the dot", 0, 0, 3, 0, 0, kNotifyUnreadCountsChanged, nullptr},
      {"nothing removes the overlay", 0, 0, 0, 0, 0, kNotifyUnreadCountsChanged, nullptr},
      {"a negative count is none", -5, 0, 0, 0, 0, kNotifySessionUpdated, nullptr},
      {"a negative count with dots shows the dot", -5, 0, 2, 0, 0, kNotifySessionUpdated, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    chat.unread = row.unread;
    chat.requests = row.requests;
    chat.dots = row.dots;
    sip.sipCallAvailable = row.sipAvailable;
    sip.badge = row.sipBadge;
    // The overlay has been set before, when the button appeared and by earlier rows, so only the
    // difference counts: one call for one notification, even when the call removes the overlay.
    const int callsBefore = pt::testing::GetTaskbarOverlay(hwnd).calls;
    CNotificationCenter::GetInstance()->SendNotification(row.hub, 0, 0);
    // Read without a pump, since the overlay has to be up to date when the notification returns.
    const pt::TaskbarOverlayRecord overlay = pt::testing::GetTaskbarOverlay(hwnd);
    EXPECT_EQ(overlay.calls, callsBefore + 1);
    EXPECT_EQ(overlay.description, u"UnReaded");
    if (row.text) {
      EXPECT_TRUE(DockoutSamePicture(overlay.picture, badge(row.text)));
    } else if (row.dots > 0) {
      EXPECT_TRUE(DockoutSamePicture(overlay.picture, dot));
    } else {
      // A null icon is how the taskbar is told to remove an overlay.
      EXPECT_EQ(overlay.icon, nullptr);
    }
  }
  ReleaseDC(hwnd, dc);

  // The requests are counted as the chat manager says chat is usable or not.
  for (bool unavailable : {false, true}) {
    chat.unavailable = unavailable;
    // Earlier notifications left flags here. After clearing, the comparison demands exactly one
    // question for the one notification, with 1 when chat is unavailable and 0 when it is usable.
    chat.requestFlags.clear();
    SendHub<kNotifyUnreadCountsChanged>(nullptr, 0);
    EXPECT_EQ(chat.requestFlags, std::vector<int>{unavailable ? 1 : 0});
  }
}

TEST_F(ChatDockoutWindowTest, OneChangeOfTheCountsIsReadOnceForEveryDockedWindow) {
  DockoutChatManagerDouble& chat = InstallChatManager();
  CChatDockoutWindow* first = Dock(u"Alex Example");
  CChatDockoutWindow* second = Dock(u"Bo Example");
  ASSERT_TRUE(first && second);
  chat.unread = 7;
  // Making the windows can read the totals too, so the walks are counted from here.
  chat.unreadWalks = 0;
  const int firstCalls = pt::testing::GetTaskbarOverlay(first->GetHWND()).calls;
  const int secondCalls = pt::testing::GetTaskbarOverlay(second->GetHWND()).calls;
  SendHub<kNotifyUnreadCountsChanged>(nullptr, 0);
  // Two windows are open, but the total is walked once and serves both. Each still sets its own
  // overlay, hence one more call for the first and one for the second.
  EXPECT_EQ(chat.unreadWalks, 1);
  EXPECT_EQ(pt::testing::GetTaskbarOverlay(first->GetHWND()).calls, firstCalls + 1);
  EXPECT_EQ(pt::testing::GetTaskbarOverlay(second->GetHWND()).calls, secondCalls + 1);

  // The older window gone, the other one reads for itself.
  DestroyWindow(first->GetHWND());
  chat.unreadWalks = 0;
  SendHub<kNotifySessionUpdated>(nullptr, 0);
  // The shared reading must not depend on the window that has gone: the remaining one makes the
  // single walk itself.
  EXPECT_EQ(chat.unreadWalks, 1);
  // One call for each of the two notifications; closing the other window must not add a third.
  EXPECT_EQ(pt::testing::GetTaskbarOverlay(second->GetHWND()).calls, secondCalls + 2);
}

TEST_F(ChatDockoutWindowTest, BeforeWindows7NoOverlayIsEverSet) {
  DockoutChatManagerDouble& chat = InstallChatManager();
  // With 5 unread there is a number to show, so a missing overlay can only come from the Windows
  // version.
  chat.unread = 5;
  // Windows 7 reports version 6.1 and was the first with taskbar overlays, so 6.0 lies just below
  // the limit and 6.1 on it.
  struct Row {
    DWORD major, minor;
    bool overlay;
  } rows[] = {{6, 0, false}, {6, 1, true}, {10, 0, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.major << "." << row.minor);
    // Set before the window is made, so that creation and the notification both meet the same
    // version.
    pt::testing::SetOsVersion(row.major, row.minor);
    CChatDockoutWindow* window = Dock();
    ASSERT_NE(window, nullptr);
    HWND hwnd = window->GetHWND();
    SendHub<kNotifyUnreadCountsChanged>(nullptr, 0);
    // Any call since the window was made counts, so for 6.0 neither creating the window nor the
    // notification may have set an overlay.
    EXPECT_EQ(pt::testing::GetTaskbarOverlay(hwnd).calls > 0, row.overlay);
    DestroyWindow(hwnd);
  }
}
