// The demo host: loads the module as a real host does, runs it against the simulated
// backend for a while (a sign-in, then a script's steps or a buddy's message and a leave
// notice), prints what happened and can write pictures of the visible windows.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "HostLiveNotices.h"
#include "HostAppCards.h"
#include "HostAttachments.h"
#include "HostChatSearch.h"
#include "HostComposeMenu.h"
#include "HostEditWithFiles.h"
#include "HostDisclaimer.h"
#include "HostFeedback.h"
#include "HostDockout.h"
#include "HostMainMenu.h"
#include "HostSpecialPages.h"
#include "HostChatScreens.h"
#include "HostMainWindow.h"
#include "HostMessageMenu.h"
#include "HostBotCards.h"
#include "HostMentions.h"
#include "HostMediaRows.h"
#include "HostMessageStates.h"
#include "HostServiceRows.h"
#include "HostEmojiBar.h"
#include "HostEmojiRain.h"
#include "HostCodeSnippets.h"
#include "HostReport.h"
#include "HostAbout.h"
#include "HostReportProblem.h"
#include "HostReactionLists.h"
#include "HostReplyBox.h"
#include "HostLeaveMessage.h"
#include "HostLinks.h"
#include "HostProxyJoinOption.h"
#include "HostSignIn.h"
#include "HostSlashCommands.h"
#include "HostSessionHeader.h"
#include "HostSnippetEdit.h"
#include "HostUi.h"
#include "HostToasts.h"
#include "HostCalls.h"
#include "HostNotificationDialogs.h"
#include "HostUpdate.h"
#include "HostEmoji.h"
#include "HostEmojiPicker.h"
#include "HostChatInfo.h"
#include "HostWindowContainer.h"
#include "HostGiphyPanel.h"
#include "HostStickers.h"
#include "HostQuickReactions.h"
#include "HostHoverBar.h"
#include "HostReactions.h"
#include "duilib/UIlib.h"
#include "host/IVrelMessageQueueClient.h"
#include "host/IYLUIProvider.h"
#include "chat/services/ChatTaskFacts.h"
#include "module/CodeEditorComponentFacts.h"
#include "sim/ScriptFile.h"
#include "sim/SimDiskFiles.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimSession.h"
#include "testing/Clipboard.h"
#include "testing/CrashReport.h"
#include "testing/Desktop.h"
#include "testing/DrawMenus.h"
#include "testing/DropFiles.h"
#include "testing/FileDialogs.h"
#include "testing/PopupMenus.h"
#include "testing/Process.h"
#include "testing/Shell.h"
#include "testing/Threads.h"
#include "testing/Tray.h"
#include "vadorar/ModuleMessages.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace fs = std::filesystem;

namespace {

// The chat the host docks out of the main window after the sign-in.
constexpr char16_t kDockedSession[] = u"launch@groups.sim.local";

// The shown window of a class for a user's step; null, and told why, when none is shown.
HWND ShownWindowOfClass(const std::u16string& windowClass, const char* undone) {
  HWND hwnd = FindWindowW(windowClass.c_str(), nullptr);
  if (hwnd && IsWindowVisible(hwnd)) return hwnd;
  std::printf("%s: no window of class %s is shown\n", undone, pt::Utf16ToUtf8(windowClass).c_str());
  return nullptr;
}

// The named control of that window (of the interface, when one is named); null, and told
// why, when there is none.
DuiLib::CControlUI* ControlOfWindow(const std::u16string& windowClass, const std::u16string& name,
                                    const char16_t* face, const char* undone) {
  HWND hwnd = ShownWindowOfClass(windowClass, undone);
  if (!hwnd) return nullptr;
  DuiLib::CControlUI* control = host::FindShownNamed(hwnd, name.c_str());
  if (control && face) control = static_cast<DuiLib::CControlUI*>(control->GetInterface(face));
  if (!control || !control->IsVisible())
    std::printf("%s: the window of class %s shows no control %s\n", undone,
                pt::Utf16ToUtf8(windowClass).c_str(), pt::Utf16ToUtf8(name).c_str());
  return control && control->IsVisible() ? control : nullptr;
}

// A control scrolled out of its list's view is scrolled back in before a click, as a user
// scrolls to what they click: only when its centre lies outside the list.
// A row wholly out of view keeps its parts where they last stood: its own place counts then.
// The list it scrolled, and where it stood before, go to `scrolled` when asked.
struct ListScrolled {
  DuiLib::CListUI* list = nullptr;
  SIZE before = {0, 0};
};
void BringIntoListView(DuiLib::CControlUI* target, ListScrolled* scrolled = nullptr) {
  DuiLib::CListUI* list = nullptr;
  DuiLib::CControlUI* row = target;
  for (DuiLib::CControlUI* up = target ? target->GetParent() : nullptr; up && !list;
       up = up->GetParent()) {
    list = dynamic_cast<DuiLib::CListUI*>(up);
    if (!list && !dynamic_cast<DuiLib::CListUI*>(up->GetParent())) row = up;
  }
  if (!list) return;
  const RECT view = list->GetPos();
  const RECT placed = row->GetPos();
  const bool rowOutOfView = placed.bottom <= view.top || placed.top >= view.bottom;
  const RECT rc = rowOutOfView ? placed : target->GetPos();
  const int centre = (rc.top + rc.bottom) / 2;
  if (centre >= view.top && centre < view.bottom) return;
  SIZE pos = list->GetScrollPos();
  if (scrolled) *scrolled = ListScrolled{list, pos};
  pos.cy += centre < view.top ? rc.top - view.top - 8 : rc.bottom - view.bottom + 8;
  list->SetScrollPos(SIZE{pos.cx, std::max<LONG>(0, pos.cy)});
  pt::testing::PumpUntilIdle();
}

// The right button at the middle of the control, brought into its list's view first, then
// the context-menu message the system sends after it.
void RightClickMiddle(DuiLib::CControlUI* target) {
  BringIntoListView(target);
  const RECT rc = target->GetPos();
  const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
  HWND hwnd = target->GetManager()->GetPaintWindow();
  pt::testing::MoveMouse(hwnd, x, y);
  pt::testing::PumpUntilIdle();
  pt::testing::MouseButton(hwnd, x, y, WM_RBUTTONDOWN);
  pt::testing::MouseButton(hwnd, x, y, WM_RBUTTONUP);
  pt::testing::PumpUntilIdle();
  POINT screen{x, y};
  ClientToScreen(hwnd, &screen);
  SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
               MAKELPARAM(screen.x, screen.y));
  pt::testing::PumpUntilIdle();
}

// A shown label at or below the control reads the text.
bool HoldsLabelText(DuiLib::CControlUI* control, const std::u16string& text) {
  if (!control || !control->IsVisible()) return false;
  if (dynamic_cast<DuiLib::CLabelUI*>(control) && control->GetText().View() == text) return true;
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(control);
  for (int i = 0, n = container ? container->GetCount() : 0; i < n; ++i)
    if (HoldsLabelText(container->GetItemAt(i), text)) return true;
  return false;
}

