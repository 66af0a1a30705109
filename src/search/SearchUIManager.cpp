#include "search/SearchUIManager.h"

CSearchUIManager::CSearchUIManager() = default;
CSearchUIManager::~CSearchUIManager() = default;
