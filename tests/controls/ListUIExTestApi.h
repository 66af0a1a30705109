#pragma once
// The extended list's stored positions and caches, for its tests.

#include <utility>

#include "controls/ListUIEx.h"

class CListUIExTestApi {
 public:
  // Every position the list keeps attached to its items; anchor -1 when it has none by
  // position.
  struct Positions {
    int selStart = -1;
    int selEnd = -1;
    int hover = -1;
    int appliedFirst = -1;
    int appliedLast = -1;
    int anchor = -1;
  };

  static Positions Get(const CListUIEx& list) {
    Positions p;
    p.selStart = list.m_nSelStart;
    p.selEnd = list.m_nSelEnd;
    p.hover = list.m_nHoverItem;
    p.appliedFirst = list.m_applied.first;
    p.appliedLast = list.m_applied.last;
    p.anchor = list.m_anchor.active && list.m_anchor.byPosition ? list.m_anchor.index : -1;
    return p;
  }
  // Sets the positions as they would stand after some selecting and hovering; the anchor
  // as anchoring by position would leave it (mode 4, offset 0).
  static void Set(CListUIEx& list, const Positions& p) {
    list.m_nSelStart = p.selStart;
    list.m_nSelEnd = p.selEnd;
    list.m_nHoverItem = p.hover;
    list.m_applied = {p.appliedFirst, p.appliedLast};
    list.m_anchor.Reset();
    if (p.anchor >= 0) {
      list.m_anchor.active = true;
      list.m_anchor.byPosition = true;
      list.m_anchor.index = p.anchor;
      list.m_anchor.mode = CListUIEx::kAnchorTopFromTop;
    }
  }
  static std::pair<int, int> VisibleCache(const CListUIEx& list) {
    return {list.m_visibleCache.first, list.m_visibleCache.last};
  }
  static void SetDockMode(CListUIEx& list, int mode) { list.m_nDockMode = mode; }
  static int ItemPlace(CListUIEx& list, int index) { return list.GetItemPlace(index); }
  static POINT GripOffset(const CListUIEx& list) { return list.m_ptGripOffset; }
  static bool IsSelecting(const CListUIEx& list) { return list.m_bSelecting; }
  static int GetDockMode(const CListUIEx& object) { return object.GetDockMode(); }
  static const std::vector<DuiLib::CControlUI*>& GetDockItems(const CListUIEx& object) {
    return object.GetDockItems();
  }
  static bool IsIgnoreKeys(const CListUIEx& object) { return object.IsIgnoreKeys(); }
  static bool IsSelectContent(const CListUIEx& object) { return object.IsSelectContent(); }
  static bool IsAutoAnchor(const CListUIEx& object) { return object.IsAutoAnchor(); }
  static bool IsEnsureSelectedItemVisible(const CListUIEx& object) {
    return object.IsEnsureSelectedItemVisible();
  }
  static bool IsSelectInvisibleItems(const CListUIEx& object) {
    return object.IsSelectInvisibleItems();
  }
};
