// The compose box's font styles: switching bold, italic, strikethrough and the bulleted list
// over the selection, keeping the input handler's style map in step with what the rich edit
// draws, the formatting bar over a selection, and the plain format an emptied box goes back
// to. The rich edit shows the styles; the handler's map is what the message carries.

#include <algorithm>
#include <vector>

#include "chat/ResourceIds.h"
#include "chat/input/BulletListFormat.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/FontStyleWnd.h"
#include "duilib/HighContrast.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "module/YLWndContainer.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/LoadResString.h"
#include "win32/Win32.h"

namespace {

constexpr DWORD kPlainEffects = CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT;
constexpr int kTwipsPerInch = 1440;
constexpr int kDefaultDpi = 96;

CHARFORMAT2W EmptyCharFormat() {
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  return cf;
}

// The character effect a character style kind draws with; 0 for the list and other kinds.
DWORD CharEffectOfKind(int32_t kind) {
  switch (kind) {
    case kFontStyleBold: return CFE_BOLD;
    case kFontStyleItalic: return CFE_ITALIC;
    case kFontStyleStrikethrough: return CFE_STRIKEOUT;
    default: return 0;
  }
}

FontStyleRange MakeRange(int32_t start, int32_t end) {
  FontStyleRange range;
  SetStyleRangeBounds(range, start, end);
  return range;
}

CYLWndContainer* Container() { return CYLWndContainer::GetInstance(); }

}  // namespace

void CChatInputBoxHelper::ToggleBold() { ToggleCharStyle(CFE_BOLD, kFontStyleBold); }
void CChatInputBoxHelper::ToggleStrikethrough() {
  ToggleCharStyle(CFE_STRIKEOUT, kFontStyleStrikethrough);
}

void CChatInputBoxHelper::ToggleItalic() {
  if (!m_pEdit) return;
  // Ctrl+I also reaches the box as a tab character: it refuses typing until that has passed.
  m_pEdit->SetReadOnly(true);
  m_readOnlyTimer.Start(kReadOnlyDelayMs, &m_timerProc, false);
  ToggleCharStyle(CFE_ITALIC, kFontStyleItalic);
}

void CChatInputBoxHelper::ToggleCharStyle(DWORD effect, int32_t kind) {
  if (!m_pEdit) return;
  CHARFORMAT2W current = EmptyCharFormat();
  m_pEdit->GetSelectionCharFormat(current);
  const bool on = !((current.dwMask & effect) && (current.dwEffects & effect));
  long start = 0;
  long end = 0;
  m_pEdit->GetSel(start, end);
  // Style ranges end on their last character; at the caret the range marks where typing goes.
  const FontStyleRange range =
      MakeRange(static_cast<int32_t>(start), static_cast<int32_t>(end > start ? end - 1 : start));
  // Only the style's own field: the selection's colour and other fields stay as they are.
  CHARFORMAT2W cf = EmptyCharFormat();
  cf.dwMask = effect;
  cf.dwEffects = on ? effect : 0;
  m_pEdit->SetSelectionCharFormat(cf);
  if (m_pInputHandler) m_pInputHandler->ApplyStyleRange(kind, range, on ? 1 : 0);
  ShowStyleStatesOnBar();
}

void CChatInputBoxHelper::ToggleBulletList() {
  if (!m_pEdit) return;
  PARAFORMAT2 current = {};
  current.cbSize = sizeof(current);
  m_pEdit->GetParaFormat(current);
  const bool on = (current.wNumbering & PFN_BULLET) == 0;
  const FontStyleRange range = BulletListRange();
  m_pEdit->SetParaFormat(BulletListParaFormat(on));
  if (m_pInputHandler) m_pInputHandler->ApplyStyleRange(kFontStyleBulletList, range, on ? 1 : 0);
  ShowStyleStatesOnBar();
}

FontStyleRange CChatInputBoxHelper::BulletListRange() {
  long selStart = 0;
  long selEnd = 0;
  m_pEdit->GetSel(selStart, selEnd);
  std::vector<long> starts;
  for (int line = 0;; ++line) {
    const long start = m_pEdit->LineIndex(line);
    if (start < 0) break;
    starts.push_back(start);
  }
  std::sort(starts.begin(), starts.end());
  long first = 0;
  for (long start : starts)
    if (start <= selStart) first = start;
  const auto after = std::upper_bound(starts.begin(), starts.end(), selEnd);
  const long next = after != starts.end() ? *after : m_pEdit->GetTextLength();
  // A box of one character or none: the list starts at its first position.
  if (next <= 1) return MakeRange(0, 0);
  const long last = next - 1;
  return MakeRange(static_cast<int32_t>(std::min(first, last)), static_cast<int32_t>(last));
}

