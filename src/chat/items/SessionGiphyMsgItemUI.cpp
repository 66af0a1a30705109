/*
 * Shows a GIF message in a chat row and follows it through lookup, download, display and failed
 * sending. UpdateMessage looks up the GIF's record, asks for it if unknown, then shows a ready
 * file or starts a download; OnGifDownloaded later finishes that path. SetGifState is the gate for
 * state changes and ApplyState turns the state into mask, spinner and failure sign, while DoEvent
 * lets a click on the mask retry. The session id must be set before UpdateMessage, since the
 * requests and the check of an arriving file use it. GetContentSize both measures the row and
 * resizes its controls.
 */
#include "chat/items/SessionGiphyMsgItemUI.h"

#include <algorithm>

#include "chat/ResourceIds.h"
#include "chat/items/MediaRowParts.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/MessengerFileHelpers.h"
#include "chat/services/SaveFileHelpers.h"
#include "controls/ChatImageUI.h"
#include "controls/DebugLine.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/GifImageUI.h"
#include "duilib/LabelUI.h"
#include "duilib/NotifyUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIDefine.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"

namespace {

// Logical pixels kept free of the picture across the list; a menu container's width is added to
// it.
constexpr int kGifMargin = 83;
// The most of the list's height a picture may take: in a list 500 pixels high it is scaled down to
// 400.
constexpr double kGifHeightShare = 0.8;
constexpr int kGifSpinnerGap = 10;
constexpr int kGifRowKind = 9;
// The last rendition, index 2, is the one downloaded and the one whose size is normally shown.
constexpr int kGifRenditions = 3;
constexpr const WCHAR* kGifPoweredBy = u"Powered By GIPHY";

// Only the web's own schemes open: a GIF's page comes from outside.
bool IsWebLink(const Vrel::CStringW& link) {
  Vrel::CStringW lower = link;
  lower.MakeLower();
  return lower.Find(u"http://") == 0 || lower.Find(u"https://") == 0;
}

}  // namespace

const char16_t* GifDisplayStateName(GifDisplayState state) {
  switch (state) {
    case GifDisplayState::GifLoading: return u"GifLoading";
    case GifDisplayState::GifLoadingMore: return u"GifLoadingMore";
    case GifDisplayState::GifInfoFailed: return u"GifInfoFailed";
    case GifDisplayState::GifDownloading: return u"GifDownloading";
    case GifDisplayState::GifReady: return u"GifReady";
    case GifDisplayState::GifDownloadFailed: return u"GifDownloadFailed";
    case GifDisplayState::GifShownPlain: return u"GifShownPlain";
    case GifDisplayState::GifSent: return u"GifSent";
    case GifDisplayState::GifSendFailed: return u"GifSendFailed";
  }
  // Reached only by a value outside the enumeration.
  return u"";
}

CSessionGiphyMsgItemUI::CSessionGiphyMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                                               DuiLib::IDialogBuilderCallback* callback,
                                               IGiphyMessageItemSink* sink)
    : CMessageItemWithHeaderAndAvatar(pManager, callback), m_pSink(sink) {
  // This wrapper is a local object, so it serves the build in this constructor and nothing later.
  CRowBuilderCallback builderCallback(callback);
  DuiLib::CDialogBuilder builder;
  m_pBody = builder.Create(DuiLib::STRINGorID(chat_res::kLayoutGifMsgItem), u"xml",
                           &builderCallback, pManager);
  if (m_pBody) SetBodyControl(m_pBody);
  else WriteDebugLine(u"CSessionGiphyMsgItemUI", u"the GIF's layout is missing");
  // Runs without a layout too; it then returns at once and the control pointers stay unbound.
  BindControls();
}

CSessionGiphyMsgItemUI::~CSessionGiphyMsgItemUI() {
  // Each handler is removed from the control it was added to in BindControls, so no control can
  // call into a row that is being destroyed.
  if (m_pCollapse)
    m_pCollapse->OnNotify -= DuiLib::MakeDelegate(this, &CSessionGiphyMsgItemUI::OnCollapseNotify);
  if (m_pKeyHeader)
    m_pKeyHeader->OnNotify -= DuiLib::MakeDelegate(this, &CSessionGiphyMsgItemUI::OnKeyNotify);
  if (m_pImage)
    m_pImage->OnNotify -= DuiLib::MakeDelegate(this, &CSessionGiphyMsgItemUI::OnImageNotify);
}

