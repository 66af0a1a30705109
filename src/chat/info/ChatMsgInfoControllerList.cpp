// The chat info list's layout: which sections a chat gets and in which order, their headers
// with titles and spoken names, the rows of the profile, members and notifications sections,
// and the placeholder rows a section may end with. Every section starts collapsed; its rows
// are built when the user opens it.

#include <algorithm>
#include <new>
#include <set>
#include <utility>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/info/ChatMsgInfoController.h"
#include "chat/info/ChatMsgInfoModel.h"
#include "chat/info/ChatMsgInfoPanel.h"
#include "chat/info/items/ChannelDescriptionUI.h"
#include "chat/info/items/ChatMsgInfoClassifiedTagItem.h"
#include "chat/info/items/ChatMsgInfoContactProfileItem.h"
#include "chat/info/items/ChatMsgInfoGroupMemberItem.h"
#include "chat/info/items/ChatMsgInfoNotificationsItem.h"
#include "chat/info/items/ChatMsgInfoSimpleItems.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/IPTUIChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "chat/services/MessengerFileHelpers.h"
#include "controls/ListUIEx.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/CheckBoxUI.h"
#include "duilib/LabelUI.h"
#include "host/IGroupMemberReader.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerGroup.h"
#include "host/IYLPTAppAPI.h"
#include "module/EditionHook.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "skarn/NewAvatarUI.h"

namespace {

// The grey of a row whose action is not there yet.
constexpr DWORD kInfoAddPeopleDisabledGrey = 0xFF747487;

using Ctl = CChatMsgInfoController;
using ns_kavo_messager::IMessengerBuddy;
using ns_kavo_messager::IMessengerGroup;

// The panel shows this many members; the rest are behind the view-all row.
constexpr int kInfoListMemberRows = 20;
// A deactivated account's avatar shows no picture over this grey.
constexpr DWORD kInfoListDeactivatedAvatarBk = 0xB3909096;
// Compared with GetAccountStatus() in two places: CollectMemberJids moves such a member to the end
// of the order, and BuildMemberRows draws its row without a picture. Both must test the same
// value, or a greyed row could stand among the active ones.
constexpr int kInfoListAccountDeactivated = 1;
// The notifications header always counts the row's four parts.
constexpr int kInfoListNotificationEntries = 4;
// The user's default option codes.
constexpr int kInfoListDefaultNothing = 0;
// These codes are what GetGlobalNotifyKind() answers, not the levels the notifications row
// selects. GetNotifyOption translates one into the other, and a code outside the three becomes 0.
constexpr int kInfoListDefaultPrivate = 1;
constexpr int kInfoListDefaultAll = 2;

// Null comes back for a null view, for a section the list does not hold and for a found row of
// another type, so callers need one test before they touch the header.
CChatMsgInfoClassifiedTagItem* InfoListHeader(CChatMsgInfoPanel* view, int section) {
  return view ? dynamic_cast<CChatMsgInfoClassifiedTagItem*>(view->FindSectionHeader(section))
              : nullptr;
}

// Inserts the row and gives it its section and kind; false (the row deleted) when the list
// does not take it.
template <class Row>
bool InfoListInsert(CChatMsgInfoPanel* view, Row* row, int index, int section, int kind) {
  // Callers pass the result of a non-throwing new straight in, so a failed allocation ends here as
  // an ordinary false.
  if (!row) return false;
  // The list owns the row once it is accepted. On refusal the row is deleted here, so after a
  // false the caller must not use its pointer again.
  if (!view->InsertItem(row, index)) {
    delete row;
    return false;
  }
  // Section and kind are how the controller recognises a row later: HasAddPeopleRow reads the
  // section, RefreshSection reads the kind. A row put into the list without them would be missed
  // by both.
  row->SetSectionId(section);
  row->SetItemKind(kind);
  return true;
}

// A member's name for the order: its screen name, else its second name, else its JID.
Vrel::CStringW InfoListSortName(IMessengerBuddy* buddy) {
  // A name counts when it is neither null nor empty. A member with an empty screen name and the
  // second name "Lee" is therefore ordered under "Lee", not ahead of everyone.
  const WCHAR* screen = buddy->GetScreenName();
  if (screen && *screen) return screen;
  const WCHAR* second = buddy->GetSecondName();
  if (second && *second) return second;
  const WCHAR* jid = buddy->GetJid();
  return jid ? jid : u"";
}

// The name serves as the sort key; what leaves the sort through InfoListAppend is the JID alone.
struct InfoListNamedMember {
  Vrel::CStringW name;
  Vrel::CStringW jid;
};

// Each name was looked up once when the member was listed; the comparison reads no backend.
void InfoListSortByName(std::vector<InfoListNamedMember>& members) {
  // Names are compared without regard to case, and the stable sort leaves equal ones in the order
  // the group listed them. "Ann" followed by "ann" stays that way, so rebuilding from the same
  // member order does not swap the rows.
  std::stable_sort(members.begin(), members.end(),
                   [](const InfoListNamedMember& a, const InfoListNamedMember& b) {
                     return a.name.CompareNoCase(b.name) < 0;
                   });
}

void InfoListAppend(std::vector<Vrel::CStringW>& out,
                    const std::vector<InfoListNamedMember>& members) {
  for (const InfoListNamedMember& m : members) out.push_back(m.jid);
}

// The hook answers through the pointer. The flag starts as FALSE, so a hook that leaves it alone
// lets the shared content sections appear.
bool InfoListEditionHidesShared() {
  BOOL hide = FALSE;
  InvokeEditionHook(0, 8, 1, &hide);
  return hide != FALSE;
}

}  // namespace

