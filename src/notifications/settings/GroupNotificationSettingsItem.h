#pragma once
// One row of the group notification dialog: a group's name with three exclusive radios
// (all messages, mentions, nothing), or the separator between the groups with a level of
// their own and the others. The row reads the group's stored level from the session
// service; the level the user picks goes to the sink, which keeps it until Save.

#include <map>

#include "duilib/UIlib.h"
#include "notifications/settings/IGroupNotificationSettingsItemSink.h"
#include "notifications/settings/NotificationDialogFrame.h"
#include "vadorar/StringT.h"

class CGroupNotificationSettingsItem final : public CNotificationDialogRow {
 public:
  // Row levels: what the radios stand for; kLevelNone before the stored level is read.
  static constexpr int kLevelNone = -1;
  static constexpr int kLevelAll = 0;
  static constexpr int kLevelMentions = 1;
  static constexpr int kLevelNothing = 2;
  static constexpr int kHeight = 30;

  CGroupNotificationSettingsItem(DuiLib::CPaintManagerUI* manager,
                                 DuiLib::IDialogBuilderCallback* builder);

  // The stored levels as the service lists them (group id to 1 mentions, 2 all, 3 nothing)
  // and the default option (0 nothing, 1 mentions, 2 all), read once per list build by the
  // dialog rather than once per row; null while the session service is missing, when rows
  // show no level.
  struct StoredLevels {
    std::map<Vrel::CStringW, int> kinds;
    int defaultOption = 2;
  };
  void SetSink(IGroupNotificationSettingsItemSink* sink) { m_pSink = sink; }
  void SetStoredLevels(const StoredLevels* levels) { m_pStored = levels; }
  void SetGroupId(const Vrel::CStringW& groupId) { m_groupId = groupId; }
  const Vrel::CStringW& GetGroupId() const { return m_groupId; }
  bool IsSeparator() const { return m_separator; }

  // A separator shows only its line and is disabled; a group row is filled from the
  // messenger and the session service, its pending level (from the sink) winning.
  void SetSeparator(bool separator);
  // Left (direction < 0) or right: the neighbouring radio is selected and announced.
  void MoveSelection(int direction);
  void UpdateRadioPrefixes();

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoEvent(DuiLib::TEventUI& event) override;
  DuiLib::CDuiString GetAccText() const override;

 private:
  friend class CGroupNotificationSettingsItemTestApi;
  // The level the row last read as stored, which only tests read back.
  int GetSavedLevel() const { return m_savedLevel; }

  void FindParts();
  void FillGroup();
  void ShowName();
  // Reads the flags of the stored level (or of the default option).
  void ReadLevel(bool& all, bool& mentions, bool& nothing);
  bool OnRadioNotify(void* param);
  int LevelOfRadio(DuiLib::CControlUI* radio) const;
  DuiLib::COptionUI* RadioOfLevel(int level) const;

  IGroupNotificationSettingsItemSink* m_pSink = nullptr;
  const StoredLevels* m_pStored = nullptr;
  Vrel::CStringW m_groupId;
  int m_savedLevel = kLevelNone;
  DuiLib::CLabelUI* m_pName = nullptr;
  DuiLib::COptionUI* m_pAll = nullptr;
  DuiLib::COptionUI* m_pMentions = nullptr;
  DuiLib::COptionUI* m_pNothing = nullptr;
  DuiLib::CControlUI* m_pGroupPart = nullptr;
  DuiLib::CControlUI* m_pSeparatorPart = nullptr;
  mutable DuiLib::CDuiString m_accText;
  bool m_separator = false;
};
