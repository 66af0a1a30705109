#include "account/AccountUIManager.h"

CAccountUIManager::CAccountUIManager() = default;
CAccountUIManager::~CAccountUIManager() = default;

// The device-list manager is created here once it exists; until then the device events
// find none and skip their work.
IDeviceListManager* CAccountUIManager::GetDeviceListManager() { return nullptr; }
