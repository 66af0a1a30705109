#include "phone/PhoneUIManager.h"

CPhoneUIManager::CPhoneUIManager() = default;
CPhoneUIManager::~CPhoneUIManager() = default;
