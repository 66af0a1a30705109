/*
 * Builds the chat info panel from an XML layout, caches its controls in DoInit and serves lookups
 * over one flat list of rows. Rows are told apart by two numbers they report themselves, a kind
 * and a section; sections are not containers but runs of neighbouring rows opened by a header row
 * of kind 0. The Find methods walk that list from scratch, so no index is stored that an insert or
 * removal could make stale. Filling and expanding go through the controller, and the two Show
 * methods combine these steps to open the panel at a section. DoInit must have found the list
 * before rows can be added or found.
 */
#include "chat/info/ChatMsgInfoPanel.h"

#include "chat/ResourceIds.h"
#include "chat/info/ChatMsgInfoController.h"
#include "chat/info/ChatMsgInfoPanelEventHandler.h"
#include "chat/info/ChatMsgInfoSharedFileItem.h"
#include "chat/info/ChatMsgInfoSharedImageWall.h"
#include "chat/info/items/ChatMsgInfoClassifiedTagItem.h"
#include "chat/info/items/ChatMsgInfoContactProfileItem.h"
#include "chat/info/items/ChatMsgInfoGroupMemberItem.h"
#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "chat/info/items/ChatMsgInfoMessageLists.h"
#include "chat/info/items/ChatMsgInfoMoreOptionItem.h"
#include "chat/messages/ChatMsgController.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIDefine.h"
#include "module/ResourceText.h"

namespace {

// Kinds and sections the panel's searches know.
constexpr int kInfoPanelHeaderKind = 0;
constexpr int kInfoPanelProfileKind = 1;
// Kinds and sections are separate numberings that overlap: 4 is the image wall as a kind but the
// members as a section, and the wall itself stands in section 5. A search therefore has to compare
// each number with the matching getter.
constexpr int kInfoPanelImageWallKind = 4;
constexpr int kInfoPanelFileKind = 5;
constexpr int kInfoPanelWhiteboardKind = 8;
constexpr int kInfoPanelMemberKind = 3;
constexpr int kInfoPanelPinnedListKind = 7;
constexpr int kInfoPanelStarredListKind = 9;
constexpr int kInfoPanelMoreOptionKind = 11;
// Section numbers also give the order of the rows in the list. FindSharedFileRow stops at the
// first higher section, so a section placed out of numeric order could hide file or whiteboard
// rows behind it.
constexpr int kInfoPanelMoreOptionsSection = 11;
constexpr int kInfoPanelStarredSection = 9;
constexpr int kInfoPanelMembersSection = 4;
constexpr int kInfoPanelImagesSection = 5;
constexpr int kInfoPanelFilesSection = 6;
constexpr int kInfoPanelPinnedSection = 7;
constexpr int kInfoPanelWhiteboardsSection = 8;
// The list's anchoring that only makes the row visible.
constexpr int kInfoPanelAnchorMakeVisible = 6;

}  // namespace

CChatMsgInfoPanel::CChatMsgInfoPanel(DuiLib::CPaintManagerUI* manager,
                                     DuiLib::IDialogBuilderCallback* callback)
    : m_pPaintManager(manager) {
  DuiLib::CDialogBuilder builder;
  // A failed build is only logged and the object stays usable. The control lookups in DoInit may
  // then find nothing, which is why the methods below test the list and button pointers before
  // using them.
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutChatMsgInfoPanel), u"XML", callback,
                      manager, this))
    OutputDebugStringW(u"CChatMsgInfoPanel - the panel's layout is not built");
}

CChatMsgInfoPanel::~CChatMsgInfoPanel() {
  // The delegate holds a raw pointer to this panel, so it is detached here, before the base class
  // destructors run.
  if (m_pCloseButton)
    m_pCloseButton->OnNotify -= DuiLib::MakeDelegate(this, &CChatMsgInfoPanel::OnControlNotify);
}

LPCTSTR CChatMsgInfoPanel::GetClass() const { return u"ChatMsgInfoPanel"; }

