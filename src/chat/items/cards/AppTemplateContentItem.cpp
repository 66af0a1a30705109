/*
 * Shows one piece of card text as an optional key above a value, with link, edit, highlight and
 * folding behaviour. DoInit finds the controls and hooks their events, SetContent then fills them
 * from a message, a field or plain text, and EstimateSize measures the result and decides how much
 * of it is shown. The link flag in m_textStyle, set while filling, steers the later hover,
 * keyboard and focus handling. Inline pictures may arrive after the text: finished downloads come
 * back through a static callback, which puts them into the ranges kept in m_segments and asks for
 * a new layout.
 */
#include "chat/items/cards/AppTemplateContentItem.h"

#include <algorithm>
#include <type_traits>

#include "chat/ResourceIds.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/items/cards/AppTemplateMsgParser.h"
#include "chat/items/cards/CardUrlDownloads.h"
#include "chat/items/cards/CardShellRequests.h"
#include "chat/services/ChatFileTransferManager.h"
#include "controls/DebugLine.h"
#include "host/IMessageTemplateField.h"
#include "host/IMessageTemplateMessage.h"
#include "host/IMessageTemplateStyle.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "skarn/AccHelper.h"
#include "win32/WideCrt.h"

namespace {

// What a backend read that answers success without writing leaves in its string.
constexpr const char16_t* kUnreadText = u"Empty content!";
// The shell request opens its text as a link with this mode.
constexpr LPARAM kOpenAsLink = 2;
constexpr BYTE kHoverUnderline = 2;
constexpr const WCHAR* kSecondaryColor = u"#6C6C7F";
constexpr int kSecondaryFont = 1;
constexpr const WCHAR* kHighlightImage =
    u"res='app_template_highlight_bkground.svg' restype='TKIMGRES' corner='6,6,6,6'";

// False for a missing element, a failed read or an empty text, and then out keeps its old value.
// Callers use the result to hide the control or to skip the step.
template <class Element>
bool ReadText(Element* element, bool (Element::*read)(std::u16string&), Vrel::CStringW& out) {
  std::u16string text = kUnreadText;
  if (!element || !(element->*read)(text) || text.empty()) return false;
  out = Vrel::CStringW(std::move(text));
  return true;
}

CAppTemplateContentItem* ItemOf(void* context) {
  return static_cast<CAppTemplateContentItem*>(context);
}

// Null while there is no transfer manager, so callers have to check, the destructor included.
CDownloadFileByUrlMgr* UrlDownloads() {
  CChatFileTransferManager* transfers = GetChatFileTransferManager();
  return transfers ? &transfers->GetUrlDownloads() : nullptr;
}

}  // namespace

CAppTemplateContentItem::CAppTemplateContentItem(DuiLib::CPaintManagerUI* manager,
                                                 DuiLib::IDialogBuilderCallback* callback) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutAppCardContentItem), u"XML", callback,
                      manager, this))
    WriteDebugLine(u"CAppTemplateContentItem", u"the content item's layout is missing");
}

CAppTemplateContentItem::~CAppTemplateContentItem() {
  // Before the strings go: a download that ends later must find no waiter here.
  if (CDownloadFileByUrlMgr* downloads = UrlDownloads())
    for (const auto& [url, requestId] : m_pendingImages)
      downloads->RemoveCallback(requestId, &CAppTemplateContentItem::OnImageDownloaded, this);
  // Requests are withdrawn above with the same function and context they were registered with, as
  // that pair identifies the waiter.
  m_pendingImages.clear();
  // The manager holds a plain pointer to its filters and would otherwise call into a destroyed
  // item on the next message.
  if (m_pFilterManager) m_pFilterManager->RemovePreMessageFilter(this);
}

LPVOID CAppTemplateContentItem::GetInterface(LPCTSTR name) {
  if (name && _wcsicmp(name, u"AppTemplateContentItem") == 0) return this;
  return CAppTemplateContentElementUI::GetInterface(name);
}

