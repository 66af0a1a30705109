// JPEG through libjpeg directly (the general decoder hides the DCT scaling it may choose), and
// the EXIF orientation from the APP1 marker, read by walking the markers and the first image
// directory only.

#include "win32/gdi/Jpeg.h"

#include <jpeglib.h>
#include <jerror.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

namespace pt {

namespace {

// Guards g_decodes, which every decoding thread appends to and the test hooks read and clear.
std::mutex g_decodesMutex;
std::deque<JpegDecodeSize> g_decodes;

void RecordDecode(int width, int height) {
  std::lock_guard<std::mutex> lock(g_decodesMutex);
  g_decodes.push_back({width, height});
  // The seventeenth entry pushes out the oldest, so the list stays at 16.
  if (g_decodes.size() > 16) g_decodes.pop_front();
}

// ---- EXIF ------------------------------------------------------------------------------

struct Tiff {
  // The bytes from the byte-order mark on; the offsets in the block count from there. U16 and U32
  // check nothing, so Has must be asked first.
  std::span<const uint8_t> b;
  bool little = true;
  // Written as a subtraction so that a huge offset cannot wrap the sum. For 20 bytes, Has(10, 12)
  // compares 12 with 10 and fails.
  bool Has(size_t at, size_t n) const { return at <= b.size() && n <= b.size() - at; }
  uint16_t U16(size_t at) const {
    return little ? uint16_t(b[at] | (b[at + 1] << 8)) : uint16_t((b[at] << 8) | b[at + 1]);
  }
  uint32_t U32(size_t at) const {
    return little ? uint32_t(b[at]) | (uint32_t(b[at + 1]) << 8) | (uint32_t(b[at + 2]) << 16) |
                        (uint32_t(b[at + 3]) << 24)
                  : (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) |
                        (uint32_t(b[at + 2]) << 8) | uint32_t(b[at + 3]);
  }
};

// Returns 0 for whatever it cannot use, which JpegOrientation takes as a sign to go on to the next
// marker.
int OrientationInExif(std::span<const uint8_t> exif) {
  static const uint8_t kHeader[] = {'E', 'x', 'i', 'f', 0, 0};
  if (exif.size() < sizeof kHeader || std::memcmp(exif.data(), kHeader, sizeof kHeader) != 0)
    return 0;
  Tiff t{exif.subspan(sizeof kHeader)};
  if (!t.Has(0, 8)) return 0;
  if (t.b[0] == 'I' && t.b[1] == 'I') t.little = true;
  else if (t.b[0] == 'M' && t.b[1] == 'M') t.little = false;
  else return 0;
  if (t.U16(2) != 42) return 0;
  // The offset comes from the file and may point anywhere, hence the check before the count is
  // read.
  const size_t ifd = t.U32(4);
  if (!t.Has(ifd, 2)) return 0;
  const size_t count = t.U16(ifd);
  for (size_t n = 0; n < count; ++n) {
    // Entries of 12 bytes follow the two-byte count. With the directory at 8, entry 0 is at 10 and
    // entry 1 at 22.
    const size_t entry = ifd + 2 + n * 12;
    // The count is the file's claim, up to 65535; this check ends the walk where the bytes do.
    if (!t.Has(entry, 12)) return 0;
    if (t.U16(entry) != 274) continue;
    const uint16_t type = t.U16(entry + 2);
    if (type != 3 || t.U32(entry + 4) < 1) return 0;  // one SHORT, held in the entry itself
    // A SHORT fills the first two bytes of the four-byte value field, in either byte order, so it
    // is read at entry + 8 and not as a U32.
    const uint16_t value = t.U16(entry + 8);
    return value >= 1 && value <= 8 ? value : 0;
  }
  return 0;
}

// ---- libjpeg ---------------------------------------------------------------------------

struct ErrorManager {
  // Must stay the first member: libjpeg hands back a pointer to base, and the handlers cast it to
  // the whole ErrorManager.
  jpeg_error_mgr base;
  jmp_buf jump;
  bool truncated = false;
};

// libjpeg requires that error_exit does not return, so control jumps back to the setjmp of the
// running decoder or encoder.
void OnError(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  std::longjmp(manager->jump, 1);
}

void OnMessage(j_common_ptr info, int level) {
  // A file cut short decodes as grey below the cut; callers are told it is damaged instead.
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  // Negative levels are warnings. Only the one for running out of data is noted; the others are
  // ignored and decoding goes on.
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) manager->truncated = true;
}

// Takes the place of libjpeg's default, which prints messages to stderr.
void Silent(j_common_ptr) {}

struct Request {
  int minWidth = 0;
  int minHeight = 0;
  bool decode = false;
};

// The size is filled in before the budget is checked, so width and height can be set beside an
// error.
struct Outcome {
  int width = 0;
  int height = 0;
  ImageError error = ImageError::None;
  Image image;
};

// Chooses the smallest scale whose output still covers the request; libjpeg computes each
// candidate's size as it will decode it.
void ChooseScale(jpeg_decompress_struct* info, const Request& request) {
  info->scale_num = 1;
  info->scale_denom = 1;
  if (request.minWidth <= 0 || request.minHeight <= 0) return;
  // Tries 1/8, then 1/4, then 1/2. For a 4000 x 3000 picture and a request of 900 x 600, 1/8 gives
  // 500 x 375 and is too small; 1/4 gives 1000 x 750 and is kept.
  for (unsigned denom = 8; denom > 1; denom /= 2) {
    info->scale_denom = denom;
    jpeg_calc_output_dimensions(info);
    if (info->output_width >= unsigned(request.minWidth) &&
        info->output_height >= unsigned(request.minHeight))
      return;
  }
  // No reduced size covers the request. The output size still belongs to the 1/2 attempt here, so
  // RunDecoder calculates it again.
  info->scale_denom = 1;
}

void StoreRow(const uint8_t* row, int width, bool cmyk, uint32_t* out) {
  for (int x = 0; x < width; ++x) {
    if (cmyk) {
      // Stored inverted, as the writers that produce CMYK JPEGs store it.
      const uint32_t c = row[x * 4], m = row[x * 4 + 1], y = row[x * 4 + 2], k = row[x * 4 + 3];
      // 255 stands for no ink, so each ink is simply scaled by k: 255 with k = 128 gives 128, and
      // k = 0 gives black.
      out[x] = 0xFF000000u | ((c * k / 255) << 16) | ((m * k / 255) << 8) | (y * k / 255);
    } else {
      out[x] = 0xFF000000u | (uint32_t(row[x * 3]) << 16) | (uint32_t(row[x * 3 + 1]) << 8) |
               row[x * 3 + 2];
    }
  }
}

// Everything between setjmp and the end lives in libjpeg's memory or in the caller's objects,
// so a jump from an error unwinds no C++ object.
void RunDecoder(std::span<const uint8_t> bytes, const Request& request, Outcome* outcome,
                std::vector<uint8_t>* rowBuffer) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = &OnError;
  errors.base.emit_message = &OnMessage;
  errors.base.output_message = &Silent;
  // A libjpeg error in the calls below comes back here with a nonzero value. Assigning an empty
  // image drops the rows decoded so far.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    outcome->error = ImageError::Malformed;
    outcome->image = Image();
    return;
  }
  jpeg_create_decompress(&info);
  // libjpeg reads the caller's bytes in place, so they must stay valid until the decompressor is
  // destroyed.
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&info);
    outcome->error = ImageError::Malformed;
    return;
  }
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  // libjpeg converts YCCK to CMYK but neither of them to RGB, so that last step is left to
  // StoreRow.
  info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  ChooseScale(&info, request);
  jpeg_calc_output_dimensions(&info);
  outcome->width = static_cast<int>(info.output_width);
  outcome->height = static_cast<int>(info.output_height);
  // A size query ends here, before any pixel memory is allocated.
  if (!request.decode) {
    jpeg_destroy_decompress(&info);
    return;
  }
  // The budget is held against the scaled size, so a picture too large in full can still be
  // decoded when the reduced one fits.
  if (!WithinPixelBudget(outcome->width, outcome->height)) {
    jpeg_destroy_decompress(&info);
    outcome->error = ImageError::OverBudget;
    return;
  }
  outcome->image = Image(outcome->width, outcome->height);
  outcome->image.SetHasAlpha(false);
  rowBuffer->resize(size_t(info.output_width) * (cmyk ? 4 : 3));
  jpeg_start_decompress(&info);
  while (info.output_scanline < info.output_height && !errors.truncated) {
    JSAMPROW row = rowBuffer->data();
    // Taken before the read, which moves output_scanline on to the next row.
    const JDIMENSION y = info.output_scanline;
    if (jpeg_read_scanlines(&info, &row, 1) != 1) break;
    StoreRow(rowBuffer->data(), outcome->width, cmyk,
             outcome->image.Pixels() + size_t(y) * outcome->width);
  }
  // Finishing with rows still unread would itself raise an error, so an incomplete picture is only
  // destroyed.
  if (errors.truncated || info.output_scanline < info.output_height) {
    jpeg_destroy_decompress(&info);
    outcome->error = ImageError::Malformed;
    outcome->image = Image();
    return;
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  // Finishing reads on to the end marker and can run out of data there, even with all rows
  // decoded.
  if (errors.truncated) {
    outcome->error = ImageError::Malformed;
    outcome->image = Image();
  }
}

