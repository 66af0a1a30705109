#include "chat/items/ImageMsgItemUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "chat/ResourceIds.h"
#include "chat/items/MediaRowParts.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/MessengerFileHelpers.h"
#include "controls/ChatImageUI.h"
#include "controls/DebugLine.h"
#include "controls/TipXWndMgr.h"
#include "duilib/DialogBuilder.h"
#include "duilib/GifImageUI.h"
#include "duilib/LabelUI.h"
#include "duilib/NotifyUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/UIDefine.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "skarn/ClickGuard.h"
#include "skarn/TKImage.h"
#include "vadorar/Guid.h"

namespace {

// The list's space the picture does not take: the avatar column, the bubble and the gap.
constexpr int kImageMargin = 83;
// Of half the screen's height, the most a picture takes.
constexpr double kImageHeightShare = 0.9;
constexpr int kImageHeightExtra = 4;
constexpr int kLoadFailedSide = 100;
constexpr int kNotDownloadedSide = 60;
constexpr int kImageRowSpinnerGap = 10;
constexpr int kHintDefaultWidth = 450;
constexpr int kHintDefaultHeight = 20;
constexpr int kHintLimitHeight = 9999;
constexpr int kThumbnailPasses = 8;
constexpr int kThumbnailQuality = 70;
constexpr int kTypeNotSentTipKind = 2;
constexpr int kTypeNotSentTipMs = 3000;
constexpr int kKeyEnter = 13;
constexpr int kGifMessageType = 6;
constexpr int kContextMenuRowKind = 3;

void SetMinSize(DuiLib::CControlUI* control, int width, int height) {
  if (!control) return;
  if (control->GetMinWidth() != width) control->SetMinWidth(width);
  if (control->GetMinHeight() != height) control->SetMinHeight(height);
}

bool ImageRowFileExists(const Vrel::CStringW& path) {
  return !path.IsEmpty() && ::GetFileAttributesW(path.GetString()) != INVALID_FILE_ATTRIBUTES;
}

// The whole file into bytes; false unless every byte was read.
bool ReadWholeFile(const Vrel::CStringW& path, std::vector<BYTE>& bytes) {
  bytes.clear();
  const LONGLONG size = GetFileSizeByPath(path.GetString());
  if (size <= 0) return false;
  FILE* file = _wfopen(path.GetString(), u"rb");
  if (!file) return false;
  bytes.resize(static_cast<size_t>(size));
  const size_t read = fread(bytes.data(), 1, bytes.size(), file);
  fclose(file);
  if (read == bytes.size()) return true;
  bytes.clear();
  return false;
}

}  // namespace

const char16_t* ImageDisplayStateName(ImageDisplayState state) {
  switch (state) {
    case ImageDisplayState::Uploading: return u"Uploading";
    case ImageDisplayState::Uploaded: return u"Uploaded";
    case ImageDisplayState::UploadFailed: return u"UploadFailed";
    case ImageDisplayState::Downloading: return u"Downloading";
    case ImageDisplayState::DownloadFailed: return u"DownloadFailed";
    case ImageDisplayState::FileMissing: return u"FileMissing";
    case ImageDisplayState::NotDownloaded: return u"NotDownloaded";
    case ImageDisplayState::LoadFailed: return u"LoadFailed";
    case ImageDisplayState::Ready: return u"Ready";
  }
  return u"";
}

CImageMsgItemUI::CImageMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                                 DuiLib::IDialogBuilderCallback* callback,
                                 IImageMessageItemSink* sink)
    : CMessageItemWithHeaderAndAvatar(pManager, callback), m_pSink(sink) {
  CRowBuilderCallback builderCallback(callback);
  DuiLib::CDialogBuilder builder;
  m_pBody = builder.Create(DuiLib::STRINGorID(chat_res::kLayoutImageMsgItem), u"xml",
                           &builderCallback, pManager);
  if (m_pBody) SetBodyControl(m_pBody);
  else WriteDebugLine(u"CImageMsgItemUI", u"the picture's layout is missing");
  BindControls();
}