void CSessionGiphyMsgItemUI::BindControls() {
  // Any single control may be missing from the layout as well, so later methods test the pointers
  // they use.
  if (!m_pBody) return;
  m_pGifMain = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"win_main");
  m_pHeader = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"win_giphy_header");
  m_pKeyHeader = FindInMediaBody<DuiLib::CLabelUI>(m_pBody, u"txt_giphy_key_header");
  m_pCollapse = FindInMediaBody<DuiLib::CButtonUI>(m_pBody, u"btn_giphy_collapse");
  m_pImageContainer = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"win_chatImageContainer");
  m_pImageFrame = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"win_imageFrame");
  m_pImage = FindInMediaBody<CChatImageUI>(m_pBody, u"win_imgmsg");
  m_pWaitingMask = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"win_waitingMask");
  m_pLoading = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"win_loading");
  m_pGifWaiting = FindInMediaBody<DuiLib::CGifImageUI>(m_pBody, u"gif_waiting");
  m_pLoadFail = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"win_loadfail");
  m_pTail = FindInMediaBody<DuiLib::CContainerUI>(m_pBody, u"win_giphy_tail");
  m_pLogo = FindInMediaBody<DuiLib::CControlUI>(m_pBody, u"ctrl_giphy_logo");
  if (m_pKeyHeader) {
    // Hidden until UpdateHeaderTexts has a search key to show.
    m_pKeyHeader->SetVisible(false);
    m_pKeyHeader->OnNotify += DuiLib::MakeDelegate(this, &CSessionGiphyMsgItemUI::OnKeyNotify);
  }
  if (m_pCollapse) {
    m_pCollapse->SetText(kGifPoweredBy);
    m_pCollapse->OnNotify += DuiLib::MakeDelegate(this, &CSessionGiphyMsgItemUI::OnCollapseNotify);
  }
  if (m_pImage)
    m_pImage->OnNotify += DuiLib::MakeDelegate(this, &CSessionGiphyMsgItemUI::OnImageNotify);
  if (m_pWaitingMask) m_pWaitingMask->SetVisible(false);
}

void CSessionGiphyMsgItemUI::DoInit() {
  // Read before the base call, so that it tells the state before this initialisation and the steps
  // below run once.
  const bool first = !IsInitialised();
  CMessageItemWithHeaderAndAvatar::DoInit();
  if (!first) return;
  FloatSendingParts(m_pGifSending, nullptr);
  if (DuiLib::CControlUI* line = FindSubControl(u"lb_item_line")) line->SetVisible(false);
  RelayoutItem();
}

LPVOID CSessionGiphyMsgItemUI::GetInterface(LPCTSTR name) {
  // A null name is replaced first, because a string view cannot be built from null. The cast to
  // the interface matters: the result travels as an untyped pointer, so it must already point at
  // the IMediaRowFacts part of the object.
  if (std::u16string_view(name ? name : u"") == kMediaRowFacts)
    return static_cast<IMediaRowFacts*>(this);
  return CMessageItemWithHeaderAndAvatar::GetInterface(name);
}

void CSessionGiphyMsgItemUI::SetSessionId(const Vrel::CStringW& id) {
  // An empty id leaves the earlier one in place.
  if (!id.IsEmpty()) CMessageItemWithHeaderAndAvatar::SetSessionId(id);
}

// ---- filling ----

