#include "chat/input/ChatSlashCommandItem.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "chat/ResourceIds.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/NewAvatarUI.h"
#include "win32/Win32.h"

namespace {

constexpr int kSlashAvatarSize = 16;
constexpr RECT kSlashAvatarPadding = {12, 4, 0, 0};
constexpr int kSlashAvatarCorner = 3;
constexpr int kSlashAvatarFont = 26;
constexpr int kSlashTextLeft = 12;
constexpr WCHAR kSlashTextColor[] = u"{c #232333}";
constexpr WCHAR kSlashDescriptionColor[] = u"{c #747487}";
constexpr WCHAR kSlashSelectedColor[] = u"{c #FFFFFF}";

template <class T>
T* SlashPart(DuiLib::CContainerUI* root, LPCTSTR name, LPCTSTR face) {
  DuiLib::CControlUI* control = root ? root->FindSubControl(name) : nullptr;
  return control ? static_cast<T*>(control->GetInterface(face)) : nullptr;
}

// One run of the row's markup: the font, the colour, the text as plain text.
Vrel::CStringW SlashMarkupRun(int font, const WCHAR* color, const Vrel::CStringW& text) {
  Vrel::CStringW run;
  run.Format(u"{f %d}", font);
  run += color;
  run += module_res::MarkupEscaped(text);
  run += u"{/c}{/f}";
  return run;
}

}  // namespace

CChatSlashCommandItem::CChatSlashCommandItem(ISlashCommandItemSink* owner,
                                             DuiLib::CPaintManagerUI* manager)
    : m_pOwner(owner) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutSlashCommandItem), u"xml", this, manager,
                      this))
    ::OutputDebugStringW(u"CChatSlashCommandItem: the row's layout is missing\n");
}

CChatSlashCommandItem::~CChatSlashCommandItem() = default;

LPCTSTR CChatSlashCommandItem::GetClass() const { return u"ChatSlashCommandItem"; }

LPVOID CChatSlashCommandItem::GetInterface(LPCTSTR name) {
  if (name && std::u16string_view(name) == u"ChatSlashCommandItem") return this;
  return CListContainerElementUI::GetInterface(name);
}

DuiLib::CControlUI* CChatSlashCommandItem::CreateControl(LPCTSTR pstrClass) {
  if (pstrClass && std::u16string_view(pstrClass) == Skarn::NewAvatarClassName())
    return new Skarn::CNewAvatarUI();
  return nullptr;
}

int CChatSlashCommandItem::GetAccRole() const { return ROLE_SYSTEM_STATICTEXT; }

void CChatSlashCommandItem::ResetRow() {
  // Cleared in place: a pooled row refilled keeps its buffer, so a refill allocates nothing.
  ClearTexts();
  m_bSelectedLook = m_bHovered = m_bMouseMoved = false;
  m_ptLastCursor = {-1, -1};
  m_nAccPosition = 0;
  m_nKind = kSlashRowNone;
  // Only UpdateToolTip gives the row a tip: its own mark, read here instead of the control's
  // rarely used fields, keeps those out of a refill.
  if (m_bOwnToolTip) SetToolTip(u"");
  m_bOwnToolTip = false;
  SetSelectedState(false);
}

void CChatSlashCommandItem::PrefetchForRefill() const {
  // The size and visibility, the selection, then the row's state and its texts, which lie
  // together (see the header). The class is final: a refill calls the row's functions
  // directly, never reading its table of virtual functions.
  __builtin_prefetch(&m_rcPadding);
  __builtin_prefetch(&m_bVisible);
  __builtin_prefetch(&m_bSelected);
  const char* from = reinterpret_cast<const char*>(&m_textEnds);
  const char* to = reinterpret_cast<const char*>(m_inlineTexts.data() + m_inlineTexts.size());
  for (const char* line = from; line < to; line += 64) __builtin_prefetch(line);
  __builtin_prefetch(to - 1);
}

void CChatSlashCommandItem::FillAppCommand(const tagSlashCommand& entry,
                                           const Vrel::CStringW& appName,
                                           const Vrel::CStringW& prefix) {
  // Written in the buffer's order onto a cleared row: each text is appended once.
  SetField(kTextOwnerId, entry.first);
  SetField(kTextTitle, appName.View());
  SetField(kTextPrefix, prefix.View());
  SetField(kTextParameters, entry.word);
  SetField(kTextDescription, entry.third);
}

