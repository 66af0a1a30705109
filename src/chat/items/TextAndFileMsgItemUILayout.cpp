// The text-with-files row's layout: the bubble hugs a short text and takes the width the
// attachments need; pictures form a mosaic whose outer corners are rounded, files one to four
// columns of cards; then the overlays are placed against the bubble, which now holds the
// attachments too.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/ChatFileItem.h"
#include "chat/items/ChatImageItem.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/items/TextMsgItemEditUI.h"
#include "duilib/ButtonUI.h"
#include "duilib/GifImageUI.h"

namespace attachment_layout {

namespace {

// When low exceeds high, low wins, because it is applied last.
int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

// The cells of one line of m pictures starting at `first`: the base width, and the leftover
// on the last cell (or on the first with leftoverFirst).
void FillLine(PictureMosaic& out, size_t first, int m, int A, bool leftoverFirst) {
  // Guards the division below. Rounding leftovers go to one cell so that the line fills A exactly:
  // with A 300 and three pictures, base is (300 - 6 + 2) / 3 = 98 and the leftover cell is 300 -
  // 100 * 2 = 100, so 98 + 2 + 98 + 2 + 100 = 300.
  if (m <= 0) return;
  const int base = (A - kGap * m + kGap) / m;
  const int leftover = A - (base + kGap) * (m - 1);
  for (int i = 0; i < m; ++i) {
    PictureCell& cell = out.cells[first + static_cast<size_t>(i)];
    cell.height = kPictureRowHeight;
    const bool takesLeftover = leftoverFirst ? i == 0 : i == m - 1;
    cell.width = takesLeftover ? leftover : base;
  }
}

// Needs at least two pictures, since it indexes cells 1 and n - 2; ArrangePictures handles none
// and one before it gets here. Pairs fill the lines, and an odd count gives one picture a whole
// line, either the first or the last.
void TwoColumns(PictureMosaic& out, const std::vector<SIZE>& natural, int A) {
  const size_t n = natural.size();
  const int half = (A - kGap) / 2;
  // The right column takes the odd pixel: for A 171, half is 84 and right is 85, which with the
  // gap make 171.
  const int right = A - half - kGap;
  for (PictureCell& cell : out.cells) cell.height = kPictureRowHeight;
  if (n % 2 == 0) {
    for (size_t i = 0; i < n; ++i) out.cells[i].width = i % 2 == 0 ? half : right;
    out.cells[0].corner = 1;
    out.cells[1].corner = 2;
    out.cells[n - 2].corner = 3;
    out.cells[n - 1].corner = 4;
    return;
  }
  // With an odd count the first and last pictures compete for the full line, and the relatively
  // wider one gets it. A first of 400x200 against a last of 300x300 gives 400 * 300 >= 300 * 200,
  // so the first wins, as it does on a tie. If either height is unknown (0) the last one takes it.
  // The products are 64-bit because sides of up to 100000 would overflow an int.
  const SIZE first = natural.front();
  const SIZE last = natural.back();
  // Ratios compared crosswise, so no division: w0/h0 >= wl/hl.
  const bool firstWider =
      first.cy > 0 && last.cy > 0 && int64_t{first.cx} * last.cy >= int64_t{last.cx} * first.cy;
  if (firstWider) {
    out.cells[0] = {A, kPictureRowHeight, 5};
    // After a full-width first cell the pairs start at odd indexes, so the parity is the reverse
    // of the other branch.
    for (size_t i = 1; i < n; ++i) out.cells[i].width = i % 2 == 1 ? half : right;
    out.cells[n - 1].width = half;
    out.cells[n - 1].corner = 4;
    out.cells[n - 2].corner = 3;
  } else {
    for (size_t i = 0; i + 1 < n; ++i) out.cells[i].width = i % 2 == 0 ? half : right;
    out.cells[0].width = half;
    out.cells[0].corner = 1;
    out.cells[1].corner = 2;
    out.cells[n - 1] = {A, kPictureRowHeight, 6};
  }
}

// Returns false when the grid cannot hold a single column.
bool Grid(PictureMosaic& out, const std::vector<SIZE>& natural, int A) {
  // Splits the pictures over two or three lines by count, rather than filling each line to cols.
  // ArrangePictures calls this only for A below 114 or from 172 up, so cols is at most 1 or at
  // least 3, never 2. The corner assignments rely on that: they need two or more cells in the top
  // line.
  const int n = static_cast<int>(natural.size());
  // The added gap makes up for the last cell having none after it: A 172 gives 174 / 58 = 3
  // columns of 56, while A 171 gives 2.
  const int cols = (A + kGap) / kPictureCellPitch;
  if (cols <= 0) return false;
  // Rounds up, so 7 pictures in 3 columns need 3 rows.
  const int rows = (n + cols - 1) / cols;
  if (cols == 1) {
    for (PictureCell& cell : out.cells) cell = {A, kPictureRowHeight, 0};
    out.cells.front().corner = 5;
    out.cells.back().corner = 6;
    return true;
  }
  if (rows == 2) {
    // Two rows mean n > cols >= 3, so top is at least 2 and the two top corners fall on different
    // cells. Seven pictures split into 3 and 4.
    const int top = n / 2;  // n odd: (n - 1) / 2 on top, the rest below
    FillLine(out, 0, top, A, false);
    FillLine(out, static_cast<size_t>(top), n - top, A, false);
    out.cells[0].corner = 1;
    out.cells[static_cast<size_t>(top - 1)].corner = 2;
    out.cells[static_cast<size_t>(top)].corner = 3;
    out.cells.back().corner = 4;
    return true;
  }
  if (rows == 3) {
    // The remainder goes to the last row: 11 pictures become 3, 3 and 5. When the rows are equal,
    // as with 9, the rounding leftover goes to each row's first cell instead of its last.
    const int k = n / 3;
    const int lastRow = n - 2 * k;
    const bool even = n % 3 == 0;
    FillLine(out, 0, k, A, even);
    FillLine(out, static_cast<size_t>(k), k, A, even);
    FillLine(out, static_cast<size_t>(2 * k), lastRow, A, even);
    out.cells[0].corner = 1;
    out.cells[static_cast<size_t>(k - 1)].corner = 2;
    out.cells[static_cast<size_t>(2 * k)].corner = 3;
    out.cells.back().corner = 4;
    return true;
  }
  // Four rows or more fall back to pairs.
  TwoColumns(out, natural, A);
  return true;
}

}  // namespace

// The limit also keeps the result within int, so a huge unsigned value cannot turn negative.
int PictureSideFromMessage(uint32_t value) {
  return static_cast<int>(std::min(value, kLargestPictureSide));
}

// Three cases in order: one picture scaled to fit, a single strip when every cell can be 56 wide,
// otherwise a grid or two columns. The caller must check sized before using the cells, since an
// early return leaves them at zero.
PictureMosaic ArrangePictures(const std::vector<SIZE>& natural, int W, int T, int P,
                              bool withFiles) {
  PictureMosaic out;
  const size_t n = natural.size();
  out.cells.resize(n);
  if (n == 0) return out;
  // A and TA are what is left of the available and the text's width inside the container's
  // padding. TA can be negative for a short text, which the max below absorbs.
  const int A = W - P;
  const int TA = T - P;
  if (n == 1) {
    const int w = static_cast<int>(natural[0].cx);
    const int h = static_cast<int>(natural[0].cy);
    // Without a natural size there is nothing to scale, so the result stays unsized and the
    // bubble's width is left alone.
    if (w <= 0 || h <= 0) return out;
    // The stricter limit sets the scale, and a small picture is never enlarged by it. An 800x400
    // picture with A 400 has sW 0.5 and sH 0.6, so it shows 400x200.
    const double sW = w >= A ? static_cast<double>(A) / w : 1.0;
    const double sH =
        h >= kSinglePictureHeight ? static_cast<double>(kSinglePictureHeight) / h : 1.0;
    const double s = std::min(sW, sH);
    const int shown = s < 1.0 ? static_cast<int>(w * s) : std::min(w, A);
    // The cell is widened to the text so the two line up, while the height keeps the value from
    // the scale; the cell's proportions can therefore differ from the picture's.
    int width = std::max(shown, TA);
    // File cards are later laid out in the bubble width chosen here, so a narrow picture must not
    // squeeze them: room is made for one card of up to 416.
    if (withFiles) width = std::max(width, std::min(kWidestFileCard, A));
    const int height =
        Clamp(s < 1.0 ? static_cast<int>(h * s) : h, kPictureRowHeight, kSinglePictureHeight);
    out.cells[0] = {width, height, 9};
    out.sized = true;
    // A narrow picture still gets a bubble of usable width: a 100x960 one scales to 25x240, and
    // with a very short text the bubble is 56 + P.
    out.bubbleWidth = std::max({T, width + P, kLeastPictureWidth + P});
    return out;
  }
  const int count = static_cast<int>(n);
  // Tests whether all pictures fit one line at the least width: three need 58 * 3 - 2 = 172. With
  // A 300 the cells are 98, 98 and 100 wide and 98 high.
  if (kPictureCellPitch * count - kGap <= A) {
    const int c = (A - kGap * count + kGap) / count;
    const int height = Clamp(c, kPictureRowHeight, kSinglePictureHeight);
    for (PictureCell& cell : out.cells) cell = {c, height, 0};
    out.cells.back().width = A - (c + kGap) * (count - 1);
    out.cells.front().corner = 7;
    out.cells.back().corner = 8;
    out.sized = true;
    out.bubbleWidth = W;
    return out;
  }
  bool grid = true;
  // From 114 to 171 the grid would have two columns, which TwoColumns handles. Seven or eight
  // pictures also leave the grid on narrow rows: at A 200, eight would split 2, 2 and 4, and four
  // cells need 230.
  if (A < 114) grid = true;
  else if (A < 172) grid = false;
  else if ((count == 7 && A < 230) || (count == 8 && A < 258)) grid = false;
  if (!grid) {
    TwoColumns(out, natural, A);
  } else if (!Grid(out, natural, A)) {
    return out;
  }
  out.sized = true;
  out.bubbleWidth = W;
  return out;
}

// Count must be at least 1: with 0 and room for two columns, k would be 0 and the division would
// fail. LayoutFileAttachments returns early on an empty list.
FileColumns ArrangeFiles(int count, int W, int T, int P, bool withPictures) {
  FileColumns out;
  const int A = W - P;
  const int cols = (A + kGap) / kFileCardPitch;
  int width = 0;
  if (cols <= 1 || count == 1) {
    width = std::min(A, kWidestFileCard);
    out.perRow = 1;
    if (!withPictures) out.bubbleWidth = std::max(T, P + width);
  } else {
    // Prefers column counts that leave fuller lines, and falls back to two. With room for three
    // columns, 5 cards go 3 and 2, but 4 go 2 and 2; 11 or more always go in twos.
    int c = 2;
    if (cols >= 3 && (count == 3 || count == 5 || count == 6 || count == 9)) c = 3;
    if (cols >= 4 && (count == 4 || count == 7 || count == 8 || count == 10)) c = 4;
    const int k = std::min(count, c);
    width = (A - kGap * k + kGap) / k;
    out.perRow = k;
    if (!withPictures) out.bubbleWidth = W;
  }
  // Wide rows would stretch the cards: two at A 1000 come to 499 each and are held to 416.
  out.cardWidth = std::min(width, kWidestFileCard);
  return out;
}

// Must wrap as the container does, since its result becomes the container's fixed height. Cells of
// 98, 98 and 100 in width 300 reach exactly 300 and stay on one line; one pixel less wraps the
// third. A cell wider than the line still gets a line of its own, and an empty list gives 0.
int FlowHeight(const std::vector<SIZE>& cells, int width, int gap) {
  int height = 0;
  int lineWidth = 0;
  int lineHeight = 0;
  bool lineStarted = false;
  for (const SIZE& cell : cells) {
    const int w = static_cast<int>(cell.cx);
    const int h = static_cast<int>(cell.cy);
    if (lineStarted && lineWidth + gap + w > width) {
      height += lineHeight + gap;
      lineWidth = 0;
      lineHeight = 0;
      lineStarted = false;
    }
    lineWidth += (lineStarted ? gap : 0) + w;
    lineHeight = std::max(lineHeight, h);
    lineStarted = true;
  }
  return lineStarted ? height + lineHeight : height;
}

}  // namespace attachment_layout

