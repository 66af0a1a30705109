#include "chat/messages/MsgLoadingItem.h"

CMsgLoadingItem::CMsgLoadingItem(DuiLib::CPaintManagerUI*, DuiLib::IDialogBuilderCallback*) {}
CMsgLoadingItem::~CMsgLoadingItem() = default;
void CMsgLoadingItem::DoInit() { DuiLib::CListContainerElementUI::DoInit(); }
DuiLib::CDuiString CMsgLoadingItem::GetAccText() const { return DuiLib::CDuiString(); }
void CMsgLoadingItem::SetLoadingState(bool, bool, int height) { SetFixedHeight(height); }
void CMsgLoadingItem::SetLoadingText(const Vrel::CStringW&) {}
void CMsgLoadingItem::UpdateTextColor() {}
