#pragma once

#include "account/catalogue/mission.h"

/// The mission whose completion earns that rank, counted from 1. Null outside the chain.
const ks::Mission* MissionOfRank(int rank);
