/*
 * Shows one sticker as a tile of the custom emoji panel. SetStickerData settles whether there is a
 * local picture to show, and otherwise starts a download or has the panel retry; the picture
 * itself is decoded only when a paint finds the tile within the panel. Mouse input becomes
 * notifications the tile sends in its own name, and OnTileNotify turns these into the hover
 * background, the delayed preview and the click passed to the panel.
 */
#include "chat/items/RowBuilderCallback.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/MessengerFileHelpers.h"
#include "chat/services/SaveFileHelpers.h"
#include "duilib/DialogBuilder.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "emoji/ResourceIds.h"
#include "emoji/picker/CustomEmojiPanelUI.h"
#include "emoji/picker/EmojiGifImageUI.h"
#include "host/IStickerMgr.h"
#include "host/IWebFile.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "win32/Win32.h"
#include "win32/WinUser.h"

namespace {

constexpr const WCHAR* kTileSelectedImage =
    u"res='emoji_bg_delete.png' restype='TKIMGRES' corner='5,5,5,5' ";
constexpr const WCHAR* kTileHoverImage =
    u"res='emoji_bg_hover.png' restype='TKIMGRES' corner='5,5,5,5' ";
constexpr const WCHAR* kTileFocusImage =
    u"res='dockvideoframe_selected.png' restype='TKIMGRES' corner='5,5,5,5' ";
// A transfer of the store's file is under way.
constexpr int kStickerTransferRunning = 10;

// The names compared are in lower case and without a dot, so the extension must come in that form.
bool IsStickerPictureExtension(const Vrel::CStringW& extension) {
  return extension == u"jpg" || extension == u"jpeg" || extension == u"png" || extension == u"gif";
}

}  // namespace

CCustomEmojiItemUI::CCustomEmojiItemUI(DuiLib::IDialogBuilderCallback* callback,
                                       DuiLib::CPaintManagerUI* manager) {
  SetFixedWidth(kSize);
  SetFixedHeight(kSize);
  CRowBuilderCallback builder(callback);
  DuiLib::CDialogBuilder dialog;
  // The layout's controls are built into this tile. If that fails the tile stays empty, and the
  // later code copes with a null container and image.
  if (!dialog.Create(DuiLib::STRINGorID(kLayoutCustomEmojiItem), kXmlResourceType, &builder,
                     manager, this))
    ::OutputDebugStringW(u"CCustomEmojiItemUI: the tile's layout is missing\n");
}

// The timer calls back into this tile, so it must not outlive it.
CCustomEmojiItemUI::~CCustomEmojiItemUI() { m_previewTimer.Stop(); }

LPCTSTR CCustomEmojiItemUI::GetClass() const { return u"CustomEmojiItemUI"; }

// Sends the click only when the base class accepts the activation. The button-up handler comes
// through here as well, so there is one path to the panel.
bool CCustomEmojiItemUI::Activate() {
  if (!DuiLib::CContainerUI::Activate()) return false;
  if (m_pManager) m_pManager->SendNotify(this, u"click");
  return true;
}

void CCustomEmojiItemUI::DoInit() {
  m_pContainer = FindSubControl(u"container");
  DuiLib::CControlUI* image = FindSubControl(u"img");
  // An "img" control of another class counts as none: the tile then never loads a picture.
  m_pImage = image ? dynamic_cast<CEmojiGifImageUI*>(image) : nullptr;
  OnNotify += DuiLib::MakeDelegate(this, &CCustomEmojiItemUI::OnTileNotify);
}

// Tests run from existence to policy: a missing path or a folder is refused before its extension
// is looked at, and the policy is asked only about picture files.
bool CCustomEmojiItemUI::IsShowableLocalPicture(const std::u16string& path) {
  if (path.empty()) return false;
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return false;
  if (!IsStickerPictureExtension(GetLowerExtension(Vrel::CStringW(path.c_str())))) return false;
  return !IsFileBlockedByPolicy(path.c_str());
}

