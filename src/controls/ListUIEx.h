#pragma once
// The list behind every long scrolling list of the client (message lists, the chat list,
// starred messages). On top of the library's list it keeps one item at a chosen place
// across relayouts (the anchor), lets section headers stick to the top or bottom edge while
// the content scrolls under them, caches the range of visible items, can follow its content
// in height, keeps objects its items share, and lets the user select text across items and
// copy it. Layouts create it under the class name "ListEx".

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "duilib/ListUI.h"
#include "duilib/NotifyUI.h"
#include "vadorar/StringT.h"

class CListUIExTestApi;

// An item that may stick to an edge of its list. The list sets and clears the flags while
// it lays its docked items out; an item may read them to draw itself differently.
class IDockItem {
 public:
  virtual void SetDocked(bool atTop);
  virtual void ClearDocked(bool atTop);
  virtual bool IsDocked() const;
  virtual bool IsDockedAt(bool atTop) const;

 protected:
  virtual ~IDockItem() = default;

 private:
  bool m_bDockedAtTop = false;
  bool m_bDockedAtBottom = false;
};

class CListUIEx : public DuiLib::CListUI, public DuiLib::INotifyUI {
 public:
  // The first value of "ExtendedListScrollWheel": the wheel turned one step up or down.
  static constexpr WPARAM kWheelStepUp = 0;
  static constexpr WPARAM kWheelStepDown = 1;
  // Dock mode bits ("dockitem").
  enum DockMode {
    kDockTopSingle = 1,
    kDockBottomSingle = 2,
    kDockTopMulti = 16,
    kDockBottomMulti = 32,
  };
  // Anchor modes: 1 keeps the item where it is now (as 2 when its bottom is below the
  // list's bottom, else as 3); 2-5 keep the item's top or bottom at an offset from the
  // list's bottom (2, 3) or top (4, 5); 6 scrolls it into view with margins packed as
  // (top << 16) | bottom; 7 centres it.
  enum AnchorMode {
    kAnchorKeep = 1,
    kAnchorTopFromBottom = 2,
    kAnchorBottomFromBottom = 3,
    kAnchorTopFromTop = 4,
    kAnchorBottomFromTop = 5,
    kAnchorIntoView = 6,
    kAnchorCentre = 7,
  };
  // An object the list keeps for its items (one shared object per item class); the list
  // deletes it after the items.
  class NamedObject {
   public:
    virtual ~NamedObject() = default;
  };
  using CopiedParts = DuiLib::CSelectedParts;

  // The anchor: an item position or a control, a mode and an offset.
  struct AnchorData {
    explicit AnchorData(CListUIEx* list) : owner(list) {}
    // Drops the anchor; a control target is first let go of (its destroy event).
    void Reset();

    CListUIEx* owner;
    bool active = false;
    DuiLib::CControlUI* control = nullptr;
    int index = -1;
    bool byPosition = false;
    int mode = 0;
    int offset = 0;
  };

  CListUIEx();
  ~CListUIEx() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  // Main face.
  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;
  void SetMaxHeight(int cy) override;
  DuiLib::CControlUI* FindControl(DuiLib::FINDCONTROLPROC proc, LPVOID data, UINT flags) override;
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  SIZE EstimateSize(SIZE available) override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  void SetScrollPos(SIZE pos, bool notify = true) override;
  // The body lays the docked items out on every pass, in view or not.
  void CollectDockedItems(std::vector<DuiLib::CControlUI*>& items) override;

  // Container face.
  bool SetItemIndex(DuiLib::CControlUI* control, int index) override;
  bool Add(DuiLib::CControlUI* control) override;
  bool AddAt(DuiLib::CControlUI* control, int index) override;
  bool Remove(DuiLib::CControlUI* control) override;
  bool RemoveAt(int index) override;
  // As RemoveAt(index) `count` times, in one step of the body.
  bool RemoveRange(int index, int count) override;
  void RemoveAll() override;

  // List-owner face.
  bool SelectItem(int index, bool takeFocus = false, bool byKeyboard = false,
                  bool sendEvent = true) override;
  void OnHoverItemChanged(int index) override;

  // The window's notifications: focus moving elsewhere ends the content selection.
  void Notify(DuiLib::TNotifyUI& msg) override;

  // Anchoring. False when the index names no item or the mode is refused (mode 1 with an
  // explicit offset, or any mode outside 1-7).
  bool AnchorToIndex(int index, int mode, bool offsetGiven, int offset);
  bool AnchorToControl(DuiLib::CControlUI* control, int mode, bool offsetGiven, int offset);
  void ScrollItemIntoView(DuiLib::CControlUI* control);
  bool IsAnchoredTo(DuiLib::CControlUI* control) const;
  const AnchorData& GetAnchor() const { return m_anchor; }
  // Drops the anchor (an item whose height the user changes lets the list scroll freely).
  void ReleaseAnchor() { m_anchor.Reset(); }

