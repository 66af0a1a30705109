#pragma once
// The colours and pictures of the in-app toasts in the light and the dark theme.

#include "win32/WinTypes.h"

struct KavoToastTheme {
  DWORD titleText;
  DWORD lineText;
  DWORD buttonText;
  DWORD buttonBk;
  DWORD buttonHotBk;
  DWORD buttonPushedBk;
  DWORD focusFrame;
  const WCHAR* background;
  const WCHAR* closeNormal;
  const WCHAR* closeHot;
  const WCHAR* closePushed;
  const WCHAR* clearAllNormal;
  const WCHAR* clearAllHot;
  const WCHAR* clearAllPushed;
};

const KavoToastTheme& GetKavoToastTheme(bool light);
// Whether the toasts draw in the light theme: the system's app theme.
bool IsKavoToastThemeLight();