LPVOID CChatMsgInfoPanel::GetInterface(LPCTSTR name) {
  if (name && std::u16string_view(name) == u"ChatMsgInfoPanel") return this;
  // The facts interface is a second base class, so its address inside the object differs from that
  // of the panel. The cast adjusts the pointer before it becomes a void pointer; returning plain
  // this would make the caller use the wrong virtual table.
  if (name && std::u16string_view(name) == kChatInfoPanelFacts)
    return static_cast<IChatInfoPanelFacts*>(this);
  return CPTUIPagePanel::GetInterface(name);
}

void CChatMsgInfoPanel::DoInit() {
  CPTUIPagePanel::DoInit();
  // The base initialisation runs on each call, the rest only on the first. The handler and data
  // source must therefore be set before the first call, because a later call does not read them
  // again.
  if (m_bInitialised) return;
  m_bInitialised = true;
  m_pTypedEventHandler = dynamic_cast<CChatMsgInfoPanelEventHandler*>(GetEventHandler());
  m_pTypedDataSource = dynamic_cast<CChatMsgInfoPanelDataSource*>(GetDataSource());
  m_pPrivateTag = FindSubControl(u"icon_private_channel_tag");
  m_pHeaderLabel = dynamic_cast<DuiLib::CLabelUI*>(FindSubControl(u"label_header_info"));
  m_pCloseButton = dynamic_cast<DuiLib::CButtonUI*>(FindSubControl(u"btn_close"));
  m_pBottomLine = FindSubControl(u"ctrl_bottom_line");
  // With no list found, GetItemCount answers 0, so the row searches find nothing and InsertItem
  // refuses the row.
  m_pList = dynamic_cast<CListUIEx*>(FindSubControl(u"list_chat_msg_info"));
  if (m_pPrivateTag)
    m_pPrivateTag->SetToolTip(module_res::Text(chat_res::kStringInfoPrivateChannelTip));
  // Only the close button's click acts: the scroll, selection and accessible-name events
  // of the list and the button belong to the panel's keyboard and scroll handling.
  if (m_pCloseButton)
    m_pCloseButton->OnNotify += DuiLib::MakeDelegate(this, &CChatMsgInfoPanel::OnControlNotify);
}

void CChatMsgInfoPanel::SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                                   bool init) {
  CPTUIPagePanel::SetManager(manager, parent, init);
  m_pPaintManager = manager;
  // The controller is told only if one is attached at the time of this call.
  if (CChatMsgInfoController* controller = GetController()) controller->SetPaintManager(manager);
}

CChatMsgInfoController* CChatMsgInfoPanel::GetController() const {
  // The base class is named explicitly because this method hides the one it calls; without the
  // qualifier it would call itself for ever. A controller of another type gives null.
  return dynamic_cast<CChatMsgInfoController*>(CPTUIViewBase::GetController());
}

bool CChatMsgInfoPanel::OnControlNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->pSender != m_pCloseButton) return true;
  if (msg->sType == DUI_MSGTYPE_CLICK && m_pTypedEventHandler)
    m_pTypedEventHandler->ToggleInfoPanel();
  // True is returned on each path, because DuiLib's event source stops calling further delegates
  // once one returns false.
  return true;
}

// ---- rows ----

bool CChatMsgInfoPanel::InsertItem(CChatMsgInfoItemBase* row, int index) {
  if (!m_pList || !row) return false;
  return m_pList->AddAt(row, index);
}

CChatMsgInfoItemBase* CChatMsgInfoPanel::GetInfoItemAt(int index) const {
  if (!m_pList) return nullptr;
  // A list item that is not an info row comes back as null, even at a valid index, so the walks
  // test each row before asking for its kind or section.
  return dynamic_cast<CChatMsgInfoItemBase*>(m_pList->GetItemAt(index));
}

