#pragma once
// The vector-drawing interface (namespace Gdiplus) on the stand-in's one drawing surface: a
// Graphics draws through a DC's surface or into a Bitmap's own raster surface. Every shape
// and string becomes a display item (geometry in floats, colour as ARGB) that tests read,
// and a raster surface paints it anti-aliased unless the smoothing mode says otherwise.
// Text measures and breaks on the same text engine as GDI.

#include <memory>

#include "win32/WinGdi.h"

typedef unsigned int UINT32;

namespace Gdiplus {

typedef float REAL;
typedef DWORD ARGB;
typedef INT PixelFormat;

enum Status : int {
  Ok = 0,
  GenericError = 1,
  InvalidParameter = 2,
  OutOfMemory = 3,
  ObjectBusy = 4,
  InsufficientBuffer = 5,
  NotImplemented = 6,
  Win32Error = 7,
  WrongState = 8,
  Aborted = 9,
  FileNotFound = 10,
  ValueOverflow = 11,
  AccessDenied = 12,
  UnknownImageFormat = 13,
  FontFamilyNotFound = 14,
  FontStyleNotFound = 15,
  NotTrueTypeFont = 16,
  UnsupportedGdiplusVersion = 17,
  GdiplusNotInitialized = 18,
  PropertyNotFound = 19,
  PropertyNotSupported = 20,
};

// ---- start-up --------------------------------------------------------------------------
typedef void (*DebugEventProc)(INT level, CHAR* message);

struct GdiplusStartupInput {
  UINT32 GdiplusVersion = 1;
  DebugEventProc DebugEventCallback = nullptr;
  BOOL SuppressBackgroundThread = FALSE;
  BOOL SuppressExternalCodecs = FALSE;
};

typedef Status (*NotificationHookProc)(ULONG_PTR* token);
typedef void (*NotificationUnhookProc)(ULONG_PTR token);

struct GdiplusStartupOutput {
  NotificationHookProc NotificationHook = nullptr;
  NotificationUnhookProc NotificationUnhook = nullptr;
};

// Start-ups nest and each token is shut down once; the stand-in draws whether or not a
// start-up ran, and counts the tokens still open so tests can see one left behind.
// Versions 1 and 2; a null token or input is InvalidParameter.
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input,
                      GdiplusStartupOutput* output);
void GdiplusShutdown(ULONG_PTR token);

// ---- modes -----------------------------------------------------------------------------
// Every enumeration holds any int, so a caller's out-of-range value reaches the check that
// refuses it with InvalidParameter instead of being undefined on the way in.
enum QualityMode : int {
  QualityModeInvalid = -1,
  QualityModeDefault = 0,
  QualityModeLow = 1,
  QualityModeHigh = 2
};

enum SmoothingMode : int {
  SmoothingModeInvalid = QualityModeInvalid,
  SmoothingModeDefault = QualityModeDefault,
  SmoothingModeHighSpeed = QualityModeLow,
  SmoothingModeHighQuality = QualityModeHigh,
  SmoothingModeNone = 3,
  SmoothingModeAntiAlias = 4,
  SmoothingModeAntiAlias8x4 = SmoothingModeAntiAlias,
  SmoothingModeAntiAlias8x8 = 5,
};

enum CompositingMode : int { CompositingModeSourceOver = 0, CompositingModeSourceCopy = 1 };

enum CompositingQuality : int {
  CompositingQualityInvalid = QualityModeInvalid,
  CompositingQualityDefault = QualityModeDefault,
  CompositingQualityHighSpeed = QualityModeLow,
  CompositingQualityHighQuality = QualityModeHigh,
  CompositingQualityGammaCorrected = 3,
  CompositingQualityAssumeLinear = 4,
};

enum InterpolationMode : int {
  InterpolationModeInvalid = QualityModeInvalid,
  InterpolationModeDefault = QualityModeDefault,
  InterpolationModeLowQuality = QualityModeLow,
  InterpolationModeHighQuality = QualityModeHigh,
  InterpolationModeBilinear = 3,
  InterpolationModeBicubic = 4,
  InterpolationModeNearestNeighbor = 5,
  InterpolationModeHighQualityBilinear = 6,
  InterpolationModeHighQualityBicubic = 7,
};

