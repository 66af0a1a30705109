/*
 * Draws the attachments of an app card: a header that shows their count and folds them away, and
 * one tile per file that opens the file's link. Both build their controls from a layout in the
 * constructor and bind them by name, so a card can fill them before the list shows them. A tile
 * takes its texts, link and icon from the card's element first and asks for the preview picture
 * last. That picture may come at once or through a download callback, and the tile grows by the
 * preview's height when it is shown. The header holds no pointers to its tiles: it finds them as
 * the siblings that directly follow it in the column.
 */
#include "chat/items/cards/AppTemplateAttachmentItem.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "chat/ResourceIds.h"
#include "chat/items/cards/AppTemplateContentUI.h"
#include "chat/items/cards/ScrollCardControlIntoView.h"
#include "chat/items/richtext/RichText.h"
#include "chat/services/ChatDataManager.h"
#include "chat/items/cards/CardUrlDownloads.h"
#include "controls/DebugLine.h"
#include "host/IMessageTemplateAttachments.h"
#include "host/IMessageTemplateFileInfo.h"
#include "host/IMessageTemplateStyle.h"
#include "host/IMessageTemplateText.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/AccHelper.h"
#include "skarn/ClickGuard.h"
#include "win32/WideCrt.h"

namespace {

constexpr const WCHAR* kAttachmentShellExecute = u"asyncop_shellexecute";
// "asyncop_shellexecute" opens its text as a link with this mode: an attachment's target is
// an address, never a local file.
constexpr LPARAM kAttachmentOpenAsLink = 2;
// The chat data manager's kind for an icon chosen by the file name's extension.
constexpr int kIconByExtension = 100;
// The heights and the width here are logical units; the EstimateSize methods scale them with
// ToPixel.
constexpr int kGroupHeaderHeight = 16;
constexpr int kAttachmentTileWidth = 278;
constexpr int kAttachmentTileHeight = 66;
constexpr const WCHAR* kAttachmentTitleColor = u"#232333";
constexpr const WCHAR* kAttachmentDescriptionColor = u"#747487";
// Font numbers for the markup's "{f n}" tag, picked in TextMarkup by the bold flag.
constexpr int kAttachmentBoldFont = 3;
constexpr int kAttachmentRegularFont = 2;
// The preview box's width over its height.
constexpr float kAttachmentPreviewRatio = 1.7160494f;

Vrel::CStringW ControlTextOf(DuiLib::CControlUI* control) {
  return control ? Vrel::CStringW(control->GetText().View()) : Vrel::CStringW();
}

// What a reader hears of a label: its markup's plain text.
Vrel::CStringW LabelHeardText(DuiLib::CLabelUI* label) {
  return label ? Vrel::CStringW(label->GetAccText().View()) : Vrel::CStringW();
}

// "#" and six or eight hexadecimal digits: anything else from the card would break out of
// the markup's colour tag.
bool IsCardMarkupColor(const std::u16string& color) {
  // The lengths 7 and 9 count the "#". They are tested first, so an empty string never gets as far
  // as color[0].
  if ((color.size() != 7 && color.size() != 9) || color[0] != u'#') return false;
  return std::all_of(color.begin() + 1, color.end(), [](char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
  });
}

// A missing source, a failed read and an empty text all count as no text. The out string is
// written only on success, and callers hide their label on false.
bool ReadCardText(ns_kavo_messager::IMessageTemplateText* source, Vrel::CStringW& out) {
  std::u16string text;
  if (!source || !source->GetText(text) || text.empty()) return false;
  out = Vrel::CStringW(text.c_str());
  return true;
}

bool EndsWithNoCaseW(const Vrel::CStringW& text, const Vrel::CStringW& tail) {
  if (tail.GetLength() > text.GetLength()) return false;
  return _wcsicmp(text.Right(tail.GetLength()).GetString(), tail.GetString()) == 0;
}

// Takes 64-bit edges and narrows them only after the sums are halved, when they fit a LONG again.
RECT PreviewRect(int64_t l, int64_t t, int64_t r, int64_t b) {
  return RECT{static_cast<LONG>(l), static_cast<LONG>(t), static_cast<LONG>(r),
              static_cast<LONG>(b)};
}

}  // namespace