namespace {

// The result is in logical pixels; callers that work with positions convert it with ToPixel.
int TextAndFilePaddingAcross(const DuiLib::CControlUI* control) {
  const RECT padding = control->GetPadding();
  return padding.left + padding.right;
}

}  // namespace

int CTextAndFileMsgItemUI::TextBubbleWidth(int width) const {
  CTextLinkUIRichEdit* edit = GetBodyEdit();
  if (!edit) return 0;
  const RECT inset = edit->GetInset();
  const int text = edit->EstimateTextSize(width, false).cx + inset.left + inset.right;
  return std::min(text, width);
}

// Sizes are fixed first, then the base class places the children, then the overlays follow the
// bubble's new position. Fixed sizes and W are logical, rc and positions are device pixels.
void CTextAndFileMsgItemUI::SetPos(RECT rc, bool needInvalidate) {
  if (!m_pWinMain) return;
  CTextLinkUIRichEdit* edit = GetBodyEdit();
  DuiLib::CContainerUI* bubble = GetBubbleContainer();
  const auto available = [&]() {
    // The main column still has its position from the previous layout, so the row's change in
    // width since then is added: a row going from 800 to 900 with a main column of 600 gives 700
    // at 100% scale. This is why m_laidOutWidth may be updated only at the end.
    const int d = m_laidOutWidth > 0 ? ToLogic(rc.right - rc.left - m_laidOutWidth) : 0;
    const RECT main = m_pWinMain->GetPos();
    int M = ToLogic(main.right - main.left);
    if (DuiLib::CButtonUI* tryDecrypt = GetTryDecryptButton();
        tryDecrypt && tryDecrypt->IsVisible())
      M += tryDecrypt->GetFixedWidth() - tryDecrypt->GetPadding().left +
           tryDecrypt->GetPadding().right;
    // The locate control is hidden in the side panel layout (see PlaceOverlays), so its width is
    // taken off only outside it.
    if (!IsSidePanelLayout())
      if (DuiLib::CControlUI* locate = GetLocateControl()) M -= locate->GetFixedWidth();
    return M + d;
  };
  const auto arrange = [&](int W) {
    // With no attachment to set the bubble's width, it hugs the text here; otherwise the layouts
    // below decide it.
    const bool containers = m_pImageContainer && m_pFileContainer;
    // While editing the editor takes the bubble's column whole.
    if (containers && !HasAttachmentElements() && !IsEditing() && edit && bubble && W > 0)
      bubble->SetFixedWidth(TextBubbleWidth(W));
    // Pictures go first, because the file layout reads the bubble width they set.
    if (m_pImageContainer && m_pImageContainer->IsVisible()) LayoutImageAttachments(W);
    if (m_pFileContainer && m_pFileContainer->IsVisible()) LayoutFileAttachments(W);
  };
  const auto heights = [this]() {
    return std::pair<int, int>(m_pImageContainer ? m_pImageContainer->GetFixedHeight() : 0,
                               m_pFileContainer ? m_pFileContainer->GetFixedHeight() : 0);
  };
  // Taken before arranging, so that a further layout is asked for only when an area's height
  // really changed.
  const std::pair<int, int> before = heights();
  const int W = available();
  arrange(W);
  // The row's height follows its attachment areas.
  if (heights() != before) UpdateLayout();
  CTextMsgItemUI::SetPos(rc, needInvalidate);
  // The first layout gives the main column its width only now: the attachments are
  // arranged for it at once rather than at the next layout.
  if (W <= 0 && available() > 0) {
    const std::pair<int, int> first = heights();
    arrange(available());
    if (heights() != first) UpdateLayout();
    CTextMsgItemUI::SetPos(rc, needInvalidate);
  }
  m_laidOutWidth = rc.right - rc.left;
  // Needs the bubble and attachment positions that the base call has just set.
  PlaceOverlays(rc, needInvalidate);
  ArmPictureLoads();
}

