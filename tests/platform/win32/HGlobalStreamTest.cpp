// Streams over global memory: reads and writes at the position, growth past the end, and
// the block behind the stream.

#include <cstring>

#include <gtest/gtest.h>

#include "win32/Win32.h"
#include "win32/WinStream.h"

namespace {

TEST(HGlobalStreamTest, WritesGrowTheBlockThatReadsAndTheHandleShow) {
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
  ULONG done = 0;
  ASSERT_EQ(stream->Write("hello", 5, &done), S_OK);
  EXPECT_EQ(done, 5u);
  HGLOBAL block = nullptr;
  ASSERT_EQ(GetHGlobalFromStream(stream, &block), S_OK);
  ASSERT_EQ(GlobalSize(block), 5u);
  const void* bytes = GlobalLock(block);
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(std::memcmp(bytes, "hello", 5), 0);
  GlobalUnlock(block);

  struct Seek {
    const char* name;
    LONGLONG move;
    DWORD origin;
    HRESULT result;
    ULONGLONG position;
  };
  const Seek seeks[] = {
      {.name = "from the start",
       .move = 1,
       .origin = STREAM_SEEK_SET,
       .result = S_OK,
       .position = 1},
      {.name = "on from there",
       .move = 2,
       .origin = STREAM_SEEK_CUR,
       .result = S_OK,
       .position = 3},
      {.name = "back from the end",
       .move = -5,
       .origin = STREAM_SEEK_END,
       .result = S_OK,
       .position = 0},
      {.name = "before the start",
       .move = -1,
       .origin = STREAM_SEEK_SET,
       .result = STG_E_INVALIDFUNCTION,
       .position = 0},
      {.name = "an unknown origin",
       .move = 0,
       .origin = 9,
       .result = STG_E_INVALIDFUNCTION,
       .position = 0},
  };
  for (const Seek& seek : seeks) {
    SCOPED_TRACE(seek.name);
    LARGE_INTEGER move{};
    move.QuadPart = seek.move;
    ULARGE_INTEGER at{};
    EXPECT_EQ(stream->Seek(move, seek.origin, &at), seek.result);
    if (seek.result == S_OK) {
      EXPECT_EQ(at.QuadPart, seek.position);
    }
  }
  char read[8] = {};
  EXPECT_EQ(stream->Read(read, 8, &done), S_FALSE) << "fewer bytes than asked";
  EXPECT_EQ(done, 5u);
  EXPECT_EQ(std::memcmp(read, "hello", 5), 0);

  // A write past the end fills the gap with zeros.
  LARGE_INTEGER far{};
  far.QuadPart = 8;
  ASSERT_EQ(stream->Seek(far, STREAM_SEEK_SET, nullptr), S_OK);
  ASSERT_EQ(stream->Write("!", 1, nullptr), S_OK);
  ASSERT_EQ(GetHGlobalFromStream(stream, &block), S_OK);
  ASSERT_EQ(GlobalSize(block), 9u);
  const char* grown = static_cast<const char*>(GlobalLock(block));
  EXPECT_EQ(grown[6], 0);
  EXPECT_EQ(grown[8], '!');
  GlobalUnlock(block);
  EXPECT_EQ(stream->Release(), 0u);
}

TEST(HGlobalStreamTest, AStreamOverAGivenBlockLeavesItToTheCallerWhenAsked) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 3);
  std::memcpy(GlobalLock(block), "abc", 3);
  GlobalUnlock(block);
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnHGlobal(block, FALSE, &stream), S_OK);
  char read[3] = {};
  ULONG done = 0;
  EXPECT_EQ(stream->Read(read, 3, &done), S_OK);
  EXPECT_EQ(std::memcmp(read, "abc", 3), 0);
  IUnknown* unknown = nullptr;
  ASSERT_EQ(stream->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
  EXPECT_EQ(unknown->Release(), 1u);
  EXPECT_EQ(stream->Release(), 0u);
  EXPECT_EQ(GlobalSize(block), 3u) << "still the caller's";
  EXPECT_EQ(GlobalFree(block), nullptr);

  EXPECT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, nullptr), E_INVALIDARG);
  EXPECT_EQ(GetHGlobalFromStream(nullptr, &block), E_INVALIDARG);
}

}  // namespace
