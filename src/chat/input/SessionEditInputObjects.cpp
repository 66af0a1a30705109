// The compose input handler's inline objects: emoji and pictures embedded in the edit as
// bitmaps under the handler's object ids, the records kept per id, the emoji texts of typed
// or pasted text turned into inline emoji, and a bitmap pasted from the clipboard put in as
// a picture saved in the owner's picture folder.
#include <algorithm>
#include <map>
#include <utility>

#include "chat/ChatUIManager.h"
#include "chat/input/ChatFileNames.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "duilib/HighDpi.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditOle.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiHelper.h"
#include "emoji/IEmojiItem.h"
#include "emoji/ResourceIds.h"
#include "skarn/TKImage.h"
#include "vadorar/Guid.h"
#include "vadorar/Time.h"
#include "win32/Win32.h"
#include "win32/WinDataObject.h"

namespace {

constexpr UINT kObjectsEmojiBuiltin = 2;
constexpr UINT kObjectsEmojiCatalogue = 8;
// A catalogue emoji's logical size in the edit.
constexpr int kObjectsCatalogueEmojiSize = 24;
// A pasted picture larger than this (logical units) shows reduced to fit it.
constexpr int kObjectsThumbnailWidth = 240;
constexpr int kObjectsThumbnailHeight = 135;
constexpr int kObjectsGuidCharacters = 7;

CEmojiHelper* ObjectsEmojiHelper() {
  CChatUIManager* chat = GetChatUIManager();
  return chat ? chat->GetEmojiHelper() : nullptr;
}

int ObjectsEditDpi(const DuiLib::CRichEditUI* edit) {
  const DuiLib::CPaintManagerUI* manager = edit ? edit->GetManager() : nullptr;
  return manager ? manager->GetDPIObj()->GetDPI() : USER_DEFAULT_SCREEN_DPI;
}

// "image 20261228101500" and seven characters of a new GUID, as a PNG in the folder.
Vrel::CStringW ObjectsPictureFileName(const Vrel::CStringW& folder) {
  Vrel::CStringW path = folder;
  if (!path.IsEmpty() && path.Right(1) != u"\\" && path.Right(1) != u"/") path += u"\\";
  path += Vrel::CTime::GetCurrentTime().Format(u"image %Y%m%d%H%M%S");
  path += Vrel::CmmGUID::GetStr().Left(kObjectsGuidCharacters);
  path += u".png";
  return path;
}

}  // namespace

// ---- the records -------------------------------------------------------------------------

void CSessionEditInputHandler::ResetObjects() {
  m_mapEmojiObjects.clear();
  m_dwLastCopiedSequence = 0;
  m_nLastCopiedObject = 0;
  // Files of pasted pictures are the handler's own temporary copies when flagged.
  for (const auto& [id, record] : m_mapPictureObjects)
    if (!record.path.IsEmpty() && record.flag != 0) SafeDeleteFile(record.path.GetString());
  m_mapPictureObjects.clear();
  if (m_pObjectIdCounter) *m_pObjectIdCounter = 0;
}

void CSessionEditInputHandler::AddPictureObject(const PictureObjectRecord& record) {
  m_mapPictureObjects.emplace(record.objectId, record);
}

bool CSessionEditInputHandler::GetPictureObject(UINT objectId, PictureObjectRecord& record) {
  auto it = m_mapPictureObjects.find(objectId);
  if (it == m_mapPictureObjects.end()) return false;
  record = it->second;
  return true;
}

bool CSessionEditInputHandler::SetPictureObjectFlag(UINT objectId, UINT flag) {
  auto it = m_mapPictureObjects.find(objectId);
  if (it == m_mapPictureObjects.end()) return false;
  it->second.flag = flag;
  return true;
}

void CSessionEditInputHandler::AddEmojiObject(UINT objectId, IEmojiItem* item, UINT type) {
  AddEmojiObject(objectId, reinterpret_cast<UINT_PTR>(item), type);
}

void CSessionEditInputHandler::AddEmojiObject(UINT objectId, UINT_PTR value, UINT type) {
  EmojiObjectRecord record;
  record.objectId = objectId;
  record.type = type;
  record.value = value;
  m_mapEmojiObjects.emplace(objectId, record);
}

void CSessionEditInputHandler::UpdateEmojiObject(const EmojiObjectRecord& record) {
  auto it = m_mapEmojiObjects.find(record.objectId);
  if (it == m_mapEmojiObjects.end()) return;
  it->second.type = record.type;
  it->second.value = record.value;
  it->second.start = record.start;
  it->second.end = record.end;
}

void CSessionEditInputHandler::RemoveEmojiObject(UINT objectId) {
  m_mapEmojiObjects.erase(objectId);
}

