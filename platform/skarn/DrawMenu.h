#pragma once
// The library's owner-drawn popup menu. An owner sets it up once (pictures, margins,
// colours), fills it with items before each showing and shows it at a point; the pick
// reaches the sink that is current when it is made. A shown menu stays up until an item is
// picked, it is dismissed or hidden, or it is deleted; while it is up the menu is in use
// (IsMenuShown) and refuses to be refilled or shown again. On this desktop nobody clicks:
// what a user picks comes from the test hooks (testing/DrawMenus.h), and every showing is
// recorded there. The menu has no window of its own either: the pictures of the screen paint
// a shown menu over the windows at its GetShownRect.

#include <memory>
#include <vector>

#include "duilib/DuiString.h"
#include "duilib/WindowScalable.h"
#include "skarn/DrawMenuSink.h"
#include "win32/WinTypes.h"

namespace pt::testing {
struct DrawMenuShowing;
}
namespace DuiLib {
class CPaintManagerUI;
struct TImageInfo;
}  // namespace DuiLib

namespace Skarn {

class CDrawMenu;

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
  int nHeight = 0;  // design units; 0 or less lays it out 32 high (a separator 9)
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

  // The frames of the icon picture drawn while the item is neither hot nor checked, and
  // while it is (frame pictures are appended with a kind of 2 or more).
  int nIconFrame = 0;
  int nIconHighlightFrame = 0;
  // The picture at the item's right edge (a sub-menu's arrow), and the one drawn there while
  // the item is hot (empty: the right icon); each with its frame.
  DuiLib::CDuiString strRightIcon;
  int nRightIconFrame = 0;
  DuiLib::CDuiString strHoverRightIcon;
  int nHoverRightIconFrame = 0;
  // A display-only item (a header) is drawn in the menu's display-only look and cannot be
  // picked or highlighted.
  bool bOnlyDisplay = false;
  // The item's own text colours (COLORREF; a high byte is ignored), used when set.
  bool bHasTextColor = false;
  COLORREF crText = 0, crHotText = 0, crDisabledText = 0;
  bool bHasRightTextColor = false;
  COLORREF crRightText = 0, crHotRightText = 0, crDisabledRightText = 0;
  // What a screen reader calls the item's kind (0: a menu item; 44 a check button, 45 a radio
  // button) and the words it says before the text (empty: none).
  int nAccRole = 0;
  DuiLib::CDuiString strAccPrefixName;
  // What the item says where it is not painted (screen readers): empty means its text. An
  // owner that paints a label with placeholders gives the plain words here.
  DuiLib::CDuiString strPlainText;
  // The menu that opens from the item (not owned; null: none) and how it pops up (0: beside
  // the item, on hover).
  CDrawMenu* pSubMenu = nullptr;
  int nSubMenuPopupType = 0;
  // Painted by the owner's DrawMenuItem even when the menu leaves painting to itself.
  bool bOwnerPaint = false;
  // The highlighted item of a shown menu (kept by the menu).
  bool bHovered = false;

  void SetText(LPCTSTR text) { strText = text; }
  void SetDescription(LPCTSTR text) { strDescription = text ? text : u""; }
  void SetPlainText(LPCTSTR text) { strPlainText = text ? text : u""; }
  // The words a screen reader reads for the item.
  const DuiLib::CDuiString& GetPlainText() const {
    return strPlainText.IsEmpty() ? strText : strPlainText;
  }
};

