#include "mainframe/home/HomeUpcomingMeetingDataModel.h"

CHomeUpcomingMeetingDataModel::CHomeUpcomingMeetingDataModel() = default;
CHomeUpcomingMeetingDataModel::~CHomeUpcomingMeetingDataModel() = default;
