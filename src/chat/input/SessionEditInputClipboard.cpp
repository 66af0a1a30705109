// The compose input handler's part in copy, cut and paste: inline emoji leave as their texts
// and come back through the copy record, a cut of objects is copied again as text, styles
// copied in the box come back at the paste's place, and pasted files and pictures become the
// box's attachments or go to its owner, within the box's limits and the session's rules.
#include <algorithm>
#include <memory>
#include <string>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/ChatFileNames.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/PrepareFileForSending.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "controls/DialogParts.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiHelper.h"
#include "emoji/IEmojiItem.h"
#include "host/IKavoMessenger.h"
#include "host/IYLPTAppAPI.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "skarn/Clipboard.h"
#include "skarn/ImageFormat.h"
#include "skarn/TKImage.h"
#include "vadorar/FileName.h"
#include "vadorar/Guid.h"
#include "win32/Win32.h"
#include "win32/WinClipboard.h"
#include "win32/WinDataObject.h"
#include "win32/WinShell.h"

namespace {

constexpr UINT kClipEmojiBuiltin = 2;
constexpr UINT kClipEmojiCatalogue = 8;
// A paste takes at most this many files as attachments, and hands at most the second number
// to the owner outside attachment mode.
constexpr UINT kClipMaxAttachedFiles = 10;
constexpr UINT kClipMaxHandedFiles = 5;
// The box refuses more once it holds this many attachments.
constexpr int kClipMaxAttachments = 10;
constexpr int kClipTipNotice = 1;
constexpr int kClipTipWarning = 2;
constexpr int kClipTipStays = 0;
constexpr int kClipTipMs = 3000;

CEmojiHelper* ClipEmojiHelper() {
  CChatUIManager* chat = GetChatUIManager();
  return chat ? chat->GetEmojiHelper() : nullptr;
}

void ClipTip(UINT textId, int kind, int timeoutMs) {
  if (CYLWndContainer* container = CYLWndContainer::GetInstance())
    container->ShowTipOnMainFrame(module_res::Text(textId), kind, timeoutMs, Vrel::CString(), 0,
                                  nullptr, Vrel::CString(), false, 0, false);
}

void ClipTipFull() { ClipTip(chat_res::kStringAttachmentsFull, kClipTipNotice, kClipTipStays); }

// A box whose attachments are blocked refuses without a word; the others say why.
void ClipTipForbidden(UINT attachmentsBlocked) {
  if (!attachmentsBlocked)
    ClipTip(chat_res::kStringAttachingForbidden, kClipTipWarning, kClipTipMs);
}

// The administrator's rule on the file's type (its extension with the dot).
bool ClipTypeBlocked(const Vrel::CStringW& path) {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return false;
  return app->IsFileExtensionAllowed(Vrel::CFileName(path).GetExt(true).GetString()) == 0;
}

// Open for the paste's whole run and closed on every way out of it.
class ClipSession {
 public:
  explicit ClipSession(HWND owner) : m_open(OpenClipboard(owner) != FALSE) {}
  ~ClipSession() { Close(); }
  ClipSession(const ClipSession&) = delete;
  ClipSession& operator=(const ClipSession&) = delete;
  bool IsOpen() const { return m_open; }
  void Close() {
    if (m_open) CloseClipboard();
    m_open = false;
  }
  Vrel::CStringW Text() const {
    HANDLE block = GetClipboardData(CF_UNICODETEXT);
    const auto* units = static_cast<const WCHAR*>(block ? GlobalLock(block) : nullptr);
    if (!units) return {};
    const size_t room = GlobalSize(block) / sizeof(WCHAR);
    const std::u16string text(units, std::find(units, units + room, u'\0'));
    GlobalUnlock(block);
    return Vrel::CStringW(text.c_str());
  }
  // A program may render its bitmap only once its palette was asked for.
  HBITMAP Bitmap() const {
    if (auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP))) return bitmap;
    GetClipboardData(CF_PALETTE);
    return static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  }

 private:
  bool m_open;
};

}  // namespace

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
    CEmojiHelper* emoji = ClipEmojiHelper();
    long from = start;
    for (const TObjectAt& object : objects) {
      if (object.cp < start || object.cp >= end) continue;
      auto it = m_mapEmojiObjects.find(object.id);
      if (it == m_mapEmojiObjects.end()) continue;
      emojiInRange = true;
      text.append(all, static_cast<size_t>(from), static_cast<size_t>(object.cp - from));
      const EmojiObjectRecord& e = it->second;
      if (e.type == kClipEmojiBuiltin && emoji) {
        Vrel::CStringW builtin;
        if (emoji->GetBuiltinEmojiText(static_cast<int>(e.value), builtin)) text += builtin.View();
        if (IEmojiItem* item = emoji->GetEmojiItem(0, static_cast<int>(e.value)))
          record.insert(item);
      } else if (e.type == kClipEmojiCatalogue && e.value) {
        text += reinterpret_cast<IEmojiItem*>(e.value)->GetText().View();
      }
      from = object.cp + 1;
    }
    text.append(all, static_cast<size_t>(from), static_cast<size_t>(end - from));
    if (out) {
      *out = DuiLib::CDuiString(text);
      copied = true;
    } else if (!noClipboard) {
      // The edit holds each object as one embedding character: a selection of objects and
      // spaces alone is copied as pictures.
      const bool blank = std::all_of(text.begin(), text.end(),
                                     [](char16_t c) { return c == u' ' || c == WCH_EMBEDDING; });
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

template <class Use>
bool CSessionEditInputHandler::WithObjectBitmap(LONG cp, Use use) {
  IRichEditOle* ole = nullptr;
  LRESULT answer = 0;
  if (!m_pEdit ||
      m_pEdit->TxSendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole), &answer) !=
          S_OK ||
      !ole)
    return false;
  bool used = false;
  REOBJECT r = {};
  r.cbStruct = sizeof(r);
  r.cp = cp;
  if (ole->GetObject(REO_IOB_USE_CP, &r, REO_GETOBJ_POLEOBJ) == S_OK && r.poleobj) {
    IDataObject* data = nullptr;
    if (r.poleobj->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(&data)) == S_OK) {
      FORMATETC format = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
      STGMEDIUM medium = {};
      if (data->GetData(&format, &medium) == S_OK) {
        if (medium.hBitmap) used = use(medium.hBitmap);
        ReleaseStgMedium(&medium);
      }
      data->Release();
    }
    r.poleobj->Release();
  }
  ole->Release();
  return used;
}