void CTextAndFileMsgItemUI::PlaceOverlays(const RECT& rc, bool needInvalidate) {
  DuiLib::CContainerUI* bubble = GetBubbleContainer();
  if (!bubble) return;
  const RECT L = bubble->GetPos();
  if (m_pGifSending) {
    // The sending indicator sits right of the bubble, or of the editor's input area while that
    // shows, centred on its height: between 100 and 180, a 20 high indicator starts at 130.
    RECT R = L;
    if (CTextMsgItemEditUI* editor = GetEditor(); editor && editor->IsVisible())
      editor->GetInputAreaRect(R, true);
    const int w = m_pGifSending->GetFixedWidth(true);
    const int h = m_pGifSending->GetFixedHeight(true);
    const int left = R.right + ToPixel(attachment_layout::kSendingOffset);
    const int top = R.top + (R.bottom - R.top - h) / 2;
    m_pGifSending->SetPos({left, top, left + w, top + h}, needInvalidate);
  }
  // The mask spans the row's full height but ends at the bubble's right edge, leaving the overlays
  // beside it uncovered.
  if (m_pControlMask) m_pControlMask->SetPos({rc.left, rc.top, L.right, rc.bottom}, needInvalidate);
  DuiLib::CButtonUI* tryDecrypt = GetTryDecryptButton();
  // The button is placed even while hidden, but only a visible one pushes the menu aside below.
  if (tryDecrypt) {
    const int w = tryDecrypt->GetFixedWidth(true);
    const int h = tryDecrypt->GetFixedHeight(true);
    const int left = L.right + ToPixel(tryDecrypt->GetPadding().left);
    const int top = L.top + (L.bottom - L.top - h) / 2;
    tryDecrypt->SetPos({left, top, left + w, top + h}, needInvalidate);
  }
  if (DuiLib::CControlUI* locate = GetLocateControl()) locate->SetVisible(!IsSidePanelLayout());
  if (DuiLib::CControlUI* menu = GetMenuContainer()) {
    // Starts past the button and both its paddings: for paddings 8 and 4 and width 60, the button
    // covers 8 to 68 from the bubble's edge and the menu starts at 72.
    int left = L.right;
    if (tryDecrypt && tryDecrypt->IsVisible())
      left += tryDecrypt->GetFixedWidth(true) + ToPixel(TextAndFilePaddingAcross(tryDecrypt));
    menu->SetPos({left, L.top, left + ToPixel(attachment_layout::kMenuWidth),
                  L.top + ToPixel(attachment_layout::kMenuHeight)},
                 needInvalidate);
  }
  if (m_pLayoutJumpToMsg && m_pLayoutJumpToMsg->IsVisible()) {
    // The jump layer covers the text, not the attachments.
    RECT jump = L;
    // When both areas show, only the pictures' top counts, so this relies on the pictures lying
    // above the files.
    if (m_pImageContainer && m_pImageContainer->IsVisible())
      jump.bottom = std::min(jump.bottom, m_pImageContainer->GetPos().top);
    else if (m_pFileContainer && m_pFileContainer->IsVisible())
      jump.bottom = std::min(jump.bottom, m_pFileContainer->GetPos().top);
    m_pLayoutJumpToMsg->SetPos(jump, needInvalidate);
  }
}