CImageMsgItemUI::~CImageMsgItemUI() {
  m_loadTimer.Stop();
  m_unloadTimer.Stop();
  if (m_pImageContainer)
    m_pImageContainer->OnNotify -= DuiLib::MakeDelegate(this, &CImageMsgItemUI::OnContainerNotify);
  if (m_pImage) m_pImage->OnNotify -= DuiLib::MakeDelegate(this, &CImageMsgItemUI::OnImageNotify);
  if (m_pLoadFail)
    m_pLoadFail->OnEvent -= DuiLib::MakeDelegate(this, &CImageMsgItemUI::OnLoadFailEvent);
  if (m_pManager) m_pManager->KillTimer(this, kDownloadTimerId);
}

void CImageMsgItemUI::BindControls() {
  if (!m_pBody) return;
  m_pBubble = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"win_msg");
  m_pImageContainer = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"win_chatImageContainer");
  m_pImageFrame = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"win_imageFrame");
  m_pImage = FindInMediaBody<CChatImageUI>(m_pBody, u"win_imgmsg");
  m_pWaitingMask = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"win_waitingMask");
  m_pGifWaiting = FindInMediaBody<DuiLib::CGifImageUI>(m_pBody, u"gif_waiting");
  m_pLoadFail = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"win_loadfail");
  m_pCtrlLoadFail = FindInMediaBody<DuiLib::CControlUI>(m_pBody, u"ctrl_loadfail");
  m_pLoading = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"win_loading");
  m_pMissingRow = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"hl_download_unexisted_file");
  m_pMissingLabel = FindInMediaBody<DuiLib::CLabelUI>(m_pBody, u"lb_download_unexisted_file");
  if (m_pImageContainer)
    m_pImageContainer->OnNotify += DuiLib::MakeDelegate(this, &CImageMsgItemUI::OnContainerNotify);
  if (m_pImage) m_pImage->OnNotify += DuiLib::MakeDelegate(this, &CImageMsgItemUI::OnImageNotify);
  if (m_pLoadFail)
    m_pLoadFail->OnEvent += DuiLib::MakeDelegate(this, &CImageMsgItemUI::OnLoadFailEvent);
  if (m_pWaitingMask) m_pWaitingMask->SetVisible(false);
  if (m_pMissingRow) m_pMissingRow->SetVisible(false);
  if (m_pMissingLabel)
    m_pMissingLabel->SetText(module_res::Text(chat_res::kStringImageFileMissing).GetString());
}

void CImageMsgItemUI::DoInit() {
  const bool first = !IsInitialised();
  CMessageItemWithHeaderAndAvatar::DoInit();
  if (!first) return;
  FloatSendingParts(m_pGifSending, m_pControlMask);
  // The picture stands in for the row's one line.
  if (DuiLib::CControlUI* line = FindSubControl(u"lb_item_line")) line->SetVisible(false);
  RelayoutItem();
}

LPVOID CImageMsgItemUI::GetInterface(LPCTSTR name) {
  if (std::u16string_view(name ? name : u"") == kMediaRowFacts)
    return static_cast<IMediaRowFacts*>(this);
  return CMessageItemWithHeaderAndAvatar::GetInterface(name);
}

// The picture's file name, as the row's path names it.
std::u16string CImageMsgItemUI::GetMediaName() const {
  const Vrel::CStringW path = m_pImage ? m_pImage->GetFullImagePath() : Vrel::CStringW();
  const std::u16string full(path.GetString());
  const size_t slash = full.find_last_of(u"\\/");
  return slash == std::u16string::npos ? full : full.substr(slash + 1);
}

void CImageMsgItemUI::ApplyBubble() {
  if (m_pBubble)
    m_pBubble->SetBkImage(IsItemSentByMyself(this)
                              ? u"res='msg_bubble_sent_by_myself.svg' restype='TKIMGRES' "
                                u"corner='15,15,15,15'"
                              : u"res='msg_bubble_normal.svg' restype='TKIMGRES' "
                                u"corner='15,15,15,15'");
}

void CImageMsgItemUI::SetSessionId(const Vrel::CStringW& id) {
  if (!id.IsEmpty()) CMessageItemWithHeaderAndAvatar::SetSessionId(id);
}

// ---- filling ----

