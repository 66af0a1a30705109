// The chat task queue: one worker runs the posted tasks in order; a task equal to one queued
// or running is dropped; a stopped queue takes nothing; a stop drops what waits and frees its
// copies, also when a task itself asks for it. The worker is held on a gate task, never by
// sleeping, so what is queued behind it is known.

#include "chat/services/ChatTaskQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "win32/WinCore.h"

class ChatTaskQueueTestApi {
 public:
  // Queued tasks, the running one included.
  static size_t Queued(ChatTaskQueue& queue) {
    Vrel::CCriticalGuard guard(queue.m_lock);
    return queue.m_tasks.size();
  }
  static unsigned ThreadId(const ChatTaskQueue& queue) { return queue.m_thread.nThreadId; }
  static bool StopRequested(const ChatTaskQueue& queue) { return queue.m_bStopRequest != 0; }
};

namespace {

// The names of the tasks in the order they ran; the test waits here for the worker.
class TaskQueueLog {
 public:
  void Add(const std::string& name) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_names.push_back(name);
    }
    m_changed.notify_all();
  }
  void WaitFor(size_t count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return m_names.size() >= count; });
  }
  std::vector<std::string> Names() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_names;
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_names.clear();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::string> m_names;
};

struct TaskQueueTarget {
  TaskQueueTarget(TaskQueueLog* log, std::string name) : log(log), name(std::move(name)) {}
  bool Run(void*) {
    if (before) before();
    log->Add(name);
    return true;
  }
  bool Other(void*) {
    log->Add(name + ".other");
    return true;
  }
  DuiLib::CDelegate<TaskQueueTarget> RunTask() {
    return DuiLib::MakeDelegate(this, &TaskQueueTarget::Run);
  }

  TaskQueueLog* log;
  std::string name;
  std::function<void()> before;
};

// Holds the worker: its task says it has started and returns once released.
struct TaskQueueGate {
  bool Hold(void*) {
    entered.Signal();
    release.Wait();
    return true;
  }
  DuiLib::CDelegate<TaskQueueGate> HoldTask() {
    return DuiLib::MakeDelegate(this, &TaskQueueGate::Hold);
  }
  Vrel::CState entered;
  Vrel::CState release;
};

// A task whose copies count their own deletion (the caller's original is not counted).
class TaskQueueCountedTask : public DuiLib::CDelegate<TaskQueueTarget> {
 public:
  TaskQueueCountedTask(TaskQueueTarget* target, std::atomic<int>* copiesDeleted)
      : CDelegate(target, &TaskQueueTarget::Run), m_copiesDeleted(copiesDeleted) {}
  ~TaskQueueCountedTask() override {
    if (m_isCopy) ++*m_copiesDeleted;
  }
  DuiLib::CDelegateBase* Copy() const override {
    auto* copy = new TaskQueueCountedTask(*this);
    copy->m_isCopy = true;
    return copy;
  }

 private:
  std::atomic<int>* m_copiesDeleted;
  bool m_isCopy = false;
};

using TaskQueueNames = std::vector<std::string>;

class ChatTaskQueueTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // A failed test may leave the worker on the gate; the queue must still stop.
    gate.release.Signal();
    queue.Stop();
  }
  // Starts the queue and parks the worker on the gate.
  void HoldWorker() {
    ASSERT_EQ(queue.Start(), 1);
    ASSERT_EQ(queue.Post(gate.HoldTask()), 1);
    gate.entered.Wait();
  }
  TaskQueueLog log;
  TaskQueueGate gate;
  ChatTaskQueue queue;
};

