// Pictures on the clipboard: CF_BITMAP holds a bitmap handle that the clipboard deletes when
// it lets it go, and CF_BITMAP and CF_DIB are each made from the other when only one was
// placed; a DIB the stand-in cannot read makes no bitmap.

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "support/platform/DesktopFixture.h"
#include "support/platform/SolidBitmap.h"
#include "testing/Clipboard.h"
#include "win32/gdi/Image.h"

namespace pt::testing {
namespace {

// A DIB block: the header, then `rows` rows of the given pixels (the header's height sign
// tells their order).
HGLOBAL Dib(const BITMAPINFOHEADER& header, const std::vector<uint32_t>& pixels) {
  // Clipboard data has to be in a movable block. The caller owns it until SetClipboardData accepts
  // it; four pixels make 40 + 16 = 56 bytes.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(header) + pixels.size() * 4);
  auto* bytes = static_cast<uint8_t*>(GlobalLock(block));
  std::memcpy(bytes, &header, sizeof(header));
  // An empty vector may give a null pointer, which memcpy must not be handed even for 0 bytes.
  if (!pixels.empty()) std::memcpy(bytes + sizeof(header), pixels.data(), pixels.size() * 4);
  GlobalUnlock(block);
  return block;
}

// A positive height means that the bottom row comes first in memory, a negative one the top row.
// The image size stays 0, which is allowed for BI_RGB.
BITMAPINFOHEADER Header(LONG width, LONG height, WORD bits = 32) {
  BITMAPINFOHEADER h = {};
  h.biSize = sizeof(h);
  h.biWidth = width;
  h.biHeight = height;
  h.biPlanes = 1;
  h.biBitCount = bits;
  h.biCompression = BI_RGB;
  return h;
}

class ClipboardBitmapTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    // Counted before the test places anything, so TearDown can compare against it.
    blocksBefore_ = LiveGlobalBlocks();
    owner = PlainPopup(RECT{0, 0, 10, 10});
    ASSERT_TRUE(OpenClipboard(owner));
    // Emptying needs the clipboard to be open and makes owner its owner, so every test starts with
    // no formats and may place its own.
    ASSERT_TRUE(EmptyClipboard());
  }
  void TearDown() override {
    // The count at the end is right only after the reset has let go of the blocks that the
    // clipboard owned, so the comparison comes last.
    CloseClipboard();
    ResetClipboard();
    DestroyWindow(owner);
    DesktopFixture::TearDown();
    EXPECT_EQ(LiveGlobalBlocks(), blocksBefore_) << "the clipboard kept or lost a block";
  }
  HWND owner = nullptr;

 private:
  std::size_t blocksBefore_ = 0;
};

TEST_F(ClipboardBitmapTest, ABitmapIsOwnedAndDeletedByTheClipboard) {
  HBITMAP bitmap = pt::test::SolidBitmap(2, 2, 0xFF102030u);
  // From here the bitmap belongs to the clipboard, so this test does not delete it.
  ASSERT_EQ(SetClipboardData(CF_BITMAP, bitmap), bitmap);
  EXPECT_EQ(GetClipboardData(CF_BITMAP), bitmap);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
  ASSERT_TRUE(EmptyClipboard());
  EXPECT_EQ(GetObjectType(bitmap), 0u) << "emptying deletes the bitmap";
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
}

TEST_F(ClipboardBitmapTest, EachFormatTakesOnlyItsOwnKindOfHandle) {
  HBITMAP bitmap = pt::test::SolidBitmap(1, 1, 0xFF000000u);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 8);
  // A refused handle stays with the caller, which is why both are released at the end of this
  // test.
  EXPECT_EQ(SetClipboardData(CF_BITMAP, block), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, bitmap), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(CountClipboardFormats(), 0);
  GlobalFree(block);
  DeleteObject(bitmap);
}

