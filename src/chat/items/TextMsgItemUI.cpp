// The text row's construction, layout and look: the bubble's size follows its text, its
// image and colours follow the message's type and pin state.
#include "chat/items/TextMsgItemUI.h"

#include <algorithm>
#include <unordered_set>

#include "chat/ResourceIds.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "chat/items/MessageRowHelpers.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/items/TextMsgItemEditUI.h"
#include "controls/ControlBinding.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/GifImageUI.h"
#include "duilib/LabelUI.h"
#include "duilib/OptionUI.h"
#include "duilib/PaintManagerUI.h"
#include "skarn/NewAvatarUI.h"
#include "win32/Win32.h"

namespace {

constexpr int kTextRowTopPadding = 5;
constexpr int kTextRowMergedTopPadding = 2;
constexpr int kTextRowMenuGap = 10;
// In layout units, like the paddings above; FitBodyWidth turns it into pixels before it compares.
constexpr int kTextRowLeastBubbleWidth = 40;
// In pixels: so wide that a usual body breaks only at its own line breaks, which makes the
// measured width that of its longest line.
constexpr int kTextRowNaturalWidth = 9999;
constexpr DWORD kTextRowLinkEvents = 0x04000000;  // ENM_LINK

#ifndef EM_AUTOURLDETECT
#define EM_AUTOURLDETECT (WM_USER + 91)
#endif

}  // namespace

CTextMsgItemUI::CTextMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                               DuiLib::IDialogBuilderCallback* callback,
                               ISessionEditInputHandler::CopyPasteDelegate* copyPaste)
    : CMessageItemWithHeaderAndAvatar(pManager, callback),
      m_pCopyPaste(copyPaste),
      m_pEmojiParser(std::make_unique<CTextMsgEmojiParser>()),
      m_pEmojiCounter(std::make_unique<UINT>(0)) {
  CRowBuilderCallback builderCallback(callback);
  DuiLib::CDialogBuilder builder;
  DuiLib::CControlUI* body = builder.Create(DuiLib::STRINGorID(chat_res::kLayoutTextMsgItem),
                                            u"xml", &builderCallback, pManager);
  // When the layout could not be built the row stays without a body, which is one reason why the
  // methods below test m_pEdit before they use it.
  if (body) SetBodyControl(body);
  // Editing sends the changed text into the session again, so the menu's edit asks the
  // session's send permission first, as sending does.
  SetNeedsEditCheck(true);
}

namespace {

// The live text rows whose body must be rendered again after a layout change (UI thread).
std::unordered_set<CTextMsgItemUI*>& TmiBodyRefreshRows() {
  // Holds raw pointers without owning them; the destructor takes the row out, so no entry outlives
  // its row.
  static std::unordered_set<CTextMsgItemUI*> rows;
  return rows;
}

}  // namespace

std::vector<CTextMsgItemUI*> CTextMsgItemUI::RowsNeedingBodyRefresh(
    const DuiLib::CControlUI* listBody) {
  std::vector<CTextMsgItemUI*> rows;
  if (!listBody) return rows;
  // The index covers the rows of all lists, hence the test of the parent. The result is a copy, so
  // a caller can refresh the rows even when that changes the index.
  for (CTextMsgItemUI* row : TmiBodyRefreshRows())
    if (row->GetParent() == listBody) rows.push_back(row);
  return rows;
}

void CTextMsgItemUI::TrackBodyRefreshNeed() {
  // Inserting a row twice or erasing an absent one changes nothing, so this can run after any
  // change of the flags.
  if (NeedsBodyRefresh()) TmiBodyRefreshRows().insert(this);
  else TmiBodyRefreshRows().erase(this);
}