  // The first and last visible item; untouched outputs for an empty list.
  void GetVisibleItemRange(int& first, int& last);
  // The band in which items count as visible: the body less its inset, its horizontal bar
  // and the docked items. Note the order of the outputs.
  void GetVisibleBounds(int& bottom, int& top);

  // Docking. Adding a control twice changes nothing; an item removed from the list or
  // destroyed leaves the docked items.
  void AddDockItem(DuiLib::CControlUI* control);
  // Set by the chat list: an item whose bottom is exactly at the edge docks at the bottom.
  void SetInclusiveBottomDocking(bool inclusive) { m_bInclusiveBottomDock = inclusive; }

  bool SelectItemEx(int index, bool takeFocus, bool byKeyboard, bool ensureVisible,
                    bool sendEvent = true);
  // Set by the starred-messages list: key presses are ignored and the wheel goes to the
  // parent.
  void SetIgnoreKeys(bool ignore) { m_bIgnoreKeys = ignore; }

  bool IsAutoHeight() const { return m_bAutoHeight; }
  int GetHoverItem() const { return m_nHoverItem; }

  // Named objects: an object under a name already taken replaces (deletes) the one there;
  // the same object again changes nothing.
  void SetNamedObject(const Vrel::CStringW& name, NamedObject* object);
  NamedObject* GetNamedObject(const Vrel::CStringW& name) const;

  // Content selection across items, and copy.
  void SelectAllContent();
  void ClearContentSelection();
  // The content selection becomes one item, which selected its content itself (a text row
  // that selected all its text), with a flag the item reads back; ClearContentSelection
  // clears the flag.
  void SetContentSelectionToItem(int index, bool flag);
  bool GetContentSelectionItemFlag() const { return m_bItemSelectionFlag; }
  // A message menu of the list is open: its helper sets and clears it around the showing.
  void SetMenuOpen(bool open) { m_bMenuOpen = open ? 1 : 0; }
  bool IsMenuOpen() const { return m_bMenuOpen != 0; }
  void GetSelectedContent(DuiLib::tagSelectedContent& content);
  void CopySelectedContent();
  void SelectContentRange(const DuiLib::tagContentSelect& request);
  int GetItemIndexAtPoint(POINT pt);
  // What the last copy took, for the receivers of "ExtendedListCopiedTextChanged".
  const Vrel::CStringW& GetLastCopiedText() const { return m_sLastCopiedText; }
  const CopiedParts& GetLastCopiedParts() const { return m_mLastCopiedParts; }

 private:
  int GetDockMode() const { return m_nDockMode; }
  const std::vector<DuiLib::CControlUI*>& GetDockItems() const { return m_aDockItems; }
  bool IsIgnoreKeys() const { return m_bIgnoreKeys; }
  bool IsSelectContent() const { return m_bSelectContent; }
  bool IsAutoAnchor() const { return m_bAutoAnchor; }
  bool IsEnsureSelectedItemVisible() const { return m_bEnsureSelItemVisible; }
  bool IsSelectInvisibleItems() const { return m_bSelectInvisible; }
  friend class CListUIExTestApi;
  friend struct AnchorData;

  struct Range {
    int first = -1;
    int last = -1;
    bool operator==(const Range&) const = default;
  };
  // What an item was last asked to show of the content selection.
  enum class ContentShown : unsigned char { kPart, kWhole };
  // What the applied selection wants of an item: nothing, all of it, or what it was last
  // asked for as an end of the selection.
  enum class ContentWanted : unsigned char { kNone, kWhole, kAsAsked };
  // The selection as the last gathering brought all of it up to date; while nothing
  // changed since, a copy asks no item again.
  struct GatheredSelection {
    bool valid = false;
    int start = -1;
    int end = -1;
    Range applied;
    bool whole = false;
    unsigned edits = 0;
    bool operator==(const GatheredSelection&) const = default;
  };