void CAppTemplateContentItem::DoInit() {
  CAppTemplateContentElementUI::DoInit();
  // Gives null without a manager. The casts below also turn a control of an unexpected type into
  // null, so one check covers both cases.
  auto find = [this](LPCTSTR name) {
    return m_pManager ? m_pManager->FindSubControlByName(this, name) : nullptr;
  };
  m_pKeyEdit = dynamic_cast<CMarkdownUIRichEdit*>(find(u"edit_content_key"));
  m_pValueContainer = dynamic_cast<DuiLib::CContainerUI*>(find(u"container_content_value"));
  m_pValueEdit = dynamic_cast<CMarkdownUIRichEdit*>(find(u"edit_content_value"));
  m_pEditAction = dynamic_cast<DuiLib::CContainerUI*>(find(u"container_content_value_edit_action"));
  m_pEditButton = dynamic_cast<DuiLib::CButtonUI*>(find(u"button_content_value_edit"));
  m_pShowMore = dynamic_cast<DuiLib::CButtonUI*>(find(u"btn_show_more"));
  if (!HasEdits()) WriteDebugLine(u"CAppTemplateContentItem", u"a content control is missing");
  for (CMarkdownUIRichEdit* edit : {m_pKeyEdit, m_pValueEdit}) {
    if (!edit) continue;
    // A rich edit reports link events only with this bit in its mask; the bits already set are
    // kept.
    edit->SetEventMask(edit->GetEventMask() | ENM_LINK);
    edit->OnNotify += DuiLib::MakeDelegate(this, &CAppTemplateContentItem::OnNotify);
  }
  // Hover events are needed for the value alone, whose whole text can be a link.
  if (m_pValueEdit)
    m_pValueEdit->OnEvent += DuiLib::MakeDelegate(this, &CAppTemplateContentItem::OnValueEditEvent);
  if (m_pEditButton) {
    m_pEditButton->OnNotify += DuiLib::MakeDelegate(this, &CAppTemplateContentItem::OnNotify);
    Skarn::CAccHelper::SetAccPrefixName(
        m_pEditButton, module_res::Text(chat_res::kStringAppCardEditTitle).GetString());
  }
  if (m_pShowMore) {
    m_pShowMore->OnNotify += DuiLib::MakeDelegate(this, &CAppTemplateContentItem::OnNotify);
    UpdateShowMoreText();
  }
}

void CAppTemplateContentItem::SetManager(DuiLib::CPaintManagerUI* manager,
                                         DuiLib::CControlUI* parent, bool init) {
  // The old manager is remembered separately because the base call replaces m_pManager. Removing
  // before adding also keeps the item registered once when the same manager is set again; a null
  // manager leaves it unregistered.
  if (m_pFilterManager) m_pFilterManager->RemovePreMessageFilter(this);
  m_pFilterManager = manager;
  CAppTemplateContentElementUI::SetManager(manager, parent, init);
  if (m_pFilterManager) m_pFilterManager->AddPreMessageFilter(this);
}

void CAppTemplateContentItem::SetContent(AppTemplateContentStyle style, const Vrel::CStringW& text,
                                         ns_kavo_messager::IMessageTemplateMessage* message,
                                         ns_kavo_messager::IMessageTemplateField* field) {
  // Kept for OpenEditWindow, which passes it on.
  m_nContentStyle = style;
  switch (style) {
    case AppTemplateContentStyle_Message: SetMessageElement(message); break;
    case AppTemplateContentStyle_Field: SetFieldElement(field); break;
    case AppTemplateContentStyle_Plain:
    case AppTemplateContentStyle_Secondary: SetPlainText(text, style); break;
    // Other styles just store the text; the edits stay as they are.
    default: m_strValue = text; break;
  }
}

void CAppTemplateContentItem::ReadStyle(ns_kavo_messager::IMessageTemplateStyle* style) {
  if (!style) return;
  std::u16string color;
  style->GetColor(color);
  // An empty colour means the style gives none, so the current one stays.
  if (!color.empty()) m_textStyle.color = Vrel::CStringW(color);
  style->GetBold(m_textStyle.bold);
  style->GetItalic(m_textStyle.italic);
}

