// GIF through giflib, record by record rather than slurped: every size is checked against the
// pixel budget before its pixels are allocated, and the frames' total is bounded too, since a
// small file of highly compressed frames can stand for billions of pixels.

#include "win32/gdi/Gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace pt {

namespace {

// The read position giflib advances through the callback. `at` never passes the end of `bytes`, so
// the subtraction in ReadBytes cannot wrap.
struct GifReader {
  std::span<const uint8_t> bytes;
  size_t at = 0;
};

// Near the end of the data it hands over what is left and returns that smaller count, then 0;
// giflib treats a short count as a failed read.
int ReadBytes(GifFileType* file, GifByteType* out, int length) {
  auto* reader = static_cast<GifReader*>(file->UserData);
  if (length <= 0) return 0;
  size_t n = std::min<size_t>(static_cast<size_t>(length), reader->bytes.size() - reader->at);
  std::memcpy(out, reader->bytes.data() + reader->at, n);
  reader->at += n;
  return static_cast<int>(n);
}

// Packs each entry as opaque ARGB: red 0x12, green 0x34 and blue 0x56 give 0xFF123456. No table
// gives an empty vector.
std::vector<uint32_t> ColorsOf(const ColorMapObject* map) {
  std::vector<uint32_t> colors;
  if (!map || !map->Colors) return colors;
  colors.reserve(map->ColorCount);
  for (int i = 0; i < map->ColorCount; ++i) {
    const GifColorType& c = map->Colors[i];
    colors.push_back(0xFF000000u | (uint32_t(c.Red) << 16) | (uint32_t(c.Green) << 8) | c.Blue);
  }
  return colors;
}

// The file stores the bit count less one, which giflib has already added back: a 256-colour table
// has 8 bits and gives 7. No table gives 0.
int TableSizeField(const ColorMapObject* map) {
  return map && map->BitsPerPixel > 0 ? map->BitsPerPixel - 1 : 0;
}

// Closes the file on every return from DecodeGif, early ones included.
struct GifCloser {
  void operator()(GifFileType* file) const { DGifCloseFile(file, nullptr); }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

// The graphic control extension applies to the next frame only.
struct PendingControl {
  bool present = false;
  int disposal = 0;
  bool userInput = false;
  bool transparency = false;
  int transparentIndex = 0;
  int delay = 0;
};

// Walks the extension's sub-blocks until giflib hands back a null block. In each, block[0] is the
// data length and the data starts at block[1]. Comments and other kinds are read through without
// effect, which leaves the file at the next record.
bool ReadExtension(GifFileType* file, GifPicture* gif, PendingControl* control) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(file, &code, &block) != GIF_OK) return false;
  bool first = true;
  bool application = false;
  bool loopApplication = false;
  while (block) {
    const int length = block[0];
    if (code == GRAPHICS_EXT_FUNC_CODE && first && length >= 4) {
      control->present = true;
      // A packed byte of 0x09 gives disposal 2, no user input and transparency on.
      control->disposal = (block[1] >> 2) & 7;
      control->userInput = (block[1] >> 1) & 1;
      control->transparency = block[1] & 1;
      // Low byte first: 0x2C then 0x01 is 300 hundredths.
      control->delay = block[2] | (block[3] << 8);
      control->transparentIndex = block[4];
    } else if (code == APPLICATION_EXT_FUNC_CODE && first) {
      application = true;
      // A later application extension replaces this id and data, but a loop count already found
      // stays.
      gif->applicationId.assign(block + 1, block + 1 + length);
      gif->applicationData.clear();
      loopApplication = length == 11 && (std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0 ||
                                         std::memcmp(block + 1, "ANIMEXTS1.0", 11) == 0);
    } else if (application) {
      gif->applicationData.insert(gif->applicationData.end(), block, block + 1 + length);
      // The data bytes 1, 5, 0 set a loop count of 5.
      if (loopApplication && length >= 3 && block[1] == 1) {
        gif->hasLoop = true;
        gif->loopCount = block[2] | (block[3] << 8);
      }
    }
    first = false;
    if (DGifGetExtensionNext(file, &block) != GIF_OK) return false;
  }
  return true;
}

// Damaged stops the reading but keeps the earlier frames; OverBudget makes DecodeGif drop the
// whole picture.
enum class FrameRead { Ok, Damaged, OverBudget };