// The shown button reading the text inside the row when the row's centre misses it (a
// link-like command narrower than its row, which only a click on its text runs); null
// otherwise.
DuiLib::CControlUI* NarrowTextButton(DuiLib::CControlUI* row, const std::u16string& text) {
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(row);
  for (int i = 0, n = container ? container->GetCount() : 0; i < n; ++i) {
    DuiLib::CControlUI* child = container->GetItemAt(i);
    if (!child || !child->IsVisible()) continue;
    if (dynamic_cast<DuiLib::CButtonUI*>(child) && child->GetText().View() == text) {
      const RECT rc = row->GetPos(), own = child->GetPos();
      const POINT centre{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
      return ::PtInRect(&own, centre) ? nullptr : child;
    }
    if (DuiLib::CControlUI* inner = NarrowTextButton(child, text)) return inner;
  }
  return nullptr;
}

// A shown control at or below the control whose text holds the part (a message row keeps
// its text in its body's controls).
bool HoldsTextPart(DuiLib::CControlUI* control, const std::u16string& part) {
  if (!control || !control->IsVisible()) return false;
  if (control->GetText().View().find(part) != std::u16string_view::npos) return true;
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(control);
  for (int i = 0, n = container ? container->GetCount() : 0; i < n; ++i)
    if (HoldsTextPart(container->GetItemAt(i), part)) return true;
  return false;
}

// The deepest shown control at or below the control whose own text holds the part (a
// thread's row holds its replies: the root's text is in its own body); null when none does.
DuiLib::CControlUI* TextPartControl(DuiLib::CControlUI* control, const std::u16string& part) {
  if (!control || !control->IsVisible()) return nullptr;
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(control);
  for (int i = 0, n = container ? container->GetCount() : 0; i < n; ++i)
    if (DuiLib::CControlUI* inner = TextPartControl(container->GetItemAt(i), part)) return inner;
  return control->GetText().View().find(part) != std::u16string_view::npos ? control : nullptr;
}

// The shown controls of the name at or below the control, in tree order; the index-th of
// them, null when there are fewer.
DuiLib::CControlUI* NthShownNamed(DuiLib::CControlUI* control, const std::u16string& name,
                                  int& index) {
  if (!control || !control->IsVisible()) return nullptr;
  if (control->GetName().View() == name && index-- == 0) return control;
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(control);
  for (int i = 0, n = container ? container->GetCount() : 0; i < n; ++i)
    if (DuiLib::CControlUI* found = NthShownNamed(container->GetItemAt(i), name, index))
      return found;
  return nullptr;
}

// The shown control nearest above the first hidden control of that name: where the pointer
// goes for a control that shows only while the pointer is over its part of the row.
DuiLib::CControlUI* ShownHolderOfHidden(DuiLib::CControlUI* control, const std::u16string& name,
                                        DuiLib::CControlUI* shownAbove = nullptr) {
  if (!control) return nullptr;
  if (!control->IsVisible()) return control->GetName().View() == name ? shownAbove : nullptr;
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(control);
  for (int i = 0, n = container ? container->GetCount() : 0; i < n; ++i)
    if (DuiLib::CControlUI* found = ShownHolderOfHidden(container->GetItemAt(i), name, control))
      return found;
  return nullptr;
}

// The list's first item the test takes, null when none does.
template <class Test>
DuiLib::CControlUI* FirstListItem(DuiLib::CListUI* items, Test holds) {
  for (int i = 0, n = items->GetCount(); i < n; ++i)
    if (holds(items->GetItemAt(i))) return items->GetItemAt(i);
  return nullptr;
}

// The first item of the window's list holding the text, scrolled into the list's view; null,
// with "UNDONE: ..." printed, when there is no such list or item.
DuiLib::CControlUI* ListItemHoldingText(const std::u16string& windowClass,
                                        const std::u16string& list, const std::u16string& text,
                                        const char* undone) {
  pt::testing::PumpUntilIdle();
  auto* items = dynamic_cast<DuiLib::CListUI*>(ControlOfWindow(windowClass, list, nullptr, undone));
  if (!items) return nullptr;
  DuiLib::CControlUI* row =
      FirstListItem(items, [&](DuiLib::CControlUI* item) { return HoldsTextPart(item, text); });
  if (!row) {
    std::printf("%s: the list %s shows no item holding \"%s\"\n", undone,
                pt::Utf16ToUtf8(list).c_str(), pt::Utf16ToUtf8(text).c_str());
    return nullptr;
  }
  BringIntoListView(row);
  return row;
}

// The pointer onto the row's text itself (a thread's row shows its replies under the root's
// text), or onto the row.
void PointAtRowText(DuiLib::CControlUI* row, const std::u16string& text) {
  DuiLib::CControlUI* onText = TextPartControl(row, text);
  const RECT rc = (onText ? onText : row)->GetPos();
  pt::testing::MoveMouse(row->GetManager()->GetPaintWindow(), (rc.left + rc.right) / 2,
                         (rc.top + rc.bottom) / 2);
  pt::testing::PumpUntilIdle();
}

struct Options {
  std::string snapshots;
  std::string home;
  std::string resources;  // the folder whose kWinRes.dll the module loads
  std::string script;
  unsigned runMs = 3000;
};

void PrintHelp() {
  std::printf(
      "ptui-host: runs the client module on the simulated backend and its sample data.\n"
      "\n"
      "  --snapshot DIR   write a PNG of each visible window into DIR\n"
      "  --run-ms N       how long the client runs after signing in, in ms (default 3000;\n"
      "                   not with --script, whose waits say it)\n"
      "  --home DIR       the data root (settings, trust store); default build/demo-home\n"
      "  --resources DIR  load kWinRes.dll from DIR instead of the program's folder\n"
      "  --script FILE    after signing in, run the steps of FILE instead of the built-in\n"
      "                   story (see below)\n"
      "  --help           this text\n"
      "\n"
      "The host loads libptui.so, starts it (InitModule, the registry message, Init, the\n"
      "after-init message), shows its first window, signs in on the simulated app module,\n"
      "runs the script's steps or, without one, lets a buddy send a message and the\n"
      "server send a leave notice whose countdown ends in a restart request and the\n"
      "module's quit, then shuts the module down (the\n"
      "before-term message, Uninit, the unregistry message, TermModule) and prints an\n"
      "account of it all.\n"
      "\n"
      "A script has one step per line; '#' starts a comment:\n"
      "  app.AppRequest 4 -1        a call of the simulated backend with its arguments:\n"
      "                             numbers (decimal or 0x hex), \"quoted texts\" (\\\" and\n"
      "                             \\\\ inside), records as {field=value ...}\n"
      "  wait 1500                  let the client run for 1500 ms on the clock\n"
      "  snapshot NAME              write NAME.png of the shown windows into the --snapshot\n"
      "                             folder\n"
      "  snapshot NAME \"CLASS\"      write NAME.png of the shown window of that class alone\n"
      "  tray 10019                 right-click the tray icon and pick that command of the\n"
      "                             menu it shows\n"
      "  menu 88                    pick that command in the owner-drawn menu that is up\n"
      "                             (menu close: close it without a pick)\n"
      "The whole file is read first: a line that does not read stops the host with its\n"
      "number before the client starts (exit code 64). The calls a script may make:\n");
  for (const std::string& name : sim::ScriptFile::CommandNames())
    std::printf("  %s\n", name.c_str());
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string number;
    if (arg == "--help" || arg == "-h") {
      PrintHelp();
      std::exit(0);
    } else if (arg == "--snapshot") {
      if (!value(options.snapshots)) return false;
    } else if (arg == "--home") {
      if (!value(options.home)) return false;
    } else if (arg == "--resources") {
      if (!value(options.resources)) return false;
    } else if (arg == "--script") {
      if (!value(options.script)) return false;
    } else if (arg == "--run-ms") {
      if (!value(number)) return false;
      options.runMs = static_cast<unsigned>(std::strtoul(number.c_str(), nullptr, 10));
    } else {
      std::fprintf(stderr, "ptui-host: unknown option %s (see --help)\n", arg.c_str());
      return false;
    }
  }
  return true;
}

fs::path ProgramFolder() {
  std::error_code ec;
  fs::path self = fs::canonical("/proc/self/exe", ec);
  return ec ? fs::path(PTUI_BIN_DIR) : self.parent_path();
}

// A host trusts the publisher's root; here that is the development root the build signs with.
bool InstallTrustRoot(const fs::path& home) {
  std::error_code ec;
  fs::path folder = home / "trust" / "roots";
  fs::create_directories(folder, ec);
  fs::copy_file(fs::path(PTUI_SIGNING_DIR) / "root-ca.pem", folder / "ptui-development-root.pem",
                fs::copy_options::overwrite_existing, ec);
  return !ec;
}

void SendModuleMessage(Vrel::IVrelMessageQueueClient* module, const char* name) {
  tagYLMBMessageData payload = MakeYLMBMessageData(name, "com.Yalder.module.PTUI");
  LRESULT answer = module->OnMessage(name, 0, &payload, 0);
  std::printf("module message %s: answered %ld\n", name, static_cast<long>(answer));
}

void RunFor(unsigned ms) {
  const unsigned step = 100;
  for (unsigned done = 0; done < ms; done += step) pt::testing::AdvanceClock(step);
}

// Runs as a host's message loop would until the module posts its quit message; false when
// it has not after `ms`.
constexpr unsigned kWorkerWaitMs = 10000;

// The module the script's reports and waits ask (the emoji catalogue, the chat task queue).
Vrel::IVrelMessageQueueClient* g_scriptModule = nullptr;

