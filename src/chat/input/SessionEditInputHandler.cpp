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
  if (m_pEdit && m_hPaintWnd && !m_bFocusIsCallers && IsWindow(m_hPaintWnd) &&
      GetActiveWindow() == m_hPaintWnd)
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
    info.suggestions = SpellingSuggestions();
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

// ---- objects (the inline objects themselves: SessionEditInputObjects.cpp) ----------------

void CSessionEditInputHandler::NoteSelectionObjects() {
  m_bSelectionHadObjects = false;
  if (!m_pEdit) return;
  long start = 0, end = 0;
  m_pEdit->GetSel(start, end);
  m_nNotedSelStart = int32_t(start);
  for (const TObjectAt& object : EditObjects())
    if (object.cp >= start && object.cp < end) m_bSelectionHadObjects = true;
}

// ---- the rest of the edit's commands --------------------------------------------------------