void CImageMsgItemUI::InitFromMessage(const Vrel::CStringW& messageId,
                                      const Vrel::CStringW& previewPath,
                                      const Vrel::CStringW& localPath, bool forceAvailable) {
  m_messageId = messageId;
  if (!m_pImage || !m_pWaitingMask || !m_pLoadFail || !m_pLoading || !m_pGifWaiting) return;
  if (!Fill(previewPath, localPath, forceAvailable)) return;
  SetLoadingIndicator(false);
  if (m_fileAvailable) {
    m_state = ImageDisplayState::Ready;
    UpdateMessage();
  } else if (localPath.IsEmpty()) {
    m_state = ImageDisplayState::NotDownloaded;
    UpdateMessage();
  }
  UpdateSendingIndicator();
}

bool CImageMsgItemUI::OnFileReady(const Vrel::CStringW& messageId,
                                  const Vrel::CStringW& previewPath,
                                  const Vrel::CStringW& localPath, bool forceAvailable) {
  if (messageId != m_messageId || !GetSessionService()) return false;
  if (!m_pImage || !m_pWaitingMask || !m_pLoadFail || !m_pLoading || !m_pGifWaiting) return false;
  if (!Fill(previewPath, localPath, forceAvailable)) return false;
  if (m_fileAvailable) {
    if (m_pManager) m_pManager->KillTimer(this, kDownloadTimerId);
    SetLoadingIndicator(false);
  }
  UpdateSendingIndicator();
  return true;
}

bool CImageMsgItemUI::Fill(const Vrel::CStringW& previewPath, const Vrel::CStringW& localPath,
                           bool force) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session =
      messenger ? messenger->GetSessionById(GetSessionId().GetString()) : nullptr;
  ns_kavo_messager::IMessengerMessage* message =
      session ? session->GetMessageById(m_messageId.GetString()) : nullptr;
  if (!message) return false;
  m_messageType = message->GetMessageType();
  m_fileAvailable = force || ImageRowFileExists(localPath);
  if (!localPath.IsEmpty() && m_fileAvailable) {
    m_pWaitingMask->SetVisible(false);
    m_pLoadFail->SetVisible(false);
    m_pLoading->SetVisible(false);
    m_pGifWaiting->Stop();
  }
  const bool shown = IsInListViewport();
  const bool usePreview = !previewPath.IsEmpty() && m_state == ImageDisplayState::DownloadFailed;
  if (m_messageType == kGifMessageType) {
    const Vrel::CStringW source = m_fileAvailable ? localPath
                                  : usePreview    ? previewPath
                                                  : Vrel::CStringW();
    if (!IsFileBlockedByPolicy(source.GetString())) {
      m_pImage->SetFullImage(source, true);
      if (shown) {
        m_pImage->StartGifAnimation();
        m_pImage->StartGifTimer();
        RelayoutItem();
        Invalidate();
      } else {
        m_pImage->StopGifTimer(false);
        ScheduleImageUnload();
      }
    }
  } else if (m_messageType == 1 || m_messageType == 5) {
    if (m_fileAvailable) m_pImage->SetThumbnailImage(localPath, true);
    else if (usePreview) m_pImage->SetThumbnailImage(previewPath, true);
    m_pImage->SetFullImagePath(localPath);
    if (shown) {
      RelayoutItem();
      Invalidate();
    } else {
      ScheduleImageUnload();
    }
  }
  return true;
}

void CImageMsgItemUI::SetDisplayState(ImageDisplayState state) {
  m_state = state == ImageDisplayState::Uploading && !m_fileAvailable
                ? ImageDisplayState::Downloading
                : state;
}

