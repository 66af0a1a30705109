#pragma once
// The library's owner-drawn popup menu. An owner sets it up once (pictures, margins,
// colours), fills it with items before each showing and shows it at a point; the pick
// reaches the sink that is current when it is made. A shown menu stays up until an item is
// picked, it is dismissed or hidden, or it is deleted; while it is up the menu is in use
// (IsMenuShown) and refuses to be refilled or shown again. On this desktop nobody clicks:
// what a user picks comes from the test hooks (testing/DrawMenus.h), and every showing is
// recorded there.

#include <vector>

#include "duilib/DuiString.h"
#include "skarn/DrawMenuSink.h"
#include "win32/WinTypes.h"

namespace Skarn {

// A picture of the menu's look: a "TKIMGRES" picture by name (empty: none), drawn as it is
// (mode 0) or stretched keeping the corner rectangle's margins (mode 1).
struct tagPicResData {
  DuiLib::CDuiString strImageName;
  int nDrawMode = 0;
  RECT rcCorner = {0, 0, 0, 0};
};

// One item, as the menu keeps it.
struct CDrawMenuItem {
  UINT nID = 0;
  DuiLib::CDuiString strText;
  // An icon picture or a second text, as the owner gave it.
  DuiLib::CDuiString strIcon;
  int nIconKind = 0;
  int nIndent = 0;
  bool bSeparator = false;
  int nHeight = 0;  // design units
  UINT_PTR nData = 0;
  DuiLib::CDuiString strData;
  DuiLib::CDuiString strRightText;
  bool bEnabled = true;
  bool bChecked = false;
  bool bHasCheckbox = false;
  bool bIconVisible = true;
  bool bBold = false;
  // The picture drawn in place of the icon while the item is hot (empty: the icon).
  DuiLib::CDuiString strHighlightIcon;
  // What a screen reader says for the item besides its text (empty: nothing more).
  DuiLib::CDuiString strDescription;

  void SetText(LPCTSTR text) { strText = text; }
  void SetDescription(LPCTSTR text) { strDescription = text ? text : u""; }
};

// The face the sink is handed around a showing.
class IDrawMenu {
 public:
  virtual int GetMenuItemCount() const = 0;
  virtual const CDrawMenuItem* GetMenuItem(UINT id) const = 0;
  virtual BOOL IsMenuShown() const = 0;
  virtual HWND GetParentWnd() const = 0;
  virtual void HideMenu() = 0;

 protected:
  ~IDrawMenu() = default;
};

class CDrawMenu : public IDrawMenu {
 public:
  CDrawMenu();
  virtual ~CDrawMenu();
  CDrawMenu(const CDrawMenu&) = delete;
  CDrawMenu& operator=(const CDrawMenu&) = delete;

  // The owner window (null: none) and sink (null: none yet), then the pictures: the menu's
  // background, the background of a hot item, that of a selected (hot) item, the separator
  // and the check mark (any may be empty); then the inset of the items inside the
  // background (left, top, right, bottom, design units) and whether sizes follow the
  // owner's DPI. Empties the menu. FALSE when the menu is shown.
  BOOL InitDrawMenu(HWND hOwner, IDrawMenuSink* pSink, const tagPicResData& background,
                    const tagPicResData& hotBackground, const tagPicResData& selected,
                    const tagPicResData& separator, const tagPicResData& check, int nInsetLeft,
                    int nInsetTop, int nInsetRight, int nInsetBottom, BOOL bDpiScaled);

