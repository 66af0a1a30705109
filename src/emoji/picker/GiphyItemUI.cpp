/*
 * Carries one GIF from request to display: LoadGif and Download ask the messenger for files and
 * record the outcome in m_nState, and UpdateLook turns that number into visible controls. LoadGif
 * and Download do not refresh the controls themselves, so UpdateLook has to run after them for a
 * change to show. A click travels from DoEvent through the paint manager to OnSelfNotify and on to
 * the panel, a route that exists only once DoInit has added the delegate.
 */
#include "emoji/picker/GiphyItemUI.h"

#include <string>

#include "chat/items/RowBuilderCallback.h"
#include "duilib/DialogBuilder.h"
#include "duilib/GifImageUI.h"
#include "duilib/PaintManagerUI.h"
#include "emoji/ResourceIds.h"
#include "emoji/picker/EmojiGifImageUI.h"
#include "emoji/picker/GiphyPanelUI.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

void GiphyItemShow(DuiLib::CControlUI* control, bool shown) {
  if (control) control->SetVisible(shown);
}

// The right and bottom edges count as outside: with left 0 and right 100, x = 99 hits and x = 100
// does not, so two tiles sharing an edge never both claim the pointer.
bool GiphyItemHolds(const RECT& rc, POINT pt) {
  return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

}  // namespace

CGiphyItemUI::CGiphyItemUI(DuiLib::IDialogBuilderCallback* callback,
                           DuiLib::CPaintManagerUI* manager) {
  // Passing this as the parent puts the layout's controls inside the tile. If the layout cannot be
  // built the tile still exists, only without its parts, so later code has to test the part
  // pointers before use.
  CRowBuilderCallback builder(callback);
  DuiLib::CDialogBuilder dialog;
  if (!dialog.Create(DuiLib::STRINGorID(kLayoutGiphyItem), kXmlResourceType, &builder, manager,
                     this))
    ::OutputDebugStringW(u"CGiphyItemUI: the tile's layout is missing\n");
}

CGiphyItemUI::~CGiphyItemUI() {
  OnNotify -= DuiLib::MakeDelegate(this, &CGiphyItemUI::OnSelfNotify);
}

LPCTSTR CGiphyItemUI::GetClass() const { return u"GiphyItemUI"; }

LPVOID CGiphyItemUI::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CompareNoCase(pt::WideView(name), u"GiphyItem") == 0) return this;
  return DuiLib::CContainerUI::GetInterface(name);
}

// A name the layout lacks, or a control of another class at the two casts, leaves a null pointer.
// Without m_pGifImage, LoadGif does nothing at all.
void CGiphyItemUI::BindControls() {
  m_pFrame = FindSubControl(u"win_giphy_item");
  m_pGifImage = dynamic_cast<CEmojiGifImageUI*>(FindSubControl(u"giphy"));
  m_pMask = FindSubControl(u"win_giphy_mask");
  m_pLoadFail = FindSubControl(u"win_giphy_loadfail");
  m_pLoading = FindSubControl(u"win_giphy_loading");
  m_pWaiting = dynamic_cast<DuiLib::CGifImageUI*>(FindSubControl(u"gif_waiting"));
}

void CGiphyItemUI::DoInit() {
  BindControls();
  SetKeyboardEnabled(true);
  OnNotify += DuiLib::MakeDelegate(this, &CGiphyItemUI::OnSelfNotify);
  UpdateLook();
}

bool CGiphyItemUI::OnSelfNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (msg && msg->pSender == this && msg->sType == DUI_MSGTYPE_CLICK && m_pPanel)
    m_pPanel->OnItemClicked(this);
  return true;
}

void CGiphyItemUI::LoadGif() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!m_pGifImage || !messenger) return;
  ns_kavo_messager::GiphyInfoRecord record;
  if (!messenger->GetGiphyInfo(m_strGifId.GetString(), record)) return;
  // A missing preview ends the call with just a request made. Nothing here waits for the file, so
  // LoadGif must be called again once it has arrived.
  if (!messenger->IsGiphyFileReady(m_strGifId.GetString(), kKindPreview)) {
    Download(kKindPreview);
    return;
  }
  // The picture decodes within the image layer's budget: a file that will not (damaged, or
  // claiming more pixels than any picture may have) is a failed preview, fetched again on a
  // click, never a tile that claims to show it.
  if (record.variantPaths[kKindPreview].empty() ||
      !m_pGifImage->LoadImage(record.variantPaths[kKindPreview].c_str(), nullptr)) {
    m_nState = kStatePreviewFailed;
    return;
  }
  // Set before the full file is looked at: if Download then gets no request through, the state
  // stays 5 and the tile remains shown and clickable.
  m_nState = kStatePreviewShown;
  if (messenger->IsGiphyFileReady(m_strGifId.GetString(), kKindFull)) {
    m_nState = kStateFullReady;
  } else {
    Download(kKindFull);
  }
}

