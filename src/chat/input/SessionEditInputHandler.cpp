#include "chat/input/SessionEditInputHandler.h"

#include <algorithm>

#include "chat/ChatUIManager.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "duilib/Delegate.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiHelper.h"
#include "emoji/IEmojiItem.h"
#include "search/SearchEmojiProvider.h"
#include "skarn/Clipboard.h"
#include "skarn/TKUIToolTip.h"
#include "win32/Win32.h"
#include "win32/WinDataObject.h"

namespace {

constexpr WPARAM kInputKeyCopy = 0x43;
constexpr WPARAM kInputKeyPaste = 0x56;
constexpr WPARAM kInputKeyCut = 0x58;
constexpr WPARAM kInputKeyRedo = 0x59;
constexpr WPARAM kInputKeyUndo = 0x5A;
constexpr UINT kInputEmojiBuiltin = 2;
constexpr UINT kInputEmojiCatalogue = 8;

CEmojiHelper* InputEmojiHelper() {
  CChatUIManager* chat = GetChatUIManager();
  return chat ? chat->GetEmojiHelper() : nullptr;
}

bool InputKeyDown(int vk) { return GetKeyState(vk) < 0; }

}  // namespace

CSessionEditInputHandler::CSessionEditInputHandler(Delegate* delegate, DuiLib::CRichEditUI* edit,
                                                   CopyPasteDelegate* copyPaste)
    : StateMachine<CSessionEditInputHandler>(this), m_pDelegate(delegate), m_pCopyPaste(copyPaste) {
  m_pEmojiSearch = std::make_unique<CSearchEmojiProvider>();
  m_pEmojiParser = std::make_unique<CTextMsgEmojiParser>();
  if (CEmojiHelper* emoji = InputEmojiHelper())
    m_pLongestBuiltinEmoji = emoji->GetLongestShortCutEmoji();
  m_pObjectIdCounter = std::make_unique<UINT>(0);
  m_pEdit = edit;
  if (m_pEdit) {
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    m_pEdit->GetDefaultCharFormat(cf);
    m_crDefaultText = cf.crTextColor;
  }
  // The machine's base registered its twelve state handlers when it was built.
  m_mapStyleRanges.clear();
}

CSessionEditInputHandler::~CSessionEditInputHandler() {
  ResetObjects();
  m_pObjectIdCounter.reset();
  m_pDelegate = nullptr;
  // An edit still attached would call a deleted handler through its hook.
  if (m_pEdit && m_pEdit->GetMessageFilterHook() == this) DetachEdit();
  m_pEdit = nullptr;
  m_pEmojiSearch.reset();
  m_pEmojiParser.reset();
}

// ---- the edit ------------------------------------------------------------------------------

void CSessionEditInputHandler::AttachEdit(DuiLib::CRichEditUI* edit) {
  if (!edit) return;
  if (m_pEdit && m_pEdit != edit && m_pEdit->GetMessageFilterHook() == this) DetachEdit();
  m_pEdit = edit;
  m_pEdit->SetMessageFilterHook(this);
  m_pEdit->OnDestroy -= DuiLib::MakeDelegate(this, &CSessionEditInputHandler::OnEditDestroyed);
  m_pEdit->OnDestroy += DuiLib::MakeDelegate(this, &CSessionEditInputHandler::OnEditDestroyed);
  DuiLib::CPaintManagerUI* pm = m_pEdit->GetManager();
  if (pm && pm->GetPaintWindow()) m_hPaintWnd = pm->GetPaintWindow();
}

DuiLib::CRichEditUI* CSessionEditInputHandler::DetachEdit() {
  DuiLib::CRichEditUI* former = m_pEdit;
  if (former) {
    if (former->GetMessageFilterHook() == this) former->SetMessageFilterHook(nullptr);
    former->OnDestroy -= DuiLib::MakeDelegate(this, &CSessionEditInputHandler::OnEditDestroyed);
  }
  m_pEdit = nullptr;
  m_hPaintWnd = nullptr;
  return former;
}

bool CSessionEditInputHandler::OnEditDestroyed(void*) {
  m_pEdit = nullptr;
  m_hPaintWnd = nullptr;
  return true;
}

void CSessionEditInputHandler::RestoreFocus() {
  if (m_pEdit && m_hPaintWnd && IsWindow(m_hPaintWnd) && GetActiveWindow() == m_hPaintWnd)
    m_pEdit->SetFocus();
}

// ---- the message filter ---------------------------------------------------------------------

