// The imaging component as its callers use it: the factory through COM, decoders from files,
// metadata by query name with the platform's value types, converters, the lazy scaler,
// flip-rotations and palettes, on files the test encoders write.

#include <gtest/gtest.h>

#include <cstring>

#include "support/platform/DataRootFixture.h"
#include "testing/Drawing.h"
#include "testing/ImageFiles.h"
#include "win32/Path.h"
#include "win32/WinCodec.h"
#include "win32/gdi/Image.h"

namespace {

using Bytes = std::vector<uint8_t>;
using pt::testing::GifFrameSpec;
using pt::testing::GifSpec;

// Owns one reference; Release on scope exit.
template <typename T>
class Ref {
 public:
  Ref() = default;
  ~Ref() { Reset(); }
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  T** operator&() {
    Reset();
    return &p_;
  }
  T* operator->() const { return p_; }
  T* get() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void Reset() {
    if (p_) p_->Release();
    p_ = nullptr;
  }

 private:
  T* p_ = nullptr;
};

class Wic : public pt::test::FreshDataRoot {
 protected:
  void SetUp() override {
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    ASSERT_EQ(CoCreateInstance(CLSID_WICImagingFactory2, nullptr, CLSCTX_INPROC_SERVER,
                               IID_IWICImagingFactory, reinterpret_cast<LPVOID*>(&factory_)),
              S_OK);
  }
  void TearDown() override {
    factory_.Reset();
    CoUninitialize();
  }

  std::u16string Write(const std::string& name, const Bytes& bytes) {
    const std::string native = DataRootPath() + "/" + name;
    EXPECT_TRUE(pt::testing::WriteBytes(native, bytes));
    return pt::FromNativePath(native);
  }

  HRESULT Open(const std::u16string& path, IWICBitmapDecoder** decoder,
               WICDecodeOptions options = WICDecodeMetadataCacheOnLoad) {
    return factory_->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ, options,
                                               decoder);
  }

  // The source's pixels as 32bpp PBGRA through a converter.
  pt::Image Pixels(IWICBitmapSource* source) {
    Ref<IWICFormatConverter> converter;
    EXPECT_EQ(factory_->CreateFormatConverter(&converter), S_OK);
    EXPECT_EQ(converter->Initialize(source, GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                                    nullptr, 0.0, WICBitmapPaletteTypeCustom),
              S_OK);
    UINT w = 0, h = 0;
    EXPECT_EQ(converter->GetSize(&w, &h), S_OK);
    pt::Image image{int(w), int(h)};
    EXPECT_EQ(
        converter->CopyPixels(nullptr, w * 4, w * h * 4, reinterpret_cast<BYTE*>(image.Pixels())),
        S_OK);
    return image;
  }

  Ref<IWICImagingFactory> factory_;
};

GifSpec TwoFrameGif() {
  GifSpec spec;
  spec.width = 30;
  spec.height = 20;
  spec.globalColors = {0xFF0000, 0x00FF00, 0x0000FF};
  spec.backgroundIndex = 2;
  spec.loopCount = 1;
  GifFrameSpec first;
  first.width = 30;
  first.height = 20;
  first.delay = 2;
  first.disposal = 2;
  GifFrameSpec second;
  second.left = 4;
  second.top = 5;
  second.width = 6;
  second.height = 7;
  second.fill = 1;
  second.localColors = {0xFFFFFF, 0x000000};
  second.control = false;
  spec.frames = {first, second};
  return spec;
}

struct Expected {
  const char* name;
  VARTYPE vt;
  uint32_t value;  // for scalars
};