TEST_F(ChatTaskQueueTest, ATaskEqualToOneQueuedOrRunningIsDropped) {
  TaskQueueTarget a(&log, "a");
  TaskQueueTarget b(&log, "b");
  TaskQueueTarget marker(&log, "marker");
  auto share = [](const DuiLib::CDelegateBase& task) {
    return std::shared_ptr<DuiLib::CDelegateBase>(task.Copy());
  };
  struct Row {
    const char* name;
    std::vector<std::shared_ptr<DuiLib::CDelegateBase>> posts;
    size_t queuedBehindGate;
    TaskQueueNames ran;
  } rows[] = {
      {"one delegate three times",
       {share(a.RunTask()), share(a.RunTask()), share(a.RunTask())},
       1,
       {"a"}},
      {"the same object with another method",
       {share(a.RunTask()), share(DuiLib::MakeDelegate(&a, &TaskQueueTarget::Other))},
       2,
       {"a", "a.other"}},
      {"another object with the same method",
       {share(a.RunTask()), share(b.RunTask())},
       2,
       {"a", "b"}},
      {"the running task itself", {share(gate.HoldTask())}, 0, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    log.Clear();
    HoldWorker();
    for (const auto& task : row.posts) EXPECT_EQ(queue.Post(*task), 1) << "dropped or not";
    EXPECT_EQ(ChatTaskQueueTestApi::Queued(queue), 1 + row.queuedBehindGate);
    gate.release.Signal();
    // The marker runs after everything queued before it.
    ASSERT_EQ(queue.Post(marker.RunTask()), 1);
    log.WaitFor(row.ran.size() + 1);
    ASSERT_EQ(queue.Stop(), 1);
    TaskQueueNames ran = row.ran;
    ran.push_back("marker");
    EXPECT_EQ(log.Names(), ran);
    gate.entered.Unsignal();
    gate.release.Unsignal();
  }
}

TEST_F(ChatTaskQueueTest, ADelegateIsQueuedAgainOnceItsRunHasFinished) {
  TaskQueueTarget a(&log, "a");
  TaskQueueTarget marker(&log, "marker");
  ASSERT_EQ(queue.Start(), 1);
  ASSERT_EQ(queue.Post(a.RunTask()), 1);
  // The marker starts only once a has returned and left the queue.
  ASSERT_EQ(queue.Post(marker.RunTask()), 1);
  log.WaitFor(2);
  ASSERT_EQ(queue.Post(a.RunTask()), 1);
  log.WaitFor(3);
  EXPECT_EQ(log.Names(), (TaskQueueNames{"a", "marker", "a"}));
}

TEST_F(ChatTaskQueueTest, StartAndStopAreHarmlessTwiceAndAStoppedQueueTakesNothing) {
  TaskQueueTarget a(&log, "a");
  std::atomic<DWORD> ranOn{0};
  a.before = [&] { ranOn = GetCurrentThreadId(); };
  EXPECT_EQ(queue.Post(a.RunTask()), 0) << "never started";
  EXPECT_EQ(queue.Stop(), 1) << "never started";

  ASSERT_EQ(queue.Start(), 1);
  unsigned worker = ChatTaskQueueTestApi::ThreadId(queue);
  EXPECT_NE(worker, 0u);
  EXPECT_EQ(queue.Start(), 1);
  EXPECT_EQ(ChatTaskQueueTestApi::ThreadId(queue), worker) << "a second start keeps the thread";
  ASSERT_EQ(queue.Post(a.RunTask()), 1);
  log.WaitFor(1);
  EXPECT_EQ(ranOn.load(), worker);
  EXPECT_NE(ranOn.load(), GetCurrentThreadId());

  EXPECT_EQ(queue.Stop(), 1);
  EXPECT_EQ(queue.Stop(), 1);
  EXPECT_EQ(ChatTaskQueueTestApi::ThreadId(queue), 0u);
  EXPECT_EQ(queue.Post(a.RunTask()), 0) << "stopped";
  EXPECT_EQ(ChatTaskQueueTestApi::Queued(queue), 0u);

  ASSERT_EQ(queue.Start(), 1) << "a stopped queue starts again";
  ASSERT_EQ(queue.Post(a.RunTask()), 1);
  log.WaitFor(2);
  EXPECT_EQ(log.Names(), (TaskQueueNames{"a", "a"}));
}

TEST_F(ChatTaskQueueTest, AStopDropsTheWaitingTasksUnrunAndDeletesTheirCopies) {
  struct Row {
    const char* name;
    bool byDestructor;
  } rows[] = {{"Stop", false}, {"the destructor", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    log.Clear();
    TaskQueueGate held;
    auto owned = std::make_unique<ChatTaskQueue>();
    ChatTaskQueue* stopping = owned.get();
    ASSERT_EQ(stopping->Start(), 1);
    ASSERT_EQ(stopping->Post(held.HoldTask()), 1);
    held.entered.Wait();

    std::atomic<int> copiesDeleted{0};
    std::vector<std::unique_ptr<TaskQueueTarget>> targets;
    for (int i = 0; i < 5; ++i) {
      targets.push_back(std::make_unique<TaskQueueTarget>(&log, "t" + std::to_string(i)));
      ASSERT_EQ(stopping->Post(TaskQueueCountedTask(targets.back().get(), &copiesDeleted)), 1);
    }
    EXPECT_EQ(copiesDeleted.load(), 0);

    // The stop waits for the held task, so it runs beside the test, which lets the task
    // return only once the stop has been asked for.
    std::thread owner([&] {
      if (row.byDestructor) owned.reset();
      else EXPECT_EQ(stopping->Stop(), 1);
    });
    while (!ChatTaskQueueTestApi::StopRequested(*stopping)) std::this_thread::yield();
    held.release.Signal();
    owner.join();

    EXPECT_EQ(copiesDeleted.load(), 5);
    EXPECT_EQ(log.Names(), TaskQueueNames{}) << "a dropped task never runs";
  }
}

TEST_F(ChatTaskQueueTest, ATaskPostedByATaskRunsAfterThoseQueuedBeforeIt) {
  TaskQueueTarget a(&log, "a");
  TaskQueueTarget b(&log, "b");
  TaskQueueTarget c(&log, "c");
  int selfPost = -1;
  int childPost = -1;
  size_t queuedInA = 0;
  a.before = [&] {
    selfPost = queue.Post(a.RunTask());
    childPost = queue.Post(c.RunTask());
    queuedInA = ChatTaskQueueTestApi::Queued(queue);
  };
  HoldWorker();
  ASSERT_EQ(queue.Post(a.RunTask()), 1);
  ASSERT_EQ(queue.Post(b.RunTask()), 1);
  gate.release.Signal();
  log.WaitFor(3);
  ASSERT_EQ(queue.Stop(), 1);

  EXPECT_EQ(log.Names(), (TaskQueueNames{"a", "b", "c"}));
  EXPECT_EQ(selfPost, 1) << "dropped, as equal to the running task";
  EXPECT_EQ(childPost, 1);
  EXPECT_EQ(queuedInA, 3u) << "a itself, b and c";
}

TEST_F(ChatTaskQueueTest, AStopFromATaskEndsTheWorkerOnceThatTaskReturns) {
  TaskQueueTarget stopper(&log, "stopper");
  TaskQueueTarget late(&log, "late");
  TaskQueueTarget behind(&log, "behind");
  TaskQueueTarget fresh(&log, "fresh");
  std::atomic<int> copiesDeleted{0};
  int stopResult = -1;
  int postResult = -1;
  int startResult = -1;
  stopper.before = [&] {
    stopResult = queue.Stop();
    postResult = queue.Post(late.RunTask());
    startResult = queue.Start();
  };
  HoldWorker();
  ASSERT_EQ(queue.Post(stopper.RunTask()), 1);
  ASSERT_EQ(queue.Post(TaskQueueCountedTask(&behind, &copiesDeleted)), 1);
  gate.release.Signal();
  log.WaitFor(1);

  EXPECT_EQ(stopResult, 1);
  EXPECT_EQ(postResult, 0) << "the queue is stopping";
  EXPECT_EQ(startResult, 0) << "the worker cannot restart itself";
  EXPECT_EQ(queue.Post(fresh.RunTask()), 0) << "still stopping";

  // The owner's start finishes the stop: the task behind is dropped, a fresh worker runs.
  ASSERT_EQ(queue.Start(), 1);
  EXPECT_EQ(copiesDeleted.load(), 1);
  ASSERT_EQ(queue.Post(fresh.RunTask()), 1);
  log.WaitFor(2);
  EXPECT_EQ(log.Names(), (TaskQueueNames{"stopper", "fresh"}));
}

// The idle wait a test or the demo host makes before it pumps: tasks queued behind a held
// one are waited for until all have run; a wait too short to see them run says so.
TEST_F(ChatTaskQueueTest, TheIdleWaitReturnsOnceEveryTaskHasRun) {
  bool hadWork = true;
  EXPECT_TRUE(queue.WaitUntilIdle(0, &hadWork)) << "a stopped queue is idle";
  EXPECT_FALSE(hadWork);
  HoldWorker();
  TaskQueueTarget first(&log, "first"), second(&log, "second");
  ASSERT_EQ(queue.Post(first.RunTask()), 1);
  ASSERT_EQ(queue.Post(second.RunTask()), 1);
  EXPECT_FALSE(queue.WaitUntilIdle(20, &hadWork));
  EXPECT_TRUE(hadWork);
  gate.release.Signal();
  // Whether the tasks are still running when the wait starts is the worker's race, so only
  // the wait's end is checked here.
  EXPECT_TRUE(queue.WaitUntilIdle(10000));
  EXPECT_EQ(log.Names(), (TaskQueueNames{"first", "second"}));
  EXPECT_TRUE(queue.WaitUntilIdle(0, &hadWork));
  EXPECT_FALSE(hadWork);
}

}  // namespace