// A picture of a menu's icon list: an appended name with its suffixes applied ("|:#RRGGBB"
// or "|:#AARRGGBB" tints it, as DirectUI image names do), cut into frames side by side.
struct CDrawMenuIcon {
  DuiLib::CDuiString strName;
  int nKind = 1;                               // frames of the picture (1: a single picture)
  int nWidth = 0;                              // one frame, design units
  int nHeight = 0;                             // design units
  const DuiLib::TImageInfo* pImage = nullptr;  // the menu's; null when it could not be read
  // Draws the frame stretched into rc (pixels of the DC); FALSE when there is nothing to draw.
  BOOL Draw(HDC hDC, const RECT& rc, int frame) const;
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
  // background, the background of an item that is not hot, that of a hot item, the separator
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
  // The colour of disabled texts (grey unless changed).
  void SetMenuDisabledTextColor(COLORREF color) { m_crDisabledText = color; }
  COLORREF GetMenuDisabledTextColor() const { return m_crDisabledText; }
  // The look of display-only items (headers): text colour, font size (design units) and
  // whether their text is centred.
  void SetMenuOnlyDisplayTextColor(COLORREF color) { m_crOnlyDisplayText = color; }
  COLORREF GetMenuOnlyDisplayTextColor() const { return m_crOnlyDisplayText; }
  void SetMenuOnlyDisplayTextFontSize(int size) { m_nOnlyDisplayFontSize = size; }
  int GetMenuOnlyDisplayTextFontSize() const { return m_nOnlyDisplayFontSize; }
  void SetMenuOnlyDisplayCenter(BOOL centre) { m_bOnlyDisplayCenter = centre != FALSE; }
  BOOL IsMenuOnlyDisplayCenter() const { return m_bOnlyDisplayCenter; }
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
  // The second picture of InitDrawMenu: the background of an item that is not hot.
  const tagPicResData& GetHotBackgroundPic() const { return m_picHotBk; }
  const tagPicResData& GetNormalItemPic() const { return m_picHotBk; }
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
  BOOL SetMenuOnlyDisplay(UINT nID, BOOL onlyDisplay);
  // The item's own text colours, normal, hot and disabled, for its text and its right-hand
  // text (COLORREF; a high byte is ignored).
  BOOL SetMenuItemTextColor(UINT nID, COLORREF normal, COLORREF hot, COLORREF disabled);
  BOOL SetMenuItemRightTextColor(UINT nID, COLORREF normal, COLORREF hot, COLORREF disabled);
  BOOL SetMenuCustomizeAccRole(UINT nID, int role);
  BOOL SetMenuAccPrefixName(UINT nID, LPCTSTR prefix);
  // An item's data (as given at AddMenuItem); 0 or empty when no item has the id.
  BOOL SetMenuData(UINT nID, UINT_PTR data);
  UINT_PTR GetMenuData(UINT nID) const;
  BOOL SetMenuStringData(UINT nID, LPCTSTR data);
  DuiLib::CDuiString GetMenuStringData(UINT nID) const;
  // Painted by DrawMenuItem even while the menu's owner painting is off.
  BOOL SetMenuItemOwnerPaint(UINT nID, BOOL ownerPaint);

  // The menu's own data, for its owner.
  void SetData(UINT_PTR data) { m_nData = data; }
  UINT_PTR GetData() const { return m_nData; }
  void SetStringData(LPCTSTR data) { m_strData = data ? data : u""; }
  const DuiLib::CDuiString& GetStringData() const { return m_strData; }

  // The menu that opens from an item (not owned: it outlives the item or is taken away with
  // null), popping up beside the item as it is highlighted (type 0). FALSE when no item has
  // the id or the menu would open from itself.
  BOOL SetSubMenu(UINT nID, CDrawMenu* pSubMenu, int nPopupType = 0);
  CDrawMenu* GetSubMenu(UINT nID) const;
  // The menu this one opens from (not owned; null: a top menu). A pick in a sub-menu closes
  // its parents too.
  void SetParentMenu(CDrawMenu* pParent) { m_pParentMenu = pParent; }
  CDrawMenu* GetParentMenu() const { return m_pParentMenu; }