void ExpectValues(IWICMetadataQueryReader* reader, const std::vector<Expected>& rows) {
  for (const Expected& row : rows) {
    SCOPED_TRACE(row.name);
    std::u16string name(row.name, row.name + std::strlen(row.name));
    PROPVARIANT value;
    PropVariantInit(&value);
    HRESULT hr = reader->GetMetadataByName(name.c_str(), &value);
    if (row.vt == VT_EMPTY) {
      EXPECT_EQ(hr, WINCODEC_ERR_PROPERTYNOTFOUND);
      EXPECT_EQ(value.vt, VT_EMPTY);
      continue;
    }
    ASSERT_EQ(hr, S_OK);
    EXPECT_EQ(value.vt, row.vt);
    switch (value.vt) {
      case VT_UI1: EXPECT_EQ(value.bVal, row.value); break;
      case VT_UI2: EXPECT_EQ(value.uiVal, row.value); break;
      case VT_BOOL: EXPECT_EQ(value.boolVal, row.value ? VARIANT_TRUE : VARIANT_FALSE); break;
      default: break;
    }
    EXPECT_EQ(PropVariantClear(&value), S_OK);
    EXPECT_EQ(value.vt, VT_EMPTY);
  }
}

TEST_F(Wic, FactoryNeedsComAndAnswersBothClassIds) {
  Ref<IWICImagingFactory> other;
  EXPECT_EQ(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                             IID_IWICImagingFactory, reinterpret_cast<LPVOID*>(&other)),
            S_OK);
  Ref<IWICBitmapDecoder> wrong;
  EXPECT_EQ(CoCreateInstance(CLSID_WICImagingFactory2, nullptr, CLSCTX_INPROC_SERVER,
                             IID_IWICBitmapDecoder, reinterpret_cast<LPVOID*>(&wrong)),
            E_NOINTERFACE);
  EXPECT_FALSE(wrong);
  CoUninitialize();
  Ref<IWICImagingFactory> uninitialised;
  EXPECT_EQ(CoCreateInstance(CLSID_WICImagingFactory2, nullptr, CLSCTX_INPROC_SERVER,
                             IID_IWICImagingFactory, reinterpret_cast<LPVOID*>(&uninitialised)),
            CO_E_NOTINITIALIZED);
  CoInitialize(nullptr);
}

TEST_F(Wic, GifContainerAndFrameMetadataHaveThePlatformsTypes) {
  Ref<IWICBitmapDecoder> decoder;
  ASSERT_EQ(Open(Write("a.gif", pt::testing::GifBytes(TwoFrameGif())), &decoder), S_OK);
  UINT count = 0;
  ASSERT_EQ(decoder->GetFrameCount(&count), S_OK);
  EXPECT_EQ(count, 2u);

  Ref<IWICMetadataQueryReader> global;
  ASSERT_EQ(decoder->GetMetadataQueryReader(&global), S_OK);
  GUID container{};
  EXPECT_EQ(global->GetContainerFormat(&container), S_OK);
  EXPECT_EQ(container, GUID_ContainerFormatGif);
  ExpectValues(global.get(), {{"/logscrdesc/Width", VT_UI2, 30},
                              {"/logscrdesc/Height", VT_UI2, 20},
                              {"/logscrdesc/GlobalColorTableFlag", VT_BOOL, 1},
                              {"/logscrdesc/BackgroundColorIndex", VT_UI1, 2},
                              {"/logscrdesc/GlobalColorTableSize", VT_UI1, 1},
                              {"/LOGSCRDESC/width", VT_UI2, 30},
                              {"/logscrdesc/Nothing", VT_EMPTY, 0},
                              {"/imgdesc/Left", VT_EMPTY, 0}});
  // The loop extension: "NETSCAPE2.0", then its sub-block with the count.
  PROPVARIANT data;
  PropVariantInit(&data);
  ASSERT_EQ(global->GetMetadataByName(u"/appext/Data", &data), S_OK);
  ASSERT_EQ(data.vt, VT_VECTOR | VT_UI1);
  ASSERT_GE(data.caub.cElems, 4u);
  EXPECT_EQ(data.caub.pElems[0], 3);
  EXPECT_EQ(data.caub.pElems[1], 1);
  EXPECT_EQ(data.caub.pElems[2] | (data.caub.pElems[3] << 8), 1);
  PropVariantClear(&data);

  struct Row {
    const char* name;
    std::vector<Expected> values;
  } rows[] = {
      {"frame with a control extension",
       {{"/imgdesc/Left", VT_UI2, 0},
        {"/imgdesc/Top", VT_UI2, 0},
        {"/imgdesc/Width", VT_UI2, 30},
        {"/imgdesc/Height", VT_UI2, 20},
        {"/imgdesc/LocalColorTableFlag", VT_BOOL, 0},
        {"/grctlext/Delay", VT_UI2, 2},
        {"/grctlext/Disposal", VT_UI1, 2},
        {"/grctlext/TransparencyFlag", VT_BOOL, 0},
        {"/logscrdesc/Width", VT_EMPTY, 0}}},
      {"frame without one",
       {{"/imgdesc/Left", VT_UI2, 4},
        {"/imgdesc/Top", VT_UI2, 5},
        {"/imgdesc/Width", VT_UI2, 6},
        {"/imgdesc/Height", VT_UI2, 7},
        {"/imgdesc/LocalColorTableFlag", VT_BOOL, 1},
        {"/grctlext/Delay", VT_EMPTY, 0},
        {"/grctlext/Disposal", VT_EMPTY, 0}}},
  };
  for (UINT i = 0; i < 2; ++i) {
    SCOPED_TRACE(rows[i].name);
    Ref<IWICBitmapFrameDecode> frame;
    ASSERT_EQ(decoder->GetFrame(i, &frame), S_OK);
    Ref<IWICMetadataQueryReader> reader;
    ASSERT_EQ(frame->GetMetadataQueryReader(&reader), S_OK);
    ExpectValues(reader.get(), rows[i].values);
  }
  Ref<IWICBitmapFrameDecode> missing;
  EXPECT_EQ(decoder->GetFrame(2, &missing), WINCODEC_ERR_FRAMEMISSING);
}