LRESULT CSessionEditInputHandler::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam,
                                                 bool& handled) {
  if (uMsg == WM_KEYDOWN) {
    handled = false;
    HandleKeyDown(wParam, handled);
  } else if (uMsg == WM_CONTEXTMENU) {
    HandleContextMenu(lParam);
    handled = true;
  }
  return 0;
}

bool CSessionEditInputHandler::HandleKeyDown(WPARAM key, bool& handled) {
  const bool editKey = key == kInputKeyCopy || key == kInputKeyPaste || key == kInputKeyCut ||
                       key == kInputKeyRedo || key == kInputKeyUndo;
  if (editKey && InputKeyDown(VK_CONTROL) && !InputKeyDown(VK_MENU) && !InputKeyDown(VK_SHIFT)) {
    handled = true;
    if (key == kInputKeyCut && m_pEdit) {
      // A cut that ends in a paragraph mark leaves the mark, unless the text starts with it.
      long start = 0, end = 0;
      m_pEdit->GetSel(start, end);
      const DuiLib::CDuiString selected = m_pEdit->GetSelText();
      const std::u16string& sel = selected.Str();
      if (start != end && !sel.empty() && sel.back() == u'\r') {
        const size_t at = m_pEdit->GetText().Str().find(sel);
        if (at != std::u16string::npos && at != 0) m_pEdit->SetSel(start, end - 1);
      }
    }
    if (m_pEdit) {
      NoteSelectionObjects();
      LRESULT result = 0;
      m_pEdit->TxSendMessage(WM_KEYDOWN, key, 0, &result);
    }
    if (key == kInputKeyPaste) {
      PasteObjects();
    } else if (key == kInputKeyCopy) {
      if (Copy(nullptr, false, false, false)) StoreStylesForPaste();
    } else if (key == kInputKeyCut) {
      OnCut();
    } else {
      FollowUndoRedo(key == kInputKeyUndo);
    }
    return true;
  }
  if (key == VK_UP) {
    auto* helper = dynamic_cast<CChatInputBoxHelper*>(m_pDelegate);
    if (m_pEdit && m_pEdit->IsFocused() && m_pEdit->GetText().IsEmpty() &&
        m_pNavigationKeyHandler && helper) {
      m_pNavigationKeyHandler->OnNavigationKey(VK_UP, helper->GetSessionId(),
                                               helper->GetThreadId());
      handled = true;
    }
  }
  return handled;
}

std::vector<CSessionEditInputHandler::TObjectAt> CSessionEditInputHandler::EditObjects() const {
  std::vector<TObjectAt> objects;
  if (!m_pEdit) return objects;
  IRichEditOle* ole = nullptr;
  LRESULT answer = 0;
  if (m_pEdit->TxSendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole), &answer) !=
          S_OK ||
      !ole)
    return objects;
  const LONG count = ole->GetObjectCount();
  for (LONG i = 0; i < count; ++i) {
    REOBJECT r = {};
    r.cbStruct = sizeof(r);
    if (ole->GetObject(i, &r, REO_GETOBJ_NO_INTERFACES) != S_OK) continue;
    objects.push_back({r.cp, r.dwUser});
  }
  ole->Release();
  std::sort(objects.begin(), objects.end(),
            [](const TObjectAt& a, const TObjectAt& b) { return a.cp < b.cp; });
  return objects;
}

bool CSessionEditInputHandler::IsOnePictureSelected() const {
  if (!m_pEdit) return false;
  long start = 0, end = 0;
  m_pEdit->GetSel(start, end);
  if (end != start + 1) return false;
  for (const TObjectAt& object : EditObjects())
    if (object.cp == start) return m_mapEmojiObjects.count(object.id) == 0;
  return false;
}

