/*
 * Fills a card's footer with text, time and pictures, some of which may arrive later. SetFooter
 * writes either styled pieces or plain text, then asks the download manager for the icon; styled
 * text also starts requests for its inline images. A picture already on disk is shown at once,
 * while the others come through static callbacks that receive the item as their context. The
 * pending request ids are the shared state: they prevent duplicate requests and let the destructor
 * withdraw the callbacks.
 */
#include "chat/items/cards/AppTemplateFooterItem.h"

#include <algorithm>
#include <ctime>

#include "chat/ResourceIds.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/items/cards/AppTemplateMsgParser.h"
#include "chat/items/cards/CardUrlDownloads.h"
#include "controls/DebugLine.h"
#include "host/IMessageTemplateSubBody.h"
#include "host/TemplateStyledSegment.h"
#include "module/ModuleAccessors.h"
#include "vadorar/Time.h"

namespace {

constexpr DWORD kFooterLinkMask = 0x4000000;  // ENM_LINK
constexpr const WCHAR* kFooterTimePattern = u"%m/%d/%Y %I:%M %p";

// The picture attribute of a local file; empty for a path that would end the attribute early
// or a file that is no picture.
Vrel::CStringW FooterPictureOf(DuiLib::CPaintManagerUI* manager, const Vrel::CStringW& path) {
  // The path is put between single quotes below, so a quote inside it would cut the attribute
  // short.
  if (!manager || path.IsEmpty() || path.Find(u'\'') >= 0) return Vrel::CStringW();
  DuiLib::TDrawInfo picture;
  picture.sName = DuiLib::CDuiString(path.View());
  // Preparing the picture here proves that it decodes to a real size before any control is told to
  // show it.
  const DuiLib::TImageInfo* image = manager->PrepareDrawInfo(picture);
  if (!image || image->nX <= 0 || image->nY <= 0) return Vrel::CStringW();
  Vrel::CStringW attribute;
  attribute.Format(u"file='%s'", path.GetString());
  return attribute;
}

}  // namespace

Vrel::CStringW FormatFooterTime(LONGLONG milliseconds) {
  // The division drops the part of a second: 61999 ms becomes 61 s.
  if (milliseconds <= 0) return Vrel::CStringW();
  // The instant's own local time: no hour is taken off in daylight-saving time.
  const Vrel::CTime time(milliseconds / 1000);
  // The broken-down time is used only as a test that the calendar can hold the instant; the text
  // itself comes from Format.
  struct tm local = {};
  if (!time.GetLocalTm(&local)) return Vrel::CStringW();
  return time.Format(kFooterTimePattern);
}

CAppTemplateFooterItem::CAppTemplateFooterItem(DuiLib::CPaintManagerUI* manager,
                                               DuiLib::IDialogBuilderCallback* callback) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutAppCardFooter), u"xml", callback, manager,
                      this))
    WriteDebugLine(u"CAppTemplateFooterItem", u"the footer's layout is missing");
  Bind();
}

CAppTemplateFooterItem::~CAppTemplateFooterItem() {
  // A picture that arrives after the footer is gone must find no waiter here.
  if (CDownloadFileByUrlMgr* downloads = CardUrlDownloads()) {
    // Removal passes the same function and context as the request did, together with the id stored
    // for that address.
    for (const auto& [url, requestId] : m_pendingImages)
      downloads->RemoveCallback(requestId, &CAppTemplateFooterItem::OnImageDownloaded, this);
    if (!m_strPendingIcon.IsEmpty())
      downloads->RemoveCallback(m_strPendingIcon, &CAppTemplateFooterItem::OnIconDownloaded, this);
  }
  m_pendingImages.clear();
}

void CAppTemplateFooterItem::DoInit() {
  CAppTemplateContentElementUI::DoInit();
  Bind();
}

void CAppTemplateFooterItem::Bind() {
  // The constructor and DoInit both call this, so a bound edit ends it early; otherwise the notify
  // delegate would be added twice.
  if (m_pEditInfo) return;
  m_pIcon = FindSubControl(u"footer_icon");
  m_pEditInfo = dynamic_cast<CMarkdownUIRichEdit*>(FindSubControl(u"edit_footer_info"));
  if (!m_pEditInfo) return;
  // The link flag is added to the existing mask, so the events the edit already reports stay on.
  m_pEditInfo->SetEventMask(m_pEditInfo->GetEventMask() | kFooterLinkMask);
  m_pEditInfo->OnNotify += DuiLib::MakeDelegate(this, &CAppTemplateFooterItem::OnNotify);
}