void CAppTemplateContentItem::WriteStyledValue(
    const std::vector<ns_kavo_messager::TemplateStyledSegment>& pieces) {
  // Makes GetAccessibleText read the plain text collected here instead of the edit's own content.
  m_bStyled = true;
  m_segments.clear();
  m_strStyledPlain.Empty();
  m_pValueEdit->SetText(u"");
  m_pValueEdit->ClearSegments();
  richtext::AppendStyledSegments(m_pValueEdit, pieces, GetCardParser(), m_segments,
                                 m_strStyledPlain);
  // Has to come last, since it works from the segments that the append has just filled.
  RequestInlineImages();
}

void CAppTemplateContentItem::MarkLinks(CMarkdownUIRichEdit* edit) {
  richtext::DetectUrls(edit, GetCardParser());
  richtext::DetectPhoneNumbers(edit);
}

// Needs the value text in the edit already, because the link segment is sized from it. For "Open
// report" the segment runs from 0 to 11 and leads to m_strLinkUrl, whatever the text says. Without
// a link, addresses and phone numbers inside the text are detected instead.
void CAppTemplateContentItem::ApplyLinkFlag() {
  richtext::ApplyTextStyle(m_pValueEdit, m_textStyle);
  if (m_textStyle.link) {
    RichTextSegment whole;
    whole.kind = 1;
    whole.start = 0;
    whole.end = m_pValueEdit->GetTextLength();
    whole.text = DuiLib::CDuiString(m_strValue.View());
    whole.link = DuiLib::CDuiString(m_strLinkUrl.View());
    m_pValueEdit->AddSegment(whole);
    m_pValueEdit->SetURLTabKeyNavigate(true);
  } else {
    MarkLinks(m_pValueEdit);
  }
}

// Serves messages and fields alike; Element has to offer the reads used here. The order counts:
// the text goes in first, the style and highlight are read next, and the link comes after the
// editable flag because it clears it. ApplyLinkFlag then applies the outcome of all of them.
template <class Element>
void CAppTemplateContentItem::FillValue(Element* element, bool mayEdit) {
  std::vector<ns_kavo_messager::TemplateStyledSegment> pieces;
  // Styled pieces bring their own formatting, so the element's style, highlight, link and editable
  // flag are not read for them.
  if (element->GetStyledSegments(pieces) && !pieces.empty()) {
    WriteStyledValue(pieces);
  } else {
    m_pValueEdit->SetText(m_strValue.GetString());
    ReadStyle(element->GetStyle());
    m_bEditable = element->IsEditable() && mayEdit ? 1 : 0;
    // Compiled for fields only, as a message can't be passed to ApplyHighlight.
    if constexpr (std::is_same_v<Element, ns_kavo_messager::IMessageTemplateField>)
      ApplyHighlight(element);
    Vrel::CStringW url;
    if (ReadText(element, &Element::GetLinkUrl, url)) TakeLinkUrl(url);
    ApplyLinkFlag();
  }
  m_pValueEdit->SetVisible(true);
  if (m_textStyle.link) m_pValueEdit->SetCustomizeAccRole(u"link");
  m_pEditAction->SetVisible(m_bEditable != 0);
}

void CAppTemplateContentItem::TakeLinkUrl(const Vrel::CStringW& url) {
  m_strLinkUrl = url;
  // A link opens; it is never edited.
  m_bEditable = 0;
  // From here on the value acts as one link: ApplyLinkFlag covers the text with it, hovering
  // changes its look, Enter and Space open it, and the keyboard can reach it.
  m_textStyle.link = 1;
  m_pValueEdit->SetPresetLinkAddress(DuiLib::CDuiString(url.View()));
  m_pValueEdit->SetToolTip(url.GetString());
  // Out of segment mode the edit keeps its tooltip as the pointer moves.
  m_pValueEdit->SetSegmentMode(false);
}