enum TextRenderingHint : int {
  TextRenderingHintSystemDefault = 0,
  TextRenderingHintSingleBitPerPixelGridFit = 1,
  TextRenderingHintSingleBitPerPixel = 2,
  TextRenderingHintAntiAliasGridFit = 3,
  TextRenderingHintAntiAlias = 4,
  TextRenderingHintClearTypeGridFit = 5,
};

enum Unit : int {
  UnitWorld = 0,
  UnitDisplay = 1,
  UnitPixel = 2,
  UnitPoint = 3,
  UnitInch = 4,
  UnitDocument = 5,
  UnitMillimeter = 6,
};

enum MatrixOrder : int { MatrixOrderPrepend = 0, MatrixOrderAppend = 1 };

enum FillMode : int { FillModeAlternate = 0, FillModeWinding = 1 };

enum LineJoin : int {
  LineJoinMiter = 0,
  LineJoinBevel = 1,
  LineJoinRound = 2,
  LineJoinMiterClipped = 3
};

enum FontStyle : int {
  FontStyleRegular = 0,
  FontStyleBold = 1,
  FontStyleItalic = 2,
  FontStyleBoldItalic = 3,
  FontStyleUnderline = 4,
  FontStyleStrikeout = 8,
};

enum StringFormatFlags : int {
  StringFormatFlagsDirectionRightToLeft = 0x00000001,
  StringFormatFlagsDirectionVertical = 0x00000002,
  StringFormatFlagsNoFitBlackBox = 0x00000004,
  StringFormatFlagsDisplayFormatControl = 0x00000020,
  StringFormatFlagsNoFontFallback = 0x00000400,
  StringFormatFlagsMeasureTrailingSpaces = 0x00000800,
  StringFormatFlagsNoWrap = 0x00001000,
  StringFormatFlagsLineLimit = 0x00002000,
  StringFormatFlagsNoClip = 0x00004000,
};

enum StringAlignment : int {
  StringAlignmentNear = 0,
  StringAlignmentCenter = 1,
  StringAlignmentFar = 2
};

enum StringTrimming : int {
  StringTrimmingNone = 0,
  StringTrimmingCharacter = 1,
  StringTrimmingWord = 2,
  StringTrimmingEllipsisCharacter = 3,
  StringTrimmingEllipsisWord = 4,
  StringTrimmingEllipsisPath = 5,
};

enum ImageLockMode : int {
  ImageLockModeRead = 1,
  ImageLockModeWrite = 2,
  ImageLockModeUserInputBuf = 4
};

#define PixelFormatIndexed 0x00010000
#define PixelFormatGDI 0x00020000
#define PixelFormatAlpha 0x00040000
#define PixelFormatPAlpha 0x00080000
#define PixelFormatCanonical 0x00200000
#define PixelFormatUndefined 0
#define PixelFormatDontCare 0
#define PixelFormat32bppRGB (9 | (32 << 8) | PixelFormatGDI)
#define PixelFormat32bppARGB \
  (10 | (32 << 8) | PixelFormatAlpha | PixelFormatGDI | PixelFormatCanonical)
#define PixelFormat32bppPARGB \
  (11 | (32 << 8) | PixelFormatAlpha | PixelFormatPAlpha | PixelFormatGDI)

#ifndef LANG_NEUTRAL
#define LANG_NEUTRAL 0x00
#endif

// ---- values ----------------------------------------------------------------------------
class Color {
 public:
  Color() : argb_(0xFF000000) {}  // opaque black
  Color(BYTE r, BYTE g, BYTE b) : argb_(MakeARGB(255, r, g, b)) {}
  Color(BYTE a, BYTE r, BYTE g, BYTE b) : argb_(MakeARGB(a, r, g, b)) {}
  Color(ARGB argb) : argb_(argb) {}  // NOLINT(google-explicit-constructor): as documented