// Chooses which part of a picture is drawn (source) and where in the preview box it goes (dest). A
// picture that covers the box is cropped to the box's ratio and scaled to fill it; a side smaller
// than the box keeps its size and is centred, so nothing is stretched to fit. For a width or
// height of zero or less it returns false and leaves both rectangles untouched.
bool FitAttachmentPreview(int width, int height, RECT& source, RECT& dest) {
  if (width <= 0 || height <= 0) return false;
  // 64-bit copies keep sums such as W + BW from overflowing for a picture size near the int limit.
  const int64_t W = width, H = height;
  constexpr int64_t BW = kAttachmentPreviewWidth, BH = kAttachmentPreviewHeight;
  const bool narrow =
      static_cast<float>(width) / static_cast<float>(height) <= kAttachmentPreviewRatio;
  // Centred unscaled in both directions.
  const RECT centred = PreviewRect((BW - W) / 2, (BH - H) / 2, (W + BW) / 2, (H + BH) / 2);
  // Narrow means that the picture is, for its width, at least as tall as the box. Its width then
  // decides whether it can fill the box, while for a wide picture the height decides.
  if (narrow) {
    if (W >= BW) {
      // Keeps the full width and cuts equal strips off the top and bottom. If 1000 reaches the
      // box's width, a 1000 x 1000 picture gives a cut of 582 and a source from row 209 to row
      // 791. The cut is never more than H, because the picture is narrow.
      const auto cut = static_cast<int64_t>(static_cast<float>(width) / kAttachmentPreviewRatio);
      source = PreviewRect(0, (H - cut) / 2, W, (H + cut) / 2);
      dest = PreviewRect(0, 0, BW, BH);
    } else if (H >= BH) {
      // Tall but thinner than the box: the middle BH rows are drawn at their own size, with free
      // strips at the left and right.
      source = PreviewRect(0, (H - BH) / 2, W, (H + BH) / 2);
      dest = PreviewRect((BW - W) / 2, 0, (W + BW) / 2, BH);
    } else {
      // Smaller than the box both ways, so the whole picture is drawn unscaled. Only in such cases
      // is the centred rectangle free of negative edges.
      source = PreviewRect(0, 0, W, H);
      dest = centred;
    }
  } else if (H >= BH) {
    // The mirror case: full height, with the sides cut off. If 1000 reaches the box's height, a
    // 2000 x 1000 picture gives a cut of 1716 and a source from column 142 to column 1858.
    const auto cut = static_cast<int64_t>(static_cast<float>(height) * kAttachmentPreviewRatio);
    source = PreviewRect((W - cut) / 2, 0, (W + cut) / 2, H);
    dest = PreviewRect(0, 0, BW, BH);
  } else if (W >= BW) {
    // Wide but lower than the box: the middle BW columns are drawn at their own size, with free
    // strips above and below.
    source = PreviewRect((W - BW) / 2, 0, (W + BW) / 2, H);
    dest = PreviewRect(0, (BH - H) / 2, BW, (H + BH) / 2);
  } else {
    source = PreviewRect(0, 0, W, H);
    dest = centred;
  }
  return true;
}

// ---- the group header ----

CAppTemplateAttachmentOverallItem::CAppTemplateAttachmentOverallItem(
    DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback) {
  // The layout's controls are created inside this element. A missing layout is only logged; the
  // button pointer then stays null, which the other methods check for.
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutAppCardAttachmentGroup), u"xml", callback,
                      manager, this))
    WriteDebugLine(u"CAppTemplateAttachmentOverallItem", u"the header's layout is missing");
  // Bound now as well as at DoInit: the section fills the header before the list shows it.
  Bind();
}

CAppTemplateAttachmentOverallItem::~CAppTemplateAttachmentOverallItem() = default;

void CAppTemplateAttachmentOverallItem::DoInit() {
  CAppTemplateContentElementUI::DoInit();
  Bind();
}

// Runs from the constructor and again from DoInit. The early return matters: a second pass would
// set the spoken suffix back to unfolded even if the group had been folded meanwhile.
void CAppTemplateAttachmentOverallItem::Bind() {
  if (m_pBtnCollapse) return;
  m_pBtnCollapse = dynamic_cast<DuiLib::CButtonUI*>(FindSubControl(u"button_attachments_collapse"));
  if (!m_pBtnCollapse) return;
  m_pBtnCollapse->OnNotify +=
      DuiLib::MakeDelegate(this, &CAppTemplateAttachmentOverallItem::OnNotify);
  Skarn::CAccHelper::SetAccSuffixName(
      m_pBtnCollapse, module_res::Text(chat_res::kStringAppCardAttachmentsUnfolded).GetString());
}