// Sets `ready` to true when nothing is left to wait for, which is not the same as being shown: a
// picture refused by policy is ready but hidden. It stays false without a service, for an
// unavailable or unusable file, and while a transfer runs or has just been requested; the data has
// to be set again later to show the sticker.
void CCustomEmojiItemUI::SetStickerData(const PrivateStickerInfo& sticker, bool* ready) {
  if (ready) *ready = false;
  m_sticker = sticker;
  // Hidden first, so that each early return below leaves the tile out of the grid.
  SetVisible(false);
  if (sticker.kind == 1) {
    // The service names any path it likes: only an existing picture file the policy lets
    // through is shown, as a downloaded sticker would be.
    if (IsShowableLocalPicture(sticker.path)) {
      m_strImagePath = sticker.path.c_str();
      // Makes the next paint load the new path; without it a reused tile would keep the earlier
      // picture.
      m_bImageLoaded = false;
      SetVisible(true);
    }
    if (ready) *ready = true;
    return;
  }
  IStickerMgr* service = GetStickerMgr();
  if (!service) return;
  Vrel::CStringW localPath;
  std::u16string extension;
  bool downloaded = false;
  bool running = false;
  {
    // The block copies out what is needed, so that the file object's scope ends before a download
    // is requested or the tile changes.
    ScopedFileObject file(sticker.fileId.c_str());
    if (!file) {
      if (m_pPanel) m_pPanel->ArmRetry();
      return;
    }
    IWebFile* web = file.Get();
    if (web->IsUnusable()) return;
    downloaded = web->IsOnDisk();
    running = web->GetTransferState() == kStickerTransferRunning;
    localPath = web->GetLocalPath();
    extension = web->GetExtension();
  }
  // A transfer already under way is left to finish; going on would request the same file twice.
  if (running) return;
  if (!downloaded) {
    const Vrel::CStringW target = CCustomEmojiPanelUI::MakeStickerFilePath(extension);
    std::u16string requestId;
    // The panel gets the request id together with the sticker, but only for a request that was
    // accepted and has an id.
    if (!target.IsEmpty() && service->DownloadSticker(sticker, target.GetString(), requestId) &&
        m_pPanel && !requestId.empty())
      m_pPanel->AddPendingDownload(requestId, sticker);
    return;
  }
  if (!localPath.IsEmpty() && !IsFileBlockedByPolicy(localPath.GetString())) {
    m_strImagePath = localPath;
    m_bImageLoaded = false;
    SetVisible(true);
  }
  if (ready) *ready = true;
}

// A disabled tile keeps its selection state, and setting the same state again costs no background
// change.
void CCustomEmojiItemUI::SetSelected(bool selected) {
  if (!IsEnabled() || m_bSelected == selected) return;
  m_bSelected = selected;
  UpdateBackground();
}

// Selection hides hover, and hover hides focus. A selected tile under the mouse shows the selected
// image; once deselected it falls back to the hover image, since the three flags are kept
// separately.
void CCustomEmojiItemUI::UpdateBackground() {
  if (!m_pContainer) return;
  const WCHAR* image = u"";
  if (m_bSelected) {
    image = kTileSelectedImage;
  } else if (m_bHovered) {
    image = kTileHoverImage;
  } else if (m_bFocused) {
    image = kTileFocusImage;
  }
  m_pContainer->SetBkImage(image);
}

void CCustomEmojiItemUI::LoadTileImage(bool resize) {
  if (!m_pImage || m_strImagePath.IsEmpty()) return;
  // Set before the attempt, so that a file that fails to decode is not tried again at each paint;
  // SetStickerData clears it for a new picture.
  m_bImageLoaded = true;
  // The picture decodes within the image layer's limits: a file that does not decode (or
  // claims a size beyond them) leaves the tile out rather than drawing nothing.
  if (!m_pImage->LoadImage(m_strImagePath.GetString(), nullptr)) {
    SetVisible(false);
    return;
  }
  // A GIF sticker shows its first frame: the grid stays still.
  m_pImage->Stop();
  if (!resize) return;
  const int size = m_pManager ? m_pManager->GetDPIObj()->ToPixel(kSize) : kSize;
  m_pImage->SetImageSize(size, size);
}

// Loads late: a tile scrolled out of the panel's rectangle costs no decoding. The load comes
// before the base class paints, so the picture can appear in the same pass.
void CCustomEmojiItemUI::DoPaint(HDC hDC, const RECT& rcPaint) {
  if (!m_bImageLoaded && m_pPanel) {
    RECT overlap;
    if (DuiLib::CRenderEngine::IntersectRect(overlap, m_rcItem, m_pPanel->GetPos()))
      LoadTileImage(true);
  }
  DuiLib::CContainerUI::DoPaint(hDC, rcPaint);
}