void CChatSlashCommandItem::SetField(TextField field, std::u16string_view text) {
  // Texts from outside end at their first null, as the C strings they were kept as did.
  text = text.substr(0, text.find(u'\0'));
  const size_t index = static_cast<size_t>(field);
  const std::uint32_t begin = index == 0 ? 0 : m_textEnds[index - 1];
  const std::uint32_t length = m_textEnds[index] - begin;
  const std::uint32_t total = m_textEnds.back();
  const std::uint32_t grown = static_cast<std::uint32_t>(text.size());
  if (m_bTextsInline && total - length + text.size() <= kInlineTextUnits) {
    // The texts after this one move to its new end; callers never pass the row's own texts.
    char16_t* data = m_inlineTexts.data();
    std::char_traits<char16_t>::move(data + begin + grown, data + begin + length,
                                     total - begin - length);
    std::char_traits<char16_t>::copy(data + begin, text.data(), text.size());
  } else {
    if (m_bTextsInline) m_texts.assign(m_inlineTexts.data(), total);
    m_bTextsInline = false;
    m_texts.replace(begin, length, text);
  }
  for (size_t i = index; i < m_textEnds.size(); ++i) m_textEnds[i] = m_textEnds[i] - length + grown;
}

void CChatSlashCommandItem::ClearTexts() {
  // The heap buffer keeps its room for the next texts that outgrow the row's own.
  m_bTextsInline = true;
  m_textEnds.fill(0);
}

void CChatSlashCommandItem::FillLastUsed(const tagSlashCommand& entry) {
  SetField(kTextOwnerId, entry.first);
  const Vrel::CStringW line(entry.word.c_str());
  if (line.IsEmpty() || line[0] != u'/') return;
  const int space = line.Find(u' ');
  if (space < 0) {
    SetField(kTextPrefix, line.View());
    SetField(kTextParameters, {});
  } else {
    SetField(kTextPrefix, line.View().substr(0, static_cast<size_t>(space)));
    SetField(kTextParameters, line.View().substr(static_cast<size_t>(space) + 1));
  }
}

void CChatSlashCommandItem::FindParts() {
  m_pAppItem = FindSubControl(u"slash_command_app_item");
  m_pAvatar = SlashPart<Skarn::CNewAvatarUI>(this, u"ui_app_avatar", u"NewAvatar");
  m_pAppName = SlashPart<DuiLib::CLabelUI>(this, u"lb_slash_command_app_name", u"Label");
  m_pDetailItem = FindSubControl(u"slash_command_detail_item");
  m_pPrefixLabel = SlashPart<DuiLib::CLabelUI>(this, u"lb_slash_command_prefix", u"Label");
  m_pParameterLabel = SlashPart<DuiLib::CLabelUI>(this, u"lb_slash_command_and_param", u"Label");
  m_pDescriptionLabel =
      SlashPart<DuiLib::CLabelUI>(this, u"lb_slash_command_description", u"Label");
  m_pLastUsedItem = FindSubControl(u"slash_command_last_used_title_item");
  m_pLastUsedName =
      SlashPart<DuiLib::CLabelUI>(this, u"lb_slash_command_last_used_title_name", u"Label");
}

void CChatSlashCommandItem::DoInit() {
  CListContainerElementUI::DoInit();
  FindParts();
  m_bShownValid = false;
  Refresh();
}

bool CChatSlashCommandItem::IsShownAlready() const {
  if (m_shown.kind != m_nKind || m_shown.selected != IsSelected()) return false;
  Vrel::CStringW path;
  const ShownState now = CurrentState(path);
  return now.texts == m_shown.texts;
}

CChatSlashCommandItem::ShownState CChatSlashCommandItem::CurrentState(
    Vrel::CStringW& avatarPath) const {
  ShownState state;
  state.kind = m_nKind;
  state.selected = IsSelected();
  if (m_nKind == kSlashRowAppTitle)
    if (ISessionService* service = GetSessionService())
      service->GetAvatarPathByJid(GetOwnerId().GetString(), avatarPath);
  // Each text's hash and length are mixed in its place, so equal texts in other fields, or
  // a text moved from one field to the next, give another fingerprint.
  std::uint64_t mixed = 0xcbf29ce484222325ull;
  std::array<std::u16string_view, kTextFieldCount + 1> texts;
  for (int field = 0; field < kTextFieldCount; ++field)
    texts[static_cast<size_t>(field)] = Text(static_cast<TextField>(field));
  texts[kTextFieldCount] = avatarPath.View();
  for (const std::u16string_view units : texts) {
    mixed = (mixed ^ std::hash<std::u16string_view>{}(units)) * 0x100000001b3ull;
    mixed = (mixed ^ units.size()) * 0x9e3779b97f4a7c15ull;
  }
  state.texts = mixed;
  return state;
}