CChatInputBoxHelper::SelectionStyleState CChatInputBoxHelper::GetSelectionStyleState() const {
  SelectionStyleState state;
  if (!m_pEdit) return state;
  CHARFORMAT2W cf = EmptyCharFormat();
  m_pEdit->GetSelectionCharFormat(cf);
  auto has = [&cf](DWORD bit) { return (cf.dwMask & bit) && (cf.dwEffects & bit) ? TRUE : FALSE; };
  state.bold = has(CFE_BOLD);
  state.italic = has(CFE_ITALIC);
  state.strikethrough = has(CFE_STRIKEOUT);
  PARAFORMAT2 pf = {};
  pf.cbSize = sizeof(pf);
  m_pEdit->GetParaFormat(pf);
  state.bulletedList = (pf.dwMask & PFM_NUMBERING) && (pf.wNumbering & PFN_BULLET) ? TRUE : FALSE;
  return state;
}

void CChatInputBoxHelper::ShowStyleStatesOnBar() const {
  CYLWndContainer* container = Container();
  if (!container) return;
  const SelectionStyleState state = GetSelectionStyleState();
  container->UpdateFontStyleButtons(state.bold, state.italic, state.strikethrough,
                                    state.bulletedList);
}

void CChatInputBoxHelper::HideOwnFormatBar() {
  CYLWndContainer* container = Container();
  CFontStyleWnd* bar = container ? container->GetFontStyleWnd() : nullptr;
  if (bar && bar->GetSink() == this && container->IsFontStyleWndVisible())
    container->HideFontStyleWnd();
}

void CChatInputBoxHelper::PlaceFormatBar(long start) {
  DuiLib::CPaintManagerUI* manager = m_pEdit ? m_pEdit->GetManager() : nullptr;
  CYLWndContainer* container = Container();
  if (!manager || !container) return;
  HWND window = manager->GetPaintWindow();
  // The bar stands over the selection's first character, or over the box's top edge when
  // that character is scrolled out above it.
  POINT anchor = m_pEdit->PosFromChar(start);
  anchor.y = std::max(anchor.y, m_pEdit->GetPos().top);
  ::ClientToScreen(window, &anchor);
  anchor.x = manager->ToLogic(anchor.x);
  anchor.y = manager->ToLogic(anchor.y);
  // Never over the attachment tiles above the text: their buttons stay in reach.
  LONG lowestTop = CFontStyleWnd::kNoLowestTop;
  if (m_pAttachmentList && m_pAttachmentList->IsVisible()) {
    const RECT tiles = m_pAttachmentList->GetPos();
    if (tiles.bottom > tiles.top) {
      POINT below{tiles.left, tiles.bottom};
      ::ClientToScreen(window, &below);
      lowestTop = manager->ToLogic(below.y);
    }
  }
  container->ShowFontStyleWnd(m_sSessionId, manager, this, static_cast<UINT>(manager->GetScale()),
                              anchor, lowestTop);
}

void CChatInputBoxHelper::FollowLayoutWithFormatBar() {
  CYLWndContainer* container = Container();
  CFontStyleWnd* bar = container ? container->GetFontStyleWnd() : nullptr;
  if (!m_pEdit || !bar || bar->GetSink() != this || !container->IsFontStyleWndVisible()) return;
  long start = 0;
  long end = 0;
  m_pEdit->GetSel(start, end);
  if (end > start) PlaceFormatBar(start);
}