// ---- the header and the full build ----

bool CChatMsgInfoController::IsMyJid(const Vrel::CStringW& jid) const {
  ISessionService* service = GetSessionService();
  if (!service) return false;
  const Vrel::CStringW me = service->GetMyJid();
  // An unknown own JID matches nothing. Without the emptiness test, an empty session id would
  // compare equal to it and pass for the user's own chat.
  return !me.IsEmpty() && me.CompareNoCase(jid) == 0;
}

// The session is tested as a group first, then as the user's own chat, and whatever remains takes
// the plain chat title, the same text a group chat gets. The private tag is set on every run, so
// switching from a private channel to another session hides it again.
void CChatMsgInfoController::UpdateHeader() {
  ISessionService* service = GetSessionService();
  if (!m_pView || !service) return;
  const Vrel::CStringW id = GetSessionId();
  Vrel::CStringW text;
  if (service->IsGroup(id.GetString())) {
    text =
        module_res::Text(service->IsGroupChat(id.GetString()) ? chat_res::kStringInfoHeaderChat
                                                              : chat_res::kStringInfoHeaderChannel);
  } else if (IsMyJid(id)) {
    // The user's own name carries the self mark, written as the chat page's header writes it.
    service->GetSessionDisplayName(id.GetString(), text, 0);
    // The mark is appended to what GetSessionDisplayName wrote into text, so that call has to come
    // first. A name "Ann" and a mark "me" would read "Ann (me)".
    text += u" (" + module_res::Text(chat_res::kStringChatListSelfSign) + u")";
  } else {
    text = module_res::Text(chat_res::kStringInfoHeaderChat);
  }
  if (DuiLib::CLabelUI* label = m_pView->GetHeaderLabel()) label->SetText(text.GetString());
  if (DuiLib::CControlUI* tag = m_pView->GetPrivateTag())
    tag->SetVisible(service->IsPrivateChannel(id.GetString()));
}

// Decides whether BuildList starts with the add-people row. The session service and the messenger
// are required; the chat service is optional, and without it the deactivated and disabled tests
// are skipped.
bool CChatMsgInfoController::WantsAddPeopleRow() {
  ISessionService* service = GetSessionService();
  CChatSessionService* chat = GetChatSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!service || !messenger) return false;
  const Vrel::CStringW id = GetSessionId();
  const WCHAR* raw = id.GetString();
  if (id.IsEmpty() || IsMyJid(id) || messenger->IsBlocked(raw)) return false;
  if (chat && (chat->IsBuddyDeactivated(raw) || chat->IsBuddyDisabled(raw))) return false;
  if (service->IsClosedGroup(raw) || !service->AllowsContactActions(raw)) return false;
  IMessengerBuddy* buddy = messenger->GetBuddyWithJid(raw, 0, 0);
  // A JID the messenger has no buddy for, a group's for example, still gets the row. Only a buddy
  // that is known and marked as a special contact is turned away.
  return !(buddy && buddy->IsSpecialContact());
}