void CSessionGiphyMsgItemUI::UpdateMessage(const Vrel::CStringW& messageId,
                                           const Vrel::CStringW& gifId) {
  // Both ids are stored before the checks, so the row knows its message even when nothing can be
  // filled yet.
  m_messageId = messageId;
  m_gifId = gifId;
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (messageId.IsEmpty() || !m_pImage || !service || !messenger || gifId.IsEmpty()) return;
  ns_kavo_messager::GiphyInfoRecord record;
  const bool known = messenger->GetGiphyInfo(gifId.GetString(), record);
  m_pageLink = Vrel::CStringW(record.pageLink.c_str());
  // The first search key of the record wins. Without one the message body serves, and if there is
  // no message either, the previous key stays.
  if (known && !record.searchKeys.empty()) {
    m_searchKey = Vrel::CStringW(record.searchKeys.front().c_str());
  } else if (ns_kavo_messager::IMessengerMessage* message =
                 service->GetMessage(GetSessionId().GetString(), messageId.GetString())) {
    m_searchKey = message->GetBody();
  }
  UpdateHeaderTexts();
  UpdateSendingIndicator();
  if (!known) {
    // The answer names the GIF; the list hands it to the row that waits for that key.
    m_waitingKey = gifId;
    messenger->RequestGiphyInfo(gifId.GetString(), GetSessionId().GetString(),
                                messageId.GetString(), u"");
    // The spinner shows while the record is awaited, and nothing below can run without that
    // record.
    SetGifState(static_cast<int>(GifDisplayState::GifDownloading));
    return;
  }
  const bool mine = GetSenderJid().CompareNoCase(service->GetMyJid()) == 0;
  Vrel::CStringW path;
  // File 1 is preferred. File 0 is accepted only for the user's own message, so a GIF just sent
  // can show from it without a download.
  if (messenger->IsGiphyFileReady(gifId.GetString(), 1))
    path = Vrel::CStringW(record.variantPaths[1].c_str());
  else if (mine && messenger->IsGiphyFileReady(gifId.GetString(), 0))
    path = Vrel::CStringW(record.variantPaths[0].c_str());
  if (path.IsEmpty()) {
    // The state changes only if the request was accepted; otherwise the row keeps the state it
    // had.
    if (RequestGifDownload()) SetGifState(static_cast<int>(GifDisplayState::GifDownloading));
    return;
  }
  SetGifState(static_cast<int>(GifDisplayState::GifReady));
  ShowGifFile(path);
}

// Gives false when there is no record or the messenger refuses, and then leaves the request id and
// waiting key untouched. It sets no state itself: callers do that on true.
bool CSessionGiphyMsgItemUI::RequestGifDownload() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::GiphyInfoRecord record;
  if (!messenger || !messenger->GetGiphyInfo(m_gifId.GetString(), record)) return false;
  ns_kavo_messager::GiphyDownloadParam request;
  request.gifId = record.gifId;
  request.searchKey = m_searchKey.GetString();
  request.sessionId = GetSessionId().GetString();
  request.address = record.renditions[kGifRenditions - 1].address;
  request.flag = 1;
  std::u16string requestId;
  if (!messenger->DownloadGiphyFile(request, requestId)) return false;
  m_downloadRequestId = Vrel::CStringW(requestId.c_str());
  // From here the row waits under the request id, where during the lookup it waited under the
  // GIF's id.
  m_waitingKey = m_downloadRequestId;
  return true;
}

void CSessionGiphyMsgItemUI::OnGifDownloaded(const Vrel::CStringW& sessionId,
                                             const Vrel::CStringW& gifId) {
  // An answer for another chat or another GIF is ignored. The second test matters when the row has
  // been given a new GIF since it asked.
  if (sessionId.CompareNoCase(GetSessionId()) != 0 || gifId.CompareNoCase(m_gifId) != 0) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::GiphyInfoRecord record;
  if (!messenger || !messenger->GetGiphyInfo(m_gifId.GetString(), record)) return;
  // Nothing is awaited any more, so a later answer cannot be matched to this row by an old key.
  m_waitingKey.Empty();
  ShowGifFile(Vrel::CStringW(record.variantPaths[1].c_str()));
  // Refreshed because the size shown for the user's own GIF depends on whether file 1 is ready.
  UpdateHeaderTexts();
}

void CSessionGiphyMsgItemUI::ShowGifFile(const Vrel::CStringW& path) {
  // A file the policy blocks leaves the picture as it was.
  if (!m_pImage || IsFileBlockedByPolicy(path.GetString())) return;
  m_pImage->SetFullImage(path, true);
  // The row's size follows from the picture's, so the layout has to be redone once the image is
  // set.
  RelayoutItem();
  StartAnimationByViewport();
}