int CChatMsgInfoPanel::GetItemCount() const { return m_pList ? m_pList->GetCount() : 0; }

CChatMsgInfoItemBase* CChatMsgInfoPanel::FindSectionHeader(int section, int* index) const {
  if (index) *index = -1;
  const int count = GetItemCount();
  for (int i = 0; i < count; ++i) {
    CChatMsgInfoItemBase* row = GetInfoItemAt(i);
    if (row && row->GetItemKind() == kInfoPanelHeaderKind && row->GetSectionId() == section) {
      if (index) *index = i;
      return row;
    }
  }
  return nullptr;
}

void CChatMsgInfoPanel::SetSectionExpanded(int headerIndex, bool expand) {
  auto* header = dynamic_cast<CChatMsgInfoClassifiedTagItem*>(GetInfoItemAt(headerIndex));
  if (!header || header->GetItemKind() != kInfoPanelHeaderKind || !header->GetButton()) return;
  // Activates the toggle only when the state has to change. Collapsed with expand true compares
  // true with true and activates; already expanded with expand true compares false with true and
  // does nothing. Asking twice for the same state is thus harmless once the first request has
  // taken effect.
  if ((header->GetCollapsed() != 0) == expand) header->GetButton()->Activate();
}

// The header carries the same section number as its rows, so callers pass the index after the
// header to keep it. With rows of sections 4, 4, 4, 5 and index 1, the walk stops at index 3 and
// two rows go. If the row at the index belongs to another section, nothing is removed.
void CChatMsgInfoPanel::RemoveSectionItems(int section, int index) {
  if (!m_pList || index < 0) return;
  const int count = GetItemCount();
  int end = index;
  while (end < count) {
    CChatMsgInfoItemBase* row = GetInfoItemAt(end);
    if (!row || row->GetSectionId() != section) break;
    ++end;
  }
  // One removal of the run: the list changes once however long the section is.
  if (end > index) m_pList->RemoveRange(index, end - index);
}

int CChatMsgInfoPanel::CountSectionEntries(CChatMsgInfoItemBase* header) const {
  if (!m_pList || !header) return 0;
  const int start = m_pList->GetItemIndex(header);
  if (start < 0) return 0;
  int sum = 0;
  const int count = GetItemCount();
  for (int i = start + 1; i < count; ++i) {
    CChatMsgInfoItemBase* row = GetInfoItemAt(i);
    if (!row) continue;
    if (row->GetItemKind() == kInfoPanelHeaderKind) return sum - 1;
    // Some rows stand for several entries and add what they show: a wall with six tiles adds 6,
    // not 1. A row of this kind that is not a wall object still adds one.
    if (row->GetItemKind() == kInfoPanelImageWallKind) {
      auto* wall = dynamic_cast<CChatMsgInfoSharedImageWall*>(row);
      sum += wall ? wall->GetTileCount() : 1;
    } else if (auto* list = dynamic_cast<CChatMsgInfoStarredMessagesList*>(row)) {
      // The pinned list is a starred list too: both count their messages.
      sum += list->GetMessageCount();
    } else if (auto* profile = dynamic_cast<CChatMsgInfoContactProfileItem*>(row)) {
      sum += profile->GetShownFieldCount();
    } else {
      ++sum;
    }
  }
  return sum;
}

CChatMsgInfoSharedFileItem* CChatMsgInfoPanel::FindSharedFileRow(int section, int kind,
                                                                 const Vrel::CStringW& fileId,
                                                                 const Vrel::CStringW& key) const {
  if (fileId.IsEmpty() && key.IsEmpty()) return nullptr;
  const int count = GetItemCount();
  for (int i = 0; i < count; ++i) {
    CChatMsgInfoItemBase* row = GetInfoItemAt(i);
    if (!row) continue;
    // The sections stand in ascending order: a later one ends the walk.
    if (row->GetSectionId() > section) return nullptr;
    if (row->GetSectionId() != section || row->GetItemKind() != kind) continue;
    auto* file = dynamic_cast<CChatMsgInfoSharedFileItem*>(row);
    if (!file) continue;
    // The file id is compared without regard to case, the transfer key exactly. Either match is
    // enough, so the first row in list order that fits one of them wins, even if a later row would
    // match the other. The empty checks keep a missing id or key from matching a row that has none
    // either.
    if (!fileId.IsEmpty() && file->GetFileId().CompareNoCase(fileId) == 0) return file;
    if (!key.IsEmpty() && file->GetTransferId() == key) return file;
  }
  return nullptr;
}

