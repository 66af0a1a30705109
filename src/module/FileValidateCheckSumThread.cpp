#include "module/FileValidateCheckSumThread.h"

#include <regex>

#include "win32/Win32.h"

namespace {

constexpr DWORD kBlockSize = 4096;
// Failed reads in a row that end the work as failed.
constexpr int kReadRetries = 3;
// The regular expression engine recurses once per character it walks, so an address of
// outside length could exhaust the stack: it sees at most this much from the first
// "checkSum=" on, far more than any checksum needs.
constexpr size_t kMaxSearched = 4096;

}  // namespace

std::string ExtractCheckSumFromUrl(const Vrel::CStringW& address) {
  if (address.IsEmpty()) return std::string();
  std::string text;
  text.reserve(address.GetLength());
  for (WCHAR c : address.View()) text += static_cast<char>(c & 0xFF);
  size_t start = text.find("checkSum=");
  if (start == std::string::npos) return std::string();
  text = text.substr(start, kMaxSearched);

  static const std::regex kUpToNext("checkSum=(.*?)&", std::regex::ECMAScript);
  static const std::regex kToEnd("checkSum=(.*)", std::regex::ECMAScript);
  std::smatch match;
  try {
    if (std::regex_search(text, match, kUpToNext) || std::regex_search(text, match, kToEnd))
      return match[1].str();
  } catch (const std::regex_error&) {}
  return std::string();
}

FileValidateRequest::FileValidateRequest(const Vrel::CStringW& path, const std::string& expected)
    : filePath(path), expectedCheckSum(expected) {}

CFileValidateCheckSumThread::CFileValidateCheckSumThread(IFileValidateCheckSumSink* sink)
    : m_sink(sink) {}

CFileValidateCheckSumThread::~CFileValidateCheckSumThread() { Stop(); }

void CFileValidateCheckSumThread::Start(FileValidateRequest* request) {
  // A second start would leave the running flag set with no thread to clear it, and the
  // digest holds the first file's bytes.
  if (m_thread.IsValid()) return;
  m_request = request;
  m_running = 1;
  m_stop = 0;
  m_thread.Create(this);
  if (!m_thread.IsValid()) m_running = 0;
}

void CFileValidateCheckSumThread::Stop() {
  m_stop = 1;
  while (m_running.load()) Sleep(15);
}

DWORD CFileValidateCheckSumThread::Run() {
  m_running = 1;
  FileValidateRequest* request = m_request;
  if (request) {
    request->done = 0;
    ComputeCheckSum(request);
    request->done = 1;
  }
  if (!m_sink || m_stop.load()) {
    m_running = 0;
    return 0;
  }
  m_sink->OnCheckSumDoneOnWorkerThread(request);
  m_running = 0;
  return 0;
}

void CFileValidateCheckSumThread::ComputeCheckSum(FileValidateRequest* request) {
  HANDLE file = CreateFileW(request->filePath.GetString(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  unsigned char buffer[kBlockSize] = {};
  int failures = 0;
  while (!m_stop.load()) {
    Sleep(0);
    DWORD got = 0;
    if (!ReadFile(file, buffer, kBlockSize, &got, nullptr)) {
      if (++failures > kReadRetries) break;
      continue;
    }
    failures = 0;
    if (got == 0) {
      request->computedCheckSum = m_md5.HexDigest();
      break;
    }
    m_md5.Update(buffer, got);
  }
  CloseHandle(file);
}
