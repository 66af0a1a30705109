#pragma once
// What the reader feeding rich text to an edit keeps to itself, for tests: how many bytes it
// has handed out. The product reaches none of it through the reader.

#include "chat/input/RTFReader.h"

class RTFReaderTestApi {
 public:
  static int GetBytesRead(const CRTFReader& reader) { return reader.GetBytesRead(); }
};
