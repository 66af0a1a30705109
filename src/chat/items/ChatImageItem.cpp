/*
 * Turns the backend state of one message attachment into what a tile shows, and loads or drops the
 * picture as the owner row enters and leaves the viewport. UpdateFromMessage copies the
 * attachment's facts into members, maps its transfer state to a picture state, then lets
 * UpdateImageLook set the animation and sign and LoadPicture fetch the pixels; DoInit runs those
 * two again once the controls are bound. A click or Activate starts the download watchdog and
 * hands the picture to the sink. Loading and releasing on scroll go through two delayed timers,
 * and arming one stops the other; the watchdog is a separate paint-manager timer that DoEvent
 * handles.
 */
#include "chat/items/ChatImageItem.h"

#include <algorithm>
#include <string>

#include "chat/ResourceIds.h"
#include "chat/items/MessageItemBase.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/ISessionService.h"
#include "chat/services/MessengerFileHelpers.h"
#include "chat/services/SaveFileHelpers.h"
#include "controls/ControlBinding.h"
#include "controls/D2DImageUI.h"
#include "controls/DebugLine.h"
#include "duilib/DialogBuilder.h"
#include "duilib/GifImageUI.h"
#include "duilib/PaintManagerUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerAttachment.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IWebFile.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/AccHelper.h"
#include "skarn/ClickGuard.h"
#include "win32/WideCrt.h"
#include "win32/WinBase.h"
#include "win32/WinUser.h"

// Named for this file alone: a batched compile puts many files' helpers side by side.
namespace chat_image_tile {

// A picture's own size as a message records it: the backend's values are unsigned, and a
// size past any real picture would overflow the layout's arithmetic. 0 means "not given".
constexpr uint32_t kMaxNaturalSide = 100000;

// The limit is applied before the cast, so a recorded side of 4,000,000,000, which does not fit a
// signed LONG, comes out as 100,000 and not as a negative number.
LONG NaturalSide(uint32_t value) { return static_cast<LONG>(std::min(value, kMaxNaturalSide)); }

// The background of a tile that holds no decoded picture; LoadPicture sets 0 instead once the
// control has an image.
constexpr DWORD kEmptyPictureColor = 0xFFFFFFFF;

// The names are lower case and have no dot, so the caller must pass an extension in that form;
// LoadPicture takes it from GetLowerExtension.
bool IsStillPictureExtension(const Vrel::CStringW& ext) {
  return ext == u"jpg" || ext == u"png" || ext == u"jpeg";
}

bool FileExists(const Vrel::CStringW& path) {
  return !path.IsEmpty() && ::GetFileAttributesW(path.GetString()) != INVALID_FILE_ATTRIBUTES;
}

// The part of the path before its last separator; empty when it has none.
Vrel::CStringW FolderOfPath(const std::u16string& path) {
  // Either separator counts, whichever comes last: `C:\a/b.png` gives `C:\a`, and `b.png` gives an
  // empty folder.
  const size_t slash = path.find_last_of(u"\\/");
  if (slash == std::u16string::npos) return Vrel::CStringW();
  return Vrel::CStringW(path.substr(0, slash).c_str());
}

}  // namespace chat_image_tile

using namespace chat_image_tile;

// Only builds the layout. The control pointers stay null until DoInit looks them up, which is why
// the methods that use them test for null first.
CChatImageItem::CChatImageItem(DuiLib::CPaintManagerUI* pManager,
                               DuiLib::IDialogBuilderCallback* callback, IImageAttachmentSink* sink)
    : CMsgContainerElementBase(pManager, callback), m_pSink(sink) {
  EnableOutlineFocus();
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutChatImageItem), u"XML", callback,
                      pManager, this))
    WriteDebugLine(u"CChatImageItem", u"the picture tile's layout is missing; it shows nothing");
  // The smallest tile stands in until the row's layout gives the picture its size.
  SetFixedWidth(kMinDisplayWidth);
  SetFixedHeight(kMinDisplayWidth);
}

