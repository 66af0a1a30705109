#pragma once
// The list family: a list (header over a scrolling body), its items, the interfaces that
// bind items to their list, and the records items and lists exchange when text is selected
// across items. The body is virtualised: it keeps every item's estimated height with running
// offsets and lays out, paints and hit-tests only what meets the view.

#include <unordered_set>
#include <utility>
#include <vector>

#include "duilib/AccListItem.h"
#include "duilib/ContainerUI.h"
#include "duilib/HighContrast.h"
#include "duilib/HorizontalLayoutUI.h"
#include "duilib/ListItemOffsets.h"
#include "duilib/ScrollBarUI.h"
#include "duilib/SelectedParts.h"
#include "duilib/VerticalLayoutUI.h"

namespace DuiLib {

class CListUI;
class CListBodyUI;
class CListHeaderUI;

// A request to an item to show part of its content selected; points in window pixels.
struct tagContentSelect {
  bool bClear = false;     // drop the item's selection
  bool bWhole = false;     // select all of the item
  bool bReserved = false;  // left false by lists
  bool bWord = false;      // select the word at the points (after a double click)
  POINT ptStart = {0, 0};
  POINT ptEnd = {0, 0};
};

// What items gather when the selected content is copied.
struct tagSelectedContent {
  CDuiString sText;
  int nFlags = 0;
  // The position of the item gathered last; items read it to join their text to it.
  int nLastItem = 0;
  CSelectedParts mapParts;
  int nReserved1 = 0;
  int nReserved2 = 0;
};

// The look a list owner shares with its items.
struct TListInfoUI {
  int nColumns = 0;
  RECT rcColumn[32] = {};
  int nFont = -1;
  UINT uTextStyle = 0x00000004;  // DT_VCENTER
  RECT rcTextPadding = {0, 0, 0, 0};
  DWORD dwTextColor = 0xFF000000;
  DWORD dwBkColor = 0;
  DWORD dwSelectedTextColor = 0xFF000000;
  DWORD dwSelectedBkColor = 0;
  DWORD dwHotTextColor = 0xFF000000;
  DWORD dwHotBkColor = 0;
  DWORD dwDisabledTextColor = 0xFF808080;
  DWORD dwDisabledBkColor = 0xFFFFFFFF;
  DWORD dwLineColor = 0;
  bool bAlternateBk = false;
  bool bShowHtml = false;
  bool bMultiExpandable = false;
};

// The face a list shows its items.
class IListOwnerUI {
 public:
  virtual int GetCurSel() const = 0;
  // sendEvent clear: the selection changes without an "itemselect" (a list setting its
  // selection itself, not the user's choice).
  virtual bool SelectItem(int index, bool takeFocus = false, bool byKeyboard = false,
                          bool sendEvent = true) = 0;
  virtual void DoEvent(TEventUI& event) = 0;
  // The item at index has the mouse now (sent on every mouse-enter of an item).
  virtual void OnHoverItemChanged(int index) = 0;

  // The look items take from their owner; null for an owner that has none to share.
  virtual TListInfoUI* GetListInfo() { return nullptr; }

 protected:
  ~IListOwnerUI() = default;
};

// The face of a list item, reached with GetInterface("ListItem").
class IListItemUI {
 public:
  virtual int GetIndex() const = 0;
  virtual void SetIndex(int index) = 0;
  virtual IListOwnerUI* GetOwner() = 0;
  // The owner is a control with the "IListOwner" interface, or null.
  virtual void SetOwner(CControlUI* owner) = 0;
  virtual bool IsSelected() const = 0;
  virtual bool Select(bool select = true) = 0;
  virtual bool IsHot() const = 0;
  virtual void HoverItem(bool hover) = 0;
  // Content selection: apply a request, and add the selected content to a record.
  virtual void SelectContent(const tagContentSelect& request) = 0;
  virtual void GetSelectedContent(tagSelectedContent& content) = 0;
  // The list is about to scroll while this item is in view.
  virtual void OnListStartScroll() {}
  // The item was selected with the keyboard.
  virtual void OnSelectedByKeyboard() {}
  // The item's selected content changed (after SelectContent requests of one gesture).
  virtual void OnSelectedContentChanged() {}

 protected:
  ~IListItemUI() = default;
};

// The scrolling part of a list. Items live in a CListItemOffsets, not in the container's own
// item vector; every container operation is answered from there.
// Orders two items of a list for SortPartItems: negative puts a first, 0 keeps their order.
using PListItemCompare = int (*)(CControlUI* a, CControlUI* b, UINT_PTR data);

class CListBodyUI : public CVerticalLayoutUI {
 public:
  CListBodyUI(CListUI* owner, bool virtualLayout);
  ~CListBodyUI() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  CListUI* GetOwner() const { return m_pOwner; }