bool CSessionEditInputHandler::CopyObjectBitmap(const TObjectAt& object) {
  // A picture pasted from a file goes as that file's picture, and a paste of it back into
  // the box finds the file again by the clipboard's sequence number.
  PictureObjectRecord picture;
  if (GetPictureObject(object.id, picture) && !picture.path.IsEmpty()) {
    Skarn::CTKImage image;
    if (image.LoadFromFile(picture.path.GetString())) {
      if (!Skarn::BitmapToClipboard(image.GetHBitmap(), m_hPaintWnd)) return false;
      m_dwLastCopiedSequence = GetClipboardSequenceNumber();
      m_nLastCopiedObject = object.id;
      return true;
    }
  }
  return WithObjectBitmap(object.cp, [this](HBITMAP bitmap) {
    return Skarn::BitmapToClipboard(bitmap, m_hPaintWnd) != 0;
  });
}

void CSessionEditInputHandler::StoreStylesForPaste() {
  CChatDataManager* data = GetChatDataManager();
  if (!m_pEdit || !data || m_mapStyleRanges.empty()) return;
  long start = 0, end = 0;
  m_pEdit->GetSel(start, end);
  if (start == end) return;
  FontStyleRangeMap kinds = m_mapStyleRanges;
  CropStyleRanges(int32_t(start), int32_t(end), kinds);
  FontStyleMaskMap masks;
  BuildFontStyleRanges(kinds, masks, 1);
  // The text as the clipboard gets it, inline emoji as their texts, so that a paste can
  // tell it again.
  DuiLib::CDuiString copied;
  Copy(&copied, true, true, false);
  data->SetCopyBuffer(Vrel::CStringW(copied.Str().c_str()), masks);
}

