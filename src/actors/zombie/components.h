#pragma once

namespace ks {

void RegisterZombieComponents();

}  // namespace ks
