// Saving a bitmap made from a GDI bitmap with the encoders found as callers find them: the
// files are real PNG and JPEG that the image layer reads back at their size, the quality
// parameter changes the JPEG, and wrong encoders and parameters are refused.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/platform/DataRootFixture.h"
#include "support/platform/NoisyBitmap.h"
#include "win32/GdiPlus.h"
#include "win32/Path.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

class GdiPlusSaveTest : public pt::test::FreshDataRoot {
 protected:
  // The encoder of the MIME type, found as a caller on the platform finds it.
  static bool EncoderOf(const std::u16string& mime, CLSID* clsid) {
    UINT count = 0, size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0) return false;
    // The block is sized in bytes, not in entries: the size covers the ImageCodecInfo array and
    // also the strings its entries point to. Those pointers die with the block, so the CLSID is
    // copied out before the return.
    std::vector<BYTE> block(size);
    auto* info = reinterpret_cast<Gdiplus::ImageCodecInfo*>(block.data());
    if (Gdiplus::GetImageEncoders(count, size, info) != Gdiplus::Ok) return false;
    for (UINT i = 0; i < count; ++i) {
      // `mime` is a string object, so this compares the text and not the two pointers.
      if (mime == info[i].MimeType) {
        *clsid = info[i].Clsid;
        return true;
      }
    }
    return false;
  }
  std::u16string PathOf(const std::string& name) const {
    return pt::FromNativePath(DataRootPath() + "/" + name);
  }
  // The returned record holds the pointer and not the number, so `value` must live until Save has
  // returned. The callers keep it in a local or in the loop variable.
  static Gdiplus::EncoderParameters Quality(ULONG* value) {
    Gdiplus::EncoderParameters params{};
    params.Count = 1;
    params.Parameter[0].Guid = Gdiplus::EncoderQuality;
    params.Parameter[0].NumberOfValues = 1;
    params.Parameter[0].Type = Gdiplus::EncoderParameterValueTypeLong;
    params.Parameter[0].Value = value;
    return params;
  }
  static uintmax_t SizeOf(const std::u16string& path) {
    return std::filesystem::file_size(pt::ToNativePath(path));
  }
  static pt::Image ReadBack(const std::u16string& path, pt::ImageFormat* format) {
    std::vector<uint8_t> bytes;
    // On a file that can't be read, `*format` stays as it was and an empty image comes back.
    if (!pt::ReadPictureFile(path, &bytes)) return pt::Image();
    *format = pt::SniffImageFormat(bytes);
    return pt::DecodeImage(bytes);
  }
};

TEST_F(GdiPlusSaveTest, PngAndJpegFilesReadBackAtTheBitmapsSize) {
  CLSID png{}, jpeg{};
  ASSERT_TRUE(EncoderOf(u"image/png", &png));
  ASSERT_TRUE(EncoderOf(u"image/jpeg", &jpeg));
  // Width and height differ, so files with the two swapped would fail the size checks.
  HBITMAP source = pt::test::NoisyBitmap(64, 40);
  Gdiplus::Bitmap bitmap(source, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)));
  // The GDI handle goes before the first Save, so both files must come from pixels the Gdiplus
  // bitmap holds itself.
  DeleteObject(source);
  ASSERT_EQ(bitmap.GetLastStatus(), Gdiplus::Ok);

  const std::u16string pngPath = PathOf("shot.png"), jpegPath = PathOf("shot.jpg");
  ASSERT_EQ(bitmap.Save(pngPath.c_str(), &png, nullptr), Gdiplus::Ok);
  ULONG quality = 80;
  const Gdiplus::EncoderParameters params = Quality(&quality);
  ASSERT_EQ(bitmap.Save(jpegPath.c_str(), &jpeg, &params), Gdiplus::Ok);

  pt::ImageFormat format = pt::ImageFormat::Unknown;
  pt::Image back = ReadBack(pngPath, &format);
  EXPECT_EQ(format, pt::ImageFormat::Png);
  EXPECT_EQ(back.Width(), 64);
  EXPECT_EQ(back.Height(), 40);
  back = ReadBack(jpegPath, &format);
  EXPECT_EQ(format, pt::ImageFormat::Jpeg);
  EXPECT_EQ(back.Width(), 64);
  EXPECT_EQ(back.Height(), 40);
}

TEST_F(GdiPlusSaveTest, ALowerJpegQualityWritesFewerBytes) {
  CLSID jpeg{};
  ASSERT_TRUE(EncoderOf(u"image/jpeg", &jpeg));
  HBITMAP source = pt::test::NoisyBitmap(200, 150);
  Gdiplus::Bitmap bitmap(source, nullptr);
  DeleteObject(source);
  uintmax_t previous = 0;
  // The qualities run from high to low, and a file must be smaller than the one before it. The
  // order matters: `previous` holds the size from the last round and is 0 in the first, which has
  // nothing to compare with.
  for (ULONG quality : {95u, 80u, 40u, 10u}) {
    SCOPED_TRACE(quality);
    const Gdiplus::EncoderParameters params = Quality(&quality);
    const std::u16string path = PathOf("q" + std::to_string(quality) + ".jpg");
    ASSERT_EQ(bitmap.Save(path.c_str(), &jpeg, &params), Gdiplus::Ok);
    if (previous) {
      EXPECT_LT(SizeOf(path), previous);
    }
    previous = SizeOf(path);
  }
}

TEST_F(GdiPlusSaveTest, WrongEncodersParametersAndPathsAreRefused) {
  CLSID png{}, jpeg{};
  ASSERT_TRUE(EncoderOf(u"image/png", &png));
  ASSERT_TRUE(EncoderOf(u"image/jpeg", &jpeg));
  CLSID gif{};
  EXPECT_FALSE(EncoderOf(u"image/gif", &gif)) << "only what the image layer writes is listed";
  Gdiplus::Bitmap bitmap(8, 8);
  const std::u16string path = PathOf("x.jpg");
  // A made-up CLSID that matches no encoder in the list.
  const CLSID unknown = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  EXPECT_EQ(bitmap.Save(path.c_str(), &unknown), Gdiplus::UnknownImageFormat);
  // JPEG quality runs from 0 to 100, so 101 is the first value above the range.
  ULONG tooHigh = 101;
  Gdiplus::EncoderParameters params = Quality(&tooHigh);
  EXPECT_EQ(bitmap.Save(path.c_str(), &jpeg, &params), Gdiplus::InvalidParameter);
  EXPECT_EQ(bitmap.Save(path.c_str(), &png, &params), Gdiplus::InvalidParameter);
  // The three refused saves used the same path, so this shows that none of them left a file
  // behind, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(pt::ToNativePath(path)));
  // Save doesn't create folders: the parent `missing` doesn't exist, and the status is
  // FileNotFound.
  const std::u16string noFolder = PathOf("missing/x.png");
  EXPECT_EQ(bitmap.Save(noFolder.c_str(), &png), Gdiplus::FileNotFound);
  UINT count = 0, size = 0;
  ASSERT_EQ(Gdiplus::GetImageEncodersSize(&count, &size), Gdiplus::Ok);
  // The buffer really is one byte shorter than the size asked for, so the size passed below is
  // true to it and the call must refuse instead of filling in part of the list.
  std::vector<BYTE> small(size - 1);
  EXPECT_EQ(Gdiplus::GetImageEncoders(count, size - 1,
                                      reinterpret_cast<Gdiplus::ImageCodecInfo*>(small.data())),
            Gdiplus::InvalidParameter);
}

}  // namespace