TEST_F(Wic, GifFramesGiveIndicesPalettesAndConvertedPixels) {
  GifSpec spec = TwoFrameGif();
  spec.frames[1].transparentIndex = 0;
  spec.frames[1].control = true;
  spec.frames[1].indices.assign(6 * 7, 1);
  spec.frames[1].indices[0] = 0;
  Ref<IWICBitmapDecoder> decoder;
  ASSERT_EQ(Open(Write("t.gif", pt::testing::GifBytes(spec)), &decoder), S_OK);

  Ref<IWICPalette> palette;
  ASSERT_EQ(factory_->CreatePalette(&palette), S_OK);
  ASSERT_EQ(decoder->CopyPalette(palette.get()), S_OK);
  WICColor colors[256] = {};
  UINT actual = 0;
  ASSERT_EQ(palette->GetColors(256, colors, &actual), S_OK);
  ASSERT_EQ(actual, 4u);  // three colours, stored as a table of four
  EXPECT_EQ(colors[2], 0xFF0000FFu);

  Ref<IWICBitmapFrameDecode> frame;
  ASSERT_EQ(decoder->GetFrame(1, &frame), S_OK);
  // The decoder is released; the frame keeps what it needs.
  decoder.Reset();
  WICPixelFormatGUID format{};
  EXPECT_EQ(frame->GetPixelFormat(&format), S_OK);
  EXPECT_EQ(format, GUID_WICPixelFormat8bppIndexed);
  BYTE indices[6 * 7] = {};
  EXPECT_EQ(frame->CopyPixels(nullptr, 6, sizeof indices, indices), S_OK);
  EXPECT_EQ(indices[0], 0);
  EXPECT_EQ(indices[1], 1);
  Ref<IWICPalette> local;
  ASSERT_EQ(factory_->CreatePalette(&local), S_OK);
  ASSERT_EQ(frame->CopyPalette(local.get()), S_OK);
  ASSERT_EQ(local->GetColors(256, colors, &actual), S_OK);
  EXPECT_EQ(colors[0] >> 24, 0u) << "the transparent index is clear";
  EXPECT_EQ(colors[1], 0xFF000000u);

  pt::Image pixels = Pixels(frame.get());
  ASSERT_EQ(pixels.Width(), 6);
  ASSERT_EQ(pixels.Height(), 7);
  EXPECT_EQ(pixels.Pixel(0, 0), 0u);
  EXPECT_EQ(pixels.Pixel(1, 0), 0xFF000000u);
}