// Rebuilds the whole list from nothing. Since AddSectionHeader creates collapsed headers, sections
// the user had open are closed afterwards; to renew one section in place, use RefreshSection or
// ReloadSection.
void CChatMsgInfoController::BuildList() {
  ISessionService* service = GetSessionService();
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  CListUIEx* list = m_pView ? m_pView->GetList() : nullptr;
  // All needed services are checked before anything is removed, so a missing one leaves the
  // present list standing instead of an empty one.
  if (!list || !service || !data || !messenger) return;
  list->RemoveAll();

  const Vrel::CStringW id = GetSessionId();
  const WCHAR* raw = id.GetString();
  CChatSessionService* chat = GetChatSessionService();
  const bool group = service->IsGroup(raw);
  const bool self = IsMyJid(id);
  const bool deactivated = chat && chat->IsBuddyDeactivated(raw);
  const bool disabled = chat && chat->IsBuddyDisabled(raw);
  const bool closed = service->IsClosedGroup(raw);
  const bool sharedOn = data->IsFileFeatureOffered() && !data->IsFileFeatureWithheld();

  // The index is the next free position and each step hands it on. In an open group with the
  // add-people row, that row takes 0, the description header 1 and the members header 2. A step
  // that adds nothing returns the index unchanged and leaves no gap.
  int index = 0;
  if (WantsAddPeopleRow()) index += InsertAddPeopleRow();
  if (group) {
    // A closed group loses its description and members sections but still reaches the
    // notifications and more-options headers below.
    if (!closed) {
      index = AddSectionHeader(kSectionDescription, index);
      index = AddSectionHeader(kSectionMembers, index);
    }
  } else if (!self && !deactivated && !disabled) {
    index = AddSectionHeader(kSectionProfile, index);
  }
  // The shared sections appear together or not at all: the session must not be restricted, the
  // edition must not hide them, and the file feature must be offered and not withheld.
  if (!service->IsSessionRestrictedMode(raw) && !InfoListEditionHidesShared() && sharedOn) {
    index = AddSectionHeader(kSectionImages, index);
    index = AddSectionHeader(kSectionFiles, index);
    index = AddSectionHeader(kSectionWhiteboards, index);
  }
  if (service->IsPinnedSectionEnabled(raw)) index = AddSectionHeader(kSectionPinned, index);
  if (!service->IsStarredSectionHidden(raw)) index = AddSectionHeader(kSectionStarred, index);
  if (group) index = AddSectionHeader(kSectionNotifications, index);
  // This is the last section, so the index it returns is not needed.
  AddSectionHeader(kSectionMoreOptions, index);
}

// ---- headers ----

int CChatMsgInfoController::AddSectionHeader(int section, int index) {
  // Returns the position after the new header, or the given index when no header was added, so
  // that the next section moves up into its place.
  if (!m_pView || !m_pPaintManager) return index;
  auto* header = new (std::nothrow) CChatMsgInfoClassifiedTagItem(m_pPaintManager, this);
  if (!InfoListInsert(m_pView, header, index, section, kKindHeader)) return index;
  if (CListUIEx* list = m_pView->GetList()) list->AddDockItem(header);
  header->SetTagSink(this);
  header->SetKeySink(this);
  // Collapsed state and title must be set before UpdateSectionAccName at the end, because the
  // spoken name is put together from both. That call also finds the header through the panel, so
  // it works only once the header has been inserted.
  header->SetCollapsed(1);
  header->SetTitle(GetSectionTitle(section).GetString());
  header->UpdateView();
  UpdateSectionAccName(section);
  return index + 1;
}

// More than a lookup for the members section: with no member count yet, asking for the title can
// start a load of the group's members. An unknown section gets an empty title.
Vrel::CStringW CChatMsgInfoController::GetSectionTitle(int section) {
  ISessionService* service = GetSessionService();
  const Vrel::CStringW id = GetSessionId();
  switch (section) {
    case kSectionProfile: return module_res::Text(chat_res::kStringInfoSectionProfile);
    case kSectionDescription:
      return module_res::Text(service && service->IsGroupChat(id.GetString())
                                  ? chat_res::kStringInfoSectionGroupDescription
                                  : chat_res::kStringInfoSectionDescription);
    case kSectionMembers: {
      // A missing service counts as 0 members. One member has a text of its own without a number;
      // from 2 upwards the count is filled into the plural text.
      const int count = service ? service->GetMemberCount(id.GetString()) : 0;
      if (count == 1) return module_res::Text(chat_res::kStringInfoSectionOneMember);
      if (count > 1) return module_res::Formatted(chat_res::kStringInfoSectionMembers, count);
      // No members known yet: the reader loads them, and its answer names the title again.
      IYLPTAppAPI* app = GetPTAppAPI();
      IGroupMemberReader* reader = app ? app->GetGroupMemberReader() : nullptr;
      ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
      if (reader && messenger && messenger->IsConnected() && !id.IsEmpty() &&
          m_membersReadGroup.CompareNoCase(id) != 0) {
        // Stays 0 when neither way of loading starts. The group is then not remembered, so the
        // next time the title is asked for the load is tried again.
        int request = 0;
        if (reader->CanReadGroupMembers(id.GetString()))
          request = reader->ReadGroupMembersAsync(id.GetString());
        else if (reader->HasGroup(id.GetString())) request = reader->LoadMembers(id.GetString());
        // The number lets OnNotify recognise the answer. The remembered group stops a second load
        // for the same group, which each further title request would otherwise start as long as
        // the count is 0.
        if (request) {
          m_membersReadRequest = request;
          m_membersReadGroup = id;
        }
      }
      // The header shows an empty title until members are known; UpdateMembersTitle then asks for
      // the text again.
      return Vrel::CStringW();
    }
    case kSectionImages: return module_res::Text(chat_res::kStringRetentionNounPictures);
    case kSectionFiles: return module_res::Text(chat_res::kStringRetentionNounFiles);
    case kSectionPinned: return module_res::Text(chat_res::kStringInfoSectionPinned);
    case kSectionWhiteboards: return module_res::Text(chat_res::kStringRetentionNounWhiteboards);
    case kSectionStarred: return module_res::Text(chat_res::kStringInfoSectionStarred);
    case kSectionNotifications: return module_res::Text(chat_res::kStringInfoSectionNotifications);
    case kSectionMoreOptions: return module_res::Text(chat_res::kStringInfoSectionMoreOptions);
    default: return Vrel::CStringW();
  }
}