void CCustomEmojiItemUI::DoEvent(DuiLib::TEventUI& event) {
  const bool mouseEvent =
      event.Type > DuiLib::UIEVENT__MOUSEBEGIN && event.Type < DuiLib::UIEVENT__MOUSEEND;
  // A tile with the mouse turned off hands mouse events to its parent, and none of the states
  // below change.
  if (!IsMouseEnabled() && mouseEvent) {
    if (m_pParent) {
      m_pParent->DoEvent(event);
    } else {
      DuiLib::CControlUI::DoEvent(event);
    }
    return;
  }
  switch (event.Type) {
    case DuiLib::UIEVENT_BUTTONDOWN:
    // A double click counts as a press, because the second press of a quick pair arrives as this
    // event. Down, up, double click, up therefore activates the tile twice.
    case DuiLib::UIEVENT_DBLCLICK:
      if (::PtInRect(&m_rcItem, event.ptMouse) && IsEnabled()) {
        m_uButtonState |= kStatePushed | kStateCaptured;
        Invalidate();
      }
      break;
    case DuiLib::UIEVENT_BUTTONUP:
      // Only a press that began on this tile can activate it, and only if the release is also
      // inside. The state is cleared before Activate, so the click's handlers find the tile
      // already released.
      if (m_uButtonState & kStateCaptured) {
        m_uButtonState &= ~(kStatePushed | kStateCaptured);
        Invalidate();
        if (::PtInRect(&m_rcItem, event.ptMouse)) Activate();
      }
      break;
    case DuiLib::UIEVENT_MOUSEENTER:
      if (IsEnabled()) m_uButtonState |= kStateHot;
      Invalidate();
      // Sent for a disabled tile too; OnTileNotify, not this case, sets the hover flag and starts
      // the preview's delay.
      if (m_pManager) m_pManager->SendNotify(this, u"mouseenter");
      break;
    case DuiLib::UIEVENT_MOUSELEAVE:
      m_uButtonState &= ~kStateHot;
      Invalidate();
      if (m_pManager) m_pManager->SendNotify(this, u"mouseleave");
      break;
    case DuiLib::UIEVENT_SETFOCUS:
      m_bFocused = true;
      UpdateBackground();
      break;
    case DuiLib::UIEVENT_KILLFOCUS:
      m_bFocused = false;
      UpdateBackground();
      break;
    default: break;
  }
  DuiLib::CContainerUI::DoEvent(event);
}

// Ignores notifications from other senders. It returns true throughout, which lets further
// delegates of the same event run.
bool CCustomEmojiItemUI::OnTileNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->pSender != this) return true;
  if (msg->sType == u"mouseenter") {
    m_bHovered = true;
    UpdateBackground();
    if (!m_previewTimer.IsRunning()) m_previewTimer.Start(kPreviewDelayMs, this);
  } else if (msg->sType == u"mouseleave") {
    m_bHovered = false;
    UpdateBackground();
    // The mouse may leave before or after the delay has passed, so both the pending timer and a
    // preview already open are dealt with.
    m_previewTimer.Stop();
    CYLWndContainer::GetInstance()->HideImagePreviewWnd();
  } else if (msg->sType == u"click") {
    if (m_pPanel) m_pPanel->OnItemClicked(this);
  }
  return true;
}

void CCustomEmojiItemUI::OnTimer(Vrel::CTimerID* timer) {
  if (timer != &m_previewTimer) return;
  // Stopped first, so that one hover opens the preview once.
  m_previewTimer.Stop();
  ShowPreview();
}

void CCustomEmojiItemUI::ShowPreview() {
  if (!m_pManager || m_strImagePath.IsEmpty()) return;
  const DuiLib::CHighDpi* dpi = m_pManager->GetDPIObj();
  // The anchor is the middle of the tile's top edge, raised by the lift. In pixels, a tile from
  // 100 to 140 with its top at 200 and a lift of 8 gives (120, 192).
  POINT anchor = {(m_rcItem.left + m_rcItem.right) / 2, m_rcItem.top - dpi->ToPixel(kPreviewLift)};
  if (HWND window = m_pManager->GetPaintWindow()) ::ClientToScreen(window, &anchor);
  // Converted to logical units only after ClientToScreen, which needs the window's pixel
  // coordinates; the scale goes along with the call below.
  anchor.x = dpi->ToLogic(anchor.x);
  anchor.y = dpi->ToLogic(anchor.y);
  CYLWndContainer::GetInstance()->ShowImagePreviewWnd(m_strImagePath, anchor, m_pManager,
                                                      dpi->GetScale(), TRUE);
}