bool CSessionEditInputHandler::GetEmojiObject(UINT objectId, EmojiObjectRecord& record) {
  auto it = m_mapEmojiObjects.find(objectId);
  if (it == m_mapEmojiObjects.end()) return false;
  record = it->second;
  return true;
}

void CSessionEditInputHandler::ResetObjectIds() {
  if (m_pObjectIdCounter) *m_pObjectIdCounter = 0;
}

// ---- inserting -----------------------------------------------------------------------------

void CSessionEditInputHandler::InsertEmoji(IEmojiItem* item) {
  if (!item) return;
  const int type = item->GetType();
  if (type == CEmojiItem::kTypeBuiltin) {
    InsertBuiltinEmoji(item->GetImageName(), item->GetPos());
  } else if (type == CEmojiItem::kTypeCatalogue) {
    InsertCatalogueEmoji(item->GetText(), item);
  }
}

bool CSessionEditInputHandler::InsertBuiltinEmoji(const Vrel::CStringW& pictureName, int position) {
  if (!m_pEdit || pictureName.IsEmpty() || !m_pObjectIdCounter) return false;
  HBITMAP bitmap = BuiltinEmojiBitmap(pictureName);
  if (!bitmap) return false;
  const bool inserted = InsertEmojiBitmap(bitmap, UINT_PTR(position), kObjectsEmojiBuiltin);
  DeleteObject(bitmap);
  return inserted;
}

bool CSessionEditInputHandler::InsertCatalogueEmoji(const Vrel::CStringW& text, IEmojiItem* item) {
  if (!m_pEdit || text.IsEmpty() || !m_pObjectIdCounter || !ObjectsEmojiHelper()) return false;
  HBITMAP bitmap = CatalogueEmojiBitmap(text, item);
  if (!bitmap) return false;
  const bool inserted =
      InsertEmojiBitmap(bitmap, reinterpret_cast<UINT_PTR>(item), kObjectsEmojiCatalogue);
  DeleteObject(bitmap);
  return inserted;
}

HBITMAP CSessionEditInputHandler::BuiltinEmojiBitmap(const Vrel::CStringW& pictureName) const {
  Skarn::CTKImage picture;
  if (!picture.LoadFromResource(DuiLib::CPaintManagerUI::GetResourceDll(), pictureName.GetString(),
                                kEmojiImageResourceType))
    return nullptr;
  const int dpi = ObjectsEditDpi(m_pEdit);
  if (!DuiLib::CHighDpi::IsIdenticalScale(dpi, USER_DEFAULT_SCREEN_DPI)) {
    picture.ResizeImage(DuiLib::CHighDpi::ToPixel(picture.GetImageWidth(), dpi),
                        DuiLib::CHighDpi::ToPixel(picture.GetImageHeight(), dpi), 1);
  }
  return EmojiBitmapForEdit(picture);
}

HBITMAP CSessionEditInputHandler::CatalogueEmojiBitmap(const Vrel::CStringW& text,
                                                       IEmojiItem* item) const {
  CEmojiHelper* helper = ObjectsEmojiHelper();
  if (!helper) return nullptr;
  const int size = DuiLib::CHighDpi::ToPixel(kObjectsCatalogueEmojiSize, ObjectsEditDpi(m_pEdit));
  // A catalogue item names its own image file; without one the text is taken as the name.
  const Vrel::CStringW path = item ? item->GetImagePath() : text;
  Skarn::CTKImage picture;
  if (!helper->LoadEmojiImage(&picture, path, size, size)) return nullptr;
  return EmojiBitmapForEdit(picture);
}

// Drawn over the edit's own background, the picture needs no blending where the edit
// shows it.
HBITMAP CSessionEditInputHandler::EmojiBitmapForEdit(Skarn::CTKImage& picture) const {
  if (!m_pEdit) return nullptr;
  HBITMAP drawn = picture.GetBitmap(m_pEdit->GetBkColor());
  if (!drawn) return nullptr;
  const int width = picture.GetImageWidth(), height = picture.GetImageHeight();
  HDC windowDc = GetDC(m_hPaintWnd);
  HBITMAP copy = windowDc ? CreateCompatibleBitmap(windowDc, width, height) : nullptr;
  HDC from = windowDc ? CreateCompatibleDC(windowDc) : nullptr;
  HDC to = windowDc ? CreateCompatibleDC(windowDc) : nullptr;
  bool copied = false;
  if (copy && from && to) {
    HGDIOBJ oldFrom = SelectObject(from, drawn);
    HGDIOBJ oldTo = SelectObject(to, copy);
    copied = BitBlt(to, 0, 0, width, height, from, 0, 0, SRCCOPY) != FALSE;
    SelectObject(to, oldTo);
    SelectObject(from, oldFrom);
  }
  if (to) DeleteDC(to);
  if (from) DeleteDC(from);
  if (windowDc) ReleaseDC(m_hPaintWnd, windowDc);
  DeleteObject(drawn);
  if (!copied && copy) {
    DeleteObject(copy);
    copy = nullptr;
  }
  return copy;
}