void CImageMsgItemUI::UpdateMessage() {
  if (!m_pWaitingMask || !m_pLoadFail || !m_pLoading || !m_pGifWaiting || !m_pMissingRow ||
      !m_pImage)
    return;
  auto show = [this](bool mask, bool failed, bool loading, bool missing) {
    m_pWaitingMask->SetVisible(mask);
    m_pLoadFail->SetVisible(failed);
    m_pLoading->SetVisible(loading);
    m_pMissingRow->SetVisible(missing);
  };
  // The load-failed sign stands where the empty picture's sign would.
  m_pImage->SetEmptySignShown(m_state != ImageDisplayState::DownloadFailed &&
                              m_state != ImageDisplayState::LoadFailed);
  switch (m_state) {
    case ImageDisplayState::DownloadFailed:
      show(true, true, false, false);
      m_pGifWaiting->Stop();
      break;
    case ImageDisplayState::FileMissing:
      show(false, false, false, true);
      m_pImage->SetVisible(false);
      m_pGifWaiting->Stop();
      if (m_pBubble) m_pBubble->SetInset({0, 0, 0, 0});
      ApplyBubble();
      RelayoutItem();
      break;
    case ImageDisplayState::Downloading:
      show(true, false, true, false);
      if (m_loading) m_pGifWaiting->Play();
      else m_pGifWaiting->Stop();
      break;
    case ImageDisplayState::LoadFailed:
      if (m_messageType == kGifMessageType) break;
      m_pImage->SetIndicatorSize(kLoadFailedSide, kLoadFailedSide);
      RelayoutItem();
      show(true, true, false, false);
      m_pGifWaiting->Stop();
      break;
    case ImageDisplayState::NotDownloaded:
      m_pImage->SetIndicatorSize(kNotDownloadedSide, kNotDownloadedSide);
      RelayoutItem();
      show(true, false, true, false);
      if (m_loading) m_pGifWaiting->Play();
      else m_pGifWaiting->Stop();
      break;
    case ImageDisplayState::UploadFailed:
      show(false, false, false, false);
      ShowFailedSendRow(true);
      break;
    case ImageDisplayState::Uploaded:
    case ImageDisplayState::Uploading: m_pWaitingMask->SetVisible(false); break;
    case ImageDisplayState::Ready: break;
  }
  UpdateSendingIndicator();
}

void CImageMsgItemUI::SetLoadingIndicator(bool on) {
  m_loading = on;
  if (!m_pWaitingMask || !m_pLoading || !m_pGifWaiting) return;
  m_pWaitingMask->SetVisible(on);
  m_pLoading->SetVisible(on);
  if (on) m_pGifWaiting->Play();
  else m_pGifWaiting->Stop();
}

// ---- clicks, keys and the download timer ----

void CImageMsgItemUI::OpenImage() {
  if (!m_fileAvailable && m_pManager) {
    m_pManager->KillTimer(this, kDownloadTimerId);
    m_pManager->SetTimer(this, kDownloadTimerId, kDownloadTimeoutMs);
    m_state = ImageDisplayState::Downloading;
    UpdateMessage();
  }
  if (m_pSink)
    m_pSink->OpenImage(GetSessionId(), m_messageId, 0,
                       m_pImage ? m_pImage->GetFullImagePath() : Vrel::CStringW(),
                       !m_fileAvailable);
}

bool CImageMsgItemUI::OnImageNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->pSender != m_pImage) return true;
  if (msg->sType == DUI_MSGTYPE_CLICK) {
    if (!Skarn::ButtonJustClicked()) OpenImage();
  } else if (msg->sType == u"contextmenu") {
    ShowContextMenu(0);
  }
  return true;
}

bool CImageMsgItemUI::OnContainerNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (msg && msg->pSender == m_pImageContainer && msg->sType == DUI_MSGTYPE_MENU)
    ShowContextMenu(0);
  return true;
}

bool CImageMsgItemUI::OnLoadFailEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (event && event->Type == DuiLib::UIEVENT_BUTTONUP && m_pSink && !Skarn::ButtonJustClicked())
    OpenImage();
  return true;
}

void CImageMsgItemUI::DoEvent(DuiLib::TEventUI& event) {
  switch (event.Type) {
    case DuiLib::UIEVENT_TIMER:
      if (event.wParam != kDownloadTimerId) break;
      if (m_pManager) m_pManager->KillTimer(this, kDownloadTimerId);
      if (m_progress < 100) {
        m_state = ImageDisplayState::DownloadFailed;
        m_progress = 0;
        UpdateMessage();
      }
      if (ISessionService* service = GetSessionService())
        service->MessageFileRequest(GetSessionId().GetString(), m_messageId.GetString(), 0, 0, 1);
      return;
    case DuiLib::UIEVENT_MOUSEMOVE:
      if (m_pWaitingMask && ::PtInRect(&m_pWaitingMask->GetPos(), event.ptMouse) &&
          (m_state == ImageDisplayState::DownloadFailed ||
           m_state == ImageDisplayState::LoadFailed))
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
      break;
    case DuiLib::UIEVENT_KEYUP:
      if (event.chKey == kKeyEnter && (IsFocused() || IsSelected()) && m_pImage && m_pManager) {
        m_pManager->SendNotify(m_pImage, DUI_MSGTYPE_CLICK);
        return;
      }
      break;
    default: break;
  }
  CMessageItemWithHeaderAndAvatar::DoEvent(event);
}

