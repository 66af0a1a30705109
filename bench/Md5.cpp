// The checksum thread over a 64 MiB file, read in 4,096-byte blocks with a yield before each,
// against one Tarvik::MD5::Update of the same bytes held in memory: the thread should cost at
// most 1.5 times the plain digest, so the reads and yields stay small beside the digest.

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

#include "module/FileValidateCheckSumThread.h"
#include "module/MD5.h"
#include "support/platform/DataRootFixture.h"
#include "win32/Utf.h"

namespace {

constexpr size_t kFileSize = 64u << 20;

std::string Bytes() {
  std::string bytes(kFileSize, '\0');
  uint32_t seed = 12345;
  for (char& c : bytes) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 24);
  }
  return bytes;
}

class DoneSink : public IFileValidateCheckSumSink {
 public:
  void OnCheckSumDoneOnWorkerThread(FileValidateRequest*) override {
    std::lock_guard<std::mutex> lock(m_lock);
    m_done = true;
    m_signal.notify_all();
  }
  void Wait() {
    std::unique_lock<std::mutex> lock(m_lock);
    m_signal.wait(lock, [&] { return m_done; });
    m_done = false;
  }

 private:
  std::mutex m_lock;
  std::condition_variable m_signal;
  bool m_done = false;
};

void BM_Md5Update(benchmark::State& state) {
  std::string bytes = Bytes();
  for (auto _ : state) {
    Tarvik::MD5 md5;
    md5.Update(bytes.data(), static_cast<uint32_t>(bytes.size()));
    std::string hex = md5.HexDigest();
    benchmark::DoNotOptimize(hex.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}
BENCHMARK(BM_Md5Update)->Unit(benchmark::kMillisecond);

void BM_Md5CheckSumThread(benchmark::State& state) {
  pt::test::DataRootScope root;
  std::string native = root.root() + "/download.bin";
  std::ofstream(native, std::ios::binary) << Bytes();
  std::string windows = "C:" + native;
  for (char& c : windows)
    if (c == '/') c = '\\';
  Vrel::CStringW path(pt::Utf8ToUtf16(windows));
  DoneSink sink;
  for (auto _ : state) {
    FileValidateRequest request(path, "");
    auto thread = std::make_unique<CFileValidateCheckSumThread>(&sink);
    thread->Start(&request);
    sink.Wait();
    // The work is done once the sink is told; the owner's polling stop is not part of it.
    state.PauseTiming();
    thread.reset();
    benchmark::DoNotOptimize(request.computedCheckSum.data());
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}
BENCHMARK(BM_Md5CheckSumThread)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
