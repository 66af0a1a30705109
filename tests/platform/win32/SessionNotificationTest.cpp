// The built-in "Wtsapi32.dll": windows registered for session changes hear the session being
// locked and unlocked, the session's information answers its lock state, and a destroyed
// window hears nothing more.

#include <string>

#include "support/platform/DataRootFixture.h"
#include "support/platform/DesktopFixture.h"
#include "testing/Session.h"

namespace pt::testing {
namespace {

// Loads the module at run time and calls it through the pointers fetched by name, so each test
// also covers the lookup of its exports.
class SessionNotificationTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    module = LoadLibraryW(u"Wtsapi32.dll");
    ASSERT_NE(module, nullptr);
    reg = reinterpret_cast<PFN_WTSRegisterSessionNotification>(
        GetProcAddress(module, "WTSRegisterSessionNotification"));
    unreg = reinterpret_cast<PFN_WTSUnRegisterSessionNotification>(
        GetProcAddress(module, "WTSUnRegisterSessionNotification"));
    query = reinterpret_cast<PFN_WTSQuerySessionInformationW>(
        GetProcAddress(module, "WTSQuerySessionInformationW"));
    freeMemory = reinterpret_cast<PFN_WTSFreeMemory>(GetProcAddress(module, "WTSFreeMemory"));
    // A missing export fails here, and a fatal failure in SetUp keeps the test body from calling
    // through a null pointer.
    ASSERT_TRUE(reg && unreg && query && freeMemory);
  }
  void TearDown() override {
    // Counted before the module is released. Each successful query, those in LockFlags included,
    // must have been matched by a call to freeMemory.
    EXPECT_EQ(LiveSessionInfoBuffers(), 0) << "a query buffer was not freed";
    FreeLibrary(module);
    DesktopFixture::TearDown();
  }
  // The lock state as the session's information tells it; -1 when the query fails.
  int LockFlags() {
    LPWSTR buffer = nullptr;
    DWORD bytes = 0;
    // On success the callee allocates the buffer and the caller must free it. On failure there is
    // nothing to free, so the early return leaks nothing.
    if (!query(WTS_CURRENT_SERVER_HANDLE, WTS_CURRENT_SESSION, WTSSessionInfoEx, &buffer, &bytes))
      return -1;
    // The buffer comes back as a wide string pointer whatever class was asked for. For this class
    // it holds a WTSINFOEXW.
    const auto* info = reinterpret_cast<const WTSINFOEXW*>(buffer);
    EXPECT_EQ(bytes, DWORD(sizeof(WTSINFOEXW)));
    EXPECT_EQ(info->Level, 1u);
    EXPECT_EQ(info->Data.WTSInfoExLevel1.SessionId, SessionId());
    EXPECT_EQ(info->Data.WTSInfoExLevel1.SessionState, WTSActive);
    // Copied out before the buffer is freed, because info points into it.
    const int flags = info->Data.WTSInfoExLevel1.SessionFlags;
    freeMemory(buffer);
    return flags;
  }

  // As a member it is in place before SetUp runs and goes away only after TearDown.
  pt::test::DataRootScope root_;
  HMODULE module = nullptr;
  PFN_WTSRegisterSessionNotification reg = nullptr;
  PFN_WTSUnRegisterSessionNotification unreg = nullptr;
  PFN_WTSQuerySessionInformationW query = nullptr;
  PFN_WTSFreeMemory freeMemory = nullptr;
};

TEST_F(SessionNotificationTest, TheModuleIsFoundByNameAndInTheSystemFolder) {
  WCHAR folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  ASSERT_GT(length, 0u);
  // Built from the returned length, which leaves out the terminator. The file name is in capitals,
  // unlike the one SetUp loads.
  std::u16string path = std::u16string(folder, length) + u"\\WTSAPI32.DLL";
  HMODULE again = LoadLibraryW(path.c_str());
  // The same handle for both spellings shows that the full path and the bare name lead to one
  // module, not two.
  EXPECT_EQ(again, module);
  EXPECT_EQ(GetProcAddress(module, "WTSEnumerateSessionsW"), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PROC_NOT_FOUND));
  // Balances the second load only. The one from SetUp stays until TearDown.
  FreeLibrary(again);
}

