#pragma once
// Small records the chat views share besides the message record: the guard that borrows a
// file of the file-content store, the GIF descriptor, and the file and style-range records
// (which the messenger's send request carries too, so they live with its records).

#include <cstdint>
#include <vector>

#include "host/MessengerRecords.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IWebFile;

using ns_kavo_messager::ChatFileInfo;
using ns_kavo_messager::StyleRange;
using ns_kavo_messager::StyleRangeMap;

// Borrows a file of the file-content store for as long as it lives and hands it back when
// it goes. Users read the file and never release it themselves; it stays null when any
// link (store, messenger, session) is missing.
class ScopedFileObject {
 public:
  explicit ScopedFileObject(const WCHAR* fileId);
  // The file of a message: the store is asked with the message's second id when the
  // session knows the message, else with the message id itself.
  ScopedFileObject(const WCHAR* sessionId, const WCHAR* messageId, int first, int second);
  // The file of one attachment of a message: the 64-bit attachment key as its low and high
  // halves.
  ScopedFileObject(const WCHAR* sessionId, const WCHAR* messageId, int64_t attachmentKey);
  ~ScopedFileObject();
  ScopedFileObject(const ScopedFileObject&) = delete;
  ScopedFileObject& operator=(const ScopedFileObject&) = delete;

  IWebFile* Get() const { return m_file; }
  explicit operator bool() const { return m_file != nullptr; }

 private:
  IWebFile* m_file = nullptr;
};

// One GIF picture of the GIF panel and the GIF message item.
struct GifRendition {
  Vrel::CStringW address;
  UINT valueA = 0;
  UINT valueB = 0;
};
struct GifDescriptor {
  Vrel::CStringW gifId;
  Vrel::CStringW gifTextB;
  Vrel::CStringW gifTextC;
  GifRendition renditions[3];
  Vrel::CStringW gifTextD;
  std::vector<Vrel::CStringW> tags;
};

// True when all four numbers of the rectangle are 0.
bool IsZeroQuad(const RECT& rect);