SIZE CAppTemplateAttachmentOverallItem::EstimateSize(SIZE available) {
  return SIZE{available.cx, ToPixel(kGroupHeaderHeight)};
}

// Only a count of 1 takes the singular text; 0 goes through the plural format like 2 or more.
void CAppTemplateAttachmentOverallItem::SetAttachmentCount(int count) {
  if (!m_pBtnCollapse) return;
  const Vrel::CStringW text =
      count == 1 ? module_res::Text(chat_res::kStringAppCardOneAttachment)
                 : module_res::Formatted(chat_res::kStringAppCardAttachments, count);
  m_pBtnCollapse->SetText(text.GetString());
}

Vrel::CStringW CAppTemplateAttachmentOverallItem::GetHeaderText() const {
  return ControlTextOf(m_pBtnCollapse);
}

bool CAppTemplateAttachmentOverallItem::OnNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->pSender != m_pBtnCollapse) return true;
  if (msg->sType == DUI_MSGTYPE_CLICK) {
    // This test comes before the flip, so a click that ButtonJustClicked reports as a repeat does
    // not undo the fold just made.
    if (Skarn::ButtonJustClicked()) return false;
    m_bCollapsed = m_bCollapsed ? 0 : 1;
    ApplyCollapsed();
  } else if (msg->sType == DUI_MSGTYPE_SETFOCUS) {
    // Keyboard focus can land on a header that is scrolled out of sight.
    ScrollCardControlIntoView(m_pBtnCollapse);
  }
  return true;
}

// Brings the arrow, the tiles and the spoken state in line with m_bCollapsed. It uses the button
// unchecked, so it may run only once Bind has found it; OnNotify, subscribed on that very button,
// meets this.
void CAppTemplateAttachmentOverallItem::ApplyCollapsed() {
  const bool collapsed = m_bCollapsed != 0;
  Vrel::CStringW image;
  image.Format(u"res='%s' restype='TKIMGRES' halign='right' valign='center'",
               collapsed ? chat_res::kImageAppCardAttachmentsFold
                         : chat_res::kImageAppCardAttachmentsUnfold);
  m_pBtnCollapse->SetForeImage(image.GetString());
  // Outside such a column there are no tiles to hide, and only the arrow and the spoken state
  // change.
  if (auto* column = dynamic_cast<CAppTemplateContentUI*>(GetParent())) {
    bool after = false;
    for (int i = 0; i < column->GetCount(); ++i) {
      DuiLib::CControlUI* child = column->GetItemAt(i);
      if (child == this) {
        after = true;
        continue;
      }
      if (!after) continue;
      auto* element = dynamic_cast<CAppTemplateElementBase*>(child);
      // The group is the unbroken run of attachments after the header. In a column of header, two
      // attachments, footer and attachment, only the first two are folded. An element put between
      // the header and its tiles would therefore stop them from folding.
      if (!element || element->m_nKind != AppTemplateElement_Attachment) break;
      child->SetVisible(!collapsed);
    }
    // Hidden tiles change the column's height, so the parent has to lay itself out again.
    NeedParentUpdate();
  }
  const Vrel::CStringW state =
      module_res::Text(collapsed ? chat_res::kStringAppCardAttachmentsFolded
                                 : chat_res::kStringAppCardAttachmentsUnfolded);
  // The suffix serves a reader that comes to the button later; the notification announces the
  // change at once.
  Skarn::CAccHelper::SetAccSuffixName(m_pBtnCollapse, state.GetString());
  NotifyAccText(state.GetString());
}

// The full stop and CR LF end this element's part of the text. Without the button the text comes
// back empty.
void CAppTemplateAttachmentOverallItem::GetAccessibleText(Vrel::CStringW& text) {
  text.Empty();
  if (!m_pBtnCollapse) return;
  text = ControlTextOf(m_pBtnCollapse);
  text += u".";
  text += u"\r\n";
}

void CAppTemplateAttachmentOverallItem::SetKeyboardNavigable(bool navigable) {
  if (m_pBtnCollapse) m_pBtnCollapse->SetKeyboardEnabled(navigable);
}

