#pragma once
// A menu list element that colours its named texts itself as it is selected and left:
// layouts give colours in order ("normal_clr…", "select_clr…", several allowed), which the
// element's named labels (and, when asked, named rich edits) take in turn, repeating when
// there are more texts than colours. It also reports a left-button release inside itself as
// "listmenuclick", so a menu can act on a click on an item that is already selected.

#include <vector>

#include "duilib/ListUI.h"

namespace DuiLib {
class CRichEditUI;
}

class CListContainerElementUIEx : public DuiLib::CListContainerElementUI {
 public:
  CListContainerElementUIEx();
  ~CListContainerElementUIEx() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void DoEvent(DuiLib::TEventUI& event) override;
  bool Select(bool select = true) override;

  // The texts of the element take the colours of the state.
  void ApplyStateColours(bool selected);
  // The first named rich edit shows the note background of the state.
  void ApplyEditHoverImage(bool selected);
  // Named labels, and named rich edits when an edit flag is set, depth first in child order.
  void CollectNamedTextControls(std::vector<DuiLib::CControlUI*>& controls);

  const std::vector<DWORD>& GetSelectColours() const { return m_selectColours; }
  bool IsSetEditTextColour() const { return m_bSetEditTextClr; }
  bool IsAutoEditHover() const { return m_bAutoEditHover; }

  // A colour as layouts write it: leading blanks and control characters, an optional "#",
  // then up to eight hexadecimal digits and nothing else. False for anything else.
  static bool ParseColour(LPCTSTR value, DWORD& colour);

 private:
  friend class CListContainerElementUIExTestApi;
  // The normal state's colours, which only tests read back.
  const std::vector<DWORD>& GetNormalColours() const { return m_normalColours; }

  std::vector<DWORD> m_normalColours;
  std::vector<DWORD> m_selectColours;
  bool m_bSetEditTextClr = false;
  bool m_bAutoEditHover = false;
};