// The record goes in before the object, so the edit's report of the new object already
// finds it an emoji; a refused insertion takes it out again.
bool CSessionEditInputHandler::InsertEmojiBitmap(HBITMAP bitmap, UINT_PTR value, UINT type) {
  if (!bitmap || !m_pEdit || !m_pObjectIdCounter) return false;
  const UINT id = ++*m_pObjectIdCounter;
  AddEmojiObject(id, value, type);
  const bool focusWasCallers = m_bFocusIsCallers;
  m_bFocusIsCallers = true;
  const bool inserted = m_pEdit->InsertBitmapWithID(bitmap, id);
  m_bFocusIsCallers = focusWasCallers;
  if (!inserted) RemoveEmojiObject(id);
  return inserted;
}

// As for emoji, the record is there before the edit reports the object, so the picture is
// never taken for one the edit's own paste brought.
bool CSessionEditInputHandler::InsertPictureObject(HBITMAP bitmap, const Vrel::CStringW& path,
                                                   DWORD sequenceNumber) {
  if (!bitmap || !m_pEdit || !m_pObjectIdCounter) return false;
  const UINT id = ++*m_pObjectIdCounter;
  const bool known = m_mapPictureObjects.count(id) != 0;
  if (!known) AddPictureObject({id, path, 0});
  if (!m_pEdit->InsertBitmapWithID(bitmap, id)) {
    if (!known) m_mapPictureObjects.erase(id);
    return false;
  }
  if (sequenceNumber != 0) {
    m_dwLastCopiedSequence = sequenceNumber;
    m_nLastCopiedObject = id;
  }
  return true;
}

bool CSessionEditInputHandler::InsertPictureFitted(Skarn::CTKImage& picture,
                                                   const Vrel::CStringW& path, DWORD sequence) {
  if (picture.GetImageWidth() > kObjectsThumbnailWidth ||
      picture.GetImageHeight() > kObjectsThumbnailHeight) {
    if (!picture.ThumbnailImage(kObjectsThumbnailWidth, kObjectsThumbnailHeight, m_pEdit))
      return false;
  }
  return InsertPictureObject(picture.GetHBitmap(), path, sequence);
}

// A bitmap the picture layer refuses (one beyond its pixel budget) goes in nowhere, not even
// as it is: the edit would have to hold it whole.
bool CSessionEditInputHandler::PasteClipboardBitmap() {
  auto* clipboard = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  if (!clipboard) {
    GetClipboardData(CF_PALETTE);
    clipboard = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  }
  if (!clipboard) return false;
  const DWORD sequence = GetClipboardSequenceNumber();
  Skarn::CTKImage picture;
  if (!picture.LoadFromBitmap(clipboard)) return false;
  // The same clipboard content pasted again shows the file the first paste wrote.
  if (sequence != 0 && sequence == m_dwLastCopiedSequence) {
    auto it = m_mapPictureObjects.find(m_nLastCopiedObject);
    if (it != m_mapPictureObjects.end()) {
      const Vrel::CStringW path = it->second.path;
      return InsertPictureFitted(picture, path, sequence) ||
             InsertPictureObject(clipboard, Vrel::CStringW(), 0);
    }
  }
  Vrel::CStringW folder;
  if (m_pDelegate) m_pDelegate->GetPictureFolder(folder);
  if (!folder.IsEmpty()) {
    const Vrel::CStringW path = ObjectsPictureFileName(folder);
    if (picture.SaveToPngFile(path.GetString()) && InsertPictureFitted(picture, path, sequence))
      return true;
  }
  return InsertPictureObject(clipboard, Vrel::CStringW(), 0);
}

// ---- the objects in the edit ------------------------------------------------------------