// Must run after any change to the title, the collapsed state or the rows, since it reads all
// three from the header and the panel. A section without a header or an accessibility proxy is
// left alone.
void CChatMsgInfoController::UpdateSectionAccName(int section) {
  CChatMsgInfoClassifiedTagItem* header = InfoListHeader(m_pView, section);
  DuiLib::CAccProxyObject* acc = header ? header->GetButtonAccProxy() : nullptr;
  if (!acc) return;
  const bool collapsed = header->GetCollapsed() != 0;
  Vrel::CStringW name;
  if (section == kSectionMembers) {
    ISessionService* service = GetSessionService();
    const int count = service ? service->GetMemberCount(GetSessionId().GetString()) : 0;
    // Collapsed, the members section speaks the group's total; expanded, it speaks the total and
    // the entries now listed. With 50 members and 20 rows plus a view-all row, the first number is
    // 50, while the second comes from the panel's own count.
    name = collapsed ? module_res::Formatted(chat_res::kStringInfoMembersAccCollapsed, count)
                     : module_res::Formatted(chat_res::kStringInfoMembersAccExpanded, count,
                                             m_pView->CountSectionEntries(header));
  } else {
    const int rows = section == kSectionNotifications ? kInfoListNotificationEntries
                                                      : m_pView->CountSectionEntries(header);
    // The state texts are formats: the collapsed one is filled with nothing.
    name = Vrel::CStringW(header->GetTitle().GetData()) + u", " +
           (collapsed ? module_res::Formatted(chat_res::kStringInfoSectionAccCollapsed)
                      : module_res::Formatted(chat_res::kStringInfoSectionAccExpanded, rows));
  }
  acc->SetDisplayName(name.GetString());
}

// Renames the members header once its count may have changed. It does nothing when the messenger
// does not know the group or the list has no members section. The group id is only a check here:
// the title itself is made for the panel's session, so callers pass that session's group.
void CChatMsgInfoController::UpdateMembersTitle(const Vrel::CStringW& groupId, bool rebuild) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  CChatMsgInfoClassifiedTagItem* header = InfoListHeader(m_pView, kSectionMembers);
  if (!messenger || !header || groupId.IsEmpty() || !messenger->GetGroupById(groupId.GetString()))
    return;
  header->SetTitle(GetSectionTitle(kSectionMembers).GetString());
  header->UpdateView();
  UpdateSectionAccName(kSectionMembers);
  // RefreshSection ignores a collapsed section, so asking for a rebuild while the members are
  // hidden changes just the title and the spoken name.
  if (rebuild) RefreshSection(kSectionMembers);
}

// ---- section content ----

void CChatMsgInfoController::BuildSectionRows(int section, int index, bool load) {
  // With load set, the four sections that have a loader run it first and build rows only when it
  // returns true. Without it, rows are built from what is already held, which suits a refresh. The
  // other sections ignore the flag.
  switch (section) {
    case kSectionProfile: BuildProfileRows(index); break;
    case kSectionDescription: BuildDescriptionRows(index); break;
    case kSectionMembers: BuildMemberRows(index); break;
    case kSectionImages:
      if (!load || LoadSharedImages(GetSessionId())) BuildImageRows(index);
      break;
    case kSectionFiles:
      if (!load || LoadSharedFiles(GetSessionId())) BuildFileRows(index);
      break;
    case kSectionPinned: BuildPinnedRows(index); break;
    case kSectionWhiteboards:
      if (!load || LoadSharedWhiteboards(GetSessionId())) BuildWhiteboardRows(index);
      break;
    case kSectionStarred:
      if (!load || LoadStarredMessages(GetSessionId())) BuildStarredRows(index);
      break;
    case kSectionNotifications: BuildNotificationsRows(index); break;
    case kSectionMoreOptions: BuildMoreOptions(index); break;
    default: break;
  }
}

int CChatMsgInfoController::BuildProfileRows(int index) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!m_pView || !m_pPaintManager || !messenger) return index;
  IMessengerBuddy* buddy = messenger->GetBuddyWithJid(GetSessionId().GetString(), 0, 0);
  // Without a buddy the section stays entirely empty: neither the profile row nor the closing line
  // is added.
  if (!buddy) return index;
  auto* row = new (std::nothrow) CChatMsgInfoContactProfileItem(m_pPaintManager, this);
  if (!InfoListInsert(m_pView, row, index, kSectionProfile, kKindProfile)) return index;
  row->SetKeySink(this);
  row->SetContactInfo(buddy);
  // The height is fitted after the contact has been filled in, so the row is measured with its
  // content in place.
  row->FitHeight();
  return AddBottomLine(kSectionProfile, index + 1);
}

