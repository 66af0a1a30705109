#pragma once
// Checks a downloaded file against the MD5 checksum its address carries: a worker thread
// reads the file in blocks and tells the owner, on that worker thread, when it is done.

#include <atomic>
#include <cstdint>
#include <string>

#include "module/MD5.h"
#include "vadorar/StringT.h"
#include "vadorar/Thread.h"

// The expected checksum of a download: the value of its address's "checkSum=" parameter
// (up to the next "&", else to the end), or empty.
std::string ExtractCheckSumFromUrl(const Vrel::CStringW& address);

struct FileValidateRequest {
  FileValidateRequest(const Vrel::CStringW& path, const std::string& expected);

  // 0 while the work runs, 1 once it ended (then computedCheckSum is final).
  std::atomic<int32_t> done{0};
  Vrel::CStringW filePath;
  std::string expectedCheckSum;
  // Lower-case hex; empty when the file could not be read to its end.
  std::string computedCheckSum;
};

class IFileValidateCheckSumSink {
 public:
  // Called on the worker thread once the request is done, unless a stop was asked for; the
  // owner takes the result to its own thread.
  virtual void OnCheckSumDoneOnWorkerThread(FileValidateRequest* request) = 0;

 protected:
  ~IFileValidateCheckSumSink() = default;
};

class CFileValidateCheckSumThread : public Vrel::IThread {
 public:
  explicit CFileValidateCheckSumThread(IFileValidateCheckSumSink* sink);
  // Stops the work first.
  ~CFileValidateCheckSumThread() override;
  CFileValidateCheckSumThread(const CFileValidateCheckSumThread&) = delete;
  CFileValidateCheckSumThread& operator=(const CFileValidateCheckSumThread&) = delete;

  // One object validates one file: the digest is never reset, and a second start does
  // nothing. The request must outlive the work (Stop or the destructor waits for its end).
  void Start(FileValidateRequest* request);
  // Asks the work to stop and waits until it has ended; the sink is not called after.
  void Stop();

  DWORD Run() override;

 private:
  friend class CFileValidateCheckSumThreadTestApi;

  bool IsRunning() const { return m_running.load() != 0; }

  // Digests the request's file into its computed checksum; empty when it fails.
  void ComputeCheckSum(FileValidateRequest* request);

  IFileValidateCheckSumSink* m_sink;
  std::atomic<int32_t> m_running{0};
  std::atomic<int32_t> m_stop{0};
  FileValidateRequest* m_request = nullptr;
  Tarvik::MD5 m_md5;
  Vrel::CThread m_thread;
};
