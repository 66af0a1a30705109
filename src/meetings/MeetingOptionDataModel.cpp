#include "meetings/MeetingOptionDataModel.h"

CMeetingOptionDataModel::CMeetingOptionDataModel() = default;
CMeetingOptionDataModel::~CMeetingOptionDataModel() = default;
