/*
 * Builds JPEG and GIF files in memory with libjpeg and giflib, and passes on the decoder's record
 * of recent decode sizes. JpegBytes prepares the EXIF block and a row buffer, then Compress feeds
 * the picture to libjpeg line by line. GifBytes opens an encoder that appends to a byte vector,
 * and PutGif writes the screen, the loop extension and then each frame through PutFrame. A failure
 * in either encoder ends in an empty vector, not a partial file.
 */
#include "testing/ImageFiles.h"

#include <gif_lib.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "win32/gdi/Jpeg.h"

namespace pt::testing {

namespace {

// ---- JPEG ------------------------------------------------------------------------------

// An EXIF block with one directory entry: the orientation, little-endian.
std::vector<uint8_t> ExifWithOrientation(int orientation) {
  // After the Exif mark comes the TIFF header: II for little-endian, 42, and the offset 8, counted
  // from II, which puts the directory right behind the header.
  std::vector<uint8_t> b = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0};
  b.insert(b.end(), {1, 0});                          // one entry
  b.insert(b.end(), {0x12, 0x01, 3, 0, 1, 0, 0, 0});  // tag 274, SHORT, count 1
  // A SHORT fills the first two bytes of the four-byte value field, so orientation 6 is written as
  // 6, 0, 0, 0.
  b.insert(b.end(), {uint8_t(orientation), uint8_t(orientation >> 8), 0, 0});
  b.insert(b.end(), {0, 0, 0, 0});  // no next directory
  return b;
}

// The libjpeg manager must stay the first member: OnEncodeError gets a pointer to it and casts
// that back to the whole struct.
struct EncodeErrors {
  jpeg_error_mgr base;
  jmp_buf jump;
};

// libjpeg requires that error_exit does not return, and its default ends the process; jumping back
// into Compress turns the error into a false result.
void OnEncodeError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<EncodeErrors*>(info->err)->jump, 1);
}

