/*
 * Answers a screen reader's questions about one menu entry straight from the item's public fields,
 * so the answers are as current as the last values written to them.
 */
#include "mainframe/menus/ListMenuItem.h"

CListMenuItem::CListMenuItem() = default;
CListMenuItem::~CListMenuItem() = default;

LPCWSTR CListMenuItem::GetName() { return m_strName.GetString(); }
int CListMenuItem::GetReserved0() { return 0; }
int CListMenuItem::GetAttribute0() { return m_nAttribute0; }
int CListMenuItem::GetAttribute1() { return m_nAttribute1; }
int CListMenuItem::GetAttribute2() { return m_nAttribute2; }
BOOL CListMenuItem::IsFocused() { return m_bFocused; }
int CListMenuItem::GetChecked() { return m_nCheckState; }
BOOL CListMenuItem::IsCheckable() { return m_bCheckBox; }
int CListMenuItem::GetReserved1() { return 0; }

BOOL CListMenuItem::GetShortcut(int* key) {
  // Without a shortcut the caller's variable stays untouched; a null key is allowed when just the
  // yes or no matters.
  if (!m_bHasShortcut) return FALSE;
  if (key) *key = m_nShortcut;
  return m_bHasShortcut;
}