TEST_F(ClipboardBitmapTest, ADibIsMadeFromABitmapOnce) {
  HBITMAP bitmap = pt::test::SolidBitmap(2, 3, 0xFF112233u);
  SetClipboardData(CF_BITMAP, bitmap);
  HANDLE dib = GetClipboardData(CF_DIB);
  ASSERT_NE(dib, nullptr);
  EXPECT_EQ(GetClipboardData(CF_DIB), dib) << "the copy is kept, not made again";
  const auto* bytes = static_cast<const uint8_t*>(GlobalLock(dib));
  ASSERT_NE(bytes, nullptr);
  BITMAPINFOHEADER header;
  std::memcpy(&header, bytes, sizeof(header));
  EXPECT_EQ(header.biWidth, 2);
  EXPECT_EQ(header.biHeight, 3);
  EXPECT_EQ(header.biBitCount, 32);
  // At least, not exactly, since an allocation may be rounded up: 2 x 3 pixels of 4 bytes need 24
  // bytes after the header.
  ASSERT_GE(GlobalSize(dib), sizeof(header) + 2 * 3 * 4);
  uint32_t last;
  // The sixth and last pixel, at byte 20 of the pixels, shows that the copy is filled to its end.
  std::memcpy(&last, bytes + sizeof(header) + 5 * 4, 4);
  EXPECT_EQ(last, 0xFF112233u);
  GlobalUnlock(dib);
}

TEST_F(ClipboardBitmapTest, ABitmapIsMadeFromAReadableDib) {
  // Two rows of two pixels; the first row in memory is the bottom one for a positive height.
  const std::vector<uint32_t> pixels = {0x00000001u, 0x00000002u, 0x00000003u, 0x00000004u};
  struct Row {
    const char* name;
    BITMAPINFOHEADER header;
    std::vector<uint32_t> pixels;
    bool made;
    uint32_t topLeft;
  };
  // In the bottom-up row the second pair in memory is the top one, so the top left is 3, with
  // alpha FF added as all fourth bytes are zero. One nonzero fourth byte keeps the alpha as given.
  // The 24-bit row has bytes enough (two rows padded to 8), so its depth is what is refused; three
  // rows would need 24 bytes but 16 are there; INT_MIN has no positive counterpart.
  const Row rows[] = {
      // A plain DIB leaves the fourth byte at zero; the picture is opaque then.
      {.name = "bottom-up",
       .header = Header(2, 2),
       .pixels = pixels,
       .made = true,
       .topLeft = 0xFF000003u},
      {.name = "top-down",
       .header = Header(2, -2),
       .pixels = pixels,
       .made = true,
       .topLeft = 0xFF000001u},
      {.name = "with its own alpha",
       .header = Header(2, -2),
       .pixels = {0x80000001u, 0, 0, 0},
       .made = true,
       .topLeft = 0x80000001u},
      {.name = "24 bits per pixel",
       .header = Header(2, 2, 24),
       .pixels = pixels,
       .made = false,
       .topLeft = 0},
      {.name = "rows missing",
       .header = Header(2, 3),
       .pixels = pixels,
       .made = false,
       .topLeft = 0},
      {.name = "no width", .header = Header(0, 2), .pixels = pixels, .made = false, .topLeft = 0},
      {.name = "the lowest height",
       .header = Header(2, INT_MIN),
       .pixels = pixels,
       .made = false,
       .topLeft = 0},
      {.name = "a header alone", .header = Header(2, 2), .pixels = {}, .made = false, .topLeft = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears the previous row's DIB and the bitmap made from it, which could otherwise answer for
    // this row.
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_NE(SetClipboardData(CF_DIB, Dib(row.header, row.pixels)), nullptr);
    // Availability follows from a DIB being there and not from its contents, so it also holds for
    // rows that make no bitmap.
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    ASSERT_EQ(bitmap != nullptr, row.made);
    if (!row.made) {
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
      continue;
    }
    EXPECT_EQ(GetClipboardData(CF_BITMAP), bitmap);
    pt::Image image = pt::ImageFromBitmap(bitmap);
    ASSERT_EQ(image.Width(), 2);
    EXPECT_EQ(image.Pixel(0, 0), row.topLeft);
  }
}

TEST_F(ClipboardBitmapTest, AFormatPlacedWithoutDataMakesNothing) {
  // Null is the result here even when the format is placed, as it echoes the handle; the checks
  // below tell that it was placed.
  ASSERT_EQ(SetClipboardData(CF_DIB, nullptr), nullptr);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
  EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr);
  // The placed CF_DIB is counted, while CF_BITMAP, though reported as available, is not.
  EXPECT_EQ(CountClipboardFormats(), 1);
}

}  // namespace
}  // namespace pt::testing
