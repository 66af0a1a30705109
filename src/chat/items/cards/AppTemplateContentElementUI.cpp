/*
 * Answers GetInterface for the shared element name, ignoring case, and leaves other names to the
 * DirectUI container.
 */
#include "chat/items/cards/AppTemplateContentElementUI.h"

#include "win32/WideCrt.h"

CAppTemplateContentElementUI::~CAppTemplateContentElementUI() = default;

LPVOID CAppTemplateContentElementUI::GetInterface(LPCTSTR name) {
  if (name && _wcsicmp(name, u"AppTemplateContentElement") == 0) return this;
  return DuiLib::CContainerUI::GetInterface(name);
}