CChatImageItem::~CChatImageItem() {
  // Nothing of this element may run once it is gone: its timers and the watchdog stop here.
  m_loadTimer.Stop();
  m_releaseTimer.Stop();
  // The watchdog is registered with the paint manager under this element's address, so stopping
  // the two member timers does not remove it.
  if (m_pManager) m_pManager->KillTimer(this, kWatchdogTimerId);
  // The base class destroys the children after this body has run, so the delegates are removed
  // while the child pointers are still valid.
  if (m_pPicture)
    m_pPicture->OnNotify -= DuiLib::MakeDelegate(this, &CChatImageItem::OnPictureNotify);
  if (m_pMoreButton)
    m_pMoreButton->OnNotify -= DuiLib::MakeDelegate(this, &CChatImageItem::OnMoreNotify);
  if (m_pLoadFailSign)
    m_pLoadFailSign->OnNotify -= DuiLib::MakeDelegate(this, &CChatImageItem::OnLoadFailNotify);
}

void CChatImageItem::DoInit() {
  CMsgContainerElementBase::DoInit();
  // The binding below happens once. A second pass would add the delegates again, and one click
  // would then be handled twice.
  if (m_initialised) return;
  m_pPictureBox = FindNamedControl<DuiLib::CContainerUI>(this, u"image_layout", u"Container");
  m_pPicture = FindNamedControl<CD2DImageUI>(this, u"win_imgmsg", u"D2DImage");
  if (m_pPicture)
    m_pPicture->OnNotify += DuiLib::MakeDelegate(this, &CChatImageItem::OnPictureNotify);
  m_pMoreButton = FindSubControl(u"button_more");
  if (m_pMoreButton) {
    m_pMoreButton->OnNotify += DuiLib::MakeDelegate(this, &CChatImageItem::OnMoreNotify);
    Skarn::CAccHelper::SetAccDisplayName(m_pMoreButton,
                                         module_res::Text(chat_res::kStringAttachmentMore));
    // The picture menu arrives with the message list's attachment menus.
    m_pMoreButton->SetEnabled(false);
  }
  m_pWaiting = FindNamedControl<DuiLib::CGifImageUI>(this, u"gif_waiting", u"GifImage");
  m_pLoadFailSign = FindSubControl(u"ctrl_loadfail");
  if (m_pLoadFailSign)
    m_pLoadFailSign->OnNotify += DuiLib::MakeDelegate(this, &CChatImageItem::OnLoadFailNotify);
  m_initialised = true;
  // A refresh made before the element was in its list had no controls to show its state on.
  UpdateImageLook();
  LoadPicture();
}

// The base lays out the children first; the waiting animation and the failure sign are then moved
// to the middle of the tile. With rc.left 10, a width of 200 and a sign 40 wide, the sign's left
// edge is 10 + (200 - 40) / 2 = 90.
void CChatImageItem::SetPos(RECT rc, bool needInvalidate) {
  if (!needInvalidate) rc = ToPixel(rc);
  // The base gets true because rc is in pixels by now, whichever way the caller gave it; passing
  // the flag on would let it be converted twice.
  CMsgContainerElementBase::SetPos(rc, true);
  const LONG width = rc.right - rc.left;
  const LONG height = rc.bottom - rc.top;
  for (DuiLib::CControlUI* centred :
       {static_cast<DuiLib::CControlUI*>(m_pWaiting), m_pLoadFailSign}) {
    if (!centred) continue;
    const LONG w = ToPixel(centred->GetFixedWidth());
    const LONG h = ToPixel(centred->GetFixedHeight());
    const LONG left = rc.left + (width - w) / 2;
    const LONG top = rc.top + (height - h) / 2;
    centred->SetPos({left, top, left + w, top + h}, false);
  }
}

// ---- refresh ----