// ---- cut ------------------------------------------------------------------------------------

bool CSessionEditInputHandler::OnCut() {
  const bool valid = m_nDeletedStart >= 0 && m_nDeletedStart <= m_nDeletedEnd;
  if (!valid || m_sDeletedText.IsEmpty() || !m_pCopyPaste || m_bDeletedObjectsFree) return false;
  // The undo and redo below are changes of their own and record their own deletion.
  const CopyRecord record = m_deletedRecord;
  const int32_t start = m_nDeletedStart;
  const int32_t end = m_nDeletedEnd;
  if (m_pEdit) {
    // The edit's cut put the objects' places on the clipboard; the copy puts their texts.
    m_pEdit->Undo();
    m_pEdit->SetSel(start, end);
    Copy(nullptr, false, false, false);
    m_pEdit->Redo();
  }
  if (!record.empty()) m_pCopyPaste->SetCopyRecord(record);
  else m_pCopyPaste->ClearCopyRecord();
  return true;
}

// ---- paste ----------------------------------------------------------------------------------

bool CSessionEditInputHandler::PasteText() {
  Paste(true);
  return false;
}

bool CSessionEditInputHandler::PasteObjects() {
  Paste(false);
  return false;
}

void CSessionEditInputHandler::Paste(bool textMode) {
  // Noted just before the edit's own paste moved the caret past what it inserted.
  const int32_t notedStart = m_nNotedSelStart;
  m_nNotedSelStart = -1;
  CChatDataManager* data = GetChatDataManager();
  if (!m_pEdit || !data) return;
  const bool filesForbidden = m_nAttachmentsBlocked != 0 || data->IsFileSharingBlocked();
  ClipSession clipboard(m_hPaintWnd);
  if (!clipboard.IsOpen()) return;
  Vrel::CStringW clipText = clipboard.Text();
  clipText.Trim();
  const bool hasFiles = IsClipboardFormatAvailable(CF_HDROP) != FALSE;
  const bool hasBitmap = IsClipboardFormatAvailable(CF_BITMAP) != FALSE;
  if (m_bAttachmentMode && !textMode) {
    if (hasFiles) {
      auto drop = static_cast<HDROP>(GetClipboardData(CF_HDROP));
      if (!drop || !PasteFilesAsAttachments(drop, filesForbidden)) return;
    } else if (hasBitmap) {
      if (!PasteBitmapAsAttachment(clipboard.Bitmap(), filesForbidden)) return;
    }
  } else if (!m_bAttachmentMode && clipText.IsEmpty() && !textMode) {
    if (filesForbidden && (hasFiles || hasBitmap)) {
      ClipTipForbidden(m_nAttachmentsBlocked);
      return;
    }
    if (hasBitmap) {
      if (CanAddPictureObject()) PasteClipboardBitmap();
    } else if (hasFiles) {
      auto drop = static_cast<HDROP>(GetClipboardData(CF_HDROP));
      if (drop) PasteFilesToOwner(drop);
    }
  }
  clipboard.Close();

  long selStart = 0, selEnd = 0;
  m_pEdit->GetSel(selStart, selEnd);
  int32_t insertAt = selStart != selEnd ? int32_t(selStart) : m_nCurSelEnd;
  if (!textMode && notedStart >= 0) insertAt = notedStart;
  if (textMode) {
    const int limit = m_pEdit->GetLimitText();
    if (limit > 0 && m_pEdit->GetTextLength() + clipText.GetLength() > limit) {
      ClipTip(chat_res::kStringPasteTooLong, kClipTipNotice, kClipTipMs);
      return;
    }
    if (selStart == selEnd) {
      m_pEdit->InsertText(m_nCurSelEnd, clipText.GetString(), true);
    } else {
      // Set first: the change tracking reads it as the edit reports the replacement.
      m_bPastedOver = true;
      m_pEdit->ReplaceSel(clipText.GetString(), true);
    }
  }
  // Without the edit's own paste just before, a paste of objects follows the handler's own
  // text paste, which took care of the styles already.
  if (textMode || notedStart >= 0) ReapplyPastedStyles(clipText, insertAt);
}

