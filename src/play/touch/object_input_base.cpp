/*
 * Registers the receiver from wake to destruction or while it is enabled, as _type says.
 */
#include "play/touch/object_input_base.h"

#include "play/touch/game_mode_input_manager.h"

namespace SW {

void ObjectInputBase::AddInputInterface() {
    if (const auto manager = GameModeInputManager::Instance()) manager->AddInputObject(InputObject(), this);
}

// The maps are keyed by the object, so InputObject() must give the same one here as when adding,
// or the old entry stays.
void ObjectInputBase::RemoveInputInterface() {
    if (const auto manager = GameModeInputManager::Instance()) manager->RemoveInputObject(InputObject(), this);
}

void ObjectInputBase::OnWake() {
    if (_type == AddRemoveType::Create_Destroy) AddInputInterface();
}

void ObjectInputBase::OnDestroy() {
    if (_type == AddRemoveType::Create_Destroy) RemoveInputInterface();
}

void ObjectInputBase::OnEnable() {
    if (_type == AddRemoveType::Enable_Disable) AddInputInterface();
}

void ObjectInputBase::OnDisable() {
    if (_type == AddRemoveType::Enable_Disable) RemoveInputInterface();
}

}  // namespace SW