bool CAppTemplateAttachmentOverallItem::HasFocus() {
  return m_pBtnCollapse && m_pBtnCollapse->IsFocused();
}

// ---- one attachment ----

CAppTemplateAttachmentItem::CAppTemplateAttachmentItem(DuiLib::CPaintManagerUI* manager,
                                                       DuiLib::IDialogBuilderCallback* callback) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutAppCardAttachment), u"xml", callback,
                      manager, this))
    WriteDebugLine(u"CAppTemplateAttachmentItem", u"the attachment's layout is missing");
  Bind();
}

CAppTemplateAttachmentItem::~CAppTemplateAttachmentItem() {
  // A preview that arrives after the tile is gone must find no waiter here.
  if (!m_strPendingPreview.IsEmpty())
    if (CDownloadFileByUrlMgr* downloads = CardUrlDownloads())
      downloads->RemoveCallback(m_strPendingPreview,
                                &CAppTemplateAttachmentItem::OnPreviewDownloaded, this);
}

void CAppTemplateAttachmentItem::DoInit() {
  CAppTemplateContentElementUI::DoInit();
  Bind();
}

// Finds the tile's controls by name, once. The name label stands for the whole layout: while it is
// missing nothing is subscribed, and a later DoInit tries again.
void CAppTemplateAttachmentItem::Bind() {
  if (m_pLbName) return;
  m_pBtnPreview = dynamic_cast<DuiLib::CButtonUI*>(FindSubControl(u"attachment_preview"));
  m_pContainerBody =
      dynamic_cast<DuiLib::CContainerUI*>(FindSubControl(u"container_attachment_body"));
  // The icon's name is spelt so in the layout.
  m_pIcon = dynamic_cast<DuiLib::CLabelUI*>(FindSubControl(u"dattachment_icon"));
  m_pLbName = dynamic_cast<DuiLib::CLabelUI*>(FindSubControl(u"txt_file_name"));
  m_pLbSize = dynamic_cast<DuiLib::CLabelUI*>(FindSubControl(u"txt_file_size"));
  m_pLbDescription = dynamic_cast<DuiLib::CLabelUI*>(FindSubControl(u"txt_file_description"));
  m_pBtnDownload = dynamic_cast<DuiLib::CButtonUI*>(FindSubControl(u"icon_ready_to_download"));
  if (!m_pLbName) return;
  const Vrel::CStringW download = module_res::Text(chat_res::kStringFileDownload);
  // EstimateSize reads this height back and adds it to the tile while the preview is shown.
  if (m_pBtnPreview) m_pBtnPreview->SetFixedHeight(kAttachmentPreviewHeight, true);
  for (DuiLib::CButtonUI* button : {m_pBtnPreview, m_pBtnDownload}) {
    if (!button) continue;
    button->OnNotify += DuiLib::MakeDelegate(this, &CAppTemplateAttachmentItem::OnNotify);
    // Both buttons start out named as the download; ShowPreview later names the preview after the
    // file and its size.
    Skarn::CAccHelper::SetAccDisplayName(button, download.GetString());
  }
}

bool CAppTemplateAttachmentItem::IsPreviewShown() const {
  return m_pBtnPreview && m_pBtnPreview->IsVisible();
}

// The size ignores the space on offer: 278 by 66 logical units, plus the preview's height while it
// is visible. Whoever shows or hides the preview thus changes the tile's height.
SIZE CAppTemplateAttachmentItem::EstimateSize(SIZE /*available*/) {
  SIZE size = {ToPixel(kAttachmentTileWidth), ToPixel(kAttachmentTileHeight)};
  if (IsPreviewShown()) size.cy += m_pBtnPreview->GetFixedHeight(true);
  return size;
}

