#pragma once

namespace ks {

/// The builds of zombie that missions and statistics tell apart.
enum class EnemyType { Ordinary, Fat };

}  // namespace ks
