#pragma once
// The controller of the chat info panel beside a chat's messages (controller id 10017, the
// message controller's child). It owns the panel's view and data model, builds the panel's
// sections, turns the rows' clicks into actions and follows about thirty hub notifications,
// refreshing only the sections an event touches. The panel's session is the view's session
// id, which the message controller sets before it asks for a build.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chat/info/ChatMsgInfoPanelEventHandler.h"
#include "chat/info/ISharePanel.h"
#include "host/MessengerRecords.h"
#include "module/NotificationCenter.h"
#include "module/PTUIControllerBase.h"
#include "skarn/DrawMenuSink.h"
#include "vadorar/StringT.h"

class CChatMsgInfoGroupMemberItem;
class CChatMsgInfoItemBase;
class CChatMsgInfoModel;
class CChatMsgInfoPanel;
class ChatMsgInfoControllerTestApi;
struct StarEventRecord;
struct tagFileEventInfo;
struct tagFileStatusRecord;

class CChatMsgInfoController final : public CPTUIControllerBase,
                                     public CChatMsgInfoPanelEventHandler,
                                     public CChatMsgInfoPanelDataSource,
                                     public INotifcationHandler,
                                     public ISharePanel,
                                     public Skarn::IDrawMenuSink {
 public:
  static constexpr UINT kControllerId = 10017;
  // Section ids of the panel's list.
  enum Section {
    kSectionAddPeople = 1,
    kSectionProfile = 2,
    kSectionDescription = 3,
    kSectionMembers = 4,
    kSectionImages = 5,
    kSectionFiles = 6,
    kSectionPinned = 7,
    kSectionWhiteboards = 8,
    kSectionStarred = 9,
    kSectionNotifications = 10,
    kSectionMoreOptions = 11,
  };
  // Kinds of the panel's rows.
  enum ItemKind {
    kKindHeader = 0,
    kKindProfile = 1,
    kKindMember = 3,
    kKindImageWall = 4,
    kKindFile = 5,
    kKindPinnedList = 7,
    kKindWhiteboard = 8,
    kKindStarredList = 9,
    kKindNotifications = 10,
    kKindMoreOption = 11,
    kKindEmpty = 12,
    kKindTextLink = 13,
    kKindLoading = 14,
    kKindViewAll = 15,
    kKindBottomLine = 16,
    kKindImagesOutdatedTip = 17,
    kKindWhiteboardsOutdatedTip = 18,
    kKindFilesOutdatedTip = 19,
    kKindDescription = 20,
  };
  static constexpr int kPinPageSize = 10;

  explicit CChatMsgInfoController(CPTUIControllerBase* parent);
  ~CChatMsgInfoController() override;
  CChatMsgInfoController(const CChatMsgInfoController&) = delete;
  CChatMsgInfoController& operator=(const CChatMsgInfoController&) = delete;

  // ---- the controller ----
  // The panel's and its rows' control classes, by exact name; null for any other.
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  // The panel has no child controllers.
  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  // Makes the view on the first call; every call wires it to this controller again.
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  CPTUIViewBase* GetView() override;
  CChatMsgInfoPanel* GetPanel() const { return m_pView; }

 private:
  CChatMsgInfoModel* GetModel() const { return m_pModel.get(); }

 public:
  DuiLib::CPaintManagerUI* GetPaintManager() const { return m_pPaintManager; }
  // The panel moved to another paint manager: the rows built from now on use it.
  void SetPaintManager(DuiLib::CPaintManagerUI* manager) { m_pPaintManager = manager; }
  // The view's session id; empty while there is no view.
  Vrel::CStringW GetSessionId() const;

  // ---- sections ----
  // Builds the section's content again without reloading, unless its header is missing or
  // collapsed, or (notifications) its row holds the keyboard focus.
  void RefreshSection(int section);
  // Reloads the starred messages' content when that section is expanded.
  void ReloadStarredSection();
  // Expands a collapsed section as a click on its header does; the header's index, -1 when
  // the section has no header.
  int ExpandSection(int section);
  // The section's header is in the list and expanded.
  bool IsSectionExpanded(int section) const {
    return FindExpandedHeader(section, nullptr) != nullptr;
  }

 private:
  bool IsMembersRequested() const { return m_membersRequested != 0; }

 public:
  // ---- the view's face ----
  // The page's tree destroys the view, before or after the controller: a view that goes
  // is forgotten, so neither outlives the other's pointer.
  void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) override;
  void ToggleSessionStar() override;
  void ToggleInfoPanel() override;
  // The header sink: a click on a section's header collapses or expands the section.
  void OnClassifiedTagClicked(int section) override;
  // The member rows' actions open chats, meetings, calls and menus; the panel offers them
  // with the options' actions.
  void OnMemberClicked(const Vrel::CStringW& jid) override;
  void OnTypedTextClicked() override {}
  void OpenChatWithMember(const Vrel::CStringW& jid) override;
  void StartMeetingWithMember(const Vrel::CStringW& jid) override;
  void CallMember(const Vrel::CStringW& jid) override;
  void RunContactAction(const Vrel::CStringW& jid, int confirm) override;
  void ShowMemberMenu(const Vrel::CStringW& jid, POINT point, int moreMenu) override;
  bool IsMemberMenuShown() override;
  // The notification levels, the badge and the mute switch, and the options' actions: the
  // rows' slots hand over to the operations of the same role below.
  void OnNotifyLevelChanged(int level) override { OnNotifyOptionChosen(level); }
  void OnShowUnreadBadgeChanged(bool checked) override { OnUnreadBadgeChanged(checked); }
  void OnMuteSessionClicked() override { OnMuteClicked(); }
  void OnOptionClicked(int option) override { OnMoreOptionClicked(option); }
  // The sections' view-all rows open windows of their own.
  void OnViewAllClicked(int section) override;
  // Left and Right fold a header, Up and Down move between rows; 1 when handled.
  int OnItemKeyDown(int keyCode, int index) override;
  // Value 1: a field of the contact profile took the focus, and its row becomes selected.
  void OnItemFieldFocused(int value) override;

  // ---- the hub ----
  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

  // ---- the rows' face ----
  int ReservedQuery() override { return 0; }
  void ReservedNotice() override {}
  int CancelDownload(const Vrel::CStringW& requestId, const Vrel::CStringW& fileId) override;
  void ReservedCommand() override {}
  int PassFileQuery(const Vrel::CStringW& fileId, const Vrel::CStringW& text) override;
  void ShareFileToSession(const Vrel::CStringW& fileId) override;
  void ShareFileToChats(const Vrel::CStringW& fileId) override;
  int DownloadFile(const Vrel::CStringW& fileId, const Vrel::CStringW& path,
                   Vrel::CStringW& requestId, int retry) override;
  int RequestPreview(const Vrel::CStringW& fileId, Vrel::CStringW& requestId) override;
  void OnFileRemovedFromSession(const Vrel::CStringW&, const Vrel::CStringW&) override {}
  void ReservedRefresh() override {}

  // ---- the options and their actions (ChatMsgInfoControllerActions.cpp) ----
  // The more-options rows from the index on; the index after the last.
  int BuildMoreOptions(int index);
  void OnMoreOptionClicked(int option);
  // Puts the contact in the messenger's "AutoAccept" group or takes it out; the option's row
  // turns into the other option when the backend took the change.
  void SetAutoAccept(bool on);
  // Blocking asks first (the dialog's owner blocks) and answers 0; unblocking answers the
  // backend.
  int SetBlocked(bool block);
  void OnNotifyOptionChosen(int option);
  void OnUnreadBadgeChanged(bool on);
  void OnMuteClicked();
  void OnMuteChanged(const WCHAR* sessionId);
  // The panel's member menu, for the member it was opened for.
  void OnMenuCommand(int command) override;
  void OnPresenceChanged(const Vrel::CStringW& jid);
  void OnContactChanged(const Vrel::CStringW& jid);

 private:
  friend class ChatMsgInfoControllerTestApi;

  // A hub value names the panel's session: not null and equal without regard to case.
  bool IsOwnSession(const WCHAR* id) const;
  // The header of the section when it exists and is expanded, with its index.
  CChatMsgInfoItemBase* FindExpandedHeader(int section, int* index) const;
  void RemoveSectionContent(int section, int headerIndex);
  // The section's content goes and is built again, loading anew (the more options and the
  // starred messages).
  void ReloadSection(int section);

  CChatMsgInfoPanel* m_pView = nullptr;  // owned by the page's control tree
  std::unique_ptr<CChatMsgInfoModel> m_pModel;
  DuiLib::CPaintManagerUI* m_pPaintManager = nullptr;
  int m_pinPageSize = 0;
  LONGLONG m_pinAnchor = 0;
  Vrel::CStringW m_filesRequestId;
  Vrel::CStringW m_imagesRequestId;
  Vrel::CStringW m_whiteboardsRequestId;
  Vrel::CStringW m_starredRequestId;
  int m_membersRequested = 0;
  // The options' actions: the row of the option, and the kNotifyContactListChanged this panel sends
  // itself about its own change (its row changed already).
  CChatMsgInfoItemBase* FindMoreOptionRow(int option) const;
  CChatMsgInfoGroupMemberItem* FindMemberRow(const Vrel::CStringW& jid) const;
  bool m_sendingOwnAutoAccept = false;

  // ---- the list's layout (ChatMsgInfoControllerList.cpp) ----
 public:
  // The view's header: the chat's kind, or the user's own name in the chat with oneself,
  // and the private channel's tag.
  void UpdateHeader();
  // Removes every row and adds the headers of the sections this chat gets, all collapsed.
  void BuildList();
  // Each builder inserts its rows from the index on and returns the index after them; a row
  // it cannot make or insert leaves the index as it was.
  int AddSectionHeader(int section, int index);
  Vrel::CStringW GetSectionTitle(int section);
  // The section's content after its header; with the load flag the shared content and the
  // starred messages are asked for first.
  void BuildSectionRows(int section, int index, bool load);
  void UpdateSectionAccName(int section);
  int InsertAddPeopleRow();
  bool HasAddPeopleRow() const;
  bool IsMyJid(const Vrel::CStringW& jid) const;
  void UpdateMembersTitle(const Vrel::CStringW& groupId, bool rebuild);
  // 1 all messages, 2 private messages and mentions, 3 nothing, 0 unknown.
  int GetNotifyOption();
  // The members in the order the panel shows them: admins and the owner, the members allowed
  // to post, the members known by id only, the rest, the deactivated accounts.
  std::vector<Vrel::CStringW> CollectMemberJids();
  // Remembers the members the panel shows and asks for their presence.
  void UpdateShownMembers(const std::vector<Vrel::CStringW>& jids);
  // Whether the chat may carry the add-people row (the conditions of the full build).
  bool WantsAddPeopleRow();

  int AddViewAllRow(int section, int index);
  int AddEmptyRow(int section, int index);
  int AddTextLinkRow(const Vrel::CStringW& text, int index);
  int AddLoadingRow(int section, int index);
  int AddBottomLine(int section, int index);

 private:
  int BuildProfileRows(int index);
  int BuildDescriptionRows(int index);
  int BuildMemberRows(int index);
  int BuildNotificationsRows(int index);
  // The presence subscription manager collects the JIDs the views show.
  void OnPresenceCollect(ns_kavo_messager::IdList* collected);
  // The members title's pending load of the group's members, 0 when none is asked.
  int m_membersReadRequest = 0;
  // The group whose members the title asked for: a group that stays empty after the load is
  // not asked again, so an answer never leads to another request.
  Vrel::CStringW m_membersReadGroup;

  // ---- shared content, starred and pinned messages (ChatMsgInfoControllerShared.cpp) ----
 public:
  // Ask the file store for the first page of the session's images, files or whiteboards;
  // the store's answer, 0 when the query failed or the store, the model or the id is missing.
  int LoadSharedFiles(const Vrel::CStringW& sessionId);
  int LoadSharedImages(const Vrel::CStringW& sessionId);
  int LoadSharedWhiteboards(const Vrel::CStringW& sessionId);
  // Reads the session's starred times and asks for the messages only the server holds; 1
  // when the starred data could be read.
  int LoadStarredMessages(const Vrel::CStringW& sessionId);
  // The content builders of the images, files, whiteboards, pinned and starred sections.
  int BuildImageRows(int index);
  int BuildFileRows(int index);
  int BuildWhiteboardRows(int index);
  int BuildPinnedRows(int index);
  int BuildStarredRows(int index);
  // The outdated tip under the images (kind 17), whiteboards (18) or files (19).
  int AddOutdatedTipRow(int section, int index);
  void OnSharedFileQueryResult(int error, const tagFileStatusRecord* record);
  void OnSharedFileEvent(int value, const tagFileEventInfo* event);
  // The rows of the file keep the store's text at that index of their share texts.
  void OnFileStateChanged(const WCHAR* fileId, const WCHAR* text, int textIndex);
  void OnOutdatedContent(const WCHAR* sessionId, const LONGLONG* time);
  void OnStarredResult(const WCHAR* requestId,
                       const std::map<std::u16string, ns_kavo_messager::IdList>* result);
  void OnStarredChanged(const StarEventRecord* record);
  void UpdateStarredMessage(int64_t serverTime, bool starred);
  void OnPinHistoryChanged(const ns_kavo_messager::PinEventRecord* record);
  void OnPinRemoved(const ns_kavo_messager::PinEventRecord* record);
  void OnPinHistorySynced(const WCHAR* sessionId, const LONGLONG* anchor);
  // The pinned section's view-all row: ten more of the history.
  void ShowMorePinned();
  bool IsFileListable(const Vrel::CStringW& fileId);
  bool IsFileSharedInSession(const Vrel::CStringW& fileId);
  void RemoveFileEverywhere(const Vrel::CStringW& fileId);

 private:
  // Sections 5, 6 and 8: the list's query and its id.
  int LoadSharedList(int section, const Vrel::CStringW& sessionId);
  Vrel::CStringW* SharedRequestId(int section);
  // The section's list, newest share in the session first.
  std::vector<Vrel::CStringW> SharedListNewestFirst(int section) const;
  int BuildSharedFileRows(int section, int index);
  // A file the event names joins the list of an expanded section, which is built again.
  void AddSharedFileAndRefresh(int section, const Vrel::CStringW& fileId);
  int AddPinnedViewAllAfterSync(int removedAt);
  int CountPinHistory() const;
};