TEST_F(Wic, JpegOrientationThroughTheFastMetadataEncodersWriter) {
  for (int orientation = 0; orientation <= 8; ++orientation) {
    SCOPED_TRACE(orientation);
    Ref<IWICBitmapDecoder> decoder;
    ASSERT_EQ(Open(Write("o.jpg", pt::testing::JpegBytes(16, 8, orientation)), &decoder,
                   WICDecodeMetadataCacheOnDemand),
              S_OK);
    Ref<IWICBitmapFrameDecode> frame;
    ASSERT_EQ(decoder->GetFrame(0, &frame), S_OK);
    Ref<IWICFastMetadataEncoder> encoder;
    ASSERT_EQ(factory_->CreateFastMetadataEncoderFromFrameDecode(frame.get(), &encoder), S_OK);
    Ref<IWICMetadataQueryWriter> writer;
    ASSERT_EQ(encoder->GetMetadataQueryWriter(&writer), S_OK);
    ExpectValues(writer.get(), {{"/app1/ifd/{ushort=274}", VARTYPE(orientation ? VT_UI2 : VT_EMPTY),
                                 uint32_t(orientation)}});
    // The frame's own reader tells the same.
    Ref<IWICMetadataQueryReader> reader;
    ASSERT_EQ(frame->GetMetadataQueryReader(&reader), S_OK);
    ExpectValues(reader.get(), {{"/app1/ifd/{ushort=274}", VARTYPE(orientation ? VT_UI2 : VT_EMPTY),
                                 uint32_t(orientation)}});
    // A still format has no container reader.
    Ref<IWICMetadataQueryReader> global;
    EXPECT_EQ(decoder->GetMetadataQueryReader(&global), WINCODEC_ERR_UNSUPPORTEDOPERATION);
    EXPECT_FALSE(global);
  }
}

TEST_F(Wic, FlipThenRotateMovesTheQuarters) {
  // Quarters of the stored picture: red top left, green top right, blue bottom left, white.
  const uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF;
  struct Row {
    const char* name;
    int flip;      // 0, WICBitmapTransformFlipHorizontal or WICBitmapTransformFlipVertical
    int rotation;  // WICBitmapTransformRotate0..270
    uint32_t topLeft, topRight, bottomLeft, bottomRight;
    bool swapped;
  } rows[] = {
      {"none", 0, WICBitmapTransformRotate0, R, G, B, W, false},
      {"horizontal flip", WICBitmapTransformFlipHorizontal, 0, G, R, W, B, false},
      {"180", 0, WICBitmapTransformRotate180, W, B, G, R, false},
      {"vertical flip", WICBitmapTransformFlipVertical, 0, B, W, R, G, false},
      {"horizontal flip then 270: the main diagonal", WICBitmapTransformFlipHorizontal,
       WICBitmapTransformRotate270, R, B, G, W, true},
      {"90 clockwise", 0, WICBitmapTransformRotate90, B, R, W, G, true},
      {"horizontal flip then 90: the other diagonal", WICBitmapTransformFlipHorizontal,
       WICBitmapTransformRotate90, W, G, B, R, true},
      {"270 clockwise", 0, WICBitmapTransformRotate270, G, W, R, B, true},
  };
  const std::u16string path = Write("q.png", pt::EncodePng(pt::testing::QuarteredPicture(8, 4)));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Ref<IWICBitmapDecoder> decoder;
    ASSERT_EQ(Open(path, &decoder), S_OK);
    Ref<IWICBitmapFrameDecode> frame;
    ASSERT_EQ(decoder->GetFrame(0, &frame), S_OK);
    Ref<IWICBitmapFlipRotator> flip, rotate;
    IWICBitmapSource* source = frame.get();
    if (row.flip) {
      ASSERT_EQ(factory_->CreateBitmapFlipRotator(&flip), S_OK);
      ASSERT_EQ(flip->Initialize(source, WICBitmapTransformOptions(row.flip)), S_OK);
      source = flip.get();
    }
    if (row.rotation) {
      ASSERT_EQ(factory_->CreateBitmapFlipRotator(&rotate), S_OK);
      ASSERT_EQ(rotate->Initialize(source, WICBitmapTransformOptions(row.rotation)), S_OK);
      source = rotate.get();
    }
    UINT w = 0, h = 0;
    ASSERT_EQ(source->GetSize(&w, &h), S_OK);
    EXPECT_EQ(w, row.swapped ? 4u : 8u);
    EXPECT_EQ(h, row.swapped ? 8u : 4u);
    pt::Image pixels = Pixels(source);
    ASSERT_FALSE(pixels.Empty());
    const int right = pixels.Width() - 1, bottom = pixels.Height() - 1;
    EXPECT_EQ(pixels.Pixel(0, 0), row.topLeft);
    EXPECT_EQ(pixels.Pixel(right, 0), row.topRight);
    EXPECT_EQ(pixels.Pixel(0, bottom), row.bottomLeft);
    EXPECT_EQ(pixels.Pixel(right, bottom), row.bottomRight);
  }
}

