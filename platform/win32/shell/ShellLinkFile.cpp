#include "win32/shell/ShellLinkFile.h"

#include <cstdint>
#include <cstring>

#include "win32/Utf.h"

namespace pt {

namespace {

constexpr uint32_t kLinkHeaderSize = 0x4C;
constexpr unsigned char kLinkClassId[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                            0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// Link flags.
constexpr uint32_t kHasLinkTargetIdList = 0x1;
constexpr uint32_t kHasLinkInfo = 0x2;
constexpr uint32_t kHasName = 0x4;
constexpr uint32_t kHasRelativePath = 0x8;
constexpr uint32_t kHasWorkingDir = 0x10;
constexpr uint32_t kHasArguments = 0x20;
constexpr uint32_t kHasIconLocation = 0x40;
constexpr uint32_t kIsUnicode = 0x80;
constexpr uint32_t kForceNoLinkInfo = 0x100;

// Link info: flags, the smallest header and the one that carries the Unicode offsets.
constexpr uint32_t kVolumeIdAndLocalBasePath = 0x1;
constexpr uint32_t kLinkInfoHeaderShort = 0x1C;
constexpr uint32_t kLinkInfoHeaderUnicode = 0x24;
constexpr uint32_t kVolumeIdHeaderSize = 0x10;

// Little-endian reads that fail, rather than read past the end, when the bytes run out.
class LinkReader {
 public:
  explicit LinkReader(std::string_view bytes) : m_bytes(bytes) {}

  size_t Size() const { return m_bytes.size(); }
  bool U16(size_t at, uint32_t* value) const { return Unsigned(at, 2, value); }
  bool U32(size_t at, uint32_t* value) const { return Unsigned(at, 4, value); }

  // A zero-terminated narrow string that starts at `at` and ends before `end`.
  bool NarrowString(size_t at, size_t end, std::u16string* text) const {
    if (end > m_bytes.size() || at >= end) return false;
    const size_t zero = m_bytes.find('\0', at);
    if (zero == std::string_view::npos || zero >= end) return false;
    *text = Utf8ToUtf16(m_bytes.substr(at, zero - at));
    return true;
  }
  // A zero-terminated UTF-16 string that starts at `at` and ends before `end`.
  bool WideString(size_t at, size_t end, std::u16string* text) const {
    if (end > m_bytes.size()) return false;
    std::u16string out;
    for (size_t p = at; p + 2 <= end; p += 2) {
      const auto unit = static_cast<char16_t>(Byte(p) | (Byte(p + 1) << 8));
      if (unit == 0) {
        *text = std::move(out);
        return true;
      }
      out.push_back(unit);
    }
    return false;
  }
  // `count` characters without a terminator: UTF-16 units or narrow bytes.
  bool CountedString(size_t at, uint32_t count, bool unicode, std::u16string* text) const {
    const size_t bytes = unicode ? size_t{count} * 2 : count;
    if (at > m_bytes.size() || bytes > m_bytes.size() - at) return false;
    if (!unicode) {
      *text = Utf8ToUtf16(m_bytes.substr(at, bytes));
      return true;
    }
    text->clear();
    for (size_t p = at; p < at + bytes; p += 2)
      text->push_back(static_cast<char16_t>(Byte(p) | (Byte(p + 1) << 8)));
    return true;
  }
  bool SameBytes(size_t at, const unsigned char* expected, size_t count) const {
    return at <= m_bytes.size() && count <= m_bytes.size() - at &&
           std::memcmp(m_bytes.data() + at, expected, count) == 0;
  }

 private:
  uint32_t Byte(size_t at) const { return static_cast<unsigned char>(m_bytes[at]); }
  bool Unsigned(size_t at, size_t width, uint32_t* value) const {
    if (at > m_bytes.size() || width > m_bytes.size() - at) return false;
    uint32_t v = 0;
    for (size_t i = 0; i < width; ++i) v |= Byte(at + i) << (8 * i);
    *value = v;
    return true;
  }

  std::string_view m_bytes;
};

// The item-id list: its size, then items of their own sizes up to the two-byte terminator,
// which must end exactly where the size says.
bool SkipIdList(const LinkReader& r, size_t* at) {
  uint32_t listSize = 0;
  if (!r.U16(*at, &listSize)) return false;
  const size_t start = *at + 2;
  const size_t end = start + listSize;
  if (end > r.Size() || listSize < 2) return false;
  size_t p = start;
  for (;;) {
    uint32_t itemSize = 0;
    if (p + 2 > end || !r.U16(p, &itemSize)) return false;
    if (itemSize == 0) break;
    if (itemSize < 2 || itemSize > end - p) return false;
    p += itemSize;
  }
  if (p + 2 != end) return false;
  *at = end;
  return true;
}

// An offset inside the link info that a string may start at: past the header, before its end.
bool InsideLinkInfo(uint32_t offset, uint32_t headerSize, uint32_t infoSize) {
  return offset >= headerSize && offset < infoSize;
}

// The link info: the local base path and the common path suffix, the Unicode copies when
// the header carries them. A volume id, when named, must lie inside the link info too.
bool ReadLinkInfo(const LinkReader& r, size_t* at, std::u16string* path) {
  const size_t info = *at;
  uint32_t infoSize = 0, headerSize = 0, flags = 0, volumeOffset = 0, baseOffset = 0,
           networkOffset = 0, suffixOffset = 0;
  if (!r.U32(info, &infoSize) || !r.U32(info + 4, &headerSize) || !r.U32(info + 8, &flags) ||
      !r.U32(info + 12, &volumeOffset) || !r.U32(info + 16, &baseOffset) ||
      !r.U32(info + 20, &networkOffset) || !r.U32(info + 24, &suffixOffset))
    return false;
  if (infoSize > r.Size() - info || headerSize > infoSize) return false;
  if (headerSize != kLinkInfoHeaderShort && headerSize < kLinkInfoHeaderUnicode) return false;
  uint32_t baseOffsetW = 0, suffixOffsetW = 0;
  if (headerSize >= kLinkInfoHeaderUnicode &&
      (!r.U32(info + 28, &baseOffsetW) || !r.U32(info + 32, &suffixOffsetW)))
    return false;
  const size_t end = info + infoSize;
  std::u16string base, suffix;
  if (flags & kVolumeIdAndLocalBasePath) {
    uint32_t volumeSize = 0;
    if (!InsideLinkInfo(volumeOffset, headerSize, infoSize) ||
        !r.U32(info + volumeOffset, &volumeSize) || volumeSize < kVolumeIdHeaderSize ||
        volumeSize > infoSize - volumeOffset)
      return false;
    if (!InsideLinkInfo(baseOffset, headerSize, infoSize) ||
        !r.NarrowString(info + baseOffset, end, &base))
      return false;
    if (baseOffsetW && (!InsideLinkInfo(baseOffsetW, headerSize, infoSize) ||
                        !r.WideString(info + baseOffsetW, end, &base)))
      return false;
  }
  if (networkOffset && !InsideLinkInfo(networkOffset, headerSize, infoSize)) return false;
  // The suffix is always there; an empty one is a single zero.
  if (!InsideLinkInfo(suffixOffset, headerSize, infoSize) ||
      !r.NarrowString(info + suffixOffset, end, &suffix))
    return false;
  if (suffixOffsetW && (!InsideLinkInfo(suffixOffsetW, headerSize, infoSize) ||
                        !r.WideString(info + suffixOffsetW, end, &suffix)))
    return false;
  if (!base.empty()) *path = base + suffix;
  *at = end;
  return true;
}

bool ReadCountedString(const LinkReader& r, size_t* at, bool unicode, std::u16string* text) {
  uint32_t count = 0;
  if (!r.U16(*at, &count) || !r.CountedString(*at + 2, count, unicode, text)) return false;
  *at += 2 + (unicode ? size_t{count} * 2 : count);
  return true;
}

// The extra-data blocks, each of its own size, up to the terminal block (a size below 4). A
// file may end without any; one that starts them must finish them.
bool SkipExtraData(const LinkReader& r, size_t at) {
  if (at == r.Size()) return true;
  for (;;) {
    uint32_t blockSize = 0;
    if (!r.U32(at, &blockSize)) return false;
    if (blockSize < 4) return true;
    if (blockSize > r.Size() - at) return false;
    at += blockSize;
  }
}

}  // namespace

bool ReadShellLinkFile(std::string_view bytes, ShellLinkFileData* out) {
  const LinkReader r(bytes);
  uint32_t headerSize = 0, flags = 0, iconIndex = 0;
  if (!r.U32(0, &headerSize) || headerSize != kLinkHeaderSize ||
      !r.SameBytes(4, kLinkClassId, sizeof(kLinkClassId)) || !r.U32(20, &flags) ||
      !r.U32(56, &iconIndex) || r.Size() < kLinkHeaderSize)
    return false;
  ShellLinkFileData data;
  data.iconIndex = static_cast<int32_t>(iconIndex);
  size_t at = kLinkHeaderSize;
  if ((flags & kHasLinkTargetIdList) && !SkipIdList(r, &at)) return false;
  if (flags & kHasLinkInfo) {
    std::u16string path;
    if (!ReadLinkInfo(r, &at, &path)) return false;
    if (!(flags & kForceNoLinkInfo)) data.path = std::move(path);
  }
  const bool unicode = (flags & kIsUnicode) != 0;
  const struct {
    uint32_t flag;
    std::u16string* text;
  } strings[] = {
      {kHasName, &data.description},
      {kHasRelativePath, &data.relativePath},
      {kHasWorkingDir, &data.workingDirectory},
      {kHasArguments, &data.arguments},
      {kHasIconLocation, &data.iconPath},
  };
  for (const auto& s : strings)
    if ((flags & s.flag) && !ReadCountedString(r, &at, unicode, s.text)) return false;
  if (!SkipExtraData(r, at)) return false;
  *out = std::move(data);
  return true;
}

}  // namespace pt
