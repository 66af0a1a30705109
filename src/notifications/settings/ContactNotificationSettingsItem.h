#pragma once
// One row of the contact notification dialog: a contact with its check box (checked: the
// contact is an exception), its name and external tag; the separator between the
// exceptions and the other contacts; or a line saying there is nobody to list.

#include "duilib/UIlib.h"
#include "notifications/settings/IContactNotificationSettingsItemSink.h"
#include "notifications/settings/NotificationDialogFrame.h"
#include "vadorar/StringT.h"

class CContactNotificationSettingsItem final : public CNotificationDialogRow {
 public:
  enum Mode : int {
    kModeContact = 0,
    kModeSeparator = 1,
    kModeNoContacts = 2,
    kModeNoMatches = 3,
  };
  static constexpr int kHeight = 30;

  CContactNotificationSettingsItem(DuiLib::CPaintManagerUI* manager,
                                   DuiLib::IDialogBuilderCallback* builder);

  void SetSink(IContactNotificationSettingsItemSink* sink) { m_pSink = sink; }
  void SetJid(const Vrel::CStringW& jid) { m_jid = jid; }
  const Vrel::CStringW& GetJid() const { return m_jid; }
  void SetItemMode(int mode);

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoEvent(DuiLib::TEventUI& event) override;
  bool Activate() override;

 private:
  friend class CContactNotificationSettingsItemTestApi;
  // The row's mode and its check box's state, which only tests read back.
  int GetMode() const { return m_mode; }
  bool IsChecked() const;

  void FillContact();
  bool OnCheckNotify(void* param);
  void Toggle();

  IContactNotificationSettingsItemSink* m_pSink = nullptr;
  Vrel::CStringW m_jid;
  DuiLib::CControlUI* m_pContactPart = nullptr;
  DuiLib::CCheckBoxUI* m_pCheck = nullptr;
  DuiLib::CLabelUI* m_pName = nullptr;
  DuiLib::CLabelUI* m_pExternal = nullptr;
  DuiLib::CControlUI* m_pSeparatorPart = nullptr;
  DuiLib::CControlUI* m_pInfoPart = nullptr;
  DuiLib::CLabelUI* m_pInfo = nullptr;
  int m_mode = kModeContact;
};