bool CImageMsgItemUI::ShowContextMenu(int source) {
  IMessageContextMenuSink* sink = m_pSink;
  if (!sink || !sink->ResetContextMenu()) return false;
  return sink->ShowContextMenu(GetSessionId(), m_messageId, kContextMenuRowKind, this,
                               m_pImage ? m_pImage->GetFullImagePath() : Vrel::CStringW(), source,
                               this, 0, POINT{-1, -1});
}

int CImageMsgItemUI::GetContextMenuItemCount(int source) {
  if (!m_pSink) return 0;
  return m_pSink->CountContextMenuItems(GetSessionId(), m_messageId, kContextMenuRowKind, this,
                                        m_pImage ? m_pImage->GetFullImagePath() : Vrel::CStringW(),
                                        source);
}

// ---- size and place ----

SIZE CImageMsgItemUI::FitImageSize(SIZE image, int listWidth, int margin) const {
  int screenHeight = 0;
  HWND window = m_pManager ? m_pManager->GetPaintWindow() : nullptr;
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info))
    screenHeight = info.rcMonitor.bottom - info.rcMonitor.top;
  else screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
  const int available = listWidth - margin;
  double widthScale = 1.0;
  if (image.cx != 0 && image.cx >= available)
    widthScale = static_cast<double>(available) / image.cx;
  double heightScale = 1.0;
  if (image.cy != 0) {
    const double limit = (screenHeight / 2) * kImageHeightShare;
    if (limit <= image.cy) heightScale = limit / image.cy;
  }
  const double scale = std::min(widthScale, heightScale);
  if (scale < 1.0) {
    image.cx = static_cast<int>(image.cx * scale);
    image.cy = static_cast<int>(image.cy * scale);
  }
  return image;
}

SIZE CImageMsgItemUI::MeasureMissingFileHint(int limitWidth) const {
  if (limitWidth <= 0 || !m_pMissingLabel || !m_pManager) return {0, 0};
  SIZE size = DuiLib::CRenderEngine::NewGetTextSize(
      m_pManager->GetPaintDC(), m_pManager, m_pMissingLabel->GetText().GetData(),
      m_pMissingLabel->GetFont(), m_pMissingLabel->GetTextStyle(),
      RECT{0, 0, limitWidth, kHintLimitHeight});
  if (size.cx <= 0) size.cx = ToPixel(kHintDefaultWidth);
  if (size.cy <= 0) size.cy = ToPixel(kHintDefaultHeight);
  const RECT pad = m_pMissingLabel->GetTextPadding(true);
  size.cx += pad.left + pad.right;
  size.cy += pad.top + pad.bottom;
  return size;
}

void CImageMsgItemUI::GetContentSize(std::pair<int, int>& size) const {
  size = {0, 0};
  if (!m_pImage) return;
  auto* list = dynamic_cast<DuiLib::CListUI*>(const_cast<CImageMsgItemUI*>(this)->GetOwner());
  if (!list) return;
  auto* self = const_cast<CImageMsgItemUI*>(this);
  int margin = kImageMargin;
  if (DuiLib::CControlUI* menu = self->GetMenuContainer()) margin += menu->GetFixedWidth();
  SIZE image = m_pImage->GetDisplaySize();
  const int listWidth = list->GetPos().right - list->GetPos().left;
  if (listWidth <= ToPixel(margin)) {
    size = {image.cx, image.cy};
    return;
  }
  image = FitImageSize(image, listWidth, ToPixel(margin));
  int width = ToLogic(image.cx), height = ToLogic(image.cy);
  SetMediaFixedSize(m_pImageFrame, width, height);
  if (m_state == ImageDisplayState::FileMissing && m_pImageContainer) {
    const SIZE hint = MeasureMissingFileHint(ToLogic(listWidth - ToPixel(margin)));
    const int hintWidth = ToLogic(hint.cx), hintHeight = ToLogic(hint.cy);
    SetMinSize(m_pImageContainer, hintWidth, hintHeight);
    SetMediaFixedSize(m_pImageContainer, hintWidth, hintHeight);
    if (m_pImageFrame && m_pImageFrame->GetMinHeight() != hintHeight)
      m_pImageFrame->SetMinHeight(hintHeight);
    SetMediaFixedSize(m_pImageFrame, hintWidth, hintHeight);
    width = height = 0;
  }
  if (m_pImageContainer) {
    width = std::max(width, m_pImageContainer->GetMinWidth());
    height = std::max(height, m_pImageContainer->GetMinHeight());
    SetMediaFixedSize(m_pImageContainer, width, height);
  }
  size = {ToPixel(width), ToPixel(height + kImageHeightExtra)};
}