int CChatMsgInfoController::BuildDescriptionRows(int index) {
  if (!m_pView || !m_pPaintManager) return index;
  auto* row = new (std::nothrow) CChannelDescriptionUI(m_pPaintManager, this);
  if (!InfoListInsert(m_pView, row, index, kSectionDescription, kKindDescription)) return index;
  // The row needs its group before LoadDescription can look anything up, and Refresh comes last to
  // show what was loaded.
  row->SetGroupId(GetSessionId());
  row->LoadDescription();
  row->Refresh();
  return AddBottomLine(kSectionDescription, index + 1);
}

// Lists the session's members once each in display order: admins and owners, members who may post,
// bare ids without a member object, the others, and deactivated accounts last. An empty result
// means that the group or a service is not available, or that the group lists nobody.
std::vector<Vrel::CStringW> CChatMsgInfoController::CollectMemberJids() {
  std::vector<Vrel::CStringW> out;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ISessionService* service = GetSessionService();
  const Vrel::CStringW id = GetSessionId();
  IMessengerGroup* group =
      messenger && !id.IsEmpty() ? messenger->GetGroupById(id.GetString()) : nullptr;
  if (!group || !service) return out;
  std::vector<InfoListNamedMember> deactivated, admins, posters, rest;
  // Shared by both passes below and blind to case, so an id met as a member object is not listed
  // again when the group's plain id list repeats it in another spelling.
  std::set<Vrel::CStringW, Vrel::CNoCaseString> listed;
  const int count = group->GetMemberCount();
  for (int i = 0; i < count; ++i) {
    IMessengerBuddy* member = group->GetMemberAt(i);
    const WCHAR* jid = member ? member->GetJid() : nullptr;
    // An empty id names nobody; the build would skip it anyway.
    if (!jid || !*jid || !listed.insert(jid).second) continue;
    // The name is looked up here, once for each member, and kept beside the JID so that the sort
    // does not have to ask for it again.
    InfoListNamedMember entry{InfoListSortName(member), jid};
    // The order of the tests decides the place. A deactivated admin is caught by the first one and
    // ends up among the deactivated, and an admin who may also post is listed as an admin.
    if (member->GetAccountStatus() == kInfoListAccountDeactivated)
      deactivated.push_back(std::move(entry));
    else if (service->IsGroupOwnerOrAdmin(jid, id.GetString())) admins.push_back(std::move(entry));
    else if (service->IsAllowedToPost(id.GetString(), jid)) posters.push_back(std::move(entry));
    else rest.push_back(std::move(entry));
  }
  // The ids the group lists beyond its member objects. Empty ids go before the sort: one that
  // counted as equal to every id would leave the order undefined.
  std::vector<Vrel::CStringW> ids;
  for (const std::u16string& jid : group->GetMembers())
    if (!jid.empty() && listed.insert(jid.c_str()).second) ids.emplace_back(jid.c_str());
  // These ids have no member object and so no name to sort by; they are ordered by the id itself.
  std::stable_sort(ids.begin(), ids.end(), [](const Vrel::CStringW& a, const Vrel::CStringW& b) {
    return a.CompareNoCase(b) < 0;
  });
  for (auto* part : {&admins, &posters, &rest, &deactivated}) InfoListSortByName(*part);
  // Example: admin Zoe, posters Bob and Al, bare id "k7", plain member Dan and deactivated Cy come
  // out as Zoe, Al, Bob, k7, Dan, Cy. Names are compared within a part, not across parts.
  InfoListAppend(out, admins);
  InfoListAppend(out, posters);
  out.insert(out.end(), ids.begin(), ids.end());
  InfoListAppend(out, rest);
  InfoListAppend(out, deactivated);
  return out;
}

