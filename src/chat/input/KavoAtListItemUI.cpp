/*
 * Builds one mention row from an XML layout, fills it from the session service and reports pointer
 * events to a sink. SetRow stores the identity and wipes the earlier contact and avatar content;
 * Refresh then loads name, picture and presence for that identity, so it has to follow SetRow.
 * Both reach the child controls through BindControls, which looks them up once. The highlight flag
 * lives apart from the row's data: SetRow leaves it alone, and colours and presence mark are drawn
 * from it.
 */
#include "chat/input/KavoAtListItemUI.h"

#include "chat/ResourceIds.h"
#include "chat/input/IAtListItemSink.h"
#include "chat/services/ISessionService.h"
#include "duilib/UIlib.h"
#include "host/IMessengerGroup.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "skarn/Globals.h"
#include "skarn/NewAvatarUI.h"

namespace {

// The avatar of the everyone and member rows, logical pixels.
constexpr int kAtItemAvatarSide = 24;
constexpr RECT kAtItemAvatarMargin = {16, 2, 0, 0};
constexpr int kAtItemAvatarCorner = 5;
constexpr int kAtItemNameFont = 0;

// The rows' builder: the avatar class is the UI base library's.
class CAtItemBuilderCallback : public DuiLib::IDialogBuilderCallback {
 public:
  DuiLib::CControlUI* CreateControl(LPCTSTR className) override {
    if (className && DuiLib::CDuiString(className) == Skarn::NewAvatarClassName())
      return new Skarn::CNewAvatarUI();
    return nullptr;
  }
  DuiLib::CControlUI* CreateControlEx(LPCTSTR, DuiLib::CPaintManagerUI*) override {
    return nullptr;
  }
};

// One shared instance, built on first use and kept until the program ends, so the pointer given to
// a builder does not dangle once a row's constructor returns.
CAtItemBuilderCallback& AtItemBuilderCallback() {
  static CAtItemBuilderCallback callback;
  return callback;
}

Vrel::CStringW AtItemEveryoneIcon() {
  Vrel::CStringW icon;
  icon.Format(u"res='%s' restype='TKIMGRES'", chat_res::kImageAtListEveryone);
  return icon;
}

}  // namespace

CKavoAtListItemUI::CKavoAtListItemUI(DuiLib::CPaintManagerUI* manager, ISessionService* source,
                                     IAtListItemSink* sink)
    : m_pDataSource(source), m_pSink(sink) {
  SetFixedHeight(kRowHeight);
  // The row itself is passed as the parent for the layout's controls. When loading fails the row
  // still exists without them, which is why the later methods test the label and avatar pointers
  // before each use.
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutAtListItem), u"XML",
                      &AtItemBuilderCallback(), manager, this))
    ::OutputDebugStringW(u"CKavoAtListItemUI: the row's layout is missing\n");
}

CKavoAtListItemUI::~CKavoAtListItemUI() = default;

LPCTSTR CKavoAtListItemUI::GetClass() const { return u"KavoAtListItemUI"; }

// The pointer leaves as void*, so a caller must cast it back to exactly this class. A null name
// skips the comparison and goes to the base.
LPVOID CKavoAtListItemUI::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CDuiString(name) == u"KavoAtListItemUI") return this;
  return CAtListItemBase::GetInterface(name);
}

void CKavoAtListItemUI::DoInit() {
  CAtListItemBase::DoInit();
  BindControls();
}

// DoInit, SetRow and UpdateNameAndAvatar all call this, so whichever comes first does the lookup.
// The flag is set before searching: a control not found then stays null for the row's life.
void CKavoAtListItemUI::BindControls() {
  if (m_bBound) return;
  m_bBound = true;
  DuiLib::CControlUI* label = FindSubControl(u"lb_buddyname");
  m_pNameLabel = label ? static_cast<DuiLib::CLabelUI*>(label->GetInterface(u"Label")) : nullptr;
  m_pNameLabelRef = m_pNameLabel;
  DuiLib::CControlUI* avatar = FindSubControl(u"ui_avatar");
  m_pAvatar =
      avatar ? static_cast<Skarn::CNewAvatarUI*>(avatar->GetInterface(u"NewAvatar")) : nullptr;
  if (m_pAvatar) {
    m_pAvatar->SetAvatarCornerRadius(kAtItemAvatarCorner, kAtItemAvatarCorner);
    // On the highlighted row the presence mark is ringed in the highlight's blue.
    m_pAvatar->SetSelectedRingColor(kHighlightBk);
  }
  // A highlight set before the label was known could colour only the background; this brings the
  // text into line.
  ApplyColours();
}

