// Decoding and encoding behind the image layer: gdk-pixbuf for the bitmap formats, librsvg
// for SVG. The budget is enforced when the decoder has read the header and before it
// allocates the picture: the loader's size-prepared signal refuses an oversized image.

#include "win32/gdi/Image.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>

#include "win32/gdi/Gif.h"
#include "win32/gdi/PangoTextEngine.h"
#include "win32/gdi/PixbufFeed.h"
#include "win32/gdi/SvgCheck.h"

namespace pt {

namespace {

// Gives the gdk-pixbuf loader name for a sniffed format. GIF and unknown bytes both give null, so
// DecodeImage has to take GIF out before it calls this.
const char* SniffType(std::span<const uint8_t> b) {
  switch (SniffImageFormat(b)) {
    case ImageFormat::Png: return "png";
    case ImageFormat::Jpeg: return "jpeg";
    case ImageFormat::Bmp: return "bmp";
    default: return nullptr;
  }
}

// Checks no bounds: the caller must know that at + 4 bytes exist. The top byte is cast before the
// shift because 0x80 or more moved up by 24 would reach the sign bit of an int.
uint32_t ReadLe32(std::span<const uint8_t> b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// The bitmap decoder allocates its header by the header's own size field before it reports
// the picture's size, so a field claiming gigabytes would be honoured. A bitmap's info
// header is one of the sizes the format defines and lies within the file.
bool BmpHeaderIsSound(std::span<const uint8_t> b) {
  const size_t kFileHeader = 14;
  if (b.size() < kFileHeader + 4) return false;
  uint32_t infoSize = ReadLe32(b, kFileHeader);
  // The range 16 to 64 already takes in 40, 52 and 56; the sizes 12, 108 and 124 lie outside it
  // and pass by name.
  bool known = infoSize == 12 || infoSize == 40 || infoSize == 52 || infoSize == 56 ||
               infoSize == 108 || infoSize == 124 || (infoSize >= 16 && infoSize <= 64);
  // The subtraction cannot wrap, since at least 18 bytes are known to be there. With infoSize 40 a
  // file of 54 bytes passes (40 <= 40) and one of 53 does not.
  return known && infoSize <= b.size() - kFileHeader;
}

// Carries the verdict from the signal handler back to DecodeImage. It lives on that function's
// stack, so the loader must be done before the function returns.
struct SizeCheck {
  bool refused = false;
};

void OnSizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer data) {
  auto* check = static_cast<SizeCheck*>(data);
  if (!WithinPixelBudget(width, height)) {
    check->refused = true;
    // A zero size makes every loader stop before it allocates the picture.
    gdk_pixbuf_loader_set_size(loader, 0, 0);
  }
}

// Turns gdk-pixbuf's straight RGB or RGBA bytes into premultiplied 32-bit pixels with alpha in the
// top byte. The pixbuf is only read and stays the loader's.
Image FromPixbuf(GdkPixbuf* pixbuf) {
  int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
  Image image(w, h);
  if (image.Empty()) return image;
  int channels = gdk_pixbuf_get_n_channels(pixbuf);
  int stride = gdk_pixbuf_get_rowstride(pixbuf);
  bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
  const guchar* src = gdk_pixbuf_read_pixels(pixbuf);
  uint32_t* dst = image.Pixels();
  for (int y = 0; y < h; ++y) {
    // Rows may be padded, so they are stepped by the stride and not by w * channels. The cast
    // keeps the product from overflowing an int.
    const guchar* row = src + static_cast<size_t>(y) * stride;
    for (int x = 0; x < w; ++x) {
      const guchar* p = row + x * channels;
      uint32_t a = alpha ? p[3] : 255;
      // The division rounds down: a red of 200 at alpha 128 gives 25600 / 255 = 100. At alpha 255
      // the colour is unchanged.
      uint32_t r = p[0] * a / 255, g = p[1] * a / 255, b = p[2] * a / 255;
      dst[static_cast<size_t>(y) * w + x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  image.SetHasAlpha(alpha);
  return image;
}

Image FailImage(ImageError* error, ImageError reason) {
  if (error) *error = reason;
  return Image();
}

}  // namespace

// Each signature's length is checked before its bytes are compared, so a short or empty span falls
// through to the next test.
ImageFormat SniffImageFormat(std::span<const uint8_t> b) {
  if (b.size() >= 8 && std::memcmp(b.data(), "\x89PNG\r\n\x1a\n", 8) == 0) return ImageFormat::Png;
  if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return ImageFormat::Jpeg;
  if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') return ImageFormat::Bmp;
  if (LooksLikeGif(b)) return ImageFormat::Gif;
  return ImageFormat::Unknown;
}

Image DecodeImage(std::span<const uint8_t> bytes, ImageError* error) {
  if (error) *error = ImageError::None;
  // GIF never reaches gdk-pixbuf: the picture returned is the composer's frame 0. DecodeGif
  // receives the error pointer, so no reason is set here.
  if (SniffImageFormat(bytes) == ImageFormat::Gif) {
    std::shared_ptr<const GifPicture> gif = DecodeGif(bytes, error);
    if (!gif) return Image();
    GifComposer composer(gif);
    return composer.Frame(0);
  }
  const char* type = SniffType(bytes);
  if (!type)
    return FailImage(error, bytes.empty() ? ImageError::Malformed : ImageError::Unsupported);
  if (std::strcmp(type, "bmp") == 0 && !BmpHeaderIsSound(bytes))
    return FailImage(error, ImageError::Malformed);
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(type, nullptr);
  if (!loader) return FailImage(error, ImageError::Unsupported);
  SizeCheck check;
  g_signal_connect(loader, "size-prepared", G_CALLBACK(OnSizePrepared), &check);
  // A failed write closes the loader itself.
  bool ok = FeedLoader(loader, bytes, check.refused);
  // The close comes first in the condition because a loader may report the size only while
  // closing, so check.refused is final only after it.
  if (ok) ok = gdk_pixbuf_loader_close(loader, nullptr) && !check.refused;
  Image image;
  if (!check.refused && ok) {
    // The loader owns this pixbuf, so its pixels are copied out before the unref below.
    if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader)) image = FromPixbuf(pixbuf);
  }
  g_object_unref(loader);
  // Tested before the empty image: a refused picture is empty as well and would otherwise be
  // reported as malformed.
  if (check.refused) return FailImage(error, ImageError::OverBudget);
  if (image.Empty()) return FailImage(error, ImageError::Malformed);
  return image;
}

// Measures into locals and writes the caller's width and height only on success, so a false result
// leaves them as they were.
bool SvgSize(std::span<const uint8_t> bytes, int* width, int* height) {
  double w = 0, h = 0;
  int wholeWidth = 0, wholeHeight = 0;
  if (!SvgIntrinsicSize(bytes, &w, &h) ||
      WholeSvgSize(w, h, &wholeWidth, &wholeHeight) != ImageError::None)
    return false;
  *width = wholeWidth;
  *height = wholeHeight;
  return true;
}

// Nothing is rendered before the document's own size and every picture it embeds are
// known to be within the budget: rendering decodes each of them whole.
Image RenderSvg(std::span<const uint8_t> bytes, int width, int height, ImageError* error) {
  if (error) *error = ImageError::None;
  EnsureFontConfiguration();  // text in an SVG is drawn in DejaVu too
  if (ImageError content = CheckSvgDocument(bytes); content != ImageError::None)
    return FailImage(error, content);
  // One missing dimension replaces both: a request of 200 x 0 is drawn at the document's own size,
  // not at a width of 200.
  if (width <= 0 || height <= 0) {
    double w = 0, h = 0;
    if (!SvgIntrinsicSize(bytes, &w, &h)) return FailImage(error, ImageError::Malformed);
    if (ImageError size = WholeSvgSize(w, h, &width, &height); size != ImageError::None)
      return FailImage(error, size);
  }
  // Needed even after the document check, because a size passed in by the caller has not been
  // measured against the budget yet.
  if (!WithinPixelBudget(width, height)) return FailImage(error, ImageError::OverBudget);
  RsvgHandle* handle = rsvg_handle_new_from_data(bytes.data(), bytes.size(), nullptr);
  if (!handle) return FailImage(error, ImageError::Malformed);
  Image image(width, height);
  // Cairo draws straight into the image's memory, with rows of exactly width * 4 bytes. The image
  // must therefore outlive the surface.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.Pixels()),
                                          CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, double(width), double(height)};
  bool ok = rsvg_handle_render_document(handle, cr, &viewport, nullptr);
  cairo_destroy(cr);
  // Pending drawing has to reach the memory before anything reads the pixels directly.
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  // Looked at only after the context, surface and handle are released, so a failed render leaks
  // none of them.
  if (!ok) return FailImage(error, ImageError::Malformed);
  return image;
}

std::vector<uint8_t> EncodePng(const Image& image) {
  std::vector<uint8_t> out;
  if (image.Empty()) return out;
  int w = image.Width(), h = image.Height();
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, w, h);
  if (!pixbuf) return out;
  guchar* dst = gdk_pixbuf_get_pixels(pixbuf);
  int stride = gdk_pixbuf_get_rowstride(pixbuf);
  for (int y = 0; y < h; ++y) {
    guchar* row = dst + static_cast<size_t>(y) * stride;
    for (int x = 0; x < w; ++x) {
      uint32_t p = image.Pixel(x, y);
      uint32_t a = p >> 24;
      // Undoes the premultiplication with rounding: 100 at alpha 128 gives (25500 + 64) / 128 =
      // 199. The cap at 255 covers a colour larger than its alpha, and alpha 0 gives 0 instead of
      // dividing by zero.
      auto un = [a](uint32_t c) {
        return a ? static_cast<guchar>(std::min<uint32_t>(255, (c * 255 + a / 2) / a)) : 0;
      };
      row[x * 4 + 0] = un((p >> 16) & 0xFF);
      row[x * 4 + 1] = un((p >> 8) & 0xFF);
      row[x * 4 + 2] = un(p & 0xFF);
      row[x * 4 + 3] = static_cast<guchar>(a);
    }
  }
  gchar* buffer = nullptr;
  gsize size = 0;
  // On success the buffer belongs to this function and is freed with g_free. On failure the result
  // stays empty, which is how the caller learns of it.
  if (gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, "png", nullptr, nullptr)) {
    out.assign(reinterpret_cast<uint8_t*>(buffer), reinterpret_cast<uint8_t*>(buffer) + size);
    g_free(buffer);
  }
  g_object_unref(pixbuf);
  return out;
}

Image DecodeNamedPicture(std::u16string_view name, std::span<const uint8_t> bytes) {
  bool svg = false;
  // A name that is nothing but ".svg" does not count as having the extension; its bytes decide.
  if (name.size() > 4) {
    std::u16string tail(name.substr(name.size() - 4));
    for (char16_t& c : tail)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    svg = tail == u".svg";
  }
  // Runs only when the name did not settle it. The first byte that is not blank decides: '<' means
  // SVG, and anything else, or no such byte at all, goes to DecodeImage.
  for (size_t n = 0; !svg && n < bytes.size(); ++n) {
    const uint8_t b = bytes[n];
    if (b == ' ' || b == '\t' || b == '\r' || b == '\n') continue;
    svg = b == '<';
    break;
  }
  return svg ? RenderSvg(bytes) : DecodeImage(bytes);
}

}  // namespace pt