Vrel::CStringW CChatSlashCommandItem::BuildCommandMarkup() const {
  const bool selected = IsSelected();
  const WCHAR* color = selected ? kSlashSelectedColor : kSlashTextColor;
  Vrel::CStringW text = SlashMarkupRun(3, color, GetPrefix());
  if ((m_nKind == kSlashRowAppCommand || m_nKind == kSlashRowLastUsedCommand) &&
      !Text(kTextParameters).empty())
    text += u" " + SlashMarkupRun(2, color, GetParameters());
  if ((m_nKind == kSlashRowAppCommand && !Text(kTextDescription).empty()) ||
      m_nKind == kSlashRowBuiltInCommand)
    text += u" - " + SlashMarkupRun(2, selected ? kSlashSelectedColor : kSlashDescriptionColor,
                                    GetDescription());
  return text;
}

Vrel::CStringW CChatSlashCommandItem::GetPlainLine() const {
  Vrel::CStringW line = GetPrefix();
  if (!Text(kTextParameters).empty()) line += (line.IsEmpty() ? u"" : u" ") + GetParameters();
  if (!Text(kTextDescription).empty() && m_nKind != kSlashRowLastUsedCommand)
    line += (line.IsEmpty() ? u"" : u" - ") + GetDescription();
  return line;
}

void CChatSlashCommandItem::Refresh() {
  // A row shown already has its parts (see below): they are not read again for it.
  if (!m_bShownValid && !m_pDetailItem && !m_pAppItem) FindParts();
  // A refill mostly gives a row what it shows already (each keystroke filters the same
  // commands again): such a row is left as it is.
  if (m_bShownValid && IsShownAlready()) return;
  Vrel::CStringW avatarPath;
  m_shown = CurrentState(avatarPath);
  m_bShownValid = m_pDetailItem || m_pAppItem;
  const bool title = m_nKind == kSlashRowAppTitle || m_nKind == kSlashRowBuiltInTitle;
  if (m_pAppItem) {
    m_pAppItem->SetVisible(title);
    m_pAppItem->SetBkColor(kPlainBackground);
  }
  if (m_pDetailItem) {
    m_pDetailItem->SetVisible(IsCommandRow());
    m_pDetailItem->SetBkColor(IsCommandRow() && IsSelected() ? kSelectedBackground
                                                             : kPlainBackground);
  }
  if (m_pLastUsedItem) {
    m_pLastUsedItem->SetVisible(m_nKind == kSlashRowLastUsedTitle);
    m_pLastUsedItem->SetBkColor(kPlainBackground);
  }
  if (m_pAvatar && title) {
    m_pAvatar->SetFixedWidth(kSlashAvatarSize);
    m_pAvatar->SetFixedHeight(kSlashAvatarSize);
    m_pAvatar->SetPadding(kSlashAvatarPadding);
    m_pAvatar->SetUserName(GetTitle().GetString());
    m_pAvatar->SetSesssionID(GetOwnerId().GetString());
    m_pAvatar->SetAvatarCornerRadius(kSlashAvatarCorner, kSlashAvatarCorner);
    m_pAvatar->SetAttribute(u"font", u"26");
    (void)kSlashAvatarFont;
    m_pAvatar->SetAvatarBkColor(Skarn::GetAvatarBkColor(GetOwnerId().GetString()));
    if (m_nKind == kSlashRowAppTitle) {
      m_pAvatar->SetIconShown(false);
      m_pAvatar->SetAvatarImage(avatarPath.GetString());
    } else {
      Vrel::CStringW icon;
      icon.Format(u"res='%s' restype='TKIMGRES'", chat_res::kImageClientAvatar);
      m_pAvatar->SetAvatarImage(u"");
      m_pAvatar->SetIconImage(icon.GetString());
      m_pAvatar->SetIconShown(true);
    }
  }
  if (m_pAppName) {
    m_pAppName->SetVisible(title);
    if (title) m_pAppName->SetText(GetTitle().GetString());
  }
  if (IsCommandRow() && m_pPrefixLabel) {
    m_pPrefixLabel->SetShowHtml(true);
    m_pPrefixLabel->SetTextPadding({kSlashTextLeft, 0, kSlashTextLeft, 0});
    m_pPrefixLabel->SetText(BuildCommandMarkup().GetString());
  }
  if (m_pParameterLabel) m_pParameterLabel->SetVisible(false);
  if (m_pDescriptionLabel) m_pDescriptionLabel->SetVisible(false);
  if (m_pLastUsedName) {
    m_pLastUsedName->SetVisible(m_nKind == kSlashRowLastUsedTitle);
    m_pLastUsedName->SetTextPadding({kSlashTextLeft, 0, 0, 0});
    m_pLastUsedName->SetText(Vrel::CStringW(Text(kTextLastUsedTitle)).GetString());
  }
}

