// The view-all, empty-section, bottom-line, loading and text-link rows of the chat info list.

#include "chat/info/items/ChatMsgInfoSimpleItems.h"

#include "chat/ResourceIds.h"
#include "chat/info/items/ChatMsgInfoItemSinks.h"
#include "chat/info/items/ChatMsgInfoRowText.h"
#include "controls/ControlBinding.h"
#include "controls/DebugLine.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/TextUI.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"

namespace {

// The room the row keeps beside a wrapped sentence, in device pixels.
constexpr int kInfoRowTextMargin = 32;
// Tall enough for any sentence a row holds.
constexpr int kInfoRowMeasureHeight = 9999;

// The constructors' common step: the row is passed as the parent, so the layout's controls become
// its children. A failure is only logged under `who`; the row then has no children, DoInit finds
// nothing, and the pointers the other methods test stay null.
void InfoRowBuild(CChatMsgInfoItemBase* row, UINT layout, DuiLib::CPaintManagerUI* manager,
                  DuiLib::IDialogBuilderCallback* callback, LPCTSTR who) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(layout), u"XML", callback, manager, row))
    WriteDebugLine(who, u"the row's layout is missing; it shows nothing");
}

// A height with the vertical part of a padding, both in pixels.
int InfoRowPaddedHeight(const RECT& padding, int contentHeight) {
  // For example, content 32 high with 8 above and 8 below gives 48.
  return contentHeight + padding.top + padding.bottom;
}

}  // namespace

// ---- View all ----

CChatMsgInfoViewAllItem::CChatMsgInfoViewAllItem(DuiLib::CPaintManagerUI* manager,
                                                 DuiLib::IDialogBuilderCallback* callback) {
  InfoRowBuild(this, chat_res::kLayoutChatInfoViewAll, manager, callback,
               u"CChatMsgInfoViewAllItem");
}

// The delegate holds a raw pointer to this row and must come off before the row is gone; the
// button, a child, still exists during this body.
CChatMsgInfoViewAllItem::~CChatMsgInfoViewAllItem() {
  if (m_pButton)
    m_pButton->OnNotify -= DuiLib::MakeDelegate(this, &CChatMsgInfoViewAllItem::OnButtonNotify);
}

void CChatMsgInfoViewAllItem::DoInit() {
  CChatMsgInfoItemBase::DoInit();
  // A second DoInit stops here, otherwise the button would be subscribed twice and one click
  // reported twice.
  if (m_pButton) return;
  m_pButton = FindNamedControl<DuiLib::CButtonUI>(this, u"button_view_all", u"Button");
  if (m_pButton)
    m_pButton->OnNotify += DuiLib::MakeDelegate(this, &CChatMsgInfoViewAllItem::OnButtonNotify);
}

void CChatMsgInfoViewAllItem::DoEvent(DuiLib::TEventUI& event) {
  // The key sink gets the first look at a key press. The two results tested below end the event
  // here, so that the base class does not act on the same key again; anything else goes on to it.
  const KeyRoute route = RouteKeyDown(event, m_pKeySink);
  if (route == KeyRoute::kSent || route == KeyRoute::kNoListBody) return;
  CChatMsgInfoItemBase::DoEvent(event);
}

// The direction is ignored because the row has a single control to focus. Focusing the button
// comes back through OnButtonNotify as a set-focus message, which scrolls the row into view.
void CChatMsgInfoViewAllItem::TakeFocus(bool) {
  Select(true);
  if (m_pButton) m_pButton->SetFocus();
}

DuiLib::CDuiString CChatMsgInfoViewAllItem::GetAccText() const {
  // Rebuilt on each call; the member is mutable so that this const method can store it.
  m_accName = m_pButton && m_pButton->IsVisible() ? m_pButton->GetText() : DuiLib::CDuiString();
  return m_accName;
}