TEST_F(SessionNotificationTest, LockingAndUnlockingIsPostedToEveryRegisteredWindow) {
  Recorder rec;
  HWND thisSession = rec.Create(WS_POPUP);
  HWND allSessions = rec.Create(WS_POPUP);
  HWND unregistered = rec.Create(WS_POPUP);
  ASSERT_TRUE(reg(thisSession, NOTIFY_FOR_THIS_SESSION));
  ASSERT_TRUE(reg(allSessions, NOTIFY_FOR_ALL_SESSIONS));
  ASSERT_TRUE(reg(allSessions, NOTIFY_FOR_THIS_SESSION)) << "again: still one registration";
  rec.Only({WM_WTSSESSION_CHANGE});
  EXPECT_EQ(LockFlags(), int(WTS_SESSIONSTATE_UNLOCK));

  // The message carries the session's id in its LPARAM and the kind of change in its WPARAM.
  const LPARAM id = static_cast<LPARAM>(SessionId());
  const struct {
    const char* name;
    bool locked;
    // The messages expected for the step, in the order in which the windows were registered. The
    // window registered twice is listed once, and setting the state already in force brings none.
    std::vector<Expected> heard;
  } steps[] = {
      {"locked",
       true,
       {{WM_WTSSESSION_CHANGE, posted, WTS_SESSION_LOCK, id, thisSession},
        {WM_WTSSESSION_CHANGE, posted, WTS_SESSION_LOCK, id, allSessions}}},
      {"locked again", true, {}},
      {"unlocked",
       false,
       {{WM_WTSSESSION_CHANGE, posted, WTS_SESSION_UNLOCK, id, thisSession},
        {WM_WTSSESSION_CHANGE, posted, WTS_SESSION_UNLOCK, id, allSessions}}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    // Drops what the previous step recorded, so that each step is compared with its own messages
    // alone.
    rec.Clear();
    SetSessionLocked(step.locked);
    EXPECT_EQ(IsSessionLocked(), step.locked);
    EXPECT_EQ(LockFlags(), int(step.locked ? WTS_SESSIONSTATE_LOCK : WTS_SESSIONSTATE_UNLOCK))
        << "the query answers the new state at once";
    // The messages are posted and reach the windows only once the queue is pumped. The state is
    // checked before that, which shows that it does not wait for delivery.
    PumpUntilIdle();
    ExpectSequence(rec.Messages(), step.heard, __FILE__, __LINE__);
  }

  // Unregistered or destroyed, a window hears no more; the others still do.
  EXPECT_TRUE(unreg(thisSession));
  EXPECT_TRUE(unreg(unregistered)) << "nothing to undo";
  EXPECT_FALSE(IsRegisteredForSessionChanges(thisSession));
  HWND doomed = rec.Create(WS_POPUP);
  ASSERT_TRUE(reg(doomed, NOTIFY_FOR_THIS_SESSION));
  // Destroyed while still registered, with no call to unregister it, so the destruction alone has
  // to end its registration.
  DestroyWindow(doomed);
  rec.Clear();
  SetSessionLocked(true);
  PumpUntilIdle();
  EXPECT_MESSAGES(rec, {{WM_WTSSESSION_CHANGE, posted, WTS_SESSION_LOCK, id, allSessions}});
  // Leaves the session unlocked, as the test found it.
  SetSessionLocked(false);
  PumpUntilIdle();
}

TEST_F(SessionNotificationTest, RegistrationsAndQueriesThatFail) {
  HWND w = PlainPopup({0, 0, 10, 10});
  SetLastError(0);
  // 2 is neither of the two flags, which are 0 for this session and 1 for all sessions.
  EXPECT_FALSE(reg(w, 2));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  // A made-up handle that belongs to no window. It must give an error of its own, so the one left
  // by the call before cannot pass for it.
  EXPECT_FALSE(reg(reinterpret_cast<HWND>(0x5555), NOTIFY_FOR_THIS_SESSION));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_FALSE(IsRegisteredForSessionChanges(w));
  EXPECT_EQ(SessionChangeRegistrations(w), 0) << "a refused registration is not counted";
  ASSERT_TRUE(reg(w, NOTIFY_FOR_ALL_SESSIONS));
  ASSERT_TRUE(reg(w, NOTIFY_FOR_THIS_SESSION));
  // The count goes by accepted calls, so one window stands at 2, although the test above shows
  // that a window registered twice hears each change once.
  EXPECT_EQ(SessionChangeRegistrations(w), 2);
  ASSERT_TRUE(unreg(w));

  // Shared by all the rows and null from the start, so a failing query that wrote to it would show
  // in the check after each call.
  LPWSTR buffer = nullptr;
  DWORD bytes = 0;
  // Each row gets one argument wrong and keeps the others valid, which ties the error to that
  // argument.
  const struct {
    const char* name;
    HANDLE server;
    DWORD session;
    WTS_INFO_CLASS cls;
    bool withOut;
    DWORD error;
  } rows[] = {
      {"another server", reinterpret_cast<HANDLE>(0x10), WTS_CURRENT_SESSION, WTSSessionInfoEx,
       true, ERROR_INVALID_HANDLE},
      {"another session", WTS_CURRENT_SERVER_HANDLE, 99, WTSSessionInfoEx, true,
       ERROR_CTX_WINSTATION_NOT_FOUND},
      {"a class not served", WTS_CURRENT_SERVER_HANDLE, WTS_CURRENT_SESSION, WTSClientAddress, true,
       ERROR_NOT_SUPPORTED},
      {"no out pointers", WTS_CURRENT_SERVER_HANDLE, WTS_CURRENT_SESSION, WTSSessionInfoEx, false,
       ERROR_INVALID_PARAMETER},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SetLastError(0);
    EXPECT_FALSE(query(row.server, row.session, row.cls, row.withOut ? &buffer : nullptr,
                       row.withOut ? &bytes : nullptr));
    EXPECT_EQ(GetLastError(), row.error);
    // Still null after a failure, so the caller has nothing to free.
    EXPECT_EQ(buffer, nullptr);
  }

  // The session's own id names it as well as WTS_CURRENT_SESSION does.
  ASSERT_TRUE(query(WTS_CURRENT_SERVER_HANDLE, SessionId(), WTSSessionId, &buffer, &bytes));
  EXPECT_EQ(bytes, DWORD(sizeof(DWORD)));
  // For this class the buffer holds a bare DWORD, although its type is a wide string pointer.
  EXPECT_EQ(*reinterpret_cast<DWORD*>(buffer), SessionId());
  freeMemory(buffer);
  // Freeing null is accepted and must not upset the count of live buffers, which TearDown expects
  // to be zero.
  freeMemory(nullptr);
  DestroyWindow(w);
}

}  // namespace
}  // namespace pt::testing