// Builds the rows for the first members in CollectMemberJids order, reports the shown ones for
// presence, and closes with the view-all row where needed and the bottom line. Returns the
// position after the last row added.
int CChatMsgInfoController::BuildMemberRows(int index) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ISessionService* service = GetSessionService();
  if (!m_pView || !m_pPaintManager || !messenger || !service || !GetPTUIChatManager()) return index;
  IPTUIIMPresenceManager* presence = GetIMPresenceUIManager();
  const Vrel::CStringW id = GetSessionId();
  const WCHAR* group = id.GetString();
  const std::vector<Vrel::CStringW> jids = CollectMemberJids();
  std::vector<Vrel::CStringW> shown;
  int added = 0;
  for (const Vrel::CStringW& jid : jids) {
    // The limit counts rows added, not ids visited. An id skipped below does not use up one of the
    // 20 places; the next one moves up.
    if (added >= kInfoListMemberRows) break;
    if (jid.IsEmpty()) continue;
    IMessengerBuddy* buddy = messenger->GetBuddyWithJid(jid.GetString(), 0, 0);
    // An id without a buddy still gets a row if the service knows it as a member of this group;
    // otherwise it is passed over.
    if (!buddy && !service->IsKnownGroupMember(group, jid.GetString())) continue;
    auto* row = new (std::nothrow) CChatMsgInfoGroupMemberItem(m_pPaintManager, this);
    if (!InfoListInsert(m_pView, row, index, kSectionMembers, kKindMember)) continue;
    row->SetSink(this);
    row->SetAccEventSink(this);
    row->SetRowType(CChatMsgInfoGroupMemberItem::kRowTypePanel);
    // A pending row shows the JID in place of a name and carries an empty member id. It is also
    // left out of the shown list, so no presence is asked for it.
    if (!buddy) {
      row->SetMemberId(Vrel::CStringW());
      row->SetMemberName(jid);
      row->SetPending(true, jid);
      row->ShowAsPending();
    } else {
      const Vrel::CStringW name = GetBuddyDisplayName(buddy);
      const bool deactivated = buddy->GetAccountStatus() == kInfoListAccountDeactivated;
      row->SetMemberId(jid);
      row->SetMemberName(name);
      row->SetStatusText(buddy->GetJobTitle());
      if (deactivated)
        row->SetMemberAvatar(Vrel::CStringW(), kInfoListDeactivatedAvatarBk, name, true,
                             Vrel::CStringW());
      else
        row->SetMemberAvatar(buddy->GetLocalPicturePath(), Skarn::GetAvatarBkColor(jid.GetString()),
                             name, true, Vrel::CStringW());
      // Without a presence manager the row is given -1 instead of a state.
      row->SetMemberPresence(presence ? presence->GetBuddyPresenceState(buddy) : -1);
      row->SetAvatarEnabled(true);
      row->SetActionRow(false);
      row->SetOwnRow(IsMyJid(jid));
      row->SetAdmin(service->IsGroupOwnerOrAdmin(jid.GetString(), group));
      row->SetDeactivated(deactivated, false);
      row->SetPostingAllowed(service->IsAllowedToPost(group, jid.GetString()));
      shown.push_back(jid);
    }
    // Applied after the setters of either branch, so the style is worked out from the row's final
    // data.
    row->ApplyRowStyle();
    ++index;
    ++added;
  }
  // An empty member list, as when the group is not loaded yet, leaves the model's known members as
  // they were instead of clearing them.
  if (!jids.empty()) UpdateShownMembers(shown);
  // OnClassifiedTagClicked sets this flag when the user opens the section. Clearing it here means
  // one request to the backend per opening; a later refresh that rebuilds the rows does not send
  // another.
  if (m_membersRequested) {
    messenger->RefreshGroupMembers(group);
    m_membersRequested = 0;
  }
  // Compares the whole member list, not the rows on screen: 20 members give no view-all row, 21
  // do.
  if (jids.size() > static_cast<size_t>(kInfoListMemberRows))
    index = AddViewAllRow(kSectionMembers, index);
  return AddBottomLine(kSectionMembers, index);
}

// Replaces the model's member list with the rows now shown, tells the hub which ids want presence
// and subscribes to them.
void CChatMsgInfoController::UpdateShownMembers(const std::vector<Vrel::CStringW>& jids) {
  std::vector<Vrel::CStringW>& known = m_pModel->MemberJids();
  // This has to be a copy. The list it is made from is a reference into the model and is
  // overwritten further down.
  const std::set<Vrel::CStringW, Vrel::CNoCaseString> before(known.begin(), known.end());
  bool changed = false;
  ns_kavo_messager::IdList list;
  list.reserve(jids.size());
  for (const Vrel::CStringW& jid : jids) {
    // Newcomers count as a change, departures do not. Going from A, B to B, C sends 1; going from
    // A, B to B alone sends 0.
    if (!before.count(jid)) changed = true;
    list.emplace_back(jid.View());
  }
  known = jids;
  SendHub<kNotifyPresenceWanted>(&list, changed ? 1 : 0);
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (messenger && !list.empty()) messenger->SubscribePresence(list, 0);
}

// Adds the members on show to the list being collected and renews their subscription. Nothing
// happens before a members section has recorded any.
void CChatMsgInfoController::OnPresenceCollect(ns_kavo_messager::IdList* collected) {
  const std::vector<Vrel::CStringW>& known = m_pModel->MemberJids();
  if (!collected || known.empty()) return;
  std::set<Vrel::CStringW, Vrel::CNoCaseString> have;
  for (const std::u16string& jid : *collected) have.insert(jid.c_str());
  ns_kavo_messager::IdList mine;
  mine.reserve(known.size());
  for (const Vrel::CStringW& jid : known) {
    mine.emplace_back(jid.View());
    // The set holds what is already collected, ignoring case, so an id is appended once at most.
    // If the list has A and the panel knows A and B, B alone is added, while the subscription
    // below still covers both.
    if (have.insert(jid).second) collected->emplace_back(jid.View());
  }
  if (ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger())
    messenger->SubscribePresence(mine, 0);
}