  CControlUI* GetItemAt(int index) const override;
  int GetItemIndex(CControlUI* control) const override;
  bool SetItemIndex(CControlUI* control, int index) override;
  int GetCount() const override;
  bool Add(CControlUI* control) override;
  bool AddAt(CControlUI* control, int index) override;
  bool Remove(CControlUI* control) override;
  bool RemoveAt(int index) override;
  // The `count` items from index on, as that many RemoveAt(index) would leave the body, in
  // one step: one change of the positions and one update however long the run.
  bool RemoveRange(int index, int count);
  void RemoveAll() override;
  // Stable sort of the items first..last (both included); the others keep their places.
  bool SortPartItems(int first, int last, PListItemCompare compare, UINT_PTR data);

  CScrollBarUI* GetVerticalScrollBar() const { return m_pVScroll; }
  CScrollBarUI* GetHorizontalScrollBar() const { return m_pHScroll; }
  // Whether each bar may show; a bar that may shows while there is something to scroll.
  void EnableScrollBar(bool vertical = true, bool horizontal = false);
  bool IsVScrollEnabled() const { return m_bVScrollEnabled; }
  bool IsHScrollEnabled() const { return m_bHScrollEnabled; }
  // The scroll position changes only here; the vertical bar then sends "listscroll".
  void SetScrollPos(SIZE pos, bool notify = true) override;

  // Where the item's place is by the offsets, in window pixels at the current scroll
  // position: its band less its padding (an empty band at its place for a hidden item).
  // A list item's own GetPos answers this unless the last pass laid it out.
  RECT GetItemPos(int index) const;
  // The item whose band holds the window y, -1 when none.
  int GetItemIndexAtY(int y) const;
  // The items meeting the window band [top, bottom); -1, -1 when none.
  void GetItemsInBand(int top, int bottom, int& first, int& last) const;
  // The visible part: the rect less the inset and the visible bars.
  RECT GetViewRect() const;
  int64_t GetContentHeight() const { return m_offsets.Total(); }
  int GetItemHeight(int index) const { return m_offsets.Height(index); }
  // Counts layout passes; an item laid out in the current pass carries the same stamp.
  unsigned GetLayoutStamp() const { return m_uLayoutStamp; }

  void SetPos(RECT rc, bool needInvalidate = true) override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  // Only its own fill counts: it paints the rows of its view, not its items as a container.
  bool PaintsOpaqueBackground() const override { return CControlUI::PaintsOpaqueBackground(); }
  CControlUI* FindControl(FINDCONTROLPROC proc, LPVOID data, UINT flags) override;
  void SetManager(CPaintManagerUI* manager, CControlUI* parent, bool init = true) override;
  void SetVisible(bool visible = true) override;
  void SetInternVisible(bool visible = true) override;
  void ChildNeedsUpdate(CControlUI* child) override;

 protected:
  // Paints the items meeting rcPaint (already cut to the view).
  virtual void PaintChildren(HDC hDC, const RECT& rcPaint);
  // Height of an item's band: its estimate and paddings at the current width; 0 when hidden.
  virtual int EstimateItemHeight(CControlUI* item) const;

 private:
  RECT BandRect(int index, const RECT& view) const;
  void Renumber(int from, int to);
  void ReestimateAll();
  void SendScrollNotify();
  // What the body does with an item taken out of its positions: it leaves its owner and the
  // manager, and goes when the body owns it.
  void ReleaseRemoved(CControlUI* control);

  CListUI* m_pOwner;
  bool m_bVirtual;
  CListItemOffsets m_offsets;
  // Items that asked for an update since the last pass; measured again by the next.
  std::unordered_set<CControlUI*> m_dirty;
  int m_iLastWidth = -1;
  unsigned m_uLayoutStamp = 1;
  CScrollBarUI* m_pVScroll;
  CScrollBarUI* m_pHScroll;
  bool m_bVScrollEnabled = true;
  bool m_bHScrollEnabled = false;
  bool m_bInLayout = false;
};

class CListHeaderItemUI : public CControlUI {
 public:
  CListHeaderItemUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void PaintText(HDC hDC) override;
};

// The header row; shown while it has items unless the list's "header" says "hidden".
class CListHeaderUI : public CHorizontalLayoutUI {
 public:
  CListHeaderUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  SIZE EstimateSize(SIZE available) override;
  // The items' widths together (what the body scrolls across horizontally).
  int64_t GetContentWidth();
};

class CListUI : public CVerticalLayoutUI, public IListOwnerUI {
 public:
  // A virtual list lays out only the items in view; otherwise every item on each pass.
  explicit CListUI(bool virtualLayout = true);
  ~CListUI() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  UINT GetControlFlags() const override;