  BYTE GetAlpha() const { return BYTE(argb_ >> AlphaShift); }
  BYTE GetA() const { return GetAlpha(); }
  BYTE GetRed() const { return BYTE(argb_ >> RedShift); }
  BYTE GetR() const { return GetRed(); }
  BYTE GetGreen() const { return BYTE(argb_ >> GreenShift); }
  BYTE GetG() const { return GetGreen(); }
  BYTE GetBlue() const { return BYTE(argb_ >> BlueShift); }
  BYTE GetB() const { return GetBlue(); }
  ARGB GetValue() const { return argb_; }
  void SetValue(ARGB argb) { argb_ = argb; }
  void SetFromCOLORREF(COLORREF rgb) {
    argb_ = MakeARGB(255, GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
  }
  COLORREF ToCOLORREF() const { return RGB(GetRed(), GetGreen(), GetBlue()); }

  static ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b) {
    return (ARGB(a) << AlphaShift) | (ARGB(r) << RedShift) | (ARGB(g) << GreenShift) |
           (ARGB(b) << BlueShift);
  }

  enum { AlphaShift = 24, RedShift = 16, GreenShift = 8, BlueShift = 0 };
  enum : ARGB {
    Black = 0xFF000000,
    White = 0xFFFFFFFF,
    Red = 0xFFFF0000,
    Green = 0xFF008000,
    Blue = 0xFF0000FF,
    Transparent = 0x00FFFFFF
  };

 private:
  ARGB argb_;
};

struct PointF {
  PointF() : X(0), Y(0) {}
  PointF(REAL x, REAL y) : X(x), Y(y) {}
  bool Equals(const PointF& p) const { return X == p.X && Y == p.Y; }
  REAL X;
  REAL Y;
};

struct SizeF {
  SizeF() : Width(0), Height(0) {}
  SizeF(REAL w, REAL h) : Width(w), Height(h) {}
  REAL Width;
  REAL Height;
};

struct Point {
  Point() : X(0), Y(0) {}
  Point(INT x, INT y) : X(x), Y(y) {}
  INT X;
  INT Y;
};

struct Rect {
  Rect() : X(0), Y(0), Width(0), Height(0) {}
  Rect(INT x, INT y, INT w, INT h) : X(x), Y(y), Width(w), Height(h) {}
  INT GetLeft() const { return X; }
  INT GetTop() const { return Y; }
  INT GetRight() const { return X + Width; }
  INT GetBottom() const { return Y + Height; }
  INT X;
  INT Y;
  INT Width;
  INT Height;
};

struct RectF {
  RectF() : X(0), Y(0), Width(0), Height(0) {}
  RectF(REAL x, REAL y, REAL w, REAL h) : X(x), Y(y), Width(w), Height(h) {}
  RectF(const PointF& location, const SizeF& size)
      : X(location.X), Y(location.Y), Width(size.Width), Height(size.Height) {}
  REAL GetLeft() const { return X; }
  REAL GetTop() const { return Y; }
  REAL GetRight() const { return X + Width; }
  REAL GetBottom() const { return Y + Height; }
  void GetLocation(PointF* p) const { *p = PointF(X, Y); }
  void GetSize(SizeF* s) const { *s = SizeF(Width, Height); }
  BOOL IsEmptyArea() const { return Width <= 0 || Height <= 0; }
  BOOL Equals(const RectF& r) const {
    return X == r.X && Y == r.Y && Width == r.Width && Height == r.Height;
  }
  REAL X;
  REAL Y;
  REAL Width;
  REAL Height;
};

struct BitmapData {
  UINT Width = 0;
  UINT Height = 0;
  INT Stride = 0;
  INT PixelFormat = 0;  // a PixelFormat value
  void* Scan0 = nullptr;
  UINT_PTR Reserved = 0;
};

// ---- objects ---------------------------------------------------------------------------
// Every object remembers the status of its last failed call (GetLastStatus answers it once
// and resets it to Ok); objects are not copied.
class GdiplusBase {
 public:
  GdiplusBase() = default;
  GdiplusBase(const GdiplusBase&) = delete;
  GdiplusBase& operator=(const GdiplusBase&) = delete;
  Status GetLastStatus() const {
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
  }

