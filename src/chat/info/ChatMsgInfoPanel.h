#pragma once
// The side panel a chat page shows beside its messages: a header with the chat's name, the
// private channel's tag and a close button over one list whose rows describe the chat in
// numbered sections. The chat info controller makes it, fills and refills its rows and
// answers its events; the panel finds rows by section and kind and opens itself at the
// members or the pinned messages when the message panel asks.

#include "chat/info/ChatInfoPanelFacts.h"
#include "module/PTUIPagePanel.h"
#include "vadorar/StringT.h"

class CChatMsgInfoController;
class CChatMsgInfoGroupMemberItem;
class CChatMsgInfoItemBase;
class CChatMsgInfoMoreOptionItem;
class CChatMsgInfoPinHistoryList;
class CChatMsgInfoStarredMessagesList;
class CChatMsgInfoPanelDataSource;
class CChatMsgInfoPanelEventHandler;
class CChatMsgInfoSharedFileItem;
class CChatMsgInfoSharedImageItem;
class CChatMsgInfoSharedImageWall;
class CListUIEx;
namespace DuiLib {
class CButtonUI;
class CLabelUI;
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

class CChatMsgInfoPanel final : public CPTUIPagePanel, public IChatInfoPanelFacts {
 public:
  static constexpr int kViewId = 10017;

  // Builds the panel's layout into it with the controller as the builder's callback.
  CChatMsgInfoPanel(DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback);
  ~CChatMsgInfoPanel() override;
  CChatMsgInfoPanel(const CChatMsgInfoPanel&) = delete;
  CChatMsgInfoPanel& operator=(const CChatMsgInfoPanel&) = delete;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;
  // The controller builds its rows with the panel's paint manager, so it follows a new one.
  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;

  int GetViewId() const { return m_viewId; }
  const Vrel::CStringW& GetSessionId() const { return m_sessionId; }
  void SetSessionId(const Vrel::CStringW& sessionId) { m_sessionId = sessionId; }
  CListUIEx* GetList() const { return m_pList; }
  DuiLib::CLabelUI* GetHeaderLabel() const { return m_pHeaderLabel; }
  DuiLib::CControlUI* GetPrivateTag() const { return m_pPrivateTag; }

 private:
  DuiLib::CButtonUI* GetCloseButton() const { return m_pCloseButton; }

 public:
  // The member whose menu is open.
  const Vrel::CStringW& GetMenuMemberJid() const { return m_menuMemberJid; }

 private:
  void SetMenuMemberJid(const Vrel::CStringW& jid) { m_menuMemberJid = jid; }

 public:
  CChatMsgInfoController* GetController() const;

  // ---- rows ----
  // False without list or row; the list owns the row when true.
  bool InsertItem(CChatMsgInfoItemBase* row, int index);
  // The section's header row (the first row of kind 0 with the section) and its index.
  CChatMsgInfoItemBase* FindSectionHeader(int section, int* index = nullptr) const;
  // Activates the header's toggle when its state is the opposite of the one asked for.
  void SetSectionExpanded(int headerIndex, bool expand);
  // Removes the rows from the index on while they belong to the section.
  void RemoveSectionItems(int section, int index);
  // The list's row at the index (the container's own items are the layout's root).
  CChatMsgInfoItemBase* GetInfoItemAt(int index) const;
  int GetItemCount() const;
  // The number of entries the section shows after its header: the image wall counts its
  // tiles, every other row one.
  int CountSectionEntries(CChatMsgInfoItemBase* header) const;
  // The file row of section 6 (whiteboards: section 8) of that file id (no case) or, with a
  // key, the one following that transfer; null once the walk reaches a later section.
  CChatMsgInfoSharedFileItem* FindFileRow(const Vrel::CStringW& fileId,
                                          const Vrel::CStringW& key) const;
  CChatMsgInfoSharedFileItem* FindWhiteboardRow(const Vrel::CStringW& fileId,
                                                const Vrel::CStringW& key) const;
  CChatMsgInfoSharedImageWall* FindImageWall() const;
  CChatMsgInfoSharedImageItem* FindImageTile(const Vrel::CStringW& fileId,
                                             const Vrel::CStringW& key) const;
  // Removes the last row of the pinned section with that kind; its index, 0 when none.
  int RemovePinHistoryRow(int unused, int kind);
  // Mode 1 selects the first contact profile row, sending nothing and moving no focus.
  void SelectProfileRow(int mode);

  // ---- opening at a section ----
  // The message panel's members button: expands the members section, showing the panel
  // (and filling it the first time) when it is hidden; the close button takes the focus.
  void ShowMembersSection();
  // The message panel's pinned-history item: shows the panel and scrolls the pinned section,
  // expanded, into view.
  void ShowPinHistorySection();

 private:
  friend class ChatMsgInfoPanelTestApi;

  bool OnControlNotify(void* param);
  // Walks the rows after the section's header while their section is at most the wanted one.
  CChatMsgInfoSharedFileItem* FindSharedFileRow(int section, int kind, const Vrel::CStringW& fileId,
                                                const Vrel::CStringW& key) const;
  // The first time the page shows its panel, the page hands the panel its session.
  bool FillOnFirstShow();
  // Expands the section through the controller when its header is collapsed; the header's
  // index, -1 without a header.
  int ExpandSection(int section);

  int m_viewId = kViewId;
  DuiLib::CPaintManagerUI* m_pPaintManager = nullptr;
  DuiLib::CControlUI* m_pPrivateTag = nullptr;
  DuiLib::CLabelUI* m_pHeaderLabel = nullptr;
  DuiLib::CButtonUI* m_pCloseButton = nullptr;
  DuiLib::CControlUI* m_pBottomLine = nullptr;
  CListUIEx* m_pList = nullptr;
  CChatMsgInfoPanelEventHandler* m_pTypedEventHandler = nullptr;
  CChatMsgInfoPanelDataSource* m_pTypedDataSource = nullptr;
  bool m_bInitialised = false;
  Vrel::CStringW m_sessionId;
  Vrel::CStringW m_menuMemberJid;

 public:
  // ---- the rows of the merged sections ----
  // The member row of section 4 whose JID equals the JID without regard to case.
  CChatMsgInfoGroupMemberItem* FindMemberRow(const Vrel::CStringW& jid) const;
  // The more-option row of the option id, with its index (-1 when none).
  CChatMsgInfoMoreOptionItem* FindMoreOptionItem(int optionId, int* index = nullptr) const;
  // The starred messages' list row; the pinned messages' list row (the last of its kind).
  CChatMsgInfoStarredMessagesList* FindStarredList() const;
  CChatMsgInfoPinHistoryList* FindPinHistoryList() const;

  // ---- IChatInfoPanelFacts ----
  std::u16string GetInfoSessionId() const override;
  std::u16string GetInfoHeaderText() const override;
  std::vector<SectionFact> GetInfoSections() const override;
  std::vector<MemberFact> GetInfoMembers() const override;
  DescriptionFact GetInfoDescription() const override;
  std::vector<OptionFact> GetInfoOptions() const override;
  std::vector<ProfileFact> GetInfoProfile() const override;
};