void CSessionGiphyMsgItemUI::StartAnimationByViewport() {
  if (!m_pImage) return;
  // Rows scrolled out of view have their timer stopped, so they do not keep animating unseen.
  if (IsInListViewport()) {
    m_pImage->StartGifAnimation();
    m_pImage->StartGifTimer();
  } else {
    m_pImage->StopGifTimer(false);
  }
}

void CSessionGiphyMsgItemUI::UpdateHeaderTexts() {
  // The key is escaped so that braces in it show as text and are not read as markup. The link tag
  // around it is what makes a click arrive in OnKeyNotify.
  if (m_pKeyHeader) {
    m_pKeyHeader->SetText(
        (u"{f 1}{a}" + module_res::MarkupEscaped(m_searchKey) + u"{/a}{/f}").GetString());
    m_pKeyHeader->SetVisible(!m_searchKey.IsEmpty());
  }
  if (!m_pCollapse) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::GiphyInfoRecord record;
  if (m_gifId.IsEmpty() || !messenger || !messenger->GetGiphyInfo(m_gifId.GetString(), record))
    return;
  ISessionService* service = GetSessionService();
  const bool mine = service && GetSenderJid().CompareNoCase(service->GetMyJid()) == 0;
  // The size follows the same choice as the file: rendition 0 for the user's own GIF while file 1
  // is not ready, otherwise the last one.
  const bool useFirst = mine && !messenger->IsGiphyFileReady(m_gifId.GetString(), 1);
  const LONGLONG size = record.renditions[useFirst ? 0 : kGifRenditions - 1].size;
  // Until a record gives a size the button keeps the service's name.
  if (size <= 0) return;
  m_pCollapse->SetText((u"(" + FormatFileSize(static_cast<uint64_t>(size)) + u")").GetString());
}

void CSessionGiphyMsgItemUI::SetGifState(int state) {
  // The range is checked while the value is still a number, before it becomes an enumeration
  // value.
  if (state < 0 || state > static_cast<int>(GifDisplayState::GifSendFailed)) return;
  // A repeated state changes nothing, so the spinner is not started again.
  if (static_cast<int>(m_state) == state) return;
  m_state = static_cast<GifDisplayState>(state);
  ApplyState();
}

void CSessionGiphyMsgItemUI::ApplyState() {
  // The four parts change together or not at all, so a layout lacking one of them shows no state.
  if (!m_pWaitingMask || !m_pLoadFail || !m_pLoading || !m_pGifWaiting) return;
  bool mask = false, failed = false, loading = false;
  // Waiting states show mask and spinner, and the two failed fetches show mask and failure sign. A
  // failed send leaves the picture uncovered and brings up the row for sending again.
  switch (m_state) {
    case GifDisplayState::GifLoading:
    case GifDisplayState::GifLoadingMore:
    case GifDisplayState::GifDownloading: mask = loading = true; break;
    case GifDisplayState::GifInfoFailed:
    case GifDisplayState::GifDownloadFailed: mask = failed = true; break;
    case GifDisplayState::GifSendFailed: ShowFailedSendRow(true); break;
    case GifDisplayState::GifReady:
    case GifDisplayState::GifShownPlain:
    case GifDisplayState::GifSent: break;
  }
  m_pWaitingMask->SetVisible(mask);
  m_pLoadFail->SetVisible(failed);
  // The failure sign stands where the empty picture's sign would.
  if (m_pImage) m_pImage->SetEmptySignShown(!failed);
  m_pLoading->SetVisible(loading);
  // Stopped as well as hidden, so the spinner does not run on behind the picture.
  if (loading) m_pGifWaiting->Play();
  else m_pGifWaiting->Stop();
}

// ---- the user's actions ----