 protected:
  Status SetStatus(Status s) const {
    if (s != Ok) lastStatus_ = s;
    return s;
  }
  mutable Status lastStatus_ = Ok;
};

class Matrix;  // transforms are not served; only a null matrix is accepted
class FontCollection;
class FontFamily;
class StringFormat;
class Graphics;

class Brush : public GdiplusBase {
 public:
  virtual ~Brush() = default;
  virtual Brush* Clone() const = 0;
  virtual ARGB PaintColor() const = 0;  // the colour the brush fills with
};

class SolidBrush : public Brush {
 public:
  explicit SolidBrush(const Color& color);
  Status GetColor(Color* color) const;
  Status SetColor(const Color& color);
  Brush* Clone() const override;
  ARGB PaintColor() const override { return color_.GetValue(); }

 private:
  Color color_;
};

enum LinearGradientMode : int {
  LinearGradientModeHorizontal = 0,
  LinearGradientModeVertical = 1,
  LinearGradientModeForwardDiagonal = 2,
  LinearGradientModeBackwardDiagonal = 3
};
enum WrapMode : int {
  WrapModeTile = 0,
  WrapModeTileFlipX = 1,
  WrapModeTileFlipY = 2,
  WrapModeTileFlipXY = 3,
  WrapModeClamp = 4
};

// A brush from one colour to another over a rectangle: horizontal, vertical or along a
// diagonal, repeated beyond the rectangle as the wrap mode says (tiled by default; clamped
// keeps the end colours). Text drawn with it takes the start colour.
class LinearGradientBrush : public Brush {
 public:
  LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2,
                      LinearGradientMode mode);
  Status GetLinearColors(Color* colors) const;
  Status GetRectangle(RectF* rect) const;
  LinearGradientMode GetMode() const { return mode_; }
  Status SetWrapMode(WrapMode mode);
  WrapMode GetWrapMode() const { return wrap_; }
  Brush* Clone() const override;
  ARGB PaintColor() const override { return color1_.GetValue(); }

 private:
  RectF rect_;
  Color color1_;
  Color color2_;
  LinearGradientMode mode_;
  WrapMode wrap_ = WrapModeTile;
};

class Pen : public GdiplusBase {
 public:
  explicit Pen(const Color& color, REAL width = 1.0f);
  explicit Pen(const Brush* brush, REAL width = 1.0f);
  Pen* Clone() const;
  REAL GetWidth() const { return width_; }
  Status SetWidth(REAL width);
  Status GetColor(Color* color) const;
  Status SetColor(const Color& color);
  LineJoin GetLineJoin() const { return lineJoin_; }
  Status SetLineJoin(LineJoin join);

 private:
  Color color_;
  REAL width_;
  LineJoin lineJoin_ = LineJoinMiter;
};

struct PathData;

// Figures of lines and elliptic arcs. An arc or line added to an open figure joins it with a
// straight line from the figure's last point; CloseFigure closes the current figure and the
// next addition starts a new one.
class GraphicsPath : public GdiplusBase {
 public:
  explicit GraphicsPath(FillMode fillMode = FillModeAlternate);
  ~GraphicsPath();
  GraphicsPath* Clone() const;

  Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
  Status AddLine(const PointF& from, const PointF& to);
  Status AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
  Status AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle);
  Status AddRectangle(const RectF& rect);
  Status AddEllipse(REAL x, REAL y, REAL width, REAL height);
  Status AddEllipse(const RectF& rect);
  Status StartFigure();
  Status CloseFigure();
  Status Reset();
  FillMode GetFillMode() const;
  Status SetFillMode(FillMode mode);
  INT GetPointCount() const;  // end points of the lines and arcs
  // The rectangle around every point of the path (a pen widens it by half its width).
  Status GetBounds(RectF* bounds, const Matrix* matrix = nullptr, const Pen* pen = nullptr) const;
  // The same rounded out to whole pixels (floor of the left and top, ceiling of the far edges).
  Status GetBounds(Rect* bounds, const Matrix* matrix = nullptr, const Pen* pen = nullptr) const;
  // The outlines of the string's glyphs (flattened to lines), one line of text with its
  // top-left at the origin, in a font of the family and style whose em is emSize world
  // units. A layout rectangle places the text at its top-left; its size does not wrap the
  // text. A length of -1 means up to the terminating zero; an empty string adds nothing.
  Status AddString(const WCHAR* string, INT length, const FontFamily* family, INT style,
                   REAL emSize, const PointF& origin, const StringFormat* format);
  Status AddString(const WCHAR* string, INT length, const FontFamily* family, INT style,
                   REAL emSize, const RectF& layoutRect, const StringFormat* format);

  const PathData& Data() const { return *data_; }

 private:
  std::unique_ptr<PathData> data_;
};

