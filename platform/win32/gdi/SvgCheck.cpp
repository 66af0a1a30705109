#include "win32/gdi/SvgCheck.h"

#include "win32/gdi/PangoTextEngine.h"
#include "win32/gdi/PixbufFeed.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>
#include <tinyxml2.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace pt {

namespace {

// Each level of SVG embedded in SVG costs a parse of its own; deeper ones are refused.
constexpr int kDeepestEmbedding = 4;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (LowerAscii(text[i]) != prefix[i]) return false;
  return true;
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         StartsWithNoCase(text.substr(text.size() - suffix.size()), suffix);
}

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view TrimXmlSpace(std::string_view text) {
  while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
  return text;
}

// "svg:image" -> "image": names compare without their namespace prefix.
std::string_view LocalName(const char* qualified) {
  std::string_view name(qualified ? qualified : "");
  size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Base64 with blanks anywhere and padding at the end.
bool DecodeBase64(std::string_view in, std::string* out) {
  out->clear();
  out->reserve(in.size() / 4 * 3);
  uint32_t bits = 0;
  int count = 0;
  bool padding = false;
  for (char c : in) {
    if (IsXmlSpace(c)) continue;
    if (c == '=') {
      padding = true;
      continue;
    }
    int value = Base64Value(c);
    if (value < 0 || padding) return false;
    bits = (bits << 6) | static_cast<uint32_t>(value);
    if (++count == 4) {
      out->push_back(static_cast<char>(bits >> 16));
      out->push_back(static_cast<char>(bits >> 8));
      out->push_back(static_cast<char>(bits));
      bits = 0;
      count = 0;
    }
  }
  if (count == 1) return false;
  if (count == 2) out->push_back(static_cast<char>(bits >> 4));
  if (count == 3) {
    out->push_back(static_cast<char>(bits >> 10));
    out->push_back(static_cast<char>(bits >> 2));
  }
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = LowerAscii(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool DecodePercent(std::string_view in, std::string* out) {
  out->clear();
  out->reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '%') {
      out->push_back(in[i]);
      continue;
    }
    if (i + 2 >= in.size()) return false;
    int high = HexValue(in[i + 1]), low = HexValue(in[i + 2]);
    if (high < 0 || low < 0) return false;
    out->push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return true;
}

// The picture formats whose size their header states; the loader type for each.
const char* PictureType(std::string_view b) {
  if (b.size() >= 8 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return "png";
  if (b.size() >= 3 && b.substr(0, 3) == "\xFF\xD8\xFF") return "jpeg";
  if (b.size() >= 6 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a")) return "gif";
  if (b.size() >= 2 && b.substr(0, 2) == "BM") return "bmp";
  return nullptr;
}

bool LooksLikeXml(std::string_view b) {
  if (b.substr(0, 3) == "\xEF\xBB\xBF") b.remove_prefix(3);
  b = TrimXmlSpace(b);
  return !b.empty() && b.front() == '<';
}

struct ClaimedSize {
  bool known = false;
  int width = 0;
  int height = 0;
};

void OnClaimedSize(GdkPixbufLoader* loader, int width, int height, gpointer data) {
  auto* claimed = static_cast<ClaimedSize*>(data);
  claimed->known = true;
  claimed->width = width;
  claimed->height = height;
  // A zero size stops the loader before it allocates the picture: only the header is read.
  gdk_pixbuf_loader_set_size(loader, 0, 0);
}

// The size a picture's header claims, read by the loader that would decode it.
ClaimedSize ReadClaimedSize(std::string_view bytes, const char* type) {
  ClaimedSize claimed;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(type, nullptr);
  if (!loader) return claimed;
  g_signal_connect(loader, "size-prepared", G_CALLBACK(OnClaimedSize), &claimed);
  // No further than the header. A failed write closes the loader itself.
  std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (FeedLoader(loader, data, claimed.known)) gdk_pixbuf_loader_close(loader, nullptr);
  g_object_unref(loader);
  return claimed;
}

size_t FindNoCase(std::string_view text, std::string_view lowerWord, size_t from) {
  for (size_t i = from; i + lowerWord.size() <= text.size(); ++i)
    if (StartsWithNoCase(text.substr(i), lowerWord)) return i;
  return std::string_view::npos;
}

// Style text (a presentation attribute, a style attribute, a style sheet) may refer to the
// document's own elements only: url(#id). An escape could spell any other reference.
bool StyleStaysInside(std::string_view text) {
  if (text.find('\\') != std::string_view::npos) return false;
  if (FindNoCase(text, "@import", 0) != std::string_view::npos) return false;
  for (size_t at = FindNoCase(text, "url(", 0); at != std::string_view::npos;
       at = FindNoCase(text, "url(", at + 4)) {
    size_t i = at + 4;
    while (i < text.size() && (IsXmlSpace(text[i]) || text[i] == '"' || text[i] == '\'')) ++i;
    if (i >= text.size() || text[i] != '#') return false;
  }
  return true;
}

class Checker {
 public:
  ImageError Document(std::string_view text, int depth) {
    // Entities can put elements and references where the walk below does not see them,
    // and a style sheet processing instruction names a file to load.
    if (text.find("<!ENTITY") != std::string_view::npos ||
        text.find("<?xml-stylesheet") != std::string_view::npos)
      return ImageError::Unsupported;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !doc.RootElement())
      return ImageError::Malformed;
    std::vector<const tinyxml2::XMLElement*> pending{doc.RootElement()};
    while (!pending.empty()) {
      const tinyxml2::XMLElement* element = pending.back();
      pending.pop_back();
      std::string_view name = LocalName(element->Name());
      for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
        if (LocalName(a->Name()) == "href") {
          // A link's target is never loaded.
          if (name == "a") continue;
          ImageError error = Reference(a->Value(), depth);
          if (error != ImageError::None) return error;
        } else if (!StyleStaysInside(a->Value() ? a->Value() : "")) {
          return ImageError::Unsupported;
        }
      }
      for (const tinyxml2::XMLNode* child = element->FirstChild(); child;
           child = child->NextSibling()) {
        if (const tinyxml2::XMLElement* e = child->ToElement()) {
          pending.push_back(e);
        } else if (const tinyxml2::XMLText* t = child->ToText(); t && name == "style") {
          if (!StyleStaysInside(t->Value() ? t->Value() : "")) return ImageError::Unsupported;
        }
      }
    }
    return ImageError::None;
  }

 private:
  // Fragments name the document's own elements; a data: URL carries what it embeds; any
  // other reference would be looked for outside the document.
  ImageError Reference(const char* value, int depth) {
    std::string_view url = TrimXmlSpace(value ? value : "");
    if (url.empty() || url.front() == '#') return ImageError::None;
    if (!StartsWithNoCase(url, "data:")) return ImageError::Unsupported;
    size_t comma = url.find(',');
    if (comma == std::string_view::npos) return ImageError::Malformed;
    std::string_view meta = url.substr(5, comma - 5);
    std::string content;
    bool decoded = EndsWithNoCase(meta, ";base64") ? DecodeBase64(url.substr(comma + 1), &content)
                                                   : DecodePercent(url.substr(comma + 1), &content);
    if (!decoded) return ImageError::Malformed;

    if (const char* type = PictureType(content)) {
      ClaimedSize claimed = ReadClaimedSize(content, type);
      if (!claimed.known) return ImageError::Malformed;
      return Picture(claimed.width, claimed.height);
    }
    if (!LooksLikeXml(content)) return ImageError::Unsupported;
    if (depth >= kDeepestEmbedding) return ImageError::Unsupported;
    ImageError inner = Document(content, depth + 1);
    if (inner != ImageError::None) return inner;
    // An embedded SVG that states its size is rendered at that size.
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(content.data()),
                                   content.size());
    double width = 0, height = 0;
    if (!SvgIntrinsicSize(bytes, &width, &height)) return ImageError::None;
    int wholeWidth = 0, wholeHeight = 0;
    ImageError size = WholeSvgSize(width, height, &wholeWidth, &wholeHeight);
    if (size == ImageError::OverBudget) return size;
    return size == ImageError::None ? Picture(wholeWidth, wholeHeight) : ImageError::None;
  }

  // Every picture within the budget, and all of them together too.
  ImageError Picture(int width, int height) {
    if (width <= 0 || height <= 0) return ImageError::None;
    if (!WithinPixelBudget(width, height)) return ImageError::OverBudget;
    m_pixels += static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    return m_pixels <= ImagePixelBudget() ? ImageError::None : ImageError::OverBudget;
  }

  uint64_t m_pixels = 0;
};

}  // namespace