  // Null once the header was removed through the container's own operations.
  CListHeaderUI* GetHeader() const;
  CListBodyUI* GetList() const { return m_pList; }
  CScrollBarUI* GetVerticalScrollBar() const;
  CScrollBarUI* GetHorizontalScrollBar() const;
  void EnableScrollBar(bool vertical = true, bool horizontal = false);

  // Selection
  int GetCurSel() const override { return m_iCurSel; }
  bool SelectItem(int index, bool takeFocus = false, bool byKeyboard = false,
                  bool sendEvent = true) override;
  // The nearest selectable item from index in the direction (then the other way); -1 none.
  virtual int FindSelectable(int index, bool forward = true) const;
  bool IsLatestSelectByKeyboard() const { return m_bLatestSelectByKeyboard; }
  void SetLatestSelectByKeyboard(bool byKeyboard) { m_bLatestSelectByKeyboard = byKeyboard; }
  // Announces the selected item to assistive technology when it or the list has the focus,
  // unless switched off.
  void NotifyGotAccFocus() override;
  void EnableAccFocusNotify(bool enable) { m_bAccFocusNotify = enable; }
  // The item last announced, -1 before any.
  int GetLastAccFocusItem() const { return m_iLastAccFocus; }
  bool EnsureVisible(int index);

  // Hover
  void OnHoverItemChanged(int index) override;
  int GetHotItem() const { return m_iHotItem; }

  // The items, held by the body.
  CControlUI* GetItemAt(int index) const override;
  int GetItemIndex(CControlUI* control) const override;
  bool SetItemIndex(CControlUI* control, int index) override;
  int GetCount() const override;
  // A header goes in place of the list's header and a header item to the header; anything
  // else is an item of the body.
  bool Add(CControlUI* control) override;
  bool AddAt(CControlUI* control, int index) override;
  bool Remove(CControlUI* control) override;
  bool RemoveAt(int index) override;
  // The `count` items from index on: the list is left as that many RemoveAt(index) leave it,
  // the body changing once. A run holding the selected item goes one item at a time, so the
  // selection moves exactly as single removals move it. False, with nothing removed, for a
  // range outside the items.
  virtual bool RemoveRange(int index, int count);
  void RemoveAll() override;
  // Stable sort of the items first..last (both included) by compare; the other items keep
  // their places, every item its index, and the selected and hot items stay selected and
  // hot. False (nothing moved) without a comparator or for a range outside the items.
  bool SortPartItems(int first, int last, PListItemCompare compare, UINT_PTR data);

  // "can_select_when_not_visble": an item that is not visible (a folded group's) can still
  // be selected. "ensureselectitemvisible" (on by default): a selected item is scrolled
  // into view.
  bool IsSelectInvisibleItems() const { return m_bSelectInvisible; }
  void SetSelectInvisibleItems(bool on) { m_bSelectInvisible = on; }
  bool IsEnsureSelectedItemVisible() const { return m_bEnsureSelectedVisible; }
  void SetEnsureSelectedItemVisible(bool on) { m_bEnsureSelectedVisible = on; }
  // "wraparound" (off by default): Up on the first selectable item goes on at the last one,
  // Down on the last at the first.
  bool IsWrapAround() const { return m_bWrapAround; }
  void SetWrapAround(bool on) { m_bWrapAround = on; }

  // Scrolling, in pixels, of the body
  SIZE GetScrollPos() const override;
  SIZE GetScrollRange() const override;
  void SetScrollPos(SIZE pos, bool notify = true) override;
  virtual void Scroll(int dx, int dy);
  void LineUp();
  void LineDown();
  void PageUp();
  void PageDown();
  void HomeUp();
  void EndDown();
  // Pixels of one line (LineUp, LineDown, and each wheel line).
  void SetItemHeight(int height);
  int GetItemHeight() const;
  // The first and last item meeting the view; -1, -1 when none.
  void GetVisibleItemsRange(int& first, int& last) const;

  void SetPos(RECT rc, bool needInvalidate = true) override;
  void DoEvent(TEventUI& event) override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  CControlUI* FindControl(FINDCONTROLPROC proc, LPVOID data, UINT flags) override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void DoInit() override;