// Returns the level the notifications row should select, or 0 for none of them. The session's own
// setting goes before the user's default.
int CChatMsgInfoController::GetNotifyOption() {
  ISessionService* service = GetSessionService();
  if (!service) return 0;
  const Vrel::CStringW id = GetSessionId();
  const WCHAR* raw = id.GetString();
  if (service->HasOwnNotifyOption(raw)) {
    if (service->IsSessionNotifyAll(raw)) return CChatMsgInfoNotificationsItem::kLevelAll;
    if (service->IsSessionNotifyMentions(raw)) return CChatMsgInfoNotificationsItem::kLevelPrivate;
    if (service->IsSessionNotifyNone(raw)) return CChatMsgInfoNotificationsItem::kLevelNothing;
    // An own setting that fits none of the three levels gives 0. It does not fall back to the
    // default, which does not apply to such a session.
    return 0;
  }
  switch (service->GetGlobalNotifyKind()) {
    case kInfoListDefaultAll: return CChatMsgInfoNotificationsItem::kLevelAll;
    case kInfoListDefaultPrivate: return CChatMsgInfoNotificationsItem::kLevelPrivate;
    case kInfoListDefaultNothing: return CChatMsgInfoNotificationsItem::kLevelNothing;
    default: return 0;
  }
}

int CChatMsgInfoController::BuildNotificationsRows(int index) {
  ISessionService* service = GetSessionService();
  IPTUIChatManager* chatManager = GetPTUIChatManager();
  // The chat manager is not required here: without it the row is still built and the badge box is
  // left as it was created.
  if (!m_pView || !m_pPaintManager || !service) return index;
  auto* row = new (std::nothrow) CChatMsgInfoNotificationsItem(m_pPaintManager, this);
  if (!InfoListInsert(m_pView, row, index, kSectionNotifications, kKindNotifications)) return index;
  row->SetSink(this);
  row->SetAccEventSink(this);
  const Vrel::CStringW id = GetSessionId();
  // GetNotifyOption may answer 0, in which case the row is told to select none of the known
  // levels.
  row->SelectLevel(GetNotifyOption());
  CChatSessionService* chat = GetChatSessionService();
  row->SetMuteState(service->IsChannelSession(id.GetString()),
                    chat && chat->IsSessionMuted(id.GetString()));
  ISessionService* badges = chatManager ? chatManager->GetSessionService() : nullptr;
  if (DuiLib::CCheckBoxUI* badge = row->GetBadgeCheckBox(); badge && badges)
    badge->SetCheck(badges->GetSessionNotifySetting(id.GetString()) != 0, false);
  return AddBottomLine(kSectionNotifications, index + 1);
}

// ---- placeholder rows ----

int CChatMsgInfoController::AddViewAllRow(int section, int index) {
  if (!m_pView || !m_pPaintManager) return index;
  Vrel::CStringW text;
  switch (section) {
    case kSectionMembers: {
      ISessionService* service = GetSessionService();
      // The number is the group's total and not the members left over: 50 members with 20 shown
      // still reads 50.
      text =
          module_res::Formatted(chat_res::kStringInfoViewAllMembers,
                                service ? service->GetMemberCount(GetSessionId().GetString()) : 0);
      break;
    }
    case kSectionImages: text = module_res::Text(chat_res::kStringInfoViewAllPictures); break;
    case kSectionFiles: text = module_res::Text(chat_res::kStringInfoViewAllFiles); break;
    case kSectionPinned: text = module_res::Text(chat_res::kStringInfoViewAllPinned); break;
    case kSectionWhiteboards:
      text = module_res::Text(chat_res::kStringInfoViewAllWhiteboards);
      break;
    default: break;
  }
  auto* row = new (std::nothrow) CChatMsgInfoViewAllItem(m_pPaintManager, this);
  if (!InfoListInsert(m_pView, row, index, section, kKindViewAll)) return index;
  row->SetViewAllSink(this);
  row->SetKeySink(this);
  if (DuiLib::CButtonUI* button = row->GetButton()) {
    button->SetText(text.GetString());
    // Only the pinned messages page on in place; the other sections' view-all rows open the
    // members and shared content windows, which this client does not have yet.
    button->SetEnabled(section == kSectionPinned);
  }
  row->FitHeight();
  return index + 1;
}