void CSessionGiphyMsgItemUI::ToggleCollapse() {
  // Flipped first, because everything below, including the height GetContentSize reports, reads
  // the new value.
  m_collapsed = !m_collapsed;
  // The row changes its own height: the list must not hold it where it stood.
  if (CListUIEx* list = GetOwnerList()) list->ReleaseAnchor();
  if (m_pCollapse) {
    const Vrel::CStringW image =
        u"res='" +
        Vrel::CStringW(m_collapsed ? chat_res::kImageGifExtend : chat_res::kImageGifContract) +
        u"' restype='TKIMGRES' inset='0,0,4,0' halign='right' valign='center'";
    m_pCollapse->SetForeImage(image.GetString());
  }
  if (m_pImageContainer) m_pImageContainer->SetVisible(!m_collapsed);
  if (m_pTail) m_pTail->SetVisible(!m_collapsed);
  RelayoutItem();
  // Comes after the new layout, since it needs the expanded height. Only expanding can push the
  // row's lower part out of view.
  if (!m_collapsed) EnsureVisibleAfterLayout(GetPos().bottom - GetPos().top);
}

bool CSessionGiphyMsgItemUI::OnCollapseNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (msg && msg->pSender == m_pCollapse && msg->sType == DUI_MSGTYPE_CLICK) ToggleCollapse();
  return true;
}

bool CSessionGiphyMsgItemUI::OnKeyNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->pSender != m_pKeyHeader || msg->sType != DUI_MSGTYPE_LINK) return true;
  // The search text is what the user clicks, but the GIF's page link is what opens. Without a web
  // link the click does nothing.
  if (m_pageLink.IsEmpty() || !IsWebLink(m_pageLink)) return true;
  if (CYLPTUI* ui = GetYLPTUI())
    ui->ShellOpenAsync(1, nullptr, u"", m_pageLink.GetString(), nullptr, nullptr, SW_SHOWNORMAL);
  return true;
}

bool CSessionGiphyMsgItemUI::OnImageNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->pSender != m_pImage) return true;
  if (msg->sType == DUI_MSGTYPE_CLICK) {
    // A picture still loading or failed does not open; a click on its mask is handled in DoEvent
    // instead.
    if ((m_state == GifDisplayState::GifReady || m_state == GifDisplayState::GifSent) && m_pSink)
      m_pSink->OpenGiphy(m_messageId, GetSessionId());
  } else if (msg->sType == u"contextmenu" && m_pSink && m_pSink->ResetContextMenu()) {
    // Reached only if the sink accepted the reset of its menu. The picture's path goes along for
    // the menu's use.
    m_pSink->ShowContextMenu(GetSessionId(), m_messageId, kGifRowKind, this,
                             m_pImage->GetFullImagePath(), 0, this, 0, POINT{-1, -1});
  }
  return true;
}

// Handles the mask over the picture before the base class sees the event. A failed fetch gives a
// hand cursor, and pressing there repeats the step that failed.
void CSessionGiphyMsgItemUI::DoEvent(DuiLib::TEventUI& event) {
  const bool overMask = m_pWaitingMask && m_pWaitingMask->IsVisible() &&
                        ::PtInRect(&m_pWaitingMask->GetPos(), event.ptMouse);
  const bool failed =
      m_state == GifDisplayState::GifInfoFailed || m_state == GifDisplayState::GifDownloadFailed;
  if (event.Type == DuiLib::UIEVENT_MOUSEMOVE && overMask && failed) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
    // The base class is skipped here, so it cannot replace the hand cursor again.
    return;
  }
  if (event.Type == DuiLib::UIEVENT_BUTTONDOWN && overMask) {
    // A failed download needs only the file again, while a failed lookup needs the record first.
    // The state leaves failure only if the new request was accepted.
    if (m_state == GifDisplayState::GifDownloadFailed) {
      if (RequestGifDownload()) SetGifState(static_cast<int>(GifDisplayState::GifDownloading));
    } else if (m_state == GifDisplayState::GifInfoFailed) {
      ISessionService* service = GetSessionService();
      GiphyInfoRequest request{m_searchKey, GetSessionId()};
      if (service && service->RequestGiphyInfo(request, m_retryText))
        SetGifState(static_cast<int>(GifDisplayState::GifLoading));
    }
  }
  // The press is passed on even after a retry, so the row still handles it in its usual way.
  CMessageItemWithHeaderAndAvatar::DoEvent(event);
}

// ---- size and place ----

