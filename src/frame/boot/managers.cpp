/*
 * Enrols each new manager with the frame object, creating that object if needed.
 */
#include "frame/boot/managers.h"

#include "frame/boot/game_manager.h"

SW::BaseManager::BaseManager() {
    GameManager::Instance()->AddManagerInterface(this);
}