CTextMsgItemUI::~CTextMsgItemUI() {
  TmiBodyRefreshRows().erase(this);
  IndexBodyEdit(false);
  // Neither the list's claims nor the download manager may name a row that is gone.
  ReleaseLinkClaims();
  CancelPendingLinkDownloads();
  m_bodyHighlightTimer.Stop();
  // The child controls are still alive here because the base destructor runs later; their
  // delegates must go now, or a late event would call into a destroyed row.
  if (m_pEdit) {
    m_pEdit->OnNotify -= DuiLib::MakeDelegate(this, &CTextMsgItemUI::OnNotify);
    m_pEdit->OnLinkMenu -= DuiLib::MakeDelegate(this, &CTextMsgItemUI::OnLinkMenuKey);
    // Another filter may have taken the hook since DoInit; only the row's own is removed.
    if (m_pEdit->GetMessageFilterHook() == this) m_pEdit->SetMessageFilterHook(nullptr);
  }
  for (DuiLib::CControlUI* button : {static_cast<DuiLib::CControlUI*>(m_pHidePreviews),
                                     static_cast<DuiLib::CControlUI*>(m_pTryDecrypt)})
    if (button) button->OnNotify -= DuiLib::MakeDelegate(this, &CTextMsgItemUI::OnNotify);
  for (DuiLib::CControlUI* refusing :
       {static_cast<DuiLib::CControlUI*>(m_pWinMain), static_cast<DuiLib::CControlUI*>(m_pWinAll)})
    if (refusing) refusing->OnEvent -= DuiLib::MakeDelegate(this, &CTextMsgItemUI::RefuseEvent);
  // The handler watches the edit; it goes before the edit does.
  if (m_pInputHandler) m_pInputHandler->DetachEdit();
  m_pInputHandler.reset();
  m_bodies.clear();
}

void CTextMsgItemUI::DoInit() {
  // Read before the base call, which may itself mark the row as initialised. Together with the
  // m_pEdit test it keeps a repeated DoInit from attaching the delegates twice.
  const bool first = !IsInitialised();
  CMessageItemWithHeaderAndAvatar::DoInit();
  if (!first || m_pEdit) return;
  m_pWinLayoutMain = FindNamedControl<DuiLib::CContainerUI>(this, u"win_layout_main");
  m_pEdit = FindNamedControl<CTextLinkUIRichEdit>(this, u"edit_msg");
  m_pHidePreviews = FindNamedControl<DuiLib::COptionUI>(this, u"btn_hide_linkpreview");
  m_pTryDecrypt = FindNamedControl<DuiLib::CButtonUI>(this, u"btn_try_dec");
  m_pLocate = FindSubControl(u"layout_locate");
  m_pTextContainer = FindNamedControl<DuiLib::CContainerUI>(this, u"win_text_msg_container");
  m_pBodyArea = FindNamedControl<DuiLib::CContainerUI>(this, u"win_text_msg_body");
  m_pEditContainer = FindNamedControl<DuiLib::CContainerUI>(this, u"win_edit_msg_container");
  m_pPreviewContainer = FindNamedControl<DuiLib::CContainerUI>(this, u"win_link_preview_container");
  for (DuiLib::CControlUI* refusing :
       {static_cast<DuiLib::CControlUI*>(m_pWinMain), static_cast<DuiLib::CControlUI*>(m_pWinAll)})
    if (refusing) refusing->OnEvent += DuiLib::MakeDelegate(this, &CTextMsgItemUI::RefuseEvent);
  // The body stands in for the row's one line.
  if (DuiLib::CControlUI* line = FindSubControl(u"lb_item_line")) line->SetVisible(false);
  if (m_pEdit) {
    IndexBodyEdit(true);
    m_pInputHandler = std::make_unique<CSessionEditInputHandler>(nullptr, m_pEdit, m_pCopyPaste);
    m_pInputHandler->AttachEdit(m_pEdit);
    // Added to the mask already set, so the edit's other notifications keep coming.
    m_pEdit->SetEventMask(m_pEdit->GetEventMask() | kTextRowLinkEvents);
    // The passes mark the links; the edit finds none of its own.
    LRESULT ignored = 0;
    m_pEdit->TxSendMessage(EM_AUTOURLDETECT, FALSE, 0, &ignored);
    m_pEdit->SetTag(reinterpret_cast<UINT_PTR>(this));
    // Lets the row's MessageHandler see the edit's messages; the destructor undoes it.
    m_pEdit->SetMessageFilterHook(this);
    m_pEdit->OnNotify += DuiLib::MakeDelegate(this, &CTextMsgItemUI::OnNotify);
    m_pEdit->OnLinkMenu += DuiLib::MakeDelegate(this, &CTextMsgItemUI::OnLinkMenuKey);
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    m_pEdit->GetDefaultCharFormat(format);
    m_textColour = format.crTextColor;
  }
  for (DuiLib::CControlUI* button : {static_cast<DuiLib::CControlUI*>(m_pHidePreviews),
                                     static_cast<DuiLib::CControlUI*>(m_pTryDecrypt)})
    if (button) button->OnNotify += DuiLib::MakeDelegate(this, &CTextMsgItemUI::OnNotify);
}

