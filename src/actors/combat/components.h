#pragma once

namespace ks {

void RegisterCombatComponents();

}  // namespace ks