bool CSessionEditInputHandler::MaySendFilesHere() const {
  auto* helper = dynamic_cast<CChatInputBoxHelper*>(m_pDelegate);
  if (!helper) return true;
  ISessionService* service = GetSessionService();
  return service && service->CheckSendAllowedOrAlert(helper->GetSessionId().GetString());
}

bool CSessionEditInputHandler::PasteFilesAsAttachments(HDROP drop, bool filesForbidden) {
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  if (!MaySendFilesHere()) return false;
  if (count > kClipMaxAttachedFiles) {
    ClipTipFull();
    return false;
  }
  bool blocked = false;
  for (UINT i = 0; i < count; ++i) {
    if (filesForbidden) {
      ClipTipForbidden(m_nAttachmentsBlocked);
      return false;
    }
    if (m_pDelegate && m_pDelegate->GetAttachmentCount() >= kClipMaxAttachments) {
      ClipTipFull();
      return false;
    }
    Vrel::CStringW path = DroppedFilePath(drop, i);
    if (path.IsEmpty() || GetFileAttributesW(path.GetString()) == INVALID_FILE_ATTRIBUTES) continue;
    if (ClipTypeBlocked(path)) {
      blocked = true;
      continue;
    }
    Vrel::CStringW prepared;
    if (PreparePictureFile(m_sSessionId, path, prepared)) path = prepared;
    if (m_pDelegate) m_pDelegate->AddAttachment(path, true);
  }
  if (blocked) ClipTip(chat_res::kStringTypeNotSent, kClipTipWarning, kClipTipMs);
  return true;
}

bool CSessionEditInputHandler::PasteBitmapAsAttachment(HBITMAP bitmap, bool filesForbidden) {
  if (!CanAddPictureObject() || !bitmap || m_sSessionId.IsEmpty()) return false;
  if (filesForbidden) {
    ClipTipForbidden(m_nAttachmentsBlocked);
    return false;
  }
  if (m_pDelegate && m_pDelegate->GetAttachmentCount() >= kClipMaxAttachments) {
    ClipTipFull();
    return false;
  }
  const Vrel::CStringW path = SaveBitmapForAttachment(bitmap);
  if (!path.IsEmpty() && m_pDelegate) m_pDelegate->AddAttachment(path, false);
  return true;
}

void CSessionEditInputHandler::PasteFilesToOwner(HDROP drop) {
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  if (!MaySendFilesHere() || count > kClipMaxHandedFiles) return;
  bool blocked = false;
  for (UINT i = 0; i < count; ++i) {
    const Vrel::CStringW path = DroppedFilePath(drop, i);
    if (path.IsEmpty()) continue;
    if (ClipTypeBlocked(path)) blocked = true;
    else if (m_pDelegate) m_pDelegate->OnFilePasted(path);
  }
  if (blocked) ClipTip(chat_res::kStringTypeNotSent, kClipTipWarning, kClipTipMs);
}

Vrel::CStringW CSessionEditInputHandler::SaveBitmapForAttachment(HBITMAP bitmap) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || !bitmap) return {};
  std::u16string folder;
  messenger->GetSessionFileFolder(folder, m_sSessionId.GetString());
  if (folder.empty()) return {};
  const Vrel::CStringW path =
      Vrel::CStringW((folder + u"\\").c_str()) + Vrel::CmmGUID::GetStr() + Vrel::CStringW(u".jpg");
  // Both go through the image layer, which refuses a picture beyond its pixel budget.
  Skarn::CTKImage picture;
  if (!picture.LoadFromBitmap(bitmap) ||
      !picture.SaveToJpegFile(path.GetString(), kShrinkPictureQuality))
    return {};
  Vrel::CStringW shrunk;
  return RecompressLargeImage(path, shrunk) ? shrunk : path;
}