// Compares m_strValue with the user's own JID, so the value must have been read before. It has to
// run before ApplyLinkFlag, which applies the inverse flag along with the rest of the style.
void CAppTemplateContentItem::ApplyHighlight(ns_kavo_messager::IMessageTemplateField* field) {
  int highlight = 0;
  if (field->GetHighlightIfMine(highlight) && highlight) {
    m_bHighlightIfMine = 1;
    m_textStyle.inverse = richtext::IsOwnJid(m_strValue.GetString()) ? 1 : 0;
  }
  if (m_textStyle.inverse) {
    m_pValueEdit->SetInset({2, 0, 2, 4});
    m_pValueEdit->SetBkImage(kHighlightImage);
  } else {
    // Clears the inset and background explicitly, so that nothing remains of an earlier highlight.
    m_pValueEdit->SetInset({0, 0, 0, 0});
    m_pValueEdit->SetBkImage(u"");
  }
}

void CAppTemplateContentItem::SetMessageElement(
    ns_kavo_messager::IMessageTemplateMessage* message) {
  if (!HasEdits() || !message) return;
  m_pKeyEdit->SetVisible(false);
  // Without text the value is hidden, and EstimateSize then gives it no height.
  if (!ReadText(message, &ns_kavo_messager::IMessageTemplateMessage::GetText, m_strValue)) {
    m_pValueEdit->SetVisible(false);
    return;
  }
  // Editing needs an element id, which the edit window is given to name the text.
  FillValue(message, !m_strElementId.IsEmpty());
}

void CAppTemplateContentItem::SetFieldElement(ns_kavo_messager::IMessageTemplateField* field) {
  if (!HasEdits() || !field) return;
  Vrel::CStringW key;
  if (ReadText(field, &ns_kavo_messager::IMessageTemplateField::GetKey, key)) {
    m_strFieldKey = key;
    m_strKeyText = key;
    m_pKeyEdit->SetText(key.GetString());
    m_pKeyEdit->SetVisible(true);
    MarkLinks(m_pKeyEdit);
  } else {
    m_pKeyEdit->SetVisible(false);
  }
  if (!ReadText(field, &ns_kavo_messager::IMessageTemplateField::GetValue, m_strValue)) {
    m_pValueEdit->SetVisible(false);
    return;
  }
  // A field is named by element id and key together. One without a key still shows its value but
  // offers no edit button.
  FillValue(field, !m_strElementId.IsEmpty() && !m_strFieldKey.IsEmpty());
}

void CAppTemplateContentItem::SetPlainText(const Vrel::CStringW& text,
                                           AppTemplateContentStyle style) {
  if (!HasEdits()) return;
  m_pKeyEdit->SetVisible(false);
  m_pEditAction->SetVisible(false);
  m_strValue = text;
  m_pValueEdit->SetText(text.GetString());
  // The smaller role of secondary text is set up before ApplyTextStyle, which takes the colour
  // from m_textStyle.
  if (style == AppTemplateContentStyle_Secondary) {
    m_pValueEdit->SetFont(kSecondaryFont);
    m_textStyle.color = kSecondaryColor;
  }
  richtext::ApplyTextStyle(m_pValueEdit, m_textStyle);
  MarkLinks(m_pValueEdit);
  m_pValueEdit->SetVisible(true);
}

// The old segments go because their ranges belong to the replaced text. The character format is
// reset before the style is applied again, so formatting left from the old text does not leak into
// the new one.
void CAppTemplateContentItem::ShowPlainValue(const Vrel::CStringW& text) {
  m_pValueEdit->ClearSegments();
  m_pValueEdit->SetText(text.GetString());
  m_pValueEdit->ResetCharFormat();
  richtext::ApplyTextStyle(m_pValueEdit, m_textStyle);
  MarkLinks(m_pValueEdit);
}

void CAppTemplateContentItem::UpdateValue(const Vrel::CStringW& text, bool success) {
  // A failed edit shows a tip and leaves both the stored value and the display as they were.
  if (!success) {
    ShowMessageTip();
    return;
  }
  m_strValue = text;
  if (!m_pValueEdit) return;
  ShowPlainValue(text);
  RelayoutInParent();
}

void CAppTemplateContentItem::RelayoutInParent() { NeedParentUpdate(); }

