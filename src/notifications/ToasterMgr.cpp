#include "notifications/ToasterMgr.h"

CToasterMgr* CToasterMgr::GetInstance() {
  static CToasterMgr instance;
  return &instance;
}