void CAppTemplateFooterItem::SetFooter(const TemplateFooterInfo& info) {
  if (!m_pIcon || !m_pEditInfo) return;
  const Vrel::CStringW time = FormatFooterTime(info.time);
  m_strFooterText = info.text;
  if (!m_strFooterText.IsEmpty()) m_strFooterText += u" ";
  m_strFooterText += time;
  std::vector<ns_kavo_messager::TemplateStyledSegment> pieces;
  if (info.section && info.section->GetFooterStyledSegments(pieces) && !pieces.empty()) {
    // The time becomes a last piece with its own leading space, so pieces reading "Sent" end as
    // "Sent 03/05/2021 02:07 PM". Without a valid time no piece is added.
    if (info.time > 0 && !time.IsEmpty()) {
      ns_kavo_messager::TemplateStyledSegment tail;
      tail.text = Vrel::CStringW(u" ") + time;
      pieces.push_back(tail);
    }
    m_bStyled = true;
    // The old ranges belong to the previous text and must go before the new pieces are recorded,
    // because RequestInlineImages walks this list next.
    m_segments.clear();
    m_strStyledPlain.Empty();
    richtext::AppendStyledSegments(m_pEditInfo, pieces, GetCardParser(), m_segments,
                                   m_strStyledPlain);
    RequestInlineImages();
  } else {
    ShowPlainText();
  }
  // The icon stays hidden until a usable picture is there, so a missing or failed one takes no
  // width in EstimateSize.
  m_pIcon->SetVisible(false);
  CDownloadFileByUrlMgr* downloads = CardUrlDownloads();
  // While an icon request is pending no second one is made, since only one request id can be held
  // for removal.
  if (info.iconUrl.IsEmpty() || !m_strPendingIcon.IsEmpty() || !downloads) return;
  const Vrel::CStringW path =
      downloads->RequestDownload(info.iconUrl, &CAppTemplateFooterItem::OnIconDownloaded, this,
                                 m_strPendingIcon, 0, FALSE, Vrel::CStringW(), 0);
  // An empty path, as when the icon still has to be fetched, changes nothing here;
  // OnIconDownloaded then shows it later.
  ShowIcon(path);
}

void CAppTemplateFooterItem::ShowPlainText() {
  m_pEditInfo->SetText(m_strFooterText.GetString());
  richtext::DetectUrls(m_pEditInfo, GetCardParser());
  richtext::DetectPhoneNumbers(m_pEditInfo);
}

void CAppTemplateFooterItem::ShowIcon(const Vrel::CStringW& path) {
  const Vrel::CStringW picture = FooterPictureOf(m_pManager, path);
  if (!m_pIcon || picture.IsEmpty()) return;
  m_pIcon->SetBkImage(picture.GetString());
  m_pIcon->SetVisible(true);
  NeedParentUpdate();
}

void CAppTemplateFooterItem::OnIconDownloaded(void* context, const WCHAR* localPath,
                                              const UrlDownloadProgress& progress,
                                              const WCHAR* /*address*/,
                                              const WCHAR* /*requestId*/) {
  auto* item = static_cast<CAppTemplateFooterItem*>(context);
  // Progress reports before the end are ignored, so the request stays pending until it has
  // finished, whether it succeeded or failed.
  if (!item || !progress.finished) return;
  item->m_strPendingIcon.Empty();
  if (localPath && *localPath) item->ShowIcon(Vrel::CStringW(localPath));
}