// The compressor writes into memory libjpeg owns; the jump from an error unwinds nothing of
// C++, and the buffer is freed on both ways out.
void RunEncoder(const Image& image, int quality, std::vector<uint8_t>* rows,
                std::vector<uint8_t>* out) {
  jpeg_compress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = &OnError;
  errors.base.output_message = &Silent;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    out->clear();
    return;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(image.Width());
  info.image_height = static_cast<JDIMENSION>(image.Height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, which must be set first, and they reset the
  // quantisation tables, so the quality comes after.
  jpeg_set_defaults(&info);
  // TRUE keeps the quantisation values within 255, as a baseline file requires.
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  rows->resize(size_t(image.Width()) * 3);
  while (info.next_scanline < info.image_height) {
    const uint32_t* px = image.Pixels() + size_t(info.next_scanline) * image.Width();
    for (int x = 0; x < image.Width(); ++x) {
      const uint32_t p = px[x], a = p >> 24;
      // Undoes the premultiplication, rounded: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
      // Alpha 0 gives black.
      auto straight = [a](uint32_t c) {
        return static_cast<uint8_t>(a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0);
      };
      (*rows)[x * 3] = straight((p >> 16) & 0xFF);
      (*rows)[x * 3 + 1] = straight((p >> 8) & 0xFF);
      (*rows)[x * 3 + 2] = straight(p & 0xFF);
    }
    JSAMPROW row = rows->data();
    // Each call advances next_scanline, which is what ends the loop.
    jpeg_write_scanlines(&info, &row, 1);
  }
  // The memory destination hands over the final buffer and size only here, so they are copied
  // afterwards.
  jpeg_finish_compress(&info);
  out->assign(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
}

bool LooksLikeJpeg(std::span<const uint8_t> b) {
  return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

}  // namespace

int JpegOrientation(std::span<const uint8_t> bytes) {
  if (!LooksLikeJpeg(bytes)) return 0;
  size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (bytes[at] != 0xFF) return 0;
    const uint8_t marker = bytes[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return 0;  // end of image, start of scan
    // These markers stand alone: no length follows them, so only their two bytes are skipped.
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;
      continue;
    }
    const size_t length = (size_t(bytes[at + 2]) << 8) | bytes[at + 3];
    // The length counts its own two bytes but not the marker's. With a length of 34 the payload is
    // 32 bytes and the next marker lies 36 bytes on.
    if (length < 2 || length > bytes.size() - at - 2) return 0;
    if (marker == 0xE1) {
      // An APP1 block without a usable orientation, such as one holding XMP, does not end the
      // search.
      if (int orientation = OrientationInExif(bytes.subspan(at + 4, length - 2)))
        return orientation;
    }
    at += 2 + length;
  }
  return 0;
}

bool JpegSize(std::span<const uint8_t> bytes, int* width, int* height) {
  return JpegScaledSize(bytes, 0, 0, width, height);
}

bool JpegScaledSize(std::span<const uint8_t> bytes, int minWidth, int minHeight, int* width,
                    int* height) {
  if (!LooksLikeJpeg(bytes)) return false;
  Outcome outcome;
  std::vector<uint8_t> rows;
  // With decode false the row buffer stays empty and nothing is added to the recent decodes.
  RunDecoder(bytes, Request{minWidth, minHeight, false}, &outcome, &rows);
  if (outcome.error != ImageError::None || outcome.width <= 0 || outcome.height <= 0) return false;
  *width = outcome.width;
  *height = outcome.height;
  return true;
}

Image DecodeJpeg(std::span<const uint8_t> bytes, int minWidth, int minHeight, ImageError* error) {
  if (error) *error = ImageError::None;
  if (!LooksLikeJpeg(bytes)) {
    if (error) *error = bytes.empty() ? ImageError::Malformed : ImageError::Unsupported;
    return Image();
  }
  Outcome outcome;
  std::vector<uint8_t> rows;
  RunDecoder(bytes, Request{minWidth, minHeight, true}, &outcome, &rows);
  if (outcome.width > 0 && outcome.height > 0) RecordDecode(outcome.width, outcome.height);
  // Without an error an empty image still counts as a failure, so a caller never gets one together
  // with None.
  if (outcome.error == ImageError::None && outcome.image.Empty())
    outcome.error = ImageError::Malformed;
  if (error) *error = outcome.error;
  return outcome.error == ImageError::None ? std::move(outcome.image) : Image();
}

std::vector<uint8_t> EncodeJpeg(const Image& image, int quality) {
  std::vector<uint8_t> out;
  if (image.Empty()) return out;
  std::vector<uint8_t> rows;
  RunEncoder(image, std::clamp(quality, 1, 100), &rows, &out);
  return out;
}

std::vector<JpegDecodeSize> RecentJpegDecodes() {
  std::lock_guard<std::mutex> lock(g_decodesMutex);
  // Copied while the lock is held, so the caller's list does not change with later decodes.
  return {g_decodes.begin(), g_decodes.end()};
}

void ClearRecentJpegDecodes() {
  std::lock_guard<std::mutex> lock(g_decodesMutex);
  g_decodes.clear();
}

}  // namespace pt
