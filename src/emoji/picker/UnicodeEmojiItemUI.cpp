#include "emoji/picker/UnicodeEmojiItemUI.h"

#include "chat/items/RowBuilderCallback.h"
#include "duilib/AccProxyObject.h"
#include "duilib/DialogBuilder.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "emoji/EmojiItem.h"
#include "emoji/IEmojiItem.h"
#include "emoji/ResourceIds.h"
#include "emoji/picker/EmojiGifImageUI.h"
#include "emoji/picker/UnicodeEmojiPanelUI.h"
#include "win32/Win32.h"
#include "win32/WinUser.h"

CUnicodeEmojiItemUI::CUnicodeEmojiItemUI(DuiLib::IDialogBuilderCallback* callback,
                                         DuiLib::CPaintManagerUI* manager) {
  SetFixedWidth(kSize);
  SetFixedHeight(kSize);
  CRowBuilderCallback builder(callback);
  DuiLib::CDialogBuilder dialog;
  if (!dialog.Create(DuiLib::STRINGorID(kLayoutUnicodeEmojiItem), kXmlResourceType, &builder,
                     manager, this))
    ::OutputDebugStringW(u"CUnicodeEmojiItemUI: the cell's layout is missing\n");
}

CUnicodeEmojiItemUI::~CUnicodeEmojiItemUI() {
  m_tooltipTimer.Stop();
  if (m_pManager && m_pImage) m_pManager->HideToolTip(m_pImage);
}

LPCTSTR CUnicodeEmojiItemUI::GetClass() const { return u"UnicodeEmojiItemUI"; }

bool CUnicodeEmojiItemUI::Activate() {
  if (!DuiLib::CContainerUI::Activate()) return false;
  if (m_pManager) m_pManager->SendNotify(this, u"click");
  return true;
}

void CUnicodeEmojiItemUI::DoInit() {
  m_pContainer = FindSubControl(u"container");
  m_pParts = dynamic_cast<DuiLib::CContainerUI*>(m_pContainer);
  DuiLib::CControlUI* image = FindSubControl(u"img");
  m_pImage = image ? dynamic_cast<CEmojiGifImageUI*>(image) : nullptr;
  OnNotify += DuiLib::MakeDelegate(this, &CUnicodeEmojiItemUI::OnCellNotify);
  UpdateImagePadding();
}

Vrel::CStringW CUnicodeEmojiItemUI::AccessibleNameOf(const Vrel::CStringW& shortName) {
  std::u16string name(shortName.View());
  for (char16_t& c : name)
    if (c == u':' || c == u'_') c = u' ';
  return Vrel::CStringW(name);
}

void CUnicodeEmojiItemUI::MarkForLoad() {
  if (IsShownInPanel()) {
    LoadCellImage();
  } else {
    m_bImageLoaded = false;
  }
}

void CUnicodeEmojiItemUI::SetEmojiItem(IEmojiItem* emoji) {
  if (!emoji || emoji == m_pEmoji) return;
  m_pEmoji = emoji;
  if (!m_pImage) return;
  MarkForLoad();
  const Vrel::CStringW shortName = emoji->GetShortCut();
  m_pImage->SetToolTip(shortName.GetString());
  GetAccProxyObject()->SetDisplayName(AccessibleNameOf(shortName).GetString());
}

void CUnicodeEmojiItemUI::SetSkinToneItem(IEmojiItem* variant) {
  if (variant == m_pSkinTone) return;
  m_pSkinTone = variant;
  MarkForLoad();
}

int CUnicodeEmojiItemUI::GetEmojiType() const {
  return m_pEmoji ? m_pEmoji->GetType() : CEmojiItem::kTypeNew;
}

bool CUnicodeEmojiItemUI::IsShownInPanel() const {
  if (!m_pPanel) return false;
  RECT overlap;
  return DuiLib::CRenderEngine::IntersectRect(overlap, m_rcItem, m_pPanel->GetPos());
}

void CUnicodeEmojiItemUI::LoadCellImage() {
  if (!m_pImage) return;
  const int type = GetEmojiType();
  if (type == CEmojiItem::kTypeCatalogue) {
    IEmojiItem* shown = m_pSkinTone ? m_pSkinTone : m_pEmoji;
    const Vrel::CStringW path = shown->GetImagePath();
    m_pImage->LoadImage(path.GetString(), nullptr);
    // An animated picture keeps its own size so that its frames stay.
    if (m_pImage->GetFrameCount() > 1) {
      m_bImageLoaded = true;
      return;
    }
  } else if (type == CEmojiItem::kTypeBuiltin) {
    const Vrel::CStringW name = m_pEmoji->GetImageName();
    m_pImage->SetGifImageResName(name.GetString(), kEmojiImageResourceType);
  } else {
    // Nothing to show, and nothing to try again.
    m_bImageLoaded = true;
    return;
  }
  const int size = m_pManager ? m_pManager->GetDPIObj()->ToPixel(kSize) : kSize;
  m_pImage->SetImageSize(size, size);
  m_bImageLoaded = true;
}

void CUnicodeEmojiItemUI::DoPaint(HDC hDC, const RECT& rcPaint) {
  if (!m_bImageLoaded && IsShownInPanel()) LoadCellImage();
  DuiLib::CContainerUI::DoPaint(hDC, rcPaint);
}