  // The highlighted item: a shown menu highlights an enabled, picked-able item (not a
  // separator nor display-only) and tells the sink (OnMenuItemSelected); a sub-menu of the
  // item opens. FALSE, nothing changed, when the menu is not shown or the item cannot be
  // highlighted. 0 highlights nothing.
  BOOL HighlightMenuItem(UINT nID);
  UINT GetHighlightedMenuItemID() const { return m_nHotID; }
  // The sub-menu opened from the highlighted item, while shown; null otherwise.
  CDrawMenu* GetOpenSubMenu() const;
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
  BOOL SetMenuIcon(UINT nID, LPCTSTR name, int nNormalFrame = 0, int nHighlightFrame = 0);
  // The item's right-hand picture, and the one drawn there while it is hot; FALSE when no
  // item has the id. Drawn only when appended.
  BOOL SetMenuRightIcon(UINT nID, LPCTSTR name, int nFrame = 0);
  BOOL SetMenuHoverRightIcon(UINT nID, LPCTSTR name, int nFrame = 0);
  // The picture of the icon list with this name (as appended, suffixes included), read and
  // kept once per menu; null when it is not appended or cannot be read.
  const CDrawMenuIcon* GetIconList(LPCTSTR name);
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
  // parent becomes the owner). FALSE, with nothing shown, while it is shown already or when the
  // parent is not a window; a menu without items shows as its bare background. The sink hears, in
  // order, OnPrePopUpMenu and OnBeginPopUpMenu; when the menu closes OnEndPopUpMenu, OnMenuCommand
  // for an enabled item picked, then OnPostEndPopUpMenu. The sink may delete the menu in any of
  // them.
  BOOL ShowMenu(HWND hParent, POINT pt, UINT uAlign = 0, BOOL bLogicalPoint = TRUE);
  // The same, scaled as the caller's window is (null: the system's DPI); the three integers
  // are reserved (0).
  BOOL ShowMenu(HWND hParent, POINT pt, UINT uAlign, BOOL bLogicalPoint, int nReserved1,
                int nReserved2, int nReserved3, DuiLib::CWindowScalable* pScalable);
  // The scale of the last showing (null: the system's DPI), and conversions at it.
  DuiLib::CWindowScalable* GetScalable() const { return m_pScalable; }
  int ToPixel(int logical) const;
  RECT ToPixel(const RECT& rc) const;
  int ToLogic(int pixel) const;
  // ShowMenu at the point with the current owner.
  BOOL TrackMenu(POINT pt) { return ShowMenu(nullptr, pt); }
  BOOL IsMenuShown() const override { return m_bShown; }
  // Where the shown menu is on the screen, in pixels: at its showing's point (taken at the
  // showing's scale when logical), aligned to it by the TPM_ alignment flags (a sub-menu
  // beside its item), its size the menu's at that scale, and moved as little as needed to
  // stay on the point's monitor. Empty while it is not shown.
  RECT GetShownRect() const { return m_rcShown; }
  // Closes a shown menu, and a sub-menu open from it, as dismissed (no command); the menu a
  // sub-menu is open from stays up.
  void HideMenu() override;

  // Closes the shown menu with the command of one of its items (0: dismissed). A command of
  // no item, or of a disabled, display-only item or separator, closes it as dismissed. In a
  // sub-menu the menus it is open from close first (dismissed), then the sub-menu with the
  // command. FALSE when it is not shown. Used by the menu's window and the test hooks.
  BOOL CloseWithCommand(UINT nID);
  // As CloseWithCommand, for a menu whose item ids start at 0: the item of that id is picked,
  // 0 included (a command of no item still closes the menu as dismissed).
  BOOL PickCommand(UINT nID);
  // Which showing of the process this is (1, 2, ...); 0 before the first.
  size_t GetShowingNumber() const { return m_nShowing; }
  // The pointer is now over the shown menu (inside) or off it: the whole-menu sink hears
  // of each change. FALSE when the menu is not shown. A menu that closes forgets where the
  // pointer was without telling, as its window is gone. Used by the test hooks.
  BOOL TrackMenuMouse(bool inside);

