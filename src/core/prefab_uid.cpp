#include "core/prefab_uid.h"

#include "core/ksi_app.h"

namespace ks {

void PrefabUID::OnCreate() {
    if (!m_ids) ksi::App::Error("UID has not been set. object " + name());
}

}  // namespace ks