// The word for a chat or a channel is filled into the picture, file and whiteboard texts; the
// pinned and starred texts take no such word. A missing service counts as a chat.
int CChatMsgInfoController::AddEmptyRow(int section, int index) {
  if (!m_pView || !m_pPaintManager) return index;
  ISessionService* service = GetSessionService();
  const Vrel::CStringW subject =
      module_res::Text(service && service->IsChannelSession(GetSessionId().GetString())
                           ? chat_res::kStringPinWhereChannel
                           : chat_res::kStringPinWhereChat);
  Vrel::CStringW text;
  switch (section) {
    case kSectionImages:
      text = module_res::Formatted(chat_res::kStringInfoNoPictures, subject.GetString());
      break;
    case kSectionFiles:
      text = module_res::Formatted(chat_res::kStringInfoNoFiles, subject.GetString());
      break;
    case kSectionPinned: text = module_res::Text(chat_res::kStringInfoNoPinned); break;
    case kSectionWhiteboards:
      text = module_res::Formatted(chat_res::kStringInfoNoWhiteboards, subject.GetString());
      break;
    case kSectionStarred: text = module_res::Text(chat_res::kStringInfoNoStarred); break;
    default: break;
  }
  auto* row = new (std::nothrow) CChatMsgInfoEmptyDescriptionItem(m_pPaintManager, this);
  if (!InfoListInsert(m_pView, row, index, section, kKindEmpty)) return index;
  row->SetKeySink(this);
  row->SetText(text.GetString());
  return index + 1;
}

int CChatMsgInfoController::AddTextLinkRow(const Vrel::CStringW& text, int index) {
  if (!m_pView || !m_pPaintManager) return index;
  auto* row = new (std::nothrow) CChatMsgInfoTextLinkItem(m_pPaintManager, this);
  // The row is filed under the pinned section whatever its text, so it is removed together with
  // that section's content.
  if (!InfoListInsert(m_pView, row, index, kSectionPinned, kKindTextLink)) return index;
  row->SetKeySink(this);
  row->SetText(text.GetString());
  return index + 1;
}

int CChatMsgInfoController::AddLoadingRow(int section, int index) {
  if (!m_pView || !m_pPaintManager) return index;
  auto* row = new (std::nothrow) CChatMsgInfoLoadingItem(m_pPaintManager, this);
  if (!InfoListInsert(m_pView, row, index, section, kKindLoading)) return index;
  row->FitHeight();
  return index + 1;
}

// Closes a section's content. It carries that section's id, so collapsing the section takes the
// line away as well.
int CChatMsgInfoController::AddBottomLine(int section, int index) {
  if (!m_pView || !m_pPaintManager) return index;
  auto* row = new (std::nothrow) CChatMsgInfoBottomLineItem(m_pPaintManager, this);
  if (!InfoListInsert(m_pView, row, index, section, kKindBottomLine)) return index;
  // A line between sections takes no clicks.
  row->SetEnabled(false);
  row->ApplySectionPadding();
  return index + 1;
}

// ---- the add-people row ----

int CChatMsgInfoController::InsertAddPeopleRow() {
  // Unlike the Add methods, this one returns how many rows it added, 0 or 1, because the row goes
  // to the fixed position 0. BuildList adds the result to its index.
  ISessionService* service = GetSessionService();
  if (!m_pView || !m_pPaintManager || !service) return 0;
  const Vrel::CStringW id = GetSessionId();
  auto* row = new (std::nothrow) CChatMsgInfoGroupMemberItem(m_pPaintManager, this);
  if (!InfoListInsert(m_pView, row, 0, kSectionAddPeople, kKindHeader)) return 0;
  row->SetSink(this);
  row->SetAccEventSink(this);
  row->SetRowType(CChatMsgInfoGroupMemberItem::kRowTypePanel);
  // The row reuses the member item, but its id is the session's own and not a member's.
  // SetActionRow marks the difference, and the avatar is switched off.
  row->SetMemberId(id);
  row->SetMemberName(module_res::Text(chat_res::kStringInfoAddPeople) + u"...");
  row->SetAvatarEnabled(false);
  row->SetActionRow(true);
  row->SetOwnRow(false);
  row->SetAdmin(false);
  row->ApplyRowStyle();
  // Its click opens the window that adds people, which this client does not have yet; its
  // link-blue name turns grey with it, so it does not look like a live link.
  row->SetEnabled(false);
  if (DuiLib::CControlUI* name = row->FindSubControl(u"label_member_name")) {
    // GetInterface returns an untyped pointer, null when the control is not a label. The cast is
    // valid because it asks for the label by the interface name that matches.
    if (auto* label = static_cast<DuiLib::CLabelUI*>(name->GetInterface(u"Label"))) {
      label->SetDisabledTextColor(kInfoAddPeopleDisabledGrey);
      label->SetEnabled(false);
    }
  }
  return 1;
}

// Looking at the first row is enough, since InsertAddPeopleRow puts its row at position 0 and
// nowhere else.
bool CChatMsgInfoController::HasAddPeopleRow() const {
  CChatMsgInfoItemBase* first = m_pView ? m_pView->GetInfoItemAt(0) : nullptr;
  return first && first->GetSectionId() == kSectionAddPeople;
}