void CAppTemplateFooterItem::RequestInlineImages() {
  CDownloadFileByUrlMgr* downloads = CardUrlDownloads();
  if (!downloads) return;
  for (const RichTextSegment& segment : m_segments) {
    const Vrel::CStringW url(segment.link.View());
    // Segments sharing an address wait on one request. If two ranges use the same picture, the
    // second is skipped here and InsertImageFor fills both when it arrives.
    if (url.IsEmpty() || m_pendingImages.count(url)) continue;
    Vrel::CStringW requestId;
    const Vrel::CStringW path =
        downloads->RequestDownload(url, &CAppTemplateFooterItem::OnImageDownloaded, this, requestId,
                                   0, FALSE, Vrel::CStringW(), 0);
    // A path means the picture is available now and goes into this range directly; an id alone
    // means it is still to come and must be remembered.
    if (!path.IsEmpty()) {
      richtext::InsertInlineImage(m_pEditInfo, segment.start, segment.end, false, path);
      NeedUpdate();
    } else if (!requestId.IsEmpty()) {
      m_pendingImages[url] = requestId;
    }
  }
}

void CAppTemplateFooterItem::InsertImageFor(const Vrel::CStringW& url, const Vrel::CStringW& path) {
  for (const RichTextSegment& segment : m_segments) {
    if (Vrel::CStringW(segment.link.View()) != url) continue;
    richtext::InsertInlineImage(m_pEditInfo, segment.start, segment.end, false, path);
    NeedUpdate();
  }
}

void CAppTemplateFooterItem::OnImageDownloaded(void* context, const WCHAR* localPath,
                                               const UrlDownloadProgress& progress,
                                               const WCHAR* address, const WCHAR* /*requestId*/) {
  auto* item = static_cast<CAppTemplateFooterItem*>(context);
  if (!item || !address || !progress.finished) return;
  const Vrel::CStringW url(address);
  // The entry is dropped on failure too, so the destructor does not remove a finished request and
  // the address can be asked for again.
  item->m_pendingImages.erase(url);
  // Failed: the range keeps what the styled text wrote.
  if (localPath && *localPath) item->InsertImageFor(url, Vrel::CStringW(localPath));
}

SIZE CAppTemplateFooterItem::EstimateSize(SIZE available) {
  int width = std::max<LONG>(0, available.cx);
  int height = 0;
  if (m_pIcon) {
    const RECT pad = ToPixel(m_pIcon->GetPadding());
    // A visible icon narrows the text: with 300 available, an icon 16 wide and paddings of 4 on
    // both sides, 276 remain. A hidden icon leaves the full width.
    if (m_pIcon->IsVisible()) width -= m_pIcon->GetFixedWidth(true) + pad.left + pad.right;
    if (m_pEditInfo && m_pEditInfo->IsVisible()) {
      // The edit is fitted to the width first, because its height, read next, depends on how the
      // text wraps. The row takes the taller of the two: text of 18 beside an icon of 16 with 2
      // above and below gives 20.
      richtext::FitRichEditToText(m_pEditInfo, std::max(0, width));
      height = std::max(m_pEditInfo->GetFixedHeight(true),
                        m_pIcon->GetFixedHeight(true) + pad.top + pad.bottom);
    }
  }
  return SIZE{available.cx, height};
}

bool CAppTemplateFooterItem::OnNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  // Notifications from other senders are passed over with the same true result as handled ones.
  if (!msg || msg->pSender != m_pEditInfo) return true;
  if (msg->sType == DUI_MSGTYPE_MOUSEENTERLINK) richtext::ShowLinkHoverCard(m_pEditInfo);
  else if (msg->sType == DUI_MSGTYPE_MOUSELEAVELINK) richtext::HideLinkHoverCard(m_pEditInfo);
  return true;
}

void CAppTemplateFooterItem::GetAccessibleText(Vrel::CStringW& text) {
  text.Empty();
  if (!m_pEditInfo) return;
  // Styled text is read from the plain form collected while it was filled in, and unstyled text
  // from the edit itself.
  text = m_bStyled ? m_strStyledPlain : Vrel::CStringW(m_pEditInfo->GetText().View());
  text += u".";
  text += u"\r\n";
}

void CAppTemplateFooterItem::OnAttachedToCard() {
  // The card's face for the edit's link and menu messages, once the card item offers one.
  auto* card = dynamic_cast<CAppTemplateMsgItemUI*>(m_pOwner);
  auto* face = dynamic_cast<DuiLib::IMessageFilterUI*>(m_pOwner);
  // The sink is set only when the owner is a card item and also implements the filter interface;
  // otherwise the edit keeps the sink it has.
  if (card && face && m_pEditInfo) m_pEditInfo->SetMessageSink(face);
}