// The base places everything first; the try-decrypt button and the menu are then put by hand
// beside the edit's final rectangle, so this order must stay.
void CTextMsgItemUI::SetPos(RECT rc, bool needInvalidate) {
  CMessageItemWithHeaderAndAvatar::SetPos(rc, needInvalidate);
  if (!m_pEdit) return;
  const RECT edit = m_pEdit->GetPos();
  if (m_pTryDecrypt) {
    const int width = m_pTryDecrypt->GetFixedWidth(true);
    const int height = m_pTryDecrypt->GetFixedHeight(true);
    // GetFixedWidth(true) and GetFixedHeight(true) already give pixels, while paddings are in
    // layout units and need ToPixel.
    const int left = edit.right + ToPixel(m_pTryDecrypt->GetPadding().left);
    // Centred on the edit: with top 100, bottom 140 and a button 20 high, the button starts at 100
    // + (40 - 20) / 2 = 110. A button taller than the edit starts above it.
    const int top = edit.top + (edit.bottom - edit.top - height) / 2;
    m_pTryDecrypt->SetPos({left, top, left + width, top + height}, needInvalidate);
  }
  if (m_pLocate) m_pLocate->SetVisible(!IsSidePanelLayout());
  if (DuiLib::CControlUI* menu = GetMenuContainer()) {
    // The menu stands right of whatever is visible beside the bubble. At a scale of 1, an edit
    // ending at 300, a button of 24 with padding 4 + 4 and a sending picture of 16 with padding 2
    // + 2 and the gap of 10 give 332, then 362.
    int left = edit.right;
    if (m_pTryDecrypt && m_pTryDecrypt->IsVisible()) {
      const RECT padding = m_pTryDecrypt->GetPadding();
      left += m_pTryDecrypt->GetFixedWidth(true) + ToPixel(padding.left + padding.right);
    }
    if (m_pGifSending && m_pGifSending->IsVisible()) {
      const RECT padding = m_pGifSending->GetPadding();
      left += m_pGifSending->GetFixedWidth(true) + ToPixel(padding.left + padding.right) +
              ToPixel(kTextRowMenuGap);
    }
    menu->SetPos({left, edit.top, left + menu->GetFixedWidth(true),
                  edit.top + ToPixel(menu->GetMinHeight())},
                 needInvalidate);
  }
}

// Although const, this also sets the edit's fixed height, and measuring the cards sizes their
// container. The size stays 0 by 0 until the controls, the paint manager and a width exist.
void CTextMsgItemUI::GetContentSize(std::pair<int, int>& size) const {
  size = {0, 0};
  if (!m_pEdit || !m_pBodyArea || !m_pPreviewContainer || !m_pPaintManager) return;
  // Before the first layout the current width is 0, so the fixed width stands in, and the edit in
  // turn falls back to the row's width.
  const int rowWidth = GetWidth() > 0 ? GetWidth() : GetFixedWidth(true);
  const int editWidth = m_pEdit->GetWidth() > 0 ? m_pEdit->GetWidth() : rowWidth;
  if (rowWidth == 0 || editWidth == 0) return;
  const int cards = MeasurePreviewCards();
  // The insets are taken off so that the text is measured at the width it really wraps in.
  const SIZE text = m_pEdit->EstimateTextSize(editWidth - EditInsetPixels(true), true);
  const RECT padding = m_pEdit->GetPadding();
  // Text 38 high with padding 4 + 4 and inset 6 + 6 gives 58 at a scale of 1; text 15 high gives
  // 35, which a minimum height of 40 raises to 40.
  const int body =
      std::max(text.cy + ToPixel(padding.top + padding.bottom) + EditInsetPixels(false),
               ToPixel(m_pEdit->GetMinHeight()));
  // Done while editing too, so the bubble's height is up to date when it comes back.
  m_pEdit->SetFixedHeight(body, true);
  // While editing the editor stands where the bubble was.
  if (m_editing && m_pEditor) size = {0, m_pEditor->GetContentHeight()};
  else size = {text.cx, cards + body};
}

