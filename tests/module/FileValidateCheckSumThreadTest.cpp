// The checksum thread on real files of a fresh data root: the digest it computes, where and
// when it calls its sink, and how it ends when the file cannot be read, the owner stops it
// or no thread can be made.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "module/FileValidateCheckSumThread.h"
#include "support/module/FileValidateCheckSumThreadTestApi.h"
#include "support/module/Md5Digest.h"
#include "support/platform/DataRootFixture.h"
#include "support/platform/StringPrinters.h"
#include "testing/FileReads.h"
#include "testing/Threads.h"
#include "win32/Utf.h"

namespace {

class CheckSumSink : public IFileValidateCheckSumSink {
 public:
  struct Call {
    FileValidateRequest* request;
    std::thread::id thread;
  };

  void OnCheckSumDoneOnWorkerThread(FileValidateRequest* request) override {
    std::lock_guard<std::mutex> lock(m_lock);
    m_calls.push_back({request, std::this_thread::get_id()});
    m_called.notify_all();
  }

  // A bounded wait, so that a sink that is never called fails the test instead of hanging.
  bool WaitForCall() {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_called.wait_for(lock, std::chrono::seconds(60), [&] { return !m_calls.empty(); });
  }

  std::vector<Call> Calls() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_calls;
  }

 private:
  std::mutex m_lock;
  std::condition_variable m_called;
  std::vector<Call> m_calls;
};

using pt::test::DigestOf;

std::string Bytes(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + 7) & 0xFF);
  return bytes;
}

class FileValidateCheckSumThreadTest : public pt::test::FreshDataRoot {
 protected:
  // Writes the file under the data root and answers its Windows path.
  Vrel::CStringW WriteFile(const std::string& name, const std::string& bytes) {
    std::string native = DataRootPath() + "/" + name;
    std::ofstream(native, std::ios::binary) << bytes;
    return WindowsPath(native);
  }

  static Vrel::CStringW WindowsPath(std::string native) {
    for (char& c : native)
      if (c == '/') c = '\\';
    return Vrel::CStringW(pt::Utf8ToUtf16("C:" + native));
  }

  CheckSumSink m_sink;
};

TEST_F(FileValidateCheckSumThreadTest, DigestsTheFileAndCallsTheSinkOnTheWorker) {
  struct Row {
    const char* name;
    size_t size;
  } rows[] = {
      {"empty", 0},
      {"three_bytes", 3},
      {"one_block", 4096},
      {"block_and_one", 4097},
      {"three_blocks_and_five", 3 * 4096 + 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string bytes = Bytes(row.size);
    FileValidateRequest request(WriteFile(row.name, bytes), "expected");
    CheckSumSink sink;
    {
      CFileValidateCheckSumThread thread(&sink);
      thread.Start(&request);
      ASSERT_TRUE(sink.WaitForCall());
      thread.Stop();
      EXPECT_FALSE(CFileValidateCheckSumThreadTestApi::IsRunning(thread));
    }
    ASSERT_EQ(sink.Calls().size(), 1u);
    EXPECT_EQ(sink.Calls()[0].request, &request);
    EXPECT_NE(sink.Calls()[0].thread, std::this_thread::get_id());
    EXPECT_EQ(request.done.load(), 1);
    EXPECT_EQ(request.computedCheckSum, DigestOf(bytes));
    EXPECT_EQ(request.expectedCheckSum, "expected");
  }
}

TEST_F(FileValidateCheckSumThreadTest, AnUnopenableFileIsDoneAndEmptyWithTheSinkCalled) {
  FileValidateRequest request(WindowsPath(DataRootPath() + "/missing.bin"), "expected");
  CFileValidateCheckSumThread thread(&m_sink);
  thread.Start(&request);
  ASSERT_TRUE(m_sink.WaitForCall());
  thread.Stop();
  EXPECT_EQ(request.done.load(), 1);
  EXPECT_EQ(request.computedCheckSum, "");
}

// Three failed reads in a row are retried; one more ends the work as failed instead of
// reading again until a stop.
TEST_F(FileValidateCheckSumThreadTest, FailedReadsAreRetriedThreeTimes) {
  struct Row {
    const char* name;
    int failures;
    bool digested;
  } rows[] = {
      {"one_failure", 1, true},
      {"three_failures", 3, true},
      {"four_failures", 4, false},
  };
  std::string bytes = Bytes(5000);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::CStringW path = WriteFile(row.name, bytes);
    pt::testing::FailNextReads(path.View(), row.failures);
    FileValidateRequest request(path, "");
    CheckSumSink sink;
    CFileValidateCheckSumThread thread(&sink);
    thread.Start(&request);
    ASSERT_TRUE(sink.WaitForCall());
    thread.Stop();
    EXPECT_EQ(request.done.load(), 1);
    EXPECT_EQ(request.computedCheckSum, row.digested ? DigestOf(bytes) : "");
    pt::testing::FailNextReads(path.View(), 0);
  }
}

TEST_F(FileValidateCheckSumThreadTest, AStopDuringAHeldReadCallsNoSink) {
  Vrel::CStringW path = WriteFile("held.bin", Bytes(3 * 4096));
  FileValidateRequest request(path, "");
  CFileValidateCheckSumThread thread(&m_sink);
  pt::testing::HoldReads(path.View());
  thread.Start(&request);
  pt::testing::WaitForHeldRead(path.View());
  EXPECT_TRUE(CFileValidateCheckSumThreadTestApi::IsRunning(thread));

  std::thread stopper([&] { thread.Stop(); });
  while (!CFileValidateCheckSumThreadTestApi::IsStopRequested(thread)) std::this_thread::yield();
  pt::testing::ReleaseReads(path.View());
  stopper.join();

  EXPECT_FALSE(CFileValidateCheckSumThreadTestApi::IsRunning(thread));
  EXPECT_TRUE(m_sink.Calls().empty());
  EXPECT_EQ(request.done.load(), 1);
  EXPECT_EQ(request.computedCheckSum, "");
}

TEST_F(FileValidateCheckSumThreadTest, AFailedThreadCreationNeverCallsTheSink) {
  FileValidateRequest request(WriteFile("never.bin", "abc"), "");
  {
    CFileValidateCheckSumThread thread(&m_sink);
    pt::testing::FailNextThreadCreations(1);
    thread.Start(&request);
    EXPECT_FALSE(CFileValidateCheckSumThreadTestApi::IsRunning(thread));
    thread.Stop();
  }
  EXPECT_TRUE(m_sink.Calls().empty());
  EXPECT_EQ(request.done.load(), 0);
  EXPECT_EQ(request.computedCheckSum, "");
}

// The digest holds the first file's bytes, so a second start must neither run nor leave the
// object waiting for a thread that never comes.
TEST_F(FileValidateCheckSumThreadTest, ASecondStartDoesNothing) {
  FileValidateRequest first(WriteFile("first.bin", "abc"), "");
  FileValidateRequest second(WriteFile("second.bin", "def"), "");
  CFileValidateCheckSumThread thread(&m_sink);
  thread.Start(&first);
  ASSERT_TRUE(m_sink.WaitForCall());
  thread.Stop();
  thread.Start(&second);
  EXPECT_FALSE(CFileValidateCheckSumThreadTestApi::IsRunning(thread));
  thread.Stop();
  EXPECT_EQ(m_sink.Calls().size(), 1u);
  EXPECT_EQ(second.done.load(), 0);
  EXPECT_EQ(first.computedCheckSum, DigestOf("abc"));
}

}  // namespace
