#include "chat/items/SystemMsgItemUI.h"

#include <algorithm>
#include <limits>

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/WindowHelpers.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "module/ModuleAccessors.h"

namespace {

constexpr int kSystemMsgItemHeight = 28;
// The row keeps this much of its width free beside the text.
constexpr int kNoticeSideRoom = 48;
constexpr int kNoticeEmptyTextHeight = 16;
constexpr int kNoticeMinLineHeight = 24;
constexpr int kNoticeDateLineHeight = 20;
// The page jumps to a located message for this reason.
constexpr int kNoticeJumpReason = 4;

constexpr RECT kPendingContactPadding = {20, 16, 16, 20};
constexpr DWORD kPendingContactTextColor = 0x8F040413;

constexpr std::u16string_view kNoticeWordPin = u"pin_msg";
constexpr std::u16string_view kNoticeWordUnpin = u"unpin_msg";
constexpr std::u16string_view kNoticeWordPinHistory = u"view_pin_history";
constexpr const char16_t* kNoticeLineBreak = u"\r\n";

bool IsNoticeSpace(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

bool EqualsNoCaseAscii(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i], y = b[i];
    if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x - u'A' + u'a');
    if (y >= u'A' && y <= u'Z') y = static_cast<char16_t>(y - u'A' + u'a');
    if (x != y) return false;
  }
  return true;
}

// A signed decimal at the start of text, as far as its digits go; 0 when there are none or
// the value does not fit in 64 bits.
int64_t ReadNoticeNumber(std::u16string_view text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  // Accumulated as a negative value, whose range holds the lowest 64-bit number too.
  constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
  int64_t value = 0;
  bool any = false;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    const int digit = text[i] - u'0';
    if (value < (kLowest + digit) / 10) return 0;
    value = value * 10 - digit;
    any = true;
  }
  if (!any) return 0;
  if (negative) return value;
  return value == kLowest ? 0 : -value;
}

}  // namespace

Vrel::CStringW StripNoticeMarkup(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find(u'{', i);
    if (open == std::u16string_view::npos) {
      out.append(text.substr(i));
      break;
    }
    out.append(text.substr(i, open - i));
    const size_t close = text.find(u'}', open + 1);
    if (close == std::u16string_view::npos) break;
    i = close + 1;
  }
  return Vrel::CStringW(out.c_str());
}

NoticeLinkTarget ParseNoticeLink(std::u16string_view content) {
  NoticeLinkTarget target;
  size_t i = 0;
  while (i < content.size() && IsNoticeSpace(content[i])) ++i;
  const size_t wordStart = i;
  while (i < content.size() && !IsNoticeSpace(content[i])) ++i;
  target.word = std::u16string(content.substr(wordStart, i - wordStart));
  while (i < content.size() && IsNoticeSpace(content[i])) ++i;
  target.number = ReadNoticeNumber(content.substr(i));
  return target;
}

CSystemMsgItemUI::CSystemMsgItemUI() = default;

CSystemMsgItemUI::~CSystemMsgItemUI() {
  if (m_pLinkLabel)
    m_pLinkLabel->OnNotify -= DuiLib::MakeDelegate(this, &CSystemMsgItemUI::OnLinkNotify);
  OnSize -= DuiLib::MakeDelegate(this, &CSystemMsgItemUI::OnRowSize);
}

// The builder adds the layout's children after it made the row, and the creator styles the
// row before it joins its list: the parts are looked up on first use.
void CSystemMsgItemUI::FindParts() {
  if (m_partsFound) return;
  m_pTopMargin = FindSubControl(u"win_topmargin");
  m_pPlainLabel = dynamic_cast<DuiLib::CLabelUI*>(FindSubControl(u"lb_systemMsg"));
  m_pBottomMargin = FindSubControl(u"win_bottommargin");
  m_pLinkLabel = dynamic_cast<DuiLib::CLabelUI*>(FindSubControl(u"link_sys_msg"));
  // A row made before its children were added finds them later.
  if (!m_pPlainLabel && !m_pLinkLabel) return;
  m_partsFound = true;
  if (m_pLinkLabel) {
    m_pLinkLabel->OnNotify += DuiLib::MakeDelegate(this, &CSystemMsgItemUI::OnLinkNotify);
    // Enabled only while the row is hovered, focused or selected: the list takes the
    // pointer everywhere else.
    m_pLinkLabel->SetEnabled(false);
  }
  OnSize += DuiLib::MakeDelegate(this, &CSystemMsgItemUI::OnRowSize);
  if (m_linkMode) EnterLinkMode();
  if (!m_text.IsEmpty())
    if (DuiLib::CLabelUI* label = GetTextControl()) label->SetText(m_text.GetString());
}

void CSystemMsgItemUI::DoInit() {
  CMessageItemBase::DoInit();
  m_measuredWidth = -1;
  FindParts();
  SetFixedHeight(kSystemMsgItemHeight);
}

