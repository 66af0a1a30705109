#include "chat/items/MessageEmojiReactionLayoutUI.h"

#include <algorithm>
#include <vector>

namespace {

struct ReactionRowPlace {
  DuiLib::CControlUI* control;
  RECT padding;
  int width;  // with the padding
  int height;
  size_t line;
  int left;
};

}  // namespace

CMessageEmojiReactionLayoutUI::~CMessageEmojiReactionLayoutUI() = default;

void CMessageEmojiReactionLayoutUI::SetPos(RECT rc, bool needInvalidate) {
  CControlUI::SetPos(rc, needInvalidate);
  const RECT area = GetContentArea();
  const int space = ToPixel(GetSpace());
  const int lineSpace = ToPixel(GetLineSpace());
  auto measure = [&](DuiLib::CControlUI* c, size_t line, int left) {
    const RECT pad = ToPixel(c->GetPadding());
    const SIZE size = c->EstimateSize(SIZE{area.right - area.left, area.bottom - area.top});
    return ReactionRowPlace{c,
                            pad,
                            static_cast<int>(pad.left + std::max<LONG>(0, size.cx) + pad.right),
                            static_cast<int>(pad.top + std::max<LONG>(0, size.cy) + pad.bottom),
                            line,
                            left};
  };

  std::vector<ReactionRowPlace> chips;
  std::vector<int> lineHeights;
  int x = area.left;
  for (DuiLib::CControlUI* c : m_items) {
    if (c == m_pExtraChild || !c->IsVisible() || c->IsFloat()) continue;
    ReactionRowPlace place = measure(c, lineHeights.empty() ? 0 : lineHeights.size() - 1, 0);
    if (lineHeights.empty()) {
      lineHeights.push_back(0);
    } else if (x + space + place.width > area.right) {
      lineHeights.push_back(0);
      place.line = lineHeights.size() - 1;
      x = area.left;
    } else {
      x += space;
    }
    place.left = x;
    x += place.width;
    lineHeights.back() = std::max(lineHeights.back(), place.height);
    chips.push_back(place);
  }

  // The reply bar opens the last line, pushing its chips right, when the line still has
  // room for it; otherwise it takes a line of its own under the chips.
  std::vector<ReactionRowPlace> places = chips;
  if (m_pExtraChild && m_pExtraChild->IsVisible()) {
    ReactionRowPlace bar = measure(m_pExtraChild, 0, area.left);
    if (lineHeights.empty()) {
      lineHeights.push_back(bar.height);
    } else if (x + space + bar.width <= area.right) {
      bar.line = lineHeights.size() - 1;
      for (ReactionRowPlace& p : places)
        if (p.line == bar.line) p.left += bar.width + space;
      lineHeights.back() = std::max(lineHeights.back(), bar.height);
    } else {
      lineHeights.push_back(bar.height);
      bar.line = lineHeights.size() - 1;
    }
    places.push_back(bar);
  }

  std::vector<int> lineTops(lineHeights.size(), area.top);
  for (size_t i = 1; i < lineTops.size(); ++i)
    lineTops[i] = lineTops[i - 1] + lineHeights[i - 1] + lineSpace;
  for (const ReactionRowPlace& p : places) {
    const int top = lineTops[p.line];
    p.control->SetPos(RECT{p.left + p.padding.left, top + p.padding.top,
                           p.left + p.width - p.padding.right, top + p.height - p.padding.bottom},
                      false);
  }
  FitHeightTo(lineTops.empty() ? area.top : lineTops.back() + lineHeights.back());
}