void CChatImageItem::UpdateFromMessage() {
  // These values come from the range and not from the backend, so they are set even when the
  // message or attachment is not found. In that case the path, the state and the picture stay as
  // they were.
  m_size = m_range.numbers[2];
  m_attachmentKey = static_cast<int64_t>(m_range.rangeStart);
  m_naturalWidth = NaturalSide(m_range.numbers[3]);
  m_naturalHeight = NaturalSide(m_range.numbers[4]);
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(m_sessionId.GetString(), m_messageId.GetString()) : nullptr;
  if (!message) return;
  ns_kavo_messager::IMessengerAttachment* attachment = message->GetAttachment(m_attachmentKey);
  if (!attachment) return;
  m_localPath = attachment->GetLocalPath();
  m_openBlocked = message->IsContentOpenBlocked() != FALSE;
  // A fallback path found by an earlier refresh is kept when the message reports none now.
  if (message->HasAttachmentFallbackPicture(m_attachmentKey)) {
    std::u16string fallback;
    message->GetAttachmentFallbackPicture(fallback, m_attachmentKey);
    m_fallbackPath = fallback.c_str();
  }
  // The state has to be set first: UpdateImageLook chooses the visible controls by it, and
  // LoadPicture uses the fallback picture only in kStateDownloadFailed.
  SetImageState(GetImageState(message));
  UpdateImageLook();
  LoadPicture();
}

// Translates the backend's transfer state into the tile's own numbering. Without the file object,
// the user's own buddy or the message it answers kStateLoading, so the tile waits. Two cases can
// answer 0, for which UpdateImageLook has no case, so the look is left alone. m_pictureOnHand is
// the value an earlier LoadPicture left.
int CChatImageItem::GetImageState(ns_kavo_messager::IMessengerMessage* message) const {
  ScopedFileObject file(m_sessionId.GetString(), m_messageId.GetString(), m_attachmentKey);
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* me = messenger ? messenger->GetMyself() : nullptr;
  if (!file || !me || !message) return kStateLoading;
  const WCHAR* sender = message->GetSenderId();
  const WCHAR* myJid = me->GetJid();
  // The ids are compared without case, and a missing id on either side makes the message count as
  // someone else's.
  const bool own = sender && myJid && _wcsicmp(sender, myJid) == 0;
  switch (file.Get()->GetTransferState()) {
    // The same transfer state is a failure for the user's own message but says nothing about a
    // received one.
    case 0: return own ? kStateFailed : 0;
    case 1: return kStateUploading;
    case 2: return kStateFailed;
    case 3: return kStateUploadPaused;
    case 4: return m_pictureOnHand ? kStateOwnDone : 0;
    case 10: return kStateDownloading;
    case 11: return kStateDownloadFailed;
    case 12: return kStateDownloadPaused;
    case 13: return kStateReceived;
    case 14: return kStateLoading;
    case 15: return kStateLoadFailed;
    case 16: return kStateLoaded;
    case 28: return kStateBackend28;
    case 29: return kStateBackend29;
    default: return kStateOther;
  }
}

void CChatImageItem::SetImageState(int state) {
  // An upload without the picture on this device is shown as a download: kStateUploading (2) is
  // stored as kStateDownloading (9), so the animation plays, where the uploading look would hide
  // it.
  m_imageState = state == kStateUploading && !m_pictureOnHand ? kStateDownloading : state;
}

// The sign and the animation share the centre of the tile, so the animation goes before the sign
// appears.
void CChatImageItem::ShowFailureSign() {
  HideWaiting();
  if (m_pLoadFailSign && !m_pLoadFailSign->IsVisible()) m_pLoadFailSign->SetVisible(true);
}

// Stopped as well as hidden, so the animation does not go on running out of sight.
void CChatImageItem::HideWaiting() {
  if (!m_pWaiting) return;
  m_pWaiting->SetVisible(false);
  m_pWaiting->Stop();
}