void CSystemMsgItemUI::UpdateLinkEnabled(int eventType) {
  if (!m_pLinkLabel || !m_pLinkLabel->IsVisible()) return;
  const bool enable = IsCursorOverControl(this) || m_pLinkLabel->IsFocused() ||
                      eventType == DuiLib::UIEVENT_SETFOCUS || IsSelected() ||
                      (IsFocused() && eventType != DuiLib::UIEVENT_KILLFOCUS);
  if (m_pLinkLabel->IsEnabled() != enable) m_pLinkLabel->SetEnabled(enable);
}

void CSystemMsgItemUI::DoEvent(DuiLib::TEventUI& event) {
  switch (event.Type) {
    case DuiLib::UIEVENT_MOUSEMOVE:
    case DuiLib::UIEVENT_MOUSELEAVE:
    case DuiLib::UIEVENT_MOUSEENTER:
    case DuiLib::UIEVENT_KILLFOCUS:
    case DuiLib::UIEVENT_SETFOCUS: UpdateLinkEnabled(event.Type); break;
    default: break;
  }
  CMessageItemBase::DoEvent(event);
}

SIZE CSystemMsgItemUI::MeasureText(int width) const {
  DuiLib::CLabelUI* label = GetTextControl();
  if (!label || !label->GetManager()) return {0, 0};
  const RECT pad = label->GetTextPadding(true);
  const int available = std::max(1, width - ToPixel(kNoticeSideRoom) - pad.left - pad.right);
  if (label->GetText().IsEmpty()) return {available, ToPixel(kNoticeEmptyTextHeight)};
  // The label measures its markup as it paints it, wrapping within the room it has.
  const SIZE text = label->CalculateControlSize({available, 9999});
  return {text.cx + pad.left + pad.right, text.cy + pad.top + pad.bottom};
}

// Only a new width, text or look measures the text again: the row's own height change
// comes back here at the same width.
bool CSystemMsgItemUI::OnRowSize(void*) {
  const RECT& rc = GetPos();
  const int width = rc.right - rc.left;
  if (width == m_measuredWidth) return true;
  m_measuredWidth = width;
  const SIZE size = MeasureText(width);
  int line = std::max<int>(ToLogic(size.cy), kNoticeMinLineHeight);
  if (m_styleKind == kStyleDateLine) line = kNoticeDateLineHeight;
  if (DuiLib::CLabelUI* label = GetTextControl()) label->SetFixedWidth(ToLogic(size.cx));
  int height = line;
  if (m_pTopMargin && m_pTopMargin->IsVisible()) height += m_pTopMargin->GetFixedHeight();
  if (m_pBottomMargin && m_pBottomMargin->IsVisible()) height += m_pBottomMargin->GetFixedHeight();
  if (GetFixedHeight() != height) SetFixedHeight(height);
  return true;
}

DuiLib::CLabelUI* CSystemMsgItemUI::GetTextControl() const {
  const_cast<CSystemMsgItemUI*>(this)->FindParts();
  return m_linkMode ? m_pLinkLabel : m_pPlainLabel;
}

void CSystemMsgItemUI::SetText(LPCTSTR text) {
  m_text = text ? text : u"";
  m_measuredWidth = -1;
  if (DuiLib::CLabelUI* label = GetTextControl()) {
    label->SetText(m_text.GetString());
    // A row already laid out fits its new text now; a new row does at its first layout.
    const RECT& rc = GetPos();
    if (rc.right > rc.left) OnRowSize(nullptr);
    return;
  }
  // A row made without its layout still shows a plain notice, on the line every row can
  // make; a link notice needs its link label.
  if (!m_partsFound && !m_linkMode) ShowLine(m_text);
}

Vrel::CStringW CSystemMsgItemUI::GetDisplayText() const {
  if (!m_linkMode) return m_text;
  return StripNoticeMarkup(std::u16string_view(m_text.GetString(), m_text.GetLength()));
}

void CSystemMsgItemUI::ApplyNoticeStyle(int messageType, int styleValue) {
  m_noticeType = messageType;
  m_measuredWidth = -1;
  if (messageType == kTypePendingContact) {
    EnterLinkMode();
    if (!m_pLinkLabel) return;
    m_pLinkLabel->SetTextPadding(kPendingContactPadding);
    m_pLinkLabel->SetTextColor(kPendingContactTextColor);
    m_pLinkLabel->SetShowHtml(true);
    const Vrel::CStringW image = Vrel::CStringW(u"res='") + chat_res::kImagePendingContactNotice +
                                 u"' restype='TKIMGRES' corner='16,16,16,16'";
    m_pLinkLabel->SetBkImage(image.GetString());
  } else if (messageType == kTypePinNotice) {
    EnterLinkMode();
    SetStyleKind(1);
  } else {
    SetStyleKind(styleValue);
  }
}