class FontFamily : public GdiplusBase {
 public:
  FontFamily();  // no family: IsAvailable is false
  explicit FontFamily(const WCHAR* name, const FontCollection* collection = nullptr);
  FontFamily* Clone() const;
  // The name the family was made with, at most LF_FACESIZE - 1 characters.
  Status GetFamilyName(WCHAR name[LF_FACESIZE], LANGID language = 0) const;
  BOOL IsAvailable() const { return available_; }

  static const FontFamily* GenericSansSerif();
  static const FontFamily* GenericSerif();
  static const FontFamily* GenericMonospace();

 private:
  friend class Font;
  WCHAR name_[LF_FACESIZE] = {};
  bool available_ = false;
};

struct FontData;

class Font : public GdiplusBase {
 public:
  explicit Font(HDC hdc);  // the font selected into the DC
  Font(HDC hdc, const LOGFONTW* logfont);
  Font(HDC hdc, HFONT hfont);
  Font(const FontFamily* family, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint);
  Font(const WCHAR* familyName, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint,
       const FontCollection* collection = nullptr);
  ~Font();
  Font* Clone() const;

  BOOL IsAvailable() const;
  REAL GetSize() const;  // in the font's unit
  Unit GetUnit() const;
  INT GetStyle() const;
  Status GetFamily(FontFamily* family) const;
  // Line spacing in pixels at the graphics' (or the given) resolution.
  REAL GetHeight(const Graphics* graphics) const;
  REAL GetHeight(REAL dpi) const;
  Status GetLogFontW(const Graphics* graphics, LOGFONTW* logfont) const;

  const FontData& Data() const { return *data_; }

 private:
  std::unique_ptr<FontData> data_;
};

class StringFormat : public GdiplusBase {
 public:
  explicit StringFormat(INT formatFlags = 0, LANGID language = LANG_NEUTRAL);
  explicit StringFormat(const StringFormat* format);
  StringFormat* Clone() const;

  // Default: trimming by character, a sixth of an em of padding on each side of a measured
  // string. Typographic: flags LineLimit | NoClip | NoFitBlackBox, no trimming, no padding.
  static const StringFormat* GenericDefault();
  static const StringFormat* GenericTypographic();

  INT GetFormatFlags() const { return flags_; }
  Status SetFormatFlags(INT flags);
  StringAlignment GetAlignment() const { return alignment_; }
  Status SetAlignment(StringAlignment align);
  StringAlignment GetLineAlignment() const { return lineAlignment_; }
  Status SetLineAlignment(StringAlignment align);
  StringTrimming GetTrimming() const { return trimming_; }
  Status SetTrimming(StringTrimming trimming);
  bool IsTypographic() const { return typographic_; }

 private:
  INT flags_;
  StringAlignment alignment_ = StringAlignmentNear;
  StringAlignment lineAlignment_ = StringAlignmentNear;
  StringTrimming trimming_ = StringTrimmingCharacter;
  bool typographic_ = false;
};

// ---- encoders ------------------------------------------------------------------------
// The stand-in's image layer writes PNG and JPEG: those two encoders are listed, with the
// class ids, format ids and MIME types the platform gives them.
struct ImageCodecInfo {
  CLSID Clsid;
  GUID FormatID;
  const WCHAR* CodecName;
  const WCHAR* DllName;
  const WCHAR* FormatDescription;
  const WCHAR* FilenameExtension;
  const WCHAR* MimeType;
  DWORD Flags;
  DWORD Version;
  DWORD SigCount;
  DWORD SigSize;
  const BYTE* SigPattern;
  const BYTE* SigMask;
};

