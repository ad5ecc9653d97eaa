/*
 * Each frame, one component copies another object's position plus an offset, axis by axis, and the
 * other turns a followed object's z angle into the start rotation of new particles.
 */
#include "ui/screen/followers.h"

#include <glm/trigonometric.hpp>

void ObjectPositionTracker::OnFrame() {
    if (!target) return;
    const Vec3 own = Owner().WorldPosition();
    const Vec3 wanted = target->WorldPosition() + offSet;
    Owner().SetWorldPosition({freezeX ? own.x : wanted.x, freezeY ? own.y : wanted.y, freezeZ ? own.z : wanted.z});
}

void ParticleFollowRotate::OnWake() {
    if (!_particleSystem) _particleSystem = Owner().Get<engine::ParticleEmitter>();
    if (!_particleSystem || !_followObject) Owner().SetActive(false);
}

void ParticleFollowRotate::OnFrame() {
    // The angle changes from degrees to radians and flips its sign, so 90 becomes about -1.57.
    if (_particleSystem && _followObject)
        _particleSystem->startRotation = -glm::radians(_followObject->WorldAngles().z);
}
