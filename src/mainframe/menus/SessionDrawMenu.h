#pragma once
// The draw menu of a group's notification choices. It is the library's shared draw menu
// except for its check item (kNotifyCheckItemId), whose label holds a placeholder "%s": the
// item is painted here with a small tip picture between brackets in the placeholder's place,
// "<before> ( <tip> )<after>". Every other item is painted by the library.

#include "skarn/DrawMenu.h"

class CSessionDrawMenu : public Skarn::CSafeDrawMenu {
 public:
  // The item painted here.
  static constexpr UINT kNotifyCheckItemId = 60;
  // The tip picture, and its tinted form for a disabled item; both are appended to the icon
  // list by the menu's owner.
  static constexpr const char16_t* kTipIcon = u"NOTIFICATION_TIP.SVG";
  static constexpr const char16_t* kTipIconDisabled = u"NOTIFICATION_TIP.SVG|:#FFEBB1AD";

  CSessionDrawMenu() = default;
  ~CSessionDrawMenu() override = default;

  void DrawMenuItem(Skarn::CDrawMenuItem* pItem, HDC hDC) override;

 private:
  void DrawNotifyCheckItem(Skarn::CDrawMenuItem& item, HDC hDC);
};
