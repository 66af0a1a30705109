#include "chat/items/MessageEmojiReactionLayoutUI.h"

#include <algorithm>
#include <vector>

#include "duilib/ButtonUI.h"
#include "emoji/EmojiReactionManager.h"
#include "emoji/reactions/EmojiReactionItem.h"

CMessageEmojiReactionLayoutUI::~CMessageEmojiReactionLayoutUI() = default;

LPVOID CMessageEmojiReactionLayoutUI::GetInterface(LPCTSTR name) {
  if (std::u16string_view(name ? name : u"") == kReactionRowFacts)
    return static_cast<IReactionRowFacts*>(this);
  return CEditStyleLayoutUI::GetInterface(name);
}

std::u16string CMessageEmojiReactionLayoutUI::GetReactionSessionId() const {
  return m_pReactionManager ? std::u16string(m_pReactionManager->GetMessageSessionId().View())
                            : std::u16string();
}

std::u16string CMessageEmojiReactionLayoutUI::GetReactionMessageId() const {
  return m_pReactionManager ? std::u16string(m_pReactionManager->GetMessageId().View())
                            : std::u16string();
}

std::vector<ReactionChipFact> CMessageEmojiReactionLayoutUI::GetReactionChips() const {
  std::vector<ReactionChipFact> chips;
  for (DuiLib::CControlUI* c : m_items) {
    auto* chip = dynamic_cast<CEmojiReactionItem*>(c);
    if (!chip || !chip->IsVisible()) continue;
    chips.push_back({std::u16string(chip->GetEmoji().View()),
                     std::u16string(chip->GetShortName().View()),
                     std::u16string(chip->GetText().View()), chip->IsOwn()});
  }
  return chips;
}

bool CMessageEmojiReactionLayoutUI::IsAddReactionButtonShown() const {
  DuiLib::CControlUI* button = m_pReactionManager ? m_pReactionManager->GetAddButton() : nullptr;
  return button && button->IsVisible();
}

void CMessageEmojiReactionLayoutUI::SetPos(RECT rc, bool needInvalidate) {
  // The stand-in's containers hand their children rectangles in pixels already.
  CControlUI::SetPos(rc, needInvalidate);
  const RECT inset = ToPixel(GetInset());
  const RECT content{m_rcItem.left + inset.left, m_rcItem.top + inset.top,
                     m_rcItem.right - inset.right, m_rcItem.bottom - inset.bottom};
  const int available = std::max<int>(0, content.right - content.left);
  const int top = content.top - GetScrollPos().cy;
  const SIZE room{available, std::max<LONG>(0, content.bottom - content.top)};
  const int space = ToPixel(GetSpace());
  const int lineSpace = ToPixel(GetLineSpace());

  int lineX = 0;
  int lineY = 0;
  int lineHeight = 0;
  int lines = 1;
  std::vector<DuiLib::CControlUI*> lastLine;
  for (DuiLib::CControlUI* c : m_items) {
    if (!c || c == m_pExtraChild || !c->IsVisible() || c->IsFloat()) continue;
    const RECT pad = ToPixel(c->GetPadding());
    const SIZE size = c->EstimateSize(room);
    const int w = pad.left + std::max<int>(0, size.cx) + pad.right;
    if (!lastLine.empty() && lineX + w > available) {
      lineY += lineSpace + lineHeight;
      lineX = 0;
      lineHeight = 0;
      ++lines;
      lastLine.clear();
    }
    lastLine.push_back(c);
    const int left = content.left + pad.left + lineX;
    const int itemTop = top + lineY + pad.top;
    c->SetPos(
        RECT{left, itemTop, left + std::max<int>(0, size.cx), itemTop + std::max<int>(0, size.cy)},
        false);
    lineX += space + w;
    lineHeight = std::max<int>(lineHeight, size.cy + pad.top + pad.bottom);
  }

  // The reply bar: first on the last line while it fits there next to a single line or a
  // lone last item; otherwise on a line of its own.
  if (m_pExtraChild && m_pExtraChild->IsVisible()) {
    const RECT pad = ToPixel(m_pExtraChild->GetPadding());
    const SIZE size = m_pExtraChild->EstimateSize(room);
    const int width = std::max<int>(0, size.cx);
    const int height = std::max<int>(0, size.cy);
    const int tw = space + pad.left + width + pad.right;
    bool ownPlace = true;  // at a line start or on a new line
    bool newLine = false;
    if (lines > 1 && lastLine.size() > 1) {
      newLine = lineX > 0;
    } else if (lineX != 0) {
      newLine = lineX + tw > available;
      ownPlace = newLine;
    }
    if (newLine) lineY += lineSpace + lineHeight;
    const int left = content.left + pad.left;
    m_pExtraChild->SetPos(RECT{left, top + lineY, left + width, top + lineY + height}, false);
    if (!ownPlace) {
      for (DuiLib::CControlUI* c : lastLine) {
        RECT moved = c->GetPos();
        moved.left += tw;
        moved.right += tw;
        c->SetPos(moved, false);
      }
      lineHeight = std::max(lineHeight, height);
    } else {
      lineHeight = height;
    }
  }

  const int total = lineY + lineHeight;
  if (IsAutoHeight()) {
    int height = total + inset.top + inset.bottom;
    if (GetMinHeight() > 0) height = std::max(height, ToPixel(GetMinHeight()));
    if (GetMaxHeight() > 0 && GetMaxHeight() < 9999)
      height = std::min(height, ToPixel(GetMaxHeight()));
    if (height != GetFixedHeight(true)) {
      SetFixedHeight(height, true);
      NeedParentUpdate();
    }
  }
  // A row kept lower than its lines (a maximum height) scrolls them.
  ProcessScrollBar(GetPos(), 0, total);
}