namespace {

// Moves a part by (dx, dy), keeping its size.
void UnicodeEmojiCellShiftPart(DuiLib::CControlUI* part, int dx, int dy) {
  RECT rc = part->GetPos();
  ::OffsetRect(&rc, dx, dy);
  part->DuiLib::CControlUI::SetPos(rc, false);
}

}  // namespace

// The parts are the layout's "container" holding the picture: a layout of other parts is
// placed the ordinary way.
bool CUnicodeEmojiItemUI::ShiftParts(int dx, int dy) {
  if (!m_pParts || GetCount() != 1 || GetItemAt(0) != m_pParts) return false;
  for (int i = 0; i < m_pParts->GetCount(); ++i)
    if (m_pParts->GetItemAt(i)->PaintsChildren()) return false;
  UnicodeEmojiCellShiftPart(m_pParts, dx, dy);
  for (int i = 0; i < m_pParts->GetCount(); ++i)
    UnicodeEmojiCellShiftPart(m_pParts->GetItemAt(i), dx, dy);
  return true;
}

void CUnicodeEmojiItemUI::SetPos(RECT rc, bool needInvalidate) {
  const RECT old = m_rcItem;
  const bool sameSize =
      rc.right - rc.left == old.right - old.left && rc.bottom - rc.top == old.bottom - old.top;
  if (m_bPartsPlaced && sameSize && !IsUpdateNeeded()) {
    DuiLib::CControlUI::SetPos(rc, needInvalidate);
    if (ShiftParts(rc.left - old.left, rc.top - old.top)) return;
  }
  DuiLib::CContainerUI::SetPos(rc, needInvalidate);
  m_bPartsPlaced = true;
}

// A part that changes (the picture's padding under the pointer) is laid out on the next
// placement.
void CUnicodeEmojiItemUI::ChildNeedsUpdate(DuiLib::CControlUI* child) {
  m_bPartsPlaced = false;
  DuiLib::CContainerUI::ChildNeedsUpdate(child);
}

void CUnicodeEmojiItemUI::DoEvent(DuiLib::TEventUI& event) {
  const bool mouseEvent =
      event.Type > DuiLib::UIEVENT__MOUSEBEGIN && event.Type < DuiLib::UIEVENT__MOUSEEND;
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
    case DuiLib::UIEVENT_DBLCLICK:
      if (::PtInRect(&m_rcItem, event.ptMouse) && IsEnabled()) {
        m_uButtonState |= kStatePushed | kStateCaptured;
        Invalidate();
      }
      break;
    case DuiLib::UIEVENT_BUTTONUP:
      if (m_uButtonState & kStateCaptured) {
        m_uButtonState &= ~(kStatePushed | kStateCaptured);
        Invalidate();
        if (::PtInRect(&m_rcItem, event.ptMouse)) Activate();
      }
      break;
    case DuiLib::UIEVENT_MOUSEENTER:
      if (IsEnabled()) m_uButtonState |= kStateHot;
      Invalidate();
      if (m_pManager) m_pManager->SendNotify(this, u"mouseenter");
      break;
    case DuiLib::UIEVENT_MOUSELEAVE:
      m_uButtonState &= ~kStateHot;
      Invalidate();
      if (m_pManager) m_pManager->SendNotify(this, u"mouseleave");
      break;
    case DuiLib::UIEVENT_KEYDOWN:
      if (event.chKey == VK_RETURN && m_pPanel) m_pPanel->SelectEmoji(this);
      break;
    case DuiLib::UIEVENT_SETFOCUS:
      m_bHovered = true;
      UpdateImagePadding();
      UpdateTooltip();
      break;
    case DuiLib::UIEVENT_KILLFOCUS: OnKillFocus(); break;
    default: break;
  }
  DuiLib::CContainerUI::DoEvent(event);
}

bool CUnicodeEmojiItemUI::OnCellNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->pSender != this) return true;
  if (msg->sType == u"mouseenter") {
    m_bHovered = true;
    UpdateImagePadding();
    if (m_pPanel) m_pPanel->OnItemHovered(this);
    if (m_pImage) m_pImage->Play();
  } else if (msg->sType == u"mouseleave") {
    m_bHovered = false;
    UpdateImagePadding();
    if (m_pImage) m_pImage->Stop();
  } else if (msg->sType == u"click") {
    if (m_pPanel) m_pPanel->SelectEmoji(this);
  }
  return true;
}

void CUnicodeEmojiItemUI::UpdateImagePadding() {
  if (!m_pImage) return;
  const int pad = m_bHovered ? 0 : kRestPadding;
  m_pImage->SetPadding({pad, pad, pad, pad});
}

void CUnicodeEmojiItemUI::UpdateTooltip() {
  m_tooltipTimer.Stop();
  if (m_bHovered) {
    m_tooltipTimer.Start(kTooltipDelayMs, this);
  } else {
    StopTooltip();
  }
}

void CUnicodeEmojiItemUI::StopTooltip() {
  m_tooltipTimer.Stop();
  if (m_pManager && m_pImage) m_pManager->HideToolTip(m_pImage);
}

void CUnicodeEmojiItemUI::OnTimer(Vrel::CTimerID* timer) {
  if (timer != &m_tooltipTimer) return;
  m_tooltipTimer.Stop();
  if (m_pManager && m_pImage) m_pManager->ShowToolTip(m_pImage);
}

void CUnicodeEmojiItemUI::OnKillFocus() {
  m_bHovered = false;
  m_uButtonState &= ~kStateHot;
  Invalidate();
  UpdateImagePadding();
  UpdateTooltip();
}