void CImageMsgItemUI::SetPos(RECT rc, bool needInvalidate) {
  CMessageItemWithHeaderAndAvatar::SetPos(rc, needInvalidate);
  if (!m_pImageContainer) return;
  const RECT box = m_pImageContainer->GetPos();
  if (m_pGifSending) {
    const int width = m_pGifSending->GetFixedWidth(true);
    const int height = m_pGifSending->GetFixedHeight(true);
    const int left = box.right + ToPixel(kImageRowSpinnerGap);
    const int top = box.top + (box.bottom - box.top - height) / 2;
    m_pGifSending->SetPos(RECT{left, top, left + width, top + height}, false);
  }
  if (m_pControlMask) {
    const RECT item = GetPos();
    m_pControlMask->SetPos(RECT{item.left, item.top, box.right, item.bottom}, false);
  }
}

void CImageMsgItemUI::UpdateSendingIndicator() {
  if (!m_pGifSending || !m_pControlMask) return;
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(GetSessionId().GetString(), m_messageId.GetString()) : nullptr;
  if (!message) return;
  const bool sending = message->IsSending();
  m_pGifSending->SetVisible(sending);
  m_pControlMask->SetVisible(sending);
  if (sending) m_pGifSending->Play();
  else m_pGifSending->Stop();
}

// ---- loading and unloading with the view ----

void CImageMsgItemUI::ScheduleImageLoad() {
  m_unloadTimer.Stop();
  if (!m_loadTimer.IsRunning()) m_loadTimer.Start(kLoadDelayMs, this, false);
}

void CImageMsgItemUI::ScheduleImageUnload() {
  m_loadTimer.Stop();
  if (!m_unloadTimer.IsRunning()) m_unloadTimer.Start(kUnloadDelayMs, this, false);
}

void CImageMsgItemUI::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_loadTimer) {
    m_loadTimer.Stop();
    if (!IsRowActive() || !m_pImage) return;
    // Nothing to load (no file yet) leaves the row as it stands.
    if (m_pImage->IsPictureLoaded() || m_pImage->LoadPicture() == 0) return;
    RelayoutItem();
    Invalidate();
    m_pImage->StartGifAnimation();
    m_pImage->StartGifTimer();
    return;
  }
  if (timer == &m_unloadTimer) {
    m_unloadTimer.Stop();
    if (!IsRowActive() && m_pImage) m_pImage->ReleasePicture();
    return;
  }
  CMessageItemWithHeaderAndAvatar::OnTimer(timer);
}

void CImageMsgItemUI::OnActiveChanged(bool active) {
  CMessageItemWithHeaderAndAvatar::OnActiveChanged(active);
  if (!m_pImage) return;
  if (active) {
    m_unloadTimer.Stop();
    if (m_pImage->IsPictureLoaded()) {
      m_pImage->StartGifAnimation();
      m_pImage->StartGifTimer();
    } else {
      ScheduleImageLoad();
    }
    RequestPreview();
    return;
  }
  m_loadTimer.Stop();
  if (m_pImage->IsPictureLoaded()) {
    m_pImage->StopGifTimer(false);
    ScheduleImageUnload();
  }
}

void CImageMsgItemUI::SetCommentsActive(bool active) {
  if (m_pImage) {
    if (active) {
      m_unloadTimer.Stop();
      if (!m_pImage->IsPictureLoaded()) ScheduleImageLoad();
    } else {
      ScheduleImageUnload();
    }
  }
  CMessageItemWithHeaderAndAvatar::SetCommentsActive(active);
}