void CKavoAtListItemUI::DoEvent(DuiLib::TEventUI& event) {
  // The base goes first: a report may refill or hide the list this row belongs to.
  const int type = event.Type;
  CAtListItemBase::DoEvent(event);
  if (!m_pSink) return;
  // A copy, because the sink may reuse this row during the report and SetRow would then overwrite
  // m_id.
  const Vrel::CStringW id = m_id;
  if (type == DuiLib::UIEVENT_MOUSEENTER) m_pSink->OnItemHover(id, m_tooltip);
  else if (type == DuiLib::UIEVENT_MOUSELEAVE) m_pSink->OnItemLeave(id);
  else if (type == DuiLib::UIEVENT_BUTTONUP) m_pSink->OnItemClick(id, m_name, m_nKind);
}

// Label text and m_name still belong to the earlier identity until UpdateNameAndAvatar runs. Kind
// 2 gives m_nAtAll 1 and user data "2"; kind 3 gives 0 and "3".
void CKavoAtListItemUI::SetRow(const Vrel::CStringW& id, int kind) {
  BindControls();
  m_id = id;
  m_nKind = kind;
  m_nAtAll = kind == kKindEveryone ? 1 : 0;
  // The kind is readable beside the row's controls for what reads the list from outside.
  Vrel::CStringW kindText;
  kindText.Format(u"%d", kind);
  SetUserData(kindText);
  // UpdateAvatar reads the picture path even when the service filled nothing in, so the earlier
  // contact must not linger here.
  m_contact = ContactInfo();
  if (m_pAvatar) {
    m_pAvatar->SetAvatarImage(u"");
    m_pAvatar->SetIconImage(u"");
    // Only the everyone branch of UpdateAvatar switches the icon on; without this a row reused for
    // a member would keep it.
    m_pAvatar->SetIconShown(false);
    m_pAvatar->ClearPresence();
  }
}

// The name step goes first because it also loads m_contact, from which UpdateAvatar takes the
// picture.
void CKavoAtListItemUI::Refresh() {
  UpdateNameAndAvatar();
  UpdateAvatar();
  UpdatePresence();
  SetVisible(true);
}

// Fills three strings: m_name for label and click, m_tooltip for the hover report, m_displayName
// for the avatar. They are emptied first, so a lookup that finds nothing leaves them blank instead
// of showing the previous row's values.
void CKavoAtListItemUI::UpdateNameAndAvatar() {
  BindControls();
  m_name.Empty();
  m_tooltip.Empty();
  m_displayName.Empty();
  if (m_nAtAll) {
    m_name = Skarn::g_strAll.c_str();
    m_displayName = m_name;
  } else if (m_nKind == kKindChannel) {
    ns_kavo_messager::IMessengerGroup* group =
        m_pDataSource ? m_pDataSource->GetGroupById(m_id) : nullptr;
    // An unknown group or a null name leaves m_name empty, and the label then shows just "#".
    if (group && group->GetGroupName()) m_name = group->GetGroupName();
    m_displayName = m_name;
  } else if (m_pDataSource) {
    m_pDataSource->GetBuddyInfo(m_id, m_contact);
    int isSelf = 0;
    m_pDataSource->GetScreenNameByJid(m_id, m_name, isSelf);
    m_pDataSource->GetBuddyEmailByJid(m_id, m_tooltip);
    // Name Ann with mail address M gives "Ann<M>"; if one of the two is missing, the other stands
    // alone.
    if (!m_name.IsEmpty() && !m_tooltip.IsEmpty())
      m_displayName.Format(u"%s<%s>", m_name.GetString(), m_tooltip.GetString());
    else m_displayName = m_name.IsEmpty() ? m_tooltip : m_name;
  }

  if (m_pAvatar) {
    // Visibility is set in both branches since a reused row can change between channel and the
    // other kinds.
    if (m_nKind == kKindChannel) {
      m_pAvatar->SetVisible(false);
    } else {
      m_pAvatar->SetFixedWidth(kAtItemAvatarSide);
      m_pAvatar->SetFixedHeight(kAtItemAvatarSide);
      m_pAvatar->SetPadding(kAtItemAvatarMargin);
      m_pAvatar->SetUserName(m_displayName);
      m_pAvatar->SetVisible(true);
    }
  }
  if (m_pNameLabel) {
    // The label reads markup: a name from outside is shown as written, never as tags.
    Vrel::CStringW shown = module_res::MarkupEscaped(m_name);
    // The mark goes only into the label: for a channel "news" the label reads "#news", while
    // m_name, and with it the click report and accessible name, stays "news".
    if (m_nKind == kKindChannel) shown = u"#" + shown;
    m_pNameLabel->SetFont(kAtItemNameFont);
    m_pNameLabel->SetText(shown);
    m_pNameLabel->SetVisible(true);
  }
}