int CTextMsgItemUI::EditInsetPixels(bool horizontal) const {
  // Dereferences m_pEdit without a test; GetContentSize and FitBodyWidth return early when there
  // is none.
  const RECT inset = m_pEdit->GetInset();
  return ToPixel(horizontal ? inset.left + inset.right : inset.top + inset.bottom);
}

void CTextMsgItemUI::OnLayoutDone() { FitBodyWidth(); }

// Caps the edit's width at its unwrapped text plus insets and one blank, so a short message gets a
// narrow bubble. Without a paint manager or a device context the blank is left out.
void CTextMsgItemUI::FitBodyWidth() {
  if (!m_pEdit) return;
  int width = m_pEdit->EstimateTextSize(kTextRowNaturalWidth, true).cx + EditInsetPixels(true);
  if (m_pPaintManager) {
    HDC dc = m_pPaintManager->GetPaintDC();
    HFONT font = m_pPaintManager->GetFont(m_pEdit->GetFont());
    if (dc) {
      // The device context belongs to the paint manager, so the font selected before is put back
      // after measuring.
      HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
      SIZE blank{0, 0};
      if (GetTextExtentPoint32W(dc, u" ", 1, &blank)) width += blank.cx;
      if (old) SelectObject(dc, old);
    }
  }
  // Compared in pixels, stored in layout units. At a scale of 1, text of 12, insets of 16 and a
  // blank of 4 make 32, which is raised to 40.
  m_pEdit->SetMaxWidth(ToLogic(std::max(width, ToPixel(kTextRowLeastBubbleWidth))));
}

DWORD CTextMsgItemUI::BubbleColourByRule() const {
  // Pinned wins over own and received. Unlike IsPinnedLook, a highlight alone does not count here.
  if (IsShownAsPinned()) return text_row::kBubblePinned;
  return IsMessageFromMyself(this) ? text_row::kBubbleOwn : text_row::kBubbleReceived;
}

void CTextMsgItemUI::SetBubbleImageByType(bool allowPinned) {
  if (!m_pEdit) return;
  const int type = GetMessageType();
  const WCHAR* image = nullptr;
  // With allowPinned false even a pinned or highlighted row gets the image of its type. A type
  // outside 0 to 17 leaves the image null, and the attribute string then carries the corners only.
  if (allowPinned && IsPinnedLook()) image = chat_res::kImageBubblePinned;
  else if (type >= 0 && type <= 8) image = chat_res::kImageBubbleNormal;
  else if (type >= 9 && type <= 17) image = chat_res::kImageBubbleOwn;
  Vrel::CStringW attribute;
  if (image) attribute.Format(u"res='%s' restype='TKIMGRES' ", image);
  attribute += u" corner='15,15,15,15' ";
  m_pEdit->SetBkImage(attribute.GetString());
}

Vrel::CStringW CTextMsgItemUI::GetBubbleImage() const {
  return m_pEdit ? Vrel::CStringW(m_pEdit->GetBkImage()) : Vrel::CStringW();
}

