/*
 * Defines the manager's constructor and destructor, both defaulted.
 */
#include "phone/CallInvitationManager.h"

CCallInvitationManager::CCallInvitationManager() = default;
CCallInvitationManager::~CCallInvitationManager() = default;