void CKavoAtListItemUI::UpdateAvatar() {
  if (!m_pAvatar) return;
  if (m_nAtAll) {
    m_pAvatar->SetIconImage(AtItemEveryoneIcon());
    m_pAvatar->SetIconShown(true);
  } else if (m_nKind == kKindMember) {
    // The background colour is chosen from the id, so a changed screen name has no influence on
    // it.
    m_pAvatar->SetAvatarBkColor(Skarn::GetAvatarBkColor(m_id));
    m_pAvatar->SetAvatarImage(m_contact.picturePath);
  }
}

void CKavoAtListItemUI::UpdatePresence() {
  if (!m_pAvatar) return;
  // The state stays -1 for everyone and channel rows, and for a member when the service, the
  // presence manager or the buddy is missing. SetPresence is still called then, so an earlier mark
  // is replaced.
  int state = -1;
  if (!m_nAtAll && m_nKind == kKindMember && m_pDataSource) {
    IPTUIIMPresenceManager* presence = GetIMPresenceUIManager();
    ns_kavo_messager::IMessengerBuddy* buddy = m_pDataSource->GetBuddyByJid(m_id);
    if (presence && buddy) state = presence->GetBuddyPresenceState(buddy);
  }
  m_pAvatar->SetPresence(state, m_bHighlighted ? TRUE : FALSE);
}

void CKavoAtListItemUI::SetHighlighted(bool on) {
  // The flag has to change first, as both calls below read it.
  m_bHighlighted = on;
  ApplyColours();
  UpdatePresence();
}

void CKavoAtListItemUI::ApplyColours() {
  SetBkColor(m_bHighlighted ? kHighlightBk : kPlainBk);
  if (m_pNameLabel) m_pNameLabel->SetTextColor(m_bHighlighted ? kHighlightText : kPlainText);
  Invalidate();
}

Vrel::CStringW CKavoAtListItemUI::GetAccessibleName() const {
  // GetOwner is not const, hence the cast. An owner that is null or no list control gives a total
  // of 0.
  auto* list = dynamic_cast<DuiLib::CListUI*>(const_cast<CKavoAtListItemUI*>(this)->GetOwner());
  const int count = list ? list->GetCount() : 0;
  Vrel::CStringW index;
  // The index counts from zero and the spoken place from one: index 2 of 5 rows, name Ann and the
  // text "%1 of %2" give "Ann 3 of 5".
  index.Format(u"%d", GetIndex() + 1);
  Vrel::CStringW total;
  total.Format(u"%d", count);
  // The numbers go in as text: a translation's "%1" and "%2" are places, never a format.
  Vrel::CStringW position = module_res::Text(chat_res::kStringAccPositionOf);
  position.Replace(u"%1", index.GetString());
  position.Replace(u"%2", total.GetString());
  // The name is joined on after the replacements, so a "%1" inside a name stays as it is.
  return m_name + u" " + position;
}

DuiLib::CDuiString CKavoAtListItemUI::GetAccDisplayName() const {
  return DuiLib::CDuiString(GetAccessibleName().GetString());
}