TEST_F(Wic, ScalerIsLazyAndAsksTheJpegForTheReducedSize) {
  Ref<IWICBitmapDecoder> decoder;
  ASSERT_EQ(Open(Write("big.jpg", pt::testing::JpegBytes(1600, 1200)), &decoder,
                 WICDecodeMetadataCacheOnDemand),
            S_OK);
  Ref<IWICBitmapFrameDecode> frame;
  ASSERT_EQ(decoder->GetFrame(0, &frame), S_OK);
  pt::testing::ClearJpegDecodeSizes();
  Ref<IWICFormatConverter> converter;
  ASSERT_EQ(factory_->CreateFormatConverter(&converter), S_OK);
  ASSERT_EQ(
      converter->Initialize(frame.get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                            nullptr, 0.0, WICBitmapPaletteTypeCustom),
      S_OK);
  Ref<IWICBitmapScaler> scaler;
  ASSERT_EQ(factory_->CreateBitmapScaler(&scaler), S_OK);
  ASSERT_EQ(scaler->Initialize(converter.get(), 160, 120, WICBitmapInterpolationModeFant), S_OK);
  UINT w = 0, h = 0;
  ASSERT_EQ(scaler->GetSize(&w, &h), S_OK);
  EXPECT_EQ(w, 160u);
  EXPECT_EQ(h, 120u);
  EXPECT_TRUE(pt::testing::RecentJpegDecodeSizes().empty()) << "nothing decoded before pixels";

  std::vector<uint32_t> pixels(160 * 120);
  ASSERT_EQ(
      scaler->CopyPixels(nullptr, 160 * 4, 160 * 120 * 4, reinterpret_cast<BYTE*>(pixels.data())),
      S_OK);
  ASSERT_EQ(
      scaler->CopyPixels(nullptr, 160 * 4, 160 * 120 * 4, reinterpret_cast<BYTE*>(pixels.data())),
      S_OK);
  // One decode at an eighth (200 x 150 covers 160 x 120), kept for the second copy.
  EXPECT_EQ(pt::testing::RecentJpegDecodeSizes(), (std::vector<std::pair<int, int>>{{200, 150}}));
  EXPECT_EQ(pixels[20 * 160 + 20] & 0xFFE0E0E0u, 0xFFE00000u);
  EXPECT_EQ(pixels[100 * 160 + 140] & 0xFFE0E0E0u, 0xFFE0E0E0u);

  // The converter alone decodes at full size.
  pt::testing::ClearJpegDecodeSizes();
  pt::Image full = Pixels(frame.get());
  EXPECT_EQ(full.Width(), 1600);
  EXPECT_EQ(pt::testing::RecentJpegDecodeSizes(), (std::vector<std::pair<int, int>>{{1600, 1200}}));
}

