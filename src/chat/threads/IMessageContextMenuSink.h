#pragma once
// What a message row asks of its list for menus and hover options: whether a menu may open
// now, the message's menu shown or only built, the hover options of a row, and the menu of
// one attachment of a text-with-files row. The list's helper implements it; a row without
// one shows no menu and no hover options.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CMessageItemBase;
class CMsgContainerElementBase;

class IMessageContextMenuSink {
 public:
  // False while the list has no page or the page refuses menus now.
  virtual bool ResetContextMenu() { return false; }
  // Builds and shows the menu of the message for the row; an anchor of (-1, -1) opens it at
  // the cursor, any other point is in the list window's client coordinates.
  virtual bool ShowContextMenu(const Vrel::CStringW& /*sessionId*/,
                               const Vrel::CStringW& /*messageId*/, int /*rowKind*/,
                               CMessageItemBase* /*row*/, const Vrel::CStringW& /*text*/,
                               int /*command*/, CMessageItemBase* /*origin*/, int /*reserved*/,
                               POINT /*anchor*/) {
    return false;
  }
  // The same menu built but not shown: its number of entries.
  virtual int CountContextMenuItems(const Vrel::CStringW& /*sessionId*/,
                                    const Vrel::CStringW& /*messageId*/, int /*rowKind*/,
                                    CMessageItemBase* /*row*/, const Vrel::CStringW& /*text*/,
                                    int /*command*/) {
    return 0;
  }
  virtual bool ShowHoverOptions(CMessageItemBase* /*row*/) { return true; }
  virtual bool HideHoverOptions(CMessageItemBase* /*row*/) { return true; }
  // The menu of one file or picture attachment; the element is passed twice (as the target
  // and as the caller). False while no attachment menu is offered.
  virtual bool ShowAttachmentMenu(CMsgContainerElementBase* /*element*/,
                                  const Vrel::CStringW& /*text*/, int /*trigger*/,
                                  CMsgContainerElementBase* /*origin*/, int /*reserved*/) {
    return false;
  }

 protected:
  virtual ~IMessageContextMenuSink() = default;
};
