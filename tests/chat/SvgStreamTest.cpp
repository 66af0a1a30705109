// An emoji picture handed over as a memory stream becomes an SVG document of the render
// engine, or nothing.

#include <string>

#include <gtest/gtest.h>

#include "chat/input/SvgStream.h"
#include "win32/Win32.h"
#include "win32/WinStream.h"

namespace {

// The caller releases the stream; TRUE frees its memory with the last release. After the write the
// position stands at the end, so the loader must not depend on it.
IStream* StreamOf(const std::string& bytes) {
  IStream* stream = nullptr;
  EXPECT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
  if (!bytes.empty()) stream->Write(bytes.data(), ULONG(bytes.size()), nullptr);
  return stream;
}

TEST(LoadSvgFromStreamTest, TheStreamsMemoryOrNothing) {
  IStream* picture = StreamOf("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'/>");
  DuiLib::TSVGImage* svg = LoadSvgFromStream(picture);
  ASSERT_NE(svg, nullptr);
  EXPECT_EQ(svg->width, 20);
  // The document belongs to the caller and is freed through the render engine.
  DuiLib::CRenderEngine::SVGFree(svg);
  picture->Release();

  IStream* empty = StreamOf("");
  EXPECT_EQ(LoadSvgFromStream(empty), nullptr);
  empty->Release();
  // 1e9 by 9 would be nine billion pixels; the result is null, as for an empty or null stream.
  IStream* huge = StreamOf("<svg xmlns='http://www.w3.org/2000/svg' width='1e9' height='9'/>");
  EXPECT_EQ(LoadSvgFromStream(huge), nullptr) << "over the pixel budget";
  huge->Release();
  EXPECT_EQ(LoadSvgFromStream(nullptr), nullptr);
}

}  // namespace