ImageError CheckSvgDocument(std::span<const uint8_t> bytes) {
  Checker checker;
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return checker.Document(text, 0);
}

bool SvgIntrinsicSize(std::span<const uint8_t> bytes, double* width, double* height) {
  EnsureFontConfiguration();
  RsvgHandle* handle = rsvg_handle_new_from_data(bytes.data(), bytes.size(), nullptr);
  if (!handle) return false;
  double w = 0, h = 0;
  bool known = rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h);
  if (!known) {
    // Sizes in percent (or none): fall back to the view box.
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                         &viewBox);
    if (hasViewBox) {
      w = viewBox.width;
      h = viewBox.height;
      known = true;
    }
  }
  g_object_unref(handle);
  if (!known) return false;
  *width = w;
  *height = h;
  return true;
}

ImageError WholeSvgSize(double width, double height, int* wholeWidth, int* wholeHeight) {
  // Written so that NaN fails each test.
  if (!(width > 0) || !(height > 0)) return ImageError::Malformed;
  if (!(width <= INT_MAX) || !(height <= INT_MAX)) return ImageError::OverBudget;
  double w = std::ceil(width), h = std::ceil(height);
  if (w > INT_MAX || h > INT_MAX) return ImageError::OverBudget;
  *wholeWidth = static_cast<int>(w);
  *wholeHeight = static_cast<int>(h);
  return ImageError::None;
}

}  // namespace pt