  // Painting. The menu lays its items out top to bottom inside its inset, each its height
  // (design units; 32, a separator 9, when given none) high and the menu's width wide;
  // GetMenuItemRect is an item's box in design units relative to the menu's top left (empty when no
  // item has the id).
  int GetMenuWidth() const;
  int GetMenuHeight() const;
  RECT GetMenuItemRect(UINT nID) const;
  // Paints the menu into hDC (pixels, the menu's top left at 0, 0): the background (unless the
  // sink's OnOwnerDrawMenuBk paints it), then every item through DrawMenuItem.
  void PaintMenu(HDC hDC);
  // Whether the menu paints its items itself (on unless turned off: then only items marked
  // for owner painting are painted).
  void SetOwnerPaint(BOOL ownerPaint) { m_bOwnerPaint = ownerPaint != FALSE; }
  BOOL IsOwnerPaint() const { return m_bOwnerPaint; }
  // An item's background (the hot picture or colour while it is highlighted) and its content
  // (icon, text, right-hand text, right icon), in the item's states. A subclass that paints
  // some items itself hands the rest to these.
  virtual void DrawMenuItemBk(CDrawMenuItem* pItem, HDC hDC);
  virtual void DrawMenuItem(CDrawMenuItem* pItem, HDC hDC);

 protected:
  // A picture of the menu's look drawn into rc (pixels), as its draw mode says; false when
  // there is none or it cannot be read.
  bool DrawPic(HDC hDC, const tagPicResData& pic, const RECT& rc);
  // The colour of an item's text, or of its right-hand text, in the item's state (COLORREF):
  // the item's own colours when it has them, else the menu's, high contrast included.
  COLORREF ItemTextColor(const CDrawMenuItem& item, bool right) const;

 private:
  CDrawMenuItem* FindItem(UINT nID);
  // Closes this menu alone (an open sub-menu first, as dismissed) with the command; FALSE when
  // the sink deleted the menu meanwhile.
  bool CloseShowing(UINT command, bool picked);
  BOOL CloseWith(UINT nID, bool pick);
  // Shows the item's sub-menu beside it; FALSE when it has none, it is up or it is empty.
  BOOL OpenSubMenu(CDrawMenuItem& item);
  // Marks the menu and the sub-menus open from it closed without telling anyone (deleted).
  void ForgetShowing();
  // What a showing records of the menu and the sub-menus hung under it.
  void FillShowing(pt::testing::DrawMenuShowing& showing) const;
  static constexpr size_t kMaxSubMenuDepth = 4;
  RECT ItemRect(const CDrawMenuItem* item) const;
  // The screen rectangle of a showing at a point in pixels (see GetShownRect).
  RECT PlaceShown(POINT pixel, UINT align) const;
  int ComputeWidth() const;
  DuiLib::CPaintManagerUI& Images();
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
  COLORREF m_crDisabledText = 0x808080;
  COLORREF m_crOnlyDisplayText = 0x808080;
  int m_nOnlyDisplayFontSize = 12;
  bool m_bOnlyDisplayCenter = false;
  bool m_bOwnerPaint = true;
  UINT_PTR m_nData = 0;
  DuiLib::CDuiString m_strData;
  CDrawMenu* m_pParentMenu = nullptr;
  UINT m_nHotID = 0;
  int m_nShownWidth = 0;               // the width while shown (0: measure)
  RECT m_rcShown = {0, 0, 0, 0};       // on the screen while shown (pixels)
  CDrawMenu* m_pOpenSub = nullptr;     // the sub-menu open from the highlighted item
  CDrawMenu* m_pOpenedFrom = nullptr;  // the menu this one is open from
  DuiLib::CWindowScalable* m_pScalable = nullptr;
  // The icon list's pictures, read on first use, and the image table they are read into.
  std::vector<std::unique_ptr<CDrawMenuIcon>> m_icons;
  std::unique_ptr<DuiLib::CPaintManagerUI> m_pImages;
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
