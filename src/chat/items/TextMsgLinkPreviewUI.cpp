/*
 * Builds, fills, measures and paints a link preview in one of two modes fixed at construction. A
 * card loads its controls from a layout resource, and DoInit finds them by name, so SetPreviewData
 * can show its data only after that. GetPreviewSize picks the narrow or wide arrangement from the
 * room given and then fits picture, title and description to it. The texts are also refitted when
 * data arrives and when their container changes size. A wrapper binds no controls and only adds up
 * the sizes of the cards inside it.
 */
#include "chat/items/TextMsgLinkPreviewUI.h"

#include <algorithm>

#include "chat/ResourceIds.h"
#include "chat/items/LinkUnfurlingPreviewItemUI.h"
#include "controls/ChatImageUI.h"
#include "controls/ControlBinding.h"
#include "controls/ControlFactory.h"
#include "duilib/DialogBuilder.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/RichEditUI.h"
#include "module/YLPTUI.h"
#include "win32/Win32.h"

namespace {

// These units are the first half of a surrogate pair and mean nothing without the unit that
// follows.
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

CTextMsgLinkPreviewUI::CTextMsgLinkPreviewUI(DuiLib::CPaintManagerUI* pManager,
                                             CTextMsgItemUI* owner, bool wrapper)
    : m_pOwnerItem(owner), m_wrapper(wrapper ? 1 : 0) {
  // A wrapper loads no layout, so its control pointers stay null.
  if (m_wrapper) return;
  DuiLib::CDialogBuilder builder;
  // The preview is both the callback, through which the builder asks CreateControl for classes,
  // and the parent of what is built.
  builder.Create(DuiLib::STRINGorID(chat_res::kLayoutLinkPreviewCard), u"xml", this, pManager,
                 this);
}

// The delegates hold a bare pointer to this preview, so each one DoInit added is taken off again
// before the object goes.
CTextMsgLinkPreviewUI::~CTextMsgLinkPreviewUI() {
  if (m_pTextContainer) {
    m_pTextContainer->OnSize -= DuiLib::MakeDelegate(this, &CTextMsgLinkPreviewUI::OnTextAreaSize);
    m_pTextContainer->OnEvent -= DuiLib::MakeDelegate(this, &CTextMsgLinkPreviewUI::OnPreviewEvent);
  }
  if (m_pImage)
    m_pImage->OnEvent -= DuiLib::MakeDelegate(this, &CTextMsgLinkPreviewUI::OnPreviewEvent);
}

DuiLib::CControlUI* CTextMsgLinkPreviewUI::CreateControl(LPCTSTR className) {
  // The picture class is made here because its constructor needs the file policy manager, which is
  // null when there is no application object.
  if (className && DuiLib::CompareNoCase(u"ChatImage", className) == 0) {
    CYLPTUI* ui = GetYLPTUI();
    return new CChatImageUI(ui ? ui->GetFilePolicyMgr() : nullptr);
  }
  return m_pManager ? CreateCommonControl(className) : nullptr;
}

void CTextMsgLinkPreviewUI::DoInit() {
  DuiLib::CVerticalLayoutUI::DoInit();
  // The flag keeps a second DoInit from attaching the same delegates twice.
  if (m_wrapper || m_initialised) return;
  m_pMain = FindNamedControl<DuiLib::CContainerUI>(this, u"link_preview_main");
  m_pImageContainer = FindNamedControl<DuiLib::CContainerUI>(this, u"link_preview_img_container");
  m_pTextContainer = FindNamedControl<DuiLib::CContainerUI>(this, u"link_preview_text_container");
  if (m_pTextContainer) {
    m_pTextContainer->OnSize += DuiLib::MakeDelegate(this, &CTextMsgLinkPreviewUI::OnTextAreaSize);
    m_pTextContainer->OnEvent += DuiLib::MakeDelegate(this, &CTextMsgLinkPreviewUI::OnPreviewEvent);
  }
  m_pImage = FindNamedControl<CChatImageUI>(this, u"link_preview_img");
  if (m_pImage)
    m_pImage->OnEvent += DuiLib::MakeDelegate(this, &CTextMsgLinkPreviewUI::OnPreviewEvent);
  m_pTitle = FindNamedControl<DuiLib::CRichEditUI>(this, u"link_preview_title");
  m_pDescription = FindNamedControl<DuiLib::CRichEditUI>(this, u"link_preview_content");
  m_pIcon = FindNamedControl<CChatImageUI>(this, u"link_preview_icon");
  m_pTag = FindSubControl(u"link_preview_tag");
  m_maskImage.Format(u"res='%s' restype='TKIMGRES' corner='12,12,12,12' ",
                     chat_res::kImageLinkPreviewMask);
  m_initialised = 1;
}

bool CTextMsgLinkPreviewUI::IsLocalPreviewFile(const std::u16string& file) {
  if (file.empty()) return false;
  // "scheme:" with two or more letters before the colon is an address ("C:\" is a drive).
  const size_t colon = file.find(u':');
  // A colon at index 1 is a drive, as in "C:\a.png", and a name without a colon is a path too.
  if (colon == std::u16string::npos || colon < 2) return true;
  for (size_t i = 0; i < colon; ++i) {
    const char16_t c = file[i];
    const bool schemeChar = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                            (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
    // A character that no scheme may hold proves a path, as the backslash in "dir\a:b" does.
    // "file:" passes each test and is therefore not taken as local.
    if (!schemeChar) return true;
  }
  return false;
}

std::u16string CTextMsgLinkPreviewUI::CutRemoteText(const std::u16string& text, int units) {
  // A negative limit means no cut.
  if (units < 0 || text.size() <= static_cast<size_t>(units)) return text;
  size_t cut = static_cast<size_t>(units);
  // With "ab" and a surrogate pair cut to 3 units, the third unit is a high surrogate, so only
  // "ab" remains.
  if (cut > 0 && IsHighSurrogate(text[cut - 1])) --cut;
  return text.substr(0, cut);
}

void CTextMsgLinkPreviewUI::SetPreviewData(const ns_kavo_messager::LinkPreviewData& data) {
  // A wrapper keeps the data too, but shows none of it.
  m_data = data;
  if (m_wrapper) return;
  if (m_pTitle) {
    m_pTitle->SetText(CutRemoteText(data.title, link_preview::kDescriptionMaxUnits).c_str());
    // Measures the text just set, so it must follow SetText.
    FitTitleHeight();
  }
  if (m_pDescription) {
    m_pDescription->SetText(
        CutRemoteText(data.description, link_preview::kDescriptionMaxUnits).c_str());
    FitDescriptionLines();
  }
  if (m_pTag) m_pTag->SetText(data.siteTag.c_str());
  // An icon or picture is loaded only from a local path; an address leaves the control untouched.
  if (m_pIcon && IsLocalPreviewFile(data.iconFile)) {
    m_pIcon->SetVisible(true);
    m_pIcon->SetFullImage(Vrel::CStringW(data.iconFile), true);
  }
  if (m_pImage && m_pImageContainer && IsLocalPreviewFile(data.pictureFile)) {
    m_pImage->SetFullImage(Vrel::CStringW(data.pictureFile), true);
    m_pImageContainer->SetVisible(true);
    // The layout rules and GetPreviewSize read this flag to reserve and fit the picture's place.
    m_hasImage = 1;
  }
}

// Before the first layout the box has no width, so it is worked out from the container. A
// container of 314 with insets of 12 and box padding of 5 on each side gives 280. A result of 0
// makes the callers skip their fitting.
int CTextMsgLinkPreviewUI::TextBoxWidth(DuiLib::CControlUI* box) const {
  if (box->GetWidth() > 0) return box->GetWidth();
  if (!m_pTextContainer) return 0;
  const RECT inset = ToPixel(m_pTextContainer->GetInset());
  const RECT padding = ToPixel(box->GetPadding());
  return std::max(0, m_pTextContainer->GetFixedWidth(true) - inset.left - inset.right -
                         padding.left - padding.right);
}

void CTextMsgLinkPreviewUI::FitTitleHeight() {
  if (!m_pTitle) return;
  const int width = TextBoxWidth(m_pTitle);
  if (width <= 0) return;
  const RECT inset = m_pTitle->GetTextPadding(true);
  const int height =
      m_pTitle->GetTextSize(width - inset.left - inset.right, true).cy + inset.top + inset.bottom;
  // This also runs from the container's size event, so an unchanged height is not set again, which
  // could start another layout.
  if (height != m_pTitle->GetFixedHeight(true)) m_pTitle->SetFixedHeight(height, true);
}

void CTextMsgLinkPreviewUI::FitDescriptionLines() {
  if (!m_pDescription || !m_pManager || !m_pManager->GetFont(m_pDescription->GetFont())) return;
  const int width = TextBoxWidth(m_pDescription);
  const int box = m_pDescription->GetHeight() > 0 ? m_pDescription->GetHeight()
                                                  : m_pDescription->GetFixedHeight(true);
  if (width <= 0 || box <= 0) return;
  const int text = m_pDescription->GetTextSize(width, true).cy;
  // At a width of 9999 a text without breaks normally stays on one line, so its height serves as
  // the line height.
  const int line = m_pDescription->GetTextSize(9999, true).cy;
  int fitted = text;
  // Integer division drops the partial line: a box of 50 with lines of 18 gives 36 and leaves 14
  // to spare.
  if (line > 0 && text > box) fitted = box / line * line;
  // Only whole lines show: the rest of the box becomes bottom inset.
  const int spare = std::max(0, box - fitted);
  m_pDescription->SetInset({0, 0, 0, ToLogic(spare)});
}

bool CTextMsgLinkPreviewUI::OnTextAreaSize(void*) {
  if (m_wrapper) return true;
  FitTitleHeight();
  FitDescriptionLines();
  // Returning true lets the control go on with its own handling.
  return true;
}

// Attached to the text container and the picture. It opens the link given to SetLink, not one from
// the preview data, and does nothing while that link is empty.
bool CTextMsgLinkPreviewUI::OnPreviewEvent(void* param) {
  const auto* event = static_cast<const DuiLib::TEventUI*>(param);
  if (!m_wrapper && event && event->Type == DuiLib::UIEVENT_BUTTONDOWN && !m_link.IsEmpty()) {
    if (CYLPTUI* ui = GetYLPTUI())
      ui->ShellOpenAsync(1, nullptr, u"open", m_link.GetString(), nullptr, nullptr, SW_SHOWNORMAL);
  }
  return true;
}

// GetPreviewSize checks this first, because the layout rules and FitPicture use the controls
// without null tests.
bool CTextMsgLinkPreviewUI::HasAllControls() const {
  return m_pMain && m_pImageContainer && m_pImage && m_pTextContainer && m_pTitle &&
         m_pDescription && m_pIcon && m_pTag;
}

namespace {

// A part of the card at its place in the card (design units).
void PlaceCardPart(DuiLib::CControlUI* part, int left, int top, int width, int height) {
  part->SetFixedWidth(width);
  part->SetFixedHeight(height);
  // The float position takes edges, not a size: the wide text part beside a picture is {252, 0,
  // 566, 180}.
  part->SetFloatPos({left, top, left + width, top + height});
}

}  // namespace

void CTextMsgLinkPreviewUI::ApplyNarrowRule() {
  using namespace link_preview;
  // The fixed width tells that the rule is already applied, so measuring again changes nothing.
  if (GetFixedWidth() == kNarrowWidth) return;
  // With a picture the text starts at 173 and the card is 355 high; without one it starts at 0 and
  // the card is 182 high.
  const int imageHeight = m_hasImage ? kNarrowImageHeight : 0;
  if (m_hasImage) PlaceCardPart(m_pImageContainer, 0, 0, kNarrowWidth, kNarrowImageHeight);
  PlaceCardPart(m_pTextContainer, 0, imageHeight, kNarrowWidth, kNarrowTextHeight);
  SetFixedWidth(kNarrowWidth);
  SetFixedHeight(kNarrowTextHeight + imageHeight);
}

void CTextMsgLinkPreviewUI::ApplyWideRule() {
  using namespace link_preview;
  if (GetFixedWidth() == kWideWidth && GetFixedHeight() == kWideHeight) return;
  SetFixedWidth(kWideWidth);
  SetFixedHeight(kWideHeight);
  // Picture and text widths, 252 and 314, add up to the card's 566; without a picture the text
  // takes it all.
  const int textLeft = m_hasImage ? kWideImageWidth : 0;
  if (m_hasImage) PlaceCardPart(m_pImageContainer, 0, 0, kWideImageWidth, kWideHeight);
  PlaceCardPart(m_pTextContainer, textLeft, 0, m_hasImage ? kWideTextWidth : kWideWidth,
                kWideHeight);
}

void CTextMsgLinkPreviewUI::FitPicture() {
  // One design unit on each side stays free around the picture.
  const int edge = ToPixel(1);
  const int innerWidth = m_pImageContainer->GetFixedWidth(true) - 2 * edge;
  const int innerHeight = m_pImageContainer->GetFixedHeight(true) - 2 * edge;
  const SIZE picture = m_pImage->GetImageSize();
  int width = picture.cx, height = picture.cy;
  if (innerWidth > 0 && innerHeight > 0 && picture.cx > 0 && picture.cy > 0) {
    const float inner = static_cast<float>(innerWidth) / static_cast<float>(innerHeight);
    const float ratio = static_cast<float>(picture.cx) / static_cast<float>(picture.cy);
    // Only shrinks, by the side that reaches its limit first. Inside 250 by 178, a picture of 1000
    // by 500 becomes 250 by 125, and one of 400 by 800 becomes 89 by 178. When neither case holds,
    // the picture already fits and keeps its size.
    if (inner >= ratio && picture.cy >= innerHeight) {
      height = innerHeight;
      width = static_cast<int>(static_cast<float>(innerHeight) * ratio);
    } else if (ratio > inner && picture.cx >= innerWidth) {
      width = innerWidth;
      height = static_cast<int>(static_cast<float>(innerWidth) / ratio);
    }
  }
  m_pImage->SetFixedWidth(width, true);
  m_pImage->SetFixedHeight(height, true);
  // Centres the picture across the container; the padding is set in design units, hence the
  // conversion.
  const int left = (m_pImageContainer->GetFixedWidth(true) - width) / 2;
  m_pImage->SetPadding({ToLogic(left), 0, 0, 0});
}

void CTextMsgLinkPreviewUI::GetPreviewSize(SIZE& size, int available) {
  size = {0, 0};
  const RECT padding = ToPixel(GetPadding());
  if (m_wrapper) {
    for (int i = 0; i < GetCount(); ++i) {
      // Children of another class and hidden cards add nothing. The width is that of the widest
      // card, while heights add up: two cards of 100 with padding of 4 above and below give 216.
      auto* card = dynamic_cast<CLinkUnfurlingPreviewItemUI*>(GetItemAt(i));
      if (!card || !card->IsVisible()) continue;
      std::pair<int, int> content{0, 0};
      card->GetContentSize(content);
      const RECT cardPadding = ToPixel(card->GetPadding());
      size.cx = std::max<LONG>(size.cx, content.first);
      size.cy += content.second + cardPadding.top + cardPadding.bottom;
    }
    // The fixed height leaves out the wrapper's own padding, which is added only to the size
    // reported.
    SetFixedHeight(size.cy, true);
    size.cy += padding.top + padding.bottom;
    return;
  }
  if (!HasAllControls()) return;
  // Room from 1 to 599 gives the narrow card; 0 or less gives the wide one, as does 600 or more.
  if (available >= 1 && available <= link_preview::kNarrowMaxRoom) ApplyNarrowRule();
  else ApplyWideRule();
  // The rules must run first, because FitPicture reads the container size they set.
  if (m_hasImage) FitPicture();
  FitTitleHeight();
  FitDescriptionLines();
  size = {GetFixedWidth(true) + padding.left + padding.right,
          GetFixedHeight(true) + padding.top + padding.bottom};
}

void CTextMsgLinkPreviewUI::DoPaint(HDC hDC, const RECT& rcPaint) {
  RECT shown{};
  if (!IntersectRect(&shown, &rcPaint, &m_rcItem)) return;
  DuiLib::CVerticalLayoutUI::DoPaint(hDC, rcPaint);
  // The mask is drawn after the children so that it lies over them, and only when the repainted
  // area touches a visible picture container.
  if (m_wrapper || !m_pImageContainer || !m_pImageContainer->IsVisible()) return;
  RECT picture{};
  const RECT container = m_pImageContainer->GetPos();
  if (!IntersectRect(&picture, &rcPaint, &container)) return;
  // The mask's corners round the card and its picture alike.
  DuiLib::CRenderEngine::DrawImageString(hDC, m_pManager, m_rcItem, rcPaint,
                                         m_maskImage.GetString());
}