bool RunUntilQuit(unsigned ms, unsigned* waited) {
  const unsigned step = 100;
  for (*waited = 0; *waited < ms;) {
    unsigned now = std::min(step, ms - *waited);
    // The module's worker threads (a download's checksum) run in real time: each step waits
    // for them to end, so that what they posted is handled at the same step on every run.
    if (!pt::testing::WaitForWorkerThreads(kWorkerWaitMs))
      std::printf("a worker thread still runs after %u ms\n", kWorkerWaitMs);
    // The chat task queue's thread lives on: its tasks are waited for one by one.
    if (auto* tasks = dynamic_cast<IChatTaskFacts*>(g_scriptModule);
        tasks && !tasks->WaitForChatTasks(kWorkerWaitMs))
      std::printf("a chat task still runs after %u ms\n", kWorkerWaitMs);
    pt::testing::AdvanceClock(now);
    *waited += now;
    MSG msg;
    if (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
      std::printf("the module posted its quit message (code %d)\n", static_cast<int>(msg.wParam));
      return true;
    }
  }
  return false;
}

// The script's steps, after the sign-in; a wait in which the module quits ends the run.
// Answers whether the module quit during the script.
bool RunScript(const sim::ScriptFile& script, sim::SimHost& backend, const Options& options) {
  sim::ScriptHooks hooks;
  // After a buddy's message (and the wait that lets the client show it): the chat tab's
  // badge and the messenger's chat list.
  bool afterMessage = false;
  size_t soundsBefore = 0;
  auto reportMessage = [&afterMessage, &backend, &soundsBefore] {
    if (!afterMessage) return;
    afterMessage = false;
    pt::testing::PumpUntilIdle();
    host::PrintChatBadge();
    host::PrintDockedAttention(kDockedSession, soundsBefore);
    host::PrintChatList(backend);
    host::PrintChatListNarrow(nullptr);
    host::PrintPanelAfterMessage(u"alex@sim.local");
  };
  // After a message in a chat of the script's choice: the badge and the docked-out window's
  // attention.
  bool afterSessionMessage = false;
  auto reportSessionMessage = [&afterSessionMessage, &soundsBefore] {
    if (!afterSessionMessage) return;
    afterSessionMessage = false;
    pt::testing::PumpUntilIdle();
    host::PrintChatBadge();
    host::PrintDockedAttention(kDockedSession, soundsBefore);
  };
  // After a request to open a chat (and its wait): the chat page and what the messenger was
  // asked to open it.
  bool afterOpenRequest = false;
  size_t callsBefore = 0;
  bool panelReported = false;
  std::string openedSession;
  auto reportChatPage = [&afterOpenRequest, &callsBefore, &backend, &panelReported, &options,
                         &openedSession] {
    if (!afterOpenRequest) return;
    afterOpenRequest = false;
    pt::testing::PumpUntilIdle();
    const auto& lines = backend.Messenger().Calls().Lines();
    std::string asked;
    for (size_t i = callsBefore; i < lines.size(); ++i) {
      if (lines[i].rfind("Refresh", 0) != 0 && lines[i].rfind("Open", 0) != 0) continue;
      asked += (asked.empty() ? "" : ", ") + lines[i];
    }
    host::PrintChatPage(asked, openedSession);
    host::PrintSessionPage(pt::Utf8ToUtf16(openedSession));
    host::PrintPostingState(pt::Utf8ToUtf16(openedSession));
    host::PrintNewMessageHint(pt::Utf8ToUtf16(openedSession));
    host::PrintPinnedBar(pt::Utf8ToUtf16(openedSession), true);
    host::PrintEmptyListScreens(pt::Utf8ToUtf16(openedSession));
    host::PrintSessionHeader(pt::Utf8ToUtf16(openedSession));
    host::PrintEmojiDownloadBar(pt::Utf8ToUtf16(openedSession));
    if (!panelReported)
      panelReported = host::PrintMessagePanel(u"alex@sim.local", options.snapshots);
  };
  // After a contact event of a chat's buddy (and its wait): the notice its page stored.
  std::string noticeSession;
  auto reportNotice = [&noticeSession] {
    if (noticeSession.empty()) return;
    pt::testing::PumpUntilIdle();
    host::PrintLocalNotice(pt::Utf8ToUtf16(noticeSession));
    noticeSession.clear();
  };
  // After a click on a recording control (and its wait): the page's recording bar, or the
  // voice message the click sent.
  std::string voiceSession;
  size_t requestsBefore = 0;
  auto reportVoice = [&voiceSession, &requestsBefore, &backend] {
    if (voiceSession.empty()) return;
    pt::testing::PumpUntilIdle();
    const auto& requests = backend.Messenger().Requests();
    int seconds = -1;
    for (size_t i = requestsBefore; i < requests.size(); ++i)
      if (requests[i].kind == 7) seconds = static_cast<int>(requests[i].voiceValue);
    host::PrintVoiceRecording(pt::Utf8ToUtf16(voiceSession), seconds);
    voiceSession.clear();
  };
  // After Return in the main window's shown chat (and its wait): the panel's newest row with
  // the id the messenger gave it, and the compose box.
  std::string sendSession;
  auto reportSend = [&sendSession, &backend] {
    if (sendSession.empty()) return;
    pt::testing::PumpUntilIdle();
    const std::u16string session = pt::Utf8ToUtf16(sendSession);
    auto* sim = dynamic_cast<sim::SimSession*>(backend.Messenger().FindSession(session.c_str()));
    std::u16string newest;
    std::u16string newestBody;
    if (sim && !sim->Messages().empty()) {
      newest = sim->Messages().back()->id;
      newestBody = sim->Messages().back()->body;
    }
    host::PrintPanelAfterSend(session, newest, newestBody);
    sendSession.clear();
  };
  // After files were dropped on the shown chat: the attachments the drop left; after the
  // Return that follows: the two newest items by the names of their files.
  std::string dropSession;
  std::string droppedOn;
  std::string filesSendSession;
  auto reportDrop = [&dropSession, &filesSendSession, &backend] {
    if (!dropSession.empty()) {
      pt::testing::PumpUntilIdle();
      host::PrintDroppedFiles(pt::Utf8ToUtf16(dropSession));
      dropSession.clear();
    }
    if (filesSendSession.empty()) return;
    pt::testing::PumpUntilIdle();
    const std::u16string session = pt::Utf8ToUtf16(filesSendSession);
    bool empty = false;
    const std::vector<std::u16string> ids = host::NewestPanelMessageIds(session, 2, &empty);
    auto* sim = dynamic_cast<sim::SimSession*>(backend.Messenger().FindSession(session.c_str()));
    std::string items;
    for (const std::u16string& id : ids) {
      const sim::SimMessage* message = sim ? sim->Find(id) : nullptr;
      const int type = message ? message->type : -1;
      const bool picture = type == 1 || type == 5 || type == 6;
      items += std::string(items.empty() ? "" : ", ") + (picture ? "picture " : "file ") +
               (message ? pt::Utf16ToUtf8(message->Read().fileName) : "(unknown)");
    }
    std::printf("message panel %s after sending the dropped files: newest %s; compose box %s\n",
                filesSendSession.c_str(), items.empty() ? "none" : items.c_str(),
                empty ? "empty" : "not empty");
    filesSendSession.clear();
  };
  // After a click in the formatting bar over the compose box (and its wait): the box with its
  // text, styles, bar and attachments.
  std::string composeSession;
  auto reportCompose = [&composeSession] {
    if (composeSession.empty()) return;
    pt::testing::PumpUntilIdle();
    host::PrintComposeBox(pt::Utf8ToUtf16(composeSession));
    composeSession.clear();
  };
  // After a click on a control of the shown chat's header (and its wait): the header.
  std::string headerSession;
  auto reportHeader = [&headerSession] {
    if (headerSession.empty()) return;
    pt::testing::PumpUntilIdle();
    host::PrintSessionHeader(pt::Utf8ToUtf16(headerSession));
    headerSession.clear();
  };
  // While the user works in the chat list's search box: what it shows after the text typed
  // and after Escape; after a click on back or forward, the history buttons.
  bool searching = false;
  bool afterSearchStep = false;
  bool afterHistoryClick = false;
  // After a step on the all-files page (and its wait): what the page lists.
  bool onAllFiles = false;
  bool afterAllFilesStep = false;
  auto reportSearch = [&afterSearchStep, &afterHistoryClick, &afterAllFilesStep] {
    if (afterSearchStep) host::PrintChatListSearch();
    if (afterHistoryClick) host::PrintChatListHistory();
    if (afterAllFilesStep) {
      pt::testing::PumpUntilIdle();
      host::PrintAllFilesPage();
    }
    afterSearchStep = afterHistoryClick = afterAllFilesStep = false;
  };
  // The GIFs the picker's GIF tab sent, told at the step after the send.
  size_t gifRequestsSeen = 0;
  auto reportGifSent = [&backend, &gifRequestsSeen] {
    host::PrintGifsSent(backend, gifRequestsSeen);
  };
  // After a click on the greeting screen's button (and its wait): the greeting's row.
  std::string greetingSession;
  auto reportGreeting = [&greetingSession] {
    if (greetingSession.empty()) return;
    pt::testing::PumpUntilIdle();
    host::PrintPanelAfterGreeting(pt::Utf8ToUtf16(greetingSession));
    greetingSession.clear();
  };
  host::EmojiRainWatch rainWatch;
  hooks.before = [&](const sim::ScriptStep& step) {
    rainWatch.BeforeStep(g_scriptModule, step);
    if (step.kind != sim::ScriptStep::Kind::kWait) {
      reportGifSent();
      reportGreeting();
      reportSearch();
      reportMessage();
      reportSessionMessage();
      reportChatPage();
      reportNotice();
      reportVoice();
      reportSend();
      reportDrop();
      reportCompose();
      reportHeader();
      host::PrintPinnedBar(std::u16string(), false);
    }
    if (step.kind == sim::ScriptStep::Kind::kClick &&
        step.windowClass == u"TKPTMainFrmWndClassEx" && host::IsSessionHeaderControl(step.control))
      headerSession = openedSession;
    // Return in the search box opens the chat found; elsewhere in the main window it sends.
    // A Return in a thread's reply box sends a reply, which the reply box's report tells.
    if (step.kind == sim::ScriptStep::Kind::kPress && step.key == 13 &&
        step.windowClass == u"TKPTMainFrmWndClassEx" && !searching &&
        !host::IsReplyBoxFocused(pt::Utf8ToUtf16(openedSession))) {
      if (droppedOn.empty()) sendSession = openedSession;
      else filesSendSession = droppedOn;
      droppedOn.clear();
    }
    if (step.kind == sim::ScriptStep::Kind::kClick && step.control == u"btn_one_chat_new_screen")
      greetingSession = openedSession;
    if (step.kind == sim::ScriptStep::Kind::kDrop && step.windowClass == u"TKPTMainFrmWndClassEx")
      dropSession = droppedOn = openedSession;
    if (step.kind == sim::ScriptStep::Kind::kClick &&
        step.text.find("\"btn_record_voice") != std::string::npos) {
      voiceSession = openedSession;
      requestsBefore = backend.Messenger().Requests().size();
    }
    std::printf("script line %d: %s\n", step.line, step.text.c_str());
    const bool inMainWindow = step.windowClass == u"TKPTMainFrmWndClassEx";
    if (step.kind == sim::ScriptStep::Kind::kClickItem && inMainWindow)
      onAllFiles = afterAllFilesStep = step.text.find("\"All Files\"") != std::string::npos;
    // The all-files page lists anew after a click on it or text typed into its search box.
    if (onAllFiles && inMainWindow &&
        (step.kind == sim::ScriptStep::Kind::kType || step.kind == sim::ScriptStep::Kind::kClick))
      afterAllFilesStep =
          step.kind == sim::ScriptStep::Kind::kType || step.control != u"edit_search_filter";
    if (step.kind == sim::ScriptStep::Kind::kCall && step.name == "app.OutlookRequest")
      onAllFiles = false;
    if (step.kind == sim::ScriptStep::Kind::kClick && inMainWindow) {
      if (step.control == u"edit_chat_list_searchbox") searching = true;
      if (step.control == u"btn_previous" || step.control == u"btn_next") afterHistoryClick = true;
    }
    if (searching && inMainWindow &&
        (step.kind == sim::ScriptStep::Kind::kType ||
         (step.kind == sim::ScriptStep::Kind::kPress && step.key == 27)))
      afterSearchStep = true;
    // Return opens the chat the search found, and the search is over.
    if (step.kind == sim::ScriptStep::Kind::kPress && step.key == 13) searching = false;
    if (step.kind == sim::ScriptStep::Kind::kClick && step.windowClass == u"TKFontSizeWndClass")
      composeSession = openedSession;
    if (step.kind == sim::ScriptStep::Kind::kCall && step.name == "messenger.DeliverMessage") {
      // A greeting's report is its shower, which the narrow-window report would hide.
      afterMessage = !host::EmojiRainWatch::IsGreeting(step);
      soundsBefore = host::CountPlayedSounds();
    }
    if (step.kind == sim::ScriptStep::Kind::kCall &&
        step.name == "messenger.DeliverSessionMessage") {
      afterSessionMessage = true;
      soundsBefore = host::CountPlayedSounds();
    }
    // messenger.BuddyNotice "<jid>" <code>
    if (step.kind == sim::ScriptStep::Kind::kCall && step.name == "messenger.BuddyNotice") {
      const size_t open = step.text.find('"');
      const size_t close = open == std::string::npos ? open : step.text.find('"', open + 1);
      if (close != std::string::npos) noticeSession = step.text.substr(open + 1, close - open - 1);
    }
    // Before the slide show closes: what reached the screen while it ran.
    if (step.kind == sim::ScriptStep::Kind::kCall && step.name == "desktop.SlideShow")
      host::PrintSlideShowToasts();
    if (step.kind == sim::ScriptStep::Kind::kCall && step.name == "app.OutlookRequest") {
      afterOpenRequest = true;
      callsBefore = backend.Messenger().Calls().Lines().size();
      // The request's third text names the chat: app.OutlookRequest 0 "name" "<chat>" ...
      openedSession.clear();
      size_t quote = 0;
      for (int i = 0; i < 3 && quote != std::string::npos; ++i)
        quote = step.text.find('"', quote ? quote + 1 : 0);
      const size_t close = quote == std::string::npos ? quote : step.text.find('"', quote + 1);
      if (close != std::string::npos)
        openedSession = step.text.substr(quote + 1, close - quote - 1);
    }
  };
  bool quit = false;
  hooks.wait = [&quit](unsigned ms) {
    pt::testing::PumpUntilIdle();
    unsigned waited = 0;
    quit = ms > 0 && RunUntilQuit(ms, &waited);
    if (!quit) host::PrintEmojiPickerAfterClick();
    return !quit;
  };
  // What the shown windows tell before a picture of them.
  auto reportShown = [&backend](const std::string& name) {
    pt::testing::PumpUntilIdle();
    // The user's in-place edit of the message just sent to alex, and its row afterwards.
    static std::u16string editedMessage;
    if (name == "edit-in-place") editedMessage = host::PrintInPlaceEdit(u"alex@sim.local");
    if (name == "after-edit") host::PrintRowAfterEdit(u"alex@sim.local", editedMessage);
    if (name == "toasts" || name == "conf-toast") host::PrintToastWindows();
    if (name == "incoming-call") host::PrintCallingWindows();
    // The meeting reminder counting down, and the availability alert beside it.
    if (name == "meeting-reminder" || name == "reminder-later" || name == "availability-alert")
      host::PrintToastWindows();
    if (name == "attachments") host::PrintAttachments(u"open-studio@groups.sim.local", u"os-files");
    // The user's edit of the Open Studio message with its pictures and file.
    if (name == "edit-with-files")
      host::PrintEditWithFiles(u"open-studio@groups.sim.local", u"os-files");
    if (name == "after-files-edit")
      host::PrintRowAfterFilesEdit(u"open-studio@groups.sim.local", u"os-files");
    if (name == "starred") host::PrintStarredPage();
    if (name == "system-notifications") host::PrintSystemNotifications();
    if (name == "availability-alert") host::PrintShownTips();
    if (name == "focus-notice") host::PrintFocusNotice();
    host::PrintDisclaimer();
    // The marked-unread steps in rui's chat, whose user mark stands on r-h3.
    if (name == "unread-marked") host::PrintUnreadMarks(u"rui@sim.local", "marked", u"r-h3");
    if (name == "unread-jump") host::PrintUnreadMarks(u"rui@sim.local", "jump", u"r-h3");
    if (name == "unread-cleared") host::PrintUnreadMarks(u"rui@sim.local", "cleared", u"r-h3");
    // The design team's chat after a message was edited and another deleted under it.
    if (name == "chat-changed")
      host::PrintMessageRowsAfterChanges(u"design-team@groups.sim.local", u"dt-edited");
    if (name == "compose-objects") host::PrintComposeObjects(u"design-team@groups.sim.local");
    // The mention list the user opened after the objects, and the mention Tab chose from it
    // (told with the next picture, the chat search's).
    if (name == "mention-list") host::PrintMentionList(u"design-team@groups.sim.local");
    if (name == "chat-search") host::PrintComposeAfterMention(u"design-team@groups.sim.local");
    if (name == "chat-messages") host::PrintLinkPreviews(u"design-team@groups.sim.local");
    // The shown chat's reaction rows, at every picture of it.
    host::PrintReactionRows();
    // Alex's stand-up card, its edit window, and the field the edit changed.
    if (name == "card") host::PrintAppCardRows(backend, u"alex@sim.local");
    if (name == "media-rows") host::PrintMediaRows(u"alex@sim.local");
    // The bar over Kim's message that the pointer rests on.
    if (name == "hover-bar") host::PrintHoverBar(u"design-team@groups.sim.local", u"m-5");
    // The stand-up bot's card and its plain message.
    if (name == "bot-card") host::PrintBotCardRows(u"standup-bot@sim.local");
    // The voice message and call record rows delivered into alex's chat, before and while
    // the voice plays.
    if (name == "service-rows" || name == "voice-playing")
      host::PrintServiceRows(backend, u"alex@sim.local");
    // The pin notice's link followed: the pinned message brought into view.
    if (name == "pin-jump") host::PrintPinJump(backend, u"alex@sim.local", 1699990000000000);
    // The code snippet edit window, empty and filled, and the package its send built.
    if (name == "snippet-edit" || name == "snippet-filled") host::PrintSnippetEditWindow();
    if (name == "snippet-sent") host::PrintSentSnippetPackage(backend);
    if (name == "snippet-download" || name == "snippet-preview") host::PrintCodeSnippetWindows();
    if (name == "card-edit") host::PrintAppCardEditWindow();
    if (name == "card-edited") host::PrintAppCardFieldAfterEdit(backend, u"alex@sim.local", u"Due");
    // The release card's elements, their fold, the select's saved choice and the link menu.
    if (name == "card-elements") host::PrintAppCardElements(backend, u"alex@sim.local");
    if (name == "card-folded") host::PrintAppCardFolded(backend, u"alex@sim.local");
    if (name == "card-select") {
      host::PrintAppCardSelectAfterChoice(backend, u"alex@sim.local");
      for (const std::string& line : backend.App().Templates().Calls().Lines())
        if (line.find("SendSelectAction(") != std::string::npos)
          std::printf("    templates %s\n", line.c_str());
    }
    if (name == "card-link-menu") host::PrintAppCardMenu();
    // The tip window the outdated-messages row's information button opens.
    if (name == "outdated-tip") {
      HWND tip = FindWindowW(u"TKCOutdatedMessagesTipsWndClass", nullptr);
      std::printf("outdated tip window: %s\n", tip && IsWindowVisible(tip) ? "shown" : "not shown");
    }
    if (name == "slash-commands") host::PrintSlashCommands(u"standup-bot@sim.local");
    if (name == "compose-menu") host::PrintComposeMenu();
    if (name == "thread-replied") {
      host::PrintReplyBoxAfterSend(u"design-team@groups.sim.local", u"m-5");
      for (const std::string& line : backend.Messenger().Calls().Lines())
        if (line.rfind("SendChatMessage(", 0) == 0 && line.find(",m-5)") != std::string::npos)
          std::printf("    messenger %s\n", line.c_str());
    }
    // The review message deleted by Bo: its replies stay under the deleted-message row.
    if (name == "thread-root-deleted")
      host::PrintNotLoadableRow(u"design-team@groups.sim.local", u"m-4");
    // Kim's answer after her edit, and the slides alex sent while the user downloads them.
    if (name == "row-edited") host::PrintEditedRow(u"design-team@groups.sim.local", u"m-5");
    if (name == "file-offered" || name == "file-downloading" || name == "file-downloaded")
      host::PrintFileRow(u"alex@sim.local", u"slides.pdf");
    if (name == "thread-open" || name == "thread-reply")
      host::PrintThread(u"design-team@groups.sim.local", u"m-4");
    // The design team's rows after a deletion and an unpin by another member, from the row
    // before the deleted one.
    if (name == "rows-after-delete")
      host::PrintMessageRowsAfterBackendEvents(u"design-team@groups.sim.local", u"dt-edited");
    // The emoji picker opened from alex's compose box, its search and its skin-tone window.
    if (name == "emoji-picker") host::PrintEmojiPicker();
    if (name == "emoji-search") host::PrintEmojiSearch();
    if (name == "skin-tone") host::PrintSkinToneWindow();
    if (name == "gif-panel") host::PrintGifPanel();
    // The custom emoji tab: its tiles, the sticker sent from it, its delete bar, and the tip
    // of a duplicate upload at alex's emoji button.
    if (name == "stickers") host::PrintCustomEmojiPanel();
    if (name == "sticker-delete") {
      host::PrintSentSticker(backend, u"alex@sim.local");
      host::PrintStickerDeleteBar();
    }
    if (name == "sticker-tip") host::PrintEmojiNotificationTip(u"alex@sim.local");
    host::PrintReactionWindows();
    host::PrintUpdateWindows();
    host::PrintReportProblemForm();
    host::PrintLeaveMessageWindow();
    host::PrintAboutAndCrashPrompt();
    host::PrintProxyAndJoinOptionWindows();
    host::PrintFeedbackWindows();
    host::PrintNotificationDialogs();
    host::PrintQuickReactions();
    host::PrintChatInfoSnapshot(backend, name);
  };
  hooks.snapshot = [&options, &reportShown](const std::string& name) {
    reportShown(name);
    if (options.snapshots.empty())
      std::printf("picture %s not written: no --snapshot folder\n", name.c_str());
    else host::WriteDesktopPicture(options.snapshots, name);
  };
  hooks.windowSnapshot = [&options, &reportShown](const std::string& name,
                                                  const std::u16string& windowClass) {
    reportShown(name);
    const std::string undone = "picture " + name + " not written";
    HWND hwnd = ShownWindowOfClass(windowClass, undone.c_str());
    if (!hwnd) return;
    if (options.snapshots.empty()) std::printf("%s: no --snapshot folder\n", undone.c_str());
    else host::WriteWindowPicture(hwnd, options.snapshots, name);
  };
  hooks.press = [](const std::u16string& windowClass, unsigned key) {
    pt::testing::PumpUntilIdle();
    HWND hwnd = FindWindowW(windowClass.c_str(), nullptr);
    if (!hwnd || !IsWindowVisible(hwnd)) {
      std::printf("key %u not pressed: no window of class %s is shown\n", key,
                  pt::Utf16ToUtf8(windowClass).c_str());
      return;
    }
    // Return while the slash-command popup shows chooses its command.
    const bool slashShown = key == 13 && host::IsSlashPopupShown();
    pt::testing::PressKey(hwnd, key);
    pt::testing::PumpUntilIdle();
    if (slashShown) host::PrintComposeAfterCommand(u"standup-bot@sim.local");
    if (windowClass == host::kMainMenuClass && key == 39) host::PrintDndSubMenu();
    if (windowClass == host::kMainMenuClass && key == 27) host::PrintMainMenuClosed();
  };
  // A chord arrives as the user makes it: the modifier goes down, the key goes down and up,
  // the modifier comes up.
  hooks.chord = [](const std::u16string& windowClass, unsigned modifier, unsigned key) {
    pt::testing::PumpUntilIdle();
    HWND hwnd = ShownWindowOfClass(windowClass, "chord not pressed");
    if (!hwnd) return;
    pt::testing::SendKey(hwnd, modifier, true);
    pt::testing::PressKey(hwnd, key);
    pt::testing::SendKey(hwnd, modifier, false);
    pt::testing::PumpUntilIdle();
  };
  hooks.tray = [](unsigned command) {
    pt::testing::PumpUntilIdle();
    auto icons = pt::testing::NotifyIcons();
    if (icons.empty()) {
      std::printf("tray command %u not picked: the client has no tray icon\n", command);
      return;
    }
    pt::testing::PickNextPopupCommand(command);
    if (!pt::testing::ClickNotifyIcon(icons[0].hWnd, icons[0].id, pt::testing::TrayClick::kRight)) {
      std::printf("tray command %u not picked: the tray icon could not be clicked\n", command);
      return;
    }
    pt::testing::PumpUntilIdle();
    auto menu = pt::testing::LastShownPopupMenu();
    if (!menu) std::printf("tray command %u not picked: the tray icon showed no menu\n", command);
    else std::printf("tray menu picked: %u\n", menu->picked);
  };
  hooks.menu = [](unsigned command, bool close) {
    pt::testing::PumpUntilIdle();
    if (!pt::testing::ShownDrawMenu()) {
      if (close) std::printf("draw menu not closed: no menu is up\n");
      else std::printf("draw menu command %u not picked: no menu is up\n", command);
      return;
    }
    if (close) pt::testing::AnswerShownDrawMenu(0);
    else pt::testing::PickShownDrawMenuCommand(command);
    pt::testing::PumpUntilIdle();
    if (close) std::printf("draw menu closed\n");
    else std::printf("draw menu picked: %u\n", command);
  };
  hooks.type = [](const std::u16string& windowClass, const std::u16string& text) {
    pt::testing::PumpUntilIdle();
    HWND hwnd = ShownWindowOfClass(windowClass, "text not typed");
    if (!hwnd) return;
    pt::testing::TypeText(hwnd, text);
    pt::testing::PumpUntilIdle();
  };
  hooks.select = [](const std::u16string& windowClass, const std::u16string& control, long start,
                    long end) {
    pt::testing::PumpUntilIdle();
    auto* edit = static_cast<DuiLib::CRichEditUI*>(
        ControlOfWindow(windowClass, control, u"RichEdit", "nothing selected"));
    if (!edit) return;
    // As a drag from start to end leaves it: the anchor at start, the caret at end.
    edit->SetSel(start, end);
    pt::testing::PumpUntilIdle();
  };
  // The pointer onto the control's centre, left there: the control hears it come, and the
  // control it was over before hears it go.
  // A list the last hover scrolled to reach its control goes back where it stood once the
  // pointer moves on, so a look at a row leaves the chat as it was. Found again by name: the
  // list may have gone in between.
  struct HoverScroll {
    HWND window = nullptr;
    std::u16string list;
    SIZE before = {0, 0};
  };
  hooks.emoji = [&backend] {
    pt::testing::PumpUntilIdle();
    host::PrintEmojiCatalogue(g_scriptModule, backend);
  };
  auto hoverScroll = std::make_shared<HoverScroll>();
  hooks.hover = [hoverScroll](const std::u16string& windowClass, const std::u16string& control) {
    pt::testing::PumpUntilIdle();
    if (hoverScroll->window && IsWindow(hoverScroll->window)) {
      auto* list = dynamic_cast<DuiLib::CListUI*>(
          host::FindShownNamed(hoverScroll->window, hoverScroll->list.c_str()));
      if (list) list->SetScrollPos(hoverScroll->before);
      pt::testing::PumpUntilIdle();
    }
    *hoverScroll = HoverScroll{};
    DuiLib::CControlUI* target = ControlOfWindow(windowClass, control, nullptr, "no hover");
    if (!target) return;
    ListScrolled scrolled;
    BringIntoListView(target, &scrolled);
    if (scrolled.list && !scrolled.list->GetName().IsEmpty())
      *hoverScroll = HoverScroll{scrolled.list->GetManager()->GetPaintWindow(),
                                 std::u16string(scrolled.list->GetName().View()), scrolled.before};
    const RECT rc = target->GetPos();
    pt::testing::MoveMouse(target->GetManager()->GetPaintWindow(), (rc.left + rc.right) / 2,
                           (rc.top + rc.bottom) / 2);
    pt::testing::PumpUntilIdle();
  };
  hooks.click = [&backend](const std::u16string& windowClass, const std::u16string& control) {
    pt::testing::PumpUntilIdle();
    DuiLib::CControlUI* target = ControlOfWindow(windowClass, control, nullptr, "no click");
    if (!target) return;
    // The names of the who-reacted tooltip, told before its show-more button replaces it.
    if (windowClass == u"TKEmojiReactionBuddyListTooltipClass") host::PrintReactionWindows();
    BringIntoListView(target);
    RECT rc = target->GetPos();
    int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
    HWND hwnd = target->GetManager()->GetPaintWindow();
    const size_t menusBefore = pt::testing::DrawMenuShowings().size();
    pt::testing::MoveMouse(hwnd, x, y);
    pt::testing::PumpUntilIdle();
    // Hovering may lay the window out anew (the chat header shows its dock button): the user
    // clicks where the control stands once the pointer is over it.
    rc = target->GetPos();
    if (!PtInRect(&rc, POINT{x, y})) {
      x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
      pt::testing::MoveMouse(hwnd, x, y);
      pt::testing::PumpUntilIdle();
    }
    pt::testing::Click(hwnd, x, y);
    pt::testing::PumpUntilIdle();
    // The chat's tool bar, meet and pinned buttons drop owner-drawn menus.
    if (control == u"btn_upload" || control == u"btn_meet_option" ||
        control == u"btn_screen_shot_option" || control == u"pin_content_more")
      host::PrintDrawMenusShown(menusBefore, control == u"btn_upload");
    if (control == u"btn_meet") host::PrintShownPanelMeetState();
    if (control == u"btn_avatar") host::PrintMainMenu(hwnd);
    if (windowClass == host::kMainMenuClass && control == u"ele_away")
      host::PrintOwnPresence(backend.Messenger());
    if (windowClass == host::kToastWindowClass) host::PrintToastClick(backend, control);
    if (control == u"btn_more") host::PrintShownMessageMenu();
    if (windowClass == u"TKEmojiSkintoneSelectWndClass") host::PrintChosenSkinTone(g_scriptModule);
    if (control == u"btn_sendemoji") host::NoteEmojiButtonClick();
  };
  // The right button at the centre of the last shown control of the name (the newest row's,
  // in a list), then the context-menu message the system sends after it.
  hooks.rclick = [](const std::u16string& windowClass, const std::u16string& control) {
    pt::testing::PumpUntilIdle();
    HWND window = ShownWindowOfClass(windowClass, "no right click");
    DuiLib::CControlUI* target =
        window ? host::FindLastShownNamed(window, control.c_str()) : nullptr;
    if (!target) {
      if (window)
        std::printf("no right click: the window of class %s shows no control %s\n",
                    pt::Utf16ToUtf8(windowClass).c_str(), pt::Utf16ToUtf8(control).c_str());
      return;
    }
    RightClickMiddle(target);
  };
  hooks.rclickItem = [](const std::u16string& windowClass, const std::u16string& list,
                        const std::u16string& text) {
    DuiLib::CControlUI* row = ListItemHoldingText(windowClass, list, text, "no right click");
    if (!row) return;
    // The click lands on the text itself, not on a reply the row shows under it.
    DuiLib::CControlUI* target = TextPartControl(row, text);
    RightClickMiddle(target ? target : row);
    host::PrintShownMessageMenu();
  };
  // The caption's maximise and restore buttons: the system command they send.
  hooks.windowState = [](const std::u16string& windowClass, bool maximize) {
    pt::testing::PumpUntilIdle();
    HWND window = ShownWindowOfClass(windowClass, maximize ? "not maximised" : "not restored");
    if (!window) return;
    SendMessageW(window, WM_SYSCOMMAND, maximize ? SC_MAXIMIZE : SC_RESTORE, 0);
    pt::testing::PumpUntilIdle();
  };
  // The next file dialog's answer: the file staged from sim/data/files.
  hooks.chooseFile = [](const std::u16string& name) {
    std::u16string path = sim::StageDataFile(name);
    if (path.empty()) {
      std::printf("no file chosen: no file %s in the demo's folder\n",
                  pt::Utf16ToUtf8(name).c_str());
      return;
    }
    pt::testing::QueueFileDialogPath(std::move(path));
  };
  // The shell's drop: the files staged from sim/data/files, at the control's centre. A drop
  // the window did not take is freed here, as the shell's caller would.
  hooks.drop = [](const std::u16string& windowClass, const std::u16string& control,
                  const std::vector<std::u16string>& files) {
    pt::testing::PumpUntilIdle();
    DuiLib::CControlUI* target = ControlOfWindow(windowClass, control, nullptr, "no drop");
    if (!target) return;
    std::vector<std::u16string> paths;
    for (const std::u16string& file : files) {
      std::u16string path = sim::StageDataFile(file);
      if (path.empty())
        std::printf("not dropped: no file %s in the demo's folder\n",
                    pt::Utf16ToUtf8(file).c_str());
      else paths.push_back(std::move(path));
    }
    const RECT rc = target->GetPos();
    const std::size_t blocksBefore = pt::testing::LiveGlobalBlocks();
    HDROP drop = pt::testing::MakeDropFiles(
        paths, POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    if (!drop) return;
    PostMessageW(target->GetManager()->GetPaintWindow(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(drop), 0);
    pt::testing::PumpUntilIdle();
    if (pt::testing::LiveGlobalBlocks() > blocksBefore) DragFinish(drop);
  };
  hooks.clickItem = [](const std::u16string& windowClass, const std::u16string& list,
                       const std::u16string& text) {
    pt::testing::PumpUntilIdle();
    auto* items =
        dynamic_cast<DuiLib::CListUI*>(ControlOfWindow(windowClass, list, nullptr, "no click"));
    if (!items) return;
    DuiLib::CControlUI* target =
        FirstListItem(items, [&](DuiLib::CControlUI* item) { return HoldsLabelText(item, text); });
    if (!target) {
      std::printf("no click: the list %s shows no item reading \"%s\"\n",
                  pt::Utf16ToUtf8(list).c_str(), pt::Utf16ToUtf8(text).c_str());
      return;
    }
    // A row below the list's edge is scrolled in first, as the user scrolls to it.
    BringIntoListView(target);
    if (DuiLib::CControlUI* button = NarrowTextButton(target, text)) target = button;
    const RECT rc = target->GetPos();
    const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
    HWND hwnd = target->GetManager()->GetPaintWindow();
    pt::testing::MoveMouse(hwnd, x, y);
    pt::testing::PumpUntilIdle();
    pt::testing::Click(hwnd, x, y);
    pt::testing::PumpUntilIdle();
  };
  // The pointer onto the middle of the text in the first shown row of the list whose text
  // holds it (its parts' texts, as the rows of a message list keep theirs in their bodies),
  // scrolled into the list's view first.
  hooks.hoverItem = [](const std::u16string& windowClass, const std::u16string& list,
                       const std::u16string& text) {
    if (DuiLib::CControlUI* row = ListItemHoldingText(windowClass, list, text, "no hover"))
      PointAtRowText(row, text);
  };
  // The pointer onto the row as hoveritem puts it, so the row shows what it shows under the
  // pointer, then onto the N-th shown control of the name inside the row; a click there with
  // clickin.
  hooks.inItem = [](const std::u16string& windowClass, const std::u16string& list,
                    const std::u16string& text, const std::u16string& control, int index,
                    bool click) {
    const char* undone = click ? "no click" : "no hover";
    DuiLib::CControlUI* row = ListItemHoldingText(windowClass, list, text, undone);
    if (!row) return;
    PointAtRowText(row, text);
    HWND hwnd = row->GetManager()->GetPaintWindow();
    RECT rc;
    int left = index;
    DuiLib::CControlUI* target = NthShownNamed(row, control, left);
    if (DuiLib::CControlUI* holder = target ? nullptr : ShownHolderOfHidden(row, control)) {
      // A control that shows while the pointer is over its part of the row (a reaction row's
      // add button): the pointer goes there first, as the user's does.
      BringIntoListView(holder);
      rc = holder->GetPos();
      pt::testing::MoveMouse(hwnd, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
      pt::testing::PumpUntilIdle();
      left = index;
      target = NthShownNamed(row, control, left);
    }
    if (!target) {
      std::printf("%s: the item holding \"%s\" shows no control %s of index %d\n", undone,
                  pt::Utf16ToUtf8(text).c_str(), pt::Utf16ToUtf8(control).c_str(), index);
      return;
    }
    // A control at the row's foot may lie below the list's edge: scrolled in as the user
    // scrolls to it, the pointer staying over the row.
    BringIntoListView(target);
    rc = target->GetPos();
    const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
    pt::testing::MoveMouse(hwnd, x, y);
    pt::testing::PumpUntilIdle();
    if (!click) return;
    pt::testing::Click(hwnd, x, y);
    pt::testing::PumpUntilIdle();
    // What the click starts at once runs on the system's shortest timer (10 ms), which has
    // passed before the user's next action.
    pt::testing::AdvanceClock(10);
    pt::testing::PumpUntilIdle();
  };
  // A button found by what it reads, clicked where it stands as the user does.
  hooks.clickText = [](const std::u16string& windowClass, const std::u16string& text) {
    pt::testing::PumpUntilIdle();
    HWND window = ShownWindowOfClass(windowClass, "no click");
    DuiLib::CControlUI* target = window ? host::FindShownButtonReading(window, text) : nullptr;
    if (!target) {
      if (window)
        std::printf("no click: the window of class %s shows no button reading \"%s\"\n",
                    pt::Utf16ToUtf8(windowClass).c_str(), pt::Utf16ToUtf8(text).c_str());
      return;
    }
    BringIntoListView(target);
    host::ClickControl(target->GetManager()->GetPaintWindow(), target);
    pt::testing::PumpUntilIdle();
  };
  // What a click on a label's link sends: the label's "link" notification with the link's
  // index, then the link message to its window. A link the label does not hold is no click.
  hooks.link = [](const std::u16string& windowClass, const std::u16string& control, int index) {
    pt::testing::PumpUntilIdle();
    auto* label = static_cast<DuiLib::CLabelUI*>(
        ControlOfWindow(windowClass, control, u"Label", "no link followed"));
    if (!label) return;
    if (index >= label->GetLinkCount()) {
      std::printf("no link followed: %s holds %d links, none of index %d\n",
                  pt::Utf16ToUtf8(control).c_str(), label->GetLinkCount(), index);
      return;
    }
    DuiLib::CPaintManagerUI* pm = label->GetManager();
    HWND hwnd = pm->GetPaintWindow();
    const WPARAM self = reinterpret_cast<WPARAM>(label);
    pm->SendNotify(label, DUI_MSGTYPE_LINK, static_cast<WPARAM>(index));
    // The handlers may have destroyed the label and its window.
    if (IsWindow(hwnd)) SendMessageW(hwnd, UIMSG_LINKCLICK, self, static_cast<LPARAM>(index));
    pt::testing::PumpUntilIdle();
  };
  // The pointer over the link's second character (its first is the mention's or channel's
  // mark), the text services told of it as the pointer stops, then the click there.
  hooks.clickLink = [](const std::u16string& windowClass, const std::u16string& text) {
    pt::testing::PumpUntilIdle();
    HWND window = ShownWindowOfClass(windowClass, "no link clicked");
    CHARRANGE range = {-1, -1};
    DuiLib::CRichEditUI* edit = window ? host::FindShownMessageLink(window, text, &range) : nullptr;
    if (!edit) {
      if (window)
        std::printf("no link clicked: the window of class %s shows no link reading \"%s\"\n",
                    pt::Utf16ToUtf8(windowClass).c_str(), pt::Utf16ToUtf8(text).c_str());
      return;
    }
    BringIntoListView(edit);
    const long at = range.cpMax - range.cpMin > 1 ? range.cpMin + 1 : range.cpMin;
    const POINT pt = edit->PosFromChar(at);
    HWND hwnd = edit->GetManager()->GetPaintWindow();
    pt::testing::MoveMouse(hwnd, pt.x + 1, pt.y + 2);
    SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    pt::testing::PumpUntilIdle();
    pt::testing::Click(hwnd, pt.x + 1, pt.y + 2);
    pt::testing::PumpUntilIdle();
    host::PrintComposeBoxOfShownChat();
  };
  size_t ran = script.Run(backend.Script(), hooks);
  pt::testing::PumpUntilIdle();
  reportSearch();
  reportMessage();
  reportSessionMessage();
  reportChatPage();
  reportVoice();
  reportSend();
  reportDrop();
  reportCompose();
  reportHeader();
  if (quit)
    std::printf("the script ended at line %d, step %zu of %zu: the module quit\n",
                script.Steps()[ran - 1].line, ran, script.Steps().size());
  else std::printf("the script ran its %zu steps\n", ran);
  return quit;
}

// What the module made of the code editor component (the script stages it into the data
// folder); asking loads it when nothing has yet, as every editor's user does first.
void PrintCodeEditorComponent(Vrel::IVrelMessageQueueClient* module) {
  auto* facts = dynamic_cast<ICodeEditorComponentFacts*>(module);
  const ICodeEditorComponentFacts::Component component =
      facts ? facts->GetCodeEditorComponent() : ICodeEditorComponentFacts::Component();
  if (!component.loaded) {
    std::printf("code editor component: not loaded\n");
    return;
  }
  std::printf("code editor component: loaded %s from %s, properties %s\n",
              pt::Utf16ToUtf8(component.version).c_str(), pt::Utf16ToUtf8(component.folder).c_str(),
              pt::Utf16ToUtf8(component.propertiesPath).c_str());
}

// Without a script: a buddy writes, then the server tells the client to leave; its notice
// counts down, then the client asks the app module for a restart and quits.
void RunBuiltInStory(sim::SimHost& backend, const Options& options) {
  RunFor(options.runMs / 2);
  std::u16string buddy;
  for (const auto& candidate : backend.Data().Messenger().buddies)
    if (!candidate.self && buddy.empty()) buddy = candidate.jid;
  if (!buddy.empty()) {
    backend.Script().DeliverMessage(buddy, u"Hello from the simulated backend");
    std::printf("a buddy (%s) sent a message\n", pt::Utf16ToUtf8(buddy).c_str());
  }
  RunFor(options.runMs - options.runMs / 2);

  host::PrintDesktopState(backend);

  backend.Script().LeaveNotice(1, 0);
  pt::testing::PumpUntilIdle();
  host::PrintWindows("windows with the leave notice:");
  if (!options.snapshots.empty()) host::WriteSnapshots(options.snapshots);
  unsigned waited = 0;
  if (RunUntilQuit(30000, &waited))
    std::printf("the leave notice's countdown ran out after %u ms\n", waited);
  else std::printf("the module did not quit within %u ms of the leave notice\n", waited);
}

// Right-clicks the client's tray icon, prints the menu it shows and picks its Quit (the main
// window's or the sign-in window's); true when the module then posted its quit message. A
// signed-in client shows the main window's menu even while a meeting hides that window.
bool QuitFromTrayMenu(Vrel::IYLUIProvider* provider, bool signedIn) {
  auto icons = pt::testing::NotifyIcons();
  if (icons.empty()) {
    std::printf("the tray menu was not opened: the client has no tray icon\n");
    return false;
  }
  const UINT quit = signedIn || provider->IsWindowOfKindVisible(1) ? 10025 : 10032;
  pt::testing::PickNextPopupCommand(quit);
  if (!pt::testing::ClickNotifyIcon(icons[0].hWnd, icons[0].id, pt::testing::TrayClick::kRight)) {
    std::printf("the tray icon could not be clicked\n");
    return false;
  }
  pt::testing::PumpUntilIdle();
  auto menu = pt::testing::LastShownPopupMenu();
  if (!menu) {
    std::printf("the tray icon showed no menu\n");
    return false;
  }
  std::printf("tray menu shown:\n%s", pt::FormatShownMenu(*menu).c_str());
  std::printf("tray menu picked: %u\n", menu->picked);
  unsigned waited = 0;
  return RunUntilQuit(10000, &waited);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return 64;
  // A script is read whole before anything starts, so a bad one costs no run.
  sim::ScriptFile script;
  if (!options.script.empty()) {
    std::string error;
    if (!script.Load(options.script, &error)) {
      std::fprintf(stderr, "ptui-host: %s\n", error.c_str());
      return 64;
    }
  }

  fs::path program = ProgramFolder();
  fs::path home =
      options.home.empty() ? program.parent_path() / "demo-home" : fs::path(options.home);
  std::error_code ec;
  fs::create_directories(home, ec);
  setenv("PTUI_HOME", home.c_str(), 1);
  if (!InstallTrustRoot(home))
    std::fprintf(stderr, "ptui-host: could not install the trust root in %s\n", home.c_str());
  if (!options.resources.empty())
    pt::testing::SetExecutablePath((fs::path(options.resources) / "ptui-host").string());

  // The run is reproducible: the clock moves only as the host says.
  pt::testing::UseManualClock();
  CoInitialize(nullptr);

  std::string error;
  std::unique_ptr<sim::SimHost> backend = sim::SimHost::CreateDefault(&error);
  if (!backend) {
    std::fprintf(stderr, "ptui-host: the sample data did not load: %s\n", error.c_str());
    return 3;
  }
  backend->Install();
  // The crash reporter is the host's: loaded before the module, which only looks it up.
  HMODULE crashReporter = LoadLibraryW(u"kCrashReport.dll");
  if (!crashReporter)
    std::fprintf(stderr, "ptui-host: kCrashReport.dll could not be loaded; no crash properties\n");

  std::u16string modulePath = pt::Utf8ToUtf16((program / "libptui.so").string());
  HMODULE library = LoadLibraryW(modulePath.c_str());
  if (!library) {
    std::fprintf(stderr, "ptui-host: libptui.so could not be loaded from %s\n", program.c_str());
    return 4;
  }
  using InitFn = Vrel::IVrelMessageQueueClient* (*)();
  using TermFn = int (*)(Vrel::IVrelMessageQueueClient*);
  auto init = reinterpret_cast<InitFn>(GetProcAddress(library, "InitModule"));
  auto term = reinterpret_cast<TermFn>(GetProcAddress(library, "TermModule"));
  if (!init || !term) {
    std::fprintf(stderr, "ptui-host: libptui.so does not export InitModule and TermModule\n");
    return 4;
  }

  Vrel::IVrelMessageQueueClient* module = init();
  if (!module) {
    DWORD code = GetLastError();
    std::fprintf(stderr,
                 "ptui-host: the module did not start (error %lu): the resource library "
                 "kWinRes.dll in %s is "
                 "missing, unsigned, altered or signed by another publisher\n",
                 static_cast<unsigned long>(code),
                 (options.resources.empty() ? program : fs::path(options.resources)).c_str());
    term(nullptr);
    FreeLibrary(library);
    backend->Uninstall();
    return 2;
  }
  auto* provider = dynamic_cast<Vrel::IYLUIProvider*>(module);
  if (!provider) {
    std::fprintf(stderr, "ptui-host: the module object has no UI provider face\n");
    term(module);
    return 5;
  }
  std::printf("module %s started\n", module->GetModuleId());
  g_scriptModule = module;

  SendModuleMessage(module, kYLMBMsg_NotifyClientRegistry);
  provider->Init(0, 0);
  SendModuleMessage(module, kYLMBMsg_NotifyAfterInit);
  provider->ShowMainWindow(0, 0, 0);
  pt::testing::PumpUntilIdle();
  host::PrintWindows("windows after start-up:");
  std::printf("sign-in window visible: %s\n", provider->IsWindowOfKindVisible(2) ? "yes" : "no");
  if (!options.snapshots.empty()) host::WriteSnapshots(options.snapshots);

  if (!host::SignInThroughTheWindow(*backend, options.snapshots))
    std::printf("the sign-in through the window failed\n");
  else host::ShowMainWindow(options.snapshots);
  host::PrintShortcuts();
  if (!options.script.empty()) {
    pt::testing::PumpUntilIdle();
    bool quit = RunScript(script, *backend, options);
    host::PrintDesktopState(*backend);
    if (!quit && !QuitFromTrayMenu(provider, backend->App().IsSignedIn() != FALSE))
      std::printf("the module did not quit from the tray menu\n");
  } else {
    RunBuiltInStory(*backend, options);
  }
  PrintCodeEditorComponent(module);
  host::PrintWindows("windows before shutdown:");

  SendModuleMessage(module, kYLMBMsg_NotifyBeforeTerm);
  provider->Uninit(0);
  SendModuleMessage(module, kYLMBMsg_NotifyClientUnRegistry);
  std::printf("TermModule answered %d\n", term(module));
  pt::testing::PumpUntilIdle();
  FreeLibrary(library);
  host::PrintQuitReport(*backend);
  host::PrintSettingsTexts(*backend);
  if (crashReporter) FreeLibrary(crashReporter);
  backend->Uninstall();
  host::PrintWindows("windows left:");
  host::PrintCreatedWindows();
  CoUninitialize();
  return 0;
}