enum EncoderParameterValueType : int {
  EncoderParameterValueTypeByte = 1,
  EncoderParameterValueTypeASCII = 2,
  EncoderParameterValueTypeShort = 3,
  EncoderParameterValueTypeLong = 4,
  EncoderParameterValueTypeRational = 5,
  EncoderParameterValueTypeLongRange = 6,
  EncoderParameterValueTypeUndefined = 7,
  EncoderParameterValueTypeRationalRange = 8,
};

struct EncoderParameter {
  GUID Guid;
  ULONG NumberOfValues;
  ULONG Type;
  VOID* Value;
};

struct EncoderParameters {
  UINT Count;
  EncoderParameter Parameter[1];
};

inline constexpr GUID EncoderQuality = {
    0x1D5BE4B5, 0xFA4A, 0x452D, {0x9C, 0xDD, 0x5D, 0xB3, 0x51, 0x05, 0xE7, 0xEB}};
inline constexpr GUID ImageFormatPNG = {
    0xB96B3CAF, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
inline constexpr GUID ImageFormatJPEG = {
    0xB96B3CAE, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// The number of encoders and the bytes their list takes (the records and their texts).
Status GetImageEncodersSize(UINT* numEncoders, UINT* size);
// Fills the caller's block of `size` bytes with the records followed by their texts;
// InvalidParameter when the count or the size is not the one GetImageEncodersSize gave.
Status GetImageEncoders(UINT numEncoders, UINT size, ImageCodecInfo* encoders);

struct ImageData;

class Image : public GdiplusBase {
 public:
  virtual ~Image();
  UINT GetWidth() const;
  UINT GetHeight() const;
  PixelFormat GetPixelFormat() const;
  // Writes the picture as a whole file with one of the listed encoders; for JPEG, one
  // EncoderQuality parameter (one Long of 0 to 100, default 75) sets the quality, and any
  // other parameter or value is InvalidParameter. FileNotFound when the file cannot be
  // written, UnknownImageFormat for another class id.
  Status Save(const WCHAR* filename, const CLSID* clsidEncoder,
              const EncoderParameters* encoderParams = nullptr);

  ImageData& Data() const { return *data_; }

 protected:
  Image();
  std::unique_ptr<ImageData> data_;
};

// Pixels of 32 bits; a new bitmap is transparent black. GetPixel and LockBits in
// PixelFormat32bppARGB answer straight (not premultiplied) colour.
class Bitmap : public Image {
 public:
  Bitmap(INT width, INT height, PixelFormat format = PixelFormat32bppARGB);
  // Pixels in memory, 4 bytes each (B, G, R, A), rows `stride` bytes apart (negative: the
  // memory holds the bottom row first); 32 bpp formats only. The pixels are copied.
  Bitmap(INT width, INT height, INT stride, PixelFormat format, BYTE* scan0);
  Bitmap(HBITMAP hbitmap, HPALETTE palette);
  static Bitmap* FromHBITMAP(HBITMAP hbitmap, HPALETTE palette);

  Status GetPixel(INT x, INT y, Color* color) const;
  Status SetPixel(INT x, INT y, const Color& color);
  // One lock at a time; pixels written through a write lock reach the bitmap on UnlockBits.
  Status LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* locked);
  Status UnlockBits(BitmapData* locked);
  // A new icon of the bitmap's size and pixels; the caller destroys it with DestroyIcon.
  Status GetHICON(HICON* icon) const;
  // A new 32 bpp bitmap of the pixels over the background colour; the caller deletes it.
  Status GetHBITMAP(const Color& background, HBITMAP* hbitmap) const;
};

struct GraphicsData;

class Graphics : public GdiplusBase {
 public:
  explicit Graphics(HDC hdc);
  explicit Graphics(Image* image);
  ~Graphics();
  static Graphics* FromHDC(HDC hdc);
  static Graphics* FromImage(Image* image);

  Status SetSmoothingMode(SmoothingMode mode);
  SmoothingMode GetSmoothingMode() const;
  Status SetCompositingMode(CompositingMode mode);
  CompositingMode GetCompositingMode() const;
  Status SetCompositingQuality(CompositingQuality quality);
  CompositingQuality GetCompositingQuality() const;
  Status SetInterpolationMode(InterpolationMode mode);
  InterpolationMode GetInterpolationMode() const;
  Status SetTextRenderingHint(TextRenderingHint hint);
  TextRenderingHint GetTextRenderingHint() const;
  REAL GetDpiX() const;
  REAL GetDpiY() const;

  // The world transform: what is drawn from here on is moved, or turned by degrees clockwise
  // about the origin, before the earlier transform (prepend) or after it (append). Text is
  // not drawn under a transform other than the identity (NotImplemented).
  Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
  Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrderPrepend);
  Status ResetTransform();

  // Every pixel under the clip becomes the colour (not blended).
  Status Clear(const Color& color);

  Status DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
  // A polyline through the points, one open figure (joined with the pen's line join).
  Status DrawLines(const Pen* pen, const PointF* points, INT count);
  Status DrawArc(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                 REAL sweepAngle);
  Status DrawArc(const Pen* pen, const RectF& rect, REAL startAngle, REAL sweepAngle);
  Status DrawEllipse(const Pen* pen, REAL x, REAL y, REAL width, REAL height);
  Status DrawEllipse(const Pen* pen, const RectF& rect);
  Status DrawRectangle(const Pen* pen, REAL x, REAL y, REAL width, REAL height);
  Status DrawPath(const Pen* pen, const GraphicsPath* path);
  Status FillEllipse(const Brush* brush, REAL x, REAL y, REAL width, REAL height);
  Status FillEllipse(const Brush* brush, const RectF& rect);
  Status FillEllipse(const Brush* brush, INT x, INT y, INT width, INT height);
  Status FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height);
  Status FillRectangle(const Brush* brush, const RectF& rect);
  Status FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height);
  Status FillRectangle(const Brush* brush, const Rect& rect);
  Status FillPath(const Brush* brush, const GraphicsPath* path);

  Status DrawImage(Image* image, REAL x, REAL y, REAL width, REAL height);
  Status DrawImage(Image* image, INT x, INT y, INT width, INT height);
  // The source rectangle (in srcUnit, pixels only) of the image stretched over the
  // destination; parts of the source outside the image repeat its edge pixels.
  Status DrawImage(Image* image, const RectF& destRect, REAL srcX, REAL srcY, REAL srcWidth,
                   REAL srcHeight, Unit srcUnit, const void* imageAttributes = nullptr,
                   void* callback = nullptr, void* callbackData = nullptr);
  Status DrawImage(Image* image, const Rect& destRect, INT srcX, INT srcY, INT srcWidth,
                   INT srcHeight, Unit srcUnit, const void* imageAttributes = nullptr,
                   void* callback = nullptr, void* callbackData = nullptr);

  // A length of -1 means up to the terminating zero. A layout rectangle of zero width or
  // height does not limit the text in that direction.
  Status DrawString(const WCHAR* string, INT length, const Font* font, const RectF& layout,
                    const StringFormat* format, const Brush* brush);
  Status DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                    const Brush* brush);
  Status DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                    const StringFormat* format, const Brush* brush);
  Status MeasureString(const WCHAR* string, INT length, const Font* font, const RectF& layout,
                       const StringFormat* format, RectF* bounding, INT* codepointsFitted = nullptr,
                       INT* linesFilled = nullptr) const;
  Status MeasureString(const WCHAR* string, INT length, const Font* font, const RectF& layout,
                       RectF* bounding) const;
  Status MeasureString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                       const StringFormat* format, RectF* bounding) const;
  Status MeasureString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                       RectF* bounding) const;

  GraphicsData& Data() const { return *data_; }

 private:
  std::unique_ptr<GraphicsData> data_;
};

}  // namespace Gdiplus