void CTextAndFileMsgItemUI::LayoutImageAttachments(int W) {
  CTextLinkUIRichEdit* edit = GetBodyEdit();
  DuiLib::CContainerUI* bubble = GetBubbleContainer();
  // Without a usable width the old sizes stay; SetPos arranges again once the main column has one.
  if (!m_pImageContainer || !m_pImageContainer->IsVisible() || !edit || !bubble || W <= 0) return;
  const std::vector<CChatImageItem*> pictures = GetImageElements();
  if (pictures.empty()) return;
  std::vector<SIZE> natural;
  natural.reserve(pictures.size());
  // Keeps the order of the elements, since cell i is later applied to picture i.
  for (CChatImageItem* picture : pictures) natural.push_back(PictureNaturalSize(picture));
  const int P = TextAndFilePaddingAcross(m_pImageContainer);
  const bool withFiles =
      m_pFileContainer && m_pFileContainer->IsVisible() && m_pFileContainer->GetCount() > 0;
  const attachment_layout::PictureMosaic mosaic =
      attachment_layout::ArrangePictures(natural, W, TextBubbleWidth(W), P, withFiles);
  std::vector<SIZE> cells;
  cells.reserve(pictures.size());
  for (size_t i = 0; i < pictures.size(); ++i) {
    // An unsized mosaic only resets the corners; the picture keeps the size it had.
    if (mosaic.sized) ApplyPictureCell(pictures[i], mosaic.cells[i]);
    else ApplyPictureCorner(pictures[i], 0);
    // Reads back the size the element really took, as that is what the container flows.
    cells.push_back({pictures[i]->GetFixedWidth(), pictures[i]->GetFixedHeight()});
  }
  // Must come before the height is computed, which reads the bubble's width back.
  if (mosaic.bubbleWidth >= 0) bubble->SetFixedWidth(mosaic.bubbleWidth);
  if (mosaic.sized) {
    const RECT inset = m_pImageContainer->GetInset();
    // The width left for cells inside the bubble, after the container's padding and its own inset.
    const int content = bubble->GetFixedWidth() - P - inset.left - inset.right;
    m_pImageContainer->SetFixedHeight(
        attachment_layout::FlowHeight(cells, content, attachment_layout::kGap) + inset.top +
        inset.bottom);
  }
}