// The height is the sum of the visible parts. A key of 20, a value cut to 60 and a Show more
// button of 18 give 98; a hidden part adds nothing.
SIZE CAppTemplateContentItem::EstimateSize(SIZE available) {
  if (!HasEdits() || !m_pManager) return CAppTemplateContentElementUI::EstimateSize(available);
  const int width = std::max<LONG>(0, available.cx);
  int height = 0;
  const RECT& at = GetPos();
  // The edits are measured at the width they will have, so their lines are the shown ones.
  auto fit = [&](CMarkdownUIRichEdit* edit, int w) {
    richtext::FitRichEditToText(edit, w);
    edit->SetPos({at.left, at.top, at.left + w, at.top + edit->GetFixedHeight(true)}, false);
  };
  if (m_pKeyEdit->IsVisible()) {
    fit(m_pKeyEdit, width);
    height += m_pKeyEdit->GetFixedHeight(true);
  }
  // The edit button stands beside the value and takes from its width: of 300 pixels, a button of
  // 24 with 8 pixels of padding on the left leaves 268.
  int valueWidth = width;
  if (m_pEditAction->IsVisible()) {
    const RECT pad = m_pManager->GetDPIObj()->ToPixel(m_pEditAction->GetPadding());
    valueWidth -= m_pEditAction->GetFixedWidth(true) + pad.left + pad.right;
  }
  if (m_pValueEdit->IsVisible()) {
    fit(m_pValueEdit, std::max(0, valueWidth));
    // Valid only after the fit above, because the wrapping and so the line count depend on the
    // width.
    const int lines = m_pValueEdit->GetLineCount();
    const bool more = lines > kFoldedLines;
    // Depends on the full line count and not on the expanded state, so the button stays to fold
    // the text again. It is set on a change only, since changing visibility makes DuiLib lay out
    // again and this runs during a layout.
    if (m_pShowMore && m_pShowMore->IsVisible() != more) m_pShowMore->SetVisible(more);
    const int shown =
        richtext::GetLineOffsetY(m_pValueEdit, m_bExpanded ? kExpandedLines : kFoldedLines);
    // The value gets its own height or the line limit's, whichever is smaller. A text of 100 with
    // the folded limit at 60 shows 60; expanded, with the limit at 200, it shows 100. The
    // container clips the rest.
    const int valueHeight = std::min(m_pValueEdit->GetFixedHeight(true), shown);
    if (m_pValueContainer && m_pValueContainer->GetFixedHeight(true) != valueHeight)
      m_pValueContainer->SetFixedHeight(valueHeight, true);
    height += valueHeight;
  } else if (m_pValueContainer) {
    m_pValueContainer->SetFixedHeight(0, true);
  }
  if (m_pShowMore && m_pShowMore->IsVisible()) height += m_pShowMore->GetFixedHeight(true);
  return {available.cx, height};
}

void CAppTemplateContentItem::RequestInlineImages() {
  // A picture reaches the text in two ways: through the lambda when the helper has its path, or
  // through OnImageDownloaded when a download ends later. Both replace the segment's range and ask
  // for a new layout, as the picture can change the height.
  RequestCardInlineImages(m_segments, m_pendingImages, &CAppTemplateContentItem::OnImageDownloaded,
                          this, [this](const RichTextSegment& segment, const Vrel::CStringW& path) {
                            richtext::InsertInlineImage(m_pValueEdit, segment.start, segment.end,
                                                        m_bShort, path);
                            RelayoutInParent();
                          });
}

void CAppTemplateContentItem::InsertImageFor(const Vrel::CStringW& url,
                                             const Vrel::CStringW& path) {
  // Doesn't stop at the first match: the same address can stand in several segments, and its one
  // download has to fill them all.
  for (const RichTextSegment& segment : m_segments) {
    if (Vrel::CStringW(segment.link.View()) != url) continue;
    richtext::InsertInlineImage(m_pValueEdit, segment.start, segment.end, m_bShort, path);
    RelayoutInParent();
  }
}

