#include "chat/services/ShownFileName.h"

#include "chat/input/ChatFileNames.h"

Vrel::CStringW ShownFileName(const WCHAR* name) {
  const Vrel::CStringW leaf = LastPathComponent(Vrel::CStringW(name ? name : u""));
  Vrel::CStringW shown;
  StripDirectionMarksFromFileName(shown, leaf.GetString());
  return shown;
}
