#include "contacts/ContactsUIManager.h"

CContactsUIManager::CContactsUIManager() = default;
CContactsUIManager::~CContactsUIManager() = default;
