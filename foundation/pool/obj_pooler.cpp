/*
 * Keeps the object's active state and the status the pool reads in step.
 */
#include "foundation/pool/obj_pooler.h"

namespace ly {

void ObjPooler::Active() {
    Owner().SetActive(true);
    _poolerStatus = ObjPoolerStatus::Active;
}

void ObjPooler::Inactive() {
    Owner().SetActive(false);
    _poolerStatus = ObjPoolerStatus::Inactive;
}

}  // namespace ly