// Wraps a text in the label's markup, from the inside out: colour, italics, font. An unstyled
// title becomes "{f 3}{c #232333}", the escaped name, then "{/c}{/f}". The colour and bold
// arguments are defaults that the card's own style can replace.
Vrel::CStringW CAppTemplateAttachmentItem::TextMarkup(
    const Vrel::CStringW& text, ns_kavo_messager::IMessageTemplateText* source, const WCHAR* color,
    int bold) {
  std::u16string shownColor = color;
  int italic = 0;
  if (ns_kavo_messager::IMessageTemplateStyle* style = source ? source->GetStyle() : nullptr) {
    std::u16string given;
    style->GetColor(given);
    // A colour that fails the check is ignored and the default stays, since the value goes into
    // the tag unescaped.
    if (IsCardMarkupColor(given)) shownColor = given;
    style->GetBold(bold);
    style->GetItalic(italic);
  }
  Vrel::CStringW markup = u"{c ";
  markup += shownColor.c_str();
  markup += u"}";
  // The text comes from the card, so braces in it must not act as tags of the label's markup.
  markup += module_res::MarkupEscaped(text);
  markup += u"{/c}";
  if (italic) markup = Vrel::CStringW(u"{i}") + markup + u"{/i}";
  Vrel::CStringW font;
  font.Format(u"{f %d}", bold ? kAttachmentBoldFont : kAttachmentRegularFont);
  return font + markup + u"{/f}";
}

// Shows the file's name, completed with its extension. Without a title the label is hidden and
// m_strFileName is left as it was.
void CAppTemplateAttachmentItem::FillTitle(ns_kavo_messager::IMessageTemplateAttachments* element,
                                           ns_kavo_messager::IMessageTemplateText* title) {
  Vrel::CStringW name;
  if (!ReadCardText(title, name)) {
    m_pLbName->SetVisible(false);
    return;
  }
  std::u16string extension;
  if (element->GetFileExtension(extension) && !extension.empty()) {
    const Vrel::CStringW dotted = Vrel::CStringW(u".") + extension.c_str();
    // The comparison ignores case: with the extension "pdf", "Report" becomes "Report.pdf" while
    // "Report.PDF" stays as it is.
    if (!EndsWithNoCaseW(name, dotted)) name += dotted;
  }
  m_strFileName = name;
  m_pLbName->SetShowHtml(true);
  m_pLbName->SetText(TextMarkup(name, title, kAttachmentTitleColor, 1).GetString());
  m_pLbName->SetVisible(true);
}

void CAppTemplateAttachmentItem::FillDescription(
    ns_kavo_messager::IMessageTemplateText* description) {
  Vrel::CStringW text;
  if (!ReadCardText(description, text)) {
    m_pLbDescription->SetVisible(false);
    return;
  }
  m_strDescription = text;
  m_pLbDescription->SetShowHtml(true);
  m_pLbDescription->SetText(
      TextMarkup(text, description, kAttachmentDescriptionColor, 0).GetString());
  if (!m_pLbDescription->IsVisible()) m_pLbDescription->SetVisible(true);
}

// Fills the tile from the card's element, and does nothing unless the three text labels were
// bound. The order counts: the title sets the file name that picks the icon, and the name and size
// must be in their labels before RequestPreview, because ShowPreview reads them for the spoken
// name.
void CAppTemplateAttachmentItem::SetAttachmentElement(
    ns_kavo_messager::IMessageTemplateAttachments* element) {
  if (!element || !m_pLbName || !m_pLbSize || !m_pLbDescription) return;
  if (ns_kavo_messager::IMessageTemplateFileInfo* info = element->GetFileInfo()) {
    FillTitle(element, info->GetTitle());
    FillDescription(info->GetDescription());
  }
  ULONGLONG bytes = 0;
  if (!element->GetFileSize(bytes)) {
    m_pLbSize->SetVisible(false);
  } else {
    // The size is unsigned but the formatter takes a signed number: a value above the int64
    // maximum is capped, as it would otherwise turn negative.
    constexpr ULONGLONG kLargest = static_cast<ULONGLONG>(std::numeric_limits<int64_t>::max());
    m_strSize = richtext::FormatFileSize(static_cast<int64_t>(std::min(bytes, kLargest)));
    if (!m_strSize.IsEmpty()) {
      // Writes the plain size into the label and hides the download button, the look without the
      // mouse.
      SetHoverLook(false);
      if (!m_pLbSize->IsVisible()) m_pLbSize->SetVisible(true);
    }
  }
  std::u16string link;
  if (element->GetLinkUrl(link)) m_strLink = Vrel::CStringW(link.c_str());
  if (m_pIcon) {
    if (CChatDataManager* data = GetChatDataManager()) {
      Vrel::CStringW icon;
      data->GetFileTypeIcon(icon, m_strFileName.GetString(), kIconByExtension);
      m_pIcon->SetBkImage(icon.GetString());
      m_pIcon->SetVisible(true);
    }
  }
  RequestPreview(element);
}