void CTextAndFileMsgItemUI::LayoutFileAttachments(int W) {
  CTextLinkUIRichEdit* edit = GetBodyEdit();
  DuiLib::CContainerUI* bubble = GetBubbleContainer();
  if (!m_pFileContainer || !m_pFileContainer->IsVisible() || !edit || !bubble || W <= 0) return;
  const std::vector<CChatFileItem*> files = GetFileElements();
  if (files.empty()) return;
  // With pictures showing, W becomes the bubble's width and ArrangeFiles leaves that width
  // unchanged, so the cards adapt to the mosaic and not the reverse.
  const bool withPictures =
      m_pImageContainer && m_pImageContainer->IsVisible() && m_pImageContainer->GetCount() > 0;
  // The pictures decided the bubble's width.
  if (withPictures) W = bubble->GetFixedWidth();
  const int P = TextAndFilePaddingAcross(m_pFileContainer);
  const attachment_layout::FileColumns columns = attachment_layout::ArrangeFiles(
      static_cast<int>(files.size()), W, TextBubbleWidth(W), P, withPictures);
  std::vector<SIZE> cards;
  cards.reserve(files.size());
  for (CChatFileItem* file : files) {
    // The width goes first because the card's height, read on the next line, depends on how its
    // name wraps at that width.
    ApplyFileCardWidth(file, columns.cardWidth);
    cards.push_back({file->GetFixedWidth(), file->GetFixedHeight()});
  }
  if (columns.bubbleWidth >= 0) bubble->SetFixedWidth(columns.bubbleWidth);
  const RECT inset = m_pFileContainer->GetInset();
  // Uses the bubble's width as set just above, so the wrapping is computed for the final width.
  m_pFileContainer->SetFixedHeight(
      attachment_layout::FlowHeight(cards, bubble->GetFixedWidth() - P - inset.left - inset.right,
                                    attachment_layout::kGap) +
      inset.top + inset.bottom);
}