void CSystemMsgItemUI::SetStyleKind(int kind) {
  m_styleKind = kind;
  m_measuredWidth = -1;
  if (DuiLib::CLabelUI* label = GetTextControl()) label->SetBkImage(u"");
}

void CSystemMsgItemUI::EnterLinkMode() {
  m_linkMode = 1;
  m_measuredWidth = -1;
  FindParts();
  if (m_pLinkLabel) m_pLinkLabel->SetVisible(true);
  if (m_pPlainLabel) m_pPlainLabel->SetVisible(false);
}

void CSystemMsgItemUI::UpdateLayout() {
  m_measuredWidth = -1;
  SetFixedWidth(0);
  SetFixedHeight(kSystemMsgItemHeight);
  if (DuiLib::CLabelUI* label = GetTextControl()) label->SetFixedWidth(0);
}

DuiLib::CDuiString CSystemMsgItemUI::GetText() const {
  DuiLib::CLabelUI* label = GetTextControl();
  if (!label) {
    m_textCache = DuiLib::CDuiString();
    return m_textCache;
  }
  const DuiLib::CDuiString shown = label->GetText();
  Vrel::CStringW text =
      m_linkMode ? StripNoticeMarkup(shown.View()) : Vrel::CStringW(shown.Str().c_str());
  text += kNoticeLineBreak;
  m_textCache = DuiLib::CDuiString(text.GetString());
  return m_textCache;
}

DuiLib::CDuiString CSystemMsgItemUI::GetAccDisplayName() const { return GetText(); }

void CSystemMsgItemUI::SelectContent(const DuiLib::tagContentSelect& request) {
  DuiLib::CLabelUI* label = GetTextControl();
  if (!label) return;
  if (request.bClear) {
    m_textSelected = false;
  } else if (request.bWhole) {
    m_textSelected = true;
  } else {
    // A drag selects the notice when it reaches across the text's top or bottom edge.
    const RECT& rc = label->GetPos();
    const LONG low = std::min(request.ptStart.y, request.ptEnd.y);
    const LONG high = std::max(request.ptStart.y, request.ptEnd.y);
    m_textSelected = (low < rc.top && high >= rc.top) || (low < rc.bottom && high >= rc.bottom);
  }
  Invalidate();
}

void CSystemMsgItemUI::GetSelectedContent(DuiLib::tagSelectedContent& content) {
  DuiLib::CLabelUI* label = GetTextControl();
  if (!label || !label->IsVisible() || !m_textSelected) return;
  if (!content.sText.IsEmpty()) {
    content.sText = DuiLib::CDuiString(content.sText.Str() + kNoticeLineBreak);
    ++content.nReserved1;
  }
  content.sText = DuiLib::CDuiString(content.sText.Str() + label->GetText().Str());
  ++content.nFlags;
}

bool CSystemMsgItemUI::OnLinkNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !m_pLinkLabel || msg->pSender != m_pLinkLabel) return true;
  if (msg->sType == DUI_MSGTYPE_LINK) {
    const DuiLib::CDuiString content = m_pLinkLabel->GetLinkContent(static_cast<int>(msg->wParam));
    if (!content.IsEmpty()) FollowNoticeLink(Vrel::CStringW(content.Str().c_str()));
  } else if (msg->sType == DUI_MSGTYPE_KILLFOCUS) {
    if (!IsCursorOverControl(this) && !IsFocused() && !m_pLinkLabel->IsFocused())
      m_pLinkLabel->SetEnabled(false);
  }
  return true;
}

// Notice texts come from the backend: only the words below act, and nothing of a link is
// handed to the shell.
void CSystemMsgItemUI::FollowNoticeLink(const Vrel::CStringW& content) {
  const std::u16string_view view(content.GetString(), content.GetLength());
  if (EqualsNoCaseAscii(view, kNoticeWordPinHistory)) {
    // The panel may relayout its list: nothing of this row is touched after the call.
    CChatMsgController::ShowInfoPanelOfSession(m_sessionId);
    return;
  }
  const NoticeLinkTarget target = ParseNoticeLink(view);
  if (target.word != kNoticeWordPin && target.word != kNoticeWordUnpin) return;
  // Without a time the record names no message: there is nowhere to jump.
  if (target.number == 0) return;
  IPTUIChatManager* chat = GetPTUIChatManager();
  ISessionHost* host = chat ? chat->GetSessionHost(m_sessionId.GetString()) : nullptr;
  if (!host) return;
  ChatMessageInfo record;
  record.sessionId = m_sessionId;
  record.jumpTime = target.number;
  // The page may rebuild its list: nothing of this row is touched after the call.
  host->SetJumpTarget(record, kNoticeJumpReason);
}