void CAppTemplateContentItem::OnImageDownloaded(void* context, const WCHAR* localPath,
                                                const UrlDownloadProgress& progress,
                                                const WCHAR* address, const WCHAR*) {
  CAppTemplateContentItem* item = ItemOf(context);
  // Progress reports before the end are ignored, so the request stays pending and the destructor
  // can still withdraw it.
  if (!item || !address || !progress.finished) return;
  const Vrel::CStringW url(address);
  // Failed: the range keeps what the styled text wrote; the download is over either way.
  if (!localPath || !*localPath) {
    item->m_pendingImages.erase(url);
    return;
  }
  // Forgotten before the picture goes in, as the finished request has no waiter left to remove.
  item->m_pendingImages.erase(url);
  item->InsertImageFor(url, Vrel::CStringW(localPath));
}

void CAppTemplateContentItem::UpdateShowMoreText() {
  if (!m_pShowMore) return;
  // The label names what the next click does, so an expanded text offers to show less.
  m_pShowMore->SetText(module_res::Text(m_bExpanded ? chat_res::kStringAppCardShowLess
                                                    : chat_res::kStringAppCardShowMore)
                           .GetString());
}

void CAppTemplateContentItem::ToggleShowMore() {
  m_bExpanded = m_bExpanded ? 0 : 1;
  UpdateShowMoreText();
  // The new layout runs EstimateSize, which picks the line limit from the flag just changed.
  NeedParentUpdate();
}

void CAppTemplateContentItem::OpenEditWindow() {
  if (!m_pManager) return;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  if (!container) return;
  // The window gets the stored value and not the edit's content, together with the ids that name
  // what is edited.
  container->ShowAppTemplateContentEditWnd(m_pManager->GetPaintWindow(), m_nContentStyle,
                                           m_strSessionId, m_strMessageId, m_strElementId,
                                           m_strFieldKey, m_strValue);
}

// Both edits and both buttons report here, so each case checks the sender as well as the type.
bool CAppTemplateContentItem::OnNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg) return true;
  const DuiLib::CDuiString& type = msg->sType;
  if (type == DUI_MSGTYPE_CLICK && msg->pSender == m_pShowMore) {
    ToggleShowMore();
  } else if (type == DUI_MSGTYPE_CLICK && msg->pSender == m_pEditButton) {
    OpenEditWindow();
  } else if ((type == DUI_MSGTYPE_SETFOCUS || type == DUI_MSGTYPE_KILLFOCUS) &&
             msg->pSender == m_pValueEdit) {
    m_pValueEdit->Invalidate();
  } else if (type == DUI_MSGTYPE_MOUSEENTERLINK &&
             (msg->pSender == m_pValueEdit || msg->pSender == m_pKeyEdit)) {
    // The static cast is sound because the sender has just been compared with the two edits.
    richtext::ShowLinkHoverCard(static_cast<CMarkdownUIRichEdit*>(msg->pSender));
  } else if (type == DUI_MSGTYPE_MOUSELEAVELINK &&
             (msg->pSender == m_pValueEdit || msg->pSender == m_pKeyEdit)) {
    richtext::HideLinkHoverCard(static_cast<CMarkdownUIRichEdit*>(msg->pSender));
  }
  return true;
}

void CAppTemplateContentItem::SetLinkLook(bool on) {
  long start = 0, end = 0;
  // The format call works on the selection, so the user's selection is saved, widened to the whole
  // text and put back at the end.
  m_pValueEdit->GetSel(start, end);
  m_pValueEdit->SetSelAll();
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  // The mask names what changes and the effects give the new state. With on false, the link effect
  // and underline type are in the mask but zero, which removes them, while the link colour is set
  // either way.
  cf.dwMask = CFM_COLOR | CFM_LINK | CFM_UNDERLINETYPE;
  cf.crTextColor = richtext::ParseColorRef(richtext::kLinkColor);
  if (on) {
    cf.dwEffects = CFE_LINK;
    cf.bUnderlineType = kHoverUnderline;
  }
  m_pValueEdit->SetSelectionCharFormat(cf);
  m_pValueEdit->SetSel(start, end);
}

// Returns true throughout, so the edit still handles the event itself; this adds just the hover
// look of a link value.
bool CAppTemplateContentItem::OnValueEditEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!event || !m_textStyle.link || !m_pValueEdit) return true;
  if (event->Type == DuiLib::UIEVENT_MOUSEENTER) SetLinkLook(true);
  else if (event->Type == DuiLib::UIEVENT_MOUSELEAVE) SetLinkLook(false);
  return true;
}