TEST_F(Wic, FantScalerAveragesAreas) {
  pt::Image stripes(4, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) stripes.Pixels()[y * 4 + x] = x % 2 ? 0xFFFFFFFF : 0xFF000000;
  Ref<IWICBitmapDecoder> decoder;
  ASSERT_EQ(Open(Write("s.png", pt::EncodePng(stripes)), &decoder), S_OK);
  Ref<IWICBitmapFrameDecode> frame;
  ASSERT_EQ(decoder->GetFrame(0, &frame), S_OK);
  Ref<IWICBitmapScaler> scaler;
  ASSERT_EQ(factory_->CreateBitmapScaler(&scaler), S_OK);
  ASSERT_EQ(scaler->Initialize(frame.get(), 2, 1, WICBitmapInterpolationModeFant), S_OK);
  pt::Image out = Pixels(scaler.get());
  ASSERT_EQ(out.Width(), 2);
  EXPECT_EQ(out.Pixel(0, 0), 0xFF808080u);
  EXPECT_EQ(out.Pixel(1, 0), 0xFF808080u);
}

TEST_F(Wic, BadFilesFailClearly) {
  const Bytes png = pt::EncodePng(pt::testing::QuarteredPicture(8, 8));
  const Bytes jpeg = pt::testing::JpegBytes(64, 64);
  GifSpec big;
  big.width = 2000;
  big.height = 2000;
  big.globalColors = {0, 0xFFFFFF};
  GifFrameSpec one;
  one.width = 10;
  one.height = 10;
  big.frames = {one};
  const Bytes gif = pt::testing::GifBytes(TwoFrameGif());

  struct Row {
    const char* name;
    const char* file;
    Bytes bytes;
    HRESULT open;    // of CreateDecoderFromFilename
    HRESULT pixels;  // of converted pixels of frame 0, when the decoder opened
    HRESULT global;  // of the container reader, when it opened
  } rows[] = {
      {"empty file", "e.gif", {}, WINCODEC_ERR_COMPONENTNOTFOUND, S_OK, S_OK},
      {"GIF cut in its header", "h.gif", Bytes(gif.begin(), gif.begin() + 9),
       WINCODEC_ERR_BADHEADER, S_OK, S_OK},
      {"GIF over the budget", "b.gif", pt::testing::GifBytes(big), WINCODEC_ERR_IMAGESIZEOUTOFRANGE,
       S_OK, S_OK},
      {"a .gif holding a PNG", "p.gif", png, S_OK, S_OK, WINCODEC_ERR_UNSUPPORTEDOPERATION},
      {"PNG cut short", "c.png", Bytes(png.begin(), png.begin() + png.size() / 2),
       WINCODEC_ERR_BADIMAGE, S_OK, S_OK},
      {"JPEG cut in the scan", "c.jpg", Bytes(jpeg.begin(), jpeg.end() - 20), S_OK,
       WINCODEC_ERR_BADIMAGE, WINCODEC_ERR_UNSUPPORTEDOPERATION},
      {"JPEG cut in the header", "d.jpg", Bytes(jpeg.begin(), jpeg.begin() + 30),
       WINCODEC_ERR_BADHEADER, S_OK, S_OK},
      {"text", "t.jpg", Bytes{'h', 'e', 'l', 'l', 'o'}, WINCODEC_ERR_COMPONENTNOTFOUND, S_OK, S_OK},
  };
  pt::testing::SetImagePixelBudget(1'000'000);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Ref<IWICBitmapDecoder> decoder;
    ASSERT_EQ(Open(Write(row.file, row.bytes), &decoder), row.open);
    EXPECT_EQ(bool(decoder), row.open == S_OK);
    if (!decoder) continue;
    Ref<IWICMetadataQueryReader> global;
    EXPECT_EQ(decoder->GetMetadataQueryReader(&global), row.global);
    Ref<IWICBitmapFrameDecode> frame;
    ASSERT_EQ(decoder->GetFrame(0, &frame), S_OK);
    Ref<IWICFormatConverter> converter;
    ASSERT_EQ(factory_->CreateFormatConverter(&converter), S_OK);
    ASSERT_EQ(
        converter->Initialize(frame.get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                              nullptr, 0.0, WICBitmapPaletteTypeCustom),
        S_OK);
    UINT w = 0, h = 0;
    ASSERT_EQ(converter->GetSize(&w, &h), S_OK);
    std::vector<BYTE> buffer(size_t(w) * h * 4);
    EXPECT_EQ(converter->CopyPixels(nullptr, w * 4, UINT(buffer.size()), buffer.data()),
              row.pixels);
  }
  pt::testing::SetImagePixelBudget(100'000'000);
  Ref<IWICBitmapDecoder> none;
  EXPECT_EQ(Open(pt::FromNativePath(DataRootPath() + "/missing.gif"), &none),
            HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
}

