#pragma once

namespace ks {

void RegisterPlayerComponents();

}  // namespace ks