void CSessionGiphyMsgItemUI::GetContentSize(std::pair<int, int>& size) const {
  size = {0, 0};
  if (!m_pImage) return;
  // The method is const, but finding the list and the menu container needs a non-const row.
  auto* self = const_cast<CSessionGiphyMsgItemUI*>(this);
  SIZE image = m_pImage->GetDisplaySize();
  auto* list = dynamic_cast<DuiLib::CListUI*>(self->GetOwner());
  int margin = kGifMargin;
  if (DuiLib::CControlUI* menu = self->GetMenuContainer()) margin += menu->GetFixedWidth();
  const int listWidth = list ? list->GetPos().right - list->GetPos().left : 0;
  // Without a list, or in one no wider than the margin, the picture's own size is the answer and
  // no control is resized.
  if (!list || listWidth <= ToPixel(margin)) {
    size = {image.cx, image.cy};
    return;
  }
  const int available = listWidth - ToPixel(margin);
  double widthScale = 1.0, heightScale = 1.0;
  // At 100% scaling a list of 883 by 500 leaves 800 across and 400 down. A picture of 1600 by 600
  // gets the scales 0.5 and 0.667; the smaller one wins and gives 800 by 300.
  if (image.cx != 0 && image.cx >= available)
    widthScale = static_cast<double>(available) / image.cx;
  // A picture without height has nothing to scale: it keeps 1.
  const double limit = (list->GetPos().bottom - list->GetPos().top) * kGifHeightShare;
  if (image.cy != 0 && limit <= image.cy) heightScale = limit / image.cy;
  const double scale = std::min(widthScale, heightScale);
  // Pictures are only made smaller; one that fits keeps its size.
  if (scale < 1.0) {
    image.cx = static_cast<int>(image.cx * scale);
    image.cy = static_cast<int>(image.cy * scale);
  }
  // The measuring above is in pixels, while the controls take their fixed sizes in logical units.
  const int width = ToLogic(image.cx), height = ToLogic(image.cy);
  SetMediaFixedSize(m_pImageFrame, width, height);
  SetMediaFixedSize(m_pImageContainer, width, height);
  int rowWidth = image.cx;
  if (m_pGifMain && m_pHeader && m_pLogo) {
    // Adds up the header's inset and each child's padding and width, hidden children included, so
    // that a narrow picture does not squeeze the header's texts.
    const RECT inset = m_pHeader->GetInset();
    int needed = inset.left + inset.right;
    for (int i = 0; i < m_pHeader->GetCount(); ++i) {
      DuiLib::CControlUI* child = m_pHeader->GetItemAt(i);
      const RECT pad = child->GetPadding();
      needed += pad.left + pad.right + child->GetFixedWidth();
    }
    const int mainWidth = std::max({needed, m_pLogo->GetFixedWidth(), width});
    // Both widths are compared before they are written, so measuring an unchanged row does not
    // disturb its layout.
    if (m_pGifMain->GetMaxWidth() != mainWidth) m_pGifMain->SetMaxWidth(mainWidth);
    if (m_pGifMain->GetFixedWidth() != mainWidth) m_pGifMain->SetFixedWidth(mainWidth);
    // The header's need is in logical units and the picture's width in pixels, so it is converted
    // before the two are compared.
    rowWidth = std::max(ToPixel(needed), image.cx);
  }
  const int height46 = ToPixel(kHeaderHeight);
  // A collapsed row counts only kHeaderHeight; an open one adds the scaled picture.
  size = {rowWidth, m_collapsed ? height46 : height46 + image.cy};
}

void CSessionGiphyMsgItemUI::SetPos(RECT rc, bool needInvalidate) {
  // Must come first: the sending sign below is placed from the positions this call assigns.
  CMessageItemWithHeaderAndAvatar::SetPos(rc, needInvalidate);
  if (!m_pGifSending || !m_pGifMain) return;
  const RECT main = m_pGifMain->GetPos();
  const RECT item = GetPos();
  const int width = m_pGifSending->GetFixedWidth(true);
  const int height = m_pGifSending->GetFixedHeight(true);
  const int left = main.right + ToPixel(kGifSpinnerGap);
  // Centred on the whole row: a row from 100 to 300 with a sign 20 high gives 100 + (200 - 20) / 2
  // = 190.
  const int top = item.top + (item.bottom - item.top - height) / 2;
  m_pGifSending->SetPos(RECT{left, top, left + width, top + height}, false);
}