CChatMsgInfoSharedFileItem* CChatMsgInfoPanel::FindFileRow(const Vrel::CStringW& fileId,
                                                           const Vrel::CStringW& key) const {
  return FindSharedFileRow(kInfoPanelFilesSection, kInfoPanelFileKind, fileId, key);
}

CChatMsgInfoSharedFileItem* CChatMsgInfoPanel::FindWhiteboardRow(const Vrel::CStringW& fileId,
                                                                 const Vrel::CStringW& key) const {
  return FindSharedFileRow(kInfoPanelWhiteboardsSection, kInfoPanelWhiteboardKind, fileId, key);
}

CChatMsgInfoSharedImageWall* CChatMsgInfoPanel::FindImageWall() const {
  const int count = GetItemCount();
  for (int i = 0; i < count; ++i) {
    CChatMsgInfoItemBase* row = GetInfoItemAt(i);
    if (row && row->GetSectionId() == kInfoPanelImagesSection &&
        row->GetItemKind() == kInfoPanelImageWallKind)
      return dynamic_cast<CChatMsgInfoSharedImageWall*>(row);
  }
  return nullptr;
}

CChatMsgInfoSharedImageItem* CChatMsgInfoPanel::FindImageTile(const Vrel::CStringW& fileId,
                                                              const Vrel::CStringW& key) const {
  if (fileId.IsEmpty() && key.IsEmpty()) return nullptr;
  CChatMsgInfoSharedImageWall* wall = FindImageWall();
  return wall ? wall->FindTile(fileId, key) : nullptr;
}

int CChatMsgInfoPanel::RemovePinHistoryRow(int, int kind) {
  if (!m_pList) return 0;
  // Walks from the bottom so that the last matching row is the one removed; the returned index is
  // where that row stood before the removal.
  for (int i = GetItemCount() - 1; i >= 0; --i) {
    CChatMsgInfoItemBase* row = GetInfoItemAt(i);
    if (row && row->GetSectionId() == kInfoPanelPinnedSection && row->GetItemKind() == kind) {
      m_pList->RemoveAt(i);
      return i;
    }
  }
  return 0;
}

void CChatMsgInfoPanel::SelectProfileRow(int mode) {
  if (mode != 1 || !m_pList) return;
  const int count = GetItemCount();
  for (int i = 0; i < count; ++i) {
    CChatMsgInfoItemBase* row = GetInfoItemAt(i);
    if (row && row->GetItemKind() == kInfoPanelProfileKind) {
      m_pList->SelectItem(i, false, false, false);
      return;
    }
  }
}

// ---- opening at a section ----

bool CChatMsgInfoPanel::FillOnFirstShow() {
  CChatMsgInfoController* controller = GetController();
  // The page is reached through the controller's owner. If that is not a chat page the result is
  // false, and the Show methods leave a hidden panel hidden.
  auto* page = controller ? dynamic_cast<CChatMsgController*>(controller->GetOwner()) : nullptr;
  if (!page) return false;
  if (!page->IsInfoPanelFilled()) page->RefreshMsgInfoPanel();
  return true;
}

int CChatMsgInfoPanel::ExpandSection(int section) {
  CChatMsgInfoController* controller = GetController();
  return controller ? controller->ExpandSection(section) : -1;
}

