#include "chat/input/RTFReader.h"

#include <algorithm>

namespace {

constexpr DWORD kRtfStreamStop = static_cast<DWORD>(-1);

}  // namespace

CRTFReader::CRTFReader(int maxLines, int maxBytes)
    : m_maxLines(std::max(0, maxLines)), m_maxBytes(std::max(0, maxBytes)) {}

CRTFReader::~CRTFReader() = default;

DWORD CALLBACK CRTFReader::StreamCallback(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* read) {
  auto* reader = reinterpret_cast<CRTFReader*>(cookie);
  if (!reader || !read) return 0;
  return reader->Deliver(buffer, size, read);
}

DWORD CRTFReader::Deliver(LPBYTE buffer, LONG size, LONG* read) {
  *read = 0;
  if (!buffer || size <= 0) return kRtfStreamStop;
  // Never past the buffer, and never past the byte cap in all.
  LONG room = size;
  if (m_maxBytes > 0) {
    if (m_bytesRead >= m_maxBytes) return kRtfStreamStop;
    room = std::min<LONG>(room, m_maxBytes - m_bytesRead);
  }
  if (m_maxLines == 0) {
    *read = static_cast<LONG>(Read(buffer, static_cast<UINT>(room)));
  } else {
    if (m_linesRead >= m_maxLines) return kRtfStreamStop;
    // An empty line delivers nothing, which would end the stream: it counts, and the next
    // line goes out in its place.
    while (m_linesRead < m_maxLines && ReadLine(buffer, room, read) && *read == 0) {}
  }
  m_bytesRead += *read;
  return 0;
}

bool CRTFReader::ReadLine(LPBYTE buffer, LONG room, LONG* read) {
  LONG n = 0;
  bool any = false;
  BYTE byte = 0;
  while (n < room && Read(&byte, 1) == 1) {
    any = true;
    if (byte == '\r') continue;
    if (byte == '\n') {
      ++m_linesRead;
      *read = n;
      return true;
    }
    buffer[n++] = byte;
  }
  // A line longer than the room goes on in the next call; the last line may end unbroken.
  if (any && n < room) ++m_linesRead;
  *read = n;
  return any;
}