  // Look (RGB colours; design units).
  void SetMenuTextColor(COLORREF normal, COLORREF hot);
  COLORREF GetMenuTextColor() const { return m_crText; }
  COLORREF GetMenuHotTextColor() const { return m_crHotText; }
  void SetMenuBkColor(COLORREF color) { m_crBk = color; }
  COLORREF GetMenuBkColor() const { return m_crBk; }
  void SetLeftInnerMargin(int margin) { m_nLeftInnerMargin = margin; }
  int GetLeftInnerMargin() const { return m_nLeftInnerMargin; }
  void SetRightInnerMargin(int margin) { m_nRightInnerMargin = margin; }
  int GetRightInnerMargin() const { return m_nRightInnerMargin; }
  // The gap between an item's left edge and its icon, and between its right edge and a
  // right-hand icon (a sub-menu's arrow).
  void SetLeftIconMargin(int margin) { m_nLeftIconMargin = margin; }
  int GetLeftIconMargin() const { return m_nLeftIconMargin; }
  void SetRightIconMargin(int margin) { m_nRightIconMargin = margin; }
  int GetRightIconMargin() const { return m_nRightIconMargin; }
  const tagPicResData& GetBackgroundPic() const { return m_picBk; }
  const tagPicResData& GetHotBackgroundPic() const { return m_picHotBk; }
  const tagPicResData& GetSelectedPic() const { return m_picSelected; }
  const tagPicResData& GetSeparatorPic() const { return m_picSeparator; }
  const tagPicResData& GetCheckPic() const { return m_picCheck; }
  RECT GetItemInset() const { return m_rcInset; }
  BOOL IsDpiScaled() const { return m_bDpiScaled; }
  // The widest the menu grows (design units); a longer text is cut to fit. 0, the default,
  // makes it as wide as its widest item.
  void SetMenuMaxWidth(int width) { m_nMaxWidth = width > 0 ? width : 0; }
  int GetMenuMaxWidth() const { return m_nMaxWidth; }

  // Items, kept in the order appended. FALSE when the menu is shown, or for an id that is
  // taken (separators may share theirs).
  BOOL RemoveAllMenus();
  BOOL AddMenuItem(UINT nID, LPCTSTR text, LPCTSTR icon, int nIconKind, int nIndent,
                   BOOL bSeparator, int nHeight, UINT_PTR nData, LPCTSTR stringData = nullptr,
                   LPCTSTR rightText = nullptr);
  BOOL RemoveMenuItem(UINT nID);
  int GetMenuItemCount() const override { return static_cast<int>(m_items.size()); }
  // The first item with the id; null when there is none.
  const CDrawMenuItem* GetMenuItem(UINT nID) const override;
  CDrawMenuItem* GetMenuItem(UINT nID) { return FindItem(nID); }
  const CDrawMenuItem* GetMenuItemAt(int index) const;
  UINT GetLastMenuItemID() const;

  // Item state; FALSE when no item has the id.
  BOOL SetMenuEnabled(UINT nID, BOOL enabled);
  BOOL SetMenuChecked(UINT nID, BOOL checked);
  BOOL GetMenuChecked(UINT nID) const;
  BOOL SetMenuHasCheckbox(UINT nID, BOOL hasCheckbox);
  BOOL SetMenuIconVisible(UINT nID, BOOL visible);
  BOOL SetMenuBoldFont(UINT nID, BOOL bold);

  // Icons. The menu draws an item's icon only from the pictures appended to it ("TKIMGRES"
  // names, each kept once, in the order appended), so an owner loads a set once and flips
  // items between them. SetMenuIcon names the item's picture (FALSE when no item has the
  // id); an item whose picture is not appended, or whose icon is hidden, draws none. The
  // kind tells how the picture is cut (1 a single picture, 2 one drawn per item state); a
  // name appended again keeps its first kind.
  void AppendIconResource(LPCTSTR name, int nKind = 1);
  const std::vector<DuiLib::CDuiString>& GetIconResources() const { return m_iconResources; }
  // The kind a picture was appended with; 0 when it is not appended.
  int GetIconResourceKind(LPCTSTR name) const;
  BOOL SetMenuIcon(UINT nID, LPCTSTR name);
  // The picture the item draws while it is hot (empty: its icon); FALSE when no item has the
  // id. Drawn only when appended, as the icon is.
  BOOL SetMenuIconHightlight(UINT nID, LPCTSTR name);
  // The appended picture the item draws: its index, or -1 when it draws none.
  int GetDrawnIconIndex(const CDrawMenuItem& item) const;
  // The same while the item is hot.
  int GetDrawnHighlightIconIndex(const CDrawMenuItem& item) const;

  // Lets go of what the menu holds before it is deleted: a shown menu is hidden (as
  // dismissed), then the items, the appended pictures and both sinks are dropped. The look
  // stays, so the menu may be filled again.
  void ReleaseMenu();