void CChatMsgInfoViewAllItem::FitHeight() {
  // A button 32 high with 8 of padding above and below makes the row 48. Fixed height and padding
  // are both taken in pixels before they are added.
  const int height = m_pButton ? InfoRowPaddedHeight(ToPixel(m_pButton->GetPadding()),
                                                     m_pButton->GetFixedHeight(true))
                               : 0;
  ChatInfoSetPixelHeight(*this, height);
}

bool CChatMsgInfoViewAllItem::OnButtonNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  // Only messages sent by the button itself count.
  if (!msg || !m_pButton || msg->pSender != m_pButton) return false;
  if (msg->sType == DUI_MSGTYPE_CLICK) {
    // The row passes on just its section, so the section id must be set before the user can click.
    // Without a sink the click has no effect.
    if (m_pViewAllSink) m_pViewAllSink->OnViewAllClicked(GetSectionId());
  } else if (msg->sType == DUI_MSGTYPE_SETFOCUS) {
    EnsureVisible();
  }
  return false;
}

// ---- Empty section ----

CChatMsgInfoEmptyDescriptionItem::CChatMsgInfoEmptyDescriptionItem(
    DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback) {
  InfoRowBuild(this, chat_res::kLayoutChatInfoEmptyDescription, manager, callback,
               u"CChatMsgInfoEmptyDescriptionItem");
}

CChatMsgInfoEmptyDescriptionItem::~CChatMsgInfoEmptyDescriptionItem() {
  // The size delegate was added only when the label was found, so the same test guards its
  // removal.
  if (m_pLabel)
    m_pLabel->OnSize -= DuiLib::MakeDelegate(this, &CChatMsgInfoEmptyDescriptionItem::OnLabelSize);
}

void CChatMsgInfoEmptyDescriptionItem::DoInit() {
  CChatMsgInfoItemBase::DoInit();
  if (m_pLabel) return;
  m_pLabel = FindNamedControl<DuiLib::CLabelUI>(this, u"label_empty_description", u"Label");
  if (!m_pLabel) return;
  // Others' text is shown as it is, never read as markup.
  m_pLabel->SetShowHtml(false);
  // Added once, behind the guard above. The label's size changes drive the fit, which covers the
  // row's first placement and later width changes.
  m_pLabel->OnSize += DuiLib::MakeDelegate(this, &CChatMsgInfoEmptyDescriptionItem::OnLabelSize);
}

void CChatMsgInfoEmptyDescriptionItem::DoEvent(DuiLib::TEventUI& event) {
  const KeyRoute route = RouteKeyDown(event, m_pKeySink);
  if (route == KeyRoute::kSent || route == KeyRoute::kNoListBody) return;
  CChatMsgInfoItemBase::DoEvent(event);
}

void CChatMsgInfoEmptyDescriptionItem::TakeFocus(bool) {
  Select(true);
  if (m_pLabel) m_pLabel->SetFocus();
}

// The label is known only after DoInit; a sentence set earlier is dropped, not kept for later.
// Null clears the label.
void CChatMsgInfoEmptyDescriptionItem::SetText(LPCTSTR text) {
  if (!m_pLabel) return;
  m_pLabel->SetText(text ? text : u"");
  FitHeight();
}

DuiLib::CDuiString CChatMsgInfoEmptyDescriptionItem::GetText() const {
  return m_pLabel ? m_pLabel->GetText() : DuiLib::CDuiString();
}

