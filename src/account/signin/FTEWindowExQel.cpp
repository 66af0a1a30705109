#include "account/signin/FTEWindowExQel.h"

CFTEWindowExQel::CFTEWindowExQel() = default;
CFTEWindowExQel::~CFTEWindowExQel() = default;

void CFTEWindowExQel::Notify(DuiLib::TNotifyUI& msg) {
  if (HasPaintManager()) CFTEWindowEx::Notify(msg);
}

void CFTEWindowExQel::SetCurrentPage(int page) { StoreCurrentPage(page); }