// No C++ object is made between setjmp and the end, so a jump unwinds none.
bool Compress(const Image& picture, const std::vector<uint8_t>& exif, int quality,
              std::vector<uint8_t>* row, unsigned char** out, unsigned long* size) {
  jpeg_compress_struct info;
  EncodeErrors errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = &OnEncodeError;
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, out, size);
  info.image_width = picture.Width();
  info.image_height = picture.Height();
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  // libjpeg takes extra markers only between jpeg_start_compress and the first scanline.
  if (!exif.empty())
    jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
  while (info.next_scanline < info.image_height) {
    // jpeg_write_scanlines advances next_scanline, which is what moves this loop on. Pixels hold
    // red in bits 16 to 23, so 0xFFFF0000 becomes the bytes 255, 0, 0.
    const uint32_t* line = picture.Pixels() + size_t(info.next_scanline) * picture.Width();
    for (int x = 0; x < picture.Width(); ++x) {
      (*row)[x * 3] = (line[x] >> 16) & 0xFF;
      (*row)[x * 3 + 1] = (line[x] >> 8) & 0xFF;
      (*row)[x * 3 + 2] = line[x] & 0xFF;
    }
    JSAMPROW rows = row->data();
    jpeg_write_scanlines(&info, &rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// ---- GIF -------------------------------------------------------------------------------

int WriteGifBytes(GifFileType* file, const GifByteType* data, int length) {
  // UserData is the vector GifBytes gave to EGifOpen; returning the full length tells giflib that
  // everything was written.
  auto* out = static_cast<std::vector<uint8_t>*>(file->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

// A colour map of the smallest power-of-two size (2 to 256) holding the colours.
ColorMapObject* MakeMap(const std::vector<uint32_t>& colors) {
  if (colors.empty()) return nullptr;
  // GIF stores table sizes as powers of two: 5 colours give a table of 8 whose last three entries
  // are black, and colours past the 256th are dropped.
  int size = 2;
  while (size < int(colors.size()) && size < 256) size *= 2;
  std::vector<GifColorType> entries(size, GifColorType{0, 0, 0});
  for (size_t i = 0; i < colors.size() && i < 256; ++i)
    entries[i] = GifColorType{GifByteType(colors[i] >> 16), GifByteType(colors[i] >> 8),
                              GifByteType(colors[i])};
  return GifMakeMapObject(size, entries.data());
}

bool PutFrame(GifFileType* file, const GifFrameSpec& frame) {
  if (frame.control) {
    // The first byte holds the disposal from bit 2 up and the transparency flag in bit 0: disposal
    // 2 with a transparent index gives 9. The delay is little-endian, so 300 becomes 44, 1.
    GifByteType gce[4] = {
        GifByteType(((frame.disposal & 7) << 2) | (frame.transparentIndex >= 0 ? 1 : 0)),
        GifByteType(frame.delay & 0xFF), GifByteType((frame.delay >> 8) & 0xFF),
        GifByteType(frame.transparentIndex >= 0 ? frame.transparentIndex : 0)};
    if (EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, 4, gce) != GIF_OK) return false;
  }
  ColorMapObject* local = MakeMap(frame.localColors);
  // The encoder forgets (without freeing) the previous frame's local table when this frame
  // has none; free it first.
  if (!local && file->Image.ColorMap) {
    GifFreeMapObject(file->Image.ColorMap);
    // Without this, closing the file would free the same table again.
    file->Image.ColorMap = nullptr;
  }
  const int ok = EGifPutImageDesc(file, frame.left, frame.top, frame.width, frame.height,
                                  frame.interlaced, local);
  // The encoder keeps its own copy of the table, so this one is freed whether or not the
  // descriptor was written; null is accepted.
  GifFreeMapObject(local);
  if (ok != GIF_OK) return false;
  std::vector<GifPixelType> row(frame.width);
  auto put = [&](int y) {
    for (int x = 0; x < frame.width; ++x) {
      const size_t at = size_t(y) * frame.width + x;
      // Pixels past the end of the indices take the fill, so an empty or short list still gives
      // full rows.
      row[x] = at < frame.indices.size() ? frame.indices[at] : GifPixelType(frame.fill);
    }
    return EGifPutLine(file, row.data(), frame.width) == GIF_OK;
  };
  if (frame.interlaced) {
    // Interlaced rows go out in four passes: with height 10 the order is 0, 8, then 4, then 2, 6,
    // then 1, 3, 5, 7, 9.
    static const int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
      for (int y = kStart[pass]; y < frame.height; y += kStep[pass])
        if (!put(y)) return false;
  } else {
    for (int y = 0; y < frame.height; ++y)
      if (!put(y)) return false;
  }
  return true;
}

bool PutGif(GifFileType* file, const GifSpec& spec) {
  // Selects GIF89a, which the extensions need; it has to precede the screen descriptor, because
  // that call writes the version.
  EGifSetGifVersion(file, true);
  ColorMapObject* global = MakeMap(spec.globalColors);
  const int ok = EGifPutScreenDesc(file, spec.width, spec.height, 8, spec.backgroundIndex, global);
  GifFreeMapObject(global);
  if (ok != GIF_OK) return false;
  if (spec.loopCount >= 0) {
    // Sub-block id 1, then the count in little-endian order; a count of 0 is still written, and
    // only a negative one leaves the extension out.
    GifByteType loop[3] = {1, GifByteType(spec.loopCount & 0xFF),
                           GifByteType((spec.loopCount >> 8) & 0xFF)};
    if (EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(file, 11, "NETSCAPE2.0") != GIF_OK ||
        EGifPutExtensionBlock(file, 3, loop) != GIF_OK || EGifPutExtensionTrailer(file) != GIF_OK)
      return false;
  }
  for (const GifFrameSpec& frame : spec.frames)
    if (!PutFrame(file, frame)) return false;
  return true;
}

}  // namespace

Image QuarteredPicture(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      // With an odd size the right and bottom parts get the extra line: width 5 splits into
      // columns 0 to 1 and 2 to 4.
      const bool right = x >= width / 2, bottom = y >= height / 2;
      image.Pixels()[size_t(y) * width + x] =
          bottom ? (right ? 0xFFFFFFFF : 0xFF0000FF) : (right ? 0xFF00FF00 : 0xFFFF0000);
    }
  image.SetHasAlpha(false);
  return image;
}

std::vector<uint8_t> JpegBytes(const Image& picture, int orientation, int quality) {
  std::vector<uint8_t> bytes;
  if (picture.Empty()) return bytes;
  std::vector<uint8_t> exif;
  if (orientation != 0) exif = ExifWithOrientation(orientation);
  // The row lives here and not in Compress, where a longjmp would skip its destructor.
  std::vector<uint8_t> row(size_t(picture.Width()) * 3);
  // A null buffer makes jpeg_mem_dest allocate one, which the caller then has to free.
  unsigned char* out = nullptr;
  unsigned long size = 0;
  if (Compress(picture, exif, quality, &row, &out, &size)) bytes.assign(out, out + size);
  std::free(out);
  return bytes;
}

std::vector<uint8_t> JpegBytes(int width, int height, int orientation, int quality) {
  return JpegBytes(QuarteredPicture(width, height), orientation, quality);
}

std::vector<uint8_t> GifBytes(const GifSpec& spec) {
  std::vector<uint8_t> bytes;
  int error = 0;
  GifFileType* file = EGifOpen(&bytes, &WriteGifBytes, &error);
  if (!file) return {};
  const bool ok = PutGif(file, spec);
  // The close stands first so that it also runs after a failed PutGif: it frees the encoder, and
  // it writes the trailer into the vector, which must still be alive.
  if (EGifCloseFile(file, &error) != GIF_OK || !ok) return {};
  return bytes;
}

std::vector<std::pair<int, int>> RecentJpegDecodeSizes() {
  std::vector<std::pair<int, int>> sizes;
  for (const JpegDecodeSize& s : RecentJpegDecodes()) sizes.emplace_back(s.width, s.height);
  return sizes;
}

void ClearJpegDecodeSizes() { ClearRecentJpegDecodes(); }

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace pt::testing
