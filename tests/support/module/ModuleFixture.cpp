#include "support/module/ModuleFixture.h"

#include "testing/DrawMenus.h"

#include "chat/ChatUIManager.h"
#include "chat/services/ChatTaskQueue.h"
#include "module/ModuleEntry.h"
#include "module/YLWndContainer.h"
#include "skarn/ClickGuard.h"
#include "support/module/WndContainerTestApi.h"
#include "testing/Desktop.h"
#include "testing/Shell.h"
#include "vadorar/MessageQueue.h"
#include "win32/Win32.h"

#include <cstdlib>
#include <ctime>

namespace pt::test {

void ModuleFixture::SetUp() {
  // Local times (quiet hours, day boundaries) come out the same on every machine: central
  // European time with its daylight saving.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  m_root = std::make_unique<DataRootScope>();
  pt::testing::ResetDesktop();
  // The shell's record of launches is the process's: each test starts with none.
  pt::testing::ResetShell();
  pt::testing::UseManualClock();
  // The clock starts over, so a click an earlier test took would be measured from its time.
  Skarn::ForgetLastClick();
  CoInitialize(nullptr);
  std::string error;
  m_host = CreateHost(&error);
  ASSERT_TRUE(m_host) << error;
  ASSERT_TRUE(m_host->Install());
  sim::SimHost::ResetViolations();
  CYLWndContainerTestApi::ResetMode();
  BeforeInitModule();
  if (StartsModule()) {
    ASSERT_TRUE(StartModule());
  }
}

std::unique_ptr<sim::SimHost> ModuleFixture::CreateHost(std::string* error) {
  sim::DataSet data;
  if (!data.LoadFile(sim::DataSet::DefaultPath(), error)) return nullptr;
  Json::Value root = data.Root();
  if (EditDataSet(root)) {
    Json::StreamWriterBuilder writer;
    if (!data.LoadText(Json::writeString(writer, root), "edited sample data", error))
      return nullptr;
  }
  return std::make_unique<sim::SimHost>(std::move(data));
}

void ModuleFixture::TearDown() {
  // A menu still shown goes with the windows it hangs from, as on the desktop; the process's
  // menus outlive one test's module and would refuse the next test's showing.
  if (Skarn::CDrawMenu* shown = pt::testing::ShownDrawMenu()) shown->HideMenu();
  StopModule();
  if (m_host) {
    EXPECT_EQ(m_host->App().FileContent().OutstandingBorrows(), 0)
        << "a file lent by the file-content manager was not handed back";
    m_host->Uninstall();
    m_host.reset();
  }
  EXPECT_EQ(sim::SimHost::ViolationCount(), 0) << "the backend called a sink that was taken back";
  EXPECT_EQ(WindowCount(), 0) << "a window was left behind";
  CoUninitialize();
  pt::testing::ResetDesktop();
  m_root.reset();
}

bool ModuleFixture::StartModule() {
  m_module = InitModule();
  if (!m_module) return false;
  if (Vrel::IYLUIProvider* provider = Provider()) {
    provider->Init(0, 0);
    m_initDone = true;
  }
  return true;
}

void ModuleFixture::StopModule() {
  if (m_module && m_initDone) Provider()->Uninit(0);
  m_initDone = false;
  if (m_module) {
    TermModule(m_module);
    m_module = nullptr;
  }
}

Vrel::IYLUIProvider* ModuleFixture::Provider() const {
  return dynamic_cast<Vrel::IYLUIProvider*>(m_module);
}

// The chat task queue's worker runs in real time: its tasks are waited for before each pump,
// so what they post lands at the same step on every run, and a task posted by a pumped
// message is waited for in turn.
void ModuleFixture::Pump() {
  constexpr unsigned kChatTaskWaitMs = 10000;
  CChatUIManager* chat = GetChatUIManager();
  ChatTaskQueue* tasks = chat ? chat->GetTaskQueue() : nullptr;
  for (int round = 0; round < 16; ++round) {
    if (tasks && !tasks->WaitUntilIdle(kChatTaskWaitMs)) ADD_FAILURE() << "a chat task still runs";
    pt::testing::PumpUntilIdle();
    bool pending = false;
    if (tasks) tasks->WaitUntilIdle(0, &pending);
    if (!pending) break;
  }
}

void ModuleFixture::SetThreadUnreadLevel(int level) {
  m_host->Messenger().Threads().SetUnreadLevel(level);
}

void ModuleFixture::SignInToMainWindow() {
  Host().Script().SignIn(0);
  Pump();
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  container->OpenMainFrame();
  Pump();
  ASSERT_TRUE(container->IsWindowOfKindVisible(1));
  ASSERT_FALSE(IsWindowVisible(container->GetWindowHandleByKind(2)));
}

void ModuleFixture::Advance(unsigned ms) { pt::testing::AdvanceClock(ms); }

int ModuleFixture::WindowCount() {
  int count = 0;
  EnumWindows(
      [](HWND, LPARAM counter) -> BOOL {
        ++*reinterpret_cast<int*>(counter);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

HWND ModuleFixture::FindWindowOfClass(const WCHAR* className) {
  return FindWindowW(className, nullptr);
}

void ShellModuleFixture::SetUp() {
  pt::testing::ResetShell();
  ModuleFixture::SetUp();
}

void ShellModuleFixture::TearDown() {
  ModuleFixture::TearDown();
  pt::testing::ResetShell();
}

}  // namespace pt::test