int CSessionEditInputHandler::CollectPictureObjects(std::map<LONG, HBITMAP>* bitmaps) const {
  if (!m_pEdit) return 0;
  IRichEditOle* ole = nullptr;
  LRESULT answer = 0;
  if (m_pEdit->TxSendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole), &answer) !=
          S_OK ||
      !ole)
    return 0;
  int pictures = 0;
  const LONG count = ole->GetObjectCount();
  for (LONG i = 0; i < count; ++i) {
    REOBJECT r = {};
    r.cbStruct = sizeof(r);
    if (ole->GetObject(i, &r, REO_GETOBJ_POLEOBJ) != S_OK) continue;
    // Whatever id the edit holds, one that names no inline emoji is a picture.
    if (m_mapEmojiObjects.count(r.dwUser) == 0) {
      ++pictures;
      IDataObject* data = nullptr;
      if (bitmaps && r.poleobj &&
          r.poleobj->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(&data)) == S_OK) {
        FORMATETC format = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
        STGMEDIUM medium = {};
        if (data->GetData(&format, &medium) == S_OK) {
          if (medium.tymed == TYMED_GDI && medium.hBitmap && !medium.pUnkForRelease) {
            HBITMAP& slot = (*bitmaps)[r.cp];
            if (slot) DeleteObject(slot);
            slot = medium.hBitmap;
          } else {
            ReleaseStgMedium(&medium);
          }
        }
        data->Release();
      }
    }
    if (r.poleobj) r.poleobj->Release();
  }
  ole->Release();
  return pictures;
}

bool CSessionEditInputHandler::CanAddPictureObject() {
  if (m_nPictureLimit < 0) return true;
  return CollectPictureObjects(nullptr) < m_nPictureLimit;
}

// ---- emoji texts in typed or pasted text --------------------------------------------------

void CSessionEditInputHandler::ConvertInsertedRange() {
  const int32_t start = m_nPrevSelStart;
  const int32_t end = m_nPrevSelEnd;
  CopyRecord record;
  if (m_pCopyPaste) m_pCopyPaste->GetCopyRecord(record);
  ConvertInsertedEmoji(start, m_nCurSelEnd, record);
  m_nPrevSelStart = start;
  m_nPrevSelEnd = end;
}

// Each emoji text is replaced by its object where it stands, in text order, so the ids rise
// with the positions. The edit's selection reports are held back meanwhile and the
// handler's copy of the selection is set once at the end: a report per emoji would have the
// handler read the whole text again for each. An emoji whose picture cannot be made keeps
// its text.
void CSessionEditInputHandler::ConvertInsertedEmoji(int32_t start, int32_t end,
                                                    const CopyRecord& record) {
  if (!m_pEdit || !m_pEmojiParser) return;
  const int32_t length = int32_t(m_pEdit->GetTextLength());
  if (start < 0 || start > end || end > length) {
    start = 0;
    end = length;
  }
  const Vrel::CStringW segment(m_pEdit->GetText().Str().substr(size_t(start), size_t(end - start)));
  ITextMsgEmojiParser::EmojiRangeList ranges;
  m_pEmojiParser->FindEmojiOfSet(segment, record, ranges);
  std::stable_sort(
      ranges.begin(), ranges.end(),
      [](const EmojiRangeInfo& a, const EmojiRangeInfo& b) { return a.start < b.start; });
  if (!ranges.empty()) {
    const DWORD mask = m_pEdit->GetEventMask();
    m_pEdit->SetEventMask(mask & ~DWORD(ENM_SELCHANGE));
    // One bitmap per distinct emoji for the whole text.
    std::map<std::pair<int32_t, INT_PTR>, std::pair<bool, HBITMAP>> bitmaps;
    int32_t removed = 0;
    int32_t covered = 0;
    for (const EmojiRangeInfo& range : ranges) {
      if (range.start < covered || range.end <= range.start || range.end > segment.GetLength())
        continue;
      covered = range.end;
      auto& [tried, bitmap] = bitmaps[{range.type, range.identity}];
      if (!tried) {
        tried = true;
        if (range.type == kObjectsEmojiBuiltin) {
          bitmap = BuiltinEmojiBitmap(range.image);
        } else if (range.type == kObjectsEmojiCatalogue && range.identity) {
          auto* item = reinterpret_cast<IEmojiItem*>(range.identity);
          bitmap = CatalogueEmojiBitmap(item->GetText(), item);
        }
      }
      if (!bitmap) continue;
      const long at = start + range.start - removed;
      m_pEdit->SetSel(at, at + (range.end - range.start));
      if (!InsertEmojiBitmap(bitmap, UINT_PTR(range.identity), UINT(range.type))) continue;
      removed += range.end - range.start - 1;
      ++m_nCurObjectCount;
    }
    for (auto& [key, made] : bitmaps)
      if (made.second) DeleteObject(made.second);
    const long caret = end - removed;
    m_pEdit->SetSel(caret, caret);
    m_pEdit->SetEventMask(mask);
    CollectObjects();
    m_nCurSelStart = int32_t(caret);
    m_sCurText = Vrel::CStringW(m_pEdit->GetText().Str());
  }
  long selStart = 0, selEnd = 0;
  m_pEdit->GetSel(selStart, selEnd);
  m_nCurSelEnd = int32_t(selEnd);
}
