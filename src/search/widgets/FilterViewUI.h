#pragma once
// One filter of a page's filter bar: a caption ("lb_info") followed by a customizable combo
// ("cb_list") whose options the page supplies, each option carrying a user-data key. The
// content comes from a layout built through the page's own control factory, which knows the
// combo's class name.

#include <vector>

#include "duilib/UIlib.h"

class CCustomizableItemComboUI;

class CFilterViewUI : public DuiLib::CContainerUI {
 public:
  CFilterViewUI(DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback);
  ~CFilterViewUI() override;

  LPCTSTR GetClass() const override;
  // "FilterView" answers the filter, names compared without case.
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void SetEnabled(bool enabled = true) override;
  // "info", "firstitemisEdit" and "lastitemisFooter", names compared with case; every
  // attribute also goes to the container.
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;

  // Replaces the options by one per text, selecting none; an empty list changes nothing.
  virtual void SetOptions(const std::vector<DuiLib::CDuiString>& texts);

  void SetInfoText(LPCTSTR text);
  void SetInfoTextId(UINT id);
  void SetAccessiblePrefix(LPCTSTR text);
  // One option per text with the user datum at the same position (null stored as empty),
  // then the first selected with notice. Lists of different lengths change nothing. An open
  // drop-down stays open and shows the new options.
  void SetOptionsWithData(const std::vector<DuiLib::CDuiString>& texts,
                          const std::vector<LPCTSTR>& userData);
  int GetCurSel() const;
  DuiLib::CControlUI* GetSelectedItem() const;
  // Null when nothing is selected; else valid until the next call.
  LPCTSTR GetSelectedUserData();
  void SelectFirst();
  void SelectItem(int index);
  // The first option whose user data equals the key exactly, selected with notice and the
  // drop-down left open; nothing when none matches.
  void SelectByUserData(LPCTSTR key);
  // Returns whether the drop-down was open.
  bool CloseDropDown();
  DuiLib::CDuiString GetEditText() const;
  CCustomizableItemComboUI* GetCombo() const { return m_pCombo; }

  DuiLib::CDuiString GetInfoText() const { return m_sInfoText; }
  bool IsFirstItemEdit() const { return m_bFirstItemIsEdit; }
  bool IsLastItemFooter() const { return m_bLastItemIsFooter; }

 private:
  void AppendOptions(const std::vector<DuiLib::CDuiString>& texts);
  void UpdateAccessiblePrefix();

  DuiLib::CDuiString m_sInfoText;
  DuiLib::CDuiString m_sAccPrefix;
  std::vector<DuiLib::CDuiString> m_options;
  bool m_bFirstItemIsEdit = true;
  bool m_bLastItemIsFooter = false;
  DuiLib::CHorizontalLayoutUI* m_pMain = nullptr;
  DuiLib::CLabelUI* m_pInfo = nullptr;
  CCustomizableItemComboUI* m_pCombo = nullptr;
  DuiLib::CDuiString m_sSelectedUserData;
};