void CChatImageItem::UpdateImageLook() {
  // Before DoInit has bound the controls nothing can be shown; m_imageState keeps the state until
  // DoInit calls this again.
  if (!m_pLoadFailSign || !m_pWaiting || !m_pPicture) return;
  switch (m_imageState) {
    case kStateDownloadFailed: ShowFailureSign(); break;
    case kStateDownloading:
    case kStateLoading:
      m_pWaiting->SetVisible(true);
      m_pWaiting->Play();
      m_pLoadFailSign->SetVisible(false);
      break;
    case kStateLoadFailed:
      // A GIF is loaded here, not by the list helper, so its own load decides its look.
      if (GetLowerExtension(Vrel::CStringW(m_range.rangeTextB.c_str())) != u"gif")
        ShowFailureSign();
      break;
    case kStateUploading:
    case kStateOwnDone:
    case kStateFailed:
    case kStateLoaded:
      HideWaiting();
      m_pLoadFailSign->SetVisible(false);
      break;
    // The paused, received and backend states, and 0, keep whatever the tile showed last.
    default: break;
  }
}

// Chooses the file, decodes it if the row's position and the file policy allow, and settles the
// sign, the animation and the background. It runs on refreshes, from DoInit and from the load
// timer, so it has to bear being repeated with nothing changed.
void CChatImageItem::LoadPicture() {
  if (!m_pPicture || !m_pLoadFailSign || !m_pWaiting) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session =
      messenger ? messenger->GetSessionById(m_sessionId.GetString()) : nullptr;
  if (!session || !session->GetMessageById(m_messageId.GetString())) return;
  // Once the file has been seen the flag stays true, and later calls no longer ask the disk.
  m_pictureOnHand = m_pictureOnHand || FileExists(m_localPath);
  const bool localReady = !m_localPath.IsEmpty() && m_pictureOnHand;
  if (localReady) {
    m_pLoadFailSign->SetVisible(false);
    HideWaiting();
  }
  const bool inView = IsOwnerInViewport();
  // The branch below is chosen by the local path's extension, also when the fallback file is the
  // source.
  const Vrel::CStringW ext = GetLowerExtension(m_localPath);
  const bool useFallback = !m_fallbackPath.IsEmpty() && m_imageState == kStateDownloadFailed;
  Vrel::CStringW source;
  // The local file wins, and the fallback serves only after a failed download. Otherwise source
  // stays empty and neither branch decodes anything.
  if (localReady) source = m_localPath;
  else if (useFallback) source = m_fallbackPath;
  // The administrator's file policy stops every picture it restricts, whatever its type.
  const bool blocked = !source.IsEmpty() && IsFileBlockedByPolicy(source.GetString());
  if (IsStillPictureExtension(ext)) {
    // A local picture is decoded only while the row is in view. A fallback is loaded out of view
    // too, and the release timer armed below then takes it away again.
    if (!source.IsEmpty() && !blocked && (inView || !localReady)) {
      m_pPicture->LoadScaledFromFile(source);
      // The image layer refuses what it cannot decode within its pixel budget.
      if (!m_pPicture->HasImage()) ShowFailureSign();
    }
    if (!inView) ArmReleaseTimer();
  } else if (ext == u"gif") {
    if (!source.IsEmpty() && !blocked) {
      // Unlike a still picture, a GIF already held is not loaded again, so a refresh does not
      // replace an animation that is playing.
      if (!m_pPicture->HasImage() && inView) {
        if (!m_pPicture->LoadFromFile(source)) ShowFailureSign();
      } else if (m_pPicture->HasImage() && !inView) {
        ArmReleaseTimer();
      }
    }
  }
  // Being on hand ends the wait. A watchdog left running could mark the shown picture as failed
  // when its 60 seconds are over.
  if (m_pictureOnHand) {
    if (m_pManager) m_pManager->KillTimer(this, kWatchdogTimerId);
    HideWaiting();
  }
  m_pPicture->SetBkColor(m_pPicture->HasImage() ? 0 : kEmptyPictureColor);
  Invalidate();
}