  // Items the body lays out on every pass although they may be out of view (docked ones).
  virtual void CollectDockedItems(std::vector<CControlUI*>& items);
  // Runs after each layout pass of the body; sends "listupdated" from the list.
  virtual void OnBodyLaidOut();

 protected:
  // Keyboard selection: Up, Down, Home, End; true when the key was the list's.
  virtual bool HandleSelectKey(WPARAM key);

  CListBodyUI* m_pList;
  CListHeaderUI* m_pHeader;
  int m_iCurSel = -1;
  int m_iHotItem = -1;
  int m_iItemHeight = 0;
  int m_iLastAccFocus = -1;
  bool m_bLatestSelectByKeyboard = false;
  bool m_bHeaderHidden = false;
  bool m_bAccFocusNotify = true;
  bool m_bSelectInvisible = false;
  bool m_bEnsureSelectedVisible = true;
  bool m_bWrapAround = false;
};

// The usual item: a container that owns its look and takes part in selection and hover.
class CListContainerElementUI : public CContainerUI,
                                public IListItemUI,
                                public IAccListItemContainerImpl,
                                public CHighContrastStateProvider {
 public:
  CListContainerElementUI();

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  UINT GetControlFlags() const override;
  // The item's text, as any control's.
  CDuiString GetAccText() const override { return CContainerUI::GetAccText(); }
  // The name set for the item, which is announced instead of its text, after the prefix
  // when one is set ("Personal note" before the note, joined by a space; the prefix alone
  // when the name is empty); empty when neither is set.
  CDuiString GetAccDisplayName() const override;
  void SetAccDisplayName(LPCTSTR name) { m_sAccDisplayName = name ? name : u""; }
  CDuiString GetAccPrefixName() const { return m_sAccPrefixName; }
  void SetAccPrefixName(LPCTSTR prefix) { m_sAccPrefixName = prefix ? prefix : u""; }
  // An enabled, visible item tells the window it was activated ("itemactivate"): a double
  // click or Return on it.
  bool Activate() override;

  int GetIndex() const override;
  void SetIndex(int index) override { m_iIndex = index; }
  IListOwnerUI* GetOwner() override { return m_pOwner; }
  void SetOwner(CControlUI* owner) override;
  bool IsSelected() const override { return m_bSelected; }
  bool Select(bool select = true) override;
  bool IsHot() const override { return m_bHot; }
  void HoverItem(bool hover) override;
  void SelectContent(const tagContentSelect& request) override;
  void GetSelectedContent(tagSelectedContent& content) override;

  // In a list body the rect comes from the body when this item was not laid out in its last
  // pass, so the rects of all items stay ordered by y.
  const RECT& GetPos() const override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  // The fixed height, else the tallest child with its padding, plus the inset.
  SIZE EstimateSize(SIZE available) override;
  void DoEvent(TEventUI& event) override;
  // An item outside the dirty rectangle paints nothing, its children included.
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  void PaintStatusImage(HDC hDC) override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;

  DWORD GetSelectedBkColor() const { return m_dwSelectedBkColor; }
  DWORD GetHotBkColor() const { return m_dwHotBkColor; }

  // Whether the pointer (or keyboard navigation of the owner) marks the item hovered.
  bool IsItemHovered() const { return m_bHot; }
  // Marks the item selected or not without telling its owner (an owner selecting it itself).
  void SetSelectedState(bool selected);
  // Draws the item's text in rcItem with the owner's list look (nothing without one).
  virtual void DrawItemText(HDC hDC, const RECT& rcItem);

 protected:
  CListBodyUI* GetBody() const;
  // Moves the item without laying out its children (an item that stays out of view), and
  // counts that as its layout of the body's pass, as SetPos does.
  void PlaceOnly(RECT rc, bool needInvalidate = true);

  int m_iIndex = -1;
  IListOwnerUI* m_pOwner = nullptr;
  // The owner as a control: keys the item passes on reach the owner's event delegates.
  CControlUI* m_pOwnerControl = nullptr;
  bool m_bSelected = false;
  bool m_bHot = false;
  DWORD m_dwSelectedBkColor = 0;
  DWORD m_dwHotBkColor = 0;

 private:
  unsigned m_uLayoutStamp = 0;
  CDuiString m_sAccDisplayName;
  CDuiString m_sAccPrefixName;
  mutable RECT m_rcBand = {0, 0, 0, 0};
};

}  // namespace DuiLib