bool CAppTemplateContentItem::IsOver(DuiLib::CControlUI* control, LPARAM lParam) const {
  if (!control || !control->IsVisible() || !m_pManager) return false;
  // Mouse messages carry client coordinates, the same as GetPos, so no conversion is needed.
  // PtInRect leaves out the right and bottom edges: in a control from x 10 to 110, 110 is already
  // outside.
  const POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  const RECT& rc = control->GetPos();
  return ::PtInRect(&rc, pt) != FALSE;
}

// Sees window messages before the controls do. Setting handled ends the message here, so it starts
// as false and is set just for the cases this item takes over.
LRESULT CAppTemplateContentItem::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam,
                                                bool& handled) {
  handled = false;
  switch (uMsg) {
    case WM_KEYDOWN:
      // A focused link value opens with Enter or Space like a button, and the key does not reach
      // the edit.
      if (m_textStyle.link && m_pValueEdit && m_pManager &&
          m_pManager->GetFocus() == m_pValueEdit && (wParam == VK_RETURN || wParam == VK_SPACE)) {
        SendCardShellRequest(m_pManager, m_strLinkUrl, kOpenAsLink);
        handled = true;
      }
      break;
    case WM_RBUTTONDOWN:
      // The press is swallowed over either edit, so the rich edit does not react to it by itself.
      if (IsOver(m_pKeyEdit, lParam) || IsOver(m_pValueEdit, lParam)) handled = true;
      break;
    case WM_LBUTTONDOWN:
      // Clears an old selection but leaves the message unhandled, so the edit still gets the click
      // and can begin a new selection.
      if (IsOver(m_pKeyEdit, lParam)) m_pKeyEdit->SetSelNone();
      else if (IsOver(m_pValueEdit, lParam)) m_pValueEdit->SetSelNone();
      break;
    default: break;
  }
  return 0;
}

// A key "Status" with the value "Done" reads "Status Done." and a line break; a hidden key is left
// out.
void CAppTemplateContentItem::GetAccessibleText(Vrel::CStringW& text) {
  text.Empty();
  if (!m_pValueEdit) return;
  if (m_pKeyEdit && m_pKeyEdit->IsVisible()) {
    text += Vrel::CStringW(m_pKeyEdit->GetText().View());
    text += u" ";
  }
  text += m_bStyled ? m_strStyledPlain : Vrel::CStringW(m_pValueEdit->GetText().View());
  text += u".";
  text += u"\r\n";
}

void CAppTemplateContentItem::SetKeyboardNavigable(bool navigable) {
  if (m_pValueEdit) {
    // Tabbing stops at the value only when it is a link, as other text has nothing to activate.
    // The content must be set before this call, because the link flag comes from it.
    const bool focusable = navigable && m_textStyle.link;
    m_pValueEdit->SetKeyboardEnabled(focusable);
    m_pValueEdit->SetOutline(focusable);
  }
  if (m_pEditButton) m_pEditButton->SetKeyboardEnabled(navigable);
}

bool CAppTemplateContentItem::HasFocus() {
  return (m_pValueEdit && m_pValueEdit->IsFocused()) ||
         (m_pEditButton && m_pEditButton->IsFocused());
}

void CAppTemplateContentItem::OnAttachedToCard() {
  // The card's face for the edits' link and menu messages, once the card item offers one.
  auto* card = dynamic_cast<CAppTemplateMsgItemUI*>(m_pOwner);
  // A cross cast, as the message filter is a separate base of the card. Without an owner both
  // casts give null and the edits keep their sinks. DoInit must have found the edits by now, or
  // there is nothing to connect.
  auto* face = dynamic_cast<DuiLib::IMessageFilterUI*>(m_pOwner);
  if (!card || !face) return;
  if (m_pKeyEdit) m_pKeyEdit->SetMessageSink(face);
  if (m_pValueEdit) m_pValueEdit->SetMessageSink(face);
}