void CSessionEditInputHandler::HandleContextMenu(LPARAM lParam) {
  DuiLib::CPaintManagerUI* pm = m_pEdit ? m_pEdit->GetManager() : nullptr;
  if (m_pEdit && pm) {
    POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ScreenToClient(pm->GetPaintWindow(), &pt);
    long start = 0, end = 0;
    m_pEdit->GetSel(start, end);
    const bool empty = start == end;
    IRichEditOle* ole = nullptr;
    LRESULT answer = 0;
    m_pEdit->TxSendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole), &answer);
    const LONG count = ole ? ole->GetObjectCount() : 0;
    bool placed = false;
    for (LONG i = 0; i < count; ++i) {
      REOBJECT r = {};
      r.cbStruct = sizeof(r);
      if (ole->GetObject(i, &r, REO_GETOBJ_POLEOBJ) != S_OK) continue;
      IDataObject* data = nullptr;
      SIZE size = {0, 0};
      if (r.poleobj &&
          r.poleobj->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(&data)) == S_OK) {
        FORMATETC format = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
        STGMEDIUM medium = {};
        if (data->GetData(&format, &medium) == S_OK) {
          BITMAP info = {};
          if (GetObjectW(medium.hBitmap, sizeof(info), &info)) size = {info.bmWidth, info.bmHeight};
          ReleaseStgMedium(&medium);
        }
        data->Release();
      }
      if (r.poleobj) r.poleobj->Release();
      if (size.cx <= 0 || size.cy <= 0) continue;
      const POINT at = m_pEdit->GetCharPos(r.cp);
      const RECT box = {at.x, at.y, at.x + size.cx, at.y + size.cy};
      if (PtInRect(&box, pt) && (empty || IsOnePictureSelected())) {
        m_pEdit->SetSel(r.cp, r.cp + 1);
        placed = true;
        break;
      }
    }
    if (ole) ole->Release();
    if (!placed && empty) {
      const long cp = m_pEdit->CharFromPos(pt);
      m_pEdit->SetSel(cp, cp);
    }
  }
  if (m_pDelegate) {
    EditContextMenuInfo info;
    info.pictureSelected = IsOnePictureSelected();
    // No spelling suggestions exist yet.
    m_pDelegate->ShowContextMenu(&info);
  }
}

// ---- mentions -------------------------------------------------------------------------------

void CSessionEditInputHandler::CompleteMention(const Vrel::CStringW& id, const Vrel::CStringW& text,
                                               int kind, bool atCaret) {
  RaiseMentionPicked(id, text, kind, atCaret);
}

void CSessionEditInputHandler::InsertMention(const Vrel::CStringW& id, const Vrel::CStringW& text,
                                             int kind) {
  // A mention with no shown text would be a range of no characters.
  if (text.IsEmpty()) return;
  RaiseMentionInserted(id, text, kind);
}

void CSessionEditInputHandler::ConvertEmojiCodes() { RaiseConvertCodes(); }

void CSessionEditInputHandler::ApplySlashCommand(const Vrel::CStringW& ownerJid,
                                                 const Vrel::CStringW& command) {
  StateMachine<CSessionEditInputHandler>::ApplySlashCommand(ownerJid, command);
}

// ---- objects --------------------------------------------------------------------------------

