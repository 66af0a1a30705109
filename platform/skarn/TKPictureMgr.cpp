#include "skarn/TKPictureMgr.h"

#include <algorithm>
#include <span>
#include <vector>

#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace Skarn {

CTKPictureMgr _TKUIImgMgr;

// A decoded picture: its bitmap (premultiplied, with alpha) and size.
struct CTKPictureMgr::Decoded {
  HBITMAP bitmap = nullptr;
  int width = 0;
  int height = 0;
  ~Decoded() {
    if (bitmap) DeleteObject(bitmap);
  }
};

namespace {

void LogPicture(const std::u16string& name, const char16_t* what) {
  std::u16string line = u"Skarn: picture \"" + name + u"\" " + what;
  OutputDebugStringW(line.c_str());
}

}  // namespace

class CTKUIPic : public ITKUIPicEx {
 public:
  CTKUIPic(CTKPictureMgr& owner, std::shared_ptr<CTKPictureMgr::Decoded> picture, int kind,
           RECT corners)
      : m_owner(owner), m_picture(std::move(picture)), m_kind(kind), m_corners(corners) {
    ++m_owner.m_nLivePics;
  }

  BOOL GetSize(SIZE* size) override {
    if (!size) return FALSE;
    *size = SIZE{m_picture->width, m_picture->height};
    return TRUE;
  }

  BOOL Draw(int frame, HDC hdc, const RECT* dest, const RECT* inner, BOOL bEdges, BOOL bCentre,
            BOOL bTile, BOOL bMirror, BOOL bAlpha) override {
    if (bTile || bMirror) {
      SetLastError(ERROR_NOT_SUPPORTED);
      return FALSE;
    }
    if (frame != 0 || !hdc || !dest || dest->right <= dest->left || dest->bottom <= dest->top)
      return FALSE;
    HDC source = CreateCompatibleDC(hdc);
    if (!source) return FALSE;
    HGDIOBJ old = SelectObject(source, m_picture->bitmap);
    const int w = m_picture->width, h = m_picture->height;
    auto piece = [&](const RECT& to, const RECT& from) {
      if (to.right <= to.left || to.bottom <= to.top) return;
      if (from.right <= from.left || from.bottom <= from.top) return;
      const int tw = to.right - to.left, th = to.bottom - to.top;
      const int fw = from.right - from.left, fh = from.bottom - from.top;
      if (bAlpha) {
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        AlphaBlend(hdc, to.left, to.top, tw, th, source, from.left, from.top, fw, fh, blend);
      } else {
        StretchBlt(hdc, to.left, to.top, tw, th, source, from.left, from.top, fw, fh, SRCCOPY);
      }
    };
    if (m_kind != 1) {
      piece(*dest, RECT{0, 0, w, h});
    } else {
      const RECT& d = *dest;
      RECT in;
      if (inner && inner->right > inner->left && inner->bottom > inner->top) {
        // The inner rectangle within the destination: bands are never negative.
        in = RECT{std::clamp(inner->left, d.left, d.right), std::clamp(inner->top, d.top, d.bottom),
                  std::clamp(inner->right, d.left, d.right),
                  std::clamp(inner->bottom, d.top, d.bottom)};
      } else {
        in = RECT{d.left + m_corners.left, d.top + m_corners.top, d.right - m_corners.right,
                  d.bottom - m_corners.bottom};
        in.right = std::max(in.right, in.left);
        in.bottom = std::max(in.bottom, in.top);
      }
      const LONG dx[4] = {d.left, in.left, in.right, d.right};
      const LONG dy[4] = {d.top, in.top, in.bottom, d.bottom};
      const LONG sx[4] = {0, m_corners.left, w - m_corners.right, w};
      const LONG sy[4] = {0, m_corners.top, h - m_corners.bottom, h};
      for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
          const bool centre = row == 1 && col == 1;
          if (centre ? !bCentre : !bEdges && (row == 1 || col == 1)) continue;
          piece(RECT{dx[col], dy[row], dx[col + 1], dy[row + 1]},
                RECT{sx[col], sy[row], sx[col + 1], sy[row + 1]});
        }
      }
    }
    SelectObject(source, old);
    DeleteDC(source);
    return TRUE;
  }

  int GetFrameCount() override { return 1; }

  void Release() override {
    --m_owner.m_nLivePics;
    delete this;
  }

 private:
  ~CTKUIPic() override = default;

  CTKPictureMgr& m_owner;
  std::shared_ptr<CTKPictureMgr::Decoded> m_picture;
  int m_kind;
  RECT m_corners;
};