void CChatMsgInfoPanel::ShowMembersSection() {
  if (!GetController()) return;
  if (IsVisible()) {
    // An expanded section would be highlighted for a while; the panel draws no highlight.
    ExpandSection(kInfoPanelMembersSection);
  } else {
    // Filling comes before expanding, since the section's header must exist to be found, and the
    // panel is made visible last so that it appears with the section already open.
    if (!FillOnFirstShow()) return;
    ExpandSection(kInfoPanelMembersSection);
    SetVisible(true);
  }
  if (m_pCloseButton) m_pCloseButton->SetFocus();
}

void CChatMsgInfoPanel::ShowPinHistorySection() {
  if (!GetController()) return;
  if (!IsVisible()) {
    if (!FillOnFirstShow()) return;
    SetVisible(true);
  }
  const int index = ExpandSection(kInfoPanelPinnedSection);
  // The target is the first row below the header: a header at index 12 scrolls to row 13, provided
  // the list has at least 14 rows. The count is read after the expansion so that rows it adds are
  // included. Without a header the index is -1 and nothing scrolls.
  if (index >= 0 && m_pList && index + 1 < GetItemCount())
    m_pList->AnchorToIndex(index + 1, kInfoPanelAnchorMakeVisible, false, 0);
}

// ---- the rows of the merged sections ----

CChatMsgInfoGroupMemberItem* CChatMsgInfoPanel::FindMemberRow(const Vrel::CStringW& jid) const {
  // Without this check an empty JID would match a member row whose own id is empty.
  if (jid.IsEmpty()) return nullptr;
  const int count = GetItemCount();
  for (int i = 0; i < count; ++i) {
    CChatMsgInfoItemBase* row = GetInfoItemAt(i);
    if (!row || row->GetSectionId() != kInfoPanelMembersSection ||
        row->GetItemKind() != kInfoPanelMemberKind)
      continue;
    auto* member = dynamic_cast<CChatMsgInfoGroupMemberItem*>(row);
    if (member && member->GetMemberId().CompareNoCase(jid) == 0) return member;
  }
  return nullptr;
}

CChatMsgInfoMoreOptionItem* CChatMsgInfoPanel::FindMoreOptionItem(int optionId, int* index) const {
  // The index is reset first, so the caller reads -1 whenever null is returned.
  if (index) *index = -1;
  const int count = GetItemCount();
  for (int i = 0; i < count; ++i) {
    CChatMsgInfoItemBase* row = GetInfoItemAt(i);
    if (!row || row->GetSectionId() != kInfoPanelMoreOptionsSection ||
        row->GetItemKind() != kInfoPanelMoreOptionKind)
      continue;
    auto* option = dynamic_cast<CChatMsgInfoMoreOptionItem*>(row);
    if (option && option->GetOptionKind() == optionId) {
      if (index) *index = i;
      return option;
    }
  }
  return nullptr;
}

CChatMsgInfoStarredMessagesList* CChatMsgInfoPanel::FindStarredList() const {
  const int count = GetItemCount();
  for (int i = 0; i < count; ++i) {
    CChatMsgInfoItemBase* row = GetInfoItemAt(i);
    // The kind has to be checked as well as the type: the pinned list is also a starred list, so
    // the cast alone would accept it.
    if (row && row->GetSectionId() == kInfoPanelStarredSection &&
        row->GetItemKind() == kInfoPanelStarredListKind)
      return dynamic_cast<CChatMsgInfoStarredMessagesList*>(row);
  }
  return nullptr;
}

CChatMsgInfoPinHistoryList* CChatMsgInfoPanel::FindPinHistoryList() const {
  for (int i = GetItemCount() - 1; i >= 0; --i) {
    CChatMsgInfoItemBase* row = GetInfoItemAt(i);
    if (row && row->GetItemKind() == kInfoPanelPinnedListKind)
      return dynamic_cast<CChatMsgInfoPinHistoryList*>(row);
  }
  return nullptr;
}