void CSessionEditInputHandler::ReapplyPastedStyles(const Vrel::CStringW& clipText,
                                                   int32_t insertAt) {
  CChatDataManager* data = GetChatDataManager();
  if (!data) return;
  Vrel::CStringW copied = data->GetCopyText();
  copied.TrimRight(u' ');
  if (copied.IsEmpty() || copied != clipText) {
    data->ResetCopyBuffer();
    return;
  }
  FontStyleMaskMap masks = data->GetCopyStyles();
  FontStyleRangeMap styles;
  BuildFontStyleRanges(styles, masks, 0);
  OffsetStyleRanges(0, insertAt + (m_bTypedAfterMention ? 1 : 0), styles);
  // After the edit has finished the insertion; the token keeps it from a destroyed handler.
  auto invoke = std::make_shared<MethodInvoke1<CSessionEditInputHandler, void, FontStyleRangeMap>>(
      this, &CSessionEditInputHandler::DeliverPastedStyles, std::move(styles));
  CMethodInvokeManager::GetInstance()->PostInvoke(
      new CAliveTask(m_pAlive, [invoke] { invoke->Invoke(); }));
}

void CSessionEditInputHandler::DeliverPastedStyles(FontStyleRangeMap styles) {
  if (m_pDelegate) m_pDelegate->OnPastedStyles(std::move(styles));
}

// ---- pictures the edit took in itself -------------------------------------------------------

void CSessionEditInputHandler::AttachPicturesInEdit() {
  CChatDataManager* data = GetChatDataManager();
  if (m_bAttachingPictures || !m_pEdit || !data || !GetKavoMessenger() || m_nAttachmentsBlocked ||
      data->IsFileSharingBlocked())
    return;
  // The edit's own paste or a drop embeds an object without an id; those the handler and
  // the box's owners insert carry theirs and stay in the text.
  std::vector<LONG> pictures;
  for (const TObjectAt& object : EditObjects())
    if (object.id == 0 && m_mapEmojiObjects.count(object.id) == 0) pictures.push_back(object.cp);
  if (pictures.empty()) return;
  m_bAttachingPictures = true;
  for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) {
    bool full = false;
    const bool hadBitmap = WithObjectBitmap(*it, [this, &full](HBITMAP bitmap) {
      if (m_sSessionId.IsEmpty()) return true;
      if (m_pDelegate && m_pDelegate->GetAttachmentCount() >= kClipMaxAttachments) {
        full = true;
        return true;
      }
      const Vrel::CStringW path = SaveBitmapForAttachment(bitmap);
      if (!path.IsEmpty() && m_pDelegate) m_pDelegate->AddAttachment(path, false);
      return true;
    });
    if (full) {
      ClipTipFull();
      break;
    }
    if (!hadBitmap || !m_pEdit) continue;
    m_pEdit->SetSel(*it, *it + 1);
    m_pEdit->ReplaceSel(u"", false);
  }
  m_bAttachingPictures = false;
}

// ---- files made ready for sending -----------------------------------------------------------

bool CSessionEditInputHandler::PreparePictureFile(const Vrel::CStringW& sessionId,
                                                  const Vrel::CStringW& path,
                                                  Vrel::CStringW& prepared) {
  if (sessionId.IsEmpty() || path.IsEmpty() || !Skarn::IsImageFileFormatSupported(path.GetString()))
    return false;
  const Vrel::CStringW ext = Vrel::CFileName(path).GetExt(true);
  const bool sent = ext.CompareNoCase(u".jpg") == 0 || ext.CompareNoCase(u".png") == 0 ||
                    ext.CompareNoCase(u".gif") == 0 || ext.CompareNoCase(u".jpeg") == 0;
  int reason = 0;
  return sent && CopyFileToTransferFolder(sessionId, path, 0, prepared, reason, true);
}