void CChatSlashCommandItem::UpdateToolTip() {
  SetToolTip(u"");
  m_bOwnToolTip = false;
  if (!m_pPrefixLabel) return;
  m_pPrefixLabel->SetToolTip(u"");
  m_pPrefixLabel->SetAttribute(u"endellipsis", u"false");
  const SIZE full = m_pPrefixLabel->CalculateControlSize({0, 0});
  const RECT padding = m_pPrefixLabel->GetTextPadding(true);
  const RECT pos = m_pPrefixLabel->GetPos();
  const LONG room = (pos.right - pos.left) - padding.left - padding.right;
  if (full.cx > room) {
    // The label shows markup; the tip shows what the user reads, never the tags.
    const Vrel::CStringW plain = GetPlainLine();
    SetToolTip(plain.GetString());
    m_bOwnToolTip = !plain.IsEmpty();
    m_pPrefixLabel->SetToolTip(plain.GetString());
  }
  m_pPrefixLabel->SetAttribute(u"endellipsis", u"true");
}

Vrel::CStringW CChatSlashCommandItem::GetAccName(int position, int count) const {
  Vrel::CStringW name;
  if (m_nKind == kSlashRowAppCommand) {
    name = module_res::Text(chat_res::kStringSlashAppCommand) + u" " + GetTitle();
  } else if (m_nKind == kSlashRowLastUsedCommand) {
    name = module_res::Text(chat_res::kStringSlashLastUsed);
  }
  const auto add = [&name](UINT id, const Vrel::CStringW& part) {
    if (part.IsEmpty()) return;
    name += u", " + module_res::Text(id) + u" " + part;
  };
  add(chat_res::kStringSlashCommandPart, GetPrefix());
  add(chat_res::kStringSlashParameterPart, GetParameters());
  if (m_nKind != kSlashRowLastUsedCommand)
    add(chat_res::kStringSlashDescriptionPart, GetDescription());
  if (IsCommandRow())
    name += u", " + module_res::TextWithPlaces(module_res::Text(chat_res::kStringAccPositionOf),
                                               position, count);
  return name;
}

DuiLib::CDuiString CChatSlashCommandItem::GetAccText() const {
  // The name is made when a reader asks: a fill of many rows only notes each one's place
  // as it is filled, and the count is the popup's, so no row is visited twice.
  const int count = m_pOwner && IsCommandRow() ? m_pOwner->GetShownCommandRowCount() : 0;
  return GetAccName(m_nAccPosition, count).GetString();
}

DuiLib::CListUI* CChatSlashCommandItem::GetList() const {
  return m_pOwnerControl ? static_cast<DuiLib::CListUI*>(m_pOwnerControl->GetInterface(u"List"))
                         : nullptr;
}

bool CChatSlashCommandItem::Select(bool select) {
  if (select && !IsCommandRow()) {
    // A title never holds the selection: the list is left without one.
    if (DuiLib::CListUI* list = GetList()) list->SelectItem(-1, false, false, false);
    return false;
  }
  const bool result = CListContainerElementUI::Select(select);
  if (m_bSelectedLook != IsSelected()) {
    m_bSelectedLook = IsSelected();
    Refresh();
  }
  return result;
}

void CChatSlashCommandItem::HoverItem(bool hover) {
  if (hover && !IsCommandRow()) {
    if (DuiLib::CListUI* list = GetList()) list->SelectItem(-1, false, false, false);
    return;
  }
  m_bHovered = hover;
  CListContainerElementUI::HoverItem(hover);
}

void CChatSlashCommandItem::SelectByMouse() {
  if (!IsCommandRow()) return;
  if (DuiLib::CListUI* list = GetList()) {
    const int index = list->GetItemIndex(this);
    if (list->GetCurSel() != index) list->SelectItem(index, false, false, false);
  }
  if (m_pOwner) m_pOwner->OnSlashRowSelected(this);
}

void CChatSlashCommandItem::DoEvent(DuiLib::TEventUI& event) {
  switch (event.Type) {
    case DuiLib::UIEVENT_MOUSEMOVE: {
      // A list scrolling under a still cursor moves no cursor: only a real move selects.
      const bool moved = event.ptMouse.x != m_ptLastCursor.x || event.ptMouse.y != m_ptLastCursor.y;
      m_ptLastCursor = event.ptMouse;
      if (moved && m_ptLastCursor.x >= 0) {
        m_bMouseMoved = true;
        if (!IsSelected()) SelectByMouse();
      }
      break;
    }
    case DuiLib::UIEVENT_SCROLLWHEEL:
      if (!IsSelected()) SelectByMouse();
      break;
    case DuiLib::UIEVENT_BUTTONDOWN:
    case DuiLib::UIEVENT_RBUTTONDOWN:
      if (IsCommandRow() && m_pOwner) {
        m_pOwner->OnSlashRowClicked(this);
        return;
      }
      break;
    default: break;
  }
  CListContainerElementUI::DoEvent(event);
}