// The height follows from the row's width: a row 332 wide wraps the text at 332 - 32 = 300.
// Setting the label's height can bring OnLabelSize back here, but with the same width and text the
// result is the same and ChatInfoSetPixelHeight writes nothing, so the exchange ends.
void CChatMsgInfoEmptyDescriptionItem::FitHeight() {
  if (!m_pLabel || !m_pManager) return;
  const RECT pos = GetPos();
  const int width = (pos.right - pos.left) - kInfoRowTextMargin;
  // Before the row's first placement there is no width to wrap in.
  if (width <= 0) return;
  const SIZE measured =
      ChatInfoMeasureLabel(m_pManager, *m_pLabel, width, ToPixel(kInfoRowMeasureHeight));
  // The measurement covers the bare text, so the label's inner padding is added: 36 of text with 4
  // above and 4 below makes both label and row 44 high.
  const RECT padding = m_pLabel->GetTextPadding(true);
  const int height = measured.cy + padding.top + padding.bottom;
  ChatInfoSetPixelHeight(*m_pLabel, height);
  ChatInfoSetPixelHeight(*this, height);
}

// A sentence set before placement had no width to wrap in; this call gives it its first real fit.
bool CChatMsgInfoEmptyDescriptionItem::OnLabelSize(void*) {
  FitHeight();
  return false;
}

// ---- Bottom line ----

CChatMsgInfoBottomLineItem::CChatMsgInfoBottomLineItem(DuiLib::CPaintManagerUI* manager,
                                                       DuiLib::IDialogBuilderCallback* callback) {
  InfoRowBuild(this, chat_res::kLayoutChatInfoBottomLine, manager, callback,
               u"CChatMsgInfoBottomLineItem");
}

void CChatMsgInfoBottomLineItem::DoInit() {
  CChatMsgInfoItemBase::DoInit();
  if (!m_pLine) m_pLine = FindSubControl(u"ctrl_bottom_line");
}

// Reads the section id, so it must run after the section is set. The default padding comes from
// the layout and is replaced only for the listed sections.
void CChatMsgInfoBottomLineItem::ApplySectionPadding() {
  if (!m_pLine) return;
  // -1 marks "no padding of our own", which keeps it apart from a real top padding of 0.
  int top = -1;
  switch (GetSectionId()) {
    case kSectionContactProfile: top = 10; break;
    case kSectionMembers:
    case kSectionSharedImages:
    case kSectionSharedFiles:
    case kSectionSharedWhiteboards: top = 12; break;
    case kSectionPinnedMessages:
    case kSectionStarredMessages: top = 16; break;
    case kSectionNotifications: top = 18; break;
    default: break;  // the description and unknown sections keep the layout's padding
  }
  if (top >= 0) m_pLine->SetPadding(RECT{0, top, 0, 12});
  ChatInfoSetPixelHeight(
      *this, InfoRowPaddedHeight(ToPixel(m_pLine->GetPadding()), m_pLine->GetFixedHeight(true)));
}

// ---- Loading ----

CChatMsgInfoLoadingItem::CChatMsgInfoLoadingItem(DuiLib::CPaintManagerUI* manager,
                                                 DuiLib::IDialogBuilderCallback* callback) {
  InfoRowBuild(this, chat_res::kLayoutChatInfoLoading, manager, callback,
               u"CChatMsgInfoLoadingItem");
}

void CChatMsgInfoLoadingItem::DoInit() {
  CChatMsgInfoItemBase::DoInit();
  // Looked up once; a repeated DoInit keeps the control found first.
  if (!m_pIcon) m_pIcon = FindSubControl(u"icon_loading");
}

// A spinner 24 wide with 10 of padding above and below gives a row of 44. Without the icon the row
// keeps the height it has.
void CChatMsgInfoLoadingItem::FitHeight() {
  if (!m_pIcon) return;
  // The spinner is square: its width stands for its height.
  ChatInfoSetPixelHeight(
      *this, InfoRowPaddedHeight(ToPixel(m_pIcon->GetPadding()), m_pIcon->GetFixedWidth(true)));
}

// ---- Text link ----

CChatMsgInfoTextLinkItem::CChatMsgInfoTextLinkItem(DuiLib::CPaintManagerUI* manager,
                                                   DuiLib::IDialogBuilderCallback* callback) {
  InfoRowBuild(this, chat_res::kLayoutChatInfoTextLink, manager, callback,
               u"CChatMsgInfoTextLinkItem");
}