void CChatImageItem::RequestDownload() {
  // DownloadAttachment's answer is kept in m_downloadRequested, so a request that answered
  // non-zero is not repeated. An answer of 0 leaves the way open for another try when the row next
  // becomes active.
  if (m_downloadRequested != 0) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session =
      messenger ? messenger->GetSessionById(m_sessionId.GetString()) : nullptr;
  ns_kavo_messager::IMessengerMessage* message =
      session ? session->GetMessageById(m_messageId.GetString()) : nullptr;
  if (!message) return;
  const int sendState = message->GetSendState();
  if ((sendState != 2 && sendState != 3) || message->IsAttachmentDownloaded(m_attachmentKey))
    return;
  std::u16string target;
  message->GetAttachmentTargetPath(target, m_attachmentKey);
  // A target without a folder part is passed on as empty: `a.png` is cleared, while `C:\x\a.png`
  // goes through whole.
  if (FolderOfPath(target).IsEmpty()) target.clear();
  m_downloadRequested =
      session->DownloadAttachment(message->GetMessageId(), target.c_str(), m_attachmentKey, 0);
  // Refreshed whatever the answer was, so the tile follows the transfer state that the request led
  // to.
  UpdateFromMessage();
}

// ---- visibility ----

void CChatImageItem::OnActiveChanged(bool active) {
  if (active) {
    // A row that comes back within the 30 seconds keeps its decoded picture, because the pending
    // release is cancelled here.
    m_releaseTimer.Stop();
    if (m_pPicture) {
      // The load waits 100 ms. A row that is only scrolled past becomes inactive before that and
      // stops the timer, so its picture is never decoded.
      if (!m_pPicture->HasImage()) ArmLoadTimer();
      else if (m_pPicture->IsAnimated()) m_pPicture->StartAnimation();
    }
    RequestDownload();
    return;
  }
  m_loadTimer.Stop();
  if (m_pPicture && m_pPicture->HasImage()) {
    if (m_pPicture->IsAnimated()) m_pPicture->StopAnimation();
    ArmReleaseTimer();
  }
}

void CChatImageItem::ArmLoadTimer() {
  m_releaseTimer.Stop();
  // A running timer is left alone, so repeated calls do not keep pushing the load back.
  if (!m_loadTimer.IsRunning()) m_loadTimer.Start(kLoadDelayMs, this, false);
}

void CChatImageItem::ArmReleaseTimer() {
  m_loadTimer.Stop();
  // The 30 seconds count from the first call, not from the latest one.
  if (!m_releaseTimer.IsRunning()) m_releaseTimer.Start(kReleaseDelayMs, this, false);
}

// Both timers are stopped on their first tick, so they fire once per arming. The viewport is asked
// again because the row may have moved since the timer was armed.
void CChatImageItem::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_loadTimer) {
    m_loadTimer.Stop();
    if (!IsOwnerInViewport() || !m_pPicture) return;
    LoadPicture();
    if (m_pPicture->IsAnimated()) m_pPicture->StartAnimation();
  } else if (timer == &m_releaseTimer) {
    m_releaseTimer.Stop();
    if (IsOwnerInViewport() || !m_pPicture) return;
    m_pPicture->StopAnimation();
    m_pPicture->ReleaseImage();
    m_pPicture->SetBkColor(kEmptyPictureColor);
  }
}

// A tile without an owner row counts as out of view, so its local picture is not decoded.
bool CChatImageItem::IsOwnerInViewport() const {
  return m_pOwnerItem && m_pOwnerItem->IsInListViewport();
}

// ---- the user's actions ----

bool CChatImageItem::IsFromHere(const DuiLib::TNotifyUI& msg, DuiLib::CControlUI* control) const {
  return control && msg.pSender == control;
}

// Sets the waiting state at once, without asking the backend. LoadPicture removes the timer when
// the file turns up; otherwise DoEvent ends the wait after 60 seconds.
void CChatImageItem::StartDownloadWatch() {
  if (m_pictureOnHand) return;
  if (m_pManager) m_pManager->SetTimer(this, kWatchdogTimerId, kWatchdogMs);
  m_imageState = kStateDownloading;
  UpdateImageLook();
}