void CImageMsgItemUI::SetCommentsAnimating(bool animating) {
  if (m_pImage && m_pImage->IsPictureLoaded()) {
    if (animating) m_pImage->StartGifTimer();
    else m_pImage->StopGifTimer(false);
  }
  CMessageItemWithHeaderAndAvatar::SetCommentsAnimating(animating);
}

void CImageMsgItemUI::RequestPreview() {
  if (m_previewRequest == 0) {
    ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
    ns_kavo_messager::IMessengerSession* session =
        messenger ? messenger->GetSessionById(GetSessionId().GetString()) : nullptr;
    ns_kavo_messager::IMessengerMessage* message =
        session ? session->GetMessageById(m_messageId.GetString()) : nullptr;
    if (message && message->IsFileReady(0, 0) == 0) {
      const std::u16string fileId = message->GetFileReference(0, 0, 0);
      m_previewRequest = session->RequestFilePreview(message->GetMessageId(), fileId.c_str());
    }
  }
  SetLoadingIndicator(m_previewRequest != 0);
}

// ---- focus and keyboard ----

bool CImageMsgItemUI::IsFocusInside() const {
  if (CMessageItemWithHeaderAndAvatar::IsFocusInside()) return true;
  return (m_pBtnResendMsg && m_pBtnResendMsg->IsFocused()) ||
         (m_pBtnCancelMsg && m_pBtnCancelMsg->IsFocused());
}

void CImageMsgItemUI::SetThreadKeyboardEnabled(bool enabled) {
  CMessageItemWithHeaderAndAvatar::SetThreadKeyboardEnabled(enabled);
  for (DuiLib::CButtonUI* button : {m_pBtnResendMsg, m_pBtnCancelMsg})
    if (button) button->SetTabStop(enabled);
}

// ---- answers ----

bool CImageMsgItemUI::CanAddReaction() const {
  return CMessageItemWithHeaderAndAvatar::CanAddReaction() && !IsFileMissing();
}

bool CImageMsgItemUI::IsSendFailedMessage() const {
  return m_state == ImageDisplayState::UploadFailed ||
         CMessageItemWithHeaderAndAvatar::IsSendFailedMessage();
}

DuiLib::CDuiString CImageMsgItemUI::GetText() const {
  m_accText.Empty();
  if (!m_pLbSendername || !m_pLbMsgtime) return DuiLib::CDuiString();
  Vrel::CStringW text(m_pLbSendername->GetText().GetData());
  text += u" ";
  if (m_pIconExternal && m_pIconExternal->IsVisible()) {
    CChatSessionService* service = GetChatSessionService();
    const Vrel::CStringW jid = GetSenderJid();
    UINT mark = chat_res::kStringAccExternal;
    if (service && service->IsBuddyDeactivated(jid.GetString()))
      mark = chat_res::kStringAccDeactivated;
    else if (service && service->IsBuddyDisabled(jid.GetString()))
      mark = chat_res::kStringAccDisabled;
    text += module_res::Text(mark);
    text += u" ";
  }
  text += m_pLbMsgtime->GetText().GetData();
  text += u",  Image, ";
  text += module_res::Text(chat_res::kStringImageAccHint);
  text += u", ";
  text += GetRepliesSummaryText();
  text += u" ";
  m_accText = text;
  return DuiLib::CDuiString(text.GetString());
}

DuiLib::CDuiString CImageMsgItemUI::GetAccDisplayName() const {
  Vrel::CStringW name;
  if (IsSendFailedMessage()) name = MediaSendFailedPrefix();
  name += GetText().GetData();
  return DuiLib::CDuiString(name.GetString());
}

// ---- resend ----

