// The two encoders pictures are saved with, over the image layer's PNG and JPEG writers.

#include <cstring>
#include <string_view>

#include "win32/Utf.h"
#include "win32/gdi/Image.h"
#include "win32/gdi/Jpeg.h"
#include "win32/gdiplus/GdiPlusData.h"

namespace Gdiplus {

namespace {

// Describes the JPEG and PNG encoders to callers and saves an image with the one they choose. A
// caller asks GetImageEncodersSize for the count and byte size, allocates that much, lets
// GetImageEncoders fill it, and passes a Clsid from the result to Image::Save. The listing calls
// both work from kEncEntries, so their sizes agree, while Save compares against the two CLSID
// constants directly.
constexpr CLSID kEncPngClsid = {
    0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
constexpr CLSID kEncJpegClsid = {
    0x557CF401, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

struct EncEntry {
  const CLSID* clsid;
  const GUID* format;
  std::u16string_view name;
  std::u16string_view description;
  std::u16string_view extensions;
  std::u16string_view mime;
};

const EncEntry kEncEntries[] = {
    {&kEncJpegClsid, &ImageFormatJPEG, u"Built-in JPEG Codec", u"JPEG",
     u"*.JPG;*.JPEG;*.JPE;*.JFIF", u"image/jpeg"},
    {&kEncPngClsid, &ImageFormatPNG, u"Built-in PNG Codec", u"PNG", u"*.PNG", u"image/png"},
};

constexpr DWORD kEncFlags = 0x00000001 | 0x00000004 | 0x00010000;  // encoder, built in, system

// The 4 counts one terminator for each string. The PNG entry takes 18 + 3 + 5 + 9 characters plus
// 4, which is 39 WCHARs.
size_t EncTextBytes() {
  size_t bytes = 0;
  for (const EncEntry& e : kEncEntries)
    bytes += (e.name.size() + e.description.size() + e.extensions.size() + e.mime.size() + 4) *
             sizeof(WCHAR);
  return bytes;
}

// The JPEG quality the parameters ask for; false for a parameter the encoder does not know.
bool EncQuality(const EncoderParameters* params, int* quality) {
  *quality = 75;
  if (!params) return true;
  // If the quality is given more than once, the last value wins.
  for (UINT i = 0; i < params->Count; ++i) {
    const EncoderParameter& p = params->Parameter[i];
    if (p.Guid != EncoderQuality || p.NumberOfValues != 1 ||
        p.Type != EncoderParameterValueTypeLong || !p.Value)
      return false;
    const ULONG value = *static_cast<const ULONG*>(p.Value);
    // The value is unsigned, so only the upper limit needs a test.
    if (value > 100) return false;
    *quality = static_cast<int>(value);
  }
  return true;
}

}  // namespace

Status GetImageEncodersSize(UINT* numEncoders, UINT* size) {
  if (!numEncoders || !size) return InvalidParameter;
  *numEncoders = static_cast<UINT>(std::size(kEncEntries));
  *size = static_cast<UINT>(sizeof(ImageCodecInfo) * std::size(kEncEntries) + EncTextBytes());
  return Ok;
}

Status GetImageEncoders(UINT numEncoders, UINT size, ImageCodecInfo* encoders) {
  UINT count = 0, needed = 0;
  GetImageEncodersSize(&count, &needed);
  // Both numbers must match exactly; even a larger buffer is refused.
  if (!encoders || numEncoders != count || size != needed) return InvalidParameter;
  // The strings go straight after the array in the caller's single block, so the pointers in each
  // entry live as long as that block.
  auto* text = reinterpret_cast<WCHAR*>(encoders + count);
  // Appends one string with its terminator, which a string view does not carry, and returns where
  // it starts.
  auto put = [&text](std::u16string_view s) {
    const WCHAR* start = text;
    std::memcpy(text, s.data(), s.size() * sizeof(WCHAR));
    text += s.size();
    *text++ = u'\0';
    return start;
  };
  for (UINT i = 0; i < count; ++i) {
    const EncEntry& e = kEncEntries[i];
    ImageCodecInfo& info = encoders[i];
    info = ImageCodecInfo{};
    info.Clsid = *e.clsid;
    info.FormatID = *e.format;
    info.CodecName = put(e.name);
    info.DllName = nullptr;
    info.FormatDescription = put(e.description);
    info.FilenameExtension = put(e.extensions);
    info.MimeType = put(e.mime);
    info.Flags = kEncFlags;
    info.Version = 1;
  }
  return Ok;
}

Status Image::Save(const WCHAR* filename, const CLSID* clsidEncoder,
                   const EncoderParameters* encoderParams) {
  if (!filename || !*filename || !clsidEncoder) return SetStatus(InvalidParameter);
  if (!data_->surface) return SetStatus(InvalidParameter);
  if (data_->locked) return SetStatus(WrongState);
  const bool png = *clsidEncoder == kEncPngClsid;
  // A CLSID that is neither of the two is refused before any pixels are read.
  if (!png && *clsidEncoder != kEncJpegClsid) return SetStatus(UnknownImageFormat);
  int quality = 75;
  if (!png && !EncQuality(encoderParams, &quality)) return SetStatus(InvalidParameter);
  // PNG takes no parameters, though an empty list is accepted.
  if (png && encoderParams && encoderParams->Count) return SetStatus(InvalidParameter);
  RECT whole{0, 0, data_->surface->Width(), data_->surface->Height()};
  pt::Image picture = data_->surface->Snapshot(whole);
  // Quality 0 passes EncQuality but is raised to 1 for the JPEG writer.
  const std::vector<uint8_t> bytes =
      png ? pt::EncodePng(picture) : pt::EncodeJpeg(picture, quality == 0 ? 1 : quality);
  if (bytes.empty()) return SetStatus(GenericError);
  // Any failure to write is reported as FileNotFound, whatever its cause.
  if (!pt::WritePictureFile(pt::WideView(filename), bytes)) return SetStatus(FileNotFound);
  return Ok;
}

}  // namespace Gdiplus