CChatMsgInfoTextLinkItem::~CChatMsgInfoTextLinkItem() {
  // Both delegates exist only when DoInit found the text control, so without it there is nothing
  // to take off.
  if (!m_pText) return;
  m_pText->OnSize -= DuiLib::MakeDelegate(this, &CChatMsgInfoTextLinkItem::OnTextSize);
  m_pText->OnNotify -= DuiLib::MakeDelegate(this, &CChatMsgInfoTextLinkItem::OnTextNotify);
}

void CChatMsgInfoTextLinkItem::DoInit() {
  CChatMsgInfoItemBase::DoInit();
  // Keeps a repeated DoInit from adding either delegate twice, which would send a clicked link's
  // request twice.
  if (m_pText) return;
  m_pText = FindNamedControl<DuiLib::CTextUI>(this, u"text", u"Text");
  if (!m_pText) return;
  m_pText->OnSize += DuiLib::MakeDelegate(this, &CChatMsgInfoTextLinkItem::OnTextSize);
  m_pText->OnNotify += DuiLib::MakeDelegate(this, &CChatMsgInfoTextLinkItem::OnTextNotify);
}

void CChatMsgInfoTextLinkItem::DoEvent(DuiLib::TEventUI& event) {
  const KeyRoute route = RouteKeyDown(event, m_pKeySink);
  if (route == KeyRoute::kSent || route == KeyRoute::kNoListBody) return;
  CChatMsgInfoItemBase::DoEvent(event);
}

// Selects the row before the focus moves to the text control inside it.
void CChatMsgInfoTextLinkItem::TakeFocus(bool) {
  Select(true);
  if (m_pText) m_pText->SetFocus();
}

// Like the empty-section row, this needs DoInit first: without the text control the text is
// dropped. Null is shown as empty text.
void CChatMsgInfoTextLinkItem::SetText(LPCTSTR text) {
  if (!m_pText) return;
  m_pText->SetText(text ? text : u"");
  FitHeight();
}

DuiLib::CDuiString CChatMsgInfoTextLinkItem::GetText() const {
  return m_pText ? m_pText->GetText() : DuiLib::CDuiString();
}

void CChatMsgInfoTextLinkItem::FitHeight() {
  if (!m_pText || !m_pManager) return;
  const RECT pos = GetPos();
  const int width = (pos.right - pos.left) - kInfoRowTextMargin;
  if (width <= 0) return;
  // The text control works out its own size for the given width, in place of the plain label
  // measurement. A row 332 wide asks for the size at 300.
  const SIZE size = m_pText->CalculateControlSize(SIZE{width, 0});
  const RECT padding = m_pText->GetTextPadding(true);
  const int height = size.cy + padding.top + padding.bottom;
  // The control and the row get the same height. The size event this may cause ends at the
  // equal-height test in ChatInfoSetPixelHeight.
  ChatInfoSetPixelHeight(*m_pText, height);
  ChatInfoSetPixelHeight(*this, height);
}

bool CChatMsgInfoTextLinkItem::OnTextSize(void*) {
  FitHeight();
  return false;
}

// Reacts to link messages from this row's own text control and ignores its other notifications.
bool CChatMsgInfoTextLinkItem::OnTextNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !m_pText || msg->pSender != m_pText || msg->sType != DUI_MSGTYPE_LINK) return false;
  // Only the pinned section's link asks for anything: reloading that section.
  if (GetSectionId() != kSectionPinnedMessages) return false;
  // wParam carries the index of the clicked link, which selects its content. A link with empty
  // content sends nothing. The pointer handed to the hub belongs to the local string and ends with
  // this function.
  const DuiLib::CDuiString content = m_pText->GetLinkContent(static_cast<int>(msg->wParam));
  if (!content.IsEmpty()) SendHub<kNotifySessionReset>(content.GetData(), kSectionPinnedMessages);
  return false;
}
