#pragma once
// GIF pictures as the file holds them: the logical screen, the colour tables, every frame's
// rectangle, pixels (colour indices), delay, disposal and transparency, and the loop count of
// the application extension. Nothing is composed here; a composer that follows the disposal
// methods sits beside it for callers that want whole pictures.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "win32/gdi/Image.h"

namespace pt {

struct GifFrame {
  // The image descriptor, as written (a frame may reach past the logical screen).
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool interlaced = false;
  bool hasLocalColorTable = false;
  bool localTableSorted = false;
  int localTableSizeField = 0;        // the descriptor's 3-bit size field
  std::vector<uint32_t> localColors;  // 0xFFRRGGBB

  // The graphic control extension before the frame, when there is one.
  bool hasControl = false;
  int disposal = 0;  // 0 unspecified, 1 keep, 2 restore to background, 3 restore previous
  bool userInput = false;
  bool hasTransparency = false;
  int transparentIndex = 0;
  int delay = 0;  // hundredths of a second

  // width x height colour indices, rows top down (an interlaced frame is put in order).
  std::vector<uint8_t> indices;
};

struct GifPicture {
  char version[4] = {};  // "87a" or "89a"
  int screenWidth = 0;
  int screenHeight = 0;
  bool hasGlobalColorTable = false;
  bool globalTableSorted = false;
  int colorResolution = 0;             // the 3-bit field
  int globalTableSizeField = 0;        // the 3-bit field
  std::vector<uint32_t> globalColors;  // 0xFFRRGGBB
  int backgroundIndex = 0;
  int aspectRatio = 0;

  // The application extension that asks for looping ("NETSCAPE2.0" or "ANIMEXTS1.0").
  bool hasLoop = false;
  int loopCount = 0;                     // 0 loops forever
  std::vector<uint8_t> applicationId;    // the 11 bytes of the last application extension
  std::vector<uint8_t> applicationData;  // its sub-blocks, each with its length byte

  std::vector<GifFrame> frames;

  // The colours a frame's indices name: its local table, else the global one.
  const std::vector<uint32_t>& ColorsOf(const GifFrame& frame) const {
    return frame.hasLocalColorTable ? frame.localColors : globalColors;
  }
};

bool LooksLikeGif(std::span<const uint8_t> bytes);

// Every frame of a GIF. Fails (null, with the reason) on bytes that are not a GIF or are cut
// short before the first frame is whole (Malformed), or when the logical screen, a frame, or
// all frames together hold more pixels than the budget (OverBudget). A file that ends early
// after a whole frame keeps the frames read so far, as viewers show them.
std::shared_ptr<const GifPicture> DecodeGif(std::span<const uint8_t> bytes,
                                            ImageError* error = nullptr);

// A frame's own pixels (its width x height), premultiplied; the transparent index is
// transparent black, and an index beyond the colour table is opaque black.
Image GifFramePixels(const GifPicture& gif, size_t index);

// Composes frames on the logical screen in order, following each frame's disposal method;
// frames are clipped to the screen. Frame 0 starts from a transparent screen.
class GifComposer {
 public:
  explicit GifComposer(std::shared_ptr<const GifPicture> gif);
  // The picture shown while frame `index` is on screen; composes forward from the frame
  // shown last (or from frame 0 when index lies before it). Empty when the screen is empty.
  const Image& Frame(size_t index);
  size_t FrameCount() const { return gif_ ? gif_->frames.size() : 0; }

 private:
  void Apply(size_t index);
  std::shared_ptr<const GifPicture> gif_;
  Image screen_;
  Image saved_;
  size_t next_ = 0;
  int pendingDisposal_ = 0;
  size_t pendingFrame_ = 0;
};

}  // namespace pt
