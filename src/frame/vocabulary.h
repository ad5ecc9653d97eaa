// The few names of the lower layers that all game code uses without their namespace.
#pragma once

#include "base/callback.h"
#include "base/maths.h"
#include "base/ref.h"
#include "base/signal.h"
#include "engine/core/component.h"
#include "engine/core/globals.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

using base::Action;
using base::Callback;
using base::Color;
using base::Rect;
using base::Ref;
using base::Signal;
using base::Tie;
using base::Vec2;
using base::Vec3;

using engine::Component;
using engine::Global;
using engine::Object;

using engine::EndOfFrame;
using engine::FixedStep;
using engine::NextFrame;
using engine::RealSeconds;
using engine::Routine;
using engine::RoutineHandle;
using engine::Seconds;
using engine::Until;