void CSessionEditInputHandler::ResetObjects() {
  m_mapEmojiObjects.clear();
  m_dwLastCopiedSequence = 0;
  m_nLastCopiedObject = 0;
  // Files of pasted pictures are the handler's own temporary copies when flagged.
  for (const auto& [id, record] : m_mapPictureObjects)
    if (!record.path.IsEmpty() && record.flag != 0) DeleteFileW(record.path.GetString());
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

bool CSessionEditInputHandler::InsertPictureObject(HBITMAP bitmap, const Vrel::CStringW& path,
                                                   DWORD sequenceNumber) {
  (void)bitmap;
  (void)path;
  (void)sequenceNumber;
  return false;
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

void CSessionEditInputHandler::InsertEmoji(IEmojiItem* item) { (void)item; }

bool CSessionEditInputHandler::InsertBuiltinEmoji(const Vrel::CStringW& pictureName, int position) {
  (void)pictureName;
  (void)position;
  return false;
}

bool CSessionEditInputHandler::InsertCatalogueEmoji(const Vrel::CStringW& text, IEmojiItem* item) {
  (void)text;
  (void)item;
  return false;
}

void CSessionEditInputHandler::ResetObjectIds() {
  if (m_pObjectIdCounter) *m_pObjectIdCounter = 0;
}

bool CSessionEditInputHandler::CanAddPictureObject() {
  if (m_nPictureLimit < 0) return true;
  int pictures = 0;
  for (const TObjectAt& object : EditObjects())
    if (m_mapEmojiObjects.count(object.id) == 0) ++pictures;
  return pictures < m_nPictureLimit;
}

void CSessionEditInputHandler::NoteSelectionObjects() {
  m_bSelectionHadObjects = false;
  if (!m_pEdit) return;
  long start = 0, end = 0;
  m_pEdit->GetSel(start, end);
  for (const TObjectAt& object : EditObjects())
    if (object.cp >= start && object.cp < end) m_bSelectionHadObjects = true;
}

// ---- copy -----------------------------------------------------------------------------------

bool CSessionEditInputHandler::CopySelection(DuiLib::CDuiString* out, bool keepRecord,
                                             bool noClipboard, bool storeStyles) {
  if (storeStyles) StoreStylesForPaste();
  return Copy(out, keepRecord, noClipboard, false);
}

void CSessionEditInputHandler::GetPlainText(Vrel::CStringW& text) {
  DuiLib::CDuiString copied;
  Copy(&copied, true, true, true);
  text = copied.GetData();
}

bool CSessionEditInputHandler::Copy(DuiLib::CDuiString* out, bool keepRecord, bool noClipboard,
                                    bool wholeText) {
  CopyRecord record;
  bool copied = false;
  bool emojiInRange = false;
  if (m_pEdit) {
    const std::u16string all = m_pEdit->GetText().Str();
    const long length = static_cast<long>(all.size());
    long start = 0, end = length;
    if (!wholeText) {
      m_pEdit->GetSel(start, end);
      start = std::max(start, 0L);
    }
    end = std::min(end, length);
    start = std::min(start, end);
    std::u16string text;
    const std::vector<TObjectAt> objects = EditObjects();
    CEmojiHelper* emoji = InputEmojiHelper();
    long from = start;
    for (const TObjectAt& object : objects) {
      if (object.cp < start || object.cp >= end) continue;
      auto it = m_mapEmojiObjects.find(object.id);
      if (it == m_mapEmojiObjects.end()) continue;
      emojiInRange = true;
      text.append(all, static_cast<size_t>(from), static_cast<size_t>(object.cp - from));
      const EmojiObjectRecord& e = it->second;
      if (e.type == kInputEmojiBuiltin && emoji) {
        Vrel::CStringW builtin;
        if (emoji->GetBuiltinEmojiText(static_cast<int>(e.value), builtin)) text += builtin.View();
        if (IEmojiItem* item = emoji->GetEmojiItem(0, static_cast<int>(e.value)))
          record.insert(item);
      } else if (e.type == kInputEmojiCatalogue && e.value) {
        text += reinterpret_cast<IEmojiItem*>(e.value)->GetText().View();
      }
      from = object.cp + 1;
    }
    text.append(all, static_cast<size_t>(from), static_cast<size_t>(end - from));
    if (out) {
      *out = DuiLib::CDuiString(text);
      copied = true;
    } else if (!noClipboard) {
      const bool blank =
          std::all_of(text.begin(), text.end(), [](char16_t c) { return c == u' '; });
      if (!blank || !record.empty()) {
        copied = Skarn::StringToClipboard(text.c_str(), m_hPaintWnd) != 0;
      } else if (m_pEdit->GetManager()) {
        // Only objects: the picture itself goes to the clipboard (the last one wins).
        for (const TObjectAt& object : objects)
          if (object.cp >= start && object.cp < end) copied = CopyObjectBitmap(object) || copied;
      }
    }
  }
  if (!noClipboard && m_pCopyPaste) {
    if (emojiInRange && !record.empty()) {
      m_pCopyPaste->SetCopyRecord(record);
    } else if (!keepRecord) {
      m_pCopyPaste->ClearCopyRecord();
    }
  }
  return copied;
}

bool CSessionEditInputHandler::CopyObjectBitmap(const TObjectAt& object) {
  IRichEditOle* ole = nullptr;
  LRESULT answer = 0;
  if (m_pEdit->TxSendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole), &answer) !=
          S_OK ||
      !ole)
    return false;
  bool placed = false;
  REOBJECT r = {};
  r.cbStruct = sizeof(r);
  r.cp = object.cp;
  if (ole->GetObject(REO_IOB_USE_CP, &r, REO_GETOBJ_POLEOBJ) == S_OK && r.poleobj) {
    IDataObject* data = nullptr;
    if (r.poleobj->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(&data)) == S_OK) {
      FORMATETC format = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
      STGMEDIUM medium = {};
      if (data->GetData(&format, &medium) == S_OK) {
        placed = Skarn::BitmapToClipboard(medium.hBitmap, m_hPaintWnd) != 0;
        ReleaseStgMedium(&medium);
      }
      data->Release();
    }
    r.poleobj->Release();
  }
  ole->Release();
  return placed;
}

void CSessionEditInputHandler::StoreStylesForPaste() {}

// ---- the rest of the edit's commands --------------------------------------------------------

bool CSessionEditInputHandler::PasteText() { return false; }

bool CSessionEditInputHandler::PasteObjects() { return false; }

bool CSessionEditInputHandler::OnCut() { return false; }

bool CSessionEditInputHandler::PreparePictureFile(const Vrel::CStringW& sessionId,
                                                  const Vrel::CStringW& path,
                                                  Vrel::CStringW& prepared) {
  (void)sessionId;
  (void)path;
  (void)prepared;
  return false;
}

void CSessionEditInputHandler::ReplaceWordAtCaret(const Vrel::CStringW& word) { (void)word; }

void CSessionEditInputHandler::IgnoreWordAtCaret() {}