void CAppTemplateAttachmentItem::RequestPreview(
    ns_kavo_messager::IMessageTemplateAttachments* element) {
  std::u16string url;
  if (!element->GetPreviewUrl(url) || url.empty()) {
    if (m_pBtnPreview) m_pBtnPreview->SetVisible(false);
    return;
  }
  // A request id is kept while a download is under way, so filling the tile again does not start a
  // second one.
  if (!m_strPendingPreview.IsEmpty()) return;
  CDownloadFileByUrlMgr* downloads = CardUrlDownloads();
  if (!downloads) return;
  // The tile registers itself as the callback's context, which is why the destructor has to
  // withdraw it with the same id and function.
  const Vrel::CStringW path = downloads->RequestDownload(
      Vrel::CStringW(url.c_str()), &CAppTemplateAttachmentItem::OnPreviewDownloaded, this,
      m_strPendingPreview, 0, FALSE, Vrel::CStringW(), 0);
  // The path may still be empty here. ShowPreview then gives the tile its look without a preview
  // until the callback brings the file.
  ShowPreview(path);
}

void CAppTemplateAttachmentItem::OnPreviewDownloaded(void* context, const WCHAR* localPath,
                                                     const UrlDownloadProgress& progress,
                                                     const WCHAR* /*address*/,
                                                     const WCHAR* /*requestId*/) {
  auto* item = static_cast<CAppTemplateAttachmentItem*>(context);
  // Reports of partial progress are passed over; only the final one ends the wait.
  if (!item || !progress.finished) return;
  // Cleared on failure too, so that the destructor has no callback to withdraw and a later fill
  // can ask again. A failed download leaves the tile without a preview.
  item->m_strPendingPreview.Empty();
  if (localPath && *localPath) item->ShowPreview(Vrel::CStringW(localPath));
}

// Switches the tile between its two looks. The preview shows only if the path is usable, the
// picture loads and FitAttachmentPreview accepts its size; otherwise the button is hidden and the
// body gets the whole background.
void CAppTemplateAttachmentItem::ShowPreview(const Vrel::CStringW& path) {
  if (!m_pBtnPreview || !m_pContainerBody) return;
  const DuiLib::TImageInfo* image = nullptr;
  // A quote in the path would end the image attribute early: such a file shows no preview.
  if (!path.IsEmpty() && path.Find(u'\'') < 0 && m_pManager) {
    DuiLib::TDrawInfo picture;
    picture.sName = DuiLib::CDuiString(path.View());
    // Loads the picture now because its width and height are needed to work out the crop.
    image = m_pManager->PrepareDrawInfo(picture);
  }
  RECT source = {}, dest = {};
  if (!image || !FitAttachmentPreview(image->nX, image->nY, source, dest)) {
    Vrel::CStringW back;
    back.Format(u"res='%s' restype='TKIMGRES' source='0,0,380,70' corner='12,12,12,12'",
                chat_res::kImageAppCardAttachmentBack);
    m_pContainerBody->SetBkImage(back.GetString());
    m_pBtnPreview->SetVisible(false);
    // With no path there is nothing to name yet. A path whose picture could not be used still goes
    // on to the naming below.
    if (path.IsEmpty()) return;
  } else {
    Vrel::CStringW back;
    // Beside a preview the body uses only the lower half of the same background picture, rows 35
    // to 70, with no top corners kept.
    back.Format(u"res='%s' restype='TKIMGRES' source='0,35,380,70' corner='0,0,12,12'",
                chat_res::kImageAppCardAttachmentBack);
    m_pContainerBody->SetBkImage(back.GetString());
    Vrel::CStringW normal;
    normal.Format(u"file='%s' source='%d,%d,%d,%d' dest='%d,%d,%d,%d' antialiasing='false' ",
                  path.GetString(), source.left, source.top, source.right, source.bottom, dest.left,
                  dest.top, dest.right, dest.bottom);
    m_pBtnPreview->SetNormalImage(normal.GetString());
    m_pBtnPreview->SetVisible(true);
    // The tile has just become taller, so its parent must measure it again.
    NeedParentUpdate();
  }
  // Joins what a reader hears of the name and the size, each followed by a comma, as the preview
  // button's spoken name.
  Vrel::CStringW name;
  if (m_pLbName) name += LabelHeardText(m_pLbName) + u",";
  if (m_pLbSize) name += LabelHeardText(m_pLbSize) + u",";
  Skarn::CAccHelper::SetAccDisplayName(m_pBtnPreview, name.GetString());
}

