#pragma once
// What a screen reader is told of one entry of a menu window: its name, whether it is the
// selected entry, and its check state and shortcut when it has them.

#include "pellam/Pellam.h"
#include "vadorar/StringT.h"

class CListMenuItem : public IKAccViewMenuItemStub {
 public:
  CListMenuItem();
  virtual ~CListMenuItem();

  LPCWSTR GetName() override;
  int GetReserved0() override;
  int GetAttribute0() override;
  int GetAttribute1() override;
  int GetAttribute2() override;
  BOOL IsFocused() override;
  int GetChecked() override;
  BOOL IsCheckable() override;
  int GetReserved1() override;
  BOOL GetShortcut(int* key) override;

  Vrel::CStringW m_strName;
  int m_nAttribute0 = 0;
  int m_nAttribute1 = 0;
  int m_nAttribute2 = 0;
  int m_bFocused = 0;
  int m_nCheckState = 0;
  int m_bCheckBox = 0;
  int m_bHasShortcut = 0;
  int m_nShortcut = 0;
};
