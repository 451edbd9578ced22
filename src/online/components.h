#pragma once

namespace ks {

/// Makes this folder's components known to templates and scenes.
void RegisterOnlineComponents();

}  // namespace ks