void CSessionGiphyMsgItemUI::OnActiveChanged(bool active) {
  CMessageItemWithHeaderAndAvatar::OnActiveChanged(active);
  if (!m_pImage) return;
  // Here the caller's flag decides whether the picture moves, not the row's place in the viewport.
  if (active) {
    m_pImage->StartGifAnimation();
    m_pImage->StartGifTimer();
  } else {
    m_pImage->StopGifTimer(false);
  }
}

// Only the list's hover bar: a GIF row shows no pin-history link on hover.
void CSessionGiphyMsgItemUI::HoverItem(bool hovered) {
  DuiLib::CListContainerElementUI::HoverItem(hovered);
  // The list may report the same hover state again, and the sink is told only about changes.
  if (hovered == m_hovered) return;
  m_hovered = hovered;
  if (!m_pSink) return;
  if (hovered) m_pSink->ShowHoverOptions(this);
  else m_pSink->HideHoverOptions(this);
}

// ---- answers ----

bool CSessionGiphyMsgItemUI::IsSendFailedMessage() const {
  // Tells of sending only; a failed lookup or download does not count.
  return m_state == GifDisplayState::GifSendFailed;
}

bool CSessionGiphyMsgItemUI::IsFocusInside() const {
  if (CMessageItemWithHeaderAndAvatar::IsFocusInside()) return true;
  // The buttons for sending again and cancelling are asked separately, so focus on either counts
  // as inside the row.
  return (m_pBtnResendMsg && m_pBtnResendMsg->IsFocused()) ||
         (m_pBtnCancelMsg && m_pBtnCancelMsg->IsFocused());
}

void CSessionGiphyMsgItemUI::SetThreadKeyboardEnabled(bool enabled) {
  CMessageItemWithHeaderAndAvatar::SetThreadKeyboardEnabled(enabled);
  // These buttons leave or join the Tab order together with the row's other controls; a missing
  // one is passed over.
  for (DuiLib::CButtonUI* button : {m_pCollapse, m_pBtnResendMsg, m_pBtnCancelMsg})
    if (button) button->SetTabStop(enabled);
}

void CSessionGiphyMsgItemUI::ResendMessage() {
  ISessionService* service = GetSessionService();
  if (!service) return;
  const Vrel::CStringW sessionId = GetSessionId();
  service->ResendGiphyMessage(sessionId.GetString(), m_messageId.GetString());
  // The guard is held while the failed row is hidden and the notifications go out, and it is
  // released last, so handlers that run meanwhile find it set.
  SetResendGuard(true);
  ShowFailedSendRow(false);
  SendHub<kNotifyMessageResent>(sessionId.GetString(), m_messageId.GetString());
  NotifySessionMessagesChanged();
  SetResendGuard(false);
}

DuiLib::CDuiString CSessionGiphyMsgItemUI::GetText() const {
  // Cleared before the check, so a row without its labels keeps no text from an earlier call.
  m_accText.Empty();
  if (!m_pLbSendername || !m_pLbMsgtime) return DuiLib::CDuiString();
  Vrel::CStringW text(m_pLbSendername->GetText().GetData());
  text += u" ";
  // The external mark is spoken only while it is visible, between the sender's name and the time.
  if (m_pIconExternal && m_pIconExternal->IsVisible()) {
    text += m_pIconExternal->GetText().GetData();
    text += u" ";
  }
  text += m_pLbMsgtime->GetText().GetData();
  text += u",  Giphy Image, ";
  text += GetRepliesSummaryText();
  text += u" ";
  m_accText = text;
  return DuiLib::CDuiString(text.GetString());
}

DuiLib::CDuiString CSessionGiphyMsgItemUI::GetAccDisplayName() const {
  Vrel::CStringW name;
  // The failure comes first, so a screen reader announces it before the sender and the time.
  if (IsSendFailedMessage()) name = MediaSendFailedPrefix();
  name += GetText().GetData();
  return DuiLib::CDuiString(name.GetString());
}
