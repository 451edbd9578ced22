/*
 * Logs an error when a template is created without an identifier.
 */
#include "core/prefab_uid.h"

#include "core/log.h"

namespace ks {

void PrefabUID::OnCreate() {
    if (!m_ids) Log::Error("UID has not been set. object " + name());
}

}  // namespace ks