// Derives header, avatar, padding, buttons, bubble image and text colour from the row's current
// state, so it can be called again after any change of type, merging or pinning.
void CTextMsgItemUI::RefreshBodyStyle() {
  if (!m_pEdit) return;
  const bool merged = IsMergedWithPrevious();
  if (m_pWinMsgheader) m_pWinMsgheader->SetVisible(!merged && GetHeaderMode() != 3);
  if (m_pAvatar) m_pAvatar->SetVisible(!merged);
  RECT padding = GetPadding();
  padding.top = merged ? kTextRowMergedTopPadding : kTextRowTopPadding;
  SetPadding(padding);

  CHARFORMAT2W format{};
  format.cbSize = sizeof(format);
  m_pEdit->GetDefaultCharFormat(format);
  // Starts from the edit's default each time, so a grey or red from an earlier type does not stay;
  // the switch below overrides it.
  m_textColour = format.crTextColor;
  const int type = GetMessageType();
  // The unreadable types except 2 and 12, which show their notice without the button.
  const bool tryDecrypt =
      type == 3 || type == 4 || type == 5 || type == 14 || type == 15 || type == 16;
  if (m_pTryDecrypt) m_pTryDecrypt->SetVisible(tryDecrypt);
  // Must follow the button's SetVisible, as it reads the result: the jump control shows only in
  // the side panel and only while the button is hidden. A layout without the button keeps it
  // hidden.
  if (m_pLayoutJumpToMsg)
    m_pLayoutJumpToMsg->SetVisible(IsSidePanelLayout() && m_pTryDecrypt &&
                                   !m_pTryDecrypt->IsVisible());
  SetBubbleImageByType(true);
  switch (type) {
    case 2:
    case 12: m_textColour = text_row::kGreyText; break;
    case 3:
    case 6:
    case 14: m_textColour = text_row::kRedText; break;
    case text_row::kTypeSendFailed: ShowFailedSendRow(true); break;
    default: break;
  }
  UpdateLayout();
}

bool CTextMsgItemUI::UpdateBubble() {
  if (!m_pEdit) return false;
  // True tells the caller that the row has its pinned or highlighted look, and its image is left
  // alone; otherwise the image of its type is put back.
  if (IsPinnedLook()) return true;
  SetBubbleImageByType(false);
  return false;
}

void CTextMsgItemUI::UpdatePinArea() {
  CMessageItemWithHeaderAndAvatar::UpdatePinArea();
  RefreshBodyStyle();
  if (!IsPinnedLook()) {
    // The body is drawn again only when the colour crosses between pinned and not pinned; a row
    // that was not pinned before needs no second rendering.
    if (m_bubbleColour != text_row::kBubblePinned) return;
    m_bubbleColour = IsMessageFromMyself(this) ? text_row::kBubbleOwn : text_row::kBubbleReceived;
    RefreshBodyText();
  } else if (m_bubbleColour != text_row::kBubblePinned) {
    // Set before the rendering, so that the body is drawn with the new colour in place.
    m_bubbleColour = text_row::kBubblePinned;
    RefreshBodyText();
  }
}

void CTextMsgItemUI::ReLayoutSelf(int oldScale, int newScale) {
  CMessageItemWithHeaderAndAvatar::ReLayoutSelf(oldScale, newScale);
  if (!m_pPaintManager) return;
  // A body of plain text is not drawn again here; only pictures, marks and styles depend on the
  // layout.
  if (NeedsBodyRefresh()) {
    RefreshBodyText();
    RefreshBodyStyle();
  }
}

void CTextMsgItemUI::OnSysColorChanged() {
  CMessageItemWithHeaderAndAvatar::OnSysColorChanged();
  // Narrower than NeedsBodyRefresh: emoji pictures or styles alone do not cause a new rendering
  // when the system colours change.
  if (m_pPaintManager && m_formatterMarks) {
    RefreshBodyText();
    RefreshBodyStyle();
  }
}

void CTextMsgItemUI::SetBubbleEnabled(int value) {
  // Only 1 enables the keyboard; every other value, not just 0, disables it.
  if (m_pEdit) m_pEdit->SetKeyboardEnabled(value == 1);
}

void CTextMsgItemUI::SetSentByMe(bool mine) {
  // The sender name's hand cursor is the label class's own; the flag is what the row keeps.
  m_sentByMe = mine ? 1 : 0;
}

void CTextMsgItemUI::SetSelfMention(const Vrel::CStringW& marker, bool firstOption,
                                    bool secondOption) {
  // Only stores the values; nothing is drawn again here.
  m_selfMention = marker;
  m_textOptions[0] = firstOption;
  m_textOptions[1] = secondOption;
}

void CTextMsgItemUI::ShowSendingAnimation(bool show) {
  if (!m_pGifSending) return;
  // Visibility matters beyond the picture itself: SetPos moves the menu further right while it is
  // visible.
  m_pGifSending->SetVisible(show);
  if (show) m_pGifSending->Play();
  else m_pGifSending->Stop();
}
