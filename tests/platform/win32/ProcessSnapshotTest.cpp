// The process snapshot lists this process and the processes a test started, with their
// parents; windows given to a started process name it as their owner, and the top-level
// windows are enumerated front to back, the topmost band first.

#include <string>
#include <vector>

#include "support/platform/DesktopFixture.h"
#include "testing/Process.h"
#include "win32/Utf.h"

namespace pt::testing {
namespace {

struct SnapshotEntry {
  DWORD id;
  DWORD parent;
  std::string exe;
};

std::vector<SnapshotEntry> TakeSnapshot() {
  std::vector<SnapshotEntry> entries;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  EXPECT_NE(snapshot, INVALID_HANDLE_VALUE);
  if (snapshot == INVALID_HANDLE_VALUE) return entries;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
    entries.push_back({entry.th32ProcessID, entry.th32ParentProcessID,
                       Utf16ToUtf8(std::u16string(entry.szExeFile))});
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_MORE_FILES));
  EXPECT_TRUE(CloseHandle(snapshot));
  return entries;
}

const SnapshotEntry* FindEntry(const std::vector<SnapshotEntry>& entries, DWORD id) {
  for (const SnapshotEntry& e : entries)
    if (e.id == id) return &e;
  return nullptr;
}

class ProcessSnapshotTest : public DesktopFixture {
 protected:
  void TearDown() override {
    ResetProcessHooks();
    DesktopFixture::TearDown();
  }
};

std::vector<HWND> FrontToBack() {
  std::vector<HWND> order;
  EnumWindows(
      [](HWND hwnd, LPARAM p) {
        reinterpret_cast<std::vector<HWND>*>(p)->push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&order));
  return order;
}

TEST_F(ProcessSnapshotTest, ListsThisProcessAndTheStartedOnesWithTheirParents) {
  const DWORD self = GetCurrentProcessId();
  const DWORD child = StartProcess(u"helper.exe");
  const DWORD grandchild = StartProcess(u"worker.exe", child);
  ASSERT_NE(child, 0u);
  ASSERT_NE(grandchild, 0u);
  EXPECT_EQ(StartProcess(u"orphan.exe", 0x7ffffff0), 0u) << "the parent must be known";
  std::vector<SnapshotEntry> entries = TakeSnapshot();
  const SnapshotEntry* me = FindEntry(entries, self);
  ASSERT_NE(me, nullptr);
  EXPECT_NE(me->parent, self);
  EXPECT_FALSE(me->exe.empty());
  struct Row {
    const char* name;
    DWORD id;
    DWORD parent;
    const char* exe;
  };
  const Row rows[] = {
      {"a child", child, self, "helper.exe"},
      {"the child's child", grandchild, child, "worker.exe"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const SnapshotEntry* e = FindEntry(entries, row.id);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->parent, row.parent);
    EXPECT_EQ(e->exe, row.exe);
  }

  // A snapshot keeps the list of its moment; the ended child's child keeps its parent's id.
  HANDLE before = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  EXPECT_TRUE(EndProcess(child));
  EXPECT_FALSE(EndProcess(child));
  entries = TakeSnapshot();
  EXPECT_EQ(FindEntry(entries, child), nullptr);
  ASSERT_NE(FindEntry(entries, grandchild), nullptr);
  EXPECT_EQ(FindEntry(entries, grandchild)->parent, child);
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  int listed = 0;
  for (BOOL more = Process32FirstW(before, &entry); more; more = Process32NextW(before, &entry))
    listed += entry.th32ProcessID == child;
  EXPECT_EQ(listed, 1);
  // The walk starts again from the first entry.
  ASSERT_TRUE(Process32FirstW(before, &entry));
  EXPECT_TRUE(CloseHandle(before));
}

TEST_F(ProcessSnapshotTest, CallsThatFail) {
  struct Row {
    const char* name;
    DWORD flags;
  };
  for (const Row& row : {Row{"threads", TH32CS_SNAPTHREAD}, Row{"modules", TH32CS_SNAPMODULE},
                         Row{"processes and threads", TH32CS_SNAPPROCESS | TH32CS_SNAPTHREAD}}) {
    SCOPED_TRACE(row.name);
    SetLastError(0);
    EXPECT_EQ(CreateToolhelp32Snapshot(row.flags, 0), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_SUPPORTED));
  }
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry) - 2;
  EXPECT_FALSE(Process32FirstW(snapshot, &entry));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_BAD_LENGTH));
  EXPECT_FALSE(Process32FirstW(snapshot, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_BAD_LENGTH));
  entry.dwSize = sizeof(entry);
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  EXPECT_FALSE(Process32NextW(event, &entry));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
  CloseHandle(event);
  CloseHandle(snapshot);
}

TEST_F(ProcessSnapshotTest, WindowsNameTheirProcessAndAreEnumeratedFrontToBack) {
  const DWORD child = StartProcess(u"helper.exe");
  HWND back = PlainPopup({0, 0, 10, 10});
  HWND front = PlainPopup({0, 0, 10, 10});
  HWND topmost = CreateWindowExW(WS_EX_TOPMOST, u"PtTestPlainPopup", u"", WS_POPUP, 0, 0, 10, 10,
                                 nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(back && front && topmost);
  ASSERT_TRUE(GiveWindowToProcess(front, child));
  EXPECT_FALSE(GiveWindowToProcess(back, 0x7ffffff0)) << "no such process";
  DWORD process = 0;
  EXPECT_EQ(GetWindowThreadProcessId(front, &process), GetCurrentThreadId());
  EXPECT_EQ(process, child);
  GetWindowThreadProcessId(back, &process);
  EXPECT_EQ(process, GetCurrentProcessId());

  EXPECT_EQ(FrontToBack(), (std::vector<HWND>{topmost, front, back}));
  SetWindowPos(back, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(FrontToBack(), (std::vector<HWND>{topmost, back, front}));

  // Ending the process takes its windows with it.
  EXPECT_TRUE(EndProcess(child));
  EXPECT_FALSE(IsWindow(front));
  DestroyWindow(back);
  DestroyWindow(topmost);
}

}  // namespace
}  // namespace pt::testing