void CChatImageItem::OpenInViewer(bool reloadFirst) {
  if (!m_pSink || !m_pPicture) return;
  if (reloadFirst) m_pPicture->ReloadScaled();
  // The view may take the picture's page away: what the call needs is copied first.
  const Vrel::CStringW session = m_sessionId;
  const Vrel::CStringW message = m_messageId;
  const Vrel::CStringW path = m_pPicture->GetImagePath();
  m_pSink->OpenImageAttachment(session, message, m_attachmentKey, path, !m_pictureOnHand);
}

// False is returned for another sender's notification and for a click that ButtonJustClicked
// rejects; such a click starts neither the watchdog nor the viewer.
bool CChatImageItem::OnPictureNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !IsFromHere(*msg, m_pPicture)) return false;
  if (msg->sType == DUI_MSGTYPE_CLICK) {
    if (!m_pSink) return true;
    if (Skarn::ButtonJustClicked()) return false;
    // The watchdog starts before the view is called, because the view may take this element's page
    // away.
    StartDownloadWatch();
    OpenInViewer(true);
  } else if (msg->sType == DUI_MSGTYPE_MENU) {
    ShowImageMenu(0);
  }
  return true;
}

bool CChatImageItem::OnLoadFailNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (msg && msg->sType == DUI_MSGTYPE_CLICK && IsFromHere(*msg, m_pLoadFailSign) && m_pSink) {
    // Works as a retry: the waiting look replaces the sign, and the sink is told that the picture
    // is not on hand. The shown picture is not decoded again, unlike on a click on the picture
    // itself.
    StartDownloadWatch();
    OpenInViewer(false);
  }
  return true;
}

bool CChatImageItem::OnMoreNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (msg && msg->sType == DUI_MSGTYPE_CLICK && IsFromHere(*msg, m_pMoreButton)) ShowImageMenu(1);
  return true;
}

// Mode 0 comes from the picture's own menu notification, mode 1 from the "more" button and from
// Shift+F10. No menu opens while the sink cannot reset the previous one.
void CChatImageItem::ShowImageMenu(int mode) {
  if (!m_pPicture || !m_pSink || !m_pSink->ResetContextMenu()) return;
  m_pSink->ShowAttachmentMenu(this, m_pPicture->GetImagePath(), mode, this, 0);
}

bool CChatImageItem::Activate() {
  if (!CMsgContainerElementBase::Activate()) return false;
  // With the focus on the "more" button the key belongs to that button, so the viewer stays
  // closed.
  if (m_pMoreButton && m_pMoreButton->IsFocused()) return true;
  if (m_pPicture) {
    StartDownloadWatch();
    OpenInViewer(true);
  }
  return true;
}

void CChatImageItem::DoEvent(DuiLib::TEventUI& event) {
  if (event.Type == DuiLib::UIEVENT_TIMER && event.pSender == this &&
      event.wParam == kWatchdogTimerId) {
    if (m_pManager) m_pManager->KillTimer(this, kWatchdogTimerId);
    // The percent comes from outside through SetProgress. Only a download below 100 falls back to
    // the failed look; at 100 the look is left as it is.
    if (m_progress < 100) {
      m_progress = 0;
      m_imageState = kStateDownloadFailed;
      UpdateImageLook();
    }
    // The download goes whatever it reported: a late answer must not start another look.
    if (ISessionService* service = GetSessionService())
      service->StopAttachmentDownload(m_sessionId.GetString(), m_messageId.GetString(),
                                      m_attachmentKey, 1);
  } else if (event.Type == DuiLib::UIEVENT_SYSKEY && event.chKey == VK_F10 &&
             ::GetKeyState(VK_SHIFT) < 0 && IsSelected() && IsFocused()) {
    // Shift+F10 is the Windows keyboard shortcut for a context menu, and F10 arrives as a system
    // key. A negative GetKeyState means that Shift is down.
    ShowImageMenu(1);
  } else if (event.Type == DuiLib::UIEVENT_KEYDOWN &&
             (event.chKey == VK_LEFT || event.chKey == VK_UP || event.chKey == VK_RIGHT ||
              event.chKey == VK_DOWN)) {
    // Arrow keys go to the parent together with the focus. The return keeps the base class from
    // handling the same key a second time.
    if (DuiLib::CControlUI* parent = GetParent()) {
      parent->SetFocus();
      parent->DoEvent(event);
    }
    return;
  }
  CMsgContainerElementBase::DoEvent(event);
}

