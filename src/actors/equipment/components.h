#pragma once

namespace ks {

/// The part of `RegisterActorsComponents` for gear: its catalogue definitions and its models.
void RegisterEquipmentComponents();

}  // namespace ks