// Both budget checks come before the index buffer is allocated, and the running total grows only
// by frames that passed them.
FrameRead ReadFrame(GifFileType* file, const PendingControl& control, uint64_t* pixelsSoFar,
                    GifFrame* frame) {
  if (DGifGetImageDesc(file) != GIF_OK) return FrameRead::Damaged;
  const GifImageDesc& desc = file->Image;
  frame->left = desc.Left;
  frame->top = desc.Top;
  frame->width = desc.Width;
  frame->height = desc.Height;
  frame->interlaced = desc.Interlace;
  frame->hasLocalColorTable = desc.ColorMap != nullptr;
  frame->localTableSorted = desc.ColorMap && desc.ColorMap->SortFlag;
  frame->localTableSizeField = TableSizeField(desc.ColorMap);
  frame->localColors = ColorsOf(desc.ColorMap);
  frame->hasControl = control.present;
  frame->disposal = control.disposal;
  frame->userInput = control.userInput;
  frame->hasTransparency = control.transparency;
  frame->transparentIndex = control.transparentIndex;
  frame->delay = control.delay;
  if (frame->width <= 0 || frame->height <= 0) return FrameRead::Damaged;
  if (!WithinPixelBudget(frame->width, frame->height)) return FrameRead::OverBudget;
  const uint64_t area = uint64_t(frame->width) * uint64_t(frame->height);
  // Compared with what remains of the budget: with 100 allowed and 70 used, an area of 40 exceeds
  // the 30 left. The min keeps the subtraction from wrapping if the budget was lowered below the
  // total meanwhile.
  if (area > ImagePixelBudget() - std::min(*pixelsSoFar, ImagePixelBudget()))
    return FrameRead::OverBudget;
  *pixelsSoFar += area;
  frame->indices.assign(area, 0);
  auto row = [&](int y) { return frame->indices.data() + size_t(y) * frame->width; };
  if (frame->interlaced) {
    // Interlaced rows arrive in four passes and are written straight to their final place. For
    // height 10 the order is 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    static const int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
      for (int y = kStart[pass]; y < frame->height; y += kStep[pass])
        if (DGifGetLine(file, row(y), frame->width) != GIF_OK) return FrameRead::Damaged;
  } else {
    for (int y = 0; y < frame->height; ++y)
      if (DGifGetLine(file, row(y), frame->width) != GIF_OK) return FrameRead::Damaged;
  }
  return FrameRead::Ok;
}

std::shared_ptr<const GifPicture> FailGif(ImageError* error, ImageError reason) {
  if (error) *error = reason;
  return nullptr;
}

}  // namespace

bool LooksLikeGif(std::span<const uint8_t> b) {
  return b.size() >= 6 &&
         (std::memcmp(b.data(), "GIF87a", 6) == 0 || std::memcmp(b.data(), "GIF89a", 6) == 0);
}

std::shared_ptr<const GifPicture> DecodeGif(std::span<const uint8_t> bytes, ImageError* error) {
  if (error) *error = ImageError::None;
  // Fewer than six bytes count as Malformed; longer input with another signature is Unsupported.
  if (!LooksLikeGif(bytes))
    return FailGif(error, bytes.size() < 6 ? ImageError::Malformed : ImageError::Unsupported);
  // Declared before the file handle so that it is destroyed after it, since giflib holds its
  // address.
  GifReader reader{bytes};
  int openError = 0;
  GifHandle file(DGifOpen(&reader, &ReadBytes, &openError));
  if (!file) return FailGif(error, ImageError::Malformed);

  auto gif = std::make_shared<GifPicture>();
  std::memcpy(gif->version, bytes.data() + 3, 3);
  gif->screenWidth = file->SWidth;
  gif->screenHeight = file->SHeight;
  // giflib reports the field plus one, so 8 bits is stored as 7.
  gif->colorResolution = file->SColorResolution > 0 ? file->SColorResolution - 1 : 0;
  gif->hasGlobalColorTable = file->SColorMap != nullptr;
  gif->globalTableSorted = file->SColorMap && file->SColorMap->SortFlag;
  gif->globalTableSizeField = TableSizeField(file->SColorMap);
  gif->globalColors = ColorsOf(file->SColorMap);
  gif->backgroundIndex = file->SBackGroundColor;
  gif->aspectRatio = file->AspectByte;
  if (gif->screenWidth <= 0 || gif->screenHeight <= 0) return FailGif(error, ImageError::Malformed);
  if (!WithinPixelBudget(gif->screenWidth, gif->screenHeight))
    return FailGif(error, ImageError::OverBudget);

  // Kept outside the loop because the extension and the frame it describes are separate records.
  PendingControl control;
  uint64_t pixels = 0;
  bool damaged = false;
  // A break inside the switch leaves only the switch, so the two flags are what end the loop.
  for (bool done = false; !done && !damaged;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(file.get(), &type) != GIF_OK) {
      damaged = true;
      break;
    }
    switch (type) {
      case IMAGE_DESC_RECORD_TYPE: {
        GifFrame frame;
        FrameRead read = ReadFrame(file.get(), control, &pixels, &frame);
        if (read == FrameRead::OverBudget) return FailGif(error, ImageError::OverBudget);
        if (read == FrameRead::Damaged) {
          damaged = true;
          break;
        }
        gif->frames.push_back(std::move(frame));
        // Cleared once a frame has used it, so a following frame without its own extension gets
        // the defaults.
        control = PendingControl();
        break;
      }
      case EXTENSION_RECORD_TYPE:
        if (!ReadExtension(file.get(), gif.get(), &control)) damaged = true;
        break;
      case TERMINATE_RECORD_TYPE: done = true; break;
      default: damaged = true; break;
    }
  }
  // Damage is an error only when no frame was completed; otherwise the error stays None.
  if (gif->frames.empty()) return FailGif(error, ImageError::Malformed);
  return gif;
}