void CGiphyItemUI::Download(int kind) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return;
  ns_kavo_messager::GiphyInfoRecord record;
  if (!messenger->GetGiphyInfo(m_strGifId.GetString(), record)) return;
  ns_kavo_messager::GiphyDownloadParam request;
  request.gifId = m_strGifId.GetString();
  request.sessionId = m_strSessionId.GetString();
  // The first rendition is the preview's source, the third the full file's.
  request.address = record.renditions[kind == kKindPreview ? 0 : 2].address;
  request.flag = kind;
  std::u16string requestId;
  // The id and the state change together, and only for an accepted request. After a refusal a tile
  // in state 4 stays in 4, so the next click can try again.
  if (!messenger->DownloadGiphyFile(request, requestId)) return;
  m_strDownloadRequestId = Vrel::CStringW(requestId.c_str());
  m_nState = kind == kKindPreview ? kStatePreviewDownloading : kStateFullDownloading;
}

// Exactly one of the three flags holds for any state. State 0 waits, so a new tile starts masked
// and animated; 4 shows the mask with the failure mark; 6 counts as shown, so fetching the full
// file does not hide the preview. Each animation is stopped while its control is hidden.
void CGiphyItemUI::UpdateLook() {
  const bool waiting = m_nState <= 1 || m_nState == 3;
  const bool failed = m_nState == 2 || m_nState == 4;
  const bool shown = m_nState >= 5;
  GiphyItemShow(m_pGifImage, shown);
  if (m_pGifImage) {
    if (shown) m_pGifImage->Play();
    else m_pGifImage->Stop();
  }
  GiphyItemShow(m_pMask, !shown);
  GiphyItemShow(m_pLoadFail, failed);
  GiphyItemShow(m_pLoading, waiting);
  if (m_pWaiting) {
    if (waiting) m_pWaiting->Play();
    else m_pWaiting->Stop();
  }
}

DuiLib::CControlUI* CGiphyItemUI::FindControl(DuiLib::FINDCONTROLPROC proc, LPVOID data,
                                              UINT flags) {
  // The tile's parts take no input of their own: the tile answers the pointer.
  if ((flags & UIFIND_HITTEST) != 0) return DuiLib::CControlUI::FindControl(proc, data, flags);
  return DuiLib::CContainerUI::FindControl(proc, data, flags);
}

void CGiphyItemUI::SetFocusFrame(bool focused) {
  m_bFocused = focused ? 1 : 0;
  if (m_pFrame) m_pFrame->SetBkImage(focused ? kGiphyItemFocusImage : u"");
}

void CGiphyItemUI::DoEvent(DuiLib::TEventUI& event) {
  // A disabled tile passes pointer events to its parent, so it neither retries nor sends a click;
  // events outside the pointer range still reach the switch.
  if (!IsEnabled() && event.Type > DuiLib::UIEVENT__MOUSEBEGIN &&
      event.Type < DuiLib::UIEVENT__MOUSEEND) {
    if (m_pParent) m_pParent->DoEvent(event);
    return;
  }
  switch (event.Type) {
    case DuiLib::UIEVENT_BUTTONUP:
      // A release outside the tile goes to the base class. Inside, a release in a waiting state
      // such as 3 is swallowed, because there is no picture to send yet.
      if (!GiphyItemHolds(m_rcItem, event.ptMouse)) break;
      if (m_nState == kStatePreviewFailed) {
        Download(kKindPreview);
        UpdateLook();
      } else if (m_nState >= kStatePreviewShown && m_pManager) {
        m_pManager->SendNotify(this, DUI_MSGTYPE_CLICK);
      }
      return;
    case DuiLib::UIEVENT_MOUSEMOVE:
      if (m_nState == kStatePreviewFailed && GiphyItemHolds(m_rcItem, event.ptMouse))
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
      return;
    case DuiLib::UIEVENT_SETFOCUS:
      DuiLib::CContainerUI::DoEvent(event);
      SetFocusFrame(true);
      return;
    case DuiLib::UIEVENT_KILLFOCUS:
      DuiLib::CContainerUI::DoEvent(event);
      SetFocusFrame(false);
      return;
    default: break;
  }
  DuiLib::CContainerUI::DoEvent(event);
}