  // -1 before the visible band, 0 inside it, 1 after it.
  int GetItemPlace(int index);
  bool ComputeAnchor(DuiLib::CControlUI* control, int& mode, bool& offsetGiven, int& offset);
  // Stores an anchor on the control, or on the position when the control is null; the same
  // anchor again changes nothing.
  void SetAnchor(DuiLib::CControlUI* control, int index, int mode, int offset, bool relayout);
  void ApplyAnchor();
  bool OnAnchorControlDestroy(void* param);
  bool OnDockItemDestroy(void* param);
  bool OnListNotify(void* param);
  void NotifyVisibleRangeIfChanged();
  static void SortByItemOrder(std::vector<DuiLib::CControlUI*>& controls);
  void SortDockItems();
  void LayoutDockItems();
  void LayoutBottomDockItems(const RECT& body, const std::vector<DuiLib::CControlUI*>& before);
  void LayoutTopDockItems(const RECT& body, const std::vector<DuiLib::CControlUI*>& before);
  void ForgetDockItem(DuiLib::CControlUI* control);
  // A removed item leaves the docked items and the record of what items show.
  void ForgetItem(DuiLib::CControlUI* control);
  void ForgetAllDockItems();
  // Stored positions follow their items.
  void OnItemInserted(int pos);
  void OnItemRemoved(int pos);
  void OnItemMoved(int from, int to);
  bool RemoveKeepingInvisibleSelection(DuiLib::CControlUI* control);
  RECT GetBodyContentRect() const;
  static DuiLib::IListItemUI* ListItemOf(DuiLib::CControlUI* control);
  DuiLib::IListItemUI* ListItemAt(int index) const;

  // Content selection. The ends get their requests at once; the items between, and the
  // items an earlier selection left showing something, only while they are in view and
  // when the selection is gathered, so that a gesture costs the same in any list length.
  void SendContentRequest(int index, const DuiLib::tagContentSelect& request);
  bool HasAppliedSelection() const { return m_applied.first >= 0 && m_applied.last >= 0; }
  ContentWanted WantedContent(int index) const;
  void BringContentUpToDate(int index);
  void BringViewUpToDate();
  GatheredSelection CurrentSelection() const;
  // The items on show, in order: those meeting the body's view and the docked ones.
  std::vector<int> ItemsInView();
  void HandleSelectionEvent(DuiLib::TEventUI& event);
  void UpdateContentSelection();
  void AutoScrollSelection();
  void StopAutoScroll();

  bool m_bSelectContent = true;
  POINT m_ptGripOffset = {0, 0};
  int m_nSelStart = -1;
  POINT m_ptSelEnd = {0, 0};
  int m_nSelEnd = -1;
  int m_nHoverItem = -1;
  Range m_applied;
  // The applied range's ends are whole (everything was selected), not parts.
  bool m_bAppliedWhole = false;
  bool m_bItemSelectionFlag = false;
  uint8_t m_bMenuOpen = 0;
  // The items showing some of the selection, by control so that the record follows them
  // when items come and go above; an item leaves it when it leaves the list.
  std::unordered_map<DuiLib::CControlUI*, ContentShown> m_mContentShown;
  // Counts what may leave an item of the selection showing other than the selection wants:
  // requests other than "whole", and items coming, going or moving.
  unsigned m_uContentEdits = 0;
  // The selection as the last gathering left it.
  GatheredSelection m_gathered;
  bool m_bAutoScrollUp = false;
  bool m_bSelecting = false;
  bool m_bWordSelect = false;
  DWORD m_dwLastButtonUp = 0;
  // Whether a release was seen at all, so that the first one is never half of a double
  // click however early in the clock it comes.
  bool m_bReleasedBefore = false;
  int m_nDockMode = 0;
  std::vector<DuiLib::CControlUI*> m_aDockItems;
  // Whether the docked items are in item order, and whether they are all items of this
  // list (whose rects are then ordered by y, so the layout can search them).
  bool m_bDockSorted = true;
  bool m_bDockOrdered = true;
  // The docked items that the last layout of them docked, in their order: what lies over
  // the content, what the body keeps laying out, what is painted again and hit first.
  std::vector<DuiLib::CControlUI*> m_aDockedNow;
  bool m_bInDockRelayout = false;
  bool m_bAutoAnchor = false;
  AnchorData m_anchor;
  bool m_bInAnchorScroll = false;
  // A scroll not made by the anchor is under way (see SetScrollPos).
  bool m_bInOwnScroll = false;
  Range m_visibleCache;
  // What the last "ExtendedListVisibleRangeChanged" told.
  struct ShownView {
    Range range;
    // The items themselves: a reload can put others at the same places.
    const DuiLib::CControlUI* firstItem = nullptr;
    const DuiLib::CControlUI* lastItem = nullptr;
    LONG scrollY = 0;
    int height = 0;
    bool operator==(const ShownView&) const = default;
  };
  ShownView m_lastShownView;
  bool m_bShownViewKnown = false;
  bool m_bIgnoreKeys = false;
  bool m_bEnsureSelItemVisible = true;
  bool m_bAutoHeight = false;
  std::map<Vrel::CStringW, std::unique_ptr<NamedObject>> m_mNamedObjects;
  bool m_bSelectInvisible = false;
  bool m_bInclusiveBottomDock = false;
  Vrel::CStringW m_sLastCopiedText;
  CopiedParts m_mLastCopiedParts;
};
