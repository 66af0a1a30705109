#pragma once
// A row of tab options (layout tag "HorizontalTabBar", interface "HorizontalTabBar"). Its
// tabs are the option children (check boxes are not tabs); the tab index counts only them,
// hidden ones included, so an index stays the same while tabs are shown and hidden.
//
// Selection: the bar is the group of every tab without a group of its own: activating such
// a tab (a click, Space or Return while it has the focus) selects it and never unselects it,
// and selecting it unselects the bar's other ungrouped tabs. Tabs with a group follow their
// group. "selectchanged" comes from the tabs, as from any option.
//
// Layout (logical sizes scaled at the window's DPI; the rules of CContainerUI::LayoutStack
// otherwise hold: inset, child padding, each child's padding, float children):
//  - a child with a width (EstimateSize) takes it, clamped to its min and max width;
//  - the width left is split equally among the children without a width, each clamped to
//    its min and max; what a clamp frees or takes goes to the others;
//  - with "sharewidth" the children with a width share the width of the bar as well: the
//    difference between the bar's width and the row's is added to (or taken from) them in
//    equal parts, each within its min and max width;
//  - a row narrower than the bar is placed by "childalign" ("left", the default, "center" or
//    "right"); a child with a height is placed across by "childvalign" ("top", the default,
//    "center"/"vcenter" or "bottom");
//  - a row wider than the bar scrolls: the scroll range is the overflow, LineLeft and
//    LineRight (and the wheel over the bar) move by the scroll step ("scrollstep", logical,
//    30 by default).

#include "duilib/HorizontalLayoutUI.h"

namespace DuiLib {

class COptionUI;

class CHorizontalTabBarUI : public CHorizontalLayoutUI {
 public:
  enum class Align { kStart, kCenter, kEnd };

  CHorizontalTabBarUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  // The index of a tab among the bar's tabs; -1 for anything that is not one of them.
  int GetTabIndex(CControlUI* control) const;
  int GetTabCount() const;
  // The tab at a tab index; null out of range.
  COptionUI* GetTabAt(int index) const;
  // The first selected tab, or null; its tab index, or -1.
  COptionUI* GetSelectedItem() const;
  int GetSelectedIndex() const;
  // Selects the tab ("selectchanged" from it when notify is set and it was not selected);
  // false when there is no such tab or it is disabled.
  bool SelectItem(int index, bool notify = true);
  bool SelectItem(CControlUI* tab, bool notify = true) {
    return SelectItem(GetTabIndex(tab), notify);
  }

  bool IsShareWidth() const { return m_bShareWidth; }
  void SetShareWidth(bool share);
  Align GetChildAlign() const { return m_align; }
  void SetChildAlign(Align align);
  Align GetChildVAlign() const { return m_valign; }
  void SetChildVAlign(Align align);
  int GetScrollStep() const { return m_nScrollStep; }
  void SetScrollStep(int step) { m_nScrollStep = step; }
  void LineLeft();
  void LineRight();

  // Told by a tab without a group that it became selected: the bar unselects its other
  // ungrouped tabs. Whether a tab is one the bar groups that way.
  void OnTabSelected(COptionUI* tab, bool notify);
  bool IsGroupedByBar(const COptionUI* tab) const;

  void SetPos(RECT rc, bool needInvalidate = true) override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void DoEvent(TEventUI& event) override;

 private:
  static COptionUI* AsTab(CControlUI* control);
  void LayoutRow();

  bool m_bShareWidth = false;
  Align m_align = Align::kStart;
  Align m_valign = Align::kStart;
  int m_nScrollStep = 30;
};

}  // namespace DuiLib