// Switches the size label and the download button together, for the mouse and for keyboard use
// alike. A size of "2 MB" reads "2 MB - " and the download word while on, and "2 MB" again when
// off.
void CAppTemplateAttachmentItem::SetHoverLook(bool on) {
  if (!m_pLbSize || !m_pBtnDownload) return;
  if (on) {
    const Vrel::CStringW download = module_res::Text(chat_res::kStringFileDownload);
    m_pLbSize->SetText(
        (m_strSize.IsEmpty() ? download : m_strSize + u" - " + download).GetString());
    // The label may have been hidden for want of a size; it now has the download word to show.
    m_pLbSize->SetVisible(true);
  } else {
    m_pLbSize->SetText(m_strSize.GetString());
    // Without a size there is no text left once the download word is gone, so the label goes as
    // well.
    if (m_strSize.IsEmpty()) m_pLbSize->SetVisible(false);
  }
  m_pBtnDownload->SetVisible(on);
}

void CAppTemplateAttachmentItem::Open() {
  if (!m_pManager || m_strLink.IsEmpty()) return;
  // Sent from the tile, so the panel that shows it hands it to its page; the receiver takes
  // the string over.
  auto* link = new Vrel::CStringW(m_strLink);
  // The last argument posts the notification instead of sending it at once, so the link travels as
  // a heap copy that does not depend on this tile still being there.
  m_pManager->SendNotify(this, kAttachmentShellExecute, reinterpret_cast<WPARAM>(link),
                         kAttachmentOpenAsLink, true);
}

void CAppTemplateAttachmentItem::DoEvent(DuiLib::TEventUI& event) {
  switch (event.Type) {
    case DuiLib::UIEVENT_MOUSEENTER: SetHoverLook(true); break;
    case DuiLib::UIEVENT_MOUSELEAVE: SetHoverLook(false); break;
    case DuiLib::UIEVENT_MOUSEMOVE:
      // A move inside the tile ends here with the hand cursor and does not reach the base class.
      if (::PtInRect(&GetPos(), event.ptMouse)) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
        return;
      }
      break;
    case DuiLib::UIEVENT_BUTTONUP:
      // A repeated click is swallowed whole: it neither opens the link again nor reaches the base
      // class.
      if (Skarn::ButtonJustClicked()) return;
      Open();
      break;
    default: break;
  }
  CAppTemplateContentElementUI::DoEvent(event);
}

// Either button opens the same link as a click on the tile. Messages from other senders pass
// through untouched.
bool CAppTemplateAttachmentItem::OnNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || (msg->pSender != m_pBtnPreview && msg->pSender != m_pBtnDownload)) return true;
  if (msg->sType == DUI_MSGTYPE_CLICK) {
    if (Skarn::ButtonJustClicked()) return false;
    Open();
  } else if (msg->sType == DUI_MSGTYPE_SETFOCUS) {
    ScrollCardControlIntoView(msg->pSender);
  }
  return true;
}

// Puts the name, size and description on one line, without their markup. The closing full stop and
// CR LF are added only if the description label exists.
void CAppTemplateAttachmentItem::GetAccessibleText(Vrel::CStringW& text) {
  text.Empty();
  if (m_pLbName) text += LabelHeardText(m_pLbName) + u" ";
  if (m_pLbSize) text += LabelHeardText(m_pLbSize) + u" ";
  if (!m_pLbDescription) return;
  text += LabelHeardText(m_pLbDescription);
  text += u".";
  text += u"\r\n";
}

void CAppTemplateAttachmentItem::SetKeyboardNavigable(bool navigable) {
  if (m_pBtnPreview) m_pBtnPreview->SetKeyboardEnabled(navigable);
  if (m_pBtnDownload) m_pBtnDownload->SetKeyboardEnabled(navigable);
  // A keyboard user cannot hover, so the download button is shown for as long as keyboard use is
  // on; a hidden button could not be reached.
  SetHoverLook(navigable);
}

bool CAppTemplateAttachmentItem::HasFocus() { return m_pBtnPreview && m_pBtnPreview->IsFocused(); }