void CChatInputBoxHelper::UpdateFormatBarForSelection() {
  DuiLib::CPaintManagerUI* manager = m_pEdit ? m_pEdit->GetManager() : nullptr;
  CYLWndContainer* container = Container();
  if (!manager || !container) return;
  long start = 0;
  long end = 0;
  m_pEdit->GetSel(start, end);
  const Vrel::CStringW selected(m_pEdit->GetSelText().GetData());
  if (end <= start || selected.IsEmpty()) {
    if (container->IsFontStyleWndVisible()) container->HideFontStyleWnd();
    return;
  }
  const SelectionStyleState state = GetSelectionStyleState();
  PlaceFormatBar(start);
  container->UpdateFontStyleButtons(state.bold, state.italic, state.strikethrough,
                                    state.bulletedList);
  Vrel::CStringW announced = selected;
  announced += u" ";
  announced += Skarn::LoadResStringEx(chat_res::kStringSelectedAcc);
  NotifyAccText(announced.GetString());
  if (state.strikethrough) {
    Vrel::CStringW struck = chat_res::kTextBeginStrikethrough;
    struck += selected;
    struck += chat_res::kTextEndStrikethrough;
    NotifyAccText(struck.GetString());
  }
}

void CChatInputBoxHelper::ApplyFontStyles(const FontStyleRangeMap& styles, bool store) {
  if (!m_pEdit) return;
  long selStart = 0;
  long selEnd = 0;
  m_pEdit->GetSel(selStart, selEnd);
  // Style ranges end on their last character, selections one past it.
  FontStyleRangeMap drawn = styles;
  ExtendStyleRangeEnds(drawn, static_cast<int32_t>(m_pEdit->GetTextLength()));
  for (int32_t kind :
       {kFontStyleBold, kFontStyleItalic, kFontStyleStrikethrough, kFontStyleBulletList}) {
    auto it = drawn.find(kind);
    if (it != drawn.end()) ApplyFontKindRanges(kind, it->second);
  }
  m_pEdit->SetSel(selStart, selEnd);
  if (store && m_pInputHandler) m_pInputHandler->SetStyleRanges(styles);
}

void CChatInputBoxHelper::ApplyFontKindRanges(int32_t kind,
                                              const std::vector<FontStyleRange>& ranges) {
  const DWORD effect = CharEffectOfKind(kind);
  if (!effect && kind != kFontStyleBulletList) return;
  for (const FontStyleRange& range : ranges) {
    m_pEdit->SetSel(StyleRangeStart(range), StyleRangeEnd(range));
    if (effect) {
      CHARFORMAT2W cf = EmptyCharFormat();
      cf.dwMask = effect;
      cf.dwEffects = effect;
      m_pEdit->SetSelectionCharFormat(cf);
    } else {
      m_pEdit->SetParaFormat(BulletListParaFormat(true));
    }
  }
  m_pEdit->SetSelNone();
}

void CChatInputBoxHelper::PostResetCharFormat() {
  m_charFormatTimer.Start(kCharFormatDelayMs, &m_timerProc, false);
}

void CChatInputBoxHelper::ResetDefaultCharFormat() {
  if (!m_pEdit) return;
  m_pEdit->SetSelAll();
  CHARFORMAT2W cf = EmptyCharFormat();
  m_pEdit->GetSelectionCharFormat(cf);
  // Named in the mask too, so a box of mixed styles is cleared as well.
  cf.dwMask |= kPlainEffects | CFM_UNDERLINETYPE;
  cf.dwEffects &= ~kPlainEffects;
  // High contrast draws in the system's text colour; otherwise the colour read stays, set on
  // the text itself.
  cf.dwMask |= CFM_COLOR;
  if (DuiLib::HighContrastSupportAndModeON()) cf.dwEffects |= CFE_AUTOCOLOR;
  else cf.dwEffects &= ~static_cast<DWORD>(CFE_AUTOCOLOR);
  cf.bUnderlineType = CFU_UNDERLINENONE;
  DuiLib::CPaintManagerUI* manager = m_pEdit->GetManager();
  if (!manager) {
    m_pEdit->SetSelNone();
    return;
  }
  // The box's own font, in twips at the DPI its window draws with.
  LOGFONTW font = {};
  ::GetObjectW(manager->GetFont(m_pEdit->GetFont()), sizeof(font), &font);
  int dpi = ::GetDeviceCaps(manager->GetPaintDC(), LOGPIXELSY);
  if (dpi == 0) dpi = kDefaultDpi;
  cf.dwMask |= CFM_SIZE;
  cf.yHeight = -font.lfHeight * kTwipsPerInch / dpi;
  m_pEdit->SetSelectionCharFormat(cf);
  // While everything is selected, so that no paragraph stays in a list.
  m_pEdit->SetParaFormat(BulletListParaFormat(false));
  m_pEdit->SetSelNone();
}
