#pragma once
// The title row of a category of the Unicode emoji panel (its user data the category's
// label). The list docks it at its top while the category's cells scroll under it, and a
// docked title tells the panel, which follows with its category bar.

#include "controls/ListUIEx.h"
#include "duilib/ListUI.h"
#include "vadorar/StringT.h"

class CUnicodeEmojiPanelUI;

namespace DuiLib {
class CLabelUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

class CUnicodeEmojiCategoryTitleUI final : public DuiLib::CListContainerElementUI,
                                           public IDockItem {
 public:
  static constexpr int kHeight = 22;

  CUnicodeEmojiCategoryTitleUI(DuiLib::IDialogBuilderCallback* callback,
                               DuiLib::CPaintManagerUI* manager);
  ~CUnicodeEmojiCategoryTitleUI() override;

  LPVOID GetInterface(LPCTSTR name) override;
  void SetPanel(CUnicodeEmojiPanelUI* panel) { m_pPanel = panel; }
  void SetTitleText(LPCTSTR text);
  Vrel::CStringW GetTitleText() const;

  // IDockItem: the panel learns the title's text each time the list docks it.
  void SetDocked(bool atTop) override;

 private:
  DuiLib::CLabelUI* m_pLabel = nullptr;
  CUnicodeEmojiPanelUI* m_pPanel = nullptr;
};