bool CTextAndFileMsgItemUI::ReapplyImageSizes() {
  bool changed = false;
  // The |= evaluates the call every time; a short-circuiting || would skip the pictures after the
  // first change.
  for (CChatImageItem* picture : GetImageElements()) changed |= ReapplyPictureSize(picture);
  return changed;
}

bool CTextAndFileMsgItemUI::ReapplyFileSizes() {
  bool changed = false;
  for (CChatFileItem* file : GetFileElements()) changed |= ReapplyFileCard(file);
  return changed;
}

// The areas are stacked, so heights add up while the width is the largest one. At 100% scale, a
// text of height 40 with a picture area of 98 and paddings of 4 and 4 gives 146.
void CTextAndFileMsgItemUI::GetContentSize(std::pair<int, int>& size) const {
  size = {0, 0};
  CTextLinkUIRichEdit* edit = GetBodyEdit();
  // A hidden text adds nothing, but while editing the base size counts regardless, and
  // OnEditorShown has hidden both containers by then.
  if (IsEditing() || (edit && edit->IsVisible())) CTextMsgItemUI::GetContentSize(size);
  for (DuiLib::CContainerUI* container : {m_pFileContainer, m_pImageContainer}) {
    if (!container || !container->IsVisible()) continue;
    const RECT padding = container->GetPadding();
    size.second += container->GetFixedHeight(true) + ToPixel(padding.top + padding.bottom);
    size.first = std::max(
        size.first, ToPixel(GetBubbleContainer() ? GetBubbleContainer()->GetFixedWidth() : 0));
  }
}