bool CChatImageItem::Select(bool select) {
  if (!CMsgContainerElementBase::Select(select)) return false;
  // Selecting brings the hover look with it, so a tile reached by keyboard offers its "more"
  // button just as it does under the mouse.
  HoverItem(select);
  if (select) SetFocus();
  return true;
}

void CChatImageItem::HoverItem(bool hover) {
  // Read before the base call, which may change the hot state; read afterwards, the change could
  // go unnoticed and the sink would not be told.
  const bool changed = IsHot() != hover;
  CMsgContainerElementBase::HoverItem(hover);
  if (!changed) return;
  if (m_pSink) {
    if (hover) m_pSink->ShowHoverOptions(m_pOwnerItem);
    else m_pSink->HideHoverOptions(m_pOwnerItem);
  }
  if (m_pOwnerItem && m_pMoreButton)
    m_pMoreButton->SetVisible(hover && m_pOwnerItem->GetMessageType() !=
                                           CMessageItemBase::kMessageTypeSendFailed);
}

// ---- sizes ----

void CChatImageItem::SetDisplayWidth(float width) {
  // The fraction is dropped before the minimum applies: 133.9 gives 133, while 40.5 gives 40 and
  // is raised to 56.
  const int truncated = static_cast<int>(width);
  m_displayWidth = std::max(truncated, kMinDisplayWidth);
}

void CChatImageItem::SetCornerMode(int mode) {
  if (m_pPicture) m_pPicture->SetCornerMode(mode);
}

// The decoded size wins over the one the message recorded. Both sides are 0 when there is no image
// and the message gave no size.
void CChatImageItem::GetPictureSize(SIZE& size) const {
  if (m_pPicture && m_pPicture->HasImage()) size = m_pPicture->GetImageSize();
  else size = {m_naturalWidth, m_naturalHeight};
}

// The answer in size depends on the path taken: {0, 0} when nothing could be applied, the applied
// size when it has not changed, and otherwise the picture's own size, decoded or recorded. A
// caller must not take it for the display size in every case.
void CChatImageItem::ApplyDisplaySize(SIZE& size) {
  size = {0, 0};
  if (!m_pPicture || !m_pPictureBox || m_displayWidth == 0 || m_displayHeight == 0) return;
  if (m_displayWidth == m_appliedWidth && m_displayHeight == m_appliedHeight) {
    size = {m_appliedWidth, m_appliedHeight};
    return;
  }
  size = m_pPicture->GetImageSize();
  if (size.cx == 0 || size.cy == 0) size = {m_naturalWidth, m_naturalHeight};
  // The picture, its box and the tile get the same size, so none of them clips or leaves room
  // around another.
  for (DuiLib::CControlUI* control :
       {static_cast<DuiLib::CControlUI*>(m_pPicture),
        static_cast<DuiLib::CControlUI*>(m_pPictureBox), static_cast<DuiLib::CControlUI*>(this)}) {
    control->SetFixedWidth(m_displayWidth);
    control->SetFixedHeight(m_displayHeight);
  }
  m_appliedWidth = m_displayWidth;
  m_appliedHeight = m_displayHeight;
}

// ---- spoken text ----

Vrel::CStringW CChatImageItem::GetDescription() const {
  // The file name is added only when a local path is known, giving "Image, a.png"; otherwise the
  // text is just "Image".
  Vrel::CStringW text(u"Image");
  if (!m_localPath.IsEmpty()) {
    text += u", ";
    text += GetFileNameOfPath(m_localPath);
  }
  return text;
}

DuiLib::CDuiString CChatImageItem::GetAccDisplayName() const {
  // m_description is mutable so that this const method can keep the spoken text in the element.
  m_description = GetDescription();
  return DuiLib::CDuiString(m_description.GetString());
}