// Indices and image share the same row order without padding, so one running position serves both.
Image GifFramePixels(const GifPicture& gif, size_t index) {
  if (index >= gif.frames.size()) return Image();
  const GifFrame& frame = gif.frames[index];
  Image image(frame.width, frame.height);
  if (image.Empty()) return image;
  const std::vector<uint32_t>& colors = gif.ColorsOf(frame);
  uint32_t* out = image.Pixels();
  const size_t count = frame.indices.size();
  bool transparent = false;
  for (size_t n = 0; n < count; ++n) {
    const uint8_t i = frame.indices[n];
    if (frame.hasTransparency && i == frame.transparentIndex) {
      out[n] = 0;
      transparent = true;
    } else {
      out[n] = i < colors.size() ? colors[i] : 0xFF000000u;
    }
  }
  // Set from the pixels met, not from the flag: a frame that never uses its transparent index
  // counts as opaque.
  image.SetHasAlpha(transparent);
  return image;
}

GifComposer::GifComposer(std::shared_ptr<const GifPicture> gif) : gif_(std::move(gif)) {}

// The reference is to the composer's one screen, so a later call can change the picture behind it.
const Image& GifComposer::Frame(size_t index) {
  if (!gif_ || index >= gif_->frames.size()) return screen_;
  // `next_` is one past the frame on screen. At 3, asking for 2 returns the screen as it is, 3
  // applies one frame, and 1 starts again from a cleared screen.
  if (index + 1 < next_ || next_ == 0) {
    screen_ = Image(gif_->screenWidth, gif_->screenHeight);
    next_ = 0;
    pendingDisposal_ = 0;
  }
  while (next_ <= index) Apply(next_++);
  return screen_;
}

// Draws one frame over the screen and relies on being called for consecutive indexes. The order
// matters: undo the previous frame, save the screen if this one will need it back, then draw.
void GifComposer::Apply(size_t index) {
  if (screen_.Empty()) return;
  const int sw = screen_.Width(), sh = screen_.Height();
  // Clamps a frame's edges to the screen. On a width of 100, left 90 and width 20 give 90 to 100,
  // while left 120 gives an empty span and nothing is touched.
  auto clip = [&](const GifFrame& f, int* x0, int* y0, int* x1, int* y1) {
    *x0 = std::clamp(f.left, 0, sw);
    *y0 = std::clamp(f.top, 0, sh);
    *x1 = std::clamp(f.left + f.width, 0, sw);
    *y1 = std::clamp(f.top + f.height, 0, sh);
  };
  // What the frame shown before asked to leave behind it.
  if (index > 0) {
    const GifFrame& last = gif_->frames[pendingFrame_];
    int x0, y0, x1, y1;
    clip(last, &x0, &y0, &x1, &y1);
    // Restoring to background clears the rectangle to transparent; the file's background index is
    // not used.
    if (pendingDisposal_ == 2) {
      for (int y = y0; y < y1; ++y)
        std::fill(screen_.Pixels() + size_t(y) * sw + x0, screen_.Pixels() + size_t(y) * sw + x1,
                  0u);
    } else if (pendingDisposal_ == 3 && !saved_.Empty()) {
      screen_ = saved_;
    }
  }
  const GifFrame& frame = gif_->frames[index];
  // Taken after the previous frame's disposal and before this one is drawn, so it holds exactly
  // what lay beneath this frame.
  if (frame.disposal == 3) saved_ = screen_;
  Image pixels = GifFramePixels(*gif_, index);
  if (!pixels.Empty()) {
    int x0, y0, x1, y1;
    clip(frame, &x0, &y0, &x1, &y1);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const uint32_t p = pixels.Pixel(x - frame.left, y - frame.top);
        // Frame pixels are either opaque or fully transparent, so they replace or are skipped and
        // need no blending.
        if (p >> 24) screen_.Pixels()[size_t(y) * sw + x] = p;
      }
  }
  pendingDisposal_ = frame.disposal;
  pendingFrame_ = index;
}

}  // namespace pt