TEST_F(Wic, CallsCheckTheirArguments) {
  Ref<IWICBitmapDecoder> decoder;
  const std::u16string path = Write("a.gif", pt::testing::GifBytes(TwoFrameGif()));
  EXPECT_EQ(factory_->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_WRITE,
                                                WICDecodeMetadataCacheOnLoad, &decoder),
            E_INVALIDARG);
  EXPECT_EQ(factory_->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                WICDecodeOptions(7), &decoder),
            E_INVALIDARG);
  ASSERT_EQ(Open(path, &decoder), S_OK);
  Ref<IWICBitmapFrameDecode> frame;
  ASSERT_EQ(decoder->GetFrame(0, &frame), S_OK);
  Ref<IWICFormatConverter> converter;
  ASSERT_EQ(factory_->CreateFormatConverter(&converter), S_OK);
  UINT w = 0, h = 0;
  EXPECT_EQ(converter->GetSize(&w, &h), WINCODEC_ERR_NOTINITIALIZED);
  ASSERT_EQ(
      converter->Initialize(frame.get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                            nullptr, 0.0, WICBitmapPaletteTypeCustom),
      S_OK);
  EXPECT_EQ(
      converter->Initialize(frame.get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                            nullptr, 0.0, WICBitmapPaletteTypeCustom),
      WINCODEC_ERR_WRONGSTATE);
  std::vector<BYTE> buffer(30 * 20 * 4);
  WICRect inside{28, 18, 2, 2}, outside{29, 18, 2, 2};
  EXPECT_EQ(converter->CopyPixels(&inside, 8, 16, buffer.data()), S_OK);
  EXPECT_EQ(converter->CopyPixels(&outside, 8, 16, buffer.data()), E_INVALIDARG);
  EXPECT_EQ(converter->CopyPixels(&inside, 4, 16, buffer.data()), E_INVALIDARG);
  EXPECT_EQ(converter->CopyPixels(&inside, 8, 15, buffer.data()), WINCODEC_ERR_INSUFFICIENTBUFFER);
  Ref<IWICFastMetadataEncoder> encoder;
  EXPECT_EQ(factory_->CreateFastMetadataEncoderFromFrameDecode(frame.get(), &encoder),
            WINCODEC_ERR_UNSUPPORTEDOPERATION);
  Ref<IWICBitmapScaler> scaler;
  ASSERT_EQ(factory_->CreateBitmapScaler(&scaler), S_OK);
  EXPECT_EQ(scaler->Initialize(converter.get(), 0, 10, WICBitmapInterpolationModeFant),
            E_INVALIDARG);
}

}  // namespace