  // Owner and sink; both may change between showings (and the sink while shown).
  void ChangeParentWnd(HWND hOwner) { m_hOwner = hOwner; }
  HWND GetParentWnd() const override { return m_hOwner; }
  void SetSink(IDrawMenuSink* pSink) { m_pSink = pSink; }
  IDrawMenuSink* GetSink() const { return m_pSink; }
  // The owner told when the pointer comes onto the shown menu and leaves it (null: none).
  void SetEntireMenuMouseSink(IDrawEntireMenuMouseSink* pSink) { m_pMouseSink = pSink; }
  IDrawEntireMenuMouseSink* GetEntireMenuMouseSink() const { return m_pMouseSink; }

  // Shows the menu at a point of the screen (logical units of the owner's scale when
  // bLogicalPoint, else pixels), owned by hParent (null: the owner given before; the
  // parent becomes the owner). FALSE, with nothing shown, while it is shown already, when it
  // has no items or the parent is not a window. The sink hears, in order, OnPrePopUpMenu and
  // OnBeginPopUpMenu; when the menu closes OnEndPopUpMenu, OnMenuCommand for an enabled item
  // picked, then OnPostEndPopUpMenu. The sink may delete the menu in any of them.
  BOOL ShowMenu(HWND hParent, POINT pt, UINT uAlign = 0, BOOL bLogicalPoint = TRUE);
  // ShowMenu at the point with the current owner.
  BOOL TrackMenu(POINT pt) { return ShowMenu(nullptr, pt); }
  BOOL IsMenuShown() const override { return m_bShown; }
  // Closes a shown menu as dismissed (no command).
  void HideMenu() override;

  // Closes the shown menu with the command of one of its items (0: dismissed). A command of
  // no item, or of a disabled item or separator, closes it as dismissed. FALSE when it is not
  // shown. Used by the menu's window and the test hooks.
  BOOL CloseWithCommand(UINT nID);
  // Which showing of the process this is (1, 2, ...); 0 before the first.
  size_t GetShowingNumber() const { return m_nShowing; }
  // The pointer is now over the shown menu (inside) or off it: the whole-menu sink hears
  // of each change. FALSE when the menu is not shown. A menu that closes forgets where the
  // pointer was without telling, as its window is gone. Used by the test hooks.
  BOOL TrackMenuMouse(bool inside);

 private:
  CDrawMenuItem* FindItem(UINT nID);
  BOOL SetItemFlag(UINT nID, bool CDrawMenuItem::*flag, BOOL value);
  int IconIndex(const CDrawMenuItem& item, const DuiLib::CDuiString& name) const;

  HWND m_hOwner = nullptr;
  IDrawMenuSink* m_pSink = nullptr;
  IDrawEntireMenuMouseSink* m_pMouseSink = nullptr;
  bool m_bMouseInside = false;
  int m_nMaxWidth = 0;
  tagPicResData m_picBk, m_picHotBk, m_picSelected, m_picSeparator, m_picCheck;
  RECT m_rcInset = {0, 0, 0, 0};
  BOOL m_bDpiScaled = FALSE;
  COLORREF m_crText = 0x000000;
  COLORREF m_crHotText = 0x000000;
  COLORREF m_crBk = 0xFFFFFF;
  int m_nLeftInnerMargin = 0;
  int m_nRightInnerMargin = 0;
  int m_nLeftIconMargin = 0;
  int m_nRightIconMargin = 0;
  std::vector<DuiLib::CDuiString> m_iconResources;
  std::vector<int> m_iconKinds;  // by the index of m_iconResources
  std::vector<CDrawMenuItem> m_items;
  bool m_bShown = false;
  size_t m_nShowing = 0;
  // Cleared by the destructor, so a showing that the sink ended by deleting the menu stops
  // touching it.
  bool* m_pAlive = nullptr;
};

// The menu as owners share it: reference-counted, so one instance can serve several owners;
// it deletes itself at the last Release. Deleting it directly is allowed for a sole owner.
class CSafeDrawMenu : public CDrawMenu {
 public:
  CSafeDrawMenu() = default;
  ~CSafeDrawMenu() override = default;
  ULONG AddRef() { return ++m_nRef; }
  ULONG Release();

 private:
  ULONG m_nRef = 1;
};

}  // namespace Skarn
