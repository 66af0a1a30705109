#pragma once
// One worker thread for slow chat work: queued delegates run in the order they were posted,
// one at a time, away from the UI thread. A delegate equal to one still queued or running
// (same object, same method) is not queued twice. Owned by the chat manager, which starts it
// with the chat services and stops it with them.

#include <atomic>
#include <list>
#include <memory>
#include <unordered_set>

#include "controls/ThreadHandle.h"
#include "duilib/Delegate.h"
#include "vadorar/Critical.h"
#include "vadorar/State.h"
#include "win32/WinTypes.h"

class ChatTaskQueue {
 public:
  ChatTaskQueue() = default;
  // Stops the queue: the running task is waited for, the waiting ones are dropped.
  ~ChatTaskQueue();
  ChatTaskQueue(const ChatTaskQueue&) = delete;
  ChatTaskQueue& operator=(const ChatTaskQueue&) = delete;

  // 1 when the worker runs (already, or newly started); 0 when no thread could be made, or
  // when a task that has just stopped the queue asks to start it again.
  int Start();
  // Always 1. On the UI thread it waits for the running task, ends the worker and drops the
  // waiting tasks unrun. From a task (on the worker) it only asks the worker to end once that
  // task returns; the owner's next Stop or Start finishes it.
  int Stop();
  // Queues a copy of `task` (the caller keeps its own). 1 when it is queued, or an equal one
  // is queued or running already; 0 when the queue is stopped or stopping.
  int Post(const DuiLib::CDelegateBase& task);
  // For tests and the demo host, which move a manual clock: waits (in real time, at most
  // `ms`) until no task is queued or running, so what the tasks posted to the UI thread is
  // in its queue. False when tasks remain after `ms`; `hadWork` tells whether any did at
  // the call.
  bool WaitUntilIdle(unsigned ms, bool* hadWork = nullptr);

 private:
  friend class ChatTaskQueueTestApi;

  struct TaskHash {
    size_t operator()(const DuiLib::CDelegateBase* task) const { return task->Hash(); }
  };
  struct TaskEqual {
    bool operator()(const DuiLib::CDelegateBase* a, const DuiLib::CDelegateBase* b) const {
      return a->Equals(*b);
    }
  };

  static unsigned WINAPI ThreadProc(void* param);
  void RunWorker();
  // The first task, or null when none waits.
  DuiLib::CDelegateBase* FrontTask();
  // Unlinks the first task (the one that just ran) and hands it over for deletion.
  std::unique_ptr<DuiLib::CDelegateBase> PopFrontTask();
  bool OnWorkerThread() const;

  std::atomic<int> m_bRunning{0};
  // Guards the list and its index.
  Vrel::CCritical m_lock;
  // Oldest first; the running task stays first until it has returned.
  std::list<std::unique_ptr<DuiLib::CDelegateBase>> m_tasks;
  // The tasks of m_tasks by object and method, so a post finds an equal one without a walk.
  std::unordered_set<const DuiLib::CDelegateBase*, TaskHash, TaskEqual> m_index;
  tagThreadHandle m_thread;
  Vrel::CState m_wake;
  std::atomic<int> m_bStopRequest{0};
};
