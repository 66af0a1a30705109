#pragma once
// The message loop of a UI thread, with its message filters and idle handlers. Each UI
// thread has one loop (pt::CurrentMessageLoop); Run, the test pumps and AdvanceClock all
// hand every retrieved message to its filters, in the order they were added, before
// TranslateMessage and DispatchMessageW. A filter answering TRUE consumes the message.

#include <vector>

#include "win32/WinUser.h"

namespace WTL {

class CMessageFilter {
 public:
  virtual ~CMessageFilter() = default;
  virtual BOOL PreTranslateMessage(MSG* pMsg) = 0;
};

class CIdleHandler {
 public:
  virtual ~CIdleHandler() = default;
  virtual BOOL OnIdle() = 0;
};

class CMessageLoop {
 public:
  virtual ~CMessageLoop() = default;

  BOOL AddMessageFilter(CMessageFilter* pMessageFilter);
  BOOL RemoveMessageFilter(CMessageFilter* pMessageFilter);
  BOOL AddIdleHandler(CIdleHandler* pIdleHandler);
  BOOL RemoveIdleHandler(CIdleHandler* pIdleHandler);

  // Reads and dispatches until WM_QUIT; answers its exit code.
  int Run();

  // Offers a message to the filters; TRUE when one consumed it.
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  virtual BOOL OnIdle(int nIdleCount);

  // The filters, then TranslateMessage and DispatchMessageW, for one retrieved message.
  void DispatchOne(MSG* pMsg);

 protected:
  std::vector<CMessageFilter*> m_aMsgFilter;
  std::vector<CIdleHandler*> m_aIdleHandler;
  MSG m_msg = {};
};

}  // namespace WTL

namespace pt {

// The calling thread's loop, created on first use.
WTL::CMessageLoop* CurrentMessageLoop();
// Drops the calling thread's loop (its filters and idle handlers); the next
// CurrentMessageLoop() makes a fresh one.
void ResetCurrentMessageLoop();
// Reads and dispatches through the thread's loop until nothing is waiting (posted, input,
// paint, due timers). WM_QUIT stops it and stays queued for the loop that owns it.
// Answers the number of messages handled.
int PumpMessagesUntilIdle();

}  // namespace pt