void CImageMsgItemUI::ResendMessage() {
  ISessionService* service = GetSessionService();
  if (!service) return;
  const Vrel::CStringW path = m_pImage ? m_pImage->GetFullImagePath() : Vrel::CStringW();
  if (ImageRowFileExists(path)) {
    IYLPTAppAPI* app = GetPTAppAPI();
    Vrel::CStringW extension = path.Mid(path.ReverseFind(u'.') + 1);
    if (app && app->IsFileExtensionAllowed(extension.GetString()) == 0) {
      const int scale = GetMainFrameScaleFactor();
      CNewTipXWndMgr::GetInstance()->ShowTip(
          module_res::Text(chat_res::kStringTypeNotSent), GetMainFrameHwnd(),
          scale > 0 ? static_cast<UINT>(scale) : 100, kTypeNotSentTipKind, kTypeNotSentTipMs,
          Vrel::CString(), 0, nullptr, Vrel::CString(), false, 0, false);
      return;
    }
    CChatSessionService* chat = GetChatSessionService();
    if (chat && !chat->CheckFileSizeLimit(GetFileSizeByPath(path.GetString()))) return;
  }
  const Vrel::CStringW sessionId = GetSessionId();
  if (m_messageMode != 0 && m_pImage) {
    CChatSessionService* chat = GetChatSessionService();
    if (!chat || !chat->CheckSendAllowedOrAlert(sessionId.GetString())) return;
    ResendThumbnail thumbnail;
    // A picture whose thumbnail can't be made goes again as any failed message does, never
    // with an empty thumbnail.
    if (MakeResendThumbnail(m_pImage->GetFullImagePath(), m_messageType, thumbnail))
      service->ResendMessageWithThumbnail(sessionId.GetString(), m_messageId.GetString(), thumbnail,
                                          1);
    else service->ResendMessage(sessionId.GetString(), m_messageId.GetString(), 1);
    m_thumbnail.clear();
  } else {
    service->ResendMessage(sessionId.GetString(), m_messageId.GetString(), 1);
  }
  SetResendGuard(true);
  ShowFailedSendRow(false);
  SendHub<kNotifyMessageResent>(sessionId.GetString(), m_messageId.GetString());
  NotifySessionMessagesChanged();
  SetResendGuard(false);
}

bool CImageMsgItemUI::MakeResendThumbnail(const Vrel::CStringW& path, int messageType,
                                          ResendThumbnail& record) {
  m_thumbnail.clear();
  record = ResendThumbnail();
  if (m_messageMode == 0 || messageType == kGifMessageType) return false;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return false;
  std::u16string folder;
  messenger->GetSessionFileFolder(folder, GetSessionId().GetString());
  if (folder.empty()) return false;
  const Vrel::CStringW target =
      Vrel::CStringW(folder.c_str()) + u"\\" + Vrel::CmmGUID::GetStr() + u".jpg";
  LONGLONG size = GetFileSizeByPath(path.GetString());
  Vrel::CStringW chosen = path;
  if (size < 0) return false;
  if (size >= kThumbnailLimit) {
    if (!::CopyFileW(path.GetString(), target.GetString(), TRUE)) return false;
    chosen = target;
    bool made = false;
    // Each pass aims at the limit; one that does not shrink the file, or a side worn down to
    // nothing, would never get there.
    for (int pass = 0; pass < kThumbnailPasses; ++pass) {
      Skarn::CTKImage picture;
      if (!picture.LoadFromFile(target.GetString()) || picture.IsNull()) break;
      const double ratio = std::sqrt(static_cast<double>(size) / kThumbnailLimit);
      const int width = static_cast<int>(picture.GetImageWidth() / ratio);
      const int height = static_cast<int>(picture.GetImageHeight() / ratio);
      if (width <= 0 || height <= 0) break;
      if (!picture.ResizeImage(width, height, 1)) break;
      if (!picture.SaveToJpegFile(target.GetString(), kThumbnailQuality)) break;
      const LONGLONG newSize = GetFileSizeByPath(target.GetString());
      if (newSize < 0 || newSize >= size) break;
      size = newSize;
      if (size < kThumbnailLimit) {
        made = true;
        break;
      }
    }
    if (!made) {
      ::DeleteFileW(target.GetString());
      return false;
    }
  }
  const bool read = ReadWholeFile(chosen, m_thumbnail);
  // The work file was the row's own; once read it is of no more use.
  if (chosen == target) ::DeleteFileW(target.GetString());
  if (!read) return false;
  record.data = m_thumbnail.data();
  record.size = static_cast<int64_t>(m_thumbnail.size());
  record.flag = 1;
  return true;
}
