/*
 * Holds one constant table of colours and pictures per theme and hands out a reference to the one
 * asked for. Both tables last for the whole run, so callers may keep the reference and its string
 * pointers.
 */
#include "notifications/toasts/KavoToastTheme.h"

#include "notifications/toasts/ToastImages.h"

namespace {

// Values go by position: seven colours, the background, three close pictures, three clear-all
// pictures. Two swapped colours would still compile, so a change to the struct's order must be
// repeated in both tables.
constexpr KavoToastTheme kLightToastTheme = {
    0xFF000000,
    0xFF5D5C5E,
    0xFF000000,
    0xFFEFEFF3,
    0xFFE0E0E8,
    0xFFD0D0DC,
    0xFF000000,
    u"res='light_toast_bkimage.png' restype='TKIMGRES' corner='6,6,6,6'",
    u"res='g_btn_close.svg|x0.8|:#FF747487' restype='TKIMGRES' halign='center' valign='center'",
    u"res='g_btn_close.svg|x0.8|:#FF232333' restype='TKIMGRES' halign='center' valign='center'",
    u"res='g_btn_close.svg|x0.8|:#FF0E71EB' restype='TKIMGRES' halign='center' valign='center'",
    u"res='btn_ellipse_28.svg|#FFDBDBE3:#FFFFFFFF' restype='TKIMGRES'",
    u"res='btn_ellipse_28.svg|#FFDBDBE3:#FFDCDCE0' restype='TKIMGRES'",
    u"res='btn_ellipse_28.svg|#FFDBDBE3:#FFCFCFD7' restype='TKIMGRES'",
};

constexpr KavoToastTheme kDarkToastTheme = {
    0xFFFFFFFF,
    0xFFA7A5A7,
    0xFFF5F5F5,
    0xFF2E2E2E,
    0xFF424242,
    0xFF575757,
    0xFFFFFFFF,
    u"res='dark_toast_bkimage.png' restype='TKIMGRES' corner='6,6,6,6'",
    u"res='g_btn_close.svg|x0.8|:#FFA6ABB3' restype='TKIMGRES' halign='center' valign='center'",
    u"res='g_btn_close.svg|x0.8|:#FFF7F7F7' restype='TKIMGRES' halign='center' valign='center'",
    u"res='g_btn_close.svg|x0.8|:#FFD7D8D9' restype='TKIMGRES' halign='center' valign='center'",
    u"res='btn_ellipse_28.svg|#FF414142:#FF191919' restype='TKIMGRES'",
    u"res='btn_ellipse_28.svg|#FF414142:#FF2D2D2E' restype='TKIMGRES'",
    u"res='btn_ellipse_28.svg|#FF414142:#FF424242' restype='TKIMGRES'",
};

}  // namespace

const KavoToastTheme& GetKavoToastTheme(bool light) {
  return light ? kLightToastTheme : kDarkToastTheme;
}

// Nothing is kept here: each call asks again, so a caller sees a changed setting only by calling
// anew.
bool IsKavoToastThemeLight() { return IsSystemLightTheme(); }