namespace {

// The bitmap of the picture's bytes, null (logged) when they cannot be decoded.
std::shared_ptr<CTKPictureMgr::Decoded> DecodePictureBytes(const std::u16string& name,
                                                           std::span<const uint8_t> bytes) {
  pt::Image image = pt::DecodeNamedPicture(name, bytes);
  HBITMAP bitmap = image.Empty() ? nullptr : pt::BitmapFromImage(image);
  if (!bitmap) {
    LogPicture(name, u"cannot be decoded");
    return nullptr;
  }
  auto decoded = std::make_shared<CTKPictureMgr::Decoded>();
  decoded->bitmap = bitmap;
  decoded->width = image.Width();
  decoded->height = image.Height();
  return decoded;
}

}  // namespace

ITKUIPicEx* CTKPictureMgr::MakePic(std::shared_ptr<Decoded> decoded, int kind, int left, int top,
                                   int right, int bottom) {
  // Corners are kept within the picture, the two of an axis together no larger than it.
  const int w = decoded->width, h = decoded->height;
  RECT corners{std::clamp(left, 0, w), std::clamp(top, 0, h), 0, 0};
  corners.right = std::clamp(right, 0, w - corners.left);
  corners.bottom = std::clamp(bottom, 0, h - corners.top);
  return new CTKUIPic(*this, std::move(decoded), kind, corners);
}

ITKUIPicEx* CTKPictureMgr::GetPic(HINSTANCE instance, LPCWSTR name, int kind, int left, int top,
                                  int right, int bottom) {
  if (!name || !*name) return nullptr;
  std::u16string key(name);
  std::shared_ptr<Decoded>& decoded = m_mDecoded[{instance, Key(name)}];
  if (!decoded) {
    HRSRC res = FindResourceW(instance, name, u"TKIMGRES");
    HGLOBAL global = res ? LoadResource(instance, res) : nullptr;
    const void* data = global ? LockResource(global) : nullptr;
    DWORD size = res ? SizeofResource(instance, res) : 0;
    if (!data || size == 0) {
      LogPicture(key, u"is not among the resources");
      m_mDecoded.erase({instance, Key(name)});
      return nullptr;
    }
    decoded =
        DecodePictureBytes(key, std::span<const uint8_t>(static_cast<const uint8_t*>(data), size));
    if (!decoded) {
      m_mDecoded.erase({instance, Key(name)});
      return nullptr;
    }
  }
  return MakePic(decoded, kind, left, top, right, bottom);
}

ITKUIPicEx* CTKPictureMgr::GetPicFromFile(LPCWSTR path, int kind, int left, int top, int right,
                                          int bottom) {
  if (!path || !*path) return nullptr;
  const std::u16string key = Key(path);
  const unsigned reloads = GetReloadCount(path);
  FilePicture& kept = m_mFilePics[key];
  if (!kept.decoded || kept.reloads != reloads) {
    std::vector<uint8_t> bytes;
    std::shared_ptr<Decoded> decoded;
    if (!pt::ReadPictureFile(path, &bytes) || bytes.empty()) LogPicture(path, u"cannot be read");
    else decoded = DecodePictureBytes(path, bytes);
    if (!decoded) {
      m_mFilePics.erase(key);
      return nullptr;
    }
    kept.decoded = std::move(decoded);
    kept.reloads = reloads;
  }
  return MakePic(kept.decoded, kind, left, top, right, bottom);
}

std::u16string CTKPictureMgr::Key(LPCWSTR path) {
  std::u16string key(path);
  for (char16_t& c : key) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c == u'/') c = u'\\';
  }
  return key;
}

BOOL CTKPictureMgr::ReloadPic(LPCWSTR path, int nFlag) {
  (void)nFlag;
  if (!path || !*path) return FALSE;
  ++m_mReloads[Key(path)];
  return TRUE;
}

unsigned CTKPictureMgr::GetReloadCount(LPCWSTR path) const {
  if (!path) return 0;
  auto it = m_mReloads.find(Key(path));
  return it == m_mReloads.end() ? 0 : it->second;
}

}  // namespace Skarn
